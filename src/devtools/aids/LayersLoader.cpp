/*
 * Reads the skins of a layered picture's JSON export into rectangles. One loader fills a map from
 * the default skin, the other makes a group of each remaining skin, and both walk slots and
 * attachments through the same helpers. Text that is not such an export gives false and leaves the
 * outputs untouched.
 */
#include "devtools/aids/LayersLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace velmo::devtools {
namespace {

using nlohmann::json;

// Accepts a number or a string holding one, so 12.5 and "12.5" read alike. A missing key, another
// type or text that stof rejects gives 0.
float Number(const json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end()) return 0;
  if (it->is_number()) return it->get<float>();
  if (it->is_string()) {
    try {
      return std::stof(it->get<std::string>());
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

LayerRect RectOf(const json& attachment) {
  return {Number(attachment, "x"), Number(attachment, "y"), Number(attachment, "width"), Number(attachment, "height")};
}

// The skins of an export, or null when the text is not one.
const json* Skins(const json& doc) {
  // Text that failed to parse arrives as a discarded value, which is no object, so it is refused
  // here too. The pointer returned points into doc, which must outlive it.
  if (!doc.is_object()) return nullptr;
  const auto it = doc.find("skins");
  return it != doc.end() && it->is_object() ? &*it : nullptr;
}

// Calls `each(attachmentName, attachment)` for every attachment of every slot of one skin.
template <class Each>
void Attachments(const json& skin, Each each) {
  if (!skin.is_object()) return;
  for (const auto& [slot, attachments] : skin.items()) {
    if (!attachments.is_object()) continue;
    for (const auto& [name, attachment] : attachments.items())
      if (attachment.is_object()) each(name, attachment);
  }
}

}  // namespace

bool LayersLoader::LoadTemplatePsdJson(std::string_view text, float& basePixelWidth, float& basePixelHeight,
                                       std::map<std::string, LayerRect>& rectDictionary) {
  const json doc = json::parse(text, nullptr, false);
  const json* skins = Skins(doc);
  if (!skins) {
    log::Warn("not a layered picture's export");
    return false;
  }
  // The base size is fixed here, not read from the export.
  basePixelWidth = 1440;
  basePixelHeight = 2800;
  // An export without a default skin still succeeds and adds no rectangles.
  if (const auto skin = skins->find("default"); skin != skins->end())
    Attachments(*skin, [&](const std::string& name, const json& attachment) {
      // A name found in several slots keeps the rectangle visited last.
      if (name.find("child") == std::string::npos) rectDictionary[name] = RectOf(attachment);
    });
  return true;
}

bool LayersLoaderWithGroup::LoadTemplatePsdJson(std::string_view text, std::vector<Group>& groupList) {
  const json doc = json::parse(text, nullptr, false);
  const json* skins = Skins(doc);
  if (!skins) {
    log::Warn("not a layered picture's export");
    return false;
  }
  for (const auto& [skinName, skin] : skins->items()) {
    if (skinName == "default") continue;
    Group group{skinName, {}};
    Attachments(skin, [&](const std::string& key, const json& attachment) {
      // The name falls back to the attachment's key and the path to the name: key "a" with neither
      // field gives "a" for both.
      const std::string name = attachment.value("name", key);
      group.spritesInfo.push_back({name, attachment.value("path", name), RectOf(attachment)});
    });
    // Groups are added after those already in the list, and a skin without attachments still gives
    // an empty one.
    groupList.push_back(std::move(group));
  }
  return true;
}

}  // namespace velmo::devtools
