// What a bubble looks like: its sprite, its cover, the effects it wears and the one it leaves.
#include <algorithm>

#include "board/bubble_obj.h"
#include "board/eff_manager.h"
#include "board/figures.h"
#include "board/hues.h"
#include "engine/math/random.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/res_manage.h"

namespace fp {
namespace {

namespace type = bubble_type;

constexpr int kBubbleOrder = 5, kBigElfOrder = 3;
// The sprites are four times the size of a cell, but for the spider's.
constexpr float kSpriteScale = 0.25f;
// Compared with bubbleImg, which is already one less than the table's img.
constexpr int kSpiderImg = 40;
constexpr float kPropScale = 0.64f;
constexpr float kEffectSeconds = 2;

// In the order of ResManage's cover sprites.
constexpr std::string_view kDrawnCovers[] = {cover::kCloud, cover::kChain, cover::kLock,
                                             cover::kWeb};
// Entry n - 1 belongs to skill n, so the order must follow the numbers in namespace skill.
constexpr const char* kSkillAuras[skill::kCount] = {"fx_skill_zap", "fx_skill_fire",
                                                    "fx_skill_wood", "fx_skill_ice"};

// Looked up by the column `type`, not by `attributes`: fire is type 12 but attribute 10.
struct Aura {
  int type;
  const char* effect;
};
constexpr Aura kAuras[] = {
    {type::kFire, "fx_skill_fire"}, {type::kLightning, "fx_skill_zap"},
    {type::kIce, "fx_skill_ice"},   {type::kWood, "fx_skill_wood"},
    {type::kDye, "fx_skill_ranse"}, {type::kLaser, "fx_skill_jiguang"},
};

// The effect is worn for as long as the bubble lives; the entrance plays once, and not for a shot
// that has just landed.
struct PropLook {
  int type;
  const char* effect;
  const char* entrance;
};
constexpr PropLook kPropLooks[] = {
    {type::kBomb, "FX/Prop/fx_mofa_bomb_64", "FX/Prop/fx_prop4"},
    {type::kArrow, "FX/Prop/fx_mofa_jian_64", "FX/Prop/fx_prop5"},
    {type::kColourBall, "FX/Prop/fx_mofa_elf_64", "FX/Prop/fx_prop6"},
};

// Without a sound the bubble bursts silently.
struct Burst {
  int type;
  const char* effect;
  const char* sound = nullptr;
  float seconds = kEffectSeconds;
};
constexpr Burst kBursts[] = {
    {type::kAir, "FX/Remove/fx_kongqi_remove", "b_air"},
    {type::kSpikey, "FX/Remove/fx_tieci_remove", "b_spikey"},
    {type::kAnchor, "FX/Remove/fx_guadian_remove", "b_guadian"},
    {type::kGlass, "FX/Remove/fx_bing_remove", "b_ice"},
    {type::kLightning, "FX/Remove/fx_shitou_remove", "b_stone"},
    {type::kBomb, "FX/Prop/fx_boom"},
    {type::kColourBall, "FX/Prop/fx_mofa_elf_remove", nullptr, 0.8f},
};

void Tint(GameObject& effect, Color color) { effect.Get<Renderer>()->color = color; }

// The first row whose `type` matches, or null; the callers use null to move on to their next case.
template <class Row, size_t N>
const Row* RowFor(const Row (&table)[N], int type) {
  const Row* row = std::ranges::find(table, type, &Row::type);
  return row != std::end(table) ? row : nullptr;
}

}  // namespace

void BubbleObj::InitRes(bool shootEndCreate) {
  // Must come before AddFigure: AddFx fills only empty slots, so what a former look left behind
  // would take the room of the new one.
  RemoveFx();
  // AddMofajian may have turned the bubble in flight.
  gameObject().SetScale(1).SetRotation(0);
  const bool isBigElf = bubbleType == type::kBigElf;
  // The main cell draws the whole big elf; the six around it show nothing.
  const bool isHidden = isBigElf && mBubbleData.i != 0;
  render->sprite = isHidden ? Sprite() : ResManage::Instance->bubbles.at(bubbleImg);
  render->gameObject().SetScale(bubbleImg == kSpiderImg ? 1 : kSpriteScale);
  render->sortingOrder = isBigElf ? kBigElfOrder : kBubbleOrder;
  // Init takes off the cover, here and in InitData, so InitTop has to follow it.
  topRender->sprite = {};
  if (!isHidden) AddFigure(shootEndCreate);
}

void BubbleObj::AddFigure(bool shootEndCreate) {
  // At most one of these cases applies. Elves are told by attribute and come first, the rest by
  // type; a plain colour matches none and shows just its sprite.
  if (IsElf()) {
    const bool isBigElf = bubbleType == type::kBigElf;
    Skeleton& elf = DressElf(AddPoolFx(ElfTemplate(isBigElf)), isBigElf);
    // The same object as ObjPoolFX, under a second name; RemoveFx hands it back once and merely
    // clears this one.
    elfObj = ObjPoolFX;
    isBigElf ? StartBigElfIdling(elf) : StartElfIdling(elf);
  } else if (const Aura* aura = RowFor(kAuras, bubbleType)) {
    AddFx(std::string("FX/Skill/") + aura->effect);
  } else if (bubbleType == type::kSpider) {
    zhizhuObj = AddFx("FX/Skill/fx_skill_zhizhu");
    StartSpiderIdling(zhizhuObj->Get<Skeleton>());
  } else if (const PropLook* look = RowFor(kPropLooks, bubbleType)) {
    AddFx(look->effect, /*isScale=*/true);
    AddFx("FX/Prop/fx_mofa_light", /*isScale=*/true);
    if (!shootEndCreate) EffManager::Instance().PlayRemoveEff(*this, look->entrance);
  }
}

void BubbleObj::InitTop(const BubbleData& data) {
  InitTopData(data);
  TopKey = data.key;
  // A key that is not in the list gives 4, the list's length, and so no sprite: wisps and doors
  // are drawn by effects instead. A chain gives 1.
  const auto drawn = std::ranges::find(kDrawnCovers, data.key) - kDrawnCovers;
  topRender->sprite =
      drawn < std::ssize(kDrawnCovers) ? ResManage::Instance->bubbleTops.at(drawn) : Sprite();
  if (Wears(cover::kWisp)) {
    const std::string clip = "anim" + std::to_string(Random::Range(1, 4));
    AddFx("FX/Skill/fx_skill_dots").Get<Skeleton>()->Play(clip, /*loop=*/true);
  } else if (!GetChangeColor()) {
    AddFx("FX/Skill/fx_skill_door");
    // Has to be set before PoseDoor, which picks the clip by it.
    bMenOpen = Wears(cover::kOpenDoor);
    PoseDoor(/*moving=*/false);
  }
}

void BubbleObj::PoseDoor(bool moving) {
  // The door may sit in any of the four slots, so it is found by name. An open door plays "open"
  // when moving and "open_static" when merely shown; without a door nothing happens.
  for (const Ref<GameObject>& effect : {ObjFX, ObjFX2, ObjFX3, ObjFX4}) {
    if (!effect || effect->name != "fx_skill_door") continue;
    const std::string clip = bMenOpen ? "open" : "close";
    return effect->Get<Skeleton>()->Play(moving ? clip : clip + "_static");
  }
}

// Only for a bubble of the spider type, since AddFigure sets zhizhuObj for no other.
void BubbleObj::PlaySpiderAttack() { zhizhuObj->Get<Skeleton>()->Play("attack"); }

void BubbleObj::ChangeToSkill(int n) {
  for (int each = 1; each <= skill::kCount; ++each) {
    // With n = 2 only fire is added, and only if the bubble carries it, together with the
    // gathering effect below. With n = 5 each carried skill gets its aura, but that effect never
    // plays, as no skill has the number 5. Auras already worn are not cleared here; SetSkills does
    // that first.
    if (!GetSkill(each) || (each != n && n < kEverySkill)) continue;
    const GameObject& aura = AddFx(std::string("FX/Skill/") + kSkillAuras[each - 1]);
    if (const Ref<GameObject> badge = aura.FindChild("Badge")) badge->SetActive(true);
    if (each == n) PlayEff("FX/Skill/fx_skill_juneng", /*isAutoPath=*/false);
  }
}

void BubbleObj::AddMofajian(float dx, float dy) {
  AddFx("FX/Prop/fx_mofajian");
  // Straight up, (0, 1), is no turn; (-1, 1) gives 45 degrees and (1, 0) gives -90.
  gameObject().SetRotation(Degrees(std::atan2(-dx, dy)));
}

// Takes the first free slot. The effect stays with the bubble until RemoveFx.
GameObject& BubbleObj::AddFx(const std::string& path, bool isScale) {
  for (Ref<GameObject>* slot : {&ObjFX, &ObjFX2, &ObjFX3, &ObjFX4}) {
    if (*slot) continue;
    *slot = GameObjectManager::CreateGameObject(path, FXParent);
    return (*slot)->SetLocalPosition({}).SetRotation(0).SetScale(isScale ? kPropScale : 1);
  }
  return ObjFX4;
}

GameObject& BubbleObj::AddPoolFx(const std::string& path) {
  // There is one place for a pooled effect, and RemoveFx must have emptied it first; otherwise the
  // former object would not be handed back.
  ObjPoolFX = GameObjectManager::GetPoolObject(path, FXParent);
  return ObjPoolFX->gameObject().SetLocalPosition({}).SetScale(1);
}

void BubbleObj::RemoveFx() {
  for (Ref<GameObject>* slot : {&ObjFX, &ObjFX2, &ObjFX3, &ObjFX4}) {
    // The slots own their effects, so these are destroyed, while the pooled one below is returned
    // to its pool.
    if (*slot) Destroy(*std::exchange(*slot, nullptr));
  }
  if (ObjPoolFX) GameObjectManager::DestroyPoolObject(std::exchange(ObjPoolFX, nullptr));
  // Only a second name for an effect in one of the slots, so clearing it is enough.
  zhizhuObj = nullptr;
  elfObj = nullptr;
}

void BubbleObj::PlayRemoveEff() {
  EffManager& effects = EffManager::Instance();
  const std::string pop = "FX/Remove/fx_pop_remove";
  // The four-skill blast overrides the bubble's own burst, whatever its type.
  if (removeBySkillCount4) {
    effects.PlayEff4(*this, "FX/Skill/fx_4skill_ball", kEffectSeconds, /*isCenter=*/false);
  } else if (const Burst* burst = RowFor(kBursts, bubbleType)) {
    PlayRemoveEff(burst->effect, /*isAutoPath=*/false, burst->seconds);
    if (burst->sound) AudioPlayManager::PlaySFX2D(burst->sound);
  } else if (bubbleType == type::kBigElf) {
    effects.PlayRemoveEffBySkeleton(point, "FX/Remove/bigElf_remove", "");
  } else if (bubbleType == type::kSpider) {
    effects.PlayRemoveEffBySkeleton(point, "FX/Skill/fx_skill_zhizhu", "remove");
  } else if (!IsColour()) {
    // Types without a row in kBursts end here, such as fire (12): a white pop and no sound.
    if (const Ref<GameObject> effect = effects.PlayRemoveEff(point, pop)) Tint(effect, kWhite);
  } else {
    const char* firework = "FX/Remove/fx_end_pop_boom";
    // A bonus shot ends as a firework. A ready bubble has the cell (-1, -1), so its effect is
    // placed by the bubble itself; others use their cell.
    GameObject& effect = isShootRemove   ? effects.PlayEff4(*this, firework, kEffectSeconds, false)
                         : isReadyBubble ? effects.PlayRemoveEff(*this, pop)
                                         : *effects.PlayRemoveEff(point, pop);
    // Types 1 to 5 map to entries 0 to 4; IsColour has ruled out the higher ones.
    Tint(effect, fx::kBubbleHues[bubbleType - 1].body);
    AudioPlayManager::PlaySFX2D("b_boom");
  }
}

// With isAutoPath, "fx_cloud_remove" becomes "FX/Remove/fx_cloud_remove"; a full path needs false.
// The effect is placed by cell and does not hang on the bubble, which is often recycled right
// after.
void BubbleObj::PlayRemoveEff(const std::string& path, bool isAutoPath, float removetime) {
  EffManager::Instance().PlayEff2(point, isAutoPath ? "FX/Remove/" + path : path,
                                  EffManager::kInstanceAtCell, removetime, /*isCenter=*/false);
}

void BubbleObj::PlayEff(const std::string& path, bool isAutoPath) {
  // The short form means another folder here than in PlayRemoveEff.
  EffManager::Instance().PlayEff(*this, isAutoPath ? "FX/Function/" + path : path);
}

void BubbleObj::PlaySkillEff(const std::string& path, int type, bool isCenter) {
  EffManager::Instance().PlayEff2(point, "FX/Skill/" + path, type, kEffectSeconds, isCenter);
}

}  // namespace fp
