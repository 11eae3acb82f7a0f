/*
 * Builds a decoration room and shows in it what the player has bought. A room with
 * FurnitureEffects on its root sorts a flat list of items into slots when that component is
 * created; a room without it has its slots laid out by hand. RoomCtrl::PlaceBought chooses between
 * the two, and in both a route's items are applied in order, so a later item replaces an earlier
 * one in its slot. DiBanAnim is the separate reveal of one item: SetUp hides it with a dissolving
 * material, a tween drives Reveal, and Finish takes the material off.
 */
#include "decoration/Room.h"

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/layout/Clone.h"
#include "engine/render/SpriteMask.h"
#include "engine/rig/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/res/ResMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::ZhuangXiu {

namespace {

constexpr const char* kEffectAddress = "ZhuangXiuAni/effectCtrl.controller";
constexpr float kNoiseTiles = 1.25f;
// The reveal's rim fades over this share of the noise's range: a soft, clean edge with no glow.
constexpr float kSoftRim = 0.1f;
// The reveal runs mostly corner to corner, after the glint, its rim wavy with the noise.
constexpr float kSweep = 0.6f;

// The engine's dissolve shows what its noise reaches above the threshold, so "shown" runs the other way.
void SetShown(Material& material, float shown) { material.SetFloat("_Threshold", 1 - shown); }

bool HasActiveDescendant(const Node& node) {
  for (const auto& child : node.Children())
    if (child->ActiveSelf()) return true;
  return false;
}

}  // namespace

void InstantiateRoom(int room, Node& parent, Owner owner, std::function<void(Node*)> done) {
  const std::string address = "ZhuangXiuPrefab/Room_" + std::to_string(room) + ".prefab";
  // The library loads every sheet a room names before building it; building from sheets fetched one by one on
  // the way leaves a room entered again after a scene change without its pictures.
  if (auto* library = Engine::Exists() ? Engine::Get().Find<ContentLibrary>() : nullptr) {
    library->Instantiate(std::move(owner), address, &parent, std::move(done));
    return;
  }
  ResMgr::InstantiateAsync(address, &parent, std::move(done), nullptr, std::move(owner));
}

// The list is a copy, so a caller may move children to other parents while going through it, as
// BaseEffectsInstantiate does.
std::vector<Node*> KovaExtension::GetComponentsInRealChildren(Node& root) {
  std::vector<Node*> out;
  for (const auto& child : root.Children()) out.push_back(child.get());
  return out;
}

void ShowOnlyInSlot(Node& item) {
  Node* slot = item.Parent();
  if (!slot) return;
  for (const auto& child : slot->Children()) child->SetActive(child.get() == &item);
}

// ---- DiBanAnim ------------------------------------------------------------------------------------------------

void DiBanAnim::Describe(Fields& f) { f("srDiBan", srDiBan)("objHighLight", objHighLight); }

// The node's position is taken as the sprite's middle: at (3, 2) with a size of 10 by 6, the
// corners are (-2, 5) and (8, -1). Both Play overloads call this first, as the glint's path and
// the tween's start value come from here.
void DiBanAnim::SetUp() {
  if (!srDiBan) return;
  const glm::vec3 at = srDiBan->GetNode().WorldPosition();
  const glm::vec2 size = srDiBan->Size();
  topLeft_ = {at.x - size.x / 2, at.y + size.y / 2, at.z};
  bottomRight_ = {at.x + size.x / 2, at.y - size.y / 2, at.z};
  material_ = Material::Make("dissolve");
  // The noise is looked up by the sprite's place in its sheet: spread over a sprite that is a small part of the
  // sheet, its texels grow to blocks whose edge steps. Once and a quarter across the sprite keeps them a few pixels
  // wide.
  if (const SpritePtr& sprite = srDiBan->GetSprite(); material_ && sprite) {
    // A sprite a quarter of the sheet wide gets a scale of 1.25 / 0.25 = 5. The absolute values
    // allow for a rectangle stored from either end, and one without width is skipped, since it
    // would divide by zero.
    const float across = std::abs(sprite->uv.z - sprite->uv.x), down = std::abs(sprite->uv.w - sprite->uv.y);
    if (across > 0) material_->SetFloat("_NoiseScale", kNoiseTiles / across);
    // As many noise texels to the unit down the sprite as across it: a page is seldom as tall as it is wide, and
    // unequal scales draw the patches out into drips.
    if (across > 0 && down > 0 && size.x > 0) material_->SetFloat("_NoiseAspect", size.y * across / (size.x * down));
    material_->SetFloat("_Soft", kSoftRim);
    material_->SetFloat("_Sweep", kSweep);
    material_->SetVector("_MainRect", sprite->uv);
  }
  // The tween starts from shown_, which a finished reveal leaves at 1; without this a second Play
  // would have nothing to animate.
  shown_ = 0;
  if (material_) SetShown(*material_, 0);
  srDiBan->material = material_;
  if (objHighLight) objHighLight->SetWorldPosition(topLeft_);
}

