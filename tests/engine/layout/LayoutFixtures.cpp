/*
 * Registers the test components and their field types, and answers content references from memory
 * so that layouts load without real sheets. One resolver looks references up in maps filled by its
 * constructor; the other makes up a plain answer for whatever contains a '#'. Both report an
 * unknown reference as empty instead of throwing, which leaves the error, with its file and line,
 * to the layout code. The layout tests work their expected positions and boxes out from the
 * numbers here, so changing one changes those results.
 */
#include "LayoutFixtures.h"

#include "engine/layout/FieldTypes.h"
#include "engine/scene/Registry.h"

namespace velmo::layout_test {

VELMO_REGISTER(Gauge);
VELMO_REGISTER(Journal);
VELMO_REGISTER(Odd);

// The comma operator runs both registrations while the statics are initialised; the constant
// itself just ends up true.
static const bool kTypes = (FieldTypes::AddEnum<Mood>("mood", {{"calm", Mood::Calm}, {"wet", Mood::Wet}}),
                            FieldTypes::AddAsset<Clip>("clip"), true);

TestContent::TestContent() {
  // dog: a body with a tail and a lid, a neck marker and a box marker.
  AddSprite("dog#body", {4, 3}, {2, 1.5f}, {0, 3});
  AddSprite("dog#tail", {2, 1}, {0.5f, 0.5f}, {-2, 4});
  AddSprite("dog#eye", {0.5f, 0.5f}, {0.25f, 0.25f}, {1.5f, 6});
  AddSprite("dog#lid", {1, 1}, {0.5f, 0.5f}, {0, 8});
  AddSprite("dog#knob", {1, 1}, {0.5f, 0.5f}, {1, 9});
  AddMarker("dog#neck", {.at = {1, 5}});
  AddMarker("dog#lid-box", {.shape = Marker::Shape::Box, .at = {2, 2}, .size = {3, 1}});
  clips_["sounds#snip"] = std::make_shared<Clip>(Clip{"snip"});
}

SpritePtr TestContent::AddSprite(const std::string& ref, glm::vec2 size, glm::vec2 pivot, glm::vec2 drawnAt) {
  auto s = std::make_shared<Sprite>();
  // Without a '#' the search gives npos, and adding 1 wraps it to 0, so the whole reference
  // becomes the name.
  s->name = ref.substr(ref.find('#') + 1);
  s->size = size;
  s->pivot = pivot;
  s->drawnAt = drawnAt;
  return sprites_[ref] = s;
}

SpritePtr TestContent::FindSprite(std::string_view ref) const {
  const auto it = sprites_.find(ref);
  return it == sprites_.end() ? nullptr : it->second;
}

std::optional<Marker> TestContent::FindMarker(std::string_view ref) const {
  const auto it = markers_.find(ref);
  return it == markers_.end() ? std::nullopt : std::optional<Marker>(it->second);
}

std::shared_ptr<const void> TestContent::FindAsset(std::type_index type, std::string_view ref) const {
  // The result has lost its type, so the caller must cast it back. Handing out a clip for another
  // type would make that cast wrong.
  if (type != typeid(Clip)) return nullptr;
  const auto it = clips_.find(ref);
  return it == clips_.end() ? nullptr : it->second;
}

SpritePtr StandInContent::FindSprite(std::string_view ref) const {
  if (ref.find('#') == std::string_view::npos) return nullptr;
  // A new sprite on each call: two lookups of one reference do not compare equal here, unlike in
  // the hand-made content.
  auto s = std::make_shared<Sprite>();
  s->name = std::string(ref.substr(ref.find('#') + 1));
  s->size = {1, 1};
  s->pivot = {0.5f, 0.5f};
  return s;
}

std::optional<Marker> StandInContent::FindMarker(std::string_view ref) const {
  if (ref.find('#') == std::string_view::npos) return std::nullopt;
  // A box rather than a point, so that a `box` key accepts it too.
  return Marker{.shape = Marker::Shape::Box, .size = {1, 1}};
}

}  // namespace velmo::layout_test
