// The tutorial's overlay, its finger and its popup.
#include "board/level_manager.h"
#include "engine/system/device.h"
#include "framework/views/window_views.h"
#include "level/game_scene.h"
#include "level/tutorial/game_guid.h"
#include "level/tutorial/guid_ui_window.h"
#include "level/views/level_extras.h"
#include "level/views/level_windows.h"
#include "level/views/spotlight.h"

namespace fp {
namespace {

// Shared by the overlay and the aiming finger, which has a canvas of its own.
constexpr int kOverlayOrder = 130;
// The overlay stands on the ground, so that its places fit the launcher on any screen. On a 9:16
// screen its origin is the middle of the view.
constexpr Vec2 kOverlayPlace{0, 5.3f};
// AddPiece divides by this again, so it changes the overlay's own units but not the size of the
// pieces.
constexpr float kOverlayScale = 0.32f;

// Keeps its object on something that the screen's shape or the intro moves.
class Follower : public Component {
 public:
  // The offset comes in canvas units and is kept in world units, since LateUpdate adds it to a
  // world position.
  Follower(GameObject& target, Vec2 offset) : target_(target), offset_(offset / kPixelsPerUnit) {}

 private:
  // Copied anew at each late update, after the target has had its chance to move. Only the
  // position is taken over, so a turn given to the object, like the 180 degrees of some arrows,
  // stays.
  void LateUpdate() override { gameObject().SetPosition(target_->Position() + offset_); }

  Ref<GameObject> target_;
  Vec2 offset_;
};

// Its contents are measured in canvas units.
GameObject& AddPiece(GameObject& overlay, std::string name) {
  // Cancels the overlay's scale: were there 100 pixels to a unit, the piece would get 1 / 32, and
  // 0.32 / 32 leaves 0.01 world units for each canvas unit.
  return overlay.AddChild(std::move(name)).SetScale(1 / (kOverlayScale * kPixelsPerUnit));
}

// The shade keeps a reference to the piece and not its rectangle, so moving the piece or switching
// it off later changes what is painted.
GameObject& MakeHole(GameObject& piece, Spotlight& shade, Vec2 size) {
  shade.holes.push_back(piece.SetSize(size));
  return piece;
}

// It points down at a place `height` below its own.
GameObject& MakeArrow(GameObject& piece, GameObject& target, float height) {
  piece.Add<Follower>(target, Vec2{0, height});
  // The bobbing goes to the image inside, because the Follower overwrites the position of the
  // piece itself. When a caller turns the piece, the image and its bobbing turn with it.
  kit::Bob(AddImage(piece, "Arrow", "Play/arrow").gameObject(), {0, 10}, 0.8f);
  return piece;
}

const Lesson& SelectedLesson() { return Lesson::Of(LevelManager::Instance().GetNowSelectLevel()); }

// The same four holes serve every lesson.
Vec2 HoleSize() {
  const Lesson& lesson = SelectedLesson();
  // A lesson about a prop takes the small size even if it names buckets too, because the prop is
  // asked about first.
  if (lesson.prop != 0) return {116, 116};
  return lesson.buckets.empty() ? Vec2{224, 224} : Vec2{180, 184};
}

void AddSpeech(GameGuid& guide) {
  guide.duihuaObj = AddPiece(guide.guidGameObj, "duihuaObj");
  // Over the board it keeps its distance from the top, so that the lowest rows stay in sight.
  const bool isOverBoard = SelectedLesson().opening != Lesson::Opening::Swap;
  // Gives 90 on a canvas 1280 high and 410 on one 1600 high: each unit of extra height lifts the
  // speech by one.
  const float lift = isOverBoard ? 90 + Screen::CanvasSize().y - 1280 : 0;
  GameObject& speech = kit::Panel(guide.duihuaObj, "Speech", "Kit/speech", {0, lift}, {600, 136});
  kit::PopIn(speech);
  kit::Bob(kit::Icon(speech, "Elf", "Icon/elf", {-232, 2}, 100).gameObject(), {0, 5});
  guide.duihuaText = kit::Label(speech, "duihuaText", {48, 2}, {450, 108},
                                kit::Wrapped(kit::Plain(30, kit::kInk)));
}

// Lights up the two counters that the lesson is about.
void AddCountersLesson(GameGuid& guide, GameScene& scene, Spotlight& shade) {
  // Both holes and both arrows hang from this one piece and have no fields of their own in the
  // guide. The holes join the same shade as the four general ones.
  guide.level3 = AddPiece(guide.guidGameObj, "level3");
  GameObject& elves = scene.targetText->gameObject();
  GameObject& moves = scene.moveText->gameObject();
  MakeHole(guide.level3->AddChild("Hole"), shade, {240, 120}).Add<Follower>(elves, Vec2{-24, 0});
  MakeHole(guide.level3->AddChild("Hole"), shade, {130, 120}).Add<Follower>(moves, Vec2{});
  // The negative height puts this arrow below its counter, so it is turned to point up; the next
  // one stands above its counter and points down.
  MakeArrow(guide.level3->AddChild("ToElves"), elves, -100).SetRotation(180);
  MakeArrow(guide.level3->AddChild("ToMoves"), moves, 110);
}

// A child of the button, so it needs no Follower to stay with it. It starts hidden, unlike the
// arrows that MakeArrow gives out.
GameObject& AddPropPointer(GameObject& button, std::string name) {
  GameObject& pointer =
      kit::Icon(button, std::move(name), "Play/arrow", {-34, 40}, 44).gameObject().SetRotation(40);
  kit::Bob(pointer, {0, 5}, 0.8f).SetActive(false);
  return pointer;
}

void BuildAimFinger(GameObject& root) {
  root.SetScale(1 / kPixelsPerUnit).Add<Canvas>(kOverlayOrder);
  // It swings about the launcher, as an aim does.
  constexpr float kReach = 250;
  // The pivot lies kReach below the root and the finger kReach above the pivot, so at rest the
  // finger is at the root's origin.
  GameObject& aim = kit::Sway(root.AddChild("Aim", {0, -kReach}), 14, 2.6f);
  // Puts dots at 60, 96, 132, 168 and 204; stopping 30 short of kReach keeps them clear of the
  // finger.
  for (float y = 60; y < kReach - 30; y += 36) AddImage(aim, "Dot", "Aim/dot_3", {0, y});
  AddFinger(aim, "Finger", {0, kReach});
}

void BuildPopup(GuidUIWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {600, 780});
  window.Titletext = dialog.Title("Titletext");
  GameObject& frame = kit::Panel(dialog, "Picture", "Play/night", {0, 136}, {496, 336});
  // Leaves 8 units of the frame visible on every side.
  window.guidImg = AddImage(frame, "guidImg", "Kit/white", {}, {480, 320});
  window.guidText = kit::Label(dialog, "guidText", {0, -122}, {490, 156}, kit::Wrapped());
  window.NextText = kit::Button(dialog, "NextButton", kit::Green, {0, -274}).Label("NextText");
  dialog.Close();
}

}  // namespace

