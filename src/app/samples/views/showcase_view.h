// A scene that shows what the engine draws, all at once: the kit, a skeletal clip, particles,
// falling bodies and outlined text in three scripts.
#pragma once

namespace fp {

inline constexpr char kShowcaseScene[] = "ShowcaseScene";

void RegisterShowcaseScene();

}  // namespace fp
