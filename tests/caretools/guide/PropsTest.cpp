// Props that work while held, the pointer flags of screen elements, and the cord kept between two objects.
#include <gtest/gtest.h>

#include <cmath>

#include "bake/sound/Wav.h"
#include "caretools/guide/BaseProp.h"
#include "caretools/guide/Detection.h"
#include "caretools/guide/LineRenderExt.h"
#include "engine/TempFolder.h"
#include "engine/rig/RigFixture.h"
#include "engine/ui/UiFixture.h"

namespace velmo {
namespace {

// The lengths matter to the timing checks below: blow lasts 2 seconds, so half a second of play
// puts it at a normalised time of 0.25.
const char* const kDryer = R"(
dog:
  parts:
    body: dog#body
  clips:
    blow: {length: 2, body: {turn: {0: 0, 2 linear: 20}}}
    rest: {length: 1}
)";

// A prop whose work sound can be looked at.
class Dryer : public BaseProp {
 public:
  VELMO_COMPONENT("PropsTest::Dryer")
  const SoundHandle& Source() const { return _source; }
};

class PropTest : public test::RigTest {
 protected:
  PropTest() : audio(engine().Provide<Audio>(engine())) {
    // 4410 samples at 44100 Hz are a tenth of a second, much shorter than the half second played
    // while working, so one pass could not account for the source still playing after StopWork.
    std::vector<float> hum(4410);
    for (std::size_t i = 0; i < hum.size(); ++i) hum[i] = 0.2f * static_cast<float>(std::sin(i * 0.06));
    std::string error;
    const std::string file = (folder.path() / "hum.wav").string();
    EXPECT_TRUE(sound::WriteWav(file, hum, 44100, error)) << error;
    hum_ = audio.Load(file);
  }
  // Leaves OnInit to the caller, so a test can look at the prop or change its state before it is
  // set up.
  Dryer& MakeDryer(bool withSound, std::string work = "blow") {
    Rig& rig = Make(kDryer);
    Dryer& prop = rig.GetNode().Add<Dryer>();
    prop.mainRig = rig;
    prop.workAnimName = std::move(work);
    prop.idleAnimName = "rest";
    if (withSound) prop.sound = hum_;
    return prop;
  }
  // Declared before hum_, so the folder outlives the loaded sound when the members are destroyed
  // in reverse order.
  test::TempFolder folder;
  Audio& audio;
  SoundPtr hum_;
};

TEST_F(PropTest, WorkStartsAndStopsOnceEachWithItsClipsAndSound) {
  Dryer& prop = MakeDryer(true);
  EXPECT_FALSE(prop.Interactable());
  // Switched off first, so that the ActiveSelf check proves OnInit itself turns the node on.
  prop.GetNode().SetActive(false);
  prop.OnInit();
  EXPECT_TRUE(prop.Interactable());
  EXPECT_TRUE(prop.GetNode().ActiveSelf());
  EXPECT_TRUE(prop.Source().Playing());  // looping, held silent until work starts

  prop.StartWork();
  EXPECT_TRUE(prop.InWorking());
  EXPECT_EQ(prop.mainRig->Playing(0), "blow");
  Play(0.5);
  prop.StartWork();  // already working: the clip is not started over
  EXPECT_NEAR(prop.mainRig->NormalisedTime(0), 0.25, 0.02);

  prop.StopWork();
  EXPECT_FALSE(prop.InWorking());
  EXPECT_EQ(prop.mainRig->Playing(0), "rest");
  prop.StopWork();
  // Stopping, even twice, does not end the source; it lasts until the prop is destroyed.
  EXPECT_TRUE(prop.Source().Playing());

  prop.GetNode().Destroy();
  Frames(1);
  Play(0.2);
  EXPECT_EQ(audio.ChannelsInUse(), 0);  // the sound went with the prop
}

TEST_F(PropTest, WithoutAWorkClipOrASoundOnlyTheFlagChanges) {
  Dryer& prop = MakeDryer(false, "");
  // Started by hand, so the last check can tell that StopWork did not switch to the idle clip,
  // although idleAnimName is set.
  prop.mainRig->Play(0, "blow", true);
  prop.OnInit();
  EXPECT_FALSE(prop.Source().Playing());
  prop.StartWork();
  EXPECT_TRUE(prop.InWorking());
  prop.StopWork();
  EXPECT_FALSE(prop.InWorking());
  EXPECT_EQ(prop.mainRig->Playing(0), "blow");
}

class FlagTest : public test::UiTest {};

TEST_F(FlagTest, AFlagFollowsTheFingerInAndOut) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  auto& exit = MakeBox(canvas.GetNode(), "exit", {300, 0}).Add<DetectionMouse>();
  auto& enter = MakeBox(canvas.GetNode(), "enter", {-300, 0}).Add<DetectionMouseEnter>();
  input.Press(Px(canvas, {-300, 0}));
  Frames(1);
  EXPECT_TRUE(enter.isEnter);
  EXPECT_FALSE(exit.isEnter);
  // The finger stays down as it crosses, so exit's flag rises without a press that began on it.
  input.Move(Px(canvas, {300, 0}));
  Frames(1);
  EXPECT_FALSE(enter.isEnter);
  EXPECT_TRUE(exit.isEnter);
  // Lifted without moving away: the flag needs a held finger, not just a position over the
  // element.
  input.Release();
  Frames(1);
  EXPECT_FALSE(exit.isEnter);
}

class CordTest : public test::EngineTest {};

TEST_F(CordTest, TheCordRunsBetweenItsEndsEachFrameInFrontOfThem) {
  Node& top = world().Create("nozzle");
  Node& bottom = world().Create("tap");
  top.SetPosition(glm::vec3(1, 5, 0));
  bottom.SetPosition(glm::vec3(-2, -3, 0));
  Node& cord = world().Create("cord");
  auto& line = cord.Add<LineRenderer>();
  auto& ext = cord.Add<LineRenderExt>();
  ext.transTopBind = top;
  ext.transBottomBind = bottom;
  ext.lineRenderer = line;
  ext.topOffset = -1;
  ext.bottomOffset = 2;
  Frames(1);
  EXPECT_FLOAT_EQ(line.width, 0.6f);
  // Each offset is added to its own end's y to give an inner point: 5 - 1 = 4 below the top, -3 +
  // 2 = -1 above the bottom. All four points take z -1, in front of ends that stand at 0.
  EXPECT_EQ(line.points, (std::vector<glm::vec3>{{1, 5, -1}, {1, 4, -1}, {-2, -1, -1}, {-2, -3, -1}}));
  // Only the node moves and nothing is called on the cord, so the new first point must come from
  // its own per-frame update.
  top.SetPosition(glm::vec3(0, 0, 0));
  Frames(1);
  EXPECT_EQ(line.points.front(), glm::vec3(0, 0, -1));
}

}  // namespace
}  // namespace velmo
