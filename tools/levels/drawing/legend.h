// How each piece is written in a drawing and in a level file, and the level that introduces it.
#pragma once

#include <algorithm>
#include <string_view>

#include "levels/drawing/board.h"

namespace fp::levels {

// A cell of a drawing is two characters: a sign, then a mark or a blank.
struct KindEntry {
  Kind kind;
  std::string_view name;
  std::string_view signs;  // one for each colour, or just one
  char mark;
  std::string_view key;  // of the bubble table; * stands for the colour's letter
  int firstLevel;
};

inline constexpr KindEntry kKinds[] = {
    {Kind::Empty, "empty cell", ".", ' ', "", 1},
    {Kind::Plain, "bubble", "rybgp", ' ', "*", 1},
    {Kind::Elf, "elf", "RYBGP", ' ', "*J", 1},
    {Kind::Stone, "stone", "#", ' ', "H", 4},
    {Kind::Fire, "fire", "F", ' ', "L", 6},
    {Kind::Vine, "vine", "V", ' ', "O", 9},
    {Kind::MoreMoves, "plus three", "rybgp", '+', "A*", 11},
    {Kind::FewerMoves, "minus three", "rybgp", '-', "J*", 11},
    {Kind::Lightning, "lightning", "Z", ' ', "M", 16},
    {Kind::BigElf, "big elf", "E", ' ', "P", 21},
    {Kind::BigElfPart, "big elf's rim", "e", ' ', "P", 21},
    {Kind::Ice, "ice", "I", ' ', "N", 26},
    {Kind::Air, "air", "o", ' ', "G", 36},
    {Kind::Dye, "dye", "D", ' ', "RS", 41},
    {Kind::Laser, "laser", "L", ' ', "BBB", 46},
    {Kind::Changer, "changer", "rybgp", '?', "*1", 61},
    {Kind::Block, "block", "X", ' ', "II", 66},
    {Kind::Anchor, "anchor", "A", ' ', "J", 71},
    {Kind::Random, "random colour", "@", ' ', "@", 76},
    {Kind::Mirror, "mirror", "M", ' ', "F", 81},
    {Kind::Spikey, "spikes", "^", ' ', "I", 91},
    {Kind::Glass, "glass", "O", ' ', "K", 91},
    {Kind::Spider, "spider", "S", ' ', "GR", 111},
};

struct CoverEntry {
  Cover cover;
  std::string_view name;
  char mark;
  std::string_view key;
  int firstLevel;
};

inline constexpr CoverEntry kCovers[] = {
    {Cover::None, "no cover", ' ', "", 1},
    {Cover::Cloud, "cloud", '~', "S", 31},
    {Cover::Chain, "chain", '=', "L", 51},
    {Cover::Lock, "lock", '$', "Suo", 51},
    {Cover::Wisp, "wisp", '*', "YunDian", 56},
    {Cover::ShutDoor, "shut door", '|', "Men", 101},
    {Cover::OpenDoor, "open door", '/', "Men1", 101},
    {Cover::Web, "web", '%', "Wang", 111},
};

struct BucketEntry {
  std::string_view name;
  int firstLevel;
};

inline constexpr BucketEntry kBuckets[] = {
    {"lightning", 15}, {"fire", 5}, {"vine", 8}, {"ice", 24}};

inline const KindEntry& EntryOf(Kind kind) {
  return *std::ranges::find(kKinds, kind, &KindEntry::kind);
}

inline const CoverEntry& EntryOf(Cover cover) {
  return *std::ranges::find(kCovers, cover, &CoverEntry::cover);
}

}  // namespace fp::levels
