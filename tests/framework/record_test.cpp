/*
 * Drives the record and preference stores through their real files on disk and checks what later
 * reads return. Most store tests save through RecordManager or Preferences, call Restart to drop
 * what is held in memory, and read again, so that the answer has to come from the file. Failures
 * are brought about from outside, by a limit on file size or by bytes planted in the files. Errors
 * that a test means to cause are announced with ExpectError before the step that logs them. The
 * last tests cover the tools beside the stores: field parsing, objects as JSON, and text files in
 * several encodings.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>

#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "framework/core/file_tool.h"
#include "framework/core/json_tool.h"
#include "framework/core/parse_tool.h"
#include "framework/core/record_objects.h"
#include "framework/core/resource_io_tool.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// While it lives, a write that passes `bytes` fails, or kills the process if `fatal`.
class DiskLimit {
 public:
  DiskLimit(rlim_t bytes, bool fatal) {
    // Past the limit the system sends SIGXFSZ, whose default action ends the process. Ignored, it
    // lets the write return an error that the code under test can handle. The fatal handler raises
    // SIGKILL instead, which runs no destructor or other cleanup, much as a sudden kill would.
    std::signal(SIGXFSZ, fatal ? [](int) { std::raise(SIGKILL); } : SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit goes down. An unprivileged process can't raise its hard limit again, so
    // rlim_max stays as it was and the destructor can restore the rest.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  // Has to be filled before the new limit is set, or the destructor would restore the lowered one.
  rlimit before_;
};

class RecordTest : public EngineTest {
 protected:
  // Stands for a new start of the program: both stores forget what they hold, so the next read
  // must load the files. Without it a read could be answered from memory and prove nothing about
  // the disk.
  static void Restart() {
    RecordManager::CleanCache();
    Preferences::Forget();
  }

  // The group name passed to RecordManager is also the file name, so the group "UserData" lives
  // here.
  const std::string file_ = Device::persistentDataPath + "/Record/UserData.json";
  // Larger than the 4000 bytes that DiskLimit allows in these tests, so a write that includes it
  // can't finish, while the short records fit easily.
  const std::string long_text_ = std::string(10'000, 'x');
};

TEST_F(RecordTest, ReadsNeverWriteAndTheFileFormatIsExact) {
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Gold", 7), 7);
  EXPECT_FALSE(Files::Exists(file_));

  // Gold is saved again after City. The expected text still has Gold first, so a changed value
  // keeps its place in the file.
  RecordManager::SaveRecord("UserData", "Gold", 4);
  RecordManager::SaveRecord("UserData", "City", "\"é\\\n😀");
  RecordManager::SaveRecord("UserData", "Gold", 5);
  EXPECT_EQ(Files::Read(file_),
            R"({"Gold":"{\"m_type\":2,\"m_content\":\"5\",\"m_enumType\":\"\"}",)"
            R"("City":"{\"m_type\":0,\"m_content\":\"\\\"\u00e9\\\\\\n\ud83d\ude00\",)"
            R"(\"m_enumType\":\"\"}"})");
  Restart();
  EXPECT_EQ(RecordManager::GetStringRecord("UserData", "City", ""), "\"é\\\n😀");
}

TEST_F(RecordTest, EveryTypeSurvivesARestartUntilAllIsWiped) {
  RecordManager::SaveRecord("G", "int", -12);
  RecordManager::SaveRecord("G", "bool", true);
  RecordManager::SaveRecord("G", "float", 0.1f);
  RecordManager::SaveRecord("G", "vec2", Vec2(1, 0.5f));
  RecordManager::SaveRecord("G", "vec3", Vec3(1, 2, -3));
  RecordManager::SaveRecord("G", "colour", Color{1, 0, 0.25f, 0.5f});
  Restart();
  EXPECT_EQ(RecordManager::GetIntRecord("G", "int", 0), -12);
  // A whole number may also be read as a float. The reverse isn't tried here.
  EXPECT_EQ(RecordManager::GetFloatRecord("G", "int", 0), -12);
  EXPECT_EQ(RecordManager::GetStringRecord("G", "bool", ""), "True");
  EXPECT_TRUE(RecordManager::GetBoolRecord("G", "bool", false));
  // The shortest text that gives the same float back, not the longer decimal expansion of 0.1f.
  EXPECT_EQ(RecordManager::GetStringRecord("G", "float", ""), "0.1");
  EXPECT_EQ(RecordManager::GetStringRecord("G", "vec2", ""), "1,0.5");
  EXPECT_EQ(RecordManager::GetVector2Record("G", "vec2", {}), Vec2(1, 0.5f));
  EXPECT_EQ(RecordManager::GetVector3Record("G", "vec3", {}), Vec3(1, 2, -3));
  EXPECT_EQ(RecordManager::GetColorRecord("G", "colour", {}), (Color{1, 0, 0.25f, 0.5f}));

  RecordManager::CleanAllRecord();
  // Read without a Restart, so the wipe must clear the values in memory as well as those on disk.
  EXPECT_EQ(RecordManager::GetIntRecord("G", "int", 0), 0);
}

TEST_F(RecordTest, AKillInMidWriteLeavesTheOldValues) {
  RecordManager::SaveRecord("UserData", "Gold", 5);
  Preferences::SetInt("days", 3);
  // EXPECT_EXIT runs its statement in a child process, so the limit and the kill strike only the
  // child. What it changed in memory is lost with it, and just its traces on disk reach the
  // parent. If the write returned normally, the child would not die by SIGKILL and the expectation
  // would fail.
  const auto die_while = [](auto write) {
    const DiskLimit limit(4000, /*fatal=*/true);
    write();
  };
  EXPECT_EXIT(die_while([&] { RecordManager::SaveRecord("UserData", "Gold", long_text_); }),
              testing::KilledBySignal(SIGKILL), "");
  EXPECT_EXIT(die_while([&] { Preferences::SetString("days", long_text_); }),
              testing::KilledBySignal(SIGKILL), "");
  // The parent still has 5 and 3 in memory. Without this the reads would succeed even if the
  // killed writes had ruined the files.
  Restart();
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Gold", 0), 5);
  EXPECT_EQ(Preferences::GetInt("days"), 3);

  // Whatever the killed write left behind must not get in the way of the next one.
  RecordManager::SaveRecord("UserData", "Gold", 6);
  Restart();
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Gold", 0), 6);
}

