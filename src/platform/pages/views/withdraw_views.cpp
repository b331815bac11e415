// The two windows of the withdraw activity. Their captions are China's; overseas the windows
// replace them.
#include "engine/scene/template.h"
#include "platform/pages/views/page_pieces.h"
#include "platform/pages/views/page_views.h"
#include "platform/pages/withdraw/day_element.h"
#include "platform/pages/withdraw/task_element.h"
#include "platform/pages/withdraw/ui_window_manager.h"
#include "platform/pages/withdraw/with_draw_reward_window.h"
#include "platform/pages/withdraw/with_draw_ui_window.h"
#include "platform/pages/withdraw/withdraw_tasks.h"

namespace fp {
namespace {

// A tab's place is counted from the left end of the strip and a row's from the top of the list, as
// their anchors below set.
constexpr Vec2 kTab{68, 64}, kRow{572, 98};
// A row is 98 high, so 6 units stay free between neighbours.
constexpr float kRowStep = 104;
// The window scrolls the strip by this much, and holds its pivot this far under the top.
constexpr float kStripTravel = 223.8909f, kStripDrop = 42.29f;

// Gold while chosen, which the tab tells by its size, and grey under a lock while still to come.
class TabFace : public Component {
 public:
  Ref<Image> face;
  Ref<GameObject> lock;

