/*
 * Holds the lessons as a constant table with one row per teaching level, and finds the row for a
 * level. A row names only what differs from the defaults of Lesson. The table is data alone;
 * callers act on the fields, as the prop buttons do when they compare prop to see whether a prop
 * is free.
 */
#include "level/lesson.h"

#include <algorithm>

namespace fp {
namespace {

using enum Lesson::Opening;
using Sequel = Lesson::Sequel;

// clang-format off
const Lesson kLessons[] = {
    {.level = 1, .opening = Popup, .keys = {"C"}, .sequel = Sequel::Finger},
    {.level = 2, .opening = Swap, .keys = {"C", "A"}},
    {.level = 3, .opening = Tap, .keys = {"A"}},
    {.level = 4, .opening = Popup, .keys = {"A"}},
    {.level = 5, .opening = ShootHint, .keys = {"A"}, .buckets = {2}, .endsInPopup = true},
    {.level = 6, .opening = ShootHint},
    {.level = 8, .opening = ShootHint, .keys = {"A"}, .buckets = {3}, .endsInPopup = true},
    {.level = 9, .opening = ShootHint},
    {.level = 10, .opening = ShootHint, .keys = {"A"}, .buckets = {2, 3}},
    {.level = 11, .opening = Popup, .keys = {"A", "A"}},
    {.level = 12, .keys = {"C"}},
    {.level = 13, .keys = {"A", "D"}},
    {.level = 15, .opening = ShootHint, .keys = {"C"}, .buckets = {1}, .endsInPopup = true,
     .sequel = Sequel::ShootAgain},
    {.level = 16, .opening = ShootHint},
    {.level = 17, .opening = ShootHint, .keys = {"C"}, .buckets = {1, 2, 3}, .endsInPopup = true},
    {.level = 18, .opening = Popup, .sequel = Sequel::Prop, .prop = 1},
    {.level = 19, .opening = Popup, .sequel = Sequel::Prop, .prop = 2},
    {.level = 20, .opening = Popup, .sequel = Sequel::Prop, .prop = 3},
    {.level = 21, .opening = Popup},
    {.level = 24, .opening = ShootHint, .keys = {"C"}, .buckets = {4}, .endsInPopup = true},
    {.level = 25, .opening = ShootHint, .keys = {"C", "", "A"}, .buckets = {1, 2, 3, 4},
     .endsInPopup = true},
    {.level = 31, .opening = Popup},
    {.level = 41, .opening = Popup, .keys = {"A"}},
    {.level = 51, .opening = Popup},
    {.level = 61, .opening = Popup},
    {.level = 71, .opening = Popup},
    {.level = 81, .opening = Popup},
    {.level = 91, .opening = Popup},
    {.level = 101, .opening = Popup},
    {.level = 111, .opening = Popup},
};
// clang-format on

}  // namespace

// The reference points to static storage, so callers may keep it. Levels without a row, such as 7
// or 14, share one default lesson, and no caller has to test for null.
const Lesson& Lesson::Of(int level) {
  static const Lesson kNone;
  // A search from the front: rows need no order, but of two for the same level the first would
  // win.
  const auto lesson = std::ranges::find(kLessons, level, &Lesson::level);
  return lesson == std::end(kLessons) ? kNone : *lesson;
}

}  // namespace fp