// Runs after the scene has its ground object, buckets, counters and prop images, as it takes
// references to all of them.
void BuildTutorial(GameScene& scene) {
  GameGuid& guide = GameObject::Create("GameGuid").Add<GameGuid>();
  guide.DownObject = scene.DownObject;
  GameObject& overlay = scene.DownObject->AddChild("guidGameObj", kOverlayPlace);
  // Set before the helpers at the end run, because AddCountersLesson and AddSpeech hang their
  // pieces from guidGameObj.
  guide.guidGameObj = overlay.SetScale(kOverlayScale).Add<Canvas>(kOverlayOrder).gameObject();

  guide.zhezhao = kit::FadeIn(AddPiece(overlay, "zhezhao").SetSize({3000, 4000}));
  // Made before any hole, since MakeHole adds to its list. It ends up with six: four from the loop
  // and two from the counters' lesson.
  Spotlight& shade = guide.zhezhao->Add<Spotlight>();
  shade.color = Rgb(0x140833, 0.7f);

  // These arrays point at the guide's numbered fields so that one loop can fill them. Entry i of
  // each belongs to the same bucket, and the scene must have at least four.
  const std::array holes{&guide.zhezhaoyuan1, &guide.zhezhaoyuan2, &guide.zhezhaoyuan3,
                         &guide.zhezhaoyuan4};
  const std::array buckets{&guide.gameobjskill1, &guide.gameobjskill2, &guide.gameobjskill3,
                           &guide.gameobjskill4};
  const std::array bucketArrows{&guide.jiantouskill1, &guide.jiantouskill2, &guide.jiantouskill3,
                                &guide.jiantouskill4};
  for (size_t i = 0; i < holes.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    *holes[i] = MakeHole(AddPiece(overlay, "zhezhaoyuan" + number), shade, HoleSize());
    *buckets[i] = scene.Buckets()[i]->skill;
    *bucketArrows[i] = MakeArrow(AddPiece(overlay, "jiantouskill" + number), *buckets[i], 130);
  }

  // The images' parents are the prop buttons; they serve both as targets for the overlay's arrows
  // and as parents for the pointers.
  guide.gameobjprop1 = scene.BombImage->gameObject().Parent();
  guide.gameobjprop2 = scene.ArrowImage->gameObject().Parent();
  guide.gameobjprop3 = scene.CaiQiuImage->gameObject().Parent();
  guide.jiantouprop1 = MakeArrow(AddPiece(overlay, "jiantouprop1"), guide.gameobjprop1, 106);
  guide.jiantouprop2 = MakeArrow(AddPiece(overlay, "jiantouprop2"), guide.gameobjprop2, 106);
  guide.jiantouprop3 = MakeArrow(AddPiece(overlay, "jiantouprop3"), guide.gameobjprop3, 106);
  guide.Bombjiantou = AddPropPointer(guide.gameobjprop1, "Bombjiantou");
  guide.Arrowjiantou = AddPropPointer(guide.gameobjprop2, "Arrowjiantou");
  guide.CaiQiujiantou = AddPropPointer(guide.gameobjprop3, "CaiQiujiantou");

  // Stands 190 above the move counter, and the turn below makes it point up, away from it.
  guide.jiantouup = MakeArrow(AddPiece(overlay, "jiantouup"), scene.moveText->gameObject(), 190);
  guide.jiantouup->SetRotation(180);
  guide.finger = AddPiece(overlay, "finger");
  AddFinger(guide.finger, "Finger", {30, 0});
  AddCountersLesson(guide, scene, shade);
  AddSpeech(guide);
}

void RegisterTutorialViews() {
  Template::Register(GameGuid::kFingerTemplate, BuildAimFinger);
  RegisterWindow(BuildPopup);
}

}  // namespace fp
