/*
 * Runs a makeup visit as a chain of asynchronous loads: the customer's prefab, then two atlases,
 * then the chat, and later one tool for each chosen step. Each load remembers the visit number it
 * started under, and its callback gives up when `visit_` has moved on; OnInit and EndVisit both
 * raise it. A prefab, atlas or tool that does not arrive leads to Abandon. EndVisit builds an
 * address from the role name, so that name must still be the ending customer's when it runs.
 */
#include "makeup/StepMgr.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/events/EventMgr.h"
#include "framework/module/BaseModule.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"
#include "makeup/RoleLayerMode.h"
#include "makeup/tools/MakeUpBaseTool.h"

namespace velmo::MakeUp::Scripts {

void StepMgr::Abandon(const std::string& what) {
  log::Error("the makeup visit cannot go on: {}", what);
  // A failure can come before the chat has opened, and it is the chat's callback that otherwise
  // closes this screen.
  UIMgr::Close("LoadUI");
  if (ModuleMgr::Ins().CurModule() && !ModuleMgr::Ins().CurModule()->IsGlobal())
    ModuleMgr::Ins().UnloadCurModule(false);
}

// A step can have look layers and still no tool: MianWen is in RoleLayerMode's table but gives
// false here.
bool StepMgr::HasTool(const std::string& step) {
  static const std::vector<std::string> built = {"SaiHong",   "TouFa",   "YiFu",    "TouShi",  "ErHuan",
                                                 "XiangLian", "YanJing", "YanYing", "YanXian", "HuaMei",
                                                 "JiaJieMao", "KouHong", "MeiTong"};
  return std::find(built.begin(), built.end(), step) != built.end();
}

void StepMgr::OnInit(BaseModule& module, const std::string& roleName) {
  RoleName(roleName);
  // Outdates whatever an earlier visit still waits for: a load begun in visit 3 finds `visit_` at
  // 4 and stops.
  const int visit = ++visit_;
  curTool_ = {};
  roleLayer_ = {};
  NativeIconSa = SDIconSa = nullptr;
  EventExtension::RegHandler(
      module, EMakeUp::OnStartMakeUp,
      EventHandler::Bind(&module, "OnStartMakeUp", [](const ArgTuple*) { StepMgr::Ins().OnStartMakeUp(); }));
  Owner owner(module);
  const std::string prefab = fmt::format("{0}/{0}.prefab", roleName);
  ResMgr::InstantiateAsync(
      prefab, nullptr,
      [this, visit, roleName, prefab, owner](Node* role) {
        if (visit != visit_) return;
        if (!role) return Abandon("no customer " + prefab);
        // Held as a Ref because the node may be destroyed while the atlases load; the next
        // callback tests it before use.
        Ref<Node> made(role);
        using Atlases = std::map<std::string, std::shared_ptr<const SpriteAtlas>>;
        // The keys name the atlases to load and the values receive them. The callback shares
        // ownership, which keeps the map alive until the results are read.
        auto atlases = std::make_shared<Atlases>();
        const std::string own = fmt::format("{0}/Icon_{0}.spriteatlas", roleName);
        (*atlases)["SD_Icon"] = nullptr;
        (*atlases)[own] = nullptr;
        ResMgr::AsyncLoadAllAsset<SpriteAtlas>(
            atlases,
            [this, visit, atlases, own, made, roleName] {
              if (visit != visit_ || !made) return;
              SDIconSa = (*atlases)["SD_Icon"];
              NativeIconSa = (*atlases)[own];
              if (!SDIconSa) return Abandon("no atlas SD_Icon");
              if (!NativeIconSa) return Abandon("no atlas " + own);
              // The loading screen goes only in the chat's callback, so it covers the time until
              // the chat is there.
              UIMgr::Open("TaskUI", {}, [](BaseUI&) { UIMgr::Close("LoadUI"); });
              made->SetName(roleName);
              roleLayer_ = Ref<RoleLayerMode>(made->Get<RoleLayerMode>());
              if (!roleLayer_) return Abandon(roleName + " has no layers");
              roleLayer_->LoadHistory();
            },
            owner);
      },
      nullptr, owner);
}

void StepMgr::EndVisit() {
  ++visit_;
  curTool_ = {};
  // Her cards are sprites of her sheet: held past her visit, by us or by the loader's store of atlases, they would
  // keep the whole of her in memory beside the next customer.
  NativeIconSa = TyIconSa = SDIconSa = nullptr;
  // Only her own sheet is released by address; for SD_Icon just the reference is dropped.
  if (!RoleName().empty()) ResMgr::Release(fmt::format("{0}/Icon_{0}.spriteatlas", RoleName()));
  // The exchange clears the flag as it reads it, so the mask is closed once, either here or in the
  // tool's callback, whichever comes first.
  if (std::exchange(maskRaised_, false)) Util::CloseRayMask();
}

void StepMgr::OnStartMakeUp() {
  UIMgr::Open("StepSelectUI", ArgTuple(std::function<void(std::string)>(
                                           [](std::string step) { StepMgr::Ins().OnStepChanged(std::move(step)); }),
                                       RoleName()));
}

void StepMgr::OnStepChanged(std::string stepName) {
  // Removes every "(Clone)", 7 characters each: "TouFa(Clone)" becomes "TouFa" and leads to
  // MakeUpPrefabs/Tool/TouFaTool.prefab.
  for (std::size_t at; (at = stepName.find("(Clone)")) != std::string::npos;) stepName.erase(at, 7);
  // The flag keeps a second choice made during a load from raising the mask twice.
  if (!maskRaised_) Util::OpenRayMask();
  maskRaised_ = true;
  UIMgr::Close("ToolSelectUI");
  const int visit = visit_;
  const std::string address = fmt::format("MakeUpPrefabs/Tool/{}Tool.prefab", stepName);
  BaseModule* module = ModuleMgr::Ins().CurModule();
  // No load will follow to lower the mask, so EndVisit does it.
  if (!module) return EndVisit();
  ResMgr::InstantiateAsync(
      address, nullptr,
      [this, visit, stepName, address](Node* made) {
        // Comes before the early returns, so touch is given back even when the tool is late or
        // missing.
        if (std::exchange(maskRaised_, false)) Util::CloseRayMask();
        if (visit != visit_) {
          if (made) made->Destroy();
          return;
        }
        auto* tool = made ? made->Get<Tool::MakeUpBaseTool>() : nullptr;
        if (!tool) {
          if (made) made->Destroy();
          return Abandon("no tool " + address);
        }
        // The order matters: the old tool unloads while CurStepName still names its own step, and
        // the new one starts only once the step name and CurTool already refer to it.
        if (curTool_) curTool_->UnloadTool();
        CurStepName(stepName);
        curTool_ = Ref<Tool::MakeUpBaseTool>(tool);
        tool->OnInit();
      },
      nullptr, Owner(*module));
}

}  // namespace velmo::MakeUp::Scripts
