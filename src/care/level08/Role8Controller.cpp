/*
 * Fills the scene with the art of the carpet being played, scatters its rubbish and keeps the
 * stored progress from one carpet to the next. Role8Controller::OnInit runs the start in a fixed
 * order: rubbish places, carpet number, atlas, and last the dirty copy that Level8NewController
 * keeps for the comparison. Both controllers take the number from Level8DataModel and match
 * sprites by name, so it must be settled before either loads. The copy also needs the places
 * already drawn, to lay its rubbish where the washed carpet has it.
 */
#include "care/level08/Role8Controller.h"

#include <string>

#include "care/level08/ToolHelpers.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/paint/PrintDrawExt.h"
#include "caretools/select/IconDataClass.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/events/EventMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilValues.h"
#include "screens/models/Level8DataModel.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Level8 {

VELMO_REGISTER(carpetController);
VELMO_REGISTER(Role8Controller);
VELMO_REGISTER(Level8NewController);
VELMO_REGISTER(RubishList);

void RubishList::CurState(State value) {
  // Setting the state it already has does nothing, so a piece collected twice sends collectObj
  // only once.
  if (value == _curState) return;
  _curState = value;
  if (value == State::Collect) EventMgr::Notify(::velmo::Level8::collectObj);
}

void RubishList::Update(float) {
  // The piece is not parented to the implement: its position is copied each frame, and its own
  // rotation and scale stay as they are.
  if (_follow && followPoints) GetNode().SetWorldPosition(followPoints->WorldPosition());
}

void RubishList::Describe(Fields& f) { f("followPoints", followPoints); }

namespace {

void Clear(const std::vector<Ref<Node>>& list, std::size_t i) {
  if (i < list.size())
    if (SpriteRenderer* sr = RendererOf(list[i])) sr->SetSprite(nullptr);
}

void Assign(const std::vector<Ref<Node>>& list, std::size_t i, const SpritePtr& sprite) {
  if (i < list.size())
    if (SpriteRenderer* sr = RendererOf(list[i])) sr->SetSprite(sprite);
}

// The sprites of carpet `n`, each where its name sends it; `back` false fills the front only.
struct CarpetNames {
  std::string front, back, wetFront, wetBack, frontStain2, frontStain3, backStain2, backStain3, sheet;
  explicit CarpetNames(int n) {
    const std::string s = std::to_string(n);
    front = "ditan_z" + s;
    back = "ditan_f" + s;
    wetFront = "shuizi_z" + s;
    wetBack = "shuizi_f" + s;
    // The stain's number and the carpet's run together: stain 2 on the front of carpet 11 is
    // "wugou_z_211". Names are compared whole, so the digits need no parting.
    frontStain2 = "wugou_z_2" + s;
    frontStain3 = "wugou_z_3" + s;
    backStain2 = "wugou_f_2" + s;
    backStain3 = "wugou_f_3" + s;
    sheet = "wushui_" + s;
  }
};

}  // namespace

std::string CarpetAtlas(int n) { return "Level8_ditan" + std::to_string(n); }

bool carpetController::FrontUp() const {
  // ActiveSelf looks at the front object's own switch, not at its parents. An empty list or an
  // empty first entry reads as the back being up.
  return !carpetLists.empty() && carpetLists[0] && carpetLists[0]->ActiveSelf();
}

void carpetController::Describe(Fields& f) {
  f("carpetLists", carpetLists)("allCarpet", allCarpet)("carpetWaterLists", carpetWaterLists)(
      "carpetZRubbishLists", carpetZRubbishLists)("carpetFRubbishLists", carpetFRubbishLists)("brushLists", brushLists)(
      "cameraCenter", cameraCenter)("shuzi", shuzi)("carpetZFEmpty", carpetZFEmpty)("PrintDrawObj", PrintDrawObj)(
      "DrawExtObj", DrawExtObj)("carpetBack", carpetBack)("carpetFront", carpetFront)("waterLights", waterLights);
}

