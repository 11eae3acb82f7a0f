/*
 * Runs the needle shop and decides which needle pokes the wool. PokingNeedleData reads the needle
 * list once and stays alive across scenes; PokingNeedleManager copies that list when it starts, so
 * the list has to be loaded by then. A click on a card goes through the rules for its kind and
 * ends in the manager, which stores choice and ownership in Preferences under keys built from the
 * needle's name. The manager also holds the speed and range of the needle in use and puts its
 * model in the holder that MeshDeformerInput moves.
 */
#include "minigames/felt/NeedleShop.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Doc.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/layout/FieldTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Rotation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/res/ResMgr.h"
#include "minigames/felt/Autorotate.h"
#include "minigames/felt/Config.h"
#include "minigames/felt/Gold.h"
#include "minigames/felt/MeshDeformer.h"
#include "minigames/felt/PrickMakerMain.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(PokingNeddleTool);
VELMO_REGISTER(PokingNeedleData);
VELMO_REGISTER(PokingNeedleManager);
VELMO_REGISTER(PokingNeedleItem);
VELMO_REGISTER(ListItem);
VELMO_REGISTER(FXR_Reward);

namespace {

// Null when there is no engine or no Preferences service. Callers then carry on without stored
// data.
Preferences* Prefs() { return Engine::Exists() ? Engine::Get().Find<Preferences>() : nullptr; }

float Now() { return static_cast<float>(Engine::Get().time.now); }

constexpr float kItemModel = 390;  // canvas units the needle takes on its card, end to end

// Needles are glossy toys: steel and lacquer catch the light.
std::shared_ptr<MeshMaterial> NeedleMaterial() {
  // Needles share one material for as long as something holds it. The weak pointer lets it go with
  // the last holder, and the next needle makes a new one.
  static std::weak_ptr<MeshMaterial> shared;
  if (auto m = shared.lock()) return m;
  auto m = MeshMaterial::Make();
  m->ambient = 0.62f;
  m->diffuse = 0.5f;
  m->specular = 0.75f;
  m->rim = 0.08f;
  shared = m;
  return m;
}

void Gloss(Node& needle) {
  std::vector<MeshRenderer*> renderers;
  needle.GetAllInChildren(renderers);
  for (MeshRenderer* r : renderers) r->meshMaterial = NeedleMaterial();
}

// A needle record as a layout writes it: the needle file's eight keys.
const bool kFields = [] {
  // Runs once while the program's static objects are set up, so the types are known before a
  // layout is read.
  FieldTypes::AddEnum<PokingNeedleEnum>("needle kind", {{"current_PN", PokingNeedleEnum::current_PN},
                                                        {"Normal", PokingNeedleEnum::Normal},
                                                        {"Free_PN", PokingNeedleEnum::Free_PN},
                                                        {"Gold_PN", PokingNeedleEnum::Gold_PN},
                                                        {"Rewarded_PN", PokingNeedleEnum::Rewarded_PN},
                                                        {"Progress_PN", PokingNeedleEnum::Progress_PN}});
  FieldTypes::Add<PokingNeedleInfo>("needle", [](const Doc& d, PokingNeedleInfo& v, const FieldContext&) {
    if (!d.IsMap()) d.Fail("a needle is a map of the needle file's keys");
    // A new field has to be added to this list as well as to the reads below.
    d.CheckKeys({"pn_Name", "pn_Type", "pn_index", "pn_path", "pn_gold", "pn_unlockProgress", "pn_speed", "pn_range"});
    v.pn_Name = d["pn_Name"].Text();
    v.pn_Type = d["pn_Type"].Int();
    v.pn_index = d["pn_index"].Int();
    v.pn_path = d["pn_path"].Text();
    v.pn_gold = d["pn_gold"].Int();
    v.pn_unlockProgress = d["pn_unlockProgress"].Int();
    v.pn_speed = d["pn_speed"].Float();
    v.pn_range = d["pn_range"].Float();
  });
  // The value has no meaning; it only gives kFields something to be initialised with, which is
  // what makes the registration run.
  return true;
}();

}  // namespace

