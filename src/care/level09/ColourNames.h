#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace velmo::Logic::Level9 {

// One named colour of the level's colour table.
struct ColorConfigData {
  std::string ColorName = "黑色";
  int ColorR = 0;
  int ColorG = 0;
  int ColorB = 0;
  std::string English = "Black";
};

// The table's records in the order they stand in the file; the members' keys are not used. Nothing for a text
// that is not a JSON object; a member that is not an object is skipped, missing fields keep their defaults.
std::vector<ColorConfigData> ReadColourTable(std::string_view json);

// Hue (a fraction of the full turn), saturation and value, each 0 to 1; a grey has hue and saturation 0.
glm::vec3 ToHsv(glm::vec3 rgb);

// The name of the table entry nearest to `colour`: the sum of the plain hue, saturation and value differences,
// the first of equals winning. Chinese when `language` contains "Chinese", else English; empty for an empty table.
std::string GetColorName(const std::vector<ColorConfigData>& table, glm::vec4 colour, std::string_view language);

}  // namespace velmo::Logic::Level9
