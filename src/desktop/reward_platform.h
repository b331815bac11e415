// Tells the game where its reward platform is, and runs the local one unless another is named.
#pragma once

#include <memory>
#include <string>

#include "server/local_platform.h"

namespace fp {

// With a settings file, or when the local platform cannot start, there is no server to return.
// Throws when the settings file cannot be used.
std::unique_ptr<server::LocalPlatform> SetUpRewardPlatform(const std::string& settingsFile);

}  // namespace fp
