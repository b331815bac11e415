// Everything that stands in for the phone, with the game running inside: the reward platform and,
// unless it runs as the editor, the host app. The launcher and the driver each make one, once the
// device is set up, and then step the engine.
#pragma once

#include <memory>

#include "desktop/options.h"

namespace fp {

namespace server {
class LocalPlatform;
}
class DesktopHost;
class HostFront;

class Phone {
 public:
  // Starts the game. Throws one line that names whatever stands in the way.
  Phone(const LaunchOptions& options, HostFront& front);
  // Quits the game in the ordinary way.
  ~Phone();

  // None in the editor.
  DesktopHost* host() const { return host_.get(); }

 private:
  std::unique_ptr<server::LocalPlatform> platform_;
  std::unique_ptr<DesktopHost> host_;
};

}  // namespace fp
