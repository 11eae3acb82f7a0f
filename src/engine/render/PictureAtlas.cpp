#include "engine/render/PictureAtlas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace velmo {
namespace {

constexpr int kPad = 1;    // a clear border round each picture, so that filtering never reaches a neighbour
constexpr int kRound = 4;  // shelf heights are rounded up to this

struct Span {
  int x, width;
};

// A row of pictures of about one height.
struct Shelf {
  int y, height;
  std::vector<Span> used;  // by x
};

}  // namespace

struct Page {
  std::shared_ptr<Texture> texture;
  std::vector<Shelf> shelves;  // by y
  int bottom = 0;              // the first row under the last shelf
  int pictures = 0;
};

namespace {

std::vector<std::unique_ptr<Page>>& AllPages() {
  static std::vector<std::unique_ptr<Page>> pages;
  return pages;
}

// The left edge of the first gap of `width` in the shelf, or -1.
int GapIn(const Shelf& shelf, int width) {
  int x = 0;
  for (const Span& s : shelf.used) {
    if (s.x - x >= width) return x;
    x = s.x + s.width;
  }
  return PictureAtlas::kPageSize - x >= width ? x : -1;
}

// A place of `need` on the page: in the lowest shelf tall enough and not much taller, or on a new shelf.
bool Take(Page& page, glm::ivec2 need, PixelRect& out) {
  Shelf* best = nullptr;
  int bestX = -1;
  for (Shelf& shelf : page.shelves) {
    if (shelf.height < need.y || (best && shelf.height >= best->height)) continue;
    if (!shelf.used.empty() && shelf.height > need.y + std::max(2 * kRound, need.y / 2)) continue;
    if (const int x = GapIn(shelf, need.x); x >= 0) {
      best = &shelf;
      bestX = x;
    }
  }
  if (!best) {
    const int height = (need.y + kRound - 1) / kRound * kRound;
    if (page.bottom + height > PictureAtlas::kPageSize) return false;
    best = &page.shelves.emplace_back(Shelf{page.bottom, height, {}});
    page.bottom += height;
    bestX = 0;
  }
  const auto at =
      std::lower_bound(best->used.begin(), best->used.end(), bestX, [](const Span& s, int x) { return s.x < x; });
  best->used.insert(at, {bestX, need.x});
  ++page.pictures;
  out = {bestX, best->y, need.x, need.y};
  return true;
}

void GiveBack(Page& page, const PixelRect& slot) {
  for (Shelf& shelf : page.shelves)
    if (shelf.y == slot.y) {
      std::erase_if(shelf.used, [&](const Span& s) { return s.x == slot.x; });
      break;
    }
  while (!page.shelves.empty() && page.shelves.back().used.empty()) page.shelves.pop_back();
  page.bottom = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  if (--page.pictures > 0) return;
  // One empty page is kept, so that a label made again and again does not make a page each time.
  auto& pages = AllPages();
  if (pages.size() > 1) std::erase_if(pages, [&](const auto& p) { return p.get() == &page; });
}

}  // namespace

AtlasPicture::~AtlasPicture() {
  if (page_) GiveBack(*page_, slot_);
}

std::shared_ptr<AtlasPicture> PictureAtlas::Place(glm::ivec2 size, std::span<const std::uint8_t> rgba) {
  if (size.x <= 0 || size.y <= 0) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * 4;
  if (rgba.size() < bytes) {
    log::Error("picture of {}x{} given {} bytes", size.x, size.y, rgba.size());
    return nullptr;
  }
  auto picture = std::make_shared<AtlasPicture>();
  picture->size = size;
  if (size.x > kLargest.x || size.y > kLargest.y) {
    picture->texture = Texture::FromPixels(size, rgba);
    return picture->texture ? picture : nullptr;
  }

  const glm::ivec2 padded = size + 2 * kPad;
  auto& pages = AllPages();
  Page* page = nullptr;
  PixelRect slot;
  for (auto& p : pages)
    if (Take(*p, padded, slot)) {
      page = p.get();
      break;
    }
  if (!page) {
    auto made = std::make_unique<Page>();
    // Only the places given out are ever sampled, each sent with its border: the rest need not be cleared.
    made->texture = Texture::Blank({kPageSize, kPageSize});
    if (!Take(*made, padded, slot)) return nullptr;
    page = pages.emplace_back(std::move(made)).get();
  }

  // The picture goes up with its clear border.
  std::vector<std::uint8_t> framed(static_cast<std::size_t>(padded.x) * padded.y * 4, 0);
  for (int y = 0; y < size.y; ++y)
    std::copy_n(&rgba[static_cast<std::size_t>(y) * size.x * 4], static_cast<std::size_t>(size.x) * 4,
                &framed[(static_cast<std::size_t>(y + kPad) * padded.x + kPad) * 4]);
  page->texture->UploadAt(framed, slot);

  picture->texture = page->texture;
  picture->page_ = page;
  picture->slot_ = slot;
  const glm::vec2 whole(kPageSize);
  picture->uvMin = glm::vec2(slot.x + kPad, slot.y + kPad) / whole;
  picture->uvMax = picture->uvMin + glm::vec2(size) / whole;
  return picture;
}

int PictureAtlas::Pages() { return static_cast<int>(AllPages().size()); }

}  // namespace velmo
