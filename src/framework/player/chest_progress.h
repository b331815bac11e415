// The way to the next level chest. Every first pass of a level counts towards it.
#pragma once

namespace fp {

struct ChestProgress {
  static ChestProgress Load();
  static void CountPass();

  // The passes that this chest costs.
  int Goal() const { return grade == 0 ? 5 : grade == 1 ? 10 : 15; }
  bool IsReady() const { return count >= Goal(); }
  // Pays for this chest and stores the progress to the next.
  void Spend() const;

  int count = 0;  // passes not yet spent
  int grade = 0;  // chests opened
};

}  // namespace fp
