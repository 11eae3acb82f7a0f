// The shared makeup steps: holiday cards dropped while they are off, and the headwear step's pick and finish.
#include "caretools/makeup/MakeupTools.h"

#include <gtest/gtest.h>

#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/FrameworkFixture.h"
#include "framework/config/ConfigMgr.h"

namespace velmo {
namespace {

// The headwear step with its ornaments, and a hook to pick a card as the strip would.
class TestTouShi : public BaseTouShiTool {
 public:
  void Pick(const SpritePtr& s) { OnCardSelected(s); }
  void Fold(const SpritePtr& s) { OnCardCancel(s); }
};

class MakeupToolsTest : public test::FrameworkTest {
 protected:
  MakeupToolsTest() { AddScreen("ToolSelectUI"); }
  static SpritePtr Icon(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
  }
  TestTouShi& Headwear(std::vector<std::string> names) {
    Node& node = world().Create("TouShi");
    auto& tool = node.Add<TestTouShi>();
    for (const auto& n : names) {
      tool.allIcons.push_back(Icon(n));
      Node& ornament = world().Create(n);
      tool.targetSr.emplace_back(ornament.Add<SpriteRenderer>());
      ornament.SetActive(false);
    }
    return tool;
  }
  bool Shown(const std::string& name) { return world().Find(name)->ActiveSelf(); }
};

TEST_F(MakeupToolsTest, TheHeadwearStepFinishesASecondAfterTheStripAndShowsOneOrnament) {
  int finishes = 0;
  EventMgr::RegHandler(ToId(EStep::OnStepFinish), EventHandler::Bind(this, "f", [&](const ArgTuple*) { ++finishes; }));
  ConfigMgr::Ins().ConfigModel.SDSwitch = 0;
  TestTouShi& tool = Headwear({"bow", "sd_hat", "crown"});
  tool.OnInit();
  EXPECT_EQ(tool.allIcons.size(), 2u);  // the holiday card is not offered
  Play(0.9);
  EXPECT_EQ(finishes, 0);
  Play(0.2);
  EXPECT_EQ(finishes, 1);  // whether or not anything was picked

  tool.Pick(tool.allIcons[0]);
  tool.Pick(tool.allIcons[1]);
  EXPECT_FALSE(Shown("bow"));
  EXPECT_TRUE(Shown("sd_hat"));  // index 1 of the shortened list is the second layer
  tool.Fold(tool.allIcons[1]);
  EXPECT_FALSE(Shown("sd_hat"));
  ConfigMgr::Ins().ConfigModel.SDSwitch = 1;
}

}  // namespace
}  // namespace velmo