// The three settings change together: a panel with alpha 0 that still blocked input would swallow
// touches meant for the wool. The node stays active, so its components keep updating while it is
// hidden.
void ShowGroup(GroupAlpha* group, bool show) {
  if (!group) return;
  group->alpha = show ? 1.0f : 0.0f;
  group->blocksInput = show;
  group->interactable = show;
}

void KeepNodeAcrossScenes(Node& node) {
  // The node is made a root first, so it does not go down with a parent that belongs to the scene.
  if (node.Parent()) node.SetParent(nullptr, true);
  node.GetWorld().KeepAcrossScenes(node);
}

// ---- the list's holders ----------------------------------------------------------------------------------------

void PokingNeddleTool::OnCreated() {
  // An object that KeepOnce turns down stops here and never goes through the singleton's own
  // set-up.
  if (!KeepOnce(*this)) return;
  SingletonMono<PokingNeddleTool>::OnCreated();
}

void PokingNeddleTool::OnStart() {
  if (Ins() == this) KeepNodeAcrossScenes(GetNode());
}

void PokingNeedleData::OnCreated() {
  if (!KeepOnce(*this)) return;
  SingletonMono<PokingNeedleData>::OnCreated();
  Load();
}

void PokingNeedleData::OnStart() {
  // If the node also carries a PokingNeddleTool, that component's OnStart does the keeping, so it
  // is not done twice.
  if (Ins() == this && !GetNode().Get<PokingNeddleTool>()) KeepNodeAcrossScenes(GetNode());
}

// Null for an index outside the list. The pointer leads into pn_Models, so it must not be held
// across a load that replaces the list.
const PokingNeedleInfo* PokingNeedleData::GetItemDataByIndex(int i) const {
  if (i < 0 || i >= TotalItemCount()) return nullptr;
  return &pn_Models[static_cast<std::size_t>(i)];
}

void PokingNeedleData::Load() {
  if (requested_) {
    // Asked again by a settings object that came later: tell it how it went.
    if (Config* config = Config::Ins(); config && (loaded_ || failed_))
      loaded_ ? config->NeedlesIn() : config->Fail("the needle list could not be read");
    return;
  }
  // Set before the request goes out, so another call made during loading does not start a second
  // one.
  requested_ = true;
  const std::string file = std::string(kConfigFolder) + "pn_Models.json";
  ResMgr::LoadAssetAsync<std::string>(
      file, ResMgr::Callback<std::string>([this, file](std::shared_ptr<const std::string> text) {
        std::string error;
        // Two failures end up as an empty result: no text at all, or text that ReadNeedles
        // rejects. The message below tells them apart.
        auto read = text ? ReadNeedles(*text, error) : std::nullopt;
        Config* config = Config::Ins();
        if (!read) {
          failed_ = true;
          const std::string why = file + (text ? ": " + error : " could not be loaded");
          if (config)
            config->Fail(why);
          else
            log::Error("felt game: {}", why);
          return;
        }
        // The list and the flag are in place before Config is told, since it may use the needles
        // straight away.
        pn_Models = std::move(*read);
        loaded_ = true;
        if (config) config->NeedlesIn();
      }),
      nullptr, *this);
}

// ---- the needle in use -----------------------------------------------------------------------------------------

void PokingNeedleManager::Describe(Fields& f) {
  f("pokingNeedle", pokingNeedle)("openButton", openButton)("closeButton", closeButton)("clickPnName", clickPnName)(
      "defaultSpeed", defaultSpeed)("defaultRange", defaultRange);
}

