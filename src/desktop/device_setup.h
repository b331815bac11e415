// The first step of the launcher and the driver, before anything of the game runs.
#pragma once

#include <string>

#include "desktop/options.h"

namespace fp {

// The folder that the options name, or the user's own.
std::string DataFolderOf(const LaunchOptions& options);

// Gives the engine the screen, the data folder, the clock and the seed that the options describe.
// Throws one line that names a data folder which cannot be written.
void SetUpDevice(const LaunchOptions& options);

}  // namespace fp
