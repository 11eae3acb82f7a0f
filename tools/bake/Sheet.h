#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Content.h"

namespace velmo::bake {

// Straight-alpha RGBA pixels, top row first.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};
// A picture for people to look at (a preview, a contact sheet), as PNG.
void WritePng(const Image& image, const std::string& path);
// A sheet page, as the game reads it (see page::Encode): lossy unless asked or small.
void WritePage(const Image& image, const std::string& path, bool lossless = false);
// Threads of the bake that have nothing left to do (negative: taken back), lent to pages still being encoded.
void LendIdleThreads(int threads);
// The parts of `rect` on `page` worth drawing, in its pixels from its top-left corner (x0, y0, x1, y1): what lies
// outside them is clear, and so is what filtering brings into them from outside. Empty when the whole rectangle
// is, near enough, worth drawing.
std::vector<glm::ivec4> CoverOf(const Image& page, glm::ivec4 rect);

struct SheetSource;

struct SheetSprite {
  std::string id;       // what references name: the group's id, or "id@variant"
  std::string name;     // what code sees
  std::string variant;  // empty for the plain look
  int line = 0;
  std::size_t element = 0;  // index into the sheet's groups, for rendering
  float density = 1;
  glm::vec2 origin{0};  // the sheet point that is (0, 0) in the game
  std::optional<glm::vec2> pivot;
  std::optional<glm::vec4> frame;  // x y w h, sheet units
  std::optional<glm::vec4> slice;  // l t r b, sheet units
  bool outline = false;
  bool apart = false;  // drawn only into the sheets that take it
  // A sprite taken from another sheet: drawn there, as that sheet draws its sprite `fromSprite`.
  std::shared_ptr<const SheetSource> from;
  std::size_t fromSprite = 0;
};

struct SheetMarker {
  enum class Kind { Point, Box, Outline } kind = Kind::Point;
  std::string id;
  int line = 0;
  glm::vec2 at{0};                // point, or the middle of a box; world units from the origin, y up
  float radius = 0;               // point
  glm::vec2 size{0};              // box
  std::vector<glm::vec2> points;  // outline
};

// A sheet as authored: its sprites and markers, not yet drawn.
struct SheetSource {
  std::string rel;
  std::string text;                        // the sheet's markup with its includes' defs and styles added
  std::vector<std::string> includes;       // content paths of included files
  std::vector<std::string> includeMisses;  // places looked at before them
  glm::vec4 viewBox{0};                    // x y w h
  float density = 1;
  bool lossless = false;  // data-lossless: its pages keep every colour exactly
  std::vector<SheetSprite> sprites;
  std::vector<SheetMarker> markers;
  // Selector paths (":root > :nth-child(3) > ...") of every group a sprite needs shown, by element index.
  std::vector<std::vector<std::string>> showPaths;
  std::vector<std::string> markerPaths;
  // Offsets of the inner text of each `<style data-variant>`, and its variant.
  struct VariantStyle {
    std::string variant;
    std::size_t begin, end;
  };
  std::vector<VariantStyle> variantStyles;
  // Ids of top-level and folder groups, for preview's --show and --hide.
  std::vector<std::pair<std::string, std::string>> groupPaths;  // id, selector path
};

// Reads a sheet's structure. Throws DocError "content/<rel>:<line>: message".
SheetSource ReadSheet(const ContentTree& tree, const std::string& rel);

struct BakedSprite {
  SheetSprite source;
  Image image;
  glm::vec2 size{0}, pivot{0}, drawnAt{0};
  glm::vec4 slice{0};
  std::vector<std::vector<glm::vec2>> outline;  // polygons about the pivot, world units
  int page = 0;
  glm::ivec4 rect{0};  // in the page, pixels
};

struct BakedSheet {
  std::vector<BakedSprite> sprites;
  std::vector<Image> pages;
};

// Draws and crops every sprite and packs them into atlas pages.
BakedSheet BakeSheet(const SheetSource& sheet);
// The packed sheet as "<stem>.sheet.json" and "<stem>.page<N>.vpage" below `outDir`; returns the files written.
std::vector<std::string> WriteSheet(const SheetSource& sheet, const BakedSheet& baked, const std::string& outDir);

// Whole-sheet picture at the sheet's density, markers never drawn, variant styles off.
Image RenderPreview(const SheetSource& sheet, const std::vector<std::string>& show,
                    const std::vector<std::string>& hide);
// Every sprite on a grid, labelled with its name.
Image RenderContactSheet(const BakedSheet& baked);

// Simplified outer outlines of the pixels at least half covered, in pixel units (y down).
std::vector<std::vector<glm::vec2>> TraceOutline(const Image& image, float tolerance);

}  // namespace velmo::bake