void DiBanAnim::Reveal(float shown) {
  shown_ = shown;
  if (material_) SetShown(*material_, shown);
}

void DiBanAnim::Finish() {
  if (objHighLight) objHighLight->SetActive(false);
  if (srDiBan) srDiBan->material = nullptr;
  material_ = nullptr;
}

void DiBanAnim::Play(std::function<void()> endCb) {
  SetUp();
  Sequence show(*this);
  // The dissolve takes 1.0 s and the glint, inserted at 0, runs beside it to 1.2 s. Without a
  // glint the 0.2 s interval pads the dissolve to the same length, so endCb comes at the same time
  // either way.
  show.Append(To(*this, [this] { return shown_; }, [this](float v) { Reveal(v); }, 1.0f, 1.0).SetEase(Ease::Linear));
  if (objHighLight) {
    Node& glint = *objHighLight;
    // InQuart starts slowly: halfway, at 0.6 s, the glint has covered 0.5^4, about 6% of its path.
    // It is made visible as its tween starts, since SetUp only places it.
    show.Insert(0, MoveTo(glint, bottomRight_, 1.2).SetEase(Ease::InQuart).OnStart(*this, [this] {
      if (objHighLight) objHighLight->SetActive(true);
    }));
  } else {
    show.AppendInterval(0.2);
  }
  show.AppendCallback(*this, [this, endCb] {
    // The dissolve material is off before endCb runs, so the callback may start another reveal
    // without Finish undoing it.
    Finish();
    if (endCb) endCb();
  });
}

Routine DiBanAnim::Play(bool) {
  SetUp();
  co_await Seconds(0.1);
  co_await To(*this, [this] { return shown_; }, [this](float v) { Reveal(v); }, 1.0f, 1.0);
  if (objHighLight) {
    objHighLight->SetActive(true);
    if (objHighLight->ChildCount() > 0)
      if (auto* glint = objHighLight->Child(0).Get<SpriteRenderer>()) glint->order = 99;
    co_await MoveTo(*objHighLight, bottomRight_, 1.2);
  }
  Finish();
}

// ---- FurnitureEffects -----------------------------------------------------------------------------------------

void FurnitureEffects::Describe(Fields& f) { f("effectsOriginObj", effectsOriginObj); }

// "2_3" gives "2"; a name with no underscore is its own group, as find then returns npos and
// substr takes it all.
std::string FurnitureEffects::GroupOf(const std::string& itemName) { return itemName.substr(0, itemName.find('_')); }

Node* FurnitureEffects::Group(const std::string& group) const {
  for (const auto& [name, node] : furnituresParentDic)
    if (name == group) return node.Get();
  return nullptr;
}

void FurnitureEffects::OnCreated() { BaseEffectsInstantiate(); }

