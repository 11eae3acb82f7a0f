#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Doc.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/rig/ClipPlayer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Node;

// Keys a layout's nodes with rig clips, by node name ("." for its own node, or a path below it). There `show`
// switches a node on and off, and alpha and colour tint what the node draws. What a clip does not key stands as
// the node stood when first enabled. It plays again from the start whenever it is enabled again.
class Animator : public Component {
 public:
  VELMO_COMPONENT("Animator")

  // Layout fields.
  Doc clips;
  std::string play;
  bool loop = false;
  float speed = 1;

  // Reads clips (from the `clips` field unless given); fails with file and line.
  void SetClips(const Doc& clips);
  void Play(std::string_view clip, bool loop = false);
  void Play(std::string_view clip, bool loop, std::function<void()> done, Owner owner);
  Done<> PlayToEnd(std::string clip);
  std::string_view Playing() const;
  float NormalisedTime() const { return player_.Normalised(); }
  void SetNormalisedTime(float t);

  Signal<const RigEvent&> events;

  void Step(float dt);
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnEnable() override;

 private:
  class Reader;
  struct Target {
    std::string name;
    std::string where;  // the file and line that first named it
    Ref<Node> node;
    bool bound = false;
    std::array<bool, kChannelCount> keys{};  // keyed by some clip
    std::array<std::optional<glm::vec4>, kChannelCount> keyed;
    // The node as it stood when bound.
    glm::vec3 position{0};
    float turn = 0;
    glm::vec3 scale{1};
    glm::vec4 color{1};
    bool active = true;
  };
  void Bind();
  void Apply();
  bool Start(std::string_view clip, bool loop, std::function<void()> done, Owner owner);

  std::shared_ptr<const std::vector<Clip>> library_ = std::make_shared<const std::vector<Clip>>();
  std::vector<Target> targets_;
  ClipPlayer player_;
  bool parsed_ = false;
  bool bound_ = false;
  bool registered_ = false;
};

}  // namespace velmo