int CarpetProgress::Start(bool miniGame) {
  // A stored -1 means nothing has been played yet and becomes 0. The mini game keeps the number
  // its card stored, while the care level resets it to 0, so whoever reads FinishCount after this
  // gets the carpet really played.
  int n = Level8DataModel::FinishCount();
  if (n == -1) {
    n = 0;
    Level8DataModel::FinishCount(0);
  }
  if (miniGame) {
    Level8DataModel::FinishCountMiniGame(n);
  } else {
    n = 0;
    Level8DataModel::FinishCount(0);
  }
  return n;
}

void CarpetProgress::Cleaned(int n, int count) {
  Level8DataModel::SetDiTanStateSave(std::to_string(n), 2);
  // Carpet 0 belongs to the care level: it is marked clean but neither counts towards the mini
  // game nor opens a carpet.
  if (n == 0) return;
  int clean = 0;
  for (int i = 1; i <= count; ++i) clean += Level8DataModel::GetDiTanStateSave(std::to_string(i)) == 2;
  Level8DataModel::CurDiTanUnlockLevelIndex(clean);
  // With 10 carpets, finishing 3 opens 4 if it is still at 0 and makes 4 the stored mini game
  // carpet. Finishing the last one keeps that number on it. If all are clean and an earlier one
  // was replayed, the stored number stays as it was.
  if (n < count && clean < count) {
    // A replay opens the next carpet, but never takes a clean one back to open.
    const std::string next = std::to_string(n + 1);
    if (Level8DataModel::GetDiTanStateSave(next) == 0) Level8DataModel::SetDiTanStateSave(next, 1);
    Level8DataModel::FinishCountMiniGame(n + 1);
  } else if (n >= count) {
    Level8DataModel::FinishCountMiniGame(n);
  }
}

void Role8Controller::OnInit() {
  BaseRoleController::OnInit();
  const bool miniGame = Level8DataModel::MeansOfEntryDiTan();
  // Read before CarpetProgress::Start, which turns -1 into 0 and would hide that this is the first
  // play.
  const int stored = Level8DataModel::FinishCount();
  // Only a carpet of the mini game counts as its start.
  if (miniGame && stored > 0) DaDianMgr::ShowEvent("gamestart", "content", "ditan", "rloe", stored);
  if (HandSlide && SlidePoints.size() > 1 && SlidePoints[1]) {
    const glm::vec3 from = HandSlide->WorldPosition();
    hand_ = MoveTo(*HandSlide, SlidePoints[1]->WorldPosition(), 1.5).SetLoops(-1);
    HandSlide->SetWorldPosition(from);
    HandSlide->SetActive(false);
  }
  // On the first play the rubbish stays where the scene has it. riblishZPos is not filled then, so
  // Level8NewController::SetRubPos moves nothing either.
  if (stored != -1) RandomRug();
  if (stored == -1) {
    // Leaving -1 behind means the tool states below are given their defaults once and later plays
    // do not overwrite what was unlocked.
    Level8DataModel::FinishCount(0);
    ResMgr::LoadSpriteAtlasAsync(
        "Level8_Icon",
        [](std::vector<SpritePtr> sprites) {
          for (const auto& sprite : sprites) {
            if (!sprite) continue;
            const std::string name = Plain(sprite->name);
            std::size_t parts = 1;
            // Counts the parts between underscores: a name such as "a_b_c_d" has four and is a
            // standard tool, while one with more or fewer starts as PermanentlyUnlock, the state
            // EndCompare looks for in its offers.
            for (const char c : name) parts += c == '_';
            const bool standard = parts == 4;
            Level8DataModel::SetToolUnlock(
                name, standard ? ToolUnlockState::NotUnlocked : ToolUnlockState::PermanentlyUnlock);
            IconDataClass::SetToolUnlock(name, standard);
          }
        },
        *this);
  }
  // Must come before GetDiTan and the copy's OnInit, since both choose their atlas by the
  // FinishCount that this settles.
  const int n = CarpetProgress::Start(miniGame);
  DaDianMgr::TaskEvent("hlstart", "content", "aging", "name", "ditan", "id", n + 1);
  GetDiTan();
  if (Level8NewController* copy = Level8NewController::Ins()) copy->OnInit();
}