void PokingNeedleManager::OnStart() {
  // The values from Config take precedence over those written in the layout.
  if (const Config* config = Config::Ins()) {
    defaultSpeed = config->defaultSpeed;
    defaultRange = config->defaultRange;
  }
  // A copy taken once: a list that arrives after this point does not reach the manager.
  if (const PokingNeedleData* data = PokingNeedleData::Ins()) pn_Data = data->pn_Models;
  if (const PokingNeedleInfo* inUse = NeedleInUse()) {
    addSpeed = inUse->pn_speed;
    addRnage = inUse->pn_range;
  } else if (!pn_Data.empty()) {
    // The first time: the default needle is owned and in use.
    clickPnName = kDefaultNeedle;
    if (Preferences* prefs = Prefs()) {
      prefs->SetInt(std::string("curUserPN_") + kDefaultNeedle, 1);
      prefs->SetInt(std::string("Unlock_") + kDefaultNeedle, 1);
    }
    // Takes the first record's values for the default needle, so kDefaultNeedle has to be the
    // first entry in the list.
    addSpeed = pn_Data.front().pn_speed;
    addRnage = pn_Data.front().pn_range;
  }
  if (openButton) openButton->onClick.Add(*this, [this] { ShowPokingNeedle(); });
  if (closeButton) closeButton->onClick.Add(*this, [this] { HidePokingNeedle(); });
  ShowGroup(pokingNeedle.Get(), false);
  // Looked up again because the first-time branch may only just have stored the default needle.
  // Without Preferences nothing is found and the holder is left as it is.
  if (const PokingNeedleInfo* inUse = NeedleInUse()) PutNeedleOnTable(*inUse);
}

// Goes by whether the key exists, not by its value. Should several needles have one, the last in
// the list wins. The result points into pn_Data.
const PokingNeedleInfo* PokingNeedleManager::NeedleInUse() const {
  const Preferences* prefs = Prefs();
  const PokingNeedleInfo* found = nullptr;
  if (prefs)
    for (const PokingNeedleInfo& n : pn_Data)
      if (prefs->HasKey("curUserPN_" + n.pn_Name)) found = &n;
  return found;
}

// Reads the flag that ShowGroup sets, so there is no separate open state to keep in step.
bool PokingNeedleManager::ShopOpen() const { return pokingNeedle && pokingNeedle->blocksInput; }

void PokingNeedleManager::ShowPokingNeedle() {
  ShowPokingNeedle_1();
  // The model being worked on is hidden while the shop is open, and HidePokingNeedle brings it
  // back.
  if (PrickMakerMain* main = PrickMakerMain::Ins()) main->SetPivoRootState(false);
}

void PokingNeedleManager::HidePokingNeedle() {
  HidePokingNeedle_1();
  if (PrickMakerMain* main = PrickMakerMain::Ins()) {
    main->SetPivoRootState(true);
    // Opened while the shells gave way to the parts, the shop kept the bar of parts away: it shows now.
    if (main->finish && !main->remainList.empty()) main->ShowBottomBar(true);
  }
}

void PokingNeedleManager::ShowPokingNeedle_1() { ShowGroup(pokingNeedle.Get(), true); }
void PokingNeedleManager::HidePokingNeedle_1() { ShowGroup(pokingNeedle.Get(), false); }

void PokingNeedleManager::UnLockPN_Item(const std::string& name, int, int) {
  Preferences* prefs = Prefs();
  if (!prefs) return;
  // Counted once a needle: taking an owned one again is no new unlock.
  const bool owned = prefs->GetInt("Unlock_" + name, 0) == 1;
  prefs->SetInt("Unlock_" + name, 1);
  // With a count of 2, a new needle makes it 3 and taking the same one again leaves it at 3.
  if (!owned) prefs->SetInt("CumulativePn_Count", prefs->GetInt("CumulativePn_Count", 0) + 1);
}

void PokingNeedleManager::DemotionPN_Item(const std::string& name) {
  if (Preferences* prefs = Prefs()) prefs->SetInt("Demotion_" + name, 1);
}

void PokingNeedleManager::Choose(const PokingNeedleInfo& info) {
  if (Preferences* prefs = Prefs()) {
    // All the needles' marks are deleted before one is set, because NeedleInUse takes any existing
    // key as a match.
    for (const PokingNeedleInfo& n : pn_Data) prefs->DeleteKey("curUserPN_" + n.pn_Name);
    prefs->SetInt("curUserPN_" + info.pn_Name, 1);
  }
  // Applied even without Preferences: the needle then works for now, but the choice is not stored.
  addSpeed = info.pn_speed;
  addRnage = info.pn_range;
  PutNeedleOnTable(info);
}

