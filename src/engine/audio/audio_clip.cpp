/*
 * Loads Ogg Vorbis clips and shares one AudioClip among all who ask for the same path. A first
 * load locates the file and works out its length from a piece at each end, without decoding the
 * sound. The clip then stays in a map until UnloadUnused finds that nobody else holds it. A failed
 * load is reported and not remembered, so the next request tries again.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "engine/system/diagnostics.h"
#include "engine/system/resources.h"

namespace fp {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loadedClips;

// Shorter than `size` where the file ends.
std::string ReadAt(std::ifstream& file, std::streamoff offset, std::streamoff size) {
  std::string bytes(size, '\0');
  // An earlier read past the end leaves the stream failed, and seeking would then fail too.
  file.clear();
  file.seekg(offset).read(bytes.data(), size);
  bytes.resize(file.gcount());
  return bytes;
}

// The little-endian number `offset` bytes after the last `marker`, or 0.
uint64_t NumberAfter(std::string_view bytes, std::string_view marker, size_t offset, size_t size) {
  const size_t at = bytes.rfind(marker);
  if (at == bytes.npos || at + offset + size > bytes.size()) return 0;
  // Goes from the last byte to the first: 44 AC 00 00 becomes 0xAC44, which is 44100.
  uint64_t number = 0;
  while (size--) number = number << 8 | static_cast<uint8_t>(bytes[at + offset + size]);
  return number;
}

// The first page of an Ogg Vorbis file gives the sample rate and the last the number of samples.
std::optional<double> ReadSeconds(const std::string& path) {
  constexpr std::streamoff kFirstPage = 58, kLargestPage = 65307;
  constexpr std::string_view kLastPageMarker("OggS\0", 5);

  std::ifstream file(path, std::ios::binary | std::ios::ate);
  // The last page starts within this distance of the end. For a shorter file, or one that did not
  // open, the offset is 0.
  const std::streamoff tail = std::max<std::streamoff>(0, file.tellg() - kLargestPage);
  const uint64_t rate = NumberAfter(ReadAt(file, 0, kFirstPage), "\1vorbis", 12, 4);
  const uint64_t samples = NumberAfter(ReadAt(file, tail, kLargestPage), kLastPageMarker, 6, 8);
  if (rate == 0 || samples == 0) return std::nullopt;
  return static_cast<double>(samples) / rate;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  if (const auto found = loadedClips.find(path); found != loadedClips.end()) return found->second;

  const std::optional<std::string> file = Resources::Locate(path, {".ogg"});
  const std::optional<double> seconds = file ? ReadSeconds(*file) : std::nullopt;
  if (!seconds) {
    Diagnostics::Missing(path);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  // Without a slash, `npos` + 1 wraps to 0 and the whole path is the name.
  clip->name_ = path.substr(path.rfind('/') + 1);
  clip->file_ = *file;
  clip->seconds_ = *seconds;
  loadedClips.emplace(path, clip);
  return clip;
}

void AudioClip::UnloadUnused() {
  // A count of 1 is the map's own reference.
  std::erase_if(loadedClips, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace fp
