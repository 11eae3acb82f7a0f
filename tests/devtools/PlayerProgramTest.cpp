// The players' program has none of the developer's pages or aids: no option opens them and none of their code
// is linked in. The development program, built beside it, has both.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace velmo {
namespace {

std::string Bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

int ExitStatus(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlayerProgramTest, ThePlayersProgramHoldsNoSamplePageOrAuthoringAidAndRefusesTheOption) {
  const std::string player = Bytes(VELMO_PLAYER_PROGRAM), dev = Bytes(VELMO_DEV_PROGRAM);
  ASSERT_FALSE(player.empty());
  ASSERT_FALSE(dev.empty());
  for (const char* mark : {"NimboSDK::MainSample", "NimboSDK::ToolsSample", "devtools/samples/",
                           "not a layered picture's export", "ty_y_zs_meitong_", "--sample"}) {
    SCOPED_TRACE(mark);
    EXPECT_EQ(player.find(mark), std::string::npos);
    EXPECT_NE(dev.find(mark), std::string::npos);
  }
  EXPECT_NE(ExitStatus(std::string("'") + VELMO_PLAYER_PROGRAM + "' --sample MainSample"), 0);
  EXPECT_EQ(ExitStatus(std::string("'") + VELMO_PLAYER_PROGRAM + "' --help"), 0);
  EXPECT_NE(ExitStatus(std::string("'") + VELMO_DEV_PROGRAM + "' --sample NoSuchPage"), 0);
}

}  // namespace
}  // namespace velmo
