#include "BoxLevels.h"

#include <algorithm>
#include <cmath>

#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <numeric>
#include <optional>

namespace velmo::levelgen {
namespace {

// A small random source of our own, so that levels are the same whatever the standard library.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float Real(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 40) / float(1ull << 24); }
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1)); }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Next() % i]);
  }

 private:
  std::uint64_t state_;
};

struct Rect {
  glm::vec2 lo, hi;
  bool Overlaps(const Rect& o, float gap) const {
    return lo.x < o.hi.x + gap && o.lo.x < hi.x + gap && lo.y < o.hi.y + gap && o.lo.y < hi.y + gap;
  }
};

glm::vec2 Footprint(const Thing& t, float turn) {
  const bool across = std::fmod(std::abs(turn), 180.0f) > 45;
  return across ? glm::vec2(t.size.y, t.size.x) : t.size;
}

// Scatters rectangles of these sizes within `area`, apart from each other and from `keepOut`; false when they
// do not fit after many tries.
bool Scatter(Dice& dice, const std::vector<glm::vec2>& sizes, Rect area, const std::vector<Rect>& keepOut, float gap,
             std::vector<glm::vec2>& centres) {
  for (int attempt = 0; attempt < 60; ++attempt) {
    std::vector<Rect> taken = keepOut;
    centres.clear();
    bool ok = true;
    for (const glm::vec2 size : sizes) {
      bool placed = false;
      for (int tries = 0; tries < 400 && !placed; ++tries) {
        const glm::vec2 half = size / 2.0f;
        if (area.hi.x - area.lo.x < size.x || area.hi.y - area.lo.y < size.y) break;
        const glm::vec2 c(dice.Real(area.lo.x + half.x, area.hi.x - half.x),
                          dice.Real(area.lo.y + half.y, area.hi.y - half.y));
        const Rect r{c - half, c + half};
        if (std::any_of(taken.begin(), taken.end(), [&](const Rect& t) { return r.Overlaps(t, gap); })) continue;
        taken.push_back(r);
        centres.push_back(c);
        placed = true;
      }
      if (!placed) {
        ok = false;
        break;
      }
    }
    if (ok) return true;
  }
  return false;
}

float Progress(int i, int count) { return count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0; }

// The first box stands out from the vanity's pink table.
const char* const kTrays[] = {"tray@sky", "tray@mint", "tray@wood", "tray@lilac", "tray@butter", "tray@rose"};
const char* const kCases[] = {"shelf@wood", "shelf@rose", "shelf@mint", "shelf@sky", "shelf@lilac", "shelf@butter"};

}  // namespace

Recipe ReadRecipe(const Doc& doc) {
  Recipe r;
  r.seed = static_cast<unsigned>(doc.Int("seed", 1));
  for (const Doc& t : doc["things"].Items())
    r.things.push_back(
        {t[0].Text(), t[1].Text(), {t[2].Float(), t[3].Float()}, t.Size() > 4 && t[4].Text() == "upright"});
  if (r.things.size() < 12) doc["things"].Fail("the box games need at least twelve things");
  r.packing = doc.Int("packing", 0);
  r.storage = doc.Int("storage", 0);
  r.pairs = doc.Int("pairs", 0);
  return r;
}

