// The fixture for playing a small board. A board is a text for each row, with a word for each cell:
// a key of the bubble table, "." for none, "P+" for the rim of a big elf, "A:Men" for a cover.
// Empty cells at the end of a row may be left out.
#pragma once

#include "board/ready_bubble_controller.h"
#include "journeys/journey.h"
#include "level/game_scene.h"

namespace fp {

class SmallLevel : public Journey {
 protected:
  struct Setup {
    Strings rows;
    int moves = 20;
    int target = 50;
    int number = 200;  // one without a lesson
  };

  // Writes the level, with all four buckets in use and stars at 1000, 2000 and 4000.
  void WriteLevel(const Setup& setup);
  // Starts the game if need be, and plays up to the level's first shot.
  void Play(const Setup& setup);
  void WaitUntilReady();

  // Each first makes slot 1 a bubble of that key, unless it is empty. Fire runs to the end of the
  // turn, and Launch until the shot has left.
  void Fire(const std::string& key, Point cell);
  void Launch(const std::string& key, Point cell);
  void FillAndUse(int bucket);

  // The board as it stands, without its empty rows at the bottom.
  static Strings Rows();
  static Strings QueueKeys();
  static BubbleObj& At(int row, int col) { return Board().BubbleAt({row, col}); }
  static GameManager& Board() { return GameManager::Instance; }
  static GameScene& Level() { return GameScene::Instance; }
  static ReadyBubbleController& Queue() { return ReadyBubbleController::Instance; }
  // How often it was played since the driver was last asked.
  int TimesPlayed(const std::string& sound);
};

}  // namespace fp