TEST_F(RecordTest, SavesHeldTogetherAreWrittenOnceForEachGroupWhenTheLastHoldEnds) {
  RecordManager::SaveRecord("UserData", "Gold", 5);
  const std::string before = Files::Read(file_);
  {
    // Holds nest: while any is alive saves stay in memory, and the files are written when the
    // outermost one ends.
    const RecordManager::OneWrite outer;
    RecordManager::SaveRecord("UserData", "Gold", 6);
    {
      const RecordManager::OneWrite inner;
      RecordManager::SaveRecord("UserData", "Owed", 1);
      // A second group under the same hold, so its end has two files to write.
      RecordManager::SaveRecord("Other", "Note", 2);
    }
    EXPECT_EQ(Files::Read(file_), before) << "an inner hold writes nothing";
    EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Gold", 0), 6) << "but reads see it";
    // Clearing the cache may drop only what the disk can give back. Owed is not on disk yet, so it
    // has to stay.
    RecordManager::CleanCache();
    EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Owed", 0), 1) << "and keep seeing it";
  }
  Restart();
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Gold", 0), 6);
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Owed", 0), 1);
  EXPECT_EQ(RecordManager::GetIntRecord("Other", "Note", 0), 2);
}

TEST_F(RecordTest, AFullDiskKeepsTheOldFileAndTheNewValueUntilThereIsRoom) {
  RecordManager::SaveRecord("UserData", "Gold", 5);
  const std::string before = Files::Read(file_);
  ExpectError("File Create Fail! \n");
  {
    // Not fatal, so the failed write returns to RecordManager, which has to clean up after itself:
    // the old file stays whole and no ".new" file remains.
    const DiskLimit limit(4000, /*fatal=*/false);
    RecordManager::SaveRecord("UserData", "Note", long_text_);
  }
  EXPECT_EQ(Files::Read(file_), before);
  EXPECT_FALSE(Files::Exists(file_ + ".new"));

  RecordManager::CleanCache();
  // Saves a different key with the limit gone. The group is written whole, so the long Note that
  // failed before goes out with it, having outlasted CleanCache.
  RecordManager::SaveRecord("UserData", "Gold", 6);
  EXPECT_THAT(Files::Read(file_), HasSubstr(long_text_));
}

