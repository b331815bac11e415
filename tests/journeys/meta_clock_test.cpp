// What the map's windows make of restarts, midnight and a clock that is set back.
#include <cstdint>

#include "engine/system/time.h"
#include "framework/player/record_keys.h"
#include "journeys/meta_journey.h"

namespace fp {
namespace {

using ::testing::AnyOf;
using ::testing::Eq;
using ::testing::StartsWith;

// The runs start at noon, so this many seconds later, 43200, the calendar day changes.
constexpr int kNoonToMidnight = 12 * 3600;

class MapClock : public MetaJourney {
 protected:
  // Moves the clock by a number of seconds, which may be negative, and then lets 1.3 s of frames
  // run. Shown times have moved on by then, which is why the tests compare only beginnings such as
  // "29:5".
  void Shift(int seconds) {
    Do("clock " + std::to_string(seconds));
    Do("wait 1.3 0.05");
  }
  // For each day "x" when it is stamped, "o" when it is ringed and "-" otherwise.
  static std::string Days() {
    std::string days;
    for (int day = 1; day <= 7; ++day) {
      const std::string cell = "Day" + std::to_string(day);
      days += Sees(cell + "/OKobj") ? 'x' : Sees(cell + "/HuanObj") ? 'o' : '-';
    }
    return days;
  }
};

TEST_F(MapClock, SignInGivesOneGiftForEachCalendarDay) {
  // Five gifts taken before, and a sixth in the earlier run, leave the seventh for the next day.
  // The first tap opens the window and the second claims.
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SignCount, 5);
  PlayEarlier({"tap SignButton", "wait 1", "tap SignButton", "wait 3"});
  StartLater(kNoonToMidnight - 60);
  Tap("SignButton");
  EXPECT_EQ(Days(), "xxxxxxo");
  EXPECT_THAT(TextOf("SignButton/Text"), StartsWith("00:00:5"));
  EXPECT_FALSE(CanTap("SignButton"));

  Shift(60);
  ASSERT_TRUE(CanTap("SignButton"));
  // Sets the clock back to the day already claimed while the button is usable. Do is used rather
  // than Shift, so that no wait comes before the tap.
  Do("clock -3600");
  Tap("SignButton");
  WaitForRewards();
  EXPECT_EQ(Days(), "xxxxxxo") << "yesterday was claimed again";

  // Days without a claim do not break the row: the seventh gift, two hours of unlimited lives, is
  // still next.
  Shift(3 * kDay);
  Tap("SignButton");
  WaitForRewards();
  EXPECT_EQ(Days(), "xxxxxxx");
  EXPECT_NEAR(Player().getLoveInfinite(), 7200, 3);

