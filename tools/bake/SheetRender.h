#pragma once
// What the sheet baker's parts share: drawing with librsvg, and packing.
#include <librsvg/rsvg.h>

#include <string>
#include <vector>

#include "Sheet.h"
#include "engine/assets/Doc.h"

namespace velmo::bake {

constexpr int kMaxSide = 4096;
constexpr int kMargin = 1;    // transparent pixels kept around a tight crop
constexpr int kPadding = 1;   // between sprites on a page
constexpr float kUnit = 100;  // sheet units to the world unit

// The sheet's markup with only `variant`'s variant styles in force (none for the plain look).
std::string VariantText(const SheetSource& sheet, const std::string& variant);

// A parsed sheet with a user style sheet; throws DocError naming `where`.
struct Handle {
  RsvgHandle* h = nullptr;
  Handle(const std::string& text, const std::string& css, const std::string& where) {
    GError* err = nullptr;
    h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &err);
    if (!h) {
      const std::string m = err ? err->message : "cannot be read";
      if (err) g_error_free(err);
      throw DocError(where + ": " + m);
    }
    if (!css.empty() && !rsvg_handle_set_stylesheet(h, reinterpret_cast<const guint8*>(css.data()), css.size(), &err)) {
      const std::string m = err ? err->message : "bad style";
      if (err) g_error_free(err);
      g_object_unref(h);
      throw DocError(where + ": " + m);
    }
  }
  ~Handle() { g_object_unref(h); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

// Forces groups on or off by their selector paths, whatever their own display says.
std::string Css(const std::vector<std::string>& show, const std::vector<std::string>& hide);

// Renders into a cairo surface and returns it as straight alpha. `layer` null draws the whole sheet.
Image Render(const Handle& handle, const char* layer, const RsvgRectangle& viewport, int w, int h,
             const std::string& where);

// Places every sprite on atlas pages and copies their pixels there.
void Pack(BakedSheet& sheet);

}  // namespace velmo::bake