void PokingNeedleManager::PutNeedleOnTable(const PokingNeedleInfo& info) {
  MeshDeformerInput* input = MeshDeformerInput::Ins();
  if (!input || !input->pnTools || info.pn_path.empty()) return;
  Node& holder = *input->pnTools;
  // The needle already on the table is kept if its name matches, which avoids rebuilding the
  // model. A child that is being destroyed does not count, as it is about to vanish.
  if (holder.ChildCount() > 0 && holder.Child(0).Name() == info.pn_Name && !holder.Child(0).Destroying()) return;
  for (const auto& child : holder.Children()) child->Destroy();
  // The name given here is what the check above compares on the next call.
  if (Node* needle = PutNeedle(holder, info.pn_path)) needle->SetName(info.pn_Name);
}

// Returns null, after logging, when the address yields no model; the holder is then left without a
// new needle.
Node* PutNeedle(Node& holder, const std::string& address) {
  Node* needle = Engine::Get().Service<ContentLibrary>().InstantiateNow(address, &holder);
  if (!needle) {
    log::Error("felt game: no needle model at {}", address);
    return nullptr;
  }
  Gloss(*needle);
  // Drawn standing; on the table its point goes into the wool and the grip leans back up to the right.
  needle->SetPosition(glm::vec3(0, 0, 0.5f));
  needle->SetRotation(Rotation::Euler(kNeedleLean));
  return needle;
}

// ---- the shop's items ------------------------------------------------------------------------------------------

void PokingNeedleItem::Describe(Fields& f) {
  f("curPokingNeedle", curPokingNeedle)("selectGo", selectGo)("selectGo_image", selectGo_image)("lockState", lockState)(
      "unLockState", unLockState)("goldGo", goldGo)("rewardGo", rewardGo)("clock_image", clock_image)("FXR_GO", FXR_GO)(
      "goldText", goldText)("pnName", pnName)("pnSpeed", pnSpeed)("pnRange", pnRange)("levelUnlock", levelUnlock)(
      "curPN", curPN)("SketchMap", SketchMap)("model", model)("m_Button", m_Button)("pn_ItemData", pn_ItemData);
}

void PokingNeedleItem::OnStart() {
  if (m_Button) m_Button->onClick.Add(*this, [this] { OnClickButton(); });
  // Counts the card's start as a click, so a tap within kClickGap of its appearing does not buy or
  // choose anything.
  lastClickTime = Now();
  if (!model || pn_ItemData.pn_path.empty() || !Engine::Exists()) return;
  // The needle's own model turns about its shaft on the card, leaning a little.
  Node& spin = GetNode().GetWorld().Create("Spin", model.Get());
  spin.SetPosition(glm::vec3(0, 0, 800));
  Node* needle = Engine::Get().Service<ContentLibrary>().InstantiateNow(pn_ItemData.pn_path, &spin);
  if (!needle) return log::Error("felt game: no needle model at {}", pn_ItemData.pn_path);
  auto* filter = needle->Get<MeshFilter>();
  const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
  const glm::vec3 size = mesh ? mesh->BoundsSize() : glm::vec3(1);
  // Scales the longest side to 390 canvas units: a needle 2 units long gets 195. The lower limit
  // of 0.001 prevents a division by zero for an empty mesh.
  const float scale = kItemModel / std::max({size.x, size.y, size.z, 1e-3f});
  needle->SetScale(scale);
  // Moves the middle of the mesh to the spin node's origin, so it turns on the spot instead of
  // circling. The offset is multiplied by the scale because the mesh centre is measured before
  // scaling: a centre at y = 1 with scale 195 needs -195.
  needle->SetPosition(-(mesh ? mesh->BoundsCenter() : glm::vec3(0)) * scale);
  Gloss(*needle);
  if (auto* r = needle->Get<MeshRenderer>()) {
    // Takes the draw order of the card's canvas so that the solid model is sorted with it; without
    // a canvas a fixed order is used.
    const Canvas* canvas = Canvas::Of(*model);
    r->order = canvas ? canvas->DrawOrder() : PrickMakerMain::kCardMeshOrder;
  }
  spin.SetLayer(PrickMakerMain::kScreenLayer);
  // Set only when the model was built, so Update leaves a card without a needle alone.
  spin_ = &spin;
}

