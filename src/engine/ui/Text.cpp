/*
 * Shows a string as one picture, rasterized on demand. Setters and language changes only mark the
 * string for fetching; Prepare then compares string, style, pixel box and scale with those of the
 * last picture and renders again only if something differs. Layout, InkRect, Picture and Draw all
 * pass through Prepare, so they agree with each other. Rasterizing works in pixels, and
 * PixelsPerUnit converts from and to canvas units.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace velmo {
namespace {
Texts* TheTexts() { return Engine::Exists() ? Engine::Get().Find<Texts>() : nullptr; }
}  // namespace

void Text::SetText(std::string text) {
  text_ = std::move(text);
  textId_.clear();
  fetch_ = true;
}

void Text::SetTextId(std::string id) {
  textId_ = std::move(id);
  fetch_ = true;
}

const std::string& Text::Shown() {
  // An id wins over the literal text. Without a language table the id itself is shown, so the node
  // is not blank.
  if (fetch_) {
    fetch_ = false;
    Texts* texts = TheTexts();
    if (textId_.empty())
      shown_ = text_;
    else if (texts)
      shown_ = texts->Get(textId_);
    else
      shown_ = textId_;
  }
  return shown_;
}

void Text::OnEnable() {
  if (Texts* texts = TheTexts()) listener_ = texts->onChanged.Add(*this, [this] { fetch_ = true; });
}

void Text::OnDisable() {
  // The table may be gone by now, or may not have existed when this was enabled; 0 stands for no
  // listener.
  if (Texts* texts = TheTexts(); texts && listener_) texts->onChanged.Remove(listener_);
  listener_ = 0;
}

float Text::PixelsPerUnit() const {
  const Canvas* canvas = Canvas::Of(GetNode());
  if (!canvas) return 1;
  if (!canvas->ScreenSpace()) return canvas->pixelsPerUnit;
  auto* ui = Engine::Exists() ? Engine::Get().Find<UiSystem>() : nullptr;
  return ui ? ui->CanvasScale(*canvas) : 1;
}

TextStyle Text::Style() const {
  const float s = PixelsPerUnit();
  TextStyle style;
  style.size = fontSize * s;
  style.minSize = minFontSize * s;
  style.lineSpacing = lineSpacing;
  style.align = align;
  style.wrap = wrap;
  style.color = glm::clamp(color, glm::vec4(0), glm::vec4(1));
  // Opacity is left to VertexTint, so fading a text does not change its style and force a new
  // picture each frame.
  style.color.w = 1;
  style.outline = static_cast<int>(std::lround(outline * s));
  style.outlineColor = outlineColor;
  style.shadowOffset = glm::ivec2(glm::round(shadowOffset * s));
  style.shadowColor = shadowColor;
  if (const Texts* texts = TheTexts()) style.language = texts->Current();
  return style;
}

void Text::Prepare() {
  const float scale = PixelsPerUnit();
  // Rounded down so the picture stays inside the rectangle; the small addition keeps a 199.9999
  // born of float error at 200.
  const glm::ivec2 box = glm::ivec2(glm::floor(LocalRect().Size() * scale + 1e-3f));
  Made now{Shown(), Style(), box, scale};
  // Results that cannot be drawn are kept as well, so the warnings below come once per change and
  // not every frame.
  if (built_ && now == made_) return;
  made_ = std::move(now);
  built_ = true;
  image_ = TextRaster::Render(made_.text, made_.style, made_.box);
  const bool empty = made_.text.empty();
  if (!empty && !image_.fits)
    log::Warn("text \"{}\" cannot fit its {}x{} box at any size: not drawn", made_.text, box.x, box.y);
  else if (!empty && image_.belowMinimum)
    log::Warn("text \"{}\" fits its {}x{} box only below its smallest size", made_.text, box.x, box.y);
  // Text that would spill out is not drawn at all.
  const bool drawn = !empty && image_.fits && image_.width > 0 && image_.height > 0;
  picture_ = drawn ? PictureAtlas::Place({image_.width, image_.height}, image_.rgba) : nullptr;
  image_.rgba = {};  // on the GPU now
}

const TextImage& Text::Layout() {
  Prepare();
  return image_;
}

float Text::FittedSize() { return Layout().pixelSize / PixelsPerUnit(); }

velmo::Rect Text::InkRect() {
  const TextImage& image = Layout();
  // Read after Layout, which may have just replaced it. The image offset runs down from the top
  // left while y runs up here: at scale 2, an offset of 50 pixels puts the top 25 units below the
  // rectangle's top.
  const float s = made_.scale;
  const velmo::Rect r = LocalRect();
  const glm::vec2 topLeft{r.min.x + image.offset.x / s, r.max.y - image.offset.y / s};
  return {{topLeft.x, topLeft.y - image.height / s}, {topLeft.x + image.width / s, topLeft.y}};
}

const AtlasPicture* Text::Picture() {
  Prepare();
  return picture_.get();
}

// White, because the picture already holds its colours; the alpha fades letters, outline and
// shadow together.
glm::vec4 Text::VertexTint() const { return {1, 1, 1, std::clamp(color.w, 0.f, 1.f) * GroupAlpha::AlphaOf(GetNode())}; }

void Text::Draw(DrawList& list) const {
  // Drawing is const, yet the picture is made lazily, so the first draw after a change has to
  // modify the object.
  auto& self = const_cast<Text&>(*this);
  const AtlasPicture* picture = self.Picture();
  if (!picture) return;
  UiGeometry g;
  // The v coordinates are swapped because picture rows run downward and canvas y runs upward.
  g.Quad(self.InkRect(), {picture->uvMin.x, picture->uvMax.y}, {picture->uvMax.x, picture->uvMin.y});
  Submit(list, picture->texture.get(), g);
}

void Text::Describe(Fields& f) {
  Graphic::Describe(f);
  f("text", text_)("textId", textId_)("fontSize", fontSize)("minFontSize", minFontSize)("lineSpacing", lineSpacing)(
      "align", align)("wrap", wrap)("outline", outline)("outlineColor", outlineColor)("shadowOffset", shadowOffset)(
      "shadowColor", shadowColor);
}

VELMO_REGISTER(Text);

}  // namespace velmo
