// The settings file: every key, defaults for what is left out, and clear refusals.
#include "framework/config/Settings.h"

#include <gtest/gtest.h>

#include "engine/TempFolder.h"

namespace velmo {
namespace {

// Feeds YAML and JSON text to ParseSettings and files to LoadSettings, then checks the returned
// settings and the error string that both fill in. The first test covers accepted input: a text
// that sets many keys, then one with a single key that shows the defaults. The second covers
// refused input, where the result is empty and the error names the key or value at fault.
TEST(SettingsTest, EveryKeyIsReadAndWhatIsLeftOutKeepsItsDefault) {
  std::string error;
  const auto s = ParseSettings(R"(
environment: Dev
channel: GoogleAndroid
language: zh-TW
dataFolder: /tmp/salon
servers: {assets: "http://a", assetsOther: "http://b", identityCheck: "http://c", attribution: "http://d",
          crossPromotion: "http://e"}
policies: {privacy: "http://p", service: "http://s", identity: "http://i"}
signingKeys: {android: "a0", ios: "b1"}
storeId: "42"
networkReachable: false
)",
                               error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->environment, Environment::Dev);
  EXPECT_EQ(s->channel, "GoogleAndroid");
  EXPECT_EQ(s->language, "zh-TW");
  EXPECT_EQ(s->dataFolder, "/tmp/salon");
  // Joining the five addresses checks them in one comparison. Each ends in its own letter, so two
  // swapped servers would change the joined text.
  EXPECT_EQ(s->servers.assets + s->servers.assetsOther + s->servers.identityCheck + s->servers.attribution +
                s->servers.crossPromotion,
            "http://ahttp://bhttp://chttp://dhttp://e");
  EXPECT_EQ(s->policies.privacy + s->policies.service + s->policies.identity, "http://phttp://shttp://i");
  EXPECT_EQ(s->signingKeys.android + s->signingKeys.ios + s->storeId, "a0b142");
  EXPECT_FALSE(s->networkReachable);

  // JSON is read the same way; the rest stays as built in: production, Android, no addresses, reachable.
  const auto d = ParseSettings(R"({"language": "English"})", error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->environment, Environment::Production);
  EXPECT_EQ(d->channel, "Android");
  EXPECT_TRUE(d->servers.assets.empty() && d->servers.identityCheck.empty() && d->policies.privacy.empty());
  EXPECT_TRUE(d->networkReachable);
  EXPECT_TRUE(ParseSettings("", error));
}

TEST(SettingsTest, MistakesAreRefusedWithTheirName) {
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      {"enviroment: Dev", "enviroment"},
      {"environment: Staging", "Staging"},
      {"servers: {asset: x}", "servers.asset"},
      {"servers: http://x", "servers"},
      {"networkReachable: perhaps", "networkReachable"},
      {"channel: [a]", "channel"},
      {"- a list", "mapping"},
      {"a: [unclosed", ""},
  };
  for (const auto& c : cases) {
    // A fresh string for each row, so that a message left by an earlier row cannot satisfy the
    // search below.
    std::string error;
    EXPECT_FALSE(ParseSettings(c.text, error)) << c.text;
    // A nested key is reported with its path: asset under servers is looked for as servers.asset.
    EXPECT_NE(error.find(c.named), std::string::npos) << c.text << " -> " << error;
  }
  // A misplaced key is named, never shown.
  std::string error;
  EXPECT_FALSE(ParseSettings("signingKeys: {android: [d4c3b2a1]}", error));
  EXPECT_NE(error.find("signingKeys.android"), std::string::npos) << error;
  // The error names the path but must not quote the value, or a signing key would be readable
  // wherever the error is printed.
  EXPECT_EQ(error.find("d4c3b2a1"), std::string::npos) << error;
  test::TempFolder folder;
  EXPECT_FALSE(LoadSettings(folder.path() / "missing.yaml", error));
  EXPECT_NE(error.find("missing.yaml"), std::string::npos);
  folder.Write("game.yaml", "channel: iOS\n");
  // Stops the test if the file is refused, because the next line dereferences the result of a
  // second load unchecked.
  ASSERT_TRUE(LoadSettings(folder.path() / "game.yaml", error));
  EXPECT_EQ(LoadSettings(folder.path() / "game.yaml", error)->channel, "iOS");
}

}  // namespace
}  // namespace velmo