 private:
  // The look is read anew each frame from the tab's day and scale, so DayElement need not tell
  // anyone when it is chosen or unlocked. This relies on DayElement keeping the scale at 1 for a
  // tab that is not chosen and above 1 for the chosen one.
  void LateUpdate() override {
    const bool locked = Get<DayElement>()->IsLocked();
    const bool chosen = gameObject().Scale().x > 1;
    // The lock is tested first, so a locked tab looks locked whatever its scale.
    face->sprite = Sprite(locked ? "Cash/day_locked" : chosen ? "Cash/day_chosen" : "Cash/day");
    lock->SetActive(locked);
  }
};

// The picture of the row's task.
class TaskSign : public Component {
  // The sign is made here and not in BuildTaskRow, because SelfTag still holds its default of 0
  // while the row is being built.
  void Start() override {
    // Indexed by SelfTag, so the order must follow the task numbers. If kTaskCount grows, the new
    // entries are null until a picture is added here.
    constexpr const char* kSigns[withdraw::kTaskCount] = {"Task/win", "Task/level", "Task/shoot",
                                                          "Task/box"};
    kit::Icon(gameObject(), "Sign", kSigns[Get<TaskElement>()->SelfTag], {-234, 3}, 80);
  }
};

void BuildTab(GameObject& tab) {
  DayElement& day = tab.SetSize(kTab).SetAnchor({0, 0.5f}).Add<DayElement>();
  // The tab itself is the tappable object, since DayElement::Init looks for the Button on its own
  // object.
  page::Audible(kit::Tappable(tab));
  TabFace& look = tab.Add<TabFace>();
  // No sprite is named, as TabFace sets one every frame.
  look.face = kit::Icon(tab, "Face", {}, {}, 76);
  day.Text = kit::Label(tab, "Text", {0, -7}, {60, 32}, kit::Plain(19));
  look.lock = kit::Icon(tab, "Lock", "Icon/lock", {26, 24}, 34).gameObject();
  day.Point = kit::Pulse(kit::Icon(tab, "Point", "Kit/dot", {28, 24}, 24).gameObject(), 0.12f);
}

void BuildTaskRow(GameObject& row) {
  TaskElement& task = row.SetSize(kRow).SetAnchor({0.5f, 1}).Add<TaskElement>();
  row.Add<Image>(Sprite("Kit/card"));
  row.Add<TaskSign>();
  task.TaskText =
      kit::Label(row, "TaskText", {-26, 19}, {320, 40}, kit::LeftAligned(kit::Plain(26)));
  kit::Icon(row, "Star", "Kit/star", {-172, -17}, 30);
  task.AdditionText = kit::Label(row, "AdditionText", {-10, -17}, {286, 34},
                                 kit::LeftAligned(kit::Plain(23, Rgb(0xe0356e))));

  kit::Control button =
      page::Audible(kit::Button(row, "GotoButton", kit::Blue, {206, 5}, {124, 58}));
  task.GotoButton = button;
  task.StatusText = button.Label("StatusText");
  task.StatusText->style.outlineColor = kit::kInk;
  // These hang from the row and not from the button: SetStatus finds the button's face by
  // searching its children for an Image, and must not come upon one of these instead.
  const auto spare = [&](const char* name, const char* sprite) -> Image& {
    Image& image = AddImage(row, name, sprite);
    image.gameObject().SetActive(false);
    return image;
  };
  task.GotoImage = spare("GotoImage", "Kit/button_blue");
  task.ReceiveImage = spare("ReceiveImage", "Kit/button_green");
  task.ReceivedImage = spare("ReceivedImage", "Kit/button_grey");
}

// Builds one instance straight from a template that is never registered by name, and switches it
// off so that the pattern itself does not show among the tabs or rows.
GameObject& AddPattern(const char* name, Template::Builder build, GameObject& parent) {
  GameObject& pattern = Template(name, std::move(build)).Instantiate(parent);
  pattern.SetActive(false);
  return pattern;
}

void BuildOffer(WithDrawUIWindow& window, GameObject& dialog) {
  GameObject& offer = page::Showcase(dialog, {0, 330}, {580, 320});
  window.hongbao_image = kit::Icon(offer, "hongbao_image", "Common/hongbaoimg_cn", {-178, 46}, 210);
  kit::Sway(window.hongbao_image->gameObject(), 3);
  kit::Sparkles(offer, {-178, 50}, 90);
  window.TitleTxt2 = kit::Label(offer, "TitleTxt2", {34, 84}, {190, 100}, page::Prize(84), "5元");
  window.zf_Icon = kit::Icon(offer, "zf_Icon", "Icon/phone_pay", {190, 82}, 92);
  window.TitleTxt3 = kit::Label(offer, "TitleTxt3", {100, -6}, {350, 76},
                                kit::Wrapped(kit::Outlined(24)), "进度达到100即可立即提现5元");

  window.TitleTxt4 = kit::Label(offer, "TitleTxt4", {-162, -72}, {200, 34},
                                kit::LeftAligned(kit::Outlined(22)), "提现进度：");
  window.SliderBar = kit::ProgressBar(offer, "SliderBar", {-106, -112}, {320, 42}, kit::Gold);
  // Centred on the bar and added after it, so that the figures lie over the fill.
  window.ProgressRateTxt =
      kit::Label(offer, "ProgressRateTxt", {-106, -112}, {280, 42}, kit::Outlined(26));

  kit::Control cash =
      page::Audible(kit::Button(offer, "WithDrawButton", kit::Grey, {168, -100}, {196, 68}));
  window.WithDrawButton = cash;
  // The green face has the size and the slice scale of the grey one below, so it covers it
  // exactly. The window gets it as readyFace and can change the button's look by switching this
  // one object.
  Image& ready = AddImage(cash, "Ready", "Kit/button_green", {}, cash.Face().gameObject().Size());
  ready.sliceScale = cash.Face().sliceScale;
  window.readyFace = ready.gameObject();
  window.WithDrawText = cash.Label("WithDrawText", "立即提现");
  window.WithDrawText->style.outlineColor = kit::kInk;
}

// A trail leads through the days to the cash.
void BuildDayStrip(WithDrawUIWindow& window, GameObject& dialog) {
  // The content is wider than the view by just the travel: 592 + 223.8909 = 815.8909. A change to
  // the width of the view therefore keeps the scrolling distance.
  constexpr Vec2 kViewport{592, 116}, kContent = {kViewport.x + kStripTravel, kViewport.y};
  window.HScrollRectView = kit::Scroller(dialog, "HScrollRectView", {0, 108}, kViewport, kContent);
  // A pivot is a fraction measured from the bottom, so the drop from the top is turned over: 1 -
  // 42.29 / 116 is about 0.635.
  GameObject& strip = window.HScrollRectView->content->SetPivot({0, 1 - kStripDrop / kViewport.y});
  kit::Panel(strip, "Trail", "Kit/inset", {0, -4}, {kContent.x - 110, 24})
      .Get<Image>()
      ->sliceScale = 0.4f;
  // Half the content's width less 68 puts the rays and the cash 68 units in from the right end,
  // wherever that end falls.
  kit::Rays(strip, {kContent.x / 2 - 68, 0}, 130);
  page::CashIcon(strip, {kContent.x / 2 - 68, 0}, 96);
  GameObject& tabs = kit::Group(strip, "Tabs").Stretch();
  // The first tab is centred 58 from the left end and the next ones follow at 95, which leaves 27
  // between tabs 68 wide.
  tabs.Add<page::Grid>(Vec2{58, 0}, Vec2{95, 0}, withdraw::kDays);
  window.DayElement = AddPattern("DayElement", BuildTab, tabs);
}

void BuildActivity(WithDrawUIWindow& window) {
  GameObject& screen = page::Stacked(window);
  kit::Dialog dialog = page::Dialog(screen, {656, 1110});
  dialog.Body().SetAnchoredPosition({0, -16});
  BuildOffer(window, dialog);
  window.TitleTxt1 = dialog.Title("TitleTxt1", "新人福利");
  window.CloseButton = page::Audible(dialog.Close());
  BuildDayStrip(window, dialog);

  // The view and its content are equally high, so all the rows are in sight at once. Four tasks
  // make 4 * 104 = 416, which ends at -160 - 208 = -368, just above the first tip. A fifth row
  // would need the tips moved or a view lower than its content.
  constexpr Vec2 kList{kRow.x, kRowStep * int{withdraw::kTaskCount}};
  window.VScrollRectView = kit::Scroller(dialog, "VScrollRectView", {0, -160}, kList, kList);
  GameObject& rows = window.VScrollRectView->content;
  // The first row is centred half a step down, at -52, so 3 units stay free above it.
  rows.Add<page::Grid>(Vec2{0, -kRowStep / 2}, Vec2{0, -kRowStep}, 1);
  window.TaskElement = AddPattern("TaskElement", BuildTaskRow, rows);

  window.tip1 = kit::Label(dialog, "tip1", {0, -388}, {500, 32}, kit::Plain(22), "注意事项：");
  window.tip2 = kit::Label(dialog, "tip2", {0, -430}, {500, 54}, kit::Wrapped(kit::Quiet(20)),
                           "提现金额将在5个工作日内发放到账户。");
  window.tip3 =
      kit::Label(dialog, "tip3", {0, -472}, {460, 30}, kit::Quiet(20), "本活动仅7天内有效。");
  // The window keeps the banner's object here, and DayElement fetches the Toast component from it;
  // the wallet keeps the component itself.
  window.Toast = kit::ToastBanner(screen);
}

void BuildTaskReward(WithDrawRewardWindow& window) {
  GameObject& screen = page::Stacked(window);
  kit::Dialog dialog = page::Dialog(screen, {580, 720});
  GameObject& showcase = page::Showcase(dialog, {0, 116}, {496, 330});
  kit::Pulse(kit::PopIn(AddImage(showcase, "Medal", "Cash/medal", {0, 10}).gameObject(), 0.12f),
             0.03f);
  kit::Sparkles(showcase, {0, 20}, 150);
  window.Title = dialog.Title("Title", "恭喜获得");
  window.CloseButton = page::Audible(dialog.Close());

  GameObject& plaque = kit::Panel(dialog, "Plaque", "Cash/plaque", {0, -62}, {440, 112});
  // This label and the next get no words here, unlike the title and the button.
  window.ProgressText = kit::Label(plaque, "ProgressText", {0, 5}, {350, 84}, page::Prize(52));
  window.Miaoshu = kit::Label(dialog, "Miaoshu", {0, -154}, {490, 50}, kit::Plain(29));
  kit::Control collect =
      page::Audible(kit::Button(dialog, "GetButton", kit::Green, {0, -248}, {340, 96}));
  window.GetButton = collect;
  window.GetText = collect.Label("GetText", "收下");
  kit::Pulse(collect, 0.03f);
  page::Confetti(screen, {0, 150});
}

}  // namespace

// The windows are opened by these same constants, as TaskElement::Claim does for the reward, so a
// template registered under another name would not be found.
void RegisterWithdrawViews() {
  Template::Register(UIWindowManager::WithDrawUIWindowPath, BuildActivity);
  Template::Register(UIWindowManager::WithDrawRewardWindow, BuildTaskReward);
}

}  // namespace fp
