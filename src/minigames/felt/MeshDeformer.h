#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/mesh/Collider3D.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Pointer.h"
#include "framework/core/Singleton.h"

namespace velmo {
class MeshFilter;
class MeshCollider3D;
class EffectSource;
struct AudioClip;
}  // namespace velmo

namespace velmo::Logic::MaoZhan {

// A woolly shell being poked: each poke pulls the shell's vertices near the needle onto the part underneath and
// marks them as felt by the blue of their colour.
class MeshDeformer : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::MeshDeformer")
  Ref<MeshFilter> innerMeshFilter, outterMeshFilter;
  float Progress = 0;
  std::vector<glm::vec3> innerVertices, outterVertices;
  std::vector<float> vertexProgress;
  std::vector<glm::vec4> vertexColors;
  Ref<MeshCollider3D> meshCollider;
  float brushSize = 0.3f;
  glm::vec3 center{0};

  void ResetDeformer();
  // `point` in the world; `dt` the frame's time and `range` the needle's reach.
  void AddDeformingForce(const glm::vec3& point, float dt, float range);
  void AddForceToVertex(std::size_t i, const glm::vec3& point, const glm::mat4& toWorld, float dt, float range);
  void LevelingModel();
  float CalculateProgress();

 private:
  void Apply();
};

// The poking stage's finger: while it is held on the poking area the needle follows the touched point on the
// shell and every frame works the wool under it.
class MeshDeformerInput : public SingletonMono<MeshDeformerInput> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::MeshDeformerInput")
  float forceOffset = 0.1f;
  Ref<Node> pnTools;
  bool isCompleteTips = true;
  Ref<MeshDeformer> deformer;
  std::array<Hit3D, 5> results{};
  bool canPaint = false;
  float soundInterval = 0.5f;
  float timer = 0.5f;
  float vTimer = 0;

  glm::vec3 GetCenterPos() const;
  void LoadNextMesh();
  void CompleteCurModel();
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  void HandleInput(float dt);
};

// The poking area: whether the finger is over it.
class InputClick : public Component, public PointerHandler {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::InputClick")
  Ref<Node> devloperClickButton;

  void InputEnter();
  void InputExit();
  void DevloperClick();
  unsigned Handles() const override;
  void OnPointer(const PointerEvent& event) override;
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
};

// The needle's pricks.
class SoundManager : public SingletonMono<SoundManager> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::SoundManager")
  std::vector<std::string> audioClips{"Audios/prick_0.wav", "Audios/prick_1.wav", "Audios/prick_2.wav"};

  void PlayPrickSound();
  void StopPrickSound();

 protected:
  void OnDestroyed() override;

 private:
  EffectSource* source_ = nullptr;
  std::shared_ptr<const AudioClip> clip_;
};

}  // namespace velmo::Logic::MaoZhan
