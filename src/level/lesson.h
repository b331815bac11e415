// What each level teaches. The texts are in the tables GuidEN and GuidZH.
#pragma once

#include <string>
#include <vector>

namespace fp {

struct Lesson {
  // What the level begins with.
  enum class Opening { Nothing, Popup, Swap, Tap, ShootHint };
  // What follows when its popup closes.
  enum class Sequel { Nothing, Finger, ShootAgain, Prop };

  // An empty one for a level that teaches nothing.
  static const Lesson& Of(int level);

  int level = 0;
  Opening opening = Opening::Nothing;
  std::vector<std::string> keys;  // forced on the first bubbles of the queue; "" leaves one free
  std::vector<int> buckets;       // taught once the hinted shot has filled one
  bool endsInPopup = false;       // after those buckets
  Sequel sequel = Sequel::Nothing;
  int prop = 0;  // taught, and free throughout the level
};

}  // namespace fp
