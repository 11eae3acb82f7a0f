#include "engine/ui/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <tuple>

#include "engine/core/Log.h"

namespace velmo {

std::string TextRaster::latinFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
std::string TextRaster::cjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

namespace {

enum Face { kLatin, kCjk };

// Open faces by face, pixel size and outline; kept for the run, since screens ask for the same few again and again.
class Faces {
 public:
  ~Faces() {
    for (auto& [key, font] : open_)
      if (font) TTF_CloseFont(font);
    if (started_) TTF_Quit();
  }
  TTF_Font* Get(Face face, int px, int outline = 0) {
    const auto key = std::make_tuple(face, px, outline);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (!started_) started_ = TTF_Init() == 0;
    TTF_Font* font = nullptr;
    if (started_) {
      const std::string& path = face == kLatin ? TextRaster::latinFont : TextRaster::cjkFont;
      font = TTF_OpenFontIndex(path.c_str(), px, 0);
      if (!font) {
        log::Error("cannot open the font {}: {}", path, TTF_GetError());
      } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
      }
    }
    open_[key] = font;
    return font;
  }

 private:
  std::map<std::tuple<Face, int, int>, TTF_Font*> open_;
  bool started_ = false;
};

Faces& TheFaces() {
  static Faces faces;
  return faces;
}

// ---- characters

struct Char {
  char32_t cp;
  std::size_t at, len;
};

std::vector<Char> Decode(std::string_view s) {
  std::vector<Char> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({cp, i, std::min(n, s.size() - i)});
    i += n;
  }
  return out;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Kept off the start of a line, and off the end of one.
bool NoStart(char32_t c) {
  return std::u32string_view(U"，。、；：！？）」』》〉】”’,.!?;:)%…·").find(c) != std::u32string_view::npos;
}
bool NoEnd(char32_t c) { return std::u32string_view(U"（「『《〈【“‘(").find(c) != std::u32string_view::npos; }

// ---- runs of one face

struct Run {
  Face face;
  std::string text;
};

std::vector<Run> Runs(std::string_view s, Language language, int px) {
  std::vector<Run> runs;
  TTF_Font* latin = TheFaces().Get(kLatin, px);
  for (const Char& c : Decode(s)) {
    Face face = kCjk;
    if (language == Language::English && latin &&
        (IsSpace(c.cp) || (!IsCjk(c.cp) && TTF_GlyphIsProvided32(latin, c.cp))))
      face = kLatin;
    if (IsSpace(c.cp) && !runs.empty()) face = runs.back().face;  // spaces go with what they follow
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text.append(s.substr(c.at, c.len));
  }
  return runs;
}

void SetScript(TTF_Font* font, const Run& run) {
  bool cjk = false;
  for (const Char& c : Decode(run.text)) cjk = cjk || IsCjk(c.cp);
  TTF_SetFontScriptName(font, cjk ? "Hani" : "Latn");
}

int RunWidth(const Run& run, int px) {
  TTF_Font* font = TheFaces().Get(run.face, px);
  if (!font || run.text.empty()) return 0;
  SetScript(font, run);
  int w = 0, h = 0;
  TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
  return w;
}

// Ink width of a line without outline or shadow.
int InkWidth(std::string_view line, Language language, int px) {
  int w = 0;
  for (const Run& r : Runs(line, language, px)) w += RunWidth(r, px);
  return w;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") s.remove_suffix(3);
  return s;
}

// Pieces that a line may break between: a word with its following spaces, or one CJK character, with marks
// that may not start or end a line held to their neighbour.
std::vector<std::string> Pieces(std::string_view paragraph) {
  std::vector<std::string> out;
  bool joinNext = false;
  const auto chars = Decode(paragraph);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const Char& c = chars[i];
    const std::string_view text = paragraph.substr(c.at, c.len);
    const bool cjk = IsCjk(c.cp) && !IsSpace(c.cp);
    const bool afterSpace = i > 0 && IsSpace(chars[i - 1].cp);
    const bool afterCjk = i > 0 && IsCjk(chars[i - 1].cp) && !IsSpace(chars[i - 1].cp);
    bool breakBefore = cjk || afterSpace || afterCjk;
    if (joinNext || IsSpace(c.cp) || NoStart(c.cp)) breakBefore = false;
    if (out.empty() || breakBefore)
      out.emplace_back(text);
    else
      out.back().append(text);
    joinNext = NoEnd(c.cp);
  }
  return out;
}

struct Layout {
  std::vector<std::string> lines;
  std::vector<int> widths;  // drawn widths
  int width = 0, height = 0, lineHeight = 0, ascent = 0;
  bool fits = false;
};

