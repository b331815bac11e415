/*
 * Paints a draw list into a frame in two steps. Draw first cuts the quads into facets on the
 * calling thread, then several threads paint the ground and the facets band by band.
 */
#include "engine/render/software_renderer.h"

#include <atomic>
#include <thread>

namespace fp {
namespace {

// The frame is painted in bands, each small enough to stay in the cache of the core that takes it.
constexpr int kBandHeight = 32;
constexpr unsigned kMostThreads = 4;

}  // namespace

SoftwareRenderer::SoftwareRenderer()
    : pages_([](const Texture& texture, Page& page) {
        page = Page(texture.file);
        return page.View().Bytes();
      }) {}

void SoftwareRenderer::Draw(const DrawList& list, Vec2 origin, Color ground, FrameBuffer& frame) {
  // Must come before the loop: it makes the entries that Get looks up.
  pages_.BeginFrame(list);
  facets_.clear();
  const PixelMapping mapping{origin, list.density, {frame.Width(), frame.Height()}};
  for (const DrawList::Batch& batch : list.Batches()) {
    const Rect clip = mapping.Clip(batch.clip);
    if (clip.IsEmpty()) continue;
    const PictureView picture = batch.texture->file.empty() ? PictureView::Of(batch.texture->pixels)
                                                            : pages_.Get(batch.texture).View();
    // PaintSpan takes a null rgba to mean a plain colour, so a picture without pixels is left out
    // here.
    if (!picture.rgba) continue;
    for (const Quad& quad : batch.quads) {
      Facet::Cut(mapping.Map(quad), picture, clip, facets_);
    }
  }

  const Ink groundInk{{}, ToPremultipliedBytes(ground, Blend::Normal)};
  std::atomic<int> nextBand = 0;
  const auto paintBands = [&] {
    // Each thread takes the next free band: 100 rows give tops 0, 32, 64 and 96, the last with 4
    // rows.
    for (int top; (top = nextBand++ * kBandHeight) < frame.Height();) {
      const int bottom = std::min(top + kBandHeight, frame.Height());
      for (int y = top; y < bottom; ++y) PaintSpan(groundInk, {}, {}, frame.Row(y), frame.Width());
      // List order within every band keeps later quads on top, whichever thread paints it.
      for (const Facet& facet : facets_) facet.Paint(frame, top, bottom);
    }
  };
  static const unsigned threads = std::min(std::thread::hardware_concurrency(), kMostThreads);
  // Declared after all that the threads use, so their joining on destruction comes first.
  std::vector<std::jthread> others;
  while (others.size() + 1 < threads) others.emplace_back(paintBands);
  paintBands();
}

}  // namespace fp
