/*
 * Turns a draw list into SDL geometry calls. Present clears the window, starts the texture cache's
 * frame, draws the batches in list order and shows the result. Draw takes a batch's texture from
 * the cache, whose callback, set in the constructor, leads to Upload for the pixels.
 */
#include "engine/render/gpu_backend.h"

namespace fp {
namespace {

// Premultiplied: what a quad covers is dimmed by its alpha, and its colour is added.
const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
constexpr size_t kKeptBytes = 4 << 20;

}  // namespace

// The callback keeps `this`, so the backend must stay at one address. `textures_` is declared
// after `renderer_` and so destroyed first, as it has to be: SDL frees a renderer's textures along
// with it.
GpuBackend::GpuBackend(SdlPtr<SDL_Renderer> renderer)
    : renderer_(std::move(renderer)), textures_([this](const Texture& texture, Copy& copy) {
        // The temporary Page, and with it the mapped file, lives until Upload has returned.
        return texture.file.empty() ? Upload(PictureView::Of(texture.pixels), copy)
                                    : Upload(Page(texture.file).View(), copy);
      }) {}

Vec2 GpuBackend::PixelSize() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

void GpuBackend::Present(const DrawList& list, Vec2 origin, Color ground) {
  const auto [red, green, blue, alpha] = ToBytes(ground);
  SDL_SetRenderDrawColor(renderer_.get(), red, green, blue, alpha);
  SDL_RenderClear(renderer_.get());
  textures_.BeginFrame(list);
  const PixelMapping mapping{origin, list.density, PixelSize()};
  for (const DrawList::Batch& batch : list.Batches()) Draw(batch, mapping);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderPresent(renderer_.get());
}

size_t GpuBackend::Upload(const PictureView& picture, Copy& copy) {
  int width = 0, height = 0;
  if (copy.texture) SDL_QueryTexture(copy.texture.get(), nullptr, nullptr, &width, &height);
  // A copy without a texture counts as 0 by 0 and gets one here; one of the right size is only
  // overwritten.
  if (width != picture.width || height != picture.height) {
    copy.texture = Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
    SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    Check(SDL_SetTextureBlendMode(copy.texture.get(), kPremultiplied));
    copy.charge = MemoryCharge(static_cast<int64_t>(picture.Bytes()));
  }
  premultiplied_.resize(picture.Bytes());
  for (size_t at = 0; at < picture.Bytes(); at += 4) {
    const int alpha = picture.rgba[at + 3];
    for (size_t i = 0; i < 3; ++i) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      // Multiplying before SDL filters keeps the colour of clear pixels from bleeding into edges.
      premultiplied_[at + i] = static_cast<uint8_t>((picture.rgba[at + i] * alpha + 127) / 255);
    }
    premultiplied_[at + 3] = static_cast<uint8_t>(alpha);
  }
  Check(SDL_UpdateTexture(copy.texture.get(), nullptr, premultiplied_.data(), picture.width * 4));
  // Pages of glyphs change often; larger pictures seldom.
  if (premultiplied_.size() > kKeptBytes) premultiplied_ = {};
  return picture.Bytes();
}

void GpuBackend::Draw(const DrawList::Batch& batch, const PixelMapping& mapping) {
  const Rect clip = mapping.Clip(batch.clip);
  // Tested before the cache is asked, so that a batch out of sight fetches no texture.
  if (clip.IsEmpty()) return;
  SDL_Texture* texture = textures_.Get(batch.texture).texture.get();
  if (!texture) return;

  const glm::ivec2 corner = clip.min, size = clip.Size();
  const SDL_Rect scissor{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(renderer_.get(), &scissor);

  quads_.clear();
  for (const Quad& quad : batch.quads) quads_.push_back(mapping.Map(quad));
  const int count = static_cast<int>(quads_.size());
  // Indices depend only on a quad's position, so those from earlier batches are kept and just the
  // missing ones added: quad 1 gets 4, 5, 6, 4, 6, 7.
  for (int quad = static_cast<int>(indices_.size()) / 6; quad < count; ++quad) {
    for (const int vertex : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + vertex);
  }
  // SDL steps from here by sizeof(Vertex), so a Quad must be four vertices without gaps, and the
  // batch must hold at least one quad.
  const Vertex& first = quads_.front().front();
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex),
                        &first.uv.x, sizeof(Vertex), count * 4, indices_.data(), count * 6,
                        sizeof(int));
}

}  // namespace fp