// Wraps at `wrapAt` pixels of ink when it is given, else at what the box leaves; fits is judged by the box.
Layout LayOut(std::string_view text, const TextStyle& style, glm::ivec2 box, int px, int wrapAt = 0) {
  Layout out;
  const int extraX = 2 * style.outline + std::abs(style.shadowOffset.x);
  const int extraY = 2 * style.outline + std::abs(style.shadowOffset.y);
  const int room = wrapAt > 0 ? wrapAt : box.x - extraX;
  const auto ink = [&](std::string_view s) { return InkWidth(TrimEnd(s), style.language, px); };
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = text.find('\n', start);
    const std::string_view para =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!style.wrap) {
      out.lines.emplace_back(para);
    } else {
      std::string line;
      for (const std::string& piece : Pieces(para)) {
        if (ink(line + piece) <= room) {
          line += piece;
          continue;
        }
        if (!line.empty()) out.lines.emplace_back(TrimEnd(line));
        line.clear();
        if (ink(piece) <= room) {
          line = piece;
          continue;
        }
        // Too long for any line: break it where it must.
        for (const Char& c : Decode(piece)) {
          const std::string_view ch = std::string_view(piece).substr(c.at, c.len);
          if (!line.empty() && ink(line + std::string(ch)) > room) {
            out.lines.emplace_back(TrimEnd(line));
            line.clear();
          }
          line.append(ch);
        }
      }
      out.lines.emplace_back(TrimEnd(line));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  // Metrics of the faces the text uses.
  bool used[2] = {false, false};
  for (const auto& line : out.lines)
    for (const Run& r : Runs(line, style.language, px)) used[r.face] = true;
  if (!used[kLatin] && !used[kCjk]) used[style.language == Language::English ? kLatin : kCjk] = true;
  int skip = 0, height = 0;
  for (Face f : {kLatin, kCjk})
    if (TTF_Font* font = used[f] ? TheFaces().Get(f, px) : nullptr) {
      skip = std::max(skip, TTF_FontLineSkip(font));
      height = std::max(height, TTF_FontHeight(font));
      out.ascent = std::max(out.ascent, TTF_FontAscent(font));
    }
  out.lineHeight = static_cast<int>(std::lround(skip * style.lineSpacing));
  out.fits = true;
  for (const auto& line : out.lines) {
    const int w = InkWidth(line, style.language, px) + extraX;
    out.widths.push_back(w);
    out.width = std::max(out.width, w);
    out.fits = out.fits && w <= box.x;
  }
  out.height = static_cast<int>(out.lines.size() - 1) * out.lineHeight + height + extraY;
  out.fits = out.fits && out.height <= box.y;
  return out;
}

// Lays a glyph surface's coverage over `dst` in `color`, straight alpha.
void Over(std::vector<std::uint8_t>& dst, int dw, int dh, SDL_Surface* glyphs, int x0, int y0, glm::vec4 color) {
  SDL_Surface* s = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                       ? glyphs
                       : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  SDL_LockSurface(s);
  const float cr = color.x * 255, cg = color.y * 255, cb = color.z * 255;
  for (int y = std::max(0, -y0); y < s->h && y0 + y < dh; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    std::uint8_t* out = &dst[(static_cast<std::size_t>(y0 + y) * dw) * 4];
    for (int x = std::max(0, -x0); x < s->w && x0 + x < dw; ++x) {
      const std::uint32_t coverage = row[x] >> 24;
      if (coverage == 0) continue;
      std::uint8_t* d = out + static_cast<std::size_t>(x0 + x) * 4;
      const float sa = coverage / 255.f * color.w;
      const float da = d[3] / 255.f;
      const float keep = da * (1 - sa);
      const float oa = sa + keep;
      if (oa <= 0) continue;
      d[0] = static_cast<std::uint8_t>((cr * sa + d[0] * keep) / oa + 0.5f);
      d[1] = static_cast<std::uint8_t>((cg * sa + d[1] * keep) / oa + 0.5f);
      d[2] = static_cast<std::uint8_t>((cb * sa + d[2] * keep) / oa + 0.5f);
      d[3] = static_cast<std::uint8_t>(oa * 255 + 0.5f);
    }
  }
  SDL_UnlockSurface(s);
  if (s != glyphs) SDL_FreeSurface(s);
}

// One run's glyphs, plain and outlined, and where its plain glyphs stand in the picture.
struct Inked {
  SDL_Surface* plain = nullptr;
  SDL_Surface* outlined = nullptr;
  glm::ivec2 at{0};
};

std::vector<Inked> Ink(const Layout& layout, const TextStyle& style, int px) {
  const SDL_Color white{255, 255, 255, 255};
  std::vector<Inked> out;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    int x = static_cast<int>(std::lround((layout.width - layout.widths[i]) * style.align.x));
    const int top = static_cast<int>(i) * layout.lineHeight;
    for (const Run& run : Runs(layout.lines[i], style.language, px)) {
      TTF_Font* plain = TheFaces().Get(run.face, px);
      if (!plain || run.text.empty()) continue;
      Inked inked;
      SetScript(plain, run);
      inked.plain = TTF_RenderUTF8_Blended(plain, run.text.c_str(), white);
      if (style.outline > 0)
        if (TTF_Font* outlined = TheFaces().Get(run.face, px, style.outline)) {
          SetScript(outlined, run);
          inked.outlined = TTF_RenderUTF8_Blended(outlined, run.text.c_str(), white);
        }
      inked.at = {x + style.outline, top + layout.ascent - TTF_FontAscent(plain) + style.outline};
      out.push_back(inked);
      x += RunWidth(run, px);
    }
  }
  return out;
}

