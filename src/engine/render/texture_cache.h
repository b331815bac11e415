// A renderer's copies of textures: made when first drawn, dropped when no longer used. Idleness is
// told by the engine's clock, not by frames drawn, which may be few while the game runs on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace fp {

template <class Copy>
class TextureCache {
 public:
  // `load` brings a copy, new or old, up to date and says how many bytes it holds. It may throw.
  explicit TextureCache(std::function<size_t(const Texture&, Copy&)> load)
      : load_(std::move(load)) {}

  // Drops what has long been idle. What `list` draws stays until the next frame begins.
  void BeginFrame(const DrawList& list) {
    ++frame_;
    const double now = Time::UnscaledNow();
    for (const DrawList::Batch& batch : list.Batches()) {
      Entry& entry = entries_[batch.texture];
      entry.lastFrame = frame_;
      entry.lastDrawnAt = now;
    }
    std::erase_if(entries_, [now](const auto& entry) {
      return entry.first.expired() || now - entry.second.lastDrawnAt > kIdleSeconds;
    });
  }

  // For a texture of this frame. One that cannot be loaded is logged once and stays empty.
  const Copy& Get(const std::shared_ptr<Texture>& texture) {
    Entry& entry = entries_.at(texture);
    if (entry.revision != texture->revision) {
      entry.revision = texture->revision;
      Guarded([&] { entry.bytes = load_(*texture, entry.copy); }, "Cannot load a texture: ");
      KeepWithinBudget();
    }
    return entry.copy;
  }

  void Clear() { entries_.clear(); }

 private:
  // What the present frame draws may exceed the budget; nothing else does.
  static constexpr size_t kBudgetBytes = 64 << 20;
  static constexpr double kIdleSeconds = 60;

  struct Entry {
    Copy copy;
    size_t bytes = 0;
    int revision = -1;
    uint64_t lastFrame = 0;
    double lastDrawnAt = 0;  // engine seconds
  };

  void KeepWithinBudget() {
    size_t total = 0;
    for (const auto& [texture, entry] : entries_) total += entry.bytes;
    while (total > kBudgetBytes) {
      const auto oldest = std::ranges::min_element(
          entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
      if (oldest->second.lastFrame == frame_) return;
      total -= oldest->second.bytes;
      entries_.erase(oldest);
    }
  }

  std::function<size_t(const Texture&, Copy&)> load_;
  std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> entries_;
  uint64_t frame_ = 0;
};

}  // namespace fp
