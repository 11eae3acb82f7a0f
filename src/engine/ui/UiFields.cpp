// The screen widgets' choices, as layouts write them.
#include "engine/layout/FieldTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace velmo {
namespace {

// The bool exists to give the lambda a place to run during static initialization, so no other code
// has to call it. The strings are the names layouts use: changing one breaks the layouts that
// contain it, while an enumerator can be renamed here without touching them.
const bool kRegistered = [] {
  FieldTypes::AddEnum<CanvasLayer>("canvas layer", {{"baseByWidth", CanvasLayer::BaseByWidth},
                                                    {"baseByHeight", CanvasLayer::BaseByHeight},
                                                    {"middle", CanvasLayer::Middle},
                                                    {"top", CanvasLayer::Top},
                                                    {"tipsByHeight", CanvasLayer::TipsByHeight},
                                                    {"tipsByWidth", CanvasLayer::TipsByWidth},
                                                    {"blocker", CanvasLayer::Blocker},
                                                    {"world", CanvasLayer::World}});
  // Each call ties one enum type to its own label and names. A new enumerator needs a pair here
  // before layouts can name it.
  FieldTypes::AddEnum<CanvasMatch>(
      "canvas match",
      {{"byLayer", CanvasMatch::ByLayer}, {"width", CanvasMatch::Width}, {"height", CanvasMatch::Height}});
  FieldTypes::AddEnum<Image::Type>(
      "image type",
      {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}});
  FieldTypes::AddEnum<Image::Fill>(
      "fill",
      {{"horizontal", Image::Fill::Horizontal}, {"vertical", Image::Fill::Vertical}, {"radial", Image::Fill::Radial}});
  return true;
}();

}  // namespace
}  // namespace velmo
