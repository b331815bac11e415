// How the witch and the view answer the player.
#include <algorithm>

#include "board/bubble_obj.h"
#include "board/camera_move.h"
#include "board/eff_manager.h"
#include "board/game_manager.h"
#include "board/level_manager.h"
#include "board/remove_control.h"
#include "engine/animation/camera_shake.h"
#include "engine/animation/skeleton.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "framework/core/audio/audio_play_manager.h"
#include "level/game_scene.h"

namespace fp {
namespace {

constexpr int kWorriedUpTo = 5;  // moves left
// Sets both the length of the wisp's flight and the delay given to PopAfter, so that the two
// change together.
constexpr int kWispSteps = 20;

// Each chance is a bound for a draw from 1 to 99. The witch sulks by the number of her misses, and
// calls out by her place in a round of six shots.
constexpr int kSulkChance[] = {10, 30, 50};
constexpr int kCallChance[] = {80, 30, 0, 50, 50, 0};

// The comparison is strict: a chance of 10 is met by the draws 1 to 9, and a chance of 0 by none.
bool Happens(int chance) { return Random::Range(1, 100) < chance; }

bool IsOneOf(std::string_view clip, std::initializer_list<std::string_view> clips) {
  return std::ranges::count(clips, clip);
}

bool IsLongCombo() { return GameManager::Instance->iCombo >= RemoveControl::kLongCombo; }

// The loop that follows a clip, or none.
const char* RestAfter(const std::string& clip) {
  // The calm clips come to rest by the state of the combo. The worried ones below lead back to
  // worry, whatever the combo.
  if (IsOneOf(clip, {"lively1", "lively2", "succeed", "change", "ready_to_start", "fire_to_start",
                     "fault"})) {
    return IsLongCombo() ? "combo" : "start";
  }
  if (IsOneOf(clip, {"fire2_to_worry", "succeed2", "fault2", "lively1_2", "lively2_2", "change2",
                     "ready2_to_worry"})) {
    return "worry";
  }
  // A null result tells the caller to queue nothing, so a clip such as happy goes on as it was
  // started.
  return clip == "start_to_static" ? "static" : nullptr;
}

}  // namespace

// The border belongs to the worried side: 6 moves left give the calm clip, 5 the worried one.
const char* GameScene::ByMood(const char* calm, const char* worried) const {
  return MoveNum > kWorriedUpTo ? calm : worried;
}

// A request is dropped, queued behind the clip now playing, or played at once. In the last two
// cases the matching rest loop is queued behind it.
void GameScene::SwitchoverElfAni(const std::string& sAniName, bool bLoop) {
  const std::string current = skelet->Current();
  // A request and not a clip of its own. It stands for the way into static and the static loop,
  // both queued here, so RestAfter is not consulted.
  if (sAniName == "to_static") {
    if (IsLongCombo() || LevelManager::Instance().InitBubbleCount < 5) return;
    skelet->Queue("start_to_static");
    return skelet->Queue("static", /*loop=*/true);
  }
  // Once she is happy or crying, requests that get this far are dropped, so a late shot or miss
  // does not break off her final mood.
  if (sAniName == "to_start" || IsOneOf(current, {"happy", "cry"})) return;
  if (sAniName == "start_to_static" && IsOneOf(current, {"worry", "fire2", "fire"})) return;

  // The clips that follow a shot wait for the firing clip to end. If she is doing something else,
  // they fall through and play at once.
  if (sAniName == "fire_to_start" && current == "fire") {
    skelet->Queue(sAniName);
    // In a long combo the order becomes fire_to_start, one pass of start, and then the combo loop
    // that is queued below.
    if (IsLongCombo()) skelet->Queue("start");
  } else if (sAniName == "fire2_to_worry" && current == "fire2") {
    skelet->Queue(sAniName);
  } else {
    PlayGirlMp3(sAniName);
    skelet->Play(sAniName, bLoop);
  }
  if (const char* rest = RestAfter(sAniName)) skelet->Queue(rest, /*loop=*/true);
}

// The name is taken by value because the routine outlives the call. A reference to the caller's
// temporary string would dangle after the pause.
Routine GameScene::IESwitchoverElfAni(std::string SAniName) {
  co_await Seconds(0.5f);
  SwitchoverElfAni(SAniName);
}

void GameScene::GirlAni_fault(bool b) {
  // The count goes up only when b is false, since && skips the rest otherwise. From a count of
  // zero the chances are 10, 30 and then 50 for each further miss.
  const bool sulks = !b && Happens(kSulkChance[std::min(iFaultCombo++, 2)]);
  if (sulks) {
    StartRoutine(IESwitchoverElfAni(ByMood("fault", "fault2")));
  } else {
    PlayByMood("fire_to_start", "fire2_to_worry");
  }
}

// Called just for clips that are played at once, so queued ones stay silent. So do clips that none
// of the lists names.
void GameScene::PlayGirlMp3(const std::string& sAniname) {
  if (IsOneOf(sAniname, {"happy", "win"})) {
    AudioPlayManager::PlaySFX2D("role_girl_win", /*nowPlay=*/true);
  } else if (IsOneOf(sAniname, {"wait", "cry"})) {
    AudioPlayManager::PlaySFX2D("role_girl_" + sAniname);
  } else if (IsOneOf(sAniname, {"fault", "fault2"})) {
    AudioPlayManager::PlaySFX2D("vo_role_despond");
  } else if (IsOneOf(sAniname, {"fire", "fire2"})) {
    vo_role_shoot();
  }
}

void GameScene::vo_role_shoot() {
  if (Happens(kCallChance[ivo_role_shoot])) {
    // The upper bound is left out, as in Happens, so the clips are numbered 1 to 4.
    AudioPlayManager::PlaySFX2D("vo_role_shoot" + std::to_string(Random::Range(1, 5)));
  }
  // The place moves on whether or not she called out, and 5 wraps round to 0.
  ivo_role_shoot = (ivo_role_shoot + 1) % std::ssize(kCallChance);
}

void GameScene::ShowCombo(int combo) {
  if (combo < RemoveControl::kLongCombo) return;
  comboText->text = std::to_string(combo);
  // The text slides in for 0.4 seconds and starts to leave at 0.6. Without this, the delayed exit
  // of the last combo would drag the new one away.
  tween::KillAll(*comboTrs);
  tween::AnchorMove(comboTrs, {-120, 320}, 0.4f);
  tween::AnchorMove(comboTrs, {300, 320}, 0.4f).Delay(0.6f);
}

void GameScene::CameraShake() {
  fp::CameraShake& shake = Camera::Main()->Get<fp::CameraShake>();
  shake.numberOfShakes = 2;
  shake.shakeAmount = {0.3f, 0.6f, 0};
  shake.rotationAmount = {};
  shake.distance = 0.2f;
  shake.speed = 55;
  shake.decay = 0.6f;
  shake.Shake();
}

void GameScene::ShowHSBJ() {
  SpriteRenderer& shade = HSBJ->Get<SpriteRenderer>();
  // A fade still running from an earlier call would otherwise go on dimming the shade, and hide it
  // in the middle of this showing.
  tween::KillAll(shade);
  shade.color.a = 0.5f;
  HSBJ->SetActive(true);
  tween::Fade(shade, 0, 0.5f).Delay(0.3f).OnComplete([this] { HSBJ->SetActive(false); });
}

// Sends a wisp from the given bubble to a random one in view, which is then set to pop. Colourless
// and covered bubbles are not chosen, and with fewer than two candidates nothing happens.
void GameScene::RemoveGuandian(BubbleObj& bubble) {
  std::vector<Ref<BubbleObj>> candidates = CameraMove::Instance().BubblesInView();
  std::erase_if(candidates, [](const BubbleObj& b) { return !b.IsColour() || b.IsCovered(); });
  if (candidates.size() < 2) return;

  BubbleObj& chosen = Random::Pick(candidates);
  GameObject& wisp = EffManager::Instance().PlayEff3(bubble.point, "FX/Skill/fx_dost_fly");
  tween::LocalMove(wisp, chosen.gameObject().LocalPosition(), GameManager::removeTime * kWispSteps)
      .OnComplete([&wisp] { Destroy(wisp); });
  chosen.PopAfter(kWispSteps);
  RemoveControl::Instance().CheckFall(25);
}

}  // namespace fp
