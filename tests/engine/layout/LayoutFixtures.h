// Small components, content and a stand-in resolver shared by the layout and clone tests.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/layout/ContentResolver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace velmo::layout_test {

enum class Mood { Calm, Wet };
struct Clip {
  std::string name;
};

// A component with a field of every kind layouts can set.
class Gauge : public Component {
 public:
  VELMO_COMPONENT("LayoutTest::Gauge")
  bool flag = false;
  int count = 0;
  float ratio = 0;
  double precise = 0;
  std::string label;
  glm::vec2 size{0};
  glm::vec2 target{0};
  glm::vec3 depth{0};
  glm::vec4 tint{1};
  glm::vec4 shade{1};
  Mood mood = Mood::Calm;
  std::vector<float> steps;
  std::vector<std::string> names;
  SpritePtr picture;
  std::shared_ptr<const Clip> clip;
  Ref<Node> self;
  Ref<Node> rig;
  Ref<Gauge> hand;
  std::vector<Ref<Node>> marks;
  Ref<Node> other;

  void Describe(Fields& f) override {
    f("flag", flag)("count", count)("ratio", ratio)("precise", precise)("label", label)("size", size);
    f("target", target)("depth", depth)("tint", tint)("shade", shade)("mood", mood)("steps", steps);
    f("names", names)("picture", picture)("clip", clip)("self", self)("rig", rig)("hand", hand)("marks", marks);
    f("other", other);
  }
};

// Writes its hooks, with its label, to `Journal::lines`; on creation it also notes whom `buddy` names.
class Journal : public Component {
 public:
  VELMO_COMPONENT("LayoutTest::Journal")
  static inline std::vector<std::string>* lines = nullptr;
  std::string label;
  Ref<Node> buddy;
  void Describe(Fields& f) override { f("label", label)("buddy", buddy); }

 protected:
  void OnCreated() override { Note("created " + label + (buddy ? " buddy=" + buddy->Name() : "")); }
  void OnEnable() override { Note("enabled " + label); }
  void OnStart() override { Note("start " + label); }
  void OnDestroyed() override { Note("destroyed " + label); }

 private:
  void Note(const std::string& line) {
    if (lines) lines->push_back(line);
  }
};

// A field of a type no part of the engine can read or copy.
class Odd : public Component {
 public:
  VELMO_COMPONENT("LayoutTest::Odd")
  glm::mat2 m{1};
  void Describe(Fields& f) override { f("m", m); }
};

// Content made by hand: sprites, markers and assets by reference.
class TestContent : public ContentResolver {
 public:
  TestContent();
  SpritePtr AddSprite(const std::string& ref, glm::vec2 size, glm::vec2 pivot, glm::vec2 drawnAt);
  void AddMarker(const std::string& ref, Marker marker) { markers_[ref] = std::move(marker); }

  SpritePtr FindSprite(std::string_view ref) const override;
  std::optional<Marker> FindMarker(std::string_view ref) const override;
  std::shared_ptr<const void> FindAsset(std::type_index type, std::string_view ref) const override;

 private:
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  std::map<std::string, Marker, std::less<>> markers_;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
};

// Answers every well-formed reference with a stand-in, for checking a layout's keys, fields and node references
// when the sheets are not at hand (the bake checks content references).
class StandInContent : public ContentResolver {
 public:
  SpritePtr FindSprite(std::string_view ref) const override;
  std::optional<Marker> FindMarker(std::string_view ref) const override;
  std::shared_ptr<const void> FindAsset(std::type_index, std::string_view) const override { return nullptr; }
};

}  // namespace velmo::layout_test
