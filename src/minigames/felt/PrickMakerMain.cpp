/*
 * Runs one felt level from loading to the win. Loading is a chain in which each step starts the
 * next: the model list, the level's pose file, the model, its shell, then the binding of parts to
 * nodes; a failed step goes to BackToHub and ends the chain. Poking then walks curMeshIndex
 * through the parts, one LoadNextMesh routine per shell, until LoadMesh has no shell to give. That
 * sets finish and turns the remaining parts into cards to drag, and CheckFinished empties
 * remainList until the win. Nearly every stage reads or fills mainInfo, while isProcessing and
 * finish keep shell changes from overlapping or coming too late.
 */
#include "minigames/felt/PrickMakerMain.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/mesh/Collider3D.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilScreen.h"
#include "minigames/felt/Assembly.h"
#include "minigames/felt/Autorotate.h"
#include "minigames/felt/Config.h"
#include "minigames/felt/LevelHolder.h"
#include "minigames/felt/MaoZhanGameUI.h"
#include "minigames/felt/MeshDeformer.h"
#include "minigames/felt/NeedleShop.h"
#include "minigames/felt/RoomHall.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(PrickMakerMain);

namespace {

constexpr const char* kTemplates = "MaoZhanPrefab/LevelResources/";
constexpr float kCardMesh = 200;  // canvas units the largest side of a part takes on a card

// Null when there is no engine or it holds no preferences, so callers test the result before use.
Preferences* Prefs() { return Engine::Exists() ? Engine::Get().Find<Preferences>() : nullptr; }

MaoZhanGameUI* Screen() { return MaoZhanGameUI::Find(); }

void SetText(const Ref<Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

// Mixes two integers into a repeatable number from 0 to 1, both ends included. The same pair gives
// the same result, so the grain looks alike on every run; MakeGrain passes the stroke as x and a
// different y for each property of that stroke.
float Hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u;
  h ^= h >> 13;
  h *= 0x85EBCA6Bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// A tile of fibres, short strokes every way, as wool and felt show them up close: loose wool has many long,
// bright and dark ones; felt only fine, faint ones.
std::shared_ptr<Texture> MakeGrain(bool wool) {
  // Each stroke walks one pixel length at a time and adds its tone to the pixels it crosses, so
  // crossings build up. A light wool stroke lifts 0.84 to 0.93, and a second one there would reach
  // 1.02 but is clamped to 1. The upper clamp also keeps the later conversion to a byte within
  // 255.
  constexpr int n = 128;
  std::vector<float> v(n * n, wool ? 0.84f : 0.96f);
  const int strokes = wool ? 900 : 1400;
  for (int s = 0; s < strokes; ++s) {
    const float x0 = Hash(s, 1) * n, y0 = Hash(s, 2) * n, a = Hash(s, 3) * 6.2832f;
    const float len = wool ? 8 + Hash(s, 4) * 18 : 3 + Hash(s, 4) * 5;
    // Wool: light fibres over a soft shade, a few darker ones; felt: faint either way.
    const float tone = Hash(s, 5) < (wool ? 0.25f : 0.5f) ? (wool ? -0.05f : -0.035f) : (wool ? 0.09f : 0.03f);
    const float bend = (Hash(s, 6) - 0.5f) * (wool ? 0.35f : 0.1f);
    float x = x0, y = y0, dir = a;
    for (int k = 0; k < static_cast<int>(len); ++k) {
      // Wraps strokes round the tile's edges so that the repeated texture shows no seam. The
      // remainder is taken twice because it is negative for negative input: -1 gives -1, then 127,
      // which is the last column. A start of exactly 128 wraps to 0.
      const int ix = (static_cast<int>(std::floor(x)) % n + n) % n, iy = (static_cast<int>(std::floor(y)) % n + n) % n;
      float& p = v[static_cast<std::size_t>(iy * n + ix)];
      p = std::clamp(p + tone, wool ? 0.78f : 0.9f, 1.0f);
      x += std::cos(dir);
      y += std::sin(dir);
      dir += bend;
    }
  }
  std::vector<std::uint8_t> rgba(n * n * 4);
  for (int i = 0; i < n * n; ++i) {
    const auto c = static_cast<std::uint8_t>(std::lround(v[static_cast<std::size_t>(i)] * 255));
    rgba[static_cast<std::size_t>(i) * 4 + 0] = c;
    rgba[static_cast<std::size_t>(i) * 4 + 1] = c;
    rgba[static_cast<std::size_t>(i) * 4 + 2] = c;
    rgba[static_cast<std::size_t>(i) * 4 + 3] = 255;
  }
  return Texture::FromPixels({n, n}, rgba, {.repeat = true});
}

// White stands in when there is no mesh or it has no vertex colours, which also avoids dividing by
// zero.
glm::vec4 MeanColour(const Mesh* mesh) {
  if (!mesh || mesh->colors.empty()) return glm::vec4(1);
  glm::vec4 sum(0);
  for (const glm::vec4& c : mesh->colors) sum += c;
  return sum / static_cast<float>(mesh->colors.size());
}

}  // namespace

void PrickMakerMain::Describe(Fields& f) {
  f("fingerController", fingerController)("finishEffect", finishEffect)("uiGame", uiGame)("topBar", topBar)(
      "topBarContent", topBarContent)("bottomBar", bottomBar)("bottomBarContent", bottomBarContent)(
      "bottomScrollRect", bottomScrollRect)("pivotRoot", pivotRoot)("sliderList", sliderList)(
      "rigController", rigController)("inputClickGo", inputClickGo)("gameCamera", gameCamera);
}

bool PrickMakerMain::DevelopmentBuild() { return Util::LogEnabled(); }

// Null also once finish is set, when the index is out of range, or when the part has no shell.
// LoadNextMesh and SetPivoRootState rely on this to tell whether poking is still going on.
const MeshInfo* PrickMakerMain::CurPaintMesh() const {
  if (finish || curMeshIndex < 0 || curMeshIndex >= static_cast<int>(mainInfo.meshList.size())) return nullptr;
  const MeshInfo& mi = mainInfo.meshList[static_cast<std::size_t>(curMeshIndex)];
  return mi.shellMeshName.empty() ? nullptr : &mi;
}

// ---- materials -----------------------------------------------------------------------------------------------

std::shared_ptr<MeshMaterial> PrickMakerMain::FeltMaterial() const {
  // Finished parts and card copies share one material, so a change to it shows on all of them. The
  // weak pointer does not keep it alive: once its last user lets go, the next call builds a new
  // one with the grain_ of the component that asks.
  static std::weak_ptr<MeshMaterial> shared;
  if (auto m = shared.lock()) return m;
  auto m = MeshMaterial::Make();
  m->ambient = 0.66f;
  m->diffuse = 0.44f;
  m->rim = 0.12f;  // a little fuzz at the edge: felt, not plastic
  m->texture = grain_;
  shared = m;
  return m;
}

// Needs mi.mesh to be set already, since both the pale colour and the blend source come from the
// finished part. The material is made anew for each part because those two differ.
std::shared_ptr<MeshMaterial> PrickMakerMain::WoolMaterial(const MeshInfo& mi) const {
  auto m = MeshMaterial::Make();
  const Mesh* part = mi.mesh ? mi.mesh->SharedMesh() : nullptr;
  // Loose wool of the part's colour, paler and haloed with fibres; worked, it takes the part's own colours.
  m->blueBlend = true;
  // Keeps 60 percent of the part's mean colour and adds 40 percent of a warm white. A pure red
  // part, (1, 0, 0), gives about (1, 0.39, 0.38).
  m->color = glm::vec4(glm::mix(glm::vec3(MeanColour(part)), glm::vec3(1, 0.98f, 0.95f), 0.4f), 1);
  m->blueSource = mi.mesh ? mi.mesh->SharedPtr() : nullptr;
  m->blueColor = glm::vec4(1);
  m->ambient = 0.7f;
  m->diffuse = 0.4f;
  m->rim = 0.5f;
  m->blueRim = 0.12f;
  m->texture = woolGrain_;
  return m;
}

std::shared_ptr<MeshMaterial> PrickMakerMain::SeeThroughMaterial() const {
  auto m = MeshMaterial::Make();
  m->alpha = 0.38f;
  m->ambient = 0.8f;
  m->diffuse = 0.3f;
  m->rim = 0.3f;
  return m;
}

// ---- loading -------------------------------------------------------------------------------------------------

void PrickMakerMain::OnStart() {
  DragComponent::ResetDragging();
  input = GetNode().Get<MeshDeformerInput>();
  // Poking stays off while the level loads; PrepareStage turns it on once there is a shell to work
  // on.
  if (input) input->SetEnabled(false);
  if (GameCamera* camera = GameCamera::Ins()) camera->GetNode().SetActive(false);
  if (uiGame) uiGame->SetActive(true);
  // Both grains must exist before OnLoadModelFinish asks for materials, as these take the texture
  // pointer at the moment they are made.
  grain_ = MakeGrain(false);
  woolGrain_ = MakeGrain(true);
  // The table's camera sees the solids and the table only.
  if (gameCamera) gameCamera->layers = 1u << 0;
  // The needle in use is put on the table by the shop's manager; without one, the plain needle.
  if (input && input->pnTools && !PokingNeedleManager::Ins())
    PutNeedle(*input->pnTools, "MaoZhanPrefab/Needles/chuozhen0");
  ShowTopBar(false);
  ShowBottomBar(false);
  const Config* config = Config::Ins();
  if (!config || !config->Loaded()) return BackToHub("the play scene started before the model list was in");
  LoadModelsList(config->modelsText);
}

// The common way out when loading fails. It closes the loading screen itself, because the delayed
// close at the end of the loading chain is not reached then. Callers return straight after it.
void PrickMakerMain::BackToHub(const std::string& why) {
  log::Error("felt game: {}", why);
  UIMgr::Close("LoadUI");
  LeaveForHub();
}

void PrickMakerMain::LoadModelsList(const std::string& jsonTxt) {
  std::string error;
  auto read = ReadModelJson(jsonTxt, error);
  if (!read) return BackToHub("models_cn.json: " + error);
  order = read->order;
  models_dic.clear();
  // If two models share a name, emplace keeps the first.
  for (auto& m : read->models) models_dic.emplace(m.mainModelName, m);
  models.clear();
  // The lookup throws for a name that is not in the map, so the order may only name models from
  // the same list.
  for (const auto& name : order.mainModelName) models.push_back(models_dic.at(name));
  LoadMeshInfo();
}

void PrickMakerMain::LoadMeshInfo() {
  Preferences* prefs = Prefs();
  // Whether the key exists decides, not its value, and it is written as soon as the first guide is
  // due. The guide is thus offered once, even if the player leaves halfway.
  if (prefs && !prefs->HasKey("tutorial")) {
    prefs->SetInt("tutorial", 1);
    if (Node* guide = rigController ? rigController->objRigGuide1() : nullptr) {
      guide->SetActive(true);
      guideOnePending = true;
    }
  }
  const RoomHallManager* hall = RoomHallManager::Ins();
  const std::string id = hall ? hall->curLatticeSelect : "";
  const auto it = models_dic.find(id);
  if (it == models_dic.end()) return BackToHub("no model " + id + " in the model list");
  // This is a copy. The nodes, meshes and poses filled in later belong to mainInfo, and the entry
  // in models_dic stays as it was read.
  mainInfo = it->second;
  const std::string poseFile = std::string(kConfigFolder) + mainInfo.mainModelName + ".txt";
  ResMgr::LoadAssetAsync<std::string>(
      poseFile, ResMgr::Callback<std::string>([this, poseFile](std::shared_ptr<const std::string> text) {
        std::string error;
        if (!text) return BackToHub(poseFile + " could not be loaded");
        auto pose = ReadPrickInfo(*text, error);
        if (!pose) return BackToHub(poseFile + ": " + error);
        const double began = Engine::Get().time.realNow;
        UIMgr::Open("LoadUI");
        const std::string folder = kTemplates + mainInfo.mainModelName + "/";
        // Shared because the model and shell callbacks both need the poses after this callback has
        // returned.
        auto pi = std::make_shared<PrickInfo>(std::move(*pose));
        ResMgr::InstantiateAsync(
            folder + mainInfo.mainModelName + ".prefab", pivotRoot.Get(),
            [this, folder, pi, began](Node* model) {
              if (!model) return BackToHub("the model " + mainInfo.mainModelName + " could not be built");
              model->SetName(mainInfo.mainModelName);
              TransformExtension::CopyTransform(*model, pi->modelStartPose);
              assemblyMgr = &model->Add<AssemblyManager>();
              // The model could be destroyed while the shell is still loading, so the inner
              // callback holds a reference it can test instead of a bare pointer.
              Ref<Node> keep(model);
              ResMgr::InstantiateAsync(
                  folder + mainInfo.shellModelName + ".prefab", pivotRoot.Get(),
                  [this, keep, pi, began](Node* shell) {
                    if (!shell || !keep) return BackToHub("the shell of " + mainInfo.mainModelName + " is missing");
                    OnLoadModelFinish(*keep, *shell, *pi);
                    const double took = Engine::Get().time.realNow - began;
                    // Keeps the loading screen from merely flashing by: a load that took 0.4
                    // seconds leaves it up for 2 more, while one of 3 seconds adds no wait.
                    const double wait = std::fmod(took, 60.0) > 1 ? 0 : 2;
                    After(wait, [] { UIMgr::Close("LoadUI"); });
                  },
                  nullptr, *this);
            },
            [](float progress) { EventMgr::Notify(ELoadUI::OnUpdateProgress, ArgTuple(progress)); }, *this);
      }),
      [](float progress) { EventMgr::Notify(ELoadUI::OnUpdateProgress, ArgTuple(progress)); }, *this);
}

void PrickMakerMain::OnLoadModelFinish(Node& modelGo, Node& shellModelGo, const PrickInfo& pi) {
  shellModelChildCount = static_cast<int>(shellModelGo.ChildCount());
  shellModelGo.SetName(mainInfo.shellModelName);
  TransformExtension::CopyTransform(shellModelGo, pi.modelStartPose);
  mainInfo.mainModel = &modelGo;
  mainInfo.shellModel = &shellModelGo;
  mainInfo.startPose = pi.modelStartPose;
  mainInfo.endPose = pi.modelFinishPose;
  modelGo.SetLayer(0);
  shellModelGo.SetLayer(0);
  for (MeshInfo& mi : mainInfo.meshList) {
    const auto pose = std::find_if(pi.meshPoses.begin(), pi.meshPoses.end(),
                                   [&](const TransformInfo& t) { return t.name == mi.meshName; });
    if (pose == pi.meshPoses.end()) return BackToHub("no pose for part " + mi.meshName);
    mi.pose = *pose;
    Node* part = modelGo.Find(mi.meshName);
    mi.mesh = part ? part->Get<MeshFilter>() : nullptr;
    if (!mi.mesh) return BackToHub("the model has no part " + mi.meshName);
    if (auto* r = part->Get<MeshRenderer>()) r->meshMaterial = FeltMaterial();
    if (!mi.shellMeshName.empty()) {
      Node* shell = shellModelGo.Find(mi.shellMeshName);
      mi.shellMesh = shell ? shell->Get<MeshFilter>() : nullptr;
      if (!mi.shellMesh) return BackToHub("the shell model has no part " + mi.shellMeshName);
      // Must follow the lookup of mi.mesh above, which WoolMaterial reads for its colours.
      if (auto* r = shell->Get<MeshRenderer>()) r->meshMaterial = WoolMaterial(mi);
    }
  }
  // Poking starts at index 0, so the first part must have a shell. The list must hold at least one
  // part for front() to be valid.
  if (mainInfo.meshList.front().shellMeshName.empty()) return BackToHub("the body has no shell");
  if (assemblyMgr) assemblyMgr->init();
  PrepareStage();
}

// ---- poking --------------------------------------------------------------------------------------------------

void PrickMakerMain::PrepareStage() {
  if (fingerController) fingerController->isEnabled = false;
  curMeshIndex = 0;
  ShowTopBar(true);
  ShowBottomBar(false);
  if (input) {
    input->pnTools->SetActive(true);
    input->SetEnabled(true);
  }
  if (mainInfo.mainModel) mainInfo.mainModel->SetActive(false);
  if (mainInfo.shellModel) mainInfo.shellModel->SetActive(true);
  World& world = GetNode().GetWorld();
  for (MeshInfo& mi : mainInfo.meshList) {
    Node& part = mi.mesh->GetNode();
    auto& box = part.Add<BoxCollider3D>();
    // The plate is a child of the part, so it follows the part's moves and turns. It also bears
    // the part's name, which is harmless to the lookups in OnLoadModelFinish because those have
    // already run.
    Node& plate = world.Create(mi.meshName, &part);
    auto& plateBox = plate.Add<BoxCollider3D>();
    for (int axis : {2, 1, 0})
      if (box.size[axis] < 0.1f) box.size[axis] *= 4;
    plateBox.center = box.center;
    plateBox.size = {box.size.x, box.size.y * 0.1f, box.size.z};
    plate.SetLayer(kCheckBackLayer);
    if (mi.shellMesh) mi.shellMesh->GetNode().SetActive(false);
  }
  if (sliderList) {
    sliderList->maxValue = static_cast<float>(shellModelChildCount);
    sliderList->SetValue(static_cast<float>(pinSlider), false);
  }
  if (MaoZhanGameUI* screen = Screen()) {
    SetText(screen->txtStepLeft, cuoSlider);
    SetText(screen->txtStepRight, shellModelChildCount);
  }
  if (const MeshInfo* cur = LoadMesh(0)) cur->shellMesh->GetNode().SetActive(true);
}

// Makes one part's shell the current one: poses it, sets it turning, gives it a deformer and
// points the input at that deformer. Null means the list has ended or this part has no shell, and
// LoadNextMesh takes either as the end of poking. Parts with shells must therefore come before
// those without, or the later shells are never reached.
const MeshInfo* PrickMakerMain::LoadMesh(int index) {
  if (index < 0 || index >= static_cast<int>(mainInfo.meshList.size())) return nullptr;
  MeshInfo& mi = mainInfo.meshList[static_cast<std::size_t>(index)];
  if (mi.shellMeshName.empty() || !mi.shellMesh) return nullptr;
  Node& shell = mi.shellMesh->GetNode();
  shell.SetActive(true);
  TransformExtension::CopyTransform(shell, mi.pose);
  auto& spin = shell.Add<Autorotate>();
  spin.rotationSpeed = {0, 0.5f, 0};
  auto& d = shell.Add<MeshDeformer>();
  d.innerMeshFilter = mi.mesh;
  d.ResetDeformer();
  deformer = &d;
  if (input) input->deformer = &d;
  return &mi;
}

void PrickMakerMain::StartLoadNextMesh(Component& owner) {
  // Nothing is left to change once the figure is being put together.
  if (isProcessing || finish) return;
  owner.StartRoutine(LoadNextMesh());
}

// Finishes the current shell, sends a copy to the top bar and brings in the next shell, or moves
// on to assembly when none is left. It repeats the test made in StartLoadNextMesh because it is
// public and the routine may also be started directly.
Routine PrickMakerMain::LoadNextMesh() {
  if (isProcessing || finish) co_return;
  PlayFinishEffect();
  // Set before the first wait, so a second start during the pause is turned away.
  isProcessing = true;
  if (Node* skip = GamingUI::Ins() ? GamingUI::Ins()->skipButton() : nullptr) skip->SetActive(false);
  if (GamingUI* gaming = GamingUI::Ins()) gaming->fillAmount = true;
  co_await Seconds(1);
  if (const MeshInfo* cur = CurPaintMesh()) {
    if (MaoZhanGameUI* screen = Screen(); screen && screen->sliderProgress) screen->sliderProgress->SetValue(0, false);
    Node& shell = cur->shellMesh->GetNode();
    if (auto* spin = shell.Get<Autorotate>()) spin->Destroy();
    if (Node* copy = AddMesh2TopBar(curMeshIndex)) {
      // The real scale is remembered before the copy is shrunk to nothing, so it can grow back to
      // it. The timers first shrink the old shell, then grow the copy, then switch the shell off,
      // at about 0.05, 0.08 and 0.11 seconds.
      const glm::vec3 scale = copy->Scale();
      copy->SetScale(0);
      copy->SetActive(true);
      // The timers hold the old shell itself rather than asking CurPaintMesh again: the routine
      // waits only 0.01 seconds before it raises curMeshIndex, so by 0.05 the current part is
      // already the next one.
      Ref<Node> oldShell(&shell);
      Ref<Node> keep(copy);
      After(0.05, [this, oldShell, keep, scale] {
        if (oldShell) ScaleTo(*oldShell, 0, 0.03).OwnedBy(*this);
        After(0.03, [this, oldShell, keep, scale] {
          if (keep) ScaleTo(*keep, scale, 0.03).OwnedBy(*this);
          After(0.03, [this, oldShell] {
            if (oldShell) oldShell->SetActive(false);
            if (input) input->isCompleteTips = true;
          });
        });
      });
    }
  }
  co_await Seconds(0.01);
  ++curMeshIndex;
  const MeshInfo* next = LoadMesh(curMeshIndex);
  // Clearing this before finish is set leaves no gap, because there is no wait between the two.
  isProcessing = false;
  if (next) {
    // Raised only when another shell follows, so the step label stays on the last shell's number
    // afterwards.
    ++cuoSlider;
    if (MaoZhanGameUI* screen = Screen()) SetText(screen->txtStepLeft, cuoSlider);
    co_return;
  }
  // From here CurPaintMesh returns null and StartLoadNextMesh does nothing. It is set before
  // AssemblePrepareStage so that the assembly stage begins with poking already closed.
  finish = true;
  if (inputClickGo) inputClickGo->SetActive(false);
  AssemblePrepareStage();
  co_await Seconds(0.05);
  Preferences* prefs = Prefs();
  const Config* config = Config::Ins();
  if (prefs && config && config->shouldShowADS && config->meshPanelShowInterstitial) {
    const int cur = prefs->GetInt("curModelIndex_", 0);
    // Only moves the stored level along; no advert is shown here. With a first level of 5 and a
    // spacing of 3, index 3 does nothing, index 4 stores 7, indexes 5 and 6 do nothing, and index
    // 7 stores 10.
    if (cur >= config->firstLevelShowInterstitial - 1 &&
        cur >= prefs->GetInt("show_MPSI_Index", config->firstLevelShowInterstitial - 1))
      prefs->SetInt("show_MPSI_Index", cur + config->levelSpacing);
  }
  // The second guide appears while this value is 0 or absent. The value is not written here;
  // CheckFinished hides the guide at the win.
  if (prefs && prefs->GetInt("Animation_02", 0) == 0)
    if (Node* guide = rigController ? rigController->objRigGuide2() : nullptr) guide->SetActive(true);
}

// ---- assembly ------------------------------------------------------------------------------------------------

glm::quat PrickMakerMain::CardRotation(const MeshInfo& mi) const {
  // Adds the Euler angles axis by axis before making the rotation. With turns about several axes
  // this generally differs from multiplying the two rotations, so the two forms are not
  // interchangeable.
  return Rotation::Euler(mi.pose.rotation + mainInfo.startPose.rotation);
}

Node* PrickMakerMain::MakeCard(Node& parent, int index, glm::vec3 at) {
  Node* card = Engine::Get().Service<ContentLibrary>().InstantiateNow("MaoZhanPrefab/BarItem", &parent);
  if (!card) {
    log::Error("felt game: no bar card template");
    return nullptr;
  }
  card->SetName("Card" + std::to_string(index));
  // Only x and y of the place are used, and a template without a RectTransform stays where it was
  // built.
  if (auto* rect = card->Get<RectTransform>()) rect->anchoredPosition = glm::vec2(at);
  return card;
}

int PrickMakerMain::CardMeshOrder(const Node& card) {
  // With the card's canvas, after the card itself by tree order, under the heads-up screen.
  const Canvas* canvas = Canvas::Of(card);
  return canvas ? canvas->DrawOrder() : kCardMeshOrder;
}

// Builds a card's picture of a part with its own node and renderer but the same mesh, so the mesh
// is not duplicated. Its box starts disabled.
Node* PrickMakerMain::CopyOfPart(Node& card, const MeshInfo& mi) {
  Node& copy = GetNode().GetWorld().Create(mi.meshName, &card);
  copy.Add<MeshFilter>().SetSharedMesh(mi.mesh->SharedPtr());
  auto& r = copy.Add<MeshRenderer>();
  r.meshMaterial = FeltMaterial();
  r.order = CardMeshOrder(card);
  auto& box = copy.Add<BoxCollider3D>();
  box.SetEnabled(false);
  const Mesh* mesh = mi.mesh->SharedMesh();
  const glm::vec3 size = mesh ? mesh->BoundsSize() : glm::vec3(1);
  // The small floor keeps the division below valid for a mesh without size. A part of 2 by 1 by
  // 0.5 gets a scale of 100, which makes its longest side 200 units.
  const float largest = std::max({size.x, size.y, size.z, 1e-3f});
  copy.SetRotation(CardRotation(mi));
  // The part's middle at the card's middle.
  const glm::vec3 middle = mesh ? mesh->BoundsCenter() : glm::vec3(0);
  const float scale = kCardMesh / largest;
  copy.SetScale(scale);
  // Cancels the offset of the mesh's middle after turning and scaling, so rotation must be set
  // first. With no turn, a middle at (0, 1, 0) and a scale of 100, the node goes to (0, -100, 800)
  // and the middle lands on (0, 0, 800).
  copy.SetPosition(glm::vec3(0, 0, 800) - (copy.Rotation() * middle) * scale);
  copy.SetLayer(kScreenLayer);
  return &copy;
}

Node* PrickMakerMain::AddMesh2TopBar(int index) {
  if (!topBarContent) return nullptr;
  // Counted before the new card is added, so cards sit at 140, 370, 600 and so on.
  const int shown = static_cast<int>(topBarContent->ChildCount());
  Node* card = MakeCard(*topBarContent, index, {230.0f * static_cast<float>(shown) + 140, -120, 0});
  if (!card) return nullptr;
  Node* copy = CopyOfPart(*card, mainInfo.meshList[static_cast<std::size_t>(index)]);
  // Handed back hidden; LoadNextMesh makes it visible once the old shell is about to leave.
  copy->SetActive(false);
  return copy;
}

void PrickMakerMain::AddMesh2BottomBar(int index) {
  if (!bottomBarContent) return;
  MeshInfo& mi = mainInfo.meshList[static_cast<std::size_t>(index)];
  remainList.push_back(mi.meshName);
  // Index 0 is the body, which gets no card here, so the first card at index 1 sits at 205 and the
  // next at 585.
  Node* card = MakeCard(*bottomBarContent, index, {380.0f * static_cast<float>(index) - 175, -175, 0});
  if (!card) return;
  Node* copy = CopyOfPart(*card, mi);
  auto& drag = copy->Add<DragComponent>();
  drag.info = mi;
  _dragComList.emplace_back(&drag);
  if (auto* bar = card->GetInChildren<UIBotbarDrag>(true)) {
    bar->dragItem = &drag;
    bar->scroll = bottomScrollRect;
  }
  Node& place = mi.mesh->GetNode();
  // The part's own node becomes the see-through marker of its place, hidden for now. The card copy
  // has its own renderer and keeps the felt look.
  if (auto* r = place.Get<MeshRenderer>()) r->meshMaterial = SeeThroughMaterial();
  place.SetActive(false);
}

void PrickMakerMain::AssemblePrepareStage() {
  ShowTopBar(false);
  // Under an open shop the bar waits: closing the shop shows it.
  const PokingNeedleManager* shop = PokingNeedleManager::Ins();
  ShowBottomBar(!(shop && shop->ShopOpen()));
  if (SoundManager* sound = SoundManager::Ins()) sound->StopPrickSound();
  if (input) {
    if (input->pnTools) input->pnTools->SetActive(false);
    input->SetEnabled(false);
  }
  // Emptied before the cards are made, since AddMesh2BottomBar fills it again with one name per
  // part to place.
  remainList.clear();
  if (mainInfo.shellModel) mainInfo.shellModel->SetActive(false);
  Node* model = mainInfo.mainModel.Get();
  if (!model) return;
  // All parts are switched on first; AddMesh2BottomBar then hides each one except the body.
  for (MeshInfo& mi : mainInfo.meshList) mi.mesh->GetNode().SetActive(true);
  TransformExtension::CopyTransform(*model, mainInfo.startPose);
  model->SetActive(true);
  // Must come after CopyTransform, which would otherwise overwrite the zero scale the growth
  // starts from.
  model->SetScale(0);
  glm::vec3 euler = mainInfo.startPose.rotation;
  const glm::quat to = Rotation::Euler(euler);
  euler.y = -300;
  model->SetRotation(Rotation::Euler(euler));
  Ref<Node> keep(model);
  // Read after the turn to -300 degrees has been set, so this is the start of the spin and not the
  // resting pose.
  const glm::quat from = model->Rotation();
  To(
      *this, [] { return 0.0f; },
      [keep, from, to](float t) {
        if (keep) keep->SetRotation(Rotation::Slerp(from, to, t));
      },
      1.0f, 1.0)
      .OwnedBy(*this);
  ScaleTo(*model, mainInfo.startPose.scale, 1).OwnedBy(*this);
  Node& body = mainInfo.meshList.front().mesh->GetNode();
  body.SetActive(true);
  if (!body.Get<MeshCollider3D>()) body.Add<MeshCollider3D>();
  // Starts at 1 because the body is already in place and the others are fitted to it.
  for (int i = 1; i < static_cast<int>(mainInfo.meshList.size()); ++i) AddMesh2BottomBar(i);
  if (fingerController) {
    // The pivot is set before the finger control is enabled, so it turns this model from its first
    // use.
    fingerController->targetPivot = model;
    fingerController->isEnabled = true;
  }
}

void PrickMakerMain::CheckFinished(const MeshInfo& mi) {
  // Only the placement that takes the last part off the list wins; a part placed twice counts once.
  const auto it = std::find(remainList.begin(), remainList.end(), mi.meshName);
  if (it == remainList.end()) return;
  remainList.erase(it);
  if (!remainList.empty()) return;
  // Sent before the model is tested, so listeners hear of the win even if the model node has gone.
  EventMgr::Notify(EGameLife::OnGameWin);
  if (Node* guide = rigController ? rigController->objRigGuide2() : nullptr) guide->SetActive(false);
  Node* model = mainInfo.mainModel.Get();
  if (!model) return;
  MoveLocal(*model, mainInfo.endPose.position, 0.2).OwnedBy(*this);
  const glm::quat from = model->Rotation(), to = Rotation::Euler(mainInfo.endPose.rotation);
  Ref<Node> keep(model);
  To(
      *this, [] { return 0.0f; },
      [keep, from, to](float t) {
        if (keep) keep->SetRotation(Rotation::Slerp(from, to, t));
      },
      1.0f, 0.2)
      .OwnedBy(*this)
      .OnComplete(*this, [keep] {
        if (!keep) return;
        // Added only when the turn to the final pose has ended, so that the free spin and the
        // tween do not both drive the rotation.
        auto& spin = keep->Add<Autorotate>();
        spin.finishAutoRote = true;
      });
  ScaleTo(*model, mainInfo.endPose.scale, 0.2).OwnedBy(*this);
  if (assemblyMgr) assemblyMgr->SetEnabled(false);
  ShowFinishUI();
}

void PrickMakerMain::SetSliderGoHeight() {
  ++pinSlider;
  if (sliderList) sliderList->SetValue(static_cast<float>(pinSlider), false);
}

void PrickMakerMain::PlayFinishEffect() {
  if (finishEffect) {
    finishEffect->SetActive(true);
    Ref<Node> effect = finishEffect;
    // The effect is hidden before the 1 second wait in LoadNextMesh ends, so one shell's timer
    // cannot cut off the effect of the next.
    After(0.8, [effect] {
      if (effect) effect->SetActive(false);
    });
    if (auto* rig = finishEffect->Get<Rig>()) rig->Play(0, "animation", false, {}, *this);
  }
  AudioMgr::Ins().PlaySound("complete_2", EAudioSuffix::mp3, 0.5f);
}

void PrickMakerMain::ShowTopBar(bool show) {
  if (topBar) topBar->SetActive(show);
}
void PrickMakerMain::ShowBottomBar(bool show) {
  if (bottomBar) bottomBar->SetActive(show);
}

void PrickMakerMain::ShowFinishUI() {
  if (uiGame) uiGame->SetActive(false);
  if (fingerController) fingerController->isEnabled = false;
  if (input && input->pnTools) input->pnTools->SetActive(false);
}

void PrickMakerMain::SetPivoRootState(bool show) {
  if (pivotRoot) pivotRoot->SetActive(show);
  // The needle follows the figure only while a shell is being poked. During assembly CurPaintMesh
  // is null, so showing the figure again does not bring the needle back.
  if (input && input->pnTools && CurPaintMesh()) input->pnTools->SetActive(show);
}

void PrickMakerMain::AllDragItemAutoFlyInBody() {
  if (_dragComList.empty()) return;
  StartRoutine(FlyAll());
}

Routine PrickMakerMain::FlyAll() {
  Util::OpenRayMask();
  // Walks a copy of the list, because the routine pauses between parts and the list could change
  // meanwhile. Cards that have gone are skipped without a pause; the others set off 0.4 seconds
  // apart, with the ray mask open from before the first until after the last wait.
  for (const Ref<DragComponent>& drag : std::vector<Ref<DragComponent>>(_dragComList)) {
    if (!drag) continue;
    drag->FlyToMesh();
    co_await Seconds(0.4);
  }
  Util::CloseRayMask();
}

}  // namespace velmo::Logic::MaoZhan
