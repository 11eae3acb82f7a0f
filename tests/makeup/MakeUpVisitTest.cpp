// A makeup visit that cannot go on: a customer, her atlases or a step's tool that does not load leaves the player
// back at the hub with the reason logged, and lets go of the finger.
#include <gmock/gmock.h>

#include "../screens/game/GameScreensFixture.h"
#include "engine/LogCapture.h"
#include "engine/render/Bitmap.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"
#include "makeup/StepMgr.h"
#include "makeup/ui/WinUI_MakeUp.h"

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

namespace velmo {
namespace {

TEST_F(MakeUpVisitTest, TheResultScreenClosesOnceThoughItsNextButtonAndTheReloadBothCloseIt) {
  EnterModule("MakeUp", ModuleType::MiniGame);
  UIMgr::Open("DIYUI");
  auto& result = OpenScreen<MakeUp::Scripts::UI::WinUI_MakeUp>(ArgTuple(std::make_shared<const Bitmap>(8, 10)));
  Frames(2);
  ClearCalls();
  Ref<MakeUp::Scripts::UI::WinUI_MakeUp> screen(result);
  result.OnClose();
  if (screen) screen->OnClose();
  UIMgr::Close("WinUI_MakeUp");
  Frames(2);
  int requests = 0;
  for (const auto& line : Analytics())
    if (line.find("intersitial_location") != std::string::npos) ++requests;
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(UIMgr::Get("DIYUI"), nullptr);
}

}  // namespace
}  // namespace velmo