TEST_F(RecordTest, ADamagedFileWithoutAnEarlierCopyReadsAsEmptyAndIsNeverOverwritten) {
  ExpectError("is damaged");
  // Two rounds, because the second damaged file must not replace the first one kept: ".damaged" is
  // taken by then, so it goes to ".damaged2". The suffix is also part of the content, which lets
  // each kept file be matched to its round.
  for (const std::string aside : {".damaged", ".damaged2"}) {
    const std::string remains = R"({"Gold":"{\"m_ty)" + aside;
    Files::Replace(file_, remains);
    // With an earlier copy present the store would read that instead of an empty group.
    std::filesystem::remove(Files::PreviousOf(file_));
    Restart();
    EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Gold", -1), -1);
    RecordManager::SaveRecord("UserData", "Gold", 1);
    // Only the first save of a round has a damaged file to set aside. Were the second to do so
    // too, ".damaged3" would exist at the end.
    RecordManager::SaveRecord("UserData", "Gold", 2);
    EXPECT_EQ(Files::Read(file_ + aside), remains);
  }
  EXPECT_FALSE(Files::Exists(file_ + ".damaged3"));
}

// Damage that is found on disk, as a power cut or a bad sector leaves it, and not by a write.
void Spoil(const std::string& file, std::string_view bytes) {
  // Goes round Files::Replace, so the copy at Files::PreviousOf stays as the last real write left
  // it. The stream closes at the end of the statement, and the bytes are there for the next read.
  std::ofstream(file, std::ios::trunc) << bytes;
}

TEST_F(RecordTest, ADamagedFileReadsAsItsCopyFromBeforeItsLastWrite) {
  ExpectError("UserData.json is damaged and reads as its copy");
  ExpectError("The preferences are damaged");
  // Two writes to each file put the copy one step behind. The copy of the records has Gold 5 but
  // no Lives, and that of the preferences has days at 3, not 4.
  RecordManager::SaveRecord("UserData", "Gold", 5);
  RecordManager::SaveRecord("UserData", "Lives", 9);
  Preferences::SetInt("days", 3);
  Preferences::SetInt("days", 4);
  Spoil(file_, R"({"Gold":"{\"m_ty)");
  Spoil(Device::persistentDataPath + "/preferences.json", "{\"da");
  Restart();
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Gold", 0), 5);
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Lives", 0), 0);
  EXPECT_EQ(Preferences::GetInt("days"), 3);

  // The next write keeps both the damaged file and the copy, which stays the last good one.
  RecordManager::SaveRecord("UserData", "Lives", 8);
  EXPECT_EQ(Files::Read(file_ + ".damaged"), R"({"Gold":"{\"m_ty)");
  // Damaged a second time, right after a save. Had that save copied the damaged file over the good
  // copy, nothing would be left to read now. Gold still comes back as 5, while the Lives of 8 was
  // only in the file just spoiled and is lost.
  Spoil(file_, "[");
  Restart();
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Gold", 0), 5);
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "Lives", 0), 0);
}

TEST_F(RecordTest, ABadCellReadsAsItsDefaultAndTheOthersSurvive) {
  // Nesting this deep, in the file or in a cell, would exhaust the stack were it kept as the
  // members after it are added. It is left out, and what is beside it still reads.
  constexpr int kDepth = 200'000;
  const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
  // One fault for each key: "a" is a number where a cell's text belongs, "b" is cut short, "c" has
  // content that isn't a whole number, and "e", "f" and "g" have types that no int record carries.
  // The good "d" comes last, so reaching it means that reading went on past all the others.
  Files::Replace(file_, R"({"deep":)" + deep +
                            R"(,"a":7,"b":"{","c":"{\"m_type\":2,\"m_content\":\"1x\"}",)"
                            R"("e":"{\"m_type\":1e20,\"m_content\":\"9\"}",)"
                            R"("f":"{\"m_type\":14,\"m_content\":\"9\"}",)"
                            R"("g":"{\"m_type\":-1,\"m_content\":\"9\"}",)"
                            R"("h":"{\"deep\":)" +
                            deep +
                            R"(,\"m_type\":2,\"m_content\":\"8\"}",)"
                            R"("d":"{\"m_type\":2,\"m_content\":\"9\"}"})");
  // "h" is not in this list: only the deep member inside its cell is dropped, and the type and
  // content after it still give 8. The default of -1 occurs as no record's content, so it can't be
  // mistaken for one.
  for (const std::string key : {"deep", "a", "b", "c", "e", "f", "g"}) {
    ExpectError("The record " + key);
    EXPECT_EQ(RecordManager::GetIntRecord("UserData", key, -1), -1);
  }
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "d", -1), 9);
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "h", -1), 8);
}

