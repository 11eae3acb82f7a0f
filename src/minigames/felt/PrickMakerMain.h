#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Registry.h"
#include "framework/core/Singleton.h"
#include "minigames/felt/FeltData.h"

namespace velmo {
class Camera;
class ScrollView;
class Slider;
class Texture;
struct MeshMaterial;
}  // namespace velmo

namespace velmo::Logic::MaoZhan {

class AssemblyManager;
class DragComponent;
class FingerController;
class MeshDeformer;
class MeshDeformerInput;
class SkeletonAnimController;

// The felt play scene: it loads the model of the level and its woolly shell, has each shell poked into felt in
// turn and sent up to the top bar, then has the parts put together from the bottom bar, and declares the win
// when the last one is in.
class PrickMakerMain : public SingletonMono<PrickMakerMain> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::PrickMakerMain")
  static constexpr int kScreenLayer = 5;
  static constexpr int kCheckBackLayer = 8;  // the plates the hidden-place test casts against
  static constexpr int kCardMeshOrder = 5000;

  Ref<FingerController> fingerController;
  Ref<Node> finishEffect;
  Ref<Node> uiGame;
  Ref<Node> topBar, topBarContent, bottomBar, bottomBarContent;
  Ref<ScrollView> bottomScrollRect;
  Ref<Node> pivotRoot;
  Ref<MeshDeformer> deformer;
  Ref<MeshDeformerInput> input;
  std::vector<ModelInfo> models;
  std::map<std::string, ModelInfo> models_dic;
  Order order;
  int curMeshIndex = 0;
  std::vector<std::string> remainList;  // names of the parts still to place
  ModelInfo mainInfo;
  Ref<Slider> sliderList;
  int pinSlider = 1;
  int cuoSlider = 1;
  bool finish = false;
  int shellModelChildCount = 0;
  Ref<SkeletonAnimController> rigController;
  bool canClick = true;
  Ref<Node> inputClickGo;
  Ref<AssemblyManager> assemblyMgr;
  Ref<Camera> gameCamera;
  bool isProcessing = false;
  bool guideOnePending = false;  // the first hand waits for the next press
  std::vector<Ref<DragComponent>> _dragComList;

  // The part whose shell is being poked, or null.
  const MeshInfo* CurPaintMesh() const;

  void LoadModelsList(const std::string& jsonTxt);
  void PrepareStage();
  const MeshInfo* LoadMesh(int index);
  // Starts the shell change on `owner`; a second start while one runs, or any after the last shell, does nothing.
  void StartLoadNextMesh(Component& owner);
  Routine LoadNextMesh();
  void AssemblePrepareStage();
  Node* AddMesh2TopBar(int index);
  void AddMesh2BottomBar(int index);
  void CheckFinished(const MeshInfo& mi);
  void SetSliderGoHeight();
  void PlayFinishEffect();
  void ShowTopBar(bool show);
  void ShowBottomBar(bool show);
  void ShowFinishUI();
  void SetPivoRootState(bool show);
  void AllDragItemAutoFlyInBody();

  // A part's turn on its card: its pose with the model's start turn added.
  glm::quat CardRotation(const MeshInfo& mi) const;
  // The look of finished felt, of raw wool and of a place still to fill.
  std::shared_ptr<MeshMaterial> FeltMaterial() const;
  std::shared_ptr<MeshMaterial> WoolMaterial(const MeshInfo& mi) const;
  std::shared_ptr<MeshMaterial> SeeThroughMaterial() const;
  static bool DevelopmentBuild();
  static int CardMeshOrder(const Node& card);
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;

 private:
  void LoadMeshInfo();
  void OnLoadModelFinish(Node& modelGo, Node& shellModelGo, const PrickInfo& pi);
  void BackToHub(const std::string& why);
  Node* MakeCard(Node& parent, int index, glm::vec3 at);
  Node* CopyOfPart(Node& card, const MeshInfo& mi);
  Routine FlyAll();
  std::shared_ptr<Texture> grain_, woolGrain_;
  std::vector<int> shellIndices_;
};

}  // namespace velmo::Logic::MaoZhan
