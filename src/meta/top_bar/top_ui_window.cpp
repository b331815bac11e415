/*
 * Opens the top bar and fills in what does not change by the second: gold, cash, avatar, captions
 * and the set of visible entries. OnOpen binds the entries, listens for UIFlushChane, draws
 * through InitUI and then sets the captions. ReceviceGoldChange serves both the first drawing and
 * each later event, and it restarts the lives display through InitLoveTime. The account's flags
 * and country choose the pictures, texts and position.
 */
#include "meta/top_bar/top_ui_window.h"

#include "engine/animation/skeleton.h"
#include "engine/system/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/util.h"
#include "framework/player/user_data.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/avatar_cache.h"
#include "platform/host/tambrel_system.h"
#include "platform/pages/withdraw/timing.h"

namespace fp {
namespace {

using Account = TambrelAppEnvironment;

constexpr int kRaisedOrder = 300;
// Height over width: 1920 by 1080 gives 1.78 and is not tall, while 2400 by 1080 gives 2.22 and
// is.
constexpr float kTallAspect = 1.7962962f;

// What the bar changes from market to market. Another market needs a constant of this type and a
// branch in MarketOf.
struct Market {
  const char* cashIcon;
  const char* signCardPicture;
  const char* signCard;
  const char* lottery;
  const char* withdrawClip;
  const char* withdraw;
};

// clang-format off
constexpr Market
  kChina{"Common/icon_cash_cn", "iconimage/signcn", "每日打卡", "0元抽奖",
         "withdraw1", "新人提现5元"},
  kUnitedStates{"Common/icon_cash", "iconimage/sign", "Daily\nCheck in", "Free Draw",
                "withdraw2", "Cash out $5"},
  kIndia{"Common/ruppe_icon", "iconimage/sign", "Daily\nCheck in", "Free Draw",
         "withdraw3", "Cash out ₹25"};
// clang-format on

const Market& MarketOf(const std::string& country) {
  if (!Account::isOversea) return kChina;
  // Each overseas country other than "us" gets the Indian set, and so does an empty code. The
  // match is exact, so the case of the letters counts.
  return country == "us" ? kUnitedStates : kIndia;
}

}  // namespace

bool TopUIWindow::IsTallScreen() { return 1.f * Screen::height / Screen::width > kTallAspect; }

Vec2 TopUIWindow::ContentPlace(Vec2 usual) {
  // A tall screen drops `usual` completely, its x included; on other screens only fake mode does.
  if (IsTallScreen()) return {0, Account::isFake ? -50 : -160};
  return Account::isFake ? Vec2{0, 10} : usual;
}

void TopUIWindow::Start() { AvatarCache::path(); }

void TopUIWindow::OnEnable() { TambrelSystem::getCash(*CashLabel(), ""); }

void TopUIWindow::OnOpen() {
  BindEntries();
  AddEventListener(GameEventEnum::UIFlushChane, [this] { ReceviceGoldChange(); });
  InitUI();
  BindCashButtons();
  SetCaptions();
  if (!Account::isFake) TimingObj->GetOrAdd<TAMBREL::Timing>();
  LotteryObj->SetActive(false);
}

Routine TopUIWindow::EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                               Arguments objs) {
  m_bgMask->SetActive(true);
  m_uiRoot->SetLocalPosition({gameObject().LocalPosition().x, Screen::height});
  // The bar starts one screen height up and slides down to its anchor in a quarter of a second.
  // The routine itself ends after one frame, so completion is told by the tween, and the lambda
  // copies the callbacks and arguments to outlive the routine.
  tween::AnchorMove(m_uiRoot, {0, 0}, 0.25f).OnComplete([=, this] {
    l_animComplete(*this, l_callBack, objs);
  });
  co_await EndOfFrame();
}

void TopUIWindow::InitUI() {
  Instance = this;
  HideSort();
  ReceviceGoldChange();
  SetUserInfo();
}

void TopUIWindow::ReceviceGoldChange(const Arguments&) {
  GoldObj->text = std::to_string(UserData::Instance().GetUserGold());
  InitLoveTime();
}

void TopUIWindow::SetUserInfo() {
  TambrelSystem::getCash(*CashLabel(), "");
  SelfAvatar->Get<Image>()->sprite = Util::GetResourcesSprite("Common/default_avatar");
  const std::string country = Account::GetRealCountry();
  Log::Info("TopUIWindow country: {}", country);
  CashIcon->sprite = Util::GetResourcesSprite(MarketOf(country).cashIcon);
  HideUnavailableEntries();
  // Feeding the current position back in is harmless on a repeated call: ContentPlace returns
  // either a fixed point or its input.
  TopUiObj->SetAnchoredPosition(ContentPlace(TopUiObj->AnchoredPosition()));
}

void TopUIWindow::HideUnavailableEntries() {
  // Counts how many entries stay, from the front of the list; the rest are switched off and none
  // is switched on again here. With eight entries, fake mode keeps 0 and 1, the Chinese market
  // loses 6 and 7, and an overseas iPhone loses 7. The count is unsigned, so the list needs at
  // least two entries.
  size_t shown = m_objectList.size();
  if (Account::isFake) {
    shown = 2;
    UserInfo->SetActive(false);
  } else if (!Account::isOversea) {
    shown -= 2;
  } else if (Device::platform == RuntimePlatform::IPhone || Device::IsEditor()) {
    shown -= 1;
  }
  for (size_t i = shown; i < m_objectList.size(); ++i) m_objectList[i]->SetActive(false);
}

void TopUIWindow::SetCaptions() {
  const Market& market = MarketOf(Account::country);
  SignCardImage->sprite = Util::GetResourcesSprite(market.signCardPicture);
  LotteryIconCN->SetActive(!Account::isOversea);
  LotteryIconEN->SetActive(Account::isOversea);
  SignCardText->text = market.signCard;
  LotteyText->text = market.lottery;
  WithDrawSkeleton->Get<Skeleton>()->Play(market.withdrawClip, /*loop=*/true);
  WithDrawText->text = market.withdraw;
}

void TopUIWindow::ShowSort() {
  m_canvas->overrideSorting = true;
  m_canvas->sortingOrder = kRaisedOrder;
}

void TopUIWindow::HideSort() { m_canvas->overrideSorting = false; }

Ref<Text> TopUIWindow::CashLabel() const { return CashText->Get<Text>(); }

void TopUIWindow::SetAsyncImage(const std::string& url, Image& image) {
  AvatarCache::SetAsyncImage(*this, url, image);
}

}  // namespace fp
