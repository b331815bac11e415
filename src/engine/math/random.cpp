/*
 * Derives all its numbers from RandomStream::Bits, which the other methods narrow to a range, a
 * fraction, a point or an identifier. The Random functions share one stream, seeded from the
 * system until Seed replaces it. Each draw advances that stream, so an added or removed call
 * shifts the results of those after it.
 */
#include "engine/math/random.h"

#include <fmt/core.h>

#include <random>

namespace fp {
namespace {

RandomStream& Source() {
  static RandomStream source = [] {
    std::random_device entropy;
    return RandomStream(uint64_t{entropy()} << 32 | entropy());
  }();
  return source;
}

}  // namespace

// SplitMix64: small, and neighbouring seeds give unrelated streams.
uint64_t RandomStream::Bits() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // The span is taken in 64 bits because it can exceed an int, as from -2000000000 to 2000000000.
  return static_cast<int>(min + static_cast<int64_t>(Bits() % (int64_t{max} - min)));
}

float RandomStream::Between(float min, float max) {
  // Keeps the top 24 bits, which a float holds exactly, so the fraction is at most 16777215 /
  // 16777216.
  return Lerp(min, max, static_cast<float>(Bits() >> 40) / (1 << 24));
}

void Random::Seed(uint64_t seed) { Source() = RandomStream(seed); }

int Random::Range(int min, int max) { return Source().Range(min, max); }

float Random::Between(float min, float max) { return Source().Between(min, max); }

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 p{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
    // Rejecting points outside the ball keeps the spread even. About 52% pass, so the number of
    // draws varies from call to call.
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

std::string Random::Uuid() {
  const uint64_t high = Source().Bits(), low = Source().Bits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff,
                     high & 0xfff, (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

}  // namespace fp
