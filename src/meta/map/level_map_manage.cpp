/*
 * Runs the long map of level buttons, finishing each one as it nears the screen. InitLevelMap
 * collects the buttons and the player's progress, then BuildButtonsInView picks the visible
 * stretch in every frame, builds what is new there and dresses it. The flags in built_ link the
 * two, so a button is built once but can be dressed again when progress changes.
 */
#include "meta/map/level_map_manage.h"

#include "engine/system/device.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/util.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"
#include "meta/map/level_avatar.h"
#include "meta/map/level_scene.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/remote_config_controller.h"
#include "platform/host/tambrel_app_interaction.h"

namespace fp::Common {
namespace {

constexpr Vec2 kDecorationLift{0, 0.6f};
constexpr Vec2 kOutOfSight{999, 999};

bool ShowsDecorations() {
  return !TambrelAppEnvironment::isFake &&
         (RemoteConfigController::remote_home_level_entrance_decoration != 0 || Device::IsEditor());
}

}  // namespace

void LevelMapManage::Awake() {
  Instance = this;
  if (TambrelAppEnvironment::isOversea)
    decorationPicture_ = Util::GetResourcesSprite("Icon/redpig");
}

void LevelMapManage::OnEnable() {
  TambrelAppInteraction::GameLogEvent("custom_enter_game_map", "");
}

void LevelMapManage::iStart() {
  // Must come first, since InitLevelMap takes the passed levels from UserData.
  UserData::Instance().LoadNowPassLevelNumber();
  InitLevelMap();
}

void LevelMapManage::InitLevelMap() {
  const std::vector<Ref<GameObject>> children = levelButtons->Children();
  lstLevelBt.clear();
  lstLevelBt.reserve(MapData::iMaxLevelID);
  // Keeps the flags of an earlier call, so buttons already built are dressed anew below and not
  // built twice.
  built_.resize(MapData::iMaxLevelID);
  passed_ = UserData::Instance().GetPassLevel();
  for (int level = 1; level <= MapData::iMaxLevelID; ++level) {
    GameObject& button = *lstLevelBt.emplace_back(children.at(level - 1));
    if (level % kLevelsPerBox == 0 && ShowsDecorations()) Decorate(button);
    if (built_[level - 1]) Dress(level);
  }
}

void LevelMapManage::BuildButtonsInView() {
  const auto scroller = levelButtons->GetInParents<ScrollView>();
  if (!scroller || lstLevelBt.empty()) return;
  const GameObject& viewport = scroller->Viewport();
  // The viewport in the buttons' own coordinates, with half its height as a margin, so that
  // buttons are ready before they scroll into sight.
  const Rect view = (levelButtons->ToWorld().Inverse() * viewport.ToWorld())
                        .Bounds(viewport.LocalRect())
                        .Grown(viewport.LocalRect().Size().y / 2);
  // The road climbs all the way.
  const auto heightOf = [](const Ref<GameObject>& button) { return button->LocalPosition().y; };
  // A binary search over the buttons, which works only while their heights rise with the level. A
  // button placed lower than the one before it could be missed.
  const auto from = std::ranges::lower_bound(lstLevelBt, view.min.y, {}, heightOf);
  const auto to = std::ranges::upper_bound(lstLevelBt, view.max.y, {}, heightOf);
  for (auto button = from; button != to; ++button) {
    const int level = static_cast<int>(button - lstLevelBt.begin()) + 1;
    if (built_[level - 1]) continue;
    built_[level - 1] = true;
    // Creates the children "node" and "star1" to "star3" that Dress looks up, so the order
    // matters.
    buildButton(**button, level);
    Dress(level);
  }
}

void LevelMapManage::Dress(int level) {
  // Uses the count taken in InitLevelMap, so buttons built later agree with those already on show.
  LevelButtonSprites::Dress(*lstLevelBt[level - 1], level, passed_,
                            Owned(*this, [this, level] { PlayLevel(level); }));
}

void LevelMapManage::Decorate(const GameObject& button) {
  GameObject& decoration = redEnvelope.Instantiate(levelButtons);
  decoration.SetPosition(button.Position() + kDecorationLift).SetActive(true);
  decoration.GetInChildren<LevelAvatar>()->StartFloatingAnimation();
  if (!decorationPicture_) return;
  Image& picture = *decoration.FindChild("Image")->Get<Image>();
  // The new picture may differ in size from the template's, hence the native size that follows.
  picture.sprite = decorationPicture_;
  picture.SetNativeSize();
}

void LevelMapManage::PlayLevel(int level) {
  OfferLevel(level);
  // The guide finger has done its work once a level is chosen. It is moved away, not destroyed, so
  // GuideFinger can find it again.
  if (const Ref<GameObject> finger = LevelScene::FindGuideFinger())
    finger->SetPosition(kOutOfSight);
}

GameObject& LevelMapManage::getCurrentLevelObject() const {
  return *lstLevelBt.at(NextLevel() - 1);
}

int LevelMapManage::NextLevel() const {
  // With 1,100 buttons, 0 passed gives level 1, and 1,100 passed gives min(1100, 1099) + 1 = 1100,
  // the last level.
  return std::min<int>(UserData::Instance().GetPassLevel(), lstLevelBt.size() - 1) + 1;
}

}  // namespace fp::Common
