#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "decoration/Catalogue.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Registry.h"

namespace velmo::Logic::ZhuangXiu {

// Floor slots carry this tag: their items dissolve in rather than pop.
inline constexpr const char* kFloorTag = "ZhuangXiudiban";

// A floor (or any item) appearing: the sprite dissolves in while a glint sweeps across it, corner to corner.
class DiBanAnim : public Component {
 public:
  VELMO_COMPONENT("Logic::ZhuangXiu::DiBanAnim")
  Ref<SpriteRenderer> srDiBan;
  Ref<Node> objHighLight;  // its first child draws the glint

  // The glint sweeps while the sprite dissolves in, 1.2 s in all.
  void Play(std::function<void()> endCb);
  // The dissolve first, then the glint raised above everything, about 2.3 s.
  Routine Play(bool nullTemp);
  void Describe(Fields& f) override;

 private:
  // A dissolving material of its own on the sprite, fully hidden, and the glint at the top-left corner.
  void SetUp();
  void Finish();
  void Reveal(float shown);

  MaterialPtr material_;
  float shown_ = 0;
  glm::vec3 topLeft_{0}, bottomRight_{0};
};

// Builds the furniture of a room from a flat list of items named "<group>_<k>": each group becomes a slot,
// k = 0 its default, groups "1" and "2" floors; then shows the defaults and what the player bought.
class FurnitureEffects : public Component {
 public:
  VELMO_COMPONENT("Logic::ZhuangXiu::FurnitureEffects")
  Ref<Node> effectsOriginObj;
  std::vector<Ref<Node>> defaultStaticFurnitureList, defaultFurnitureList, furnitureList, loadedFurnitureList;
  // Group name to group object, in the order they were made.
  std::vector<std::pair<std::string, Ref<Node>>> furnituresParentDic;
  std::vector<Ref<Node>> furnitures;

  static std::string GroupOf(const std::string& itemName);
  static bool IsFloorGroup(const std::string& group) { return group == "1" || group == "2"; }
  Node* Group(const std::string& group) const;

  void DefaultFurnitureInitialize();
  void Load(int routeLevel, const Route& zhuangXiuDatas);
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  void BaseEffectsInstantiate();
  void ParentInstantiate(Node& item);
  // Disabled, with the appearance effect once its controller has loaded.
  void AddAnimator(Node& item);
};

// The root of a room: what the decoration and the home background read of it.
class RoomCtrl : public Component {
 public:
  VELMO_COMPONENT("Logic::ZhuangXiu::RoomCtrl")
  std::vector<Ref<Node>> mFurniture;
  Ref<Node> leftBor, rightBor;
  // Where the decoration's view starts across: the middle of what the room holds, which is not always the middle
  // of its walls. Optional.
  Ref<Node> view;
  std::vector<SpritePtr> mFurSprite;
  // The dog: its first child is the sparkle it appears with, and a rig below plays its idles.
  Ref<Node> ani_dog;
  std::vector<std::string> animationName{
      "fadou",          "jiao",           "jiao2", "jiao3", "kan_l_r", "paxia", "steady_bizui_biyan",
      "steady_zheng_1", "steady_zheng_2", "xiu"};
  SpritePtr img_final;
  Ref<FurnitureEffects> furnitureEffects;

  // Every furniture object by name, all made inactive unless `keepActive`.
  std::map<std::string, Ref<Node>> IndexFurniture(bool keepActive) const;
  // Places what three routes at these levels have bought, by the room's kind: `InitializeFurniture` when it has
  // furniture effects, `LoadMyFur` otherwise.
  void PlaceBought(const std::map<std::string, Ref<Node>>& byName, const std::array<int, 3>& levels,
                   const RoomRoutes& routes) const;
  // A hand-laid room: in each slot the latest bought item only.
  void LoadMyFur(const std::map<std::string, Ref<Node>>& byName, const std::array<int, 3>& levels,
                 const RoomRoutes& routes) const;
  // A room that builds its own slots: its effects place the items.
  void InitializeFurniture(const std::array<int, 3>& levels, const RoomRoutes& routes) const;
  // The dog when it was won, playing one of its idles; otherwise hidden.
  void ShowDog(bool won) const;
  void PlayIdle() const;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
};

// Builds room 1 to 4 under `parent`, its sheets loaded first, and hands over its root (null when it fails).
void InstantiateRoom(int room, Node& parent, Owner owner, std::function<void(Node*)> done);
// In its slot, this item alone is shown.
void ShowOnlyInSlot(Node& item);
struct KovaExtension {
  // The direct children of a node, inactive ones included.
  static std::vector<Node*> GetComponentsInRealChildren(Node& root);
};

}  // namespace velmo::Logic::ZhuangXiu
