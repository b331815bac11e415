/*
 * Plays the host's part towards AndroidManager: it sends the messages for watched videos and
 * finished purchases, and checks who is told and what the player receives. Messages go through
 * Host::SendMessage by object and method name, and each is followed by a frame. Windows that the
 * adapter talks to are replaced by listeners sharing one counter, while lives, gold and the mark
 * of a payer are read back from the records. A video counts only if it was asked for first, so the
 * order of request and report matters throughout.
 */
#include "platform/host/android_manager.h"

#include "engine/host.h"
#include "framework/core/application_manager.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/record_manager.h"
#include "framework/data/shop_tables.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/ui/kit/dialog.h"
#include "framework/views/window_views.h"
#include "platform/host/platform_hooks.h"
#include "support/engine_test.h"

namespace fp {
namespace {

class Adapter : public EngineTest {
 protected:
  // Counts what the adapter tells a window.
  struct Listener : UIWindowBase, VideoRewardTarget, PiggyBankTarget {
    void OnVideoWatched() override { ++heard; }
    void PayBack() override { ++heard; }
    // Windows are made from templates, so the count is shared and not kept in one object. Nothing
    // here sets it back, and the tests compare it with fixed numbers, so each needs to begin with
    // it at zero.
    static inline int heard = 0;
  };

  Adapter() {
    RegisterWindowViews();
    // Both names get a bare window with a Listener on its root, so a reward reaching either one
    // raises the same count.
    for (const char* name : {"AdChestWindow", "jinzuUIWindow"}) {
      Template::Register(UIManager::TemplatePath(name), [](GameObject& root) {
        kit::Window(root.Add<Listener>(), UIType::Normal);
      });
    }
    Host::SetCurrent(nullptr);
    ApplicationManager::Init();
    AudioPlayManager::Init();
    AndroidManager::Init();
  }

