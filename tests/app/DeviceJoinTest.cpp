// What the start-up joins: vibration reaches the device bridge, gated by the player's setting.
#include "app/Startup.h"

#include <gtest/gtest.h>

#include "framework/input/VibrateTool.h"
#include "framework/timers/TimerMgr.h"
#include "screens/models/SetDataModel.h"
#include "services/ServicesFixture.h"

namespace velmo {
namespace {

// One test calls app::JoinDevice, drives VibrateTool, and counts the calls that arrive at the test
// bridge, first with the setting untouched and then with it off. The counts run on across both
// halves: a 1 that stays 1 means nothing new started, while StopVibratorWave going from 1 to 2
// means the second stop got through.
class VibrationOwner : public Component {
 public:
  VELMO_COMPONENT("Test::StartupOwner")
};
VELMO_REGISTER(VibrationOwner);

class DeviceJoinTest : public test::ServicesTest {
 protected:
  DeviceJoinTest() { TimerMgr::Reset(); }
  ~DeviceJoinTest() override {
    TimerMgr::Reset();
    // The device and the gate are static, so whatever this test leaves in them would carry over
    // into later tests in the same process.
    VibrateTool::device() = {};
    VibrateTool::vibrateOn = nullptr;
  }
  std::size_t Calls(std::string_view method) const { return test->CallsOf(method).size(); }
};

TEST_F(DeviceJoinTest, VibrationReachesTheDeviceWhileTheSettingAllowsIt) {
  using Logic::Global::UI::SetDataModel;
  app::JoinDevice();
  Node& owner = world().Create("Tool");
  auto& component = owner.Add<VibrationOwner>();
  VibrateTool::VibrateTransient();
  VibrateTool::VibrateContinuous(component);
  Frames(1);
  VibrateTool::Stop();
  EXPECT_EQ(Calls("vibratorOnce"), 1u);
  EXPECT_EQ(Calls("vibratorWave"), 1u);
  EXPECT_EQ(Calls("StopVibratorWave"), 1u);
  const auto once = test->CallsOf("vibratorOnce").at(0);
  EXPECT_EQ(std::get<std::int64_t>(once.at(0)), 100);

  // Off in the settings: nothing starts, but a stop still reaches the device.
  SetDataModel::VibrateOn(false);
  VibrateTool::VibrateTransient();
  VibrateTool::VibrateContinuous(component);
  Frames(1);
  VibrateTool::Stop();
  EXPECT_EQ(Calls("vibratorOnce"), 1u);
  EXPECT_EQ(Calls("vibratorWave"), 1u);
  EXPECT_EQ(Calls("StopVibratorWave"), 2u);
}

}  // namespace
}  // namespace velmo
