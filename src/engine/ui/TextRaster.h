#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/LanguageTable.h"

namespace velmo {

// How a text is set, in pixels of the picture it becomes.
struct TextStyle {
  float size = 48;     // the largest size tried
  float minSize = 24;  // sizes are brought down to this to fit; below it only when nothing else fits
  float lineSpacing = 1;
  glm::vec2 align{0.5f, 0.5f};  // 0 left or top, 0.5 middle, 1 right or bottom
  bool wrap = true;
  glm::vec4 color{0x5B / 255.f, 0x3A / 255.f, 0x3F / 255.f, 1};
  int outline = 0;  // pixels around each glyph, in outlineColor
  glm::vec4 outlineColor{1};
  glm::ivec2 shadowOffset{0};  // pixels right and down; (0, 0): no shadow
  glm::vec4 shadowColor{0, 0, 0, 0.35f};
  Language language = Language::English;
  bool operator==(const TextStyle&) const = default;
};

// A text set into a box: its lines, the size chosen, and (when asked) its pixels, as small as the ink.
struct TextImage {
  int width = 0, height = 0;       // pixels of the picture
  std::vector<std::uint8_t> rgba;  // straight alpha, top row first
  int pixelSize = 0;               // the font size chosen
  bool belowMinimum = false;       // it fitted only under minSize
  bool fits = false;               // within the box (false only for a box too small for any size)
  std::vector<std::string> lines;
  std::vector<int> lineWidths;
  glm::ivec2 offset{0};  // where the picture's top-left corner lies in the box, y down
};

// Sets text with SDL_ttf, shaped by HarfBuzz. Latin text in Quicksand Bold; Chinese text, and any character the
// Latin face lacks, in WenQuanYi Micro Hei. Lines break at spaces and between CJK characters (keeping closing
// marks off a line's start), and a word too long for the box breaks where it must.
class TextRaster {
 public:
  // Where the faces are read from.
  static std::string latinFont;
  static std::string cjkFont;

  // Sets `text` into a box of `box` pixels, at the largest size that fits.
  static TextImage Render(std::string_view text, const TextStyle& style, glm::ivec2 box, bool pixels = true);
  // Width of one line at `pixelSize`, as it would be drawn (outline included).
  static int MeasureLine(std::string_view text, const TextStyle& style, int pixelSize);
  // Whether both faces could be opened.
  static bool Available();
};

}  // namespace velmo
