// The prize wheel's draws and its rest between spins.
#pragma once

#include <cstdint>
#include <string>

namespace fp::wheel {

// Slot k shows row A(k + 1) of the table, and is prize number k + 1.
inline constexpr int kSlots = 10;
inline constexpr int kDrawAgain = -1;

// A spin that the clock puts in the future moves to now.
int64_t LastSpinTime();
// Of the rest that follows a spin at that time; 0 or less when it is over, and at most the whole
// rest when the clock reads earlier.
int64_t CooldownLeft(int64_t spunAt);
// Its minutes and seconds.
std::string CooldownText(int64_t secondsLeft);

// A slot by the table's weights. It is noted for `day`, and no slot comes twice in a run of eight
// draws: in its place comes kDrawAgain.
int RandomQuanzhong(const std::string& day);

// Another draw, by highest score and with no memory. Nothing uses it.
int RandomReward();
uint32_t GetRandomSeed();

}  // namespace fp::wheel
