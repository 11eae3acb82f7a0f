// The outfit strip's picks: which of dress, top, trousers, sleeves and necklace each card leaves on the girl, with
// the earrings always on; and the step list's skip.
#include <gtest/gtest.h>

#include "care/level10/Level10Module.h"
#include "care/level10/Tools.h"
#include "engine/rig/RigFixture.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

using Logic::Level10::Role10Controller;
using Logic::Level10::HuLiTool::HuanYiFuTool;

// Picks outfit cards on a small girl rig and reads back which sprite each slot shows. The fixture
// builds the rig, the role that owns it and the tool with its sprite lists; Pick hands a card's
// icon to the tool and On returns the slot's sprite name. The role gets its rig before OnInit
// runs, and no frames are played between a pick and its checks, so a pick has to take effect at
// once. The step list test stands apart and needs no fixture.
const char* const kGirl = R"(
dog:
  parts:
    shen_kuzi: {sprite: outfits#kuzi, hidden: true}
    shen_chushi: girl#dress
    shen_yifu: {sprite: outfits#yifu, hidden: true}
    shen_xiuzi: {sprite: outfits#xiuzi, hidden: true}
    xianglian: girl#necklace
    erhuan_l: {sprite: hair#erhuan, hidden: true}
    erhuan_r: {sprite: hair#erhuan, hidden: true}
  clips:
    idle: {length: 1}
)";

SpritePtr Named(std::string name) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->size = {1, 1};
  return s;
}

std::vector<SpritePtr> Sprites(const std::string& prefix, int count) {
  std::vector<SpritePtr> list;
  // Names count from 1 while the list counts from 0, so index 0 of the dresses is "qunzi1" and
  // index 6 is "qunzi7".
  for (int i = 1; i <= count; ++i) list.push_back(Named(prefix + std::to_string(i)));
  return list;
}

class DressUpTest : public test::RigTest {
 protected:
  DressUpTest() {
    TimerMgr::Reset();
    sheet.sprites = {{"outfits#kuzi", {0, -20}}, {"girl#dress", {0, -10}},   {"outfits#yifu", {0, -8}},
                     {"outfits#xiuzi", {2, -8}}, {"girl#necklace", {0, -4}}, {"hair#erhuan", {3, -2}}};
    girl = &Make(kGirl);
    girl->GetNode().SetName("Girl");
    Node& roleNode = world().Create("Role");
    role = &roleNode.Add<Role10Controller>();
    role->mainRig = Ref<Rig>(*girl);
    role->OnInit();
    Node& toolNode = world().Create("HuanYiFuTool");
    tool = &toolNode.Add<HuanYiFuTool>();
    tool->ToolChangeIcons = Sprites("card", 10);
    tool->texture_qunZi = Sprites("qunzi", 7);
    tool->texture_yiFu = Sprites("yifu", 3);
    tool->texture_kuZi = Sprites("kuzi", 3);
    tool->texture_xiuZi = Sprites("xiuzi", 2);
    tool->texture_xiangLian = Sprites("xianglian", 3);
  }
  ~DressUpTest() override {
    // Runs while the girl still exists, because this destructor's body comes before the base
    // fixture is torn down.
    RigExtension::ClearCacheSkin(*girl);
    RigExtension::ClearAllPmaCache();
    TimerMgr::Reset();
  }
  // The tool receives the icon sprite and not the index, so the very pointer from its own list is
  // passed. The card must be 0 to 9, as the index is not checked.
  void Pick(int card) { tool->OnCardSelected(tool->ToolChangeIcons[static_cast<std::size_t>(card)]); }
  // The sprite a slot shows, or "" when it is closed or empty.
  std::string On(const char* slot) const {
    const auto& s = girl->Slot(slot)->GetSprite();
    return s ? s->name : "";
  }

  Rig* girl = nullptr;
  Role10Controller* role = nullptr;
  HuanYiFuTool* tool = nullptr;
};

TEST_F(DressUpTest, EachCardDressesHerInOneOutfitWithTheEarringsOn) {
  struct Case {
    int card;
    const char *dress, *top, *trousers, *sleeves, *necklace;
  };
  // Cards 0-3: a dress; 4, 5: top, trousers and sleeves; 6: top and trousers; 7-9: a dress with a necklace.
  const Case cases[] = {
      {0, "qunzi1", "", "", "", ""},           {3, "qunzi4", "", "", "", ""},
      {4, "", "yifu1", "kuzi1", "xiuzi1", ""}, {5, "", "yifu2", "kuzi2", "xiuzi2", ""},
      {6, "", "yifu3", "kuzi3", "", ""},       {7, "qunzi5", "", "", "", "xianglian1"},
      {9, "qunzi7", "", "", "", "xianglian3"},
  };
  // Whatever came before: every card after every other leaves only its own outfit.
  for (const Case& before : cases)
    for (const Case& c : cases) {
      // Seven cases give 49 ordered pairs, including a card picked twice. The girl is never reset
      // between them, so a slot left open by the earlier card shows up as an unexpected name.
      Pick(before.card);
      Pick(c.card);
      SCOPED_TRACE(testing::Message() << "card " << c.card << " after card " << before.card);
      EXPECT_EQ(On("shen_chushi"), c.dress);
      EXPECT_EQ(On("shen_yifu"), c.top);
      EXPECT_EQ(On("shen_kuzi"), c.trousers);
      EXPECT_EQ(On("shen_xiuzi"), c.sleeves);
      EXPECT_EQ(On("xianglian"), c.necklace);
      // The rig declares both earrings hidden, so seeing their sprite proves that the pick opened
      // them.
      EXPECT_EQ(On("erhuan_l"), "hair#erhuan");
      EXPECT_EQ(On("erhuan_r"), "hair#erhuan");
    }
}

// The rig declares the necklace visible, so this holds only if the setup has already closed it
// before the first pick.
TEST_F(DressUpTest, SheStartsWithoutHerNecklace) { EXPECT_EQ(On("xianglian"), ""); }

TEST(Level10StepMgrTest, SkipStepDropsOnlyTheFirstOfThatName) {
  Logic::Level10::StepMgr::Level10StepMgr mgr;
  mgr.stepList = {"QingLiTool", "XiFaTool", "QingLiTool"};
  // The name occurs twice in the list; the later entry has to survive in its place.
  mgr.SkipStep("QingLiTool");
  EXPECT_EQ(mgr.stepList, (std::vector<std::string>{"XiFaTool", "QingLiTool"}));
  mgr.SkipStep("NoSuchTool");
  mgr.SkipStep("xifatool");  // names are matched exactly
  EXPECT_EQ(mgr.stepList, (std::vector<std::string>{"XiFaTool", "QingLiTool"}));
}

}  // namespace
}  // namespace velmo
