/*
 * Draws into a picture without the window or the GPU. The scene, or whatever the callback draws,
 * is rendered in software at twice the size, and AveragedDown turns each block of 2 by 2 pixels
 * into one.
 */
#include "engine/render/snapshot.h"

#include "engine/render/software_renderer.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"

namespace fp {
namespace {

// Drawn larger and averaged down, for the smooth edges of a phone's dense screen.
constexpr int kSupersampling = 2;

Picture AveragedDown(FrameBuffer& large) {
  Picture picture{large.Width() / kSupersampling, large.Height() / kSupersampling};
  picture.rgba.reserve(size_t{4} * picture.width * picture.height);
  constexpr int kSamples = kSupersampling * kSupersampling;
  for (int y = 0; y < large.Height(); y += kSupersampling) {
    for (int x = 0; x < large.Width(); x += kSupersampling) {
      // Red, green and blue, from the high bits down, in the order a Picture stores them.
      for (const int shift : {16, 8, 0}) {
        // Starting at half the count rounds to the nearest: 10, 11, 11, 11 sum to 45 with it, and
        // 45 / 4 is 11.
        int sum = kSamples / 2;
        for (int i = 0; i < kSamples; ++i) {
          sum += large.Row(y + i / kSupersampling)[x + i % kSupersampling] >> shift & 255;
        }
        picture.rgba.push_back(sum / kSamples);
      }
      // Opaque, because the drawing lies on a black ground.
      picture.rgba.push_back(255);
    }
  }
  return picture;
}

}  // namespace

Picture TakeSnapshot() {
  return TakeSnapshot(Screen::width, Screen::height, [](DrawList& list) { Stage::Draw(list); });
}

Picture TakeSnapshot(int width, int height, const std::function<void(DrawList&)>& draw) {
  DrawList list;
  list.density = kSupersampling;
  draw(list);

  FrameBuffer large;
  // A multiple of the supersampling both ways, so no block reaches past the edge.
  large.Resize(width * kSupersampling, height * kSupersampling);
  SoftwareRenderer().Draw(list, {0, large.Height()}, kBlack, large);
  return AveragedDown(large);
}

}  // namespace fp
