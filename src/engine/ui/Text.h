#pragma once
#include <memory>
#include <string>

#include "engine/render/PictureAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextRaster.h"

namespace velmo {

// Text in its rectangle: wrapped to the width, brought down in size (to minFontSize, and below only when nothing
// else fits) so that it never spills out, aligned, optionally outlined and shadowed. Holding `textId`, it shows
// that text of the language table and follows language changes. Drawn from a picture made when the text, its
// style, the language or the rectangle changes, which shares a texture with other texts. Sizes are in canvas units.
class Text : public Graphic {
 public:
  VELMO_COMPONENT("Text")
  Text() { raycastTarget = false; }

  float fontSize = 48;
  float minFontSize = 24;
  float lineSpacing = 1;
  glm::vec2 align{0.5f, 0.5f};  // 0 left or top, 1 right or bottom
  bool wrap = true;
  float outline = 0;
  glm::vec4 outlineColor{1};
  glm::vec2 shadowOffset{0};  // right and down
  glm::vec4 shadowColor{0, 0, 0, 0.35f};

  // Literal text; clears the id.
  void SetText(std::string text);
  // Text from the language table; empty: the literal text.
  void SetTextId(std::string id);
  const std::string& TextId() const { return textId_; }
  // What is shown now.
  const std::string& Shown();

  // The text as set into the current rectangle (lines, chosen size, picture size); laid out now if it changed.
  const TextImage& Layout();
  // The size the text was set at, in canvas units.
  float FittedSize();
  // The rectangle the ink occupies, in the node's space.
  velmo::Rect InkRect();
  // The picture the text is drawn from, or null when nothing is drawn.
  const AtlasPicture* Picture();

  void Draw(DrawList& list) const override;
  void Describe(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  glm::vec4 VertexTint() const override;

 private:
  float PixelsPerUnit() const;
  TextStyle Style() const;
  void Prepare();

  std::string text_, textId_, shown_;
  bool fetch_ = true;  // look the id up again
  std::uint64_t listener_ = 0;

  // The last picture and what it was made from.
  struct Made {
    std::string text;
    TextStyle style;
    glm::ivec2 box{-1};
    float scale = 0;
    bool operator==(const Made&) const = default;
  };
  Made made_;
  bool built_ = false;
  TextImage image_;
  std::shared_ptr<AtlasPicture> picture_;
};

}  // namespace velmo
