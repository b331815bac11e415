// What one shot does to a small board: matches, falls, and every special bubble, cover, skill and
// prop. Each is played in short frames and in very long ones.
#include "journeys/small_level.h"

namespace fp {
namespace {

// Even rows hold eleven cells and odd rows ten, so these are full rows of stones, and a gap in an
// expected row shows exactly what a blast reached.
const std::string kEven = "H H H H H H H H H H H", kOdd = "H H H H H H H H H H";
const Strings kWall = {kEven, kOdd, kEven, kOdd};
// The centre P is at row 2, column 4, and the six P+ are its neighbours: columns 3 and 4 in the
// odd rows above and below, 3 and 5 beside it.
const Strings kBigElf = {"H H H H H H H", "H H H P+ P+", "H H H P+ P P+", "H H H P+ P+"};

// Rows are written from the top and end at their last bubble, and a cleared board is one empty
// string. The change in moves includes the price of the shot, hence the default of -1: a bubble
// that gives three moves makes it 2, one that takes three makes it -4, and a prop, which is free,
// needs an explicit 0. Skills are used in the order listed, and a prop of 0 means none.
struct ShotCase {
  std::string name;
  Strings before;
  Point cell;
  Strings after;
  std::vector<int> skills;
  int prop = 0;
  int freed = 0;
  int movesGained = -1;
};

// The shot is always red, A. H is a stone, which does nothing.
// clang-format off
const ShotCase kCases[] = {
    {"ThreePop", {"A A H"}, {1, 0}, {". . H"}},
    {"TwoStay", {"A H"}, {1, 0}, {"A H", "A"}},
    {"WhatHungFromThemFalls", {"H A A", ". . B", ". . C"}, {1, 1}, {"H"}},
    {"AnElfPopsInsteadOfFalling", {"H A AJ", ". . BJ"}, {1, 1}, {"H"}, {}, 0, 2},
    {"ABigElfIsFreedByFalling", {". . . . A A", ". . . P+ P+", ". . . P+ P P+", ". . . P+ P+"},
     {0, 6}, {""}, {}, 0, 1},
    {"AnAnchorHoldsItsBubblesButNotItself", {"H", "", "J B . . . . . . . . JY"}, {0, 5},
     {"H . . . . A", "", "J B"}},
    {"AnAnchorPopsWhenHit", {"H", "", ". . . . B J"}, {3, 5}, {"H"}},
    {"AirPopsOnTheWay", {"H H H H H H H", ". . . . G G", ". . . . . G"}, {1, 5},
     {"H H H H H H H", ". . . . G A"}},
    {"SpikesBurstAMiss", {"I H"}, {1, 0}, {"I H"}},
    {"GlassBreaksWithAMiss", {"K H"}, {1, 0}, {". H"}},
    {"AMirrorTakesThePoppedColour", {"A A F F"}, {1, 0}, {". . A F"}},
    {"PlusThree", {"AA A H"}, {1, 0}, {". . H"}, {}, 0, 0, 2},
    {"MinusThree", {"JA A H"}, {1, 0}, {". . H"}, {}, 0, 0, -4},
    {"Fire", {kEven, kOdd, kEven, "H H H H L H H H H H"}, {4, 5},
     {kEven, "H H H . . . H H H H", "H H H . . . . H H H H", "H H . . . . . H H H"}},
    {"LightningSparesOnlyTheBlock", {kEven, "B:L H II H M H H H H H"}, {2, 5}, {kEven, ". . II"}},
    {"Ice", {kEven, "H H H H N H H H H H"}, {2, 5}, {"H H H H . . H H H H H", "H H H . . . H H H H"}},
    {"Laser", {kEven, "H H H H BBB H H H H H"}, {2, 5},
     {"H H H H . . H H H H H", "H H H . . . H H H H"}},
    {"WoodReachesFiveRowsUp", {kEven, kOdd, kEven, kOdd, kEven, kOdd, "H H H H H O H H H H H"}, {7, 5},
     {kEven, "H H H H . . H H H H", "H H H H H . H H H H H", "H H H H . . H H H H",
      "H H H H H . H H H H H", "H H H H . . H H H H", "H H H H H . H H H H H"}},
    {"AChainOfIceLeavesNothingHanging",
     {"H N N N N N N N N N N", "B B . . . . . . . .", "B"}, {1, 9}, {""}},
    {"DyeSparesElvesAndDoors", {"B B B B B B B", "B B B B B:Men B", "B B B BJ RS B B"}, {3, 4},
     {"B B B A B A B", "B B B A B:Men B", "B B A BJ A A A", ". . . . A"}},

    {"CloudsAndWebsGoWithALandingOrAPop", {"B:S A A B:Wang B:Wang", "", ""}, {1, 1},
     {"B . . B B:Wang"}},
    {"AWebbedBubbleDoesNotMatch", {"A A:Wang"}, {1, 0}, {"A A", "A"}},
    {"AChainedBubbleDoesNotMatch", {"A A:L B:Suo"}, {1, 0}, {"A A:L B:Suo", "A"}},
    {"ALockFreesItsRowUpToTheNextLock", {"A A:Suo B:L B:Suo B:L"}, {1, 0}, {". . B B:Suo B:L"}},
    {"AChainWithoutALockDropsOff", {"B:L H B:Suo"}, {0, 5}, {"B H B:Suo . . A"}},
    {"AShutDoorDoesNotMatch", {"A A:Men"}, {1, 0}, {"A A:Men", "A"}},
    {"AnOpenDoorMatches", {"A A:Men1 H"}, {1, 0}, {". . H"}},
    {"AWispLeavesALastBubbleAlone", {"A A:YunDian B"}, {1, 0}, {". . B"}},

    {"LightningSkill", {kEven, "H H H H . . H H H H"}, {1, 4}, {kEven}, {1}},
    {"FireSkill", kWall, {4, 5},
     {kEven, kOdd, "H H H H . . . H H H H", "H H H . . . . H H H"}, {2}},
    {"WoodSkill", kWall, {4, 5},
     {"H H H H H . H H H H H", "H H H H . . H H H H", "H H H H H . H H H H H",
      "H H H H . . H H H H"}, {3}},
    {"ThreeSkillsClearABand", {kEven, kOdd, kEven, kOdd, kEven}, {5, 5}, {kEven, kOdd}, {1, 2, 3}},
    {"FourSkillsClearTheView",
     {kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven, kOdd},
     {14, 5}, {kEven, kOdd}, {1, 2, 3, 4}},
    {"ABlastThroughABigElfFreesItOnce", kBigElf, {4, 4},
     {"H H H H H H H", "H H H", "H H H", "H H"}, {2}, 0, 1},

    {"Bomb", kWall, {4, 5}, {kEven, kOdd, "H H H H . . . H H H H", "H H H . . . . H H H"},
     {}, prop::kBomb, 0, 0},
    {"Arrow", kWall, {0, 5},
     {"H H H H . . . H H H H", "H H H H . . H H H H", "H H H H . . . H H H H",
      "H H H H . . H H H H"}, {}, prop::kArrow, 0, 0},
    {"ColourBall", {"B C BJ C B B B C"}, {1, 4}, {". C . C . . . C"}, {}, prop::kColourBall, 1, 0},
};
// clang-format on

class Shots : public SmallLevel, public ::testing::WithParamInterface<ShotCase> {};

// Every case runs twice, with short and with very long frames, and must end the same, so no result
// may depend on how many steps fall into one frame. To work out a blast, count rings around its
// centre. The fire skill centres on the landing cell: from row 4, column 5 it reaches two rings
// and clears columns 3 to 6 of row 3 and 4 to 6 of row 2. The special bubble L does the same
// around its own cell, not around the shot.
TEST_P(Shots, LeavesTheBoard) {
  const ShotCase& shot = GetParam();
  for (const char* frame : {"frame 0.0166", "frame 0.2"}) {
    SCOPED_TRACE(frame);
    Play({.rows = shot.before, .moves = 20});
    Do(frame);
    // The colour is set before the skills and the prop, which then act on a known front bubble. A
    // prop takes that bubble's place, so it comes last.
    Queue().ReadyBubble1->Become("A");
    for (const int skill : shot.skills) FillAndUse(skill);
    if (shot.prop) Queue().ChangeToProp(shot.prop);
    // The empty key fires what is in front as it is, with its skills or as the prop that was just
    // chosen.
    Fire("", shot.cell);

    EXPECT_EQ(Rows(), shot.after);
    EXPECT_EQ(Level().iHarvestNum, shot.freed);
    EXPECT_EQ(Level().MoveNum, 20 + shot.movesGained);
    // The board can be right while the turn hangs, so the queue must also become ready again
    // before the next round starts.
    WaitUntilReady();
  }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Board, Shots, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fp