// Whether a single paragraph, wrapped at `px`, ends in a line of one piece under a quarter of the width.
bool Widowed(std::string_view text, const TextStyle& style, glm::ivec2 box, int px) {
  if (!style.wrap || text.find('\n') != std::string_view::npos) return false;
  const Layout layout = LayOut(text, style, box, px);
  if (layout.lines.size() < 2) return false;
  const std::string& last = layout.lines.back();
  return Pieces(last).size() == 1 && layout.widths.back() * 4 < box.x;
}

}  // namespace

bool TextRaster::Available() { return TheFaces().Get(kLatin, 16) && TheFaces().Get(kCjk, 16); }

int TextRaster::MeasureLine(std::string_view text, const TextStyle& style, int pixelSize) {
  return InkWidth(text, style.language, pixelSize) + 2 * style.outline + std::abs(style.shadowOffset.x);
}

TextImage TextRaster::Render(std::string_view text, const TextStyle& style, glm::ivec2 box, bool pixels) {
  TextImage out;
  const int hi = std::max(1, static_cast<int>(std::floor(style.size)));
  const int lo = std::clamp(static_cast<int>(std::floor(style.minSize)), 1, hi);
  // The largest size in [a, b] that fits, or none.
  const auto largest = [&](int a, int b) -> std::optional<int> {
    if (a > b || !LayOut(text, style, box, a).fits) return std::nullopt;
    while (a < b) {
      const int mid = (a + b + 1) / 2;
      if (LayOut(text, style, box, mid).fits)
        a = mid;
      else
        b = mid - 1;
    }
    return a;
  };
  int px = hi;
  if (!LayOut(text, style, box, hi).fits) {
    if (auto found = largest(lo, hi - 1)) {
      // Wrapping makes fit a little uneven across sizes: take any larger size that also fits.
      px = *found;
      while (px < hi - 1 && LayOut(text, style, box, px + 1).fits) ++px;
    } else if (auto small = largest(1, lo - 1)) {
      px = *small;
      out.belowMinimum = true;
    } else {
      px = 1;
      out.belowMinimum = true;
    }
  }
  if (Widowed(text, style, box, px)) {
    // A lone short word or character under a full line (one character of Chinese on a line of its own) reads
    // badly: a slightly smaller size that keeps it on the line above is better, when there is one.
    const std::size_t lines = LayOut(text, style, box, px).lines.size();
    for (int smaller = px - 1; smaller >= std::max(lo, px * 17 / 20); --smaller) {
      const Layout l = LayOut(text, style, box, smaller);
      if (l.fits && l.lines.size() < lines) {
        px = smaller;
        break;
      }
    }
  }
  Layout layout = LayOut(text, style, box, px);
  if (style.wrap && style.align.x == 0.5f && layout.lines.size() > 1 && text.find('\n') == std::string_view::npos) {
    // Centred words wrapped over a full line and a short one read unevenly ("six characters and two"): wrap at
    // the narrowest width that still needs no more lines, so the lines come out about as long as each other.
    const int extraX = 2 * style.outline + std::abs(style.shadowOffset.x);
    int lo = 1, hi = box.x - extraX;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (LayOut(text, style, box, px, mid).lines.size() <= layout.lines.size())
        hi = mid;
      else
        lo = mid + 1;
    }
    Layout even = LayOut(text, style, box, px, hi);
    if (even.lines.size() == layout.lines.size() && even.fits) layout = std::move(even);
  }
  out.pixelSize = px;
  out.fits = layout.fits;
  out.lines = layout.lines;
  out.lineWidths = layout.widths;
  out.width = layout.width;
  out.height = layout.height;
  out.offset = {static_cast<int>(std::lround((box.x - out.width) * style.align.x)),
                static_cast<int>(std::lround((box.y - out.height) * style.align.y))};
  if (!pixels || out.width <= 0 || out.height <= 0) return out;

  out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
  const glm::ivec2 s = style.shadowOffset;
  const glm::ivec2 base{std::max(0, -s.x), std::max(0, -s.y)};
  const auto inked = Ink(layout, style, px);
  const int o = style.outline;
  // Every shadow, then every outline, then the letters, so no run's shadow falls on another's letters.
  if (s != glm::ivec2(0))
    for (const Inked& k : inked) {
      if (SDL_Surface* shape = k.outlined ? k.outlined : k.plain)
        Over(out.rgba, out.width, out.height, shape, base.x + s.x + k.at.x - (k.outlined ? o : 0),
             base.y + s.y + k.at.y - (k.outlined ? o : 0), style.shadowColor);
    }
  for (const Inked& k : inked)
    if (k.outlined)
      Over(out.rgba, out.width, out.height, k.outlined, base.x + k.at.x - o, base.y + k.at.y - o, style.outlineColor);
  for (const Inked& k : inked)
    if (k.plain) Over(out.rgba, out.width, out.height, k.plain, base.x + k.at.x, base.y + k.at.y, style.color);
  for (const Inked& k : inked) {
    SDL_FreeSurface(k.plain);
    SDL_FreeSurface(k.outlined);
  }
  return out;
}

}  // namespace velmo