TEST_F(RecordTest, ANumberOutsideItsRangeReadsAsAbsentAndIsLoggedOnce) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  RecordManager::SaveRecord("UserData", "low", kLeast);
  RecordManager::SaveRecord("UserData", "under", -1);
  RecordManager::SaveRecord("UserData", "over", 4);
  // Saved as text, and too large for an int, whose greatest value is 2147483647.
  RecordManager::SaveRecord("UserData", "huge", "99999999999");
  RecordManager::SaveRecord("UserData", "word", "three");
  RecordManager::SaveRecord("UserData", "edge", 3);
  RecordManager::SaveRecord("UserData", "floor", 0);
  Restart();
  for (const std::string key : {"low", "under", "over", "huge", "word"}) {
    ExpectError("The record " + key + " holds");
    // The default is 2 and the range runs from 0 to 3, both ends included: -1 and 4 are refused,
    // while 0 and 3 are accepted below. A refused value gives the default, not the nearest bound.
    EXPECT_EQ(RecordManager::GetIntRecord("UserData", key, 2, 0, 3), 2) << key;
    // The same read again, so that the count below shows the error isn't logged a second time.
    EXPECT_EQ(RecordManager::GetIntRecord("UserData", key, 2, 0, 3), 2) << key;
    EXPECT_EQ(LogCount("The record " + key + " holds"), 1) << key;
    EXPECT_TRUE(RecordManager::IsDamaged("UserData", key));
  }
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "edge", 2, 0, 3), 3);
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "floor", 2, 0, 3), 0);
  // A read never writes, so the file still holds what it held.
  Restart();
  // The range belongs to the read and not to the record. Without one, even the least int is a
  // valid value, and the default of 7 isn't used.
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "low", 7), kLeast);

  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "over", 2, 0, 3), 2);
  // A good value clears the mark that the read before it set.
  RecordManager::SaveRecord("UserData", "over", 1);
  EXPECT_FALSE(RecordManager::IsDamaged("UserData", "over"));
  EXPECT_EQ(RecordManager::GetIntRecord("UserData", "over", 2, 0, 3), 1);
}

TEST_F(RecordTest, NumbersAreFiniteAndAlikeInEveryLocale) {
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale takes ownership of the facet and deletes it with its last user, so the bare new
  // needs no delete.
  std::locale::global(std::locale(std::locale(), new DecimalComma));
  RecordManager::SaveRecord("UserData", "place", Vec2(0.5f, 2));
  // Under this locale a stream would print "0,5,2", which reads as three parts instead of two.
  EXPECT_EQ(RecordManager::GetStringRecord("UserData", "place", ""), "0.5,2");
  EXPECT_EQ(RecordManager::GetVector2Record("UserData", "place", {}), Vec2(0.5f, 2));

  ExpectError("The record volume");
  // Many parsers accept "nan" as a float, so refusing it takes a check that the number is finite.
  RecordManager::SaveRecord("UserData", "volume", "nan");
  EXPECT_EQ(RecordManager::GetFloatRecord("UserData", "volume", 1), 1);
}

