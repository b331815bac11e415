// The game as a whole. Whoever runs it describes the device, the host and the platform first.
#pragma once

namespace fp {

class App {
 public:
  // Registers every scene and template and connects the folders to each other.
  static void Install();
  // Installs the game and loads its first scene, which appears with the next frame.
  static void Start();
};

}  // namespace fp