void Role8Controller::RandomRug() {
  if (rubPos.size() < 4 || !rubPos[0] || !rubPos[1] || !rubPos[2] || !rubPos[3] || !carpetLayer) {
    log::Error("{}: rubPos needs four marks and carpetLayer a carpet", GetNode().Name());
    return;
  }
  const float top = rubPos[0]->WorldPosition().y, bottom = rubPos[1]->WorldPosition().y;
  const float left = rubPos[2]->WorldPosition().x, right = rubPos[3]->WorldPosition().x;
  const auto draw = [&] { return glm::vec2(Util::Random(left, right), Util::Random(bottom, top)); };
  const auto& back = carpetLayer->carpetFRubbishLists;
  // Entries 0 and 1 are stains and stay put; the rubbish starts at 2. The back lies one carpet
  // width to the right, so a drawn x of 1.5 becomes 34.47. The matching node of fRubList, two
  // places lower, gets the same spot.
  for (std::size_t i = 2; i < back.size(); ++i) {
    const glm::vec2 at = draw();
    if (back[i]) back[i]->SetWorldPosition({at.x + kCarpetWidth, at.y, 0});
    if (i - 2 < fRubList.size() && fRubList[i - 2]) fRubList[i - 2]->SetWorldPosition({at.x + kCarpetWidth, at.y, 0});
  }
  // Emptied first, so that a second call does not leave old places in front of the new ones.
  riblishZPos.clear();
  const auto& front = carpetLayer->carpetZRubbishLists;
  for (std::size_t i = 2; i < front.size(); ++i) {
    const glm::vec2 at = draw();
    // Stored even when the piece itself is missing, so place i - 2 keeps belonging to entry i when
    // the copy reads the list.
    riblishZPos.emplace_back(at.x, at.y, 0);
    if (front[i]) front[i]->SetWorldPosition(riblishZPos.back());
  }
}

void Role8Controller::GetDiTan() {
  if (!carpetLayer) {
    log::Error("{}: no carpetLayer to fill", GetNode().Name());
    return;
  }
  carpetController& c = *carpetLayer;
  // Blanks the sprites until the atlas arrives, so the art left in the scene is not taken for the
  // carpet being played.
  for (const std::size_t i : {1u, 0u}) {
    Clear(c.carpetLists, i);
    Clear(c.carpetWaterLists, i);
    Clear(c.carpetZRubbishLists, i);
  }
  Clear(c.carpetFRubbishLists, 0);
  Clear(c.carpetFRubbishLists, 1);
  const int n = Level8DataModel::FinishCount();
  const Ref<carpetController> layer = carpetLayer;
  const Ref<Role8Controller> self(*this);
  ResMgr::LoadSpriteAtlasAsync(
      CarpetAtlas(n),
      [layer, self, n](std::vector<SpritePtr> sprites) {
        if (!layer || !self) return;
        // The number is the one captured with the request, so the names fit the loaded atlas even
        // if FinishCount has changed since.
        const CarpetNames names(n);
        carpetController& c = *layer;
        for (const auto& sprite : sprites) {
          if (!sprite) continue;
          // Mind the order of the stains: on the front, stain 3 goes to entry 0 and stain 2 to
          // entry 1, while on the back stain 2 comes first. A sprite whose name matches nothing is
          // passed over.
          const std::string name = Plain(sprite->name);
          if (name == names.back)
            Assign(c.carpetLists, 1, sprite);
          else if (name == names.front)
            Assign(c.carpetLists, 0, sprite);
          else if (name == names.wetBack)
            Assign(c.carpetWaterLists, 1, sprite);
          else if (name == names.wetFront)
            Assign(c.carpetWaterLists, 0, sprite);
          else if (name == names.backStain2)
            Assign(c.carpetFRubbishLists, 0, sprite);
          else if (name == names.backStain3)
            Assign(c.carpetFRubbishLists, 1, sprite);
          else if (name == names.frontStain2)
            Assign(c.carpetZRubbishLists, 1, sprite);
          else if (name == names.frontStain3)
            Assign(c.carpetZRubbishLists, 0, sprite);
          else if (name == "CapBack" && c.carpetBack)
            c.carpetBack->SetSprite(sprite);
          else if (name == names.sheet)
            if (SpriteRenderer* sr = RendererOf(c.shuzi)) sr->SetSprite(sprite);
        }
        self->Loaded();
      },
      *this);
}

