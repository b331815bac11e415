/*
 * Parses tab-separated tables and checks the values, errors, caches and translated texts built on
 * them. Some tests hand text straight to DataTable, while others write an Items resource and load
 * it by name through DataManager or DataGenerateManager. The last test runs the language
 * components on a scene label and changes the language under them.
 */
#include "engine/system/device.h"
#include "framework/core/application_manager.h"
#include "framework/data/data_generate_manager.h"
#include "framework/data/language_components.h"
#include "framework/data/language_manager.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using DataTableTest = EngineTest;

// The second note line comes after the data has begun, so it is a row with the key note and not a
// header. The quoted cell holds a tab that must not split it.
constexpr char kItems[] =
    "id\tcost\tlabel\tkind\r\n"
    "type\tInt\tString&Texture\tEnum|FieldType\r\n"
    "note\tin gold\t\t\r\n"
    "default\t5\t\tBool\r\n"
    "wand\t\t\"a\tb\"\tColor\r\n"
    "note\tmany\tnil\t\r\n";

TEST_F(DataTableTest, ReadsHeadersDefaultsAndQuotesAndWritesThemBack) {
  const auto table = DataTable::Analysis(kItems);
  ASSERT_THAT(table->TableIDs, ElementsAre("wand", "note"));
  EXPECT_EQ(table->GetFieldType("cost"), FieldType::Int);
  EXPECT_EQ(table->GetEnumType("kind"), "FieldType");

  const SingleData& wand = *table->GetLineFromKey("wand");
  // The cell is empty, so the default row supplies 5.
  EXPECT_EQ(wand.GetInt("cost"), 5);
  EXPECT_EQ(wand.GetString("label"), "\"a\tb\"");
  EXPECT_EQ(wand.GetEnum<FieldType>("kind"), FieldType::Color);
  EXPECT_THAT([&] { wand.GetInt("weight"); },
              ThrowsMessage<std::exception>(HasSubstr("Don't Exist Value")));

  const SingleData& note = *table->GetLineFromKey("note");
  EXPECT_EQ(note.GetString("label"), std::nullopt);
  // Text in an Int column gets through Analysis and fails here, when the value is read.
  EXPECT_THAT([&] { note.GetInt("cost"); },
              ThrowsMessage<std::exception>(
                  AllOf(HasSubstr("SingleData GetInt Error"), HasSubstr("->many<-"))));
  EXPECT_EQ(DataTable::Serialize(*table), kItems);
}

TEST_F(DataTableTest, ABrokenTableNamesItselfAndThePlace) {
  // Rows and columns count from 0, with the header as row 0. A blank line counts as well, which
  // puts the repeated key at row 3.
  const std::pair<std::string, std::string> kCases[] = {
      {"", "Dont Find ->Items<-"},
      {"id\tcost\ntype\tMoney\n",
       "Resolution type Row:1 Column：1 key:->cost<- PropertyName：->type<-"},
      {"id\tcost\r\na\t1\r\nb\r\n", "Parsing the text Row:2 Column：1"},
      {"id\tcost\na\t1\n\na\t2\n", "Parsing the text Row:3 Column：0"},
      {"id\tcost\n\t1\n", "dont have MainKey!"},
  };
  for (const auto& [text, complaint] : kCases) {
    // Each case reuses the name Items, so a table that failed to load must not stay cached.
    WriteResource("Items.tsv", text);
    EXPECT_THAT([] { DataManager::GetData("Items"); },
                ThrowsMessage<std::exception>(
                    AllOf(HasSubstr("GetData Exception ->Items<-"), HasSubstr(complaint))));
  }
}

struct ItemsGenerate : DataGenerateBase {
  void LoadData(const std::string& key) override {
    cost = DataManager::GetData("Items")->GetLineFromKey(key)->GetInt("cost");
  }
  int cost = 0;
};

TEST_F(DataTableTest, TablesAndTheirObjectsAreCachedUntilTheHeapIsFreed) {
  using Items = DataGenerateManager<ItemsGenerate>;
  WriteResource("Items.tsv", "id\tcost\nwand\t1\nhat\t2\n");
  EXPECT_EQ(Items::GetAllData().size(), 2u);
  WriteResource("Items.tsv", "id\tcost\nwand\t9\n");
  EXPECT_EQ(Items::GetData("wand")->cost, 1);
  // Both caches must be emptied: new objects built from the old table would still read 1.
  MemoryManager::FreeHeapMemory();
  EXPECT_EQ(Items::GetData("wand")->cost, 9);
}

TEST_F(DataTableTest, SceneTextsFollowTheLanguageAndFallBackToTheDefault) {
  // Set before Init, so that the first texts come out in this language.
  Device::systemLanguage = "Chinese";
  ApplicationManager::Init();
  GameObject& label = GameObject::Create("Label");
  const Text& text = label.Add<Text>();
  label.Add<LanguageComponent>().languageKey = "default/loading";
  label.Add<FontChooserComponent>();
  Step();
  EXPECT_EQ(text.text, "加载中……");

  LanguageManager::SetLanguage(SystemLanguage::ChineseTraditional);
  // The label changes within SetLanguage, without a Step. The text falls back to the default
  // language while the font stays Chinese.
  EXPECT_EQ(text.text, "Loading...");
  EXPECT_EQ(text.style.font, Font::Chinese);

  ApplicationManager::appMode = AppMode::Developing;
  EXPECT_EQ(LanguageManager::GetContent("default", "progress", {3, 5}), "[3 of 5]");

  ExpectError("Dont find language moduleName:->a_b<- contentID: ->c<-");
  // The last slash parts the module from the content, and the earlier one becomes an underscore. A
  // key with no slash names no module and is refused.
  EXPECT_EQ(LanguageManager::GetContentByKey("a/b/c"), "Dont find language : ->c<-");
  ExpectError("Multilingual key format error");
  EXPECT_FALSE(LanguageManager::HaveKey("loading"));
}

}  // namespace
}  // namespace fp