  Shift(kDay);
  EXPECT_EQ(Days(), "o------");
  Tap("SignButton");
  WaitForRewards();
  EXPECT_EQ(Days(), "xo-----");
  EXPECT_EQ(Gold(), 100);
}

TEST_F(MapClock, ASignInCountOutsideTheCycleStartsItAgain) {
  StartOnMap();
  // One below and one above the counts from 0 to 7 that the cycle uses.
  for (const int count : {-1, 8}) {
    SCOPED_TRACE(count);
    RecordManager::SaveRecord("LevelData", "SignCount", count);
    const int gold = Gold();
    Tap("SignButton");
    EXPECT_EQ(Days(), "o------");
    Tap("SignButton");
    WaitForRewards();
    EXPECT_EQ(Days(), "xo-----");
    EXPECT_EQ(RecordManager::GetIntRecord("LevelData", "SignCount", 0), 1);
    EXPECT_EQ(Gold(), gold + 100);
    Tap("CloseButton");
    // The next count needs a new day, since today's gift is taken.
    Shift(kDay);
  }
}

TEST_F(MapClock, TheWheelRestsFiveMinutes) {
  PlayEarlier({"tap LotterButton", "wait 1", "tap WatchVideo", "wait 9 0.05"});
  // 200 of the 300 seconds of rest have gone. The wheel was spun some seconds into the earlier
  // run, so a little more than 100 are left.
  StartLater(200);
  Tap("LotterButton");
  EXPECT_THAT(TextOf("TimeText"), StartsWith("01:4"));
  Shift(95);
  EXPECT_FALSE(CanTap("WatchVideo"));
  Shift(10);
  EXPECT_TRUE(CanTap("WatchVideo"));
}

// A clock set back a day, with four lives held and the wheel resting after a spin.
TEST_F(MapClock, AClockSetBackTakesNoLivesAndLengthensNoRest) {
  Store(UserDataKey::LoveCount, 4);
  // The missing life is due in 1000 s. After the clock goes back a day the stored time is 87400 s
  // ahead, but the wait shown is cut to one refill of 30 minutes.
  Store(UserDataKey::FullLoveTime, kStart + 1000);
  StartOnMap();
  EXPECT_EQ(TextOf("LoveText"), "4");
  Shift(-kDay);
  EXPECT_EQ(TextOf("LoveText"), "4");
  EXPECT_THAT(TextOf("LoveTime"), StartsWith("29:5"));

  Tap("LotterButton");
  SpinTheWheel();
  EXPECT_EQ(TextOf("LoveText"), "6") << "the day's first spin wins two lives";
  Tap("CloseButton");

  // The last spin is now a day in the future, and the rest is cut to five minutes from the new
  // time.
  Shift(-kDay);
  EXPECT_THAT(TextOf("LotterTime"), StartsWith("04:5"));
  Tap("LotterButton");
  EXPECT_THAT(TextOf("TimeText"), StartsWith("04:5"));
  EXPECT_FALSE(CanTap("WatchVideo"));
  Shift(300);
  EXPECT_TRUE(CanTap("WatchVideo"));
  Tap("CloseButton");
  EXPECT_TRUE(Sees("LotterButton"));
  EXPECT_FALSE(Sees("LotterTime"));
}

TEST_F(MapClock, TheWheelAndTheLivesKeepTimePast2038) {
  // Beyond 2147483647, the largest 32-bit int, so the times are stored and read back as text here.
  constexpr int64_t kLater = 2'200'000'000;
  Store(UserDataKey::LoveCount, 3);
  // Two lives are missing and take 1800 s each. One second under 3600 leaves the count at three
  // with the next life just under 30 minutes away.
  Store(UserDataKey::FullLoveTime, SingleField(FieldType::Int, std::to_string(kLater + 3599), ""));
  StartOnMap(0, {"--now", std::to_string(kLater)});
  EXPECT_EQ(TextOf("LoveText"), "3");
  EXPECT_THAT(TextOf("LoveTime"), StartsWith("29:5"));
  Tap("LotterButton");
  SpinTheWheel();
  EXPECT_THAT(TextOf("TimeText"), StartsWith("04:5"));
  Tap("CloseButton");
  EXPECT_THAT(TextOf("LotterTime"), StartsWith("04:5"));
  // The cache is dropped so that the time is read from what was really stored.
  RecordManager::CleanCache();
  EXPECT_NEAR(std::stoll(RecordManager::GetStringRecord(UserDataKey::Group,
                                                        UserDataKey::LotterLastTime, "0")),
              kLater + 7, 3);
}

// A last spin long before 1970 is long over; one far in the future is a clock set back, after which
// the wheel rests five minutes from now.
TEST_F(MapClock, AnExtremeTimeOfTheLastSpinLeavesTheWheelUsable) {
  Store(UserDataKey::LotterLastTime, INT_MIN);
  PlayEarlier({"tap LotterButton", "wait 0.5", "tap WatchVideo", "wait 9 0.05"});
  EXPECT_GT(Stored(UserDataKey::LotterLastTime), kStart) << "the wheel was free";

  Store(UserDataKey::LotterLastTime, INT_MAX);
  StartLater(kDay);
  Tap("LotterButton");
  EXPECT_THAT(TextOf("TimeText"), StartsWith("04:5"));
  Shift(300);
  EXPECT_TRUE(CanTap("WatchVideo"));
}

TEST_F(MapClock, APayingPlayerHasThreeSpinsADay) {
  Store(UserDataKey::UserIsPay, 1);
  Store(UserDataKey::LotterCount + Util::GetNowTime_Day(), 3);
  // The last spin is over five minutes old after the shift, so only the day's count of three can
  // keep the button away. After midnight a new day's key is counted from nothing.
  Store(UserDataKey::LotterLastTime, kStart);
  StartOnMap();
  Tap("LotterButton");
  Shift(600);
  EXPECT_FALSE(Sees("WatchVideo"));
  Tap("CloseButton");
  Shift(kNoonToMidnight);
  Tap("LotterButton");
  EXPECT_TRUE(CanTap("WatchVideo"));
}

// A player who does not pay spins all day; a count of spins at the largest int stays there.
TEST_F(MapClock, ADaysSpinsCountedAtTheLargestIntStillSpin) {
  const std::string key = UserDataKey::LotterCount + Util::GetNowTime_Day();
  Store(key, INT_MAX);
  StartOnMap();
  Tap("LotterButton");
  SpinTheWheel();
  // Adding one would overflow, so the count stays; the stored time of the last spin shows that the
  // wheel did turn.
  EXPECT_EQ(Stored(key), INT_MAX);
  EXPECT_GT(Stored(UserDataKey::LotterLastTime), 0);
}

TEST_F(MapClock, ASpinAfterMidnightCountsForTheNewDay) {
  const auto dayAt = [](int seconds) { return Clock::FormatLocal("%Y%m%d", kStart + seconds); };
  const std::string before = dayAt(0), after = dayAt(kDay);
  Store(UserDataKey::UserIsPay, 1);
  Store(UserDataKey::LotterCount + before, 2);
  // The window is opened 20 s before midnight and the spin comes after it. Counted for the old
  // day, the spin would make its count 3 and leave the new day's at 0.
  StartLater(kNoonToMidnight - 20);
  Tap("LotterButton");
  Shift(30);
  SpinTheWheel();
  EXPECT_EQ(Stored(UserDataKey::LotterCount + before), 2);
  EXPECT_EQ(Stored(UserDataKey::LotterCount + after), 1);
  Tap("CloseButton");
  Shift(300);
  Tap("LotterButton");
  EXPECT_TRUE(CanTap("WatchVideo"));
}

TEST_F(MapClock, TwoVideosForLivesADayAnHourApart) {
  const std::string button = "LoveObj1/BuyLoveBtn";
  PlayEarlier({"tap LoveAdd", "wait 1", "tap " + button, "wait 3"});
  // The first video was watched soon after the start, so 3000 s later about 600 of the hour's 3600
  // s are left.
  StartLater(3000);
  Tap("LoveAdd");
  EXPECT_THAT(TextOf(button + "/PayNumText"), StartsWith("10:0"));
  // Before the first video's time the wait still holds. The next shift undoes this one and adds
  // 610 s, just enough to end the hour.
  Shift(-7200);
  EXPECT_FALSE(CanTap(button));
  Shift(7200 + 610);
  Tap(button);
  WaitForRewards();
  Shift(7200);
  EXPECT_EQ(TextOf(button + "/PayNumText"), "Tomorrow");
  EXPECT_FALSE(CanTap(button));
  Shift(kNoonToMidnight);
  EXPECT_TRUE(CanTap(button));
}

// The first video's time ahead of a clock set back counts as now: the second comes at most an hour
// after the clock went back, in that run and the next.
TEST_F(MapClock, AClockSetBackLengthensNoWaitForTheSecondVideoForLives) {
  const std::string button = "LoveObj1/BuyLoveBtn", timer = button + "/PayNumText";
  PlayEarlier({"tap LoveAdd", "wait 1", "tap " + button, "wait 3"});
  // This run puts the clock back two hours and opens the shop, from when the hour counts anew. The
  // next start, half an hour after that, finds about 30 minutes left.
  DriveApart({"wait 3 0.05", "clock -7200", "tap LoveAdd", "wait 1"}, {"--fake"});
  RecordManager::CleanCache();
  StartLater(1800 - 7200);
  Tap("LoveAdd");
  EXPECT_THAT(TextOf(timer), StartsWith("29:5"));
  // Set back once more, the clock is again before the counted time, so the wait is a full hour and
  // not an hour and a half.
  Shift(-3600);
  EXPECT_THAT(TextOf(timer), StartsWith("59:5"));
  Shift(1800);
  EXPECT_THAT(TextOf(timer), StartsWith("29:5"));
  EXPECT_FALSE(CanTap(button));
  Shift(1800);
  EXPECT_TRUE(CanTap(button));
}

// A time so far back that no clock shows it reads as never stored: the wheel has had its rest, and
// the second video for lives is due.
TEST_F(MapClock, TimesBeyondAnyClockReadAsNeverStored) {
  const std::string day = Util::GetNowTime_Day(), farBack = std::to_string(INT64_MIN);
  Store(UserDataKey::LotterLastTime, SingleField(FieldType::Int, farBack, ""));
  // One video already watched today makes its time matter, because the hour's wait stands between
  // the first and the second.
  Store(UserDataKey::HalfHourFreeLivesVideoCount + day, 1);
  Store(UserDataKey::HalfHourFreeLivesVideoTick + day, SingleField(FieldType::Int, farBack, ""));
  for (const std::string& key : {UserDataKey::LotterLastTime + std::string(),
                                 UserDataKey::HalfHourFreeLivesVideoTick + day}) {
    ExpectError("The record " + key + " holds");
  }
  StartOnMap();
  Tap("LotterButton");
  EXPECT_TRUE(CanTap("WatchVideo"));
  Tap("CloseButton");
  Tap("LoveAdd");
  EXPECT_TRUE(CanTap("LoveObj1/BuyLoveBtn"));
}

TEST_F(MapClock, TheLivesShopFollowsTheRefillAndSellsNoneWhenFull) {
  Store(UserDataKey::LoveCount, 0);
  // Five missing lives at 1800 s each make 9000, so after 3600 s two have come back.
  Store(UserDataKey::FullLoveTime, kStart + 9000);
  PlayEarlier({});
  StartLater(3600);
  Tap("LoveAdd");
  EXPECT_EQ(TextOf("LoveCountText"), "2");
  // The two lives stay and the refill starts over at 30 minutes: an hour later there are four, and
  // after another half hour all five, when none is for sale.
  Shift(-kDay);
  EXPECT_EQ(TextOf("LoveCountText"), "2");
  EXPECT_THAT(TextOf("TimeText"), AnyOf(StartsWith("29:5"), Eq("30:00")));
  Shift(3600);
  EXPECT_EQ(TextOf("LoveCountText"), "4");
  EXPECT_TRUE(CanTap("LoveObj0/BuyLoveBtn"));
  Shift(1800);
  EXPECT_TRUE(Sees("FullText"));
  EXPECT_FALSE(CanTap("LoveObj0/BuyLoveBtn"));
}

}  // namespace
}  // namespace fp
