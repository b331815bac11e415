// The game in a window, in real time, with the host's screens over and below it.
#pragma once

#include <optional>

#include "desktop/data_lock.h"
#include "desktop/phone.h"
#include "desktop/screens/host_screens.h"
#include "engine/render/window.h"
#include "engine/system/frame_pacer.h"

namespace fp {

class Launcher {
 public:
  // Starts the game. Throws one line that names whatever stands in the way.
  explicit Launcher(const LaunchOptions& options);
  // Quits the game in the ordinary way.
  ~Launcher();

  // Waits until the next frame is due, runs it and shows it. False once the player has left.
  bool RunFrame();

 private:
  DataFolderLock lock_;
  std::optional<Window> window_;
  HostScreens screens_;
  std::optional<Phone> phone_;
  FramePacer pacer_;
};

}  // namespace fp