// Packing: things laid in rows inside the tray with clearance, the tray cut to what they fill, then the things
// scattered above it. Later levels hold more things and leave less room.
std::vector<PackingLevel> MakePacking(const Recipe& recipe) {
  std::vector<PackingLevel> levels;
  for (int i = 0; i < recipe.packing; ++i) {
    const float t = Progress(i, recipe.packing);
    Dice dice(recipe.seed * 1000003ull + 101 + static_cast<unsigned>(i));
    // Even the first box holds seven things, as many as its shallow box can be proved to take every time; the
    // last ones hold twelve.
    const int wanted = 7 + static_cast<int>(std::lround(t * 5));
    // Early boxes are wide and shallow, standing low in the view; later ones may fill more of it.
    const float maxWidth = std::min(10.0f + t * 4.0f, 2 * kPackingHalfWidth - 2.4f);
    const float maxHeight = 7.0f + t * 2.5f;
    for (int attempt = 0;; ++attempt) {
      PackingLevel level;
      level.number = i + 1;
      level.box = kTrays[(i / 3) % 6];
      std::vector<Thing> pool = recipe.things;
      dice.Shuffle(pool);
      std::vector<std::pair<Thing, float>> chosen;
      float widest = 0;
      for (const Thing& thing : pool) {
        if (static_cast<int>(chosen.size()) == wanted) break;
        // Upright or lying on either side; never upside down, which reads as a mistake (a cactus, a candle).
        static constexpr float kTurns[] = {0, 90, 270};
        const float turn = thing.upright ? 0 : kTurns[dice.Int(0, 2)];
        const glm::vec2 fp = Footprint(thing, turn);
        if (fp.x + 2 * kClearance > maxWidth || fp.y + 2 * kClearance > maxHeight - 0.5f) continue;
        chosen.emplace_back(thing, turn);
        widest = std::max(widest, fp.x);
      }
      // Laid within a width, each thing as low, then as far left, as it fits; of the widths that hold them all,
      // the one that leaves the smallest box that is not a long strip.
      struct Laying {
        std::vector<std::pair<Placed, glm::vec2>> laid;  // thing, its footprint
        float width = 0, height = 0;
      };
      std::vector<Rect> rests;
      std::vector<float> xs, ys;
      const auto lay = [&](const std::vector<std::pair<Thing, float>>& things, float limit) {
        Laying out;
        rests.clear();
        for (const auto& [thing, turn] : things) {
          const glm::vec2 fp = Footprint(thing, turn);
          xs.assign(1, kClearance);
          ys.assign(1, kClearance);
          for (const Rect& r : rests) {
            xs.push_back(r.hi.x + kClearance);
            ys.push_back(r.hi.y + kClearance);
          }
          std::optional<glm::vec2> best;
          for (const float y0 : ys)
            for (const float x0 : xs) {
              if (x0 + fp.x + kClearance > limit + 1e-4f || y0 + fp.y + kClearance > maxHeight) continue;
              const Rect r{{x0, y0}, {x0 + fp.x, y0 + fp.y}};
              if (std::any_of(rests.begin(), rests.end(),
                              [&](const Rect& o) { return r.Overlaps(o, kClearance - 1e-4f); }))
                continue;
              const float top = y0 + fp.y;
              if (!best || top < best->y - 1e-4f || (std::abs(top - best->y) <= 1e-4f && x0 < best->x))
                best = glm::vec2(x0, top);
            }
          if (!best) continue;
          const glm::vec2 lo(best->x, best->y - fp.y);
          rests.push_back({lo, lo + fp});
          out.laid.emplace_back(Placed{thing, turn, {}, lo + fp / 2.0f}, fp);
          out.width = std::max(out.width, lo.x + fp.x + kClearance);
          out.height = std::max(out.height, lo.y + fp.y + kClearance);
        }
        return out;
      };
      const auto cost = [](const Laying& l) {
        const float aspect = std::max(l.width / l.height, l.height / l.width);
        return l.width * l.height * std::max(1.0f, aspect / 1.8f);
      };
      // The things as dealt, and then turned other ways (those that may lie down), each tallest first or largest
      // first.
      std::optional<Laying> tightest;
      for (int variant = 0; variant < 8; ++variant) {
        std::vector<std::pair<Thing, float>> turned = chosen;
        float wide = widest;
        if (variant > 0) {
          wide = 0;
          for (std::size_t k = 0; k < turned.size(); ++k) {
            auto& [thing, turn] = turned[k];
            static constexpr float kTurns[] = {0, 90, 270};
            if (!thing.upright) turn = kTurns[dice.Int(0, 2)];
            const glm::vec2 fp = Footprint(thing, turn);
            if (fp.x + 2 * kClearance > maxWidth || fp.y + 2 * kClearance > maxHeight - 0.5f) turn = chosen[k].second;
            wide = std::max(wide, Footprint(thing, turn).x);
          }
        }
        std::sort(turned.begin(), turned.end(), [variant](const auto& a, const auto& b) {
          const glm::vec2 fa = Footprint(a.first, a.second), fb = Footprint(b.first, b.second);
          const float ka = variant % 2 ? fa.x * fa.y : fa.y, kb = variant % 2 ? fb.x * fb.y : fb.y;
          return ka != kb ? ka > kb : a.first.id < b.first.id;
        });
        for (float limit = wide + 2 * kClearance; limit <= maxWidth + 1e-4f; limit += 0.5f) {
          Laying l = lay(turned, limit);
          if (l.laid.size() < turned.size()) continue;
          if (!tightest || cost(l) < cost(*tightest) - 1e-3f) tightest = std::move(l);
        }
      }
      if (!tightest) tightest = lay(chosen, maxWidth);
      auto& laid = tightest->laid;
      const float width = tightest->width, height = tightest->height;
      // A thing that found no room: another deal of the set, rather than a box with fewer things than asked for.
      if (static_cast<int>(laid.size()) < wanted && attempt < 40) continue;
      // Early trays leave room to spare; late ones only the clearance.
      const float slack = (1 - t) * 0.8f;
      level.inside = {width + slack, height + slack};
      // The box's front face stands on the bottom of the view with a little room.
      const float bottom = -15.0f + 1.0f + kBoxFace;
      level.boxAt = {0, bottom + kBoxWall + level.inside.y / 2};
      const glm::vec2 corner = level.boxAt - level.inside / 2.0f + glm::vec2(slack / 2);
      std::vector<glm::vec2> sizes;
      for (auto& [p, fp] : laid) {
        p.solved += corner;
        sizes.push_back(fp);
      }
      const Rect tray{level.boxAt - level.inside / 2.0f - 0.6f, level.boxAt + level.inside / 2.0f + 0.6f};
      // The things lie on the table top, below where it meets the wall.
      const Rect area{{-kPackingHalfWidth + 0.3f, tray.hi.y + 0.4f}, {kPackingHalfWidth - 0.3f, kPackingTableTop}};
      std::vector<glm::vec2> starts;
      if (!Scatter(dice, sizes, area, {tray}, 0.35f, starts)) {
        if (attempt < 20) continue;
        // Nothing in the set makes this impossible; a recipe that does fails the bake.
        throw DocError("packing level " + std::to_string(i + 1) + ": the things do not fit around the tray");
      }
      for (std::size_t k = 0; k < laid.size(); ++k) {
        laid[k].first.start = starts[k];
        level.things.push_back(laid[k].first);
      }
      levels.push_back(std::move(level));
      break;
    }
  }
  return levels;
}

