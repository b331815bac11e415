/*
 * Runs the art baker as a separate program on small SVG sheets and checks what it leaves on disk:
 * the index of sprites, the pixels of a page and the text of an error. A test writes its sheets
 * into the temporary folder and joins the quoted paths they come back as into one command. Index,
 * pages and captured error text have fixed names in that folder, so an assertion about a bake has
 * to come before the next bake of the same test.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <sstream>

#include "engine/render/picture.h"
#include "engine/system/files.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using testing::ElementsAre;

class ArtBakerTest : public EngineTest {
 protected:
  // The body starts on the file's second line.
  std::string WriteSheet(const std::string& name, const std::string& body) {
    Files::Replace(Path(name), "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "\n</svg>\n");
    // The quotes keep the path one word for the shell, and the space after it lets callers join
    // sheets with a plain +.
    return "'" + Path(name) + "' ";
  }
  bool Bake(const std::string& sheets) {
    const std::string command =
        fmt::format("'{}' '{}' {} 2>'{}'", ART_BAKER, Path("out/a.sprites"), sheets, Path("said"));
    // Zero means that the shell and the baker both succeeded, so a baker that cannot be started
    // counts as a failed bake too.
    return std::system(command.c_str()) == 0;
  }
  std::string Path(const std::string& name) { return TempFolder() + "/" + name; }
};

TEST_F(ArtBakerTest, ASpriteBorrowsDefinitionsAndKeepsItsColourAtTheEdges) {
  ASSERT_TRUE(Bake(
      WriteSheet("shared/defs.svg", "<defs><rect id='half' x='-4' width='4' height='6'/></defs>") +
      WriteSheet("a/sheet.svg",
                 "<symbol id='A/half' viewBox='-4 0 8 6' data-scale='2' data-pivot='0.5 0' "
                 "data-slice='1 2 3 4'><use href='#half' fill='#f80' opacity='.5'/></symbol>")));
  // The view box of 8 by 6 units at scale 2 gives 16 by 12 pixels. A border of two pixels on each
  // side makes the page 20 by 16 and puts the sprite at 2, 2.
  EXPECT_EQ(Files::Read(Path("out/a.sprites")),
            "A/half a/0.pam 20 16 2 2 16 12 8 6 0.5 0 1 2 3 4\n");

  const Picture page = Picture::ReadPage(Path("out/a/0.pam"));
  const auto pixel = [&](int x, int y) {
    const auto first = page.rgba.begin() + 4 * (y * page.width + x);
    return std::vector<int>(first, first + 4);
  };
  // The 8 in #f80 is 136 of 255, and storing it at half opacity may cost one step of rounding
  // either way.
  const auto green = testing::AnyOf(135, 136, 137);
  // The rectangle fills the left four of eight units, which are columns 2 to 9 of the page. Column
  // 5 is inside it, column 0 is border, and column 11 is empty but must still carry the orange.
  EXPECT_THAT(pixel(5, 8), ElementsAre(255, green, 0, 128)) << "straight alpha";
  EXPECT_THAT(pixel(0, 0), ElementsAre(255, green, 0, 128)) << "the edge is repeated";
  EXPECT_THAT(pixel(11, 8), ElementsAre(255, green, 0, 0)) << "colour bleeds outwards";
}

TEST_F(ArtBakerTest, ASpriteDrawsOneOfAnotherSheetUnlessTheirIdsClash) {
  const std::string lender =
      WriteSheet("a/lender.svg",
                 "<defs><circle id='dot' r='4'/></defs>"
                 "<symbol id='A/dot' viewBox='-4 -4 8 8'><use href='#dot'/></symbol>");
  const std::string open = "<symbol id='A/copy' viewBox='-4 -4 8 8'><use href='#A/dot'/>";
  EXPECT_TRUE(Bake(lender + WriteSheet("a/sheet.svg", open + "</symbol>")));
  // The borrowed A/dot needs the circle called dot from the lender, while this sheet uses a
  // rectangle of the same name. One id cannot stand for both, so the bake must fail.
  EXPECT_FALSE(Bake(lender + WriteSheet("a/sheet.svg", "<defs><rect id='dot'/></defs>" + open +
                                                           "<use href='#dot'/></symbol>")));
  EXPECT_THAT(Files::Read(Path("said")), testing::HasSubstr("\"dot\" means something else"));
}

TEST_F(ArtBakerTest, WhatDoesNotFitOrStandsAloneGetsAnotherPage) {
  const auto square = [](const char* id, int side, const char* more = "") {
    return fmt::format(
        "<symbol id='{0}' viewBox='0 0 {1} {1}' {2}><rect width='{1}' height='{1}'/></symbol>", id,
        side, more);
  };
  // Without data-scale a unit is 1.5 pixels, so the two large squares are 1200 and 1350 pixels
  // wide.
  ASSERT_TRUE(Bake(WriteSheet("a/sheet.svg", square("big", 800) + square("bigger", 900) +
                                                 square("small", 10) +
                                                 square("alone", 10, "data-alone='true'"))));
  std::map<std::string, std::string> pageOf;
  std::istringstream index(Files::Read(Path("out/a.sprites")));
  // The path is read before it is used as the key, since >> evaluates its left side first. The
  // getline then drops the numbers that end the line.
  for (std::string path, rest; index >> path >> pageOf[path]; std::getline(index, rest)) {
  }
  EXPECT_NE(pageOf["big"], pageOf["bigger"]);
  EXPECT_EQ(pageOf["small"], pageOf["bigger"]);
  EXPECT_NE(pageOf["alone"], pageOf["big"]);
  EXPECT_NE(pageOf["alone"], pageOf["small"]);
}

TEST_F(ArtBakerTest, ABrokenSheetFailsWithOneLineThatNamesThePlace) {
  const std::string open = "<symbol id='s' viewBox='0 0 8 8'>", dot = "<circle r='4'/></symbol>";
  const struct {
    std::string body, blame;
  } cases[] = {
      {open + "\n<g></symbol>", ":3: Opening and ending tag mismatch"},
      {open + dot + "\n" + open + dot, ":3: the id \"s\" is already used"},
      {open + "\n<circle r='4' fill='url(#plaid)'/></symbol>", ":3: nothing has the id \"plaid\""},
      {"<defs><filter id='f'>\n<feDropShadow/></filter></defs>", ":3: feDropShadow"},
      {open + "<circle cx='50' r='4'/></symbol>", ":2: s draws nothing"},
      {"<symbol id='s'>" + dot, ":2: a symbol needs a viewBox"},
      {"<symbol id='s' viewBox='0 0 8 8' data-slice='2'>" + dot, ":2: data-slice needs 4"},
      {"<symbol id='s' viewBox='0 0 8 2000'>" + dot, ":2: s is 12x3000 pixels"},
  };
  for (const auto& [body, blame] : cases) {
    EXPECT_FALSE(Bake(WriteSheet("a/sheet.svg", body))) << blame;
    const std::string said = Files::Read(Path("said"));
    EXPECT_THAT(said, testing::HasSubstr("sheet.svg" + blame));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    // No case here bakes successfully, so an index found at this point would come from a failed
    // bake.
    EXPECT_FALSE(Files::Exists(Path("out/a.sprites")));
  }
}

}  // namespace
}  // namespace fp
