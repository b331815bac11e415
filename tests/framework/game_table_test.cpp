/*
 * Loads the shipped CSV tables and compares them with their enums and with each other. The first
 * test writes its own BuyLive file to see how a broken one is reported; the others read the tables
 * through Instance(), largely by walking Keys(). The English and Chinese tables are read with the
 * same keys and have to agree.
 */
#include <regex>
#include <set>

#include "framework/core/resource_manager.h"
#include "framework/data/bubble_table.h"
#include "framework/data/map_tables.h"
#include "framework/data/reward_tables.h"
#include "framework/data/shop_tables.h"
#include "framework/data/text_tables.h"
#include "framework/startup/game_entry.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::Ge;
using ::testing::Le;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

using GameTableTest = EngineTest;

TEST_F(GameTableTest, ABrokenTableNamesItsFileAndLineAndIsTriedAgain) {
  const auto write = [&](const std::string& rows) {
    WriteResource("Data/GameData/BuyLive.csv", "headings\r\nnotes\r\nA1,1,2,3,4,5\r\n" + rows);
  };
  const auto load = [] { DataBuyLive::Instance(); };
  write("A2,1,2\r\nA3,1,2,3,4,5");
  EXPECT_THAT(load,
              ThrowsMessage<std::exception>(
                  "Data/GameData/BuyLive:4: the row A2 has no cell for the column iOldMoney"));
  write("A2,1,2,3,4,5");
  EXPECT_THAT(load, ThrowsMessage<std::exception>(StartsWith("Data/GameData/BuyLive:5: ")));

  // Neither the extra cell nor the word among the numbers stops the load: "lots" is refused only
  // when GetInt() reads it.
  write("A2,a||b,2,3,4,5,extra\r\nA3,1,lots,3,4,5");
  const DataBuyLive& table = DataBuyLive::Instance();
  EXPECT_EQ(table.GetInt("A1", BuyLiveType::ilove), 5);
  EXPECT_THAT(table.GetContentArr(BuyLiveKey::A2, BuyLiveType::Icon, '|'),
              testing::ElementsAre("a", "", "b"));
  EXPECT_THAT([&] { table.GetInt("A3", BuyLiveType::iGold); },
              ThrowsMessage<std::exception>(StartsWith("Data/GameData/BuyLive:5: \"lots\"")));
  EXPECT_THROW(table.GetContentByKey("a1"), std::exception);
}

// Rows are found by position and cells end at any comma, so neither slip shows in the loader.
template <class Table, class Key, class Type>
void ExpectWellFormed(const GameTable<Table, Key, Type>&) {
  const auto lines = Split(ResourceManager::ReadTextFile(Table::loadPath), '\n');
  for (const Key key : Table::Keys()) {
    const int line = static_cast<int>(key) + 3;
    const auto cells = Split(lines[line - 1], ',');
    EXPECT_EQ(cells[0], EnumName(key)) << Table::loadPath << ":" << line;
    // A stray comma makes two cells of one, so the row has more cells than Type has columns.
    EXPECT_EQ(std::ssize(cells), EnumCount<Type>()) << Table::loadPath << ":" << line;
    EXPECT_EQ(ParseEnum<Key>(EnumName(key)), key);
  }
}

// The instances are passed so that Table, Key and Type can be deduced from the GameTable base of
// each. A table that is not named in the call is not checked.
template <class... Tables>
void ExpectAllWellFormed() {
  (ExpectWellFormed(Tables::Instance()), ...);
}

TEST_F(GameTableTest, EveryShippedRowIsInItsPlaceWithNoStrayComma) {
  ExpectAllWellFormed<DataBubble, DataBuyLive, DataChestBox, DataGuidEN, DataGuidZH, DataLanguageEN,
                      DataLanguageZH, DataMapBtnConfig, DataMapBtnConfig_min, DataPayGold,
                      DataPurchase, DataSignmap7, DataSkillPrice, DataWinVideoChest, DataWithDrawCN,
                      DataWithDrawEN, DatalevelTypeAndRemark, Datazhuanpan, Datazhuanpanios>();
}

TEST_F(GameTableTest, BothLanguagesSayEverythingWithTheSameMarks) {
  // Both texts are empty or neither is, and filled ones must differ, which shows a text left
  // untranslated. "a|b" beside a text without a bar fails.
  const auto expect_alike = [](const std::string& english, const std::string& chinese) {
    EXPECT_EQ(english.empty(), chinese.empty()) << english << chinese;
    EXPECT_TRUE(english.empty() || english != chinese) << english;
    for (const char mark : {'*', '|'}) {
      EXPECT_EQ(std::ranges::count(english, mark), std::ranges::count(chinese, mark)) << english;
    }
  };
  for (const auto key : DataLanguageEN::Keys()) {
    // GetString() follows this shared setting, so it is switched before each of the two reads.
    GameEntry::buildType = GameEntry::BuildType::GoogleEN;
    const std::string english = GameEntry::GetString(EnumName(key));
    EXPECT_THAT(english, ContainsRegex("[A-Za-z]")) << EnumName(key);
    GameEntry::buildType = GameEntry::BuildType::ChinaCN;
    expect_alike(english, GameEntry::GetString(EnumName(key)));
  }
  for (const auto key : DataGuidEN::Keys()) {
    for (const auto column : {GuidENType::text1, GuidENType::text2}) {
      expect_alike(DataGuidEN::Instance().GetContentByKeyAndType(key, column),
                   DataGuidZH::Instance().GetContentByKeyAndType(key, column));
    }
  }
}

