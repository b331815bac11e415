/*
 * Fills and runs the level chest, which is either closed, with a count of levels still to go, or
 * ready and paying out six slots in turn. Opening loads the reward table and asks ChestProgress
 * which state to show. A ready chest is driven by its animation: each reveal event pays one slot
 * and records it, and the sixth spends the chest and ends the revealing. Closing, destroying or
 * quitting in the middle pays the remaining slots through the same path.
 */
#include "meta/chests/chest_ui_window.h"

#include "engine/animation/skeleton.h"
#include "engine/math/random.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/record_manager.h"
#include "framework/data/reward_tables.h"
#include "framework/player/chest_progress.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/window_tools.h"

namespace fp {
namespace {

// The slots hold gold, lives, and two props from each of two groups of the table's rows.
constexpr int kGoldSlot = 0, kLivesSlot = 1;
constexpr int kRowsInGroup = 3;
constexpr float kPopStepSeconds = 0.15f;

// The slots of this chest that are already paid. An opening that a crash cut short goes on from
// there, so that stopping the game earns nothing twice.
constexpr const char* kRevealedKey = UserDataKey::ChestRevealed;

}  // namespace

void ChestUIWindow::OnOpen() {
  InitUI();
  AddOnClickListener("CloseButton", &ChestUIWindow::CloseButton);
  AddOnClickListener("ContinueButton", &ChestUIWindow::CloseButton);
  AddOnClickListener("ClaimButton", &ChestUIWindow::ClaimButton);
}

void ChestUIWindow::InitUI() {
  const DataChestBox& table = DataChestBox::Instance();
  // A window opened again would otherwise append the table a second time to the rows it already
  // holds.
  RewardImg.clear();
  RewardNum.clear();
  for (const ChestBoxKey row : DataChestBox::Keys()) {
    RewardImg.push_back(table.GetInt(row, ChestBoxType::reward));
    RewardNum.push_back(table.GetInt(row, ChestBoxType::rewardnum));
  }
  ClaimText->text = WindowText("ChestClaim");

  const ChestProgress progress = ChestProgress::Load();
  ChestOpenObj->SetActive(progress.IsReady());
  ChestCloseObj->SetActive(!progress.IsReady());
  SetRevealing(progress.IsReady());
  // The texts below belong to the closed chest, so a ready one leaves here.
  if (progress.IsReady()) return StartReveal();

  TitleText->text = WindowText("ChestTitle");
  ContineText->text = WindowText("ChestOK");
  CenterText->text = WindowText("ChestClose", std::to_string(progress.Goal() - progress.count));
}

void ChestUIWindow::StartReveal() {
  // An earlier opening that paid slots 0 to 2 stored 3, so this one starts with slot 3. The clamp
  // keeps a bad record inside the slot arrays.
  count =
      std::clamp(RecordManager::GetIntRecord(UserDataKey::Group, kRevealedKey, 0), 0, kSlots - 1);
  for (GameObject& slot : BoxObj) slot.SetActive(false);
  for (GameObject& light : baoxiang_light) light.SetActive(false);
  Skeleton& chest = baoxiang->Get<Skeleton>();
  chest.Restart();
  // A listener left from an earlier opening would pay a second slot for the same event.
  chest.ClearListeners();
  chest.OnEvent([this](const std::string& event) { State_Event(event); });
}

void ChestUIWindow::SetRevealing(bool revealing) {
  isCanClick = revealing;
  mClaimButton->gameObject().SetActive(!revealing);
}

void ChestUIWindow::State_Event(const std::string& event) {
  if (event != kRevealEvent || !isCanClick) return;
  baoxiang_light[count]->SetActive(true);
  AudioPlayManager::PlaySFX2D("ui_reward");
  // The old value is the slot to pay. After slot 5, SaveData clears isCanClick, so a count of 6 is
  // not used as an index.
  CheckReward(count++);
}

// Ends because the last slot's SaveData clears isCanClick. Closing and then destroying the window
// both come here, and the second call finds nothing left to pay.
void ChestUIWindow::RevealTheRest() {
  while (isCanClick) CheckReward(count++);
}

void ChestUIWindow::CheckReward(int index) {
  GameObject& slot = BoxObj.at(index);
  slot.SetScale(0).SetActive(true);
  Tween pop = tween::Sequence(slot);
  for (const float scale : {1.2f, 0.8f, 1.1f, 1.f}) {
    pop.Append(tween::Scale(slot, scale, kPopStepSeconds).Eased(Ease::OutSine));
  }
  RewardObj(slot, index);
  // Holds the next slot to pay: 3 after slot 2, and 0 after slot 5, so that the next chest starts
  // from its first slot.
  RecordManager::SaveRecord(UserDataKey::Group, kRevealedKey, (index + 1) % kSlots);
  if (index == kSlots - 1) SaveData();
}

void ChestUIWindow::RewardObj(GameObject& slot, int index) {
  UserData& user = UserData::Instance();
  Image& image = slot.FindChild("BoxImage")->Get<Image>();
  const auto describe = [&slot](const char* name, int amount) {
    slot.FindChild("BoxText")->Get<Text>()->text = name;
    slot.FindChild("BoxNum")->Get<Text>()->text = AmountText(amount);
  };

  if (index == kGoldSlot) {
    const int gold = RewardNum[Random::Range(0, kRowsInGroup)];
    image.sprite = Sprite("ShopImage/ShopBG_8");
    describe("Coins", gold);
    user.AddUserGold(gold);
  } else if (index == kLivesSlot) {
    ShowAtNativeSize(image, "Reward/Max_signin_icon_9");
    image.gameObject().SetScale(0.7f);
    describe("Lives", 1);
    user.AddLoveInfinite(RewardType::kUnlimitedHour, 1);
  } else {
    // Integer division pairs the slots: 2 and 3 draw from the group starting at row 3, 4 and 5
    // from the one starting at row 6.
    const int firstRow = index / 2 * kRowsInGroup;
    // Redraws until the row differs from the last one, so a pair revealed in one go shows two
    // different props. The initial 0 lies outside both prop groups.
    int row = BeforeIndex;
    while (row == BeforeIndex) row = Random::Range(firstRow, firstRow + kRowsInGroup);
    BeforeIndex = row;
    ShowShopIcon(image, RewardImg[row]);
    image.gameObject().SetScale(1.5f);
    describe("Props", RewardNum[row]);
    // Turns the reward code into a prop index that counts from 0.
    user.AddProps(RewardImg[row] - RewardType::kFirstProp, RewardNum[row]);
  }
}

void ChestUIWindow::SaveData() {
  SetRevealing(false);
  ChestProgress::Load().Spend();
  GlobalEvent::DispatchEvent(GameEventEnum::UIFlushChane);
}

void ChestUIWindow::CloseButton() { UIManager::CloseUIWindow(*this); }

void ChestUIWindow::ClaimButton() {
  // The button is hidden while slots are revealed, and the check holds to the same rule.
  if (!isCanClick) UIManager::CloseUIWindow(*this, /*isPlayAnim=*/false);
}

}  // namespace fp
