// The score, the stars on its bar, and the elves on their way to the target icon.
#include <fmt/core.h>

#include "board/box_obj.h"
#include "board/bubble_obj.h"
#include "board/eff_manager.h"
#include "board/figures.h"
#include "board/game_manager.h"
#include "board/level_manager.h"
#include "board/score_text.h"
#include "board/turn.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"
#include "level/counter_pulse.h"
#include "level/game_scene.h"

namespace fp {
namespace {

// How full the bar is at no, one, two and three stars.
constexpr float kFillAtStar[] = {0, 0.25f, 0.65f, 1};
constexpr float kScoreTextSeconds = 2;
constexpr float kTargetIconScale = 0.4f;
constexpr int kFlyingElfOrder = 110;
// A flight shorter than 250 units is timed as if it were that long, so none takes less than 250 /
// 400 = 0.625 seconds.
constexpr float kElfSpeed = 400, kShortestElfFlight = 250;  // canvas units

// The delay counts from the start of the whole series, not from the end of the swell before.
struct Swell {
  float scale, seconds, delay;
};

// Starts all the tweens at once and leaves their order to the delays.
void PlaySwells(GameObject& object, std::initializer_list<Swell> swells) {
  for (const Swell& swell : swells) {
    tween::Scale(object, swell.scale, swell.seconds).Delay(swell.delay).Eased(Ease::OutSine);
  }
}

}  // namespace

// The points and stars are counted first, so they stand even if no place is found for the floating
// text.
void GameScene::AddScore(int score, Ref<BubbleObj> bubble, int type, Ref<GameObject> trs) {
  gameScore += score;
  scoreText->text = std::to_string(gameScore);
  ShowStars();

  if (type == score_type::kPop) {
    // A pop shows its points at the bubble's cell and ignores trs. Without a bubble or a cell
    // there is no text.
    const Ref<BoxObj> cell = bubble ? GameManager::Instance->GetBox(bubble->point) : nullptr;
    if (!cell) return;
    trs = cell->gameObject();
  }
  GameObject& text =
      EffManager::PlayPooled("GameScene/ScoreText", scoreParent, {}, kScoreTextSeconds);
  if (trs) text.SetPosition(trs->Position());
  text.Get<ScoreText>()->InitScore(score, type);
}

// Works out stars and bar afresh from the total. With star1 at 1000 and star2 at 3000, a score of
// 2000 gives one star and a fill of 0.25 + 1000 / 2000 * 0.4 = 0.45.
void GameScene::ShowStars() {
  const LevelManager& level = LevelManager::Instance();
  const int thresholds[] = {0, level.star1, level.star2, level.star3};
  const Ref<Image> stars[] = {startImg1, startImg2, startImg3};
  gameStar = 0;
  while (gameStar < 3 && gameScore >= thresholds[gameStar + 1]) ++gameStar;

  scoreProgress->fillAmount = kFillAtStar[gameStar];
  // At three stars the bar is full, and there is no further threshold to read.
  if (gameStar < 3) {
    const float gained = gameScore - thresholds[gameStar];
    const float band = thresholds[gameStar + 1] - thresholds[gameStar];
    scoreProgress->fillAmount +=
        gained / band * (kFillAtStar[gameStar + 1] - kFillAtStar[gameStar]);
  }
  if (gameStar > 0) FlyStar(gameStar, stars[gameStar - 1]);
}

void GameScene::FlyStar(int iStar, Image& _StarObj) {
  // ShowStars calls this on every score from the first star on. CurrerStar lets through only a
  // star higher than the last one sent.
  if (CurrerStar >= iStar) return;
  // Set at take-off, not on landing, or points scored during the flight would send the same star
  // again.
  CurrerStar = gameStar;
  const Vec2 start{0, -500};
  // Made under the star's own parent, so that Fly2 can aim at the star's local position.
  GameObject& flying = fx_ui_goalStarObj.Instantiate(_StarObj.gameObject().Parent());
  flying.SetLocalPosition(start).SetScale(150);
  PlaySwells(flying, {{200, 0.4f, 0}, {150, 0.3f, 0.4f}, {200, 0.2f, 0.3f}});
  tween::FollowLocalPath(flying, {start + Vec2{20, -20}}, 0.8f, PathType::CatmullRom)
      .Eased(Ease::OutSine)
      .OnComplete([this, &flying, star = Ref<Image>(_StarObj)] { Fly2(flying, star); });
}

void GameScene::Fly2(GameObject& flying, Image& star) {
  AudioPlayManager::PlaySFX2D("ui_winstar1");
  const Vec2 end = star.gameObject().LocalPosition();
  const Vec2 bend = GameManager::GetCenterPost(flying.LocalPosition(), end, 9, false);
  tween::Rotate(flying, 360, 0.6f);
  tween::FollowLocalPath(flying, {bend, end}, 0.7f, PathType::CatmullRom)
      .Eased(Ease::InSine)
      .OnComplete([this, &flying, star = Ref<Image>(star)] { OpenStar(flying, star); });
}

void GameScene::OpenStar(GameObject& flying, Image& star) {
  AudioPlayManager::PlaySFX2D("ui_star");
  Destroy(flying);
  GameObject& light =
      GameObjectManager::CreateGameObject(fx_goalstar_lightObj, star.gameObject().Parent());
  light.SetLocalPosition(star.gameObject().LocalPosition());
  // The star on the bar lights up only now, at the end of the chain from FlyStar through Fly2.
  star.SetEnabled(true);
}

void GameScene::RemoveTarget(BubbleObj& obj) {
  if (!obj.IsElf()) return;
  const bool isBigElf = obj.iAttributes == attribute::kBigElf;
  const Ref<PoolObject> ObjPoolFX = GameObjectManager::GetPoolObject(ElfTemplate(isBigElf), topUI);
  GameObject& elf = ObjPoolFX->gameObject().SetPosition(obj.gameObject().Position());
  // The icon's world position is brought into the space of topUI, to match the elf's local
  // position in the path.
  const Vec2 icon = topUI->ToWorld().Inverse() * targetImg->gameObject().Position();
  MoveToTarget(ObjPoolFX, elf.LocalPosition(), icon, isBigElf);
}

// Counts the elf as harvested at take-off and sends it to the icon. The shown figure leaves out
// elves in flight: when the fifth of five sets off it stays at 4/5, and it turns to 5/5 in
// TargetMoveEnd.
void GameScene::MoveToTarget(PoolObject& flyObj, Vec2 startPos, Vec2 endPos, bool isBigElf) {
  AudioPlayManager::PlaySFX2D("ui_save");
  ++iHarvestNum;
  // Turn learns of a reached target before the elf lands, so the win can be settled early.
  // PlayGameWin still holds the show back until enough have landed.
  NoteTargets();
  ++iNowMoveTargetNum;
  PlayByMood("succeed", "succeed2");

  GameObject& elf = flyObj.gameObject();
  Skeleton& figure = DressElf(elf, isBigElf);
  figure.sortingOrder = kFlyingElfOrder;
  figure.Play("elf_shake", /*loop=*/true);
  elf.FindChild("Trail")->SetActive(true);
  PlaySwells(elf, {{300, 0.3f, 0}, {120, 0.3f, 0.3f}, {130, 0.2f, 0.6f}, {100, 0.1f, 0.8f}});
  const Vec2 bend = GameManager::GetCenterPost(startPos, endPos, 3, false);
  // 800 units take 2 seconds, while 100 units are raised to 250 and take 0.625.
  const float seconds = std::max(Distance(startPos, endPos), kShortestElfFlight) / kElfSpeed;
  tween::FollowLocalPath(elf, {bend, endPos}, seconds, PathType::CatmullRom, 20)
      .Delay(0.2f)
      .Eased(Ease::InQuad)
      .OnComplete([this, &flyObj] { TargetMoveEnd(flyObj); });
}

void GameScene::TargetMoveEnd(PoolObject& obj) {
  // Has to come before ShowTargets, which subtracts the elves in flight.
  --iNowMoveTargetNum;
  ShowTargets();
  Destroy(obj.gameObject());
  EffManager::Instance().PlayEffByUI(targetImg->gameObject(), "FX/GameScene/elf_star");
  PulseCounter(targetImg->gameObject(), kTargetIconScale);
  AudioPlayManager::PlaySFX2D("ui_collect");
}

// More elves than the target asks for still count as reached.
void GameScene::NoteTargets() { Turn::Instance().SetTargetReached(iHarvestNum >= iTargetNum); }

void GameScene::ShowTargets() {
  targetText->text = fmt::format("{}/{}", iHarvestNum - iNowMoveTargetNum, iTargetNum);
}

}  // namespace fp