TEST_F(GameTableTest, ProductsAreDistinctAndLargerPacksAreBetterValue) {
  std::set<std::string> products;
  for (const auto key : DataPurchase::Keys()) {
    products.insert(DataPurchase::Instance().GetContentByKeyAndType(key, PurchaseType::GooglePay));
  }
  // Starts above any real value so that the first gold pack passes. Each later row must then give
  // less gold for the money than the row before it.
  float larger_pack_value = 1e9;
  for (const auto key : DataPayGold::Keys()) {
    const auto row = DataPayGold::Instance().GetContentByKey(key);
    EXPECT_TRUE(products.insert(row[PayGoldType::GooglePay]).second) << EnumName(key);
    if (key < PayGoldKey::Bubble_9999_01) {
      EXPECT_GT(DataPayGold::Instance().GetFloat(key, PayGoldType::ilove), 0);
      // One to five parts with a bar between them: "3_1|8_10" passes, while "2_5" fails because
      // its kind is below 3.
      EXPECT_THAT(row[PayGoldType::Package],
                  testing::MatchesRegex("[3-8]_[0-9]+(\\|[3-8]_[0-9]+){0,4}"));
    } else {
      // The first character of the price is dropped, because stof throws on a leading currency
      // sign: "$1.99" has to become 1.99.
      const float value =
          std::stoi(row[PayGoldType::iGold]) / std::stof(row[PayGoldType::iMoney].substr(1));
      EXPECT_LT(value, std::exchange(larger_pack_value, value)) << EnumName(key);
    }
  }
  const DataSkillPrice& prices = DataSkillPrice::Instance();
  for (const auto key : DataSkillPrice::Keys()) {
    // With a numb1 of 100, numb3 may be 299 at most, and numb9 then 896 at most.
    EXPECT_LT(prices.GetInt(key, SkillPriceType::numb3),
              3 * prices.GetInt(key, SkillPriceType::numb1));
    EXPECT_LT(prices.GetInt(key, SkillPriceType::numb9),
              3 * prices.GetInt(key, SkillPriceType::numb3));
  }
}

TEST_F(GameTableTest, RewardsAreOfTheKindsThatTheirWindowsTakeThemFor) {
  for (const auto key : DataChestBox::Keys()) {
    const int code = DataChestBox::Instance().GetInt(key, ChestBoxType::reward);
    // Both arms of the conditional need one type, so the exact value 2 is written as a range from
    // 2 to 2.
    EXPECT_THAT(code, key <= ChestBoxKey::A3 ? AllOf(Ge(2), Le(2)) : AllOf(Ge(3), Le(8)));
  }
  // The wheel gives its first prize to a player without lives, and in China prize n is code n.
  for (const auto key : Datazhuanpan::Keys()) {
    EXPECT_EQ(Datazhuanpan::Instance().GetInt(key, zhuanpanType::icon), static_cast<int>(key) + 1);
  }
}

TEST_F(GameTableTest, BothWithdrawTablesSetTheSameTasksWorthExactlyAHundred) {
  using enum TAMBREL::WithDrawType;
  // Accepts a text with a single run of digits, whatever the words around it. EXPECT_TRUE only
  // records a mismatch; stoi then throws on the empty match and ends the test.
  const auto only_number = [](const std::string& text) {
    std::smatch match;
    EXPECT_TRUE(std::regex_match(text, match, std::regex("[^0-9]*([0-9]+)[^0-9]*"))) << text;
    return std::stoi(match[1]);
  };
  int progress = 0;
  for (const auto day : DataWithDrawEN::Keys()) {
    const auto english = DataWithDrawEN::Instance().GetContentByKey(day);
    const auto chinese = DataWithDrawCN::Instance().GetContentByKey(day);
    EXPECT_EQ(english[TaskCount], "4");
    for (const auto column :
         {TaskCount, Task1, Task2, Task3, Task4, Reward1, Reward2, Reward3, Reward4}) {
      EXPECT_EQ(only_number(english[column]), only_number(chinese[column]));
      // Relies on the Reward columns standing after TaskCount and the Task columns in the enum.
      if (column >= Reward1) progress += only_number(english[column]);
    }
  }
  EXPECT_EQ(progress, 100);
}

}  // namespace
}  // namespace fp
