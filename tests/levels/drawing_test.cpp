// The notation of the level drawings, their rules and their baking.

#include <fmt/format.h>

#include "board/level_manager.h"
#include "engine/system/files.h"
#include "journeys/journey.h"
#include "levels/drawing/baking.h"
#include "levels/drawing/notation.h"

namespace fp::levels {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr char kEveryPiece[] = R"(level 200 One of each
roll 3
shots 17
stars 100 2000 30000
buckets lightning vine
  @ r y b g p R r?y+b-#
   X ^ O o M F Z I V L
  D S r~r=r$Y%r*r|r/A r
   . e e . . . . . r r
  . e E e . . . . . . .
   . e e . . . . . . .
)";

class Drawing : public Journey {};

TEST_F(Drawing, IsWrittenAsItWasRead) {
  EXPECT_EQ(Draw(ParseLevels(kEveryPiece, "")[0]), kEveryPiece);
}

// The drawing is baked into a folder that the game then takes its resources from, so the check
// covers the whole way from text to board.
TEST_F(Drawing, ReachesTheGameAsDrawn) {
  BakeLevel(ParseLevels(kEveryPiece, "")[0], TempFolder());
  Start({"--resources", TempFolder()});
  Do("level 200");

  const Json board = Do("board");
  Strings cells;
  for (const Json& cell : board["cells"]) {
    const std::string key = cell["key"], cover = cell["cover"];
    cells.push_back(cover.empty() ? key : key + ":" + cover);
  }
  // The first cell, drawn as @, may come out as any of five colours, so it is matched by pattern
  // and the rest exactly. In the third row r~ becomes A:S; empty cells are not listed, and the big
  // elf with its six neighbours gives the seven P.
  EXPECT_THAT(cells[0], ::testing::MatchesRegex("[A-E]"));
  EXPECT_EQ(fmt::to_string(fmt::join(cells.begin() + 1, cells.end(), " ")),
            "A B C D E AJ A1 AB JC H II I K G F L M N O BBB "
            "RS GR A:S A:L A:Suo BJ:Wang A:YunDian A:Men A:Men1 J A P P A A P P P P P");
  EXPECT_EQ(board["moves"], 17);
  EXPECT_EQ(board["target"], 3);
  // Lightning and vine are the first and third buckets, so 0 and 2 are in use.
  for (int bucket = 0; bucket < 4; ++bucket)
    EXPECT_EQ(board["buckets"][bucket]["used"], bucket % 2 == 0);
  EXPECT_EQ(LevelManager::Instance().star3, 30000);
}

TEST_F(Drawing, FaultsAreToldWithTheirLine) {
  const struct {
    std::string good, bad;
    int line;
    std::string why;
  } cases[] = {
      {"level 200 One of each\n", "", 1, "starts with"},
      {"shots 17", "shots many", 3, "number"},
      {"shots 17", "shots 17 18", 3, "too many"},
      {"shots 17", "moves 17", 3, "unknown setting"},
      {"lightning vine", "thunder", 5, "unknown bucket"},
      {"V L", "V", 7, "10 cells"},
      {"   X ^", "  X ^", 7, "3 blanks"},
      {"V L", "V Q", 7, "unknown piece"},
      {"shots 17", "shots 174", 1, "under 180"},
      {"100 2000", "2000 2000", 1, "must rise"},
      {"level 200", "level 1101", 1, "1 to 1100"},
      {"level 200", "level 110", 8, "no spider before level 111"},
      {"level 200", "level 14", 1, "no lightning bucket"},
      {"V L", "V~L", 7, "can be covered"},
      {"r~r=r$", "r=r r$", 8, "to a lock"},
      {". r r\n", ". r .\n", 8, "six neighbours"},
      {". e E e", ". e E r", 10, "big elf needs"},
      {". e E e .", ". e E e e", 10, "exactly one"},
      {"e . . . . . . .\n   .", "e . . g . . . .\n   .", 10, "nothing holds"},
  };
  for (const auto& [good, bad, line, why] : cases) {
    std::string text = kEveryPiece;
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { ParseLevels(text, "a.txt"); },
                ::testing::ThrowsMessage<BadDrawing>(
                    AllOf(StartsWith(fmt::format("a.txt:{}: ", line)), HasSubstr(why))));
  }
}

TEST_F(Drawing, TheBakerFailsInOneLine) {
  Files::Replace(TempFolder() + "/in/a.txt", "\nlevel one\n");
  const Outcome outcome = Shell("flinderpop-bake-levels in out");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "in/a.txt:2: a number is missing\n");
}

}  // namespace
}  // namespace fp::levels
