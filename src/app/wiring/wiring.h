// For each folder: register its scenes and templates, and connect the hooks that it implements.
#pragma once

namespace fp {

void WireFramework();
void WirePlatform();
void WireBoard();
void WireLevel();
void WireMeta();

// What the start-up asks of the later folders.
void SelectFirstLevel();
void ShowLevelMap();

}  // namespace fp
