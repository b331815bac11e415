/*
 * Maps a page file read-only, checks its header against its size and points the view at the pixels
 * inside the mapping. The view is therefore good only while something still shares the mapping.
 */
#include "engine/render/page.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace fp {
namespace {

// %n stores how much was read, and only if all before it matched, so a length of 0 means a wrong
// header.
constexpr char kHeader[] = "P7 WIDTH %4d HEIGHT %4d DEPTH 4 MAXVAL 255 TUPLTYPE RGB_ALPHA ENDHDR%n";
constexpr size_t kLongestHeader = 100;

}  // namespace

Page::Page(const std::string& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw std::runtime_error(file + " is missing");
  const size_t size = ::lseek(descriptor, 0, SEEK_END);
  // An empty file fails here, as mmap refuses a length of 0. The mapping stays after the
  // descriptor is closed.
  void* const start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  ::close(descriptor);
  if (start == MAP_FAILED) throw std::runtime_error(file + " cannot be read");
  // Owned from here on, so the throw below unmaps it too.
  mapping_.reset(start, [size](void* mapped) { ::munmap(mapped, size); });
  ::madvise(start, size, MADV_WILLNEED);

  // The copy ends in a zero, which sscanf needs and the mapping does not promise.
  const std::string header(static_cast<const char*>(start), std::min(size, kLongestHeader));
  int length = 0;
  std::sscanf(header.c_str(), kHeader, &view_.width, &view_.height, &length);
  const size_t offset = length + 1;  // past the line's end
  // The size must match exactly: a 2 by 2 page has 16 bytes after its header and line end, no more
  // and no fewer.
  if (length == 0 || view_.width <= 0 || view_.height <= 0 || offset + view_.Bytes() != size) {
    throw std::runtime_error(file + " is damaged");
  }
  view_.rgba = static_cast<const uint8_t*>(start) + offset;
  charge_ = MemoryCharge(static_cast<int64_t>(view_.Bytes()));
}

}  // namespace fp