void PokingNeedleItem::Update(float dt) {
  if (!spin_) return;
  // Solids take no alpha from the panel: the needle shows only while its shop does.
  const bool shown = GroupAlpha::AlphaOf(GetNode()) > 0.01f;
  if (spin_->ActiveSelf() != shown) spin_->SetActive(shown);
  turn_ += dt * kTurnSpeed;
  // The turn about the shaft is applied first and the lean of 35 degrees after it. The other way
  // round, the leaning shaft would itself sweep in a circle.
  spin_->SetRotation(Rotation::Euler({0, 0, -35}) * Rotation::Euler({0, turn_, 0}));
}

void PokingNeedleItem::OnClickButton() {
  PokingNeedleManager* manager = PokingNeedleManager::Ins();
  if (!manager) return;
  const std::string& n = pn_ItemData.pn_Name;
  // Recorded before the time check, so even a click that comes too soon updates the name.
  manager->clickPnName = n;
  if (Now() - lastClickTime < kClickGap) return;
  lastClickTime = Now();
  Preferences* prefs = Prefs();
  const bool owned = prefs && prefs->GetInt("Unlock_" + n, 0) == 1;
  const Config* config = Config::Ins();
  // Without a Config, ads count as switched on.
  const bool ads = config ? config->shouldShowADS : true;
  switch (curPokingNeedle) {
    case PokingNeedleEnum::Free_PN:
    case PokingNeedleEnum::Progress_PN:
      // These kinds are taken by the click itself. Repeating it does no harm to the count, since
      // UnLockPN_Item leaves it alone for an owned needle.
      manager->Choose(pn_ItemData);
      manager->UnLockPN_Item(n);
      break;
    case PokingNeedleEnum::Gold_PN: {
      // A needle already bought is only put in use and costs nothing again.
      if (owned) {
        manager->Choose(pn_ItemData);
        break;
      }
      GoldManager* gold = GoldManager::Ins();
      if (!gold) break;
      // Having exactly the price is enough: 100 gold for a price of 100 leaves 0 and goes on,
      // while 90 gives -10 and stops. The gold window then opens only if ads are on.
      if (gold->GoldNumber() - pn_ItemData.pn_gold < 0) {
        if (ads) gold->ShowUIGold();
        break;
      }
      // Reached only when the needle is not owned and the gold suffices, so the price is taken
      // once.
      gold->GoldDel(pn_ItemData.pn_gold);
      manager->Choose(pn_ItemData);
      manager->UnLockPN_Item(n);
      break;
    }
    case PokingNeedleEnum::Rewarded_PN:
      // With ads on, a needle not yet owned stops here. With ads off it can be used, but no
      // ownership is stored.
      if (!owned && ads) break;
      manager->Choose(pn_ItemData);
      break;
    default: break;
  }
}

void ListItem::Describe(Fields& f) { f("items", items); }

void ListItem::Init(bool isNarrowScreen) {
  if (!isNarrowScreen) return;
  // Takes 70 off the height, for example 500 to 430. Each call takes off another 70, so this
  // belongs in a one-time set-up.
  if (auto* rect = GetNode().Get<RectTransform>()) rect->sizeDelta = {0, rect->sizeDelta.y - 70};
  for (const Ref<PokingNeedleItem>& item : items)
    if (item) item->GetNode().SetScale(glm::vec3(0.85f, 0.85f, 0));
}

// Only switches the node off, so the same effect can be shown again later.
void FXR_Reward::Clsoe_FXR_GO() { GetNode().SetActive(false); }

}  // namespace velmo::Logic::MaoZhan
