// The lip-care level's rules on the girl's mouth: the mouth looks a tool clears, the scrub's and the ointment's
// blobs shown by her clips' events, and the lipstick step's offer of next.
#include <gtest/gtest.h>

#include "care/level03/Role3Controller.h"
#include "care/level03/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/RigFixture.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

using Logic::Level3::Role3Controller;
using Logic::Level3::RoleLayer;
using Logic::Level3::HuLiTool::KouHongTool;
using Logic::Level3::HuLiTool::MoShaGaoTool;
using Logic::Level3::HuLiTool::PaoZhenGaoTool;

const char* const kGirl = R"(
dog:
  parts:
    body: dog#body
  clips:
    0_daiji: {length: 1}
    3_moshagao: {length: 1}
    5_paozhenshangyao: {length: 1}
    7_kouhong: {length: 1}
)";

class LipCareTest : public test::RigTest {
 protected:
  LipCareTest() {
    TimerMgr::Reset();
    EventMgr::Reset();
    Node& cameraNode = world().Create("GameCamera");
    cameraNode.SetPosition({0, 0, -5});
    cameraNode.Add<Camera>().size = 10;
    cameraNode.Add<GameCamera>();
    Node& roleNode = world().Create("Role");
    role = &roleNode.Add<Role3Controller>();
    layer = &roleNode.Add<RoleLayer>();
    role->roleLayer = Ref<RoleLayer>(*layer);
    girl = &Make(kGirl);
    role->mainRig = Ref<Rig>(*girl);
    role->OnInit();
    for (auto* look :
         {&layer->zuiKouHongZuiWen, &layer->zuiSiPiPaoZhen, &layer->zuiYingSiPiPaoZhen, &layer->zuiPaoZhenZuiWen,
          &layer->zuiZuiWen, &layer->zuiChunGao, &layer->zuiRunChun, &layer->zuiKouHong})
      *look = Layer("Look", true);
    layer->otherKouHong = {Layer("Lipstick2", true), Layer("Lipstick3", true)};
    for (int i = 0; i < 3; ++i) layer->allMoShaGao.push_back(Layer("Scrub", false));
    for (int i = 0; i < 3; ++i) layer->allPaoZhenGao.push_back(Layer("Ointment", false));
    layer->moShaGaoQiPao = Layer("Foam", true);
    layer->zuiBuPosMark = Ref<Node>(world().Create("Mouth"));
    layer->mianBuCenter = Ref<Node>(world().Create("Face"));
    EventMgr::RegHandler(ToId(EStep::OnStepFinish),
                         EventHandler::Bind(this, "finish", [this](const ArgTuple*) { ++finished; }));
  }
  ~LipCareTest() override {
    RigExtension::ClearCacheSkin(*girl);
    EventMgr::Reset();
    TimerMgr::Reset();
  }
  Ref<SpriteRenderer> Layer(const char* name, bool shown) {
    Node& node = world().Create(name);
    node.SetActive(shown);
    return Ref<SpriteRenderer>(node.Add<SpriteRenderer>());
  }
  Ref<Node> Part(const char* name) { return Ref<Node>(world().Create(name)); }
  static int Shown(const std::vector<Ref<SpriteRenderer>>& blobs) {
    int n = 0;
    for (const auto& blob : blobs) n += blob->GetNode().ActiveSelf() ? 1 : 0;
    return n;
  }

  Rig* girl = nullptr;
  Role3Controller* role = nullptr;
  RoleLayer* layer = nullptr;
  int finished = 0;
};

TEST_F(LipCareTest, ResetHidesEveryMouthLookAndSkipsTheBalmOnceItIsGone) {
  layer->zuiChunGao->GetNode().Destroy();
  Play(0.1);
  layer->ResetZuiBu();
  for (const auto* look : {&layer->zuiKouHongZuiWen, &layer->zuiSiPiPaoZhen, &layer->zuiYingSiPiPaoZhen,
                           &layer->zuiPaoZhenZuiWen, &layer->zuiZuiWen, &layer->zuiRunChun, &layer->zuiKouHong})
    EXPECT_FALSE((*look)->GetNode().ActiveSelf());
  for (const auto& lipstick : layer->otherKouHong) EXPECT_FALSE(lipstick->GetNode().ActiveSelf());
}

TEST_F(LipCareTest, OnlyTheFirstThreeSqueezeEventsShowBlobsInListOrder) {
  Node& toolNode = world().Create("MoShaGaoTool");
  auto& tool = toolNode.Add<MoShaGaoTool>();
  tool.objMoShaGao = Part("Tube");
  tool.objMianQian = Part("Swab");
  tool.objMaoJin = Part("Towel");
  tool.drawableExt = Ref<DrawableExt>(toolNode.Add<DrawableExt>());
  tool.OnInit();
  const struct {
    const char* event;
    int blobs;
  } cases[] = {{"hum", 0}, {"ji", 1}, {"stop", 1}, {"ji", 2}, {"ji", 3}, {"ji", 3}, {"ji", 3}};
  for (const auto& c : cases) {
    tool.OnSqueeze(c.event);
    EXPECT_EQ(Shown(layer->allMoShaGao), c.blobs) << c.event;
    EXPECT_EQ(tool.blobs, c.blobs) << c.event;
  }
  EXPECT_TRUE(layer->allMoShaGao[0]->GetNode().ActiveSelf());
  Play(0.2);  // the captures after each blob find no capture camera and do no harm
}

TEST_F(LipCareTest, OintmentEventsBeyondTheBlobsShowNothing) {
  Node& toolNode = world().Create("PaoZhenGaoTool");
  auto& tool = toolNode.Add<PaoZhenGaoTool>();
  tool.objPaoZhenGao = Part("Tube");
  Rig& clock = Make(kGirl);
  tool.mainRig = Ref<Rig>(clock);
  tool.OnInit();
  for (int i = 0; i < 6; ++i) tool.OnDab();
  EXPECT_EQ(tool.blobs, 3);
  EXPECT_EQ(Shown(layer->allPaoZhenGao), 3);
  Play(0.2);
}

TEST_F(LipCareTest, NextIsOfferedAfterASecondUnlessALipstickIsPickedFirst) {
  for (const bool pick : {false, true}) {
    finished = 0;
    Node& toolNode = world().Create("KouHongTool");
    auto& tool = toolNode.Add<KouHongTool>();
    tool.drawableExt = Ref<DrawableExt>(toolNode.Add<DrawableExt>());
    auto card = std::make_shared<Sprite>();
    card->name = "card-3-kouhong-1";
    tool.ToolChangeIcons = {card};
    tool.objKouHong = {Part("Lipstick")};
    tool.OnInit();
    Play(0.5);
    if (pick) tool.OnCardSelected(card);
    Play(1);
    EXPECT_EQ(finished, pick ? 0 : 1) << (pick ? "picked at 0.5 s" : "no pick");
    toolNode.Destroy();
    Play(0.1);
  }
}

}  // namespace
}  // namespace velmo