void FurnitureEffects::BaseEffectsInstantiate() {
  // The loop below goes through this stored list and not the live children, because
  // ParentInstantiate moves items out and adds slots to this same node.
  for (Node* child : KovaExtension::GetComponentsInRealChildren(GetNode())) furnitures.emplace_back(child);
  for (const auto& ref : furnitures) {
    Node* item = ref.Get();
    // Nodes without a sprite, or with an active child, stay where they are. ParentInstantiate
    // relies on the sprite being there for floors.
    if (!item || !item->Get<SpriteRenderer>() || HasActiveDescendant(*item)) continue;
    const std::string& name = item->Name();
    const std::string group = GroupOf(name);
    if (!name.empty() && name.back() == '0') {
      if (IsFloorGroup(group)) defaultStaticFurnitureList.emplace_back(item);
      defaultFurnitureList.emplace_back(item);
    }
    furnitureList.emplace_back(item);
    Ref<Node> glint;
    if (effectsOriginObj) {
      Node& copy = Clone(*effectsOriginObj, item);
      copy.SetWorldPosition(effectsOriginObj->WorldPosition());
      copy.SetActive(false);
      glint = Ref<Node>(&copy);
    }
    auto& reveal = item->Add<DiBanAnim>();
    reveal.srDiBan = Ref<SpriteRenderer>(item->Get<SpriteRenderer>());
    reveal.objHighLight = glint;
    ParentInstantiate(*item);
  }
}

// The first item of a group makes its slot and later ones join it: "3_0" creates slot "3", and
// "3_1" finds it through Group.
void FurnitureEffects::ParentInstantiate(Node& item) {
  const std::string group = GroupOf(item.Name());
  Node* slot = Group(group);
  if (!slot) {
    slot = &GetNode().AddChild(group);
    furnituresParentDic.emplace_back(group, Ref<Node>(slot));
    if (IsFloorGroup(group)) slot->tag = kFloorTag;
  }
  item.SetParent(slot, true);
  if (IsFloorGroup(group)) {
    auto* sprite = item.Get<SpriteRenderer>();
    auto& mask = item.Add<SpriteMask>();
    mask.SetSprite(sprite->GetSprite());
    mask.SetSize(sprite->Size());
    // 99 is also the order Play(bool) gives the glint's sprite, so the mask's range holds that
    // order and no other.
    mask.orderFrom = mask.orderTo = 99;
    mask.SetEnabled(false);
  }
  AddAnimator(item);
}

void FurnitureEffects::AddAnimator(Node& item) {
  auto& animator = item.Add<Animator>();
  animator.SetEnabled(false);
  // The clips arrive later, when the item may be gone, so the callback holds a Ref and tests it
  // before use.
  ResMgr::LoadAsync<Doc>(kEffectAddress,
                         ResMgr::Callback<Doc>([target = Ref<Animator>(&animator)](std::shared_ptr<const Doc> doc) {
                           if (!target || !doc) return;
                           const Doc* root = doc->Find("Animator");
                           if (!root || !root->Find("clips")) {
                             log::Error("{} holds no Animator clips", kEffectAddress);
                             return;
                           }
                           target->SetClips((*root)["clips"]);
                           if (const Doc* play = root->Find("play")) target->play = play->Text();
                         }),
                         animator);
}

// Hides all but the defaults, which keep the state they have. It has to run before Load, or it
// would hide the bought items again.
void FurnitureEffects::DefaultFurnitureInitialize() {
  for (const auto& item : furnitureList) {
    if (!item) continue;
    bool isDefault = false;
    for (const auto& d : defaultFurnitureList) isDefault = isDefault || d == item;
    if (!isDefault) item->SetActive(false);
  }
}

void FurnitureEffects::Load(int routeLevel, const Route& zhuangXiuDatas) {
  // Level 1 means nothing bought, hence the 2: level 3 places indexes 0 and 1. The second bound
  // covers a level beyond the list.
  for (int i = 0; i <= routeLevel - 2 && i < static_cast<int>(zhuangXiuDatas.size()); ++i) {
    const std::string& wanted = zhuangXiuDatas[static_cast<std::size_t>(i)].resourceName;
    log::Debug("{}", wanted);
    for (const auto& item : furnitureList) {
      if (!item || item->Name() != wanted) continue;
      const std::string group = GroupOf(wanted);
      item->SetActive(true);
      // The list grows over every route and call, so an item also replaces one of the same group
      // placed by another route. With "3_1" and "3_2" bought, "3_1" hides the default "3_0", then
      // "3_2" hides "3_1".
      for (const auto& loaded : loadedFurnitureList)
        if (loaded && loaded != item && GroupOf(loaded->Name()) == group) loaded->SetActive(false);
      loadedFurnitureList.push_back(item);
      for (const auto& d : defaultFurnitureList)
        if (d && GroupOf(d->Name()) == group) d->SetActive(false);
    }
  }
}

