// What a popping bubble scores.
#pragma once

namespace fp {

inline constexpr int kPointsPerCombo = 10;        // times the combo count
inline constexpr int kPointsPerBonusShot = 1000;  // times the shot's number

}  // namespace fp
