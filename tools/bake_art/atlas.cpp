/*
 * Turns symbols into packed page images and a text index that tells where each sprite lies.
 * BakeAtlas renders first, because the packer needs sizes in pixels, then lays out the slots,
 * composes and writes the pages, and writes the index at the end. A symbol's position in the list
 * ties these steps together: it is also the index of its bitmap and the id of its slot, so the
 * order of slots on a page does not matter.
 */
#include "bake_art/atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "bake_art/bitmap.h"

namespace fp::art {
namespace {

constexpr int kPageSide = 2048;
// In pixels on each side of a sprite, so the visible parts of two neighbours are at least 4 pixels
// apart.
constexpr int kBorder = 2;

// A sprite and its border; the id is the sprite's number.
using Slot = stbrp_rect;
using Page = std::vector<Slot>;

// Moves as many of `waiting` as fit onto a new page.
Page FillPage(std::vector<Slot>& waiting) {
  stbrp_context packer;
  std::vector<stbrp_node> skyline(kPageSide);
  stbrp_init_target(&packer, kPageSide, kPageSide, skyline.data(), kPageSide);
  stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
  Page page;
  std::ranges::copy_if(waiting, std::back_inserter(page), &Slot::was_packed);
  std::erase_if(waiting, [](const Slot& slot) { return slot.was_packed; });
  return page;
}

// The loop over the waiting slots ends because BakeAtlas caps a bitmap at 2044 pixels a side: with
// its border it is at most 2048, so an empty page takes at least one.
std::vector<Page> LayOut(const std::vector<Symbol>& symbols, const std::vector<Bitmap>& bitmaps) {
  std::vector<Page> pages;
  std::vector<Slot> waiting;
  for (int i = 0; i < std::ssize(symbols); ++i) {
    Slot slot{};
    slot.id = i;
    slot.w = bitmaps[i].Width() + 2 * kBorder;
    slot.h = bitmaps[i].Height() + 2 * kBorder;
    // The slot keeps its zeroed position, and Compose makes the page just large enough for it.
    if (symbols[i].alone) {
      pages.push_back({slot});
    } else {
      waiting.push_back(slot);
    }
  }
  while (!waiting.empty()) pages.push_back(FillPage(waiting));
  return pages;
}

// Trims the page to what its slots cover: a lone sprite of 100x50 gives a picture of 104x54.
Bitmap Compose(const Page& page, const std::vector<Bitmap>& bitmaps) {
  int width = 0;
  int height = 0;
  for (const Slot& slot : page) {
    width = std::max<int>(width, slot.x + slot.w);
    height = std::max<int>(height, slot.y + slot.h);
  }
  Bitmap picture(width, height);
  for (const Slot& slot : page) {
    picture.Paste(bitmaps[slot.id], slot.x + kBorder, slot.y + kBorder, kBorder);
  }
  return picture;
}

// A sheet refuses a repeated id within itself, but sprites of different sheets are first compared
// here.
void CheckPathsAreUnique(const std::vector<Symbol>& symbols) {
  std::map<std::string, std::string> first_seen;
  for (const Symbol& symbol : symbols) {
    if (const auto [first, is_new] = first_seen.emplace(symbol.path, symbol.where); !is_new) {
      throw std::runtime_error(fmt::format("{}: the id \"{}\" is already used at {}", symbol.where,
                                           symbol.path, first->second));
    }
  }
}

}  // namespace

void BakeAtlas(const std::vector<Symbol>& symbols, const std::filesystem::path& index_file) {
  CheckPathsAreUnique(symbols);
  std::vector<Bitmap> bitmaps;
  for (const Symbol& symbol : symbols) {
    bitmaps.push_back(Bitmap::Render(symbol, kPageSide - 2 * kBorder));
  }

  const std::filesystem::path folder = index_file.parent_path();
  const std::string atlas = index_file.stem();
  std::filesystem::create_directories(folder / atlas);
  std::string index;
  // Goes on counting after the last page, so the clean-up starts at the first unused number: 3
  // pages baked over 5 old ones remove 3.pam and 4.pam and stop at the missing 5.pam.
  int page_number = 0;
  for (const Page& page : LayOut(symbols, bitmaps)) {
    const std::string page_file = fmt::format("{}/{}.pam", atlas, page_number++);
    const Bitmap picture = Compose(page, bitmaps);
    picture.WritePam(folder / page_file);
    for (const Slot& slot : page) {
      const Symbol& symbol = symbols[slot.id];
      index +=
          fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}\n", symbol.path, page_file,
                      picture.Width(), picture.Height(), slot.x + kBorder, slot.y + kBorder,
                      bitmaps[slot.id].Width(), bitmaps[slot.id].Height(), symbol.width,
                      symbol.height, fmt::join(symbol.pivot, " "), fmt::join(symbol.slice, " "));
    }
  }
  // Pages left over from a larger bake.
  while (std::filesystem::remove(folder / atlas / fmt::format("{}.pam", page_number++))) {
  }

  // Last, since the build takes a fresh index to mean a finished atlas.
  if (!(std::ofstream(index_file) << index << std::flush)) {
    throw std::runtime_error(index_file.string() + ": cannot be written");
  }
}

}  // namespace fp::art
