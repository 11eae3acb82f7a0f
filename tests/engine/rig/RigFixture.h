#pragma once
#include <map>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/assets/Doc.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"

namespace velmo::test {

// A sheet made up in code: sprites and markers by reference, each sprite 1 x 1 with its pivot in the middle.
struct FakeSheet {
  std::map<std::string, glm::vec2> sprites;  // reference -> where it was drawn
  std::map<std::string, glm::vec2> markers;

  SpritePtr Make(const std::string& name, glm::vec2 drawnAt, glm::vec2 size = {1, 1}) const {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->size = size;
    s->pivot = size * 0.5f;
    s->drawnAt = drawnAt;
    return s;
  }
  RigResolvers Resolvers() const {
    return {[this](const Doc& ref) -> SpritePtr {
              auto it = sprites.find(ref.Text());
              return it == sprites.end() ? nullptr : Make(ref.Text(), it->second);
            },
            [this](const Doc& ref) -> std::optional<glm::vec2> {
              auto it = markers.find(ref.Text());
              if (it == markers.end()) return std::nullopt;
              return it->second;
            }};
  }
};

inline FakeSheet DogSheet() {
  return {{{"dog#body", {0, 2}},
           {"dog#tail", {2, 2}},
           {"dog#head", {0, 5}},
           {"dog#eyes-open", {0, 5.5f}},
           {"dog#eyes-closed", {0, 5.4f}},
           {"tools#comb", {9, 9}}},
          {{"dog#neck", {0, 4}}, {"dog#chest", {1, 3}}}};
}

// A rig from YAML text on a fresh node, the way a layout would make it.
class RigTest : public EngineTest {
 protected:
  FakeSheet sheet = DogSheet();

  std::shared_ptr<const RigData> Read(const std::string& yaml, const std::string& name = "dog") {
    const Doc doc = Doc::ParseYaml(yaml, "dog.rigs.yaml");
    return RigData::FromDoc(name, doc[name], sheet.Resolvers());
  }
  Rig& Make(const std::string& yaml, int order = 0) {
    Node& node = world().Create("Dog");
    Rig& rig = node.Add<Rig>();
    rig.order = order;
    rig.SetData(Read(yaml));
    return rig;
  }
  // Collects "clip:event" as they fire.
  void Listen(Rig& rig) {
    rig.events.Add(rig, [this](const RigEvent& e) { log.push_back(std::string(e.clip) + ":" + std::string(e.name)); });
  }
  static glm::vec2 At(const Node& n) { return glm::vec2(n.WorldPosition()); }
};

}  // namespace velmo::test