// Storage: a shelf of compartments, one a thing, each sized to its thing with room round it; the things wait
// below, turned a little, to be dragged into the places their silhouettes show.
std::vector<StorageLevel> MakeStorage(const Recipe& recipe) {
  std::vector<StorageLevel> levels;
  const float halfWidth = 20.0f * 1080 / 1920;
  for (int i = 0; i < recipe.storage; ++i) {
    const float t = Progress(i, recipe.storage);
    Dice dice(recipe.seed * 1000003ull + 20011 + static_cast<unsigned>(i));
    const int wanted = 6 + static_cast<int>(std::lround(t * 6));
    for (int attempt = 0;; ++attempt) {
      StorageLevel level;
      level.number = i + 1;
      level.box = kCases[(i / 2) % 6];
      std::vector<Thing> pool = recipe.things;
      dice.Shuffle(pool);
      pool.resize(static_cast<std::size_t>(wanted));
      // A cell holds the largest thing with room round it; the things are shrunk when the shelf would be wider
      // or taller than the view allows, so the shelf takes the columns that shrink them least.
      glm::vec2 cell(0);
      for (const Thing& thing : pool) cell = glm::max(cell, thing.size);
      const float pad = 0.7f - 0.35f * t;
      // The frame, its crown and its feet stand round the cells; the crown stays below the top bar, and the feet
      // leave the lower part of the view to the loose things.
      const glm::vec2 room(2 * halfWidth - 2 * kShelfSide - 0.6f, 15.5f);
      int columns = 1, rows = wanted;
      level.scale = 0;
      for (int c = 1; c <= wanted; ++c) {
        const int r = (wanted + c - 1) / c;
        const glm::vec2 natural = (cell + glm::vec2(2 * pad)) * glm::vec2(c, r);
        const float scale = std::min({1.3f, room.x / natural.x, room.y / natural.y});
        if (scale > level.scale + 0.02f || (scale > level.scale - 0.02f && c * r < columns * rows)) {
          columns = c;
          rows = r;
          level.scale = scale;
        }
      }
      cell = (cell + glm::vec2(2 * pad)) * level.scale;
      level.cell = cell;
      level.columns = columns;
      level.rows = rows;
      level.boxSize = cell * glm::vec2(columns, rows);
      level.boxAt = {0, kShelfCrown - kShelfTop - level.boxSize.y / 2};
      const glm::vec2 corner = level.boxAt + glm::vec2(-level.boxSize.x / 2, level.boxSize.y / 2);
      std::vector<glm::vec2> sizes;
      for (int k = 0; k < wanted; ++k) {
        const int c = k % columns, r = k / columns;
        Placed p{pool[static_cast<std::size_t>(k)],
                 0,
                 {},
                 corner + glm::vec2((static_cast<float>(c) + 0.5f) * cell.x, -(static_cast<float>(r) + 0.5f) * cell.y)};
        level.things.push_back(p);
        // The loose things lie turned up to 25 degrees either way, kept apart by their turned frames.
        const float turn = dice.Real(-25, 25);
        const float cs = std::cos(glm::radians(turn)), sn = std::abs(std::sin(glm::radians(turn)));
        const glm::vec2 size = p.thing.size * level.scale;
        sizes.push_back({size.x * cs + size.y * sn, size.x * sn + size.y * cs});
        level.startTurns.push_back(turn);
      }
      const Rect shelf{level.boxAt - level.boxSize / 2.0f - glm::vec2(kShelfSide, kShelfBottom),
                       level.boxAt + level.boxSize / 2.0f + glm::vec2(kShelfSide, kShelfTop)};
      const Rect area{{-halfWidth + 0.4f, -19.0f}, {halfWidth - 0.4f, shelf.lo.y - 0.3f}};
      std::vector<glm::vec2> starts;
      if (!Scatter(dice, sizes, area, {}, 0.2f, starts)) {
        if (attempt < 30) continue;
        throw DocError("storage level " + std::to_string(i + 1) + ": the things do not fit below the shelf");
      }
      for (std::size_t k = 0; k < starts.size(); ++k) level.things[k].start = starts[k];
      levels.push_back(std::move(level));
      break;
    }
  }
  return levels;
}

