/*
 * Reads the level's colour table from JSON and finds the entry nearest to a given colour.
 * ReadColourTable builds the records once, and GetColorName scans them in order, passing both
 * sides through ToHsv so that they are compared on the same scale. No state is kept here: the
 * caller owns the table.
 */
#include "care/level09/ColourNames.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/JsonText.h"

namespace velmo::Logic::Level9 {

std::vector<ColorConfigData> ReadColourTable(std::string_view json) {
  std::vector<ColorConfigData> table;
  const auto root = ParseOrderedJson(json);
  if (root.is_discarded() || !root.is_object()) return table;
  for (const auto& [key, value] : root.items()) {
    if (!value.is_object()) continue;
    ColorConfigData entry;
    // A field of the wrong type is treated like a missing one, so the default in `entry` survives.
    const auto text = [&](const char* name, std::string& into) {
      if (auto it = value.find(name); it != value.end() && it->is_string()) into = it->get<std::string>();
    };
    const auto number = [&](const char* name, int& into) {
      if (auto it = value.find(name); it != value.end() && it->is_number()) into = it->get<int>();
    };
    text("ColorName", entry.ColorName);
    number("ColorR", entry.ColorR);
    number("ColorG", entry.ColorG);
    number("ColorB", entry.ColorB);
    text("English", entry.English);
    table.push_back(std::move(entry));
  }
  return table;
}

glm::vec3 ToHsv(glm::vec3 rgb) {
  const float hi = std::max({rgb.x, rgb.y, rgb.z}), lo = std::min({rgb.x, rgb.y, rgb.z});
  const float range = hi - lo;
  float h = 0;
  // A grey has no range to divide by, so its hue stays 0.
  if (range > 0) {
    if (hi == rgb.x)
      h = (rgb.y - rgb.z) / range;
    else if (hi == rgb.y)
      h = 2 + (rgb.z - rgb.x) / range;
    else
      h = 4 + (rgb.x - rgb.y) / range;
    h /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, then -0.083 after the
    // division, and ends at 0.917.
    if (h < 0) h += 1;
  }
  return {h, hi > 0 ? range / hi : 0, hi};
}

std::string GetColorName(const std::vector<ColorConfigData>& table, glm::vec4 colour, std::string_view language) {
  const glm::vec3 c = ToHsv(glm::vec3(colour));
  const ColorConfigData* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& entry : table) {
    // The table stores channels as 0 to 255, while `colour` is expected as 0 to 1.
    const glm::vec3 e = ToHsv(glm::vec3(entry.ColorR, entry.ColorG, entry.ColorB) / 255.0f);
    // No wrap-around on the hue: a red at 0.98 is far from a red at 0.02, as the table was tuned for.
    const float d = std::abs(c.x - e.x) + std::abs(c.y - e.y) + std::abs(c.z - e.z);
    if (d < bestDistance) {
      bestDistance = d;
      best = &entry;
    }
  }
  if (!best) return {};
  return language.find("Chinese") != std::string_view::npos ? best->ColorName : best->English;
}

}  // namespace velmo::Logic::Level9