void Role8Controller::Loaded() {
  // Counts down from loadNum: with 2, one call comes from the filled atlas and one from the
  // rubbish tool's OnInit, in either order. After the last one it rests at -1, so further calls
  // return here and do not close the loading screen again.
  if (loadNum <= 0) return;
  if (--loadNum == 0) {
    loadNum = -1;
    UIMgr::Close("LoadUI");
  }
}

int Role8Controller::IsUnlockTool(std::string_view name) {
  return static_cast<int>(Level8DataModel::GetToolIsUnLock(name));
}

void Role8Controller::SlideHandMove() {
  if (HandSlide) HandSlide->SetActive(true);
}

void Role8Controller::CloseHandSlide() {
  if (HandSlide) HandSlide->SetActive(false);
}

void Role8Controller::ResetFoot() {
  if (Level8NewController* copy = Level8NewController::Ins()) copy->OpenPre();
}

void Role8Controller::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("camreaMoveToDown", camreaMoveToDown)("toolSprites", toolSprites)("rubPos", rubPos)("fRubList", fRubList)(
      "daZhaoTrans", daZhaoTrans)("carpetLayer", carpetLayer)("HandSlide", HandSlide)("SlidePoints", SlidePoints)(
      "loadNum", loadNum);
}

void Level8NewController::OnInit() {
  BaseRoleController::OnInit();
  // Relies on Role8Controller having run RandomRug already; that is why its OnInit calls this one
  // near its end.
  SetRubPos();
  GetDiTan();
}

void Level8NewController::SetRubPos() {
  const Role8Controller* role = Role8Controller::Ins();
  if (!role) return;
  // Place 0 belongs to entry 2, after the two stains. The loop ends with the shorter of the two
  // lists, so extra pieces keep their scene position.
  for (std::size_t i = 0; i < role->riblishZPos.size() && i + 2 < carpetZRubbishLists.size(); ++i)
    if (carpetZRubbishLists[i + 2]) carpetZRubbishLists[i + 2]->SetWorldPosition(role->riblishZPos[i]);
}

void Level8NewController::GetDiTan() {
  const int n = Level8DataModel::FinishCount();
  const Ref<Level8NewController> self(*this);
  // Loads the same atlas as the washed carpet but takes only the front's sprites. It does not call
  // Loaded, so the loading screen does not wait for this copy.
  ResMgr::LoadSpriteAtlasAsync(
      CarpetAtlas(n),
      [self, n](std::vector<SpritePtr> sprites) {
        if (!self) return;
        const CarpetNames names(n);
        for (const auto& sprite : sprites) {
          if (!sprite) continue;
          const std::string name = Plain(sprite->name);
          if (name == names.front)
            Assign(self->carpetLists, 0, sprite);
          else if (name == names.wetFront)
            Assign(self->carpetWaterLists, 0, sprite);
          else if (name == names.frontStain2)
            Assign(self->carpetZRubbishLists, 1, sprite);
          else if (name == names.frontStain3)
            Assign(self->carpetZRubbishLists, 0, sprite);
        }
      },
      *this);
}

void Level8NewController::OpenPre() {
  // These objects stay as the scene has them until EndCompare asks for them through
  // Role8Controller::ResetFoot.
  for (const auto& node : OpenPrefab)
    if (node) node->SetActive(true);
}

void Level8NewController::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("OpenPrefab", OpenPrefab)("carpetZRubbishLists", carpetZRubbishLists)("carpetLists", carpetLists)(
      "carpetWaterLists", carpetWaterLists);
}

}  // namespace velmo::Logic::Level8