// Pairs: a heap of pairs in the lower part of the view, more pairs and a closer heap in later levels. The first
// level has the heart earrings as its fifth and sixth things, for the guide.
std::vector<PairLevel> MakePairs(const Recipe& recipe) {
  std::vector<PairLevel> levels;
  const float halfWidth = 20.0f * 1080 / 1920;
  for (int i = 0; i < recipe.pairs; ++i) {
    const float t = Progress(i, recipe.pairs);
    Dice dice(recipe.seed * 1000003ull + 40009 + static_cast<unsigned>(i));
    const int pairCount = 5 + static_cast<int>(std::lround(t * 7));
    std::vector<Thing> pool = recipe.things;
    dice.Shuffle(pool);
    if (i == 0) {
      const auto it =
          std::find_if(pool.begin(), pool.end(), [](const Thing& x) { return x.name == "Storage_erhuan_08"; });
      if (it == pool.end()) throw DocError("the pair game's first level needs the heart earrings");
      std::rotate(pool.begin(), it, it + 1);
    }
    pool.resize(static_cast<std::size_t>(pairCount));
    PairLevel level;
    level.number = i + 1;
    std::vector<Thing> heap;
    for (const Thing& thing : pool) heap.insert(heap.end(), {thing, thing});
    if (i == 0) {
      // The earrings last of the first two pairs dealt: positions 5 and 6 counting the group as 1.
      std::vector<Thing> rest(heap.begin() + 2, heap.end());
      dice.Shuffle(rest);
      heap = {rest[0], rest[1], rest[2], rest[3], heap[0], heap[1]};
      heap.insert(heap.end(), rest.begin() + 4, rest.end());
    } else {
      dice.Shuffle(heap);
    }
    // The heap lies on the table in front of the box, every thing whole in the view once it has risen by the
    // set-up's 3 units; later heaps lie closer, so that the things overlap more.
    const float shrink = 1 - 0.25f * t;
    for (const Thing& thing : heap) {
      Placed p{thing, dice.Real(-35, 35), {}, {}};
      const float cs = std::abs(std::cos(glm::radians(p.turn))), sn = std::abs(std::sin(glm::radians(p.turn)));
      const glm::vec2 size = thing.size * kPairScale;
      const glm::vec2 half = glm::vec2(size.x * cs + size.y * sn, size.x * sn + size.y * cs) / 2.0f;
      const float spreadX = std::max(0.0f, halfWidth - 0.4f - half.x);
      const float top = kPairHeapTop - 3.0f - half.y, bottom = -20.0f + 0.4f - 3.0f + half.y;
      p.start = {dice.Real(-spreadX, spreadX) * shrink, dice.Real(bottom, std::max(bottom, top))};
      level.things.push_back(p);
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace velmo::levelgen
