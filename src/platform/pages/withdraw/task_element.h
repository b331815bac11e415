// A task's row in the withdraw window.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class Button;
class Image;
class Text;

enum class ButtonStatus { GoTo, Receive, Received };

class TaskElement : public Component {
 public:
  void Init(int day, int taskCount);
  // Claims a task that is reached, and leads to one that is not.
  void OnClickButton();

  Ref<Text> TaskText, AdditionText, StatusText;
  Ref<Button> GotoButton;
  // Never shown; they lend the button their sprites.
  Ref<Image> GotoImage, ReceiveImage, ReceivedImage;
  ButtonStatus _status = ButtonStatus::GoTo;
  int SelfTag = 0;  // which of the day's tasks
  int CloneCurrentday = 0;

 private:
  void SetStatus(ButtonStatus status);
  void Claim();
};

}  // namespace fp