  static void Send(const char* message, const std::string& text) {
    Host::SendMessage("AndroidManager", message, text);
    Step();
  }
  // The host reports a purchase by the store's product id, not by the game's key, so the id is
  // looked up in the purchase table first.
  static void Buy(PurchaseKey product) {
    Send("PaySuccessCallBack",
         DataPurchase::Instance().GetContentByKeyAndType(product, PurchaseType::GooglePay));
  }
  // Asks for a video, which the host reports as watched.
  static void Watch(const std::string& zone) {
    AndroidManager::Instance().ShowVideoAd(zone);
    Send("VideoAdCallBack", zone);
  }
  static int Record(const std::string& key) {
    return RecordManager::GetIntRecord(UserDataKey::Group, key, 0);
  }
};

// Of five videos only the third counts. The first comes before the window opens, the second
// belongs to another zone, the fourth arrives right after the close is asked for and the fifth
// when closing is over.
TEST_F(Adapter, AVideoRewardsItsWindowOnlyWhileThatIsOpen) {
  Watch("WinChestVideo");
  const Ref<UIWindowBase> window = UIManager::OpenUIWindow("AdChestWindow");
  RunFor(1);
  AndroidManager::Instance().ShowVideoAd("LotterVideo");
  Send("VideoAdCallBack", "LotterVideo");
  Watch("WinChestVideo");
  EXPECT_EQ(Listener::heard, 1);

  UIManager::CloseUIWindow(window);
  Watch("WinChestVideo");
  RunFor(1);
  Watch("WinChestVideo");
  EXPECT_EQ(Listener::heard, 1);
}

TEST_F(Adapter, AVideoThatTheGameAskedForPaysOnceAndAnUnaskedOneNothing) {
  UIManager::OpenUIWindow("AdChestWindow");
  RunFor(1);
  Send("VideoAdCallBack", "WinChestVideo");
  EXPECT_EQ(Listener::heard, 0) << "unasked";
  AndroidManager::Instance().ShowVideoAd("WinChestVideo");
  // A report for another zone pays nothing and also leaves the open request standing, as the
  // matching report after it still pays. That one uses the request up, so its repeat is ignored.
  Send("VideoAdCallBack", "LotterVideo");
  EXPECT_EQ(Listener::heard, 0) << "another zone";
  Send("VideoAdCallBack", "WinChestVideo");
  Send("VideoAdCallBack", "WinChestVideo");
  EXPECT_EQ(Listener::heard, 1) << "reported twice";
}

TEST_F(Adapter, AHalfHourVideoIsCountedForTheDay) {
  // As the lives shop asks for it.
  AndroidManager::Instance().AskedForVideo("HalfHourFreeLivesVideo");
  Send("VideoAdCallBack", "HalfHourFreeLivesVideo");
  UIManager::CloseAllUI();
  // The count and the time are kept under keys that end in the day, so another day starts from
  // none. The reward itself is half an hour, 1,800 seconds.
  EXPECT_EQ(Record(UserDataKey::HalfHourFreeLivesVideoCount + std::string("20250616")), 1);
  EXPECT_EQ(Record(UserDataKey::HalfHourFreeLivesVideoTick + std::string("20250616")), kStartTime);
  EXPECT_EQ(UserData::Instance().getLoveInfinite(), 1800);
}

TEST_F(Adapter, ThePiggyBankHearsOfEachPurchaseOnceWhateverItsWindowIsDoing) {
  Buy(PurchaseKey::Piggybank);
  RunFor(3);
  EXPECT_EQ(Listener::heard, 1) << "closed";
  EXPECT_EQ(Record(UserDataKey::UserIsPay), 1);
  Buy(PurchaseKey::Piggybank);
  EXPECT_EQ(Listener::heard, 2) << "open";

  // The third purchase arrives while the window is on its way out, and three frames later all
  // windows are closed at once. The window must still hear of it, and only once, which makes three
  // in all.
  UIManager::CloseUIWindow("jinzuUIWindow");
  Buy(PurchaseKey::Piggybank);
  Step(3);
  UIManager::CloseAllUI();
  RunFor(5);
  EXPECT_EQ(Listener::heard, 3) << "closing, and cut short";
}

TEST_F(Adapter, TheLivesProductsGiveLivesWithoutMarkingAPayer) {
  UserData& user = UserData::Instance();
  const int lives = user.GetUserLoveCount();
  Buy(PurchaseKey::Lives5);
  UIManager::CloseAllUI();
  EXPECT_EQ(user.GetUserLoveCount(), lives + 5);
  EXPECT_EQ(user.getLoveInfinite(), 0);
  Buy(PurchaseKey::Twohourslivs);
  UIManager::CloseAllUI();
  // Two hours are 7,200 seconds. The five single lives bought before leave the endless time at 0.
  EXPECT_EQ(user.getLoveInfinite(), 7200);
  EXPECT_EQ(Record(UserDataKey::UserIsPay), 0);
}

TEST_F(Adapter, AGoldShopRowGivesItsGoodsAndAPriceAboveTwoMarksAPayer) {
  std::string table = "heading\nheading\n";
  // Two heading lines come before the rows. The prices lie on both sides of the limit: $2 leaves
  // the player unmarked and $2.01 does not. Half an hour in the second row becomes 1,800 seconds,
  // its item entry gives two of prop 3, and the unreadable part after the bar is passed over.
  table += "0,0,$2,14,cheap,0,0,0,100,0,\n1,0,$2.01,15,dear,0,0,0,0,0.5,6_2|junk\n";
  for (int row = 2; row < 12; ++row) table += "2,0,$1,7,other,0,0,0,1,0,\n";
  WriteResource("Data/GameData/PayGold.csv", table);
  UserData& user = UserData::Instance();

  // A failed purchase and an unknown product give nothing. Had the failure delivered the dear row,
  // the payer check below would already see it.
  Send("PayFailureCallBack", "dear");
  Send("PaySuccessCallBack", "unknown");
  Send("PaySuccessCallBack", "cheap");
  EXPECT_EQ(Record(UserDataKey::UserIsPay), 0);
  Send("PaySuccessCallBack", "dear");
  UIManager::CloseAllUI();
  EXPECT_EQ(Record(UserDataKey::UserIsPay), 1);
  EXPECT_EQ(user.GetUserGold(), 100);
  EXPECT_EQ(user.getLoveInfinite(), 1800);
  EXPECT_EQ(user.GetProps(3), 2);
}

}  // namespace
}  // namespace fp
