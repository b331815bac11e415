// The newcomer withdraw activity: a tab for each day of the first week, that day's tasks, and the
// progress that their rewards add up to.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fp {

class Button;
class DayElement;
class Image;
class ScrollView;
class TaskElement;
class Text;

class WithDrawUIWindow : public Component {
 public:
  static inline Ref<WithDrawUIWindow> Instance;

  // How much of `count` goes towards task `j` on that day, for the tasks that start afresh daily.
  static int checkCLickDayTaskResult(int day, int j, int count);

  void InitUI();
  void Close();
  // Adds the number in `text`, unless that is empty, and shows the progress.
  void AddSchedule(const std::string& text);
  // Shows the day's tasks.
  void GetTaskProgress(int day);
  // The tabs' red dots.
  void fleshWithDrawStatus();
  // At the goal, hands over to the host and ends the activity.
  void WithDrawCash();

  Ref<Text> TitleTxt1, TitleTxt2, TitleTxt3, TitleTxt4, WithDrawText, ProgressRateTxt;
  Ref<Text> tip1, tip2, tip3;
  Ref<Button> CloseButton, WithDrawButton;
  Ref<GameObject> readyFace;  // lights the withdraw button once the goal is reached
  Ref<Image> SliderBar, zf_Icon, hongbao_image;
  Ref<ScrollView> HScrollRectView, VScrollRectView;
  Ref<GameObject> DayElement, TaskElement;  // hidden rows, of which the shown ones are copies
  Ref<GameObject> Toast;

  std::vector<Ref<fp::TaskElement>> m_TaskElementList;
  std::vector<Ref<fp::DayElement>> m_DayElementList;
  std::vector<Ref<GameObject>> m_TotalElementList;
  int currentday = 0;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetOverseasCaptions();
};

}  // namespace fp