TEST_F(RecordTest, PreferencesKeepTheirKindsAcrossARestart) {
  Preferences::SetInt("int", 3);
  Preferences::SetFloat("float", 20);
  Preferences::SetString("text", "₹");
  Preferences::SetInt("gone", 0);
  Preferences::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Preferences::GetInt("int"), 3);
  EXPECT_EQ(Preferences::GetFloat("float"), 20);
  EXPECT_EQ(Preferences::GetString("text"), "₹");
  // The key exists but holds text, and a read of another kind gives the default rather than a
  // conversion.
  EXPECT_EQ(Preferences::GetInt("text", -1), -1);
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("int"));

  ExpectError("preferences.json.damaged");
  Files::Replace(Device::persistentDataPath + "/preferences.json", "{\"int");
  // Without the earlier copy the damaged file has nothing to fall back on, so the default is
  // returned.
  std::filesystem::remove(Files::PreviousOf(Device::persistentDataPath + "/preferences.json"));
  Restart();
  EXPECT_EQ(Preferences::GetInt("int", -1), -1);

  // Written out again whole, such a depth would exhaust the stack.
  const int deep = 100'000;
  Files::Replace(
      Device::persistentDataPath + "/preferences.json",
      R"({"deep": )" + std::string(deep, '[') + std::string(deep, ']') + R"(, "int": 3})");
  Restart();
  // A save writes all the preferences, the ones read from the file included, so it comes before
  // the check that "int" survived beside the deep member.
  Preferences::SetInt("more", 1);
  EXPECT_EQ(Preferences::GetInt("int"), 3);

  ExpectError("The preference big holds");
  ExpectError("The preference far holds");
  // "big" is one more than the greatest int, "far" is beyond a float's limit of about 3.4e38, and
  // "top" is exactly the greatest int, which must still be accepted.
  Files::Replace(Device::persistentDataPath + "/preferences.json",
                 R"({"big": 2147483648, "far": 1e300, "top": 2147483647})");
  Restart();
  EXPECT_EQ(Preferences::GetInt("big", -1), -1);
  EXPECT_EQ(Preferences::GetFloat("far", -1), -1);
  EXPECT_EQ(Preferences::GetInt("top"), std::numeric_limits<int>::max());
}

TEST_F(RecordTest, FieldsParseEnumerationsAndArraysOrSayWhyNot) {
  const SingleField field(FieldType::Color);
  EXPECT_EQ(field.GetEnum(), 6);
  EXPECT_EQ(SingleField(FieldType::Enum, std::nullopt, "FieldType").GetShowString(), "String");
  // The type is known but has no member Red, so the message names the content. In the next case
  // the type itself is unknown, and the message names the type.
  EXPECT_THAT([] { SingleField(FieldType::Enum, "Red", "FieldType").GetEnum(); },
              ThrowsMessage<std::exception>(HasSubstr("Content is ->Red<-")));
  EXPECT_THAT([] { SingleField(FieldType::Enum, "Red", "Hue").GetEnum(); },
              ThrowsMessage<std::exception>(HasSubstr("\u3000->Hue<-")));

  // A bar parts the elements and a comma the components. The space in "3, 4" is tolerated.
  EXPECT_THAT(ParseTool::String2Vector2Array("1,2|3, 4"), ElementsAre(Vec2(1, 2), Vec2(3, 4)));
  EXPECT_THAT(ParseTool::String2BoolArray("TRUE|false"), ElementsAre(true, false));
  EXPECT_TRUE(ParseTool::String2IntArray("None").empty());
  EXPECT_THAT(
      [] { ParseTool::String2Vector3("1,2"); },
      ThrowsMessage<std::exception>("ParseVector3: Don't convert value to Vector3 value:1,2"));
}