// ---- RoomCtrl -------------------------------------------------------------------------------------------------

void RoomCtrl::Describe(Fields& f) {
  f("mFurniture", mFurniture)("leftBor", leftBor)("rightBor", rightBor)("view", view)("mFurSprite", mFurSprite)(
      "ani_dog", ani_dog)("animationName", animationName)("img_final", img_final);
}

void RoomCtrl::OnCreated() {
  furnitureEffects = Ref<FurnitureEffects>(GetNode().Get<FurnitureEffects>());
  // Laid-out pieces wait with their reveal off: a floor's mask and a piece's pop start only when it is bought.
  for (const auto& item : mFurniture) {
    if (!item) continue;
    if (auto* mask = item->Get<SpriteMask>()) mask->SetEnabled(false);
    if (auto* animator = item->Get<Animator>()) animator->SetEnabled(false);
  }
}

// Despite the const, this switches every listed piece on or off. Where two share a name, the map
// keeps the later one.
std::map<std::string, Ref<Node>> RoomCtrl::IndexFurniture(bool keepActive) const {
  std::map<std::string, Ref<Node>> byName;
  for (const auto& item : mFurniture) {
    if (!item) continue;
    byName[item->Name()] = item;
    item->SetActive(keepActive);
  }
  return byName;
}

void RoomCtrl::PlaceBought(const std::map<std::string, Ref<Node>>& byName, const std::array<int, 3>& levels,
                           const RoomRoutes& routes) const {
  if (furnitureEffects)
    InitializeFurniture(levels, routes);
  else
    LoadMyFur(byName, levels, routes);
}

void RoomCtrl::InitializeFurniture(const std::array<int, 3>& levels, const RoomRoutes& routes) const {
  if (!furnitureEffects) return;
  furnitureEffects->DefaultFurnitureInitialize();
  for (std::size_t r = 0; r < routes.size(); ++r) furnitureEffects->Load(levels[r], routes[r]);
}

void RoomCtrl::LoadMyFur(const std::map<std::string, Ref<Node>>& byName, const std::array<int, 3>& levels,
                         const RoomRoutes& routes) const {
  for (std::size_t r = 0; r < routes.size(); ++r)
    for (int i = 0; i <= levels[r] - 2 && i < static_cast<int>(routes[r].size()); ++i) {
      const auto it = byName.find(routes[r][static_cast<std::size_t>(i)].resourceName);
      if (it == byName.end() || !it->second) {
        log::Error("the room has no furniture named {}", routes[r][static_cast<std::size_t>(i)].resourceName);
        continue;
      }
      // Items come in route order, so where two share a slot the later one hides the earlier. A
      // name the room lacks is logged and skipped, and the rest are still placed.
      ShowOnlyInSlot(*it->second);
    }
}

void RoomCtrl::PlayIdle() const {
  Rig* rig = ani_dog ? ani_dog->GetInChildren<Rig>(true) : nullptr;
  if (!rig || animationName.empty()) return;
  RigExtension::SetAnimation(*rig, Util::RandomGet(animationName), true);
}

void RoomCtrl::ShowDog(bool won) const {
  if (!ani_dog) return;
  ani_dog->SetActive(won);
  if (won) PlayIdle();
}

VELMO_REGISTER(DiBanAnim);
VELMO_REGISTER(FurnitureEffects);
VELMO_REGISTER(RoomCtrl);

}  // namespace velmo::Logic::ZhuangXiu
