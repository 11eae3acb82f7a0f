// The debug log writes in the development environment only.
#include "framework/util/UtilLog.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "framework/config/AppConst.h"

namespace velmo {
namespace {

// Logs the same two messages under the default settings and again under Dev, and expects only the
// second pair to be captured.
TEST(UtilLogTest, WritesOnlyInTheDevelopmentEnvironment) {
  test::LogCapture capture;
  Util::Log("OpenRayMask");
  Util::Log("ABTest分类完成，Type={}", 3);
  EXPECT_TRUE(capture.Lines().empty());
  Settings dev;
  dev.environment = Environment::Dev;
  AppConst::UseSettings(dev);
  Util::Log("OpenRayMask");
  Util::Log("ABTest分类完成，Type={}", 3);
  // AppConst keeps its settings beyond this test, so the defaults go back in before the check.
  AppConst::UseSettings({});
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"OpenRayMask", "ABTest分类完成，Type=3"}));
}

}  // namespace
}  // namespace velmo
