// The measurements. Each starts the game, so each needs a process of its own. They keep the
// player's data in `folder`, answer in milliseconds and megabytes, and throw when the game does not
// do what they mean to measure.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace fp::bench {

// When the launcher has shown its first frame.
nlohmann::ordered_json MeasureStart(const std::string& folder);
// Updating and building draw lists: heavy play, map flings, scene changes and a deep board.
nlohmann::ordered_json MeasureOwnWork(const std::string& folder);
// Whole frames in a window without a GPU.
nlohmann::ordered_json MeasureDrawing(const std::string& folder);
// Resident memory over 200 levels in a window without a GPU, with sound.
nlohmann::ordered_json MeasureMemory(const std::string& folder);

}  // namespace fp::bench