// Describe names the fields for both directions, writing and reading. Being virtual, it lets an
// object held through a Pet pointer list the fields of its real class, and the virtual destructor
// lets a unique_ptr<Pet> delete an Owl.
struct Pet {
  virtual ~Pet() = default;
  virtual void Describe(JsonFields& fields) {
    fields.Public("name", name);
    fields.Private("secret", secret);
  }
  std::string name;
  int secret = 0;
};

struct Owl : Pet {
  void Describe(JsonFields& fields) override {
    // Without this call an Owl would lose its name in the JSON.
    Pet::Describe(fields);
    fields.Public("perch", perch);
  }
  Vec2 perch;
};

TEST_F(RecordTest, ObjectsComeBackAsTheirOwnClass) {
  Owl owl;
  owl.name = "Hoot";
  owl.secret = 4;
  owl.perch = {1, 2};
  using Pets = std::vector<std::unique_ptr<Pet>>;
  // Starts with one null pointer, which must come back as null and keep its place.
  Pets pets(1);
  pets.push_back(std::make_unique<Owl>(owl));
  // Lets the reader make an Owl where the static type is only Pet.
  Deserializer::RegisterDerivedType<Pet, Owl>();
  RecordManager::SaveObjectRecord("G", "pets", pets);
  Restart();

  const Pets read = RecordManager::GetObjectRecord<Pets>("G", "pets", {});
  ASSERT_THAT(read, ElementsAre(testing::IsNull(), testing::NotNull()));
  // The cast to a reference throws if a plain Pet came back.
  EXPECT_EQ(dynamic_cast<Owl&>(*read[1]).perch, Vec2(1, 2));
  // Private fields are left out unless asked for, so the 4 was never stored and the initial 0
  // stands.
  EXPECT_EQ(read[1]->secret, 0);
  EXPECT_THAT(Serializer{.includePrivateFields = true}.Serialize(owl), HasSubstr("\"secret\":4"));
  EXPECT_THAT([] { Serializer().Serialize(kWhite); },
              ThrowsMessage<std::exception>("unsupport type: fp::Color"));

  const std::map<std::string, std::vector<Owl>> flocks = {{"barn", {owl}}};
  const auto again = JsonTool::Json2Dictionary<std::vector<Owl>>(JsonTool::Object2Json(flocks));
  EXPECT_EQ(again.at("barn").at(0).name, "Hoot");
}

TEST_F(RecordTest, TextFilesAreFoundCopiedAndReadInAnyEncoding) {
  const std::string from = TempFolder() + "/from";
  const std::string to = TempFolder() + "/to";
  // The byte E9 is é in Latin-1 but is not valid UTF-8 before a space, so the encoding has to be
  // detected. The folders on the path don't exist yet and are made by the write.
  ResourceIOTool::WriteStringByFile(from + "/deep/a.txt", "caf\xE9 noir");
  FileTool::ConvertFileEncoding(from + "/deep/a.txt", from + "/b.csv",
                                TextEncoding::Utf16BigEndian);
  FileTool::CopyDirectory(from, to);
  FileTool::SafeDeleteDirectory(from);

  // The folder itself stays, and only its contents go.
  EXPECT_TRUE(std::filesystem::is_empty(from));
  EXPECT_THAT(FileTool::GetAllFileNamesByPath(to, {"txt"}), ElementsAre(to + "/deep/a.txt"));
  EXPECT_EQ(FileTool::GetEncodingType(to + "/b.csv"), TextEncoding::Utf16BigEndian);
  EXPECT_EQ(ResourceIOTool::ReadStringByFile(to + "/b.csv"), "café noir");
  // A missing file reads as empty text instead of throwing.
  EXPECT_EQ(ResourceIOTool::ReadStringByFile(from + "/b.csv"), "");
}

}  // namespace
}  // namespace fp
