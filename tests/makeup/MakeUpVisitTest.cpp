// A makeup visit that cannot go on: a customer, her atlases or a step's tool that does not load leaves the player
// back at the hub with the reason logged, and lets go of the finger.
#include <gmock/gmock.h>

#include "../screens/game/GameScreensFixture.h"
#include "engine/LogCapture.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/UtilScreen.h"
#include "makeup/StepMgr.h"

namespace velmo {
namespace {

using MakeUp::Scripts::StepMgr;

class MakeUpVisitTest : public test::GameScreensTest {};

TEST_F(MakeUpVisitTest, WhatDoesNotLoadIsLoggedAndThePlayerIsBackAtTheHub) {
  struct Case {
    const char* what;
    std::function<void(BaseModule&)> start;
    const char* logged;
  };
  const Case cases[] = {
      {"customer", [](BaseModule& m) { StepMgr::Ins().OnInit(m, "juese_99"); }, "no customer juese_99/juese_99.prefab"},
      {"tool", [](BaseModule&) { StepMgr::Ins().OnStepChanged("MianWen"); }, "no tool MakeUpPrefabs/Tool/MianWenTool"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::LogCapture log;
    EnterModule("MakeUp", ModuleType::MiniGame);
    BaseModule* module = ModuleMgr::Ins().CurModule();
    ASSERT_NE(module, nullptr);
    c.start(*module);
    Frames(10);
    EXPECT_TRUE(log.HasError({c.logged}));
    const BaseModule* now = ModuleMgr::Ins().CurModule();
    EXPECT_TRUE(!now || now->IsGlobal()) << "still in " << (now ? now->SceneName() : "");
    EXPECT_FALSE(Util::RayMaskOpen());
  }
}

}  // namespace
}  // namespace velmo
