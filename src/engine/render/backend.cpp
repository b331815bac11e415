#include "engine/render/backend.h"

#include "engine/render/software_quads.h"
#include "engine/system/sdl.h"

namespace fp {
namespace {

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  Check(SDL_GetRendererInfo(renderer, &info));
  return info.flags & SDL_RENDERER_SOFTWARE;
}

}  // namespace

Backend::Backend(SDL_Renderer* renderer)
    : renderer_(renderer), software_(IsSoftware(renderer)), textures_(renderer) {}

void Backend::Draw(const DrawList& list, Vec2 origin) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const auto toTarget = [&](Vec2 point) { return origin + Vec2{point.x, -point.y} * list.density; };

  for (const DrawList::Batch& batch : list.Batches()) textures_.Keep(batch.texture);
  for (const DrawList::Batch& batch : list.Batches()) {
    const Rect clip = Rect{toTarget({batch.clip.min.x, batch.clip.max.y}),
                           toTarget({batch.clip.max.x, batch.clip.min.y})}
                          .Intersection({{0, 0}, {width, height}});
    if (clip.IsEmpty()) continue;
    SDL_Texture* texture = textures_.Get(batch.texture);
    if (!texture) continue;

    const int left = std::lround(clip.min.x), top = std::lround(clip.min.y);
    const SDL_Rect scissor{left, top, static_cast<int>(std::lround(clip.max.x)) - left,
                           static_cast<int>(std::lround(clip.max.y)) - top};
    if (SDL_RectEmpty(&scissor)) continue;
    SDL_RenderSetClipRect(renderer_, &scissor);
    SDL_SetTextureBlendMode(
        texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

    quads_ = batch.quads;
    for (Quad& quad : quads_) {
      for (Vertex& vertex : quad) vertex.position = toTarget(vertex.position);
      if (software_ && !DrawIfUpright(renderer_, texture, quad, clip)) {
        DrawTriangles(texture, Subdivided(quad, clip));
      }
    }
    if (!software_) DrawTriangles(texture, quads_);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
}

void Backend::DrawTriangles(SDL_Texture* texture, const std::vector<Quad>& quads) {
  if (quads.empty()) return;
  const int count = static_cast<int>(quads.size());
  for (int quad = static_cast<int>(indices_.size()) / 6; quad < count; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
  }
  const Vertex& first = quads.front().front();
  // Given two triangles at once, the software renderer takes a quarter-turned quad for upright.
  const int indicesPerCall = software_ ? 3 : count * 6;
  for (int start = 0; start < count * 6; start += indicesPerCall) {
    SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex),
                          &first.uv.x, sizeof(Vertex), count * 4, &indices_[start], indicesPerCall,
                          sizeof(int));
  }
}

}  // namespace fp
