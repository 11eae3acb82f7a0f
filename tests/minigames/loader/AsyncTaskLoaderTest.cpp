// Pictures and texts by address against a loopback server: shown on each kind of display object, kept in memory
// and on the disk, failures that never count as shown, the latest request per display object winning, and hostile
// addresses that can neither collide nor write anywhere but the loader's own folder.
#include "minigames/loader/AsyncTaskLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/LoopbackFiles.h"
#include "framework/startup/FrameworkHooks.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

std::string Png(int width, int height) {
  const auto bytes = png::EncodeRgba(Bitmap(width, height, {200, 40, 90, 255}));
  return {bytes.begin(), bytes.end()};
}

class AsyncTaskLoaderTest : public test::EngineTest {
 protected:
  test::TempFolder root;  // the data folder and what lies beside it
  fs::path data = root.path() / "data";
  test::LoopbackFiles server;
  AsyncTaskLoader& loader = AsyncTaskLoader::inst();

  AsyncTaskLoaderTest() {
    fs::create_directories(data);
    Hooks().persistentDataPath = [this] { return data.string(); };
  }
  ~AsyncTaskLoaderTest() override { Hooks().Reset(); }

  template <class T>
  T& Shown(const std::string& name) {
    return world().Create(name).Add<T>();
  }
  // Asks for the picture and plays until it has answered; nullopt when it never does.
  std::optional<bool> LoadPicture(const std::string& path, Ref<Component> on, Ref<Node> loading = nullptr) {
    std::optional<bool> result;
    loader.pictureLoader(path, std::move(on), std::move(loading), [&](bool shown) { result = shown; });
    EXPECT_FALSE(result) << "answered inside the call";
    Frames(3);
    return result;
  }
  std::optional<std::string> LoadText(const std::string& path) {
    std::optional<std::string> result;
    loader.txtLoader(path, [&](std::string text) { result = std::move(text); });
    EXPECT_FALSE(result) << "answered inside the call";
    Frames(3);
    return result;
  }
  fs::path Kept(std::string_view path) const { return data / AsyncTaskLoader::CacheName(path); }
};

TEST_F(AsyncTaskLoaderTest, APictureLandsOnEachKindOfDisplayObjectAndHidesTheLoadingMark) {
  server.Serve("/card.png", {200, Png(40, 20)});
  const std::string url = server.Base() + "/card.png";
  Node& loading = world().Create("loading");

  auto& image = Shown<Image>("image");
  EXPECT_EQ(LoadPicture(url, image, loading), true);
  EXPECT_FALSE(loading.ActiveSelf());
  ASSERT_TRUE(image.GetSprite());
  EXPECT_EQ(image.GetSprite()->texture->Size(), glm::ivec2(40, 20));
  EXPECT_EQ(image.GetSprite()->size, glm::vec2(0.4f, 0.2f));   // the whole texture
  EXPECT_EQ(image.GetSprite()->pivot, glm::vec2(0.2f, 0.1f));  // in its middle

  auto& renderer = Shown<SpriteRenderer>("renderer");
  auto& picture = Shown<Picture>("picture");
  EXPECT_EQ(LoadPicture(url, renderer), true);
  EXPECT_EQ(LoadPicture(url, picture), true);
  ASSERT_TRUE(renderer.GetSprite());
  EXPECT_EQ(renderer.Size(), glm::vec2(0.4f, 0.2f));
  ASSERT_TRUE(picture.GetTexture());
  EXPECT_EQ(picture.GetTexture()->Size(), glm::ivec2(40, 20));
  EXPECT_EQ(server.hits, 1);  // the others came from memory

  // Each showing is a texture of its own, the old one let go.
  const std::weak_ptr<Texture> first = image.GetSprite()->texture;
  EXPECT_EQ(LoadPicture(url, image), true);
  EXPECT_TRUE(first.expired());

  // A display object that cannot show a picture, or none, is only logged.
  test::LogCapture capture;
  auto& node = world().Create("plain");
  EXPECT_EQ(LoadPicture(url, node.Add<Button>()), true);
  EXPECT_EQ(LoadPicture(url, nullptr), true);
  EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(AsyncTaskLoaderTest, ADownloadIsKeptOnTheDiskAndServesWhenTheServerIsGone) {
  server.Serve("/card.png", {200, Png(8, 6)});
  const std::string url = server.Base() + "/card.png?size=8";
  EXPECT_EQ(LoadPicture(url, Shown<Image>("a")), true);
  EXPECT_EQ(test::ReadFile(Kept(url)), Png(8, 6));

  server.Serve("/card.png", {500, "down"});
  loader.DictDelete(url);
  auto& again = Shown<Image>("b");
  EXPECT_EQ(LoadPicture(url, again), true);
  EXPECT_EQ(server.hits, 1);
  EXPECT_EQ(again.GetSprite()->texture->Size(), glm::ivec2(8, 6));
}

TEST_F(AsyncTaskLoaderTest, FailuresAreNeverShownKeptOrSaved) {
  server.Serve("/page.png", {200, "<html>not a picture</html>"});
  server.Serve("/broken.png", {503, Png(4, 4)});
  Node& loading = world().Create("loading");
  auto& image = Shown<Image>("image");
  for (const std::string& url : {server.Base() + "/page.png", server.Base() + "/broken.png",
                                 server.Base() + "/missing.png", test::ClosedBase() + "/card.png",
                                 "file://" + (data / "none.png").string(), std::string("gopher://x/card.png")}) {
    EXPECT_EQ(LoadPicture(url, image, loading), false) << url;
    EXPECT_FALSE(loader.Has(url)) << url;
    EXPECT_FALSE(fs::exists(Kept(url))) << url;
  }
  EXPECT_TRUE(loading.ActiveSelf());
  EXPECT_FALSE(image.GetSprite());
}

TEST_F(AsyncTaskLoaderTest, TheLatestRequestForADisplayObjectWins) {
  server.Serve("/slow.png", {200, Png(2, 2), 0.3});
  server.Serve("/fast.png", {200, Png(3, 3)});
  server.Serve("/kept.png", {200, Png(5, 5)});
  auto& image = Shown<Image>("image");
  using Answers = std::map<std::string, bool>;
  // Asks for the older and then the newer picture for the same image, and plays until both have answered.
  const auto race = [&](const std::string& older, const std::string& newer) {
    Answers answers;
    for (const auto& name : {older, newer})
      loader.pictureLoader(server.Base() + name, image, nullptr,
                           [&answers, name](bool shown) { answers[name] = shown; });
    Frames(3);
    return answers;
  };
  // The older one ends last and must not cover the newer one.
  EXPECT_EQ(race("/slow.png", "/fast.png"), (Answers{{"/slow.png", false}, {"/fast.png", true}}));
  EXPECT_EQ(image.GetSprite()->texture->Size(), glm::ivec2(3, 3));
  // One from memory, asked later, wins over one still on its way.
  EXPECT_EQ(LoadPicture(server.Base() + "/kept.png", Shown<Image>("other")), true);
  EXPECT_EQ(race("/slow.png", "/kept.png"), (Answers{{"/slow.png", false}, {"/kept.png", true}}));
  EXPECT_EQ(image.GetSprite()->texture->Size(), glm::ivec2(5, 5));
}

TEST_F(AsyncTaskLoaderTest, MemoryKeepsTheNewestDownloadsOncePerAddress) {
  for (const char* name : {"/a.png", "/b.png", "/c.png", "/d.png"}) server.Serve(name, {200, Png(2, 2)});
  const auto url = [&](const char* name) { return server.Base() + name; };
  loader.memMax = 2;
  auto& image = Shown<Image>("image");
  // The same address asked twice at once is kept once.
  std::optional<bool> one, two;
  loader.pictureLoader(url("/a.png"), Shown<Image>("x"), nullptr, [&](bool s) { one = s; });
  loader.pictureLoader(url("/a.png"), Shown<Image>("y"), nullptr, [&](bool s) { two = s; });
  Frames(3);
  EXPECT_EQ(one, true);
  EXPECT_EQ(two, true);
  EXPECT_EQ(LoadPicture(url("/b.png"), image), true);
  EXPECT_EQ(LoadPicture(url("/c.png"), image), true);
  EXPECT_TRUE(loader.Has(url("/a.png")));  // three kept: the limit is looked at before each request
  EXPECT_EQ(LoadPicture(url("/d.png"), image), true);
  EXPECT_FALSE(loader.Has(url("/a.png")));
  EXPECT_TRUE(loader.Has(url("/b.png")));
  EXPECT_TRUE(loader.Has(url("/c.png")));
  EXPECT_TRUE(loader.Has(url("/d.png")));
  loader.memMax = 0;
  loader.CheckMax();
  EXPECT_FALSE(loader.Has(url("/d.png")));
}

TEST_F(AsyncTaskLoaderTest, TextsComeFromTheWebOrFromLocalFiles) {
  server.Serve("/levels.json", {200, R"({"levels":3})"});
  root.Write("local/notes.txt", "plain text");
  const std::string url = server.Base() + "/levels.json";
  EXPECT_EQ(LoadText(url), R"({"levels":3})");
  EXPECT_EQ(test::ReadFile(Kept(url)), R"({"levels":3})");
  const std::string local = (root.path() / "local/notes.txt").string();
  EXPECT_EQ(LoadText(local), "plain text");
  EXPECT_EQ(LoadText("file://" + local), "plain text");
  EXPECT_FALSE(fs::exists(Kept(local)));  // only downloads get a copy
  for (const std::string& failing : {server.Base() + "/gone.json", test::ClosedBase() + "/levels.json",
                                     "file://" + (root.path() / "none.txt").string()}) {
    EXPECT_EQ(LoadText(failing), "") << failing;
    EXPECT_FALSE(fs::exists(Kept(failing))) << failing;
  }
}

TEST_F(AsyncTaskLoaderTest, HostileAddressesNeitherCollideNorWriteOutsideTheLoadersFolder) {
  // Every path answers with where it was asked, so each address's copy can be told apart.
  test::LoopbackFiles other;
  for (auto* s : {&server, &other})
    s->ServeOthers([](const httplib::Request& req) {
      return test::LoopbackFiles::Reply{200, req.get_header_value("Host") + " " + req.target};
    });
  // What must stay as it is: the save, the downloaded configuration, a file beside the data folder, and one in the
  // data folder under the name the address ends in.
  const std::map<std::string, std::string> untouched = {{"data/state/preferences.db", "save"},
                                                        {"data/Download/VelmoMainConfig.json", "config"},
                                                        {"outside.txt", "outside"},
                                                        {"data/card.png", "not the download"}};
  for (const auto& [file, bytes] : untouched) root.Write(file, bytes);

  const std::string a = server.Base(), b = other.Base();
  const std::vector<std::string> addresses = {
      a + "/card.png",
      b + "/card.png",  // the same file name on another host
      a + "/card.png?v=2",
      a + "/x/card.png",
      a + "/../../state/preferences.db",
      a + "/%2e%2e/%2e%2e/Download/VelmoMainConfig.json",
      a + "/a/..%2f..%2f..%2foutside.txt",
      a + "/..%5c..%5coutside.txt",
      a + "/Download/VelmoMainConfig.json",
      a + "/state/preferences.db",
      a + "/",
      a + "/.",
      a + "/%00card.png",
      a + "/%E5%9B%BE%20card%3A%2A%3F.png",
      a + "/" + std::string(3000, 'n') + ".png",
  };
  std::map<std::string, std::string> texts;
  for (const auto& url : addresses) {
    const auto text = LoadText(url);
    ASSERT_TRUE(text) << url;
    EXPECT_THAT(*text, ::testing::StartsWith(url.substr(7, url.find('/', 7) - 7) + " /")) << url;
    texts[url] = *text;
  }
  // Each address has a copy of its own answer, named by a digest of the whole of it.
  std::set<std::string> names;
  for (const auto& url : addresses) {
    EXPECT_EQ(test::ReadFile(Kept(url)), texts[url]) << url;
    names.insert(AsyncTaskLoader::CacheName(url));
  }
  EXPECT_EQ(names.size(), addresses.size());
  // And nothing else was written anywhere.
  const std::regex digest("data/AsyncTaskLoader/[0-9a-f]{64}");
  int copies = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), root.path()).string();
    if (const auto it = untouched.find(file); it != untouched.end()) {
      EXPECT_EQ(test::ReadFile(entry.path()), it->second) << file;
    } else {
      EXPECT_TRUE(std::regex_match(file, digest)) << file;
      ++copies;
    }
  }
  EXPECT_EQ(copies, static_cast<int>(addresses.size()));

  // Pictures too: the same file name on two hosts shows two pictures, neither the one in the data folder.
  server.Serve("/pic.png", {200, Png(6, 2)});
  other.Serve("/pic.png", {200, Png(2, 6)});
  root.Write("data/pic.png", Png(9, 9));
  auto& first = Shown<Image>("first");
  auto& second = Shown<Image>("second");
  EXPECT_EQ(LoadPicture(a + "/pic.png", first), true);
  EXPECT_EQ(LoadPicture(b + "/pic.png", second), true);
  EXPECT_EQ(first.GetSprite()->texture->Size(), glm::ivec2(6, 2));
  EXPECT_EQ(second.GetSprite()->texture->Size(), glm::ivec2(2, 6));
  EXPECT_EQ(test::ReadFile(data / "pic.png"), Png(9, 9));
}

TEST_F(AsyncTaskLoaderTest, TheLoaderIsOneNodeKeptAcrossScenes) {
  EXPECT_EQ(&AsyncTaskLoader::inst(), &loader);
  EXPECT_EQ(loader.GetNode().Name(), "AsyncTaskLoader");
  world().ClearScene();
  Frames(2);
  EXPECT_EQ(&AsyncTaskLoader::inst(), &loader);
  EXPECT_TRUE(loader.Alive());
}

TEST(AsyncTaskLoaderPathTest, LocalAddressesLoseTheirPrefixAndFolderNamesTheirDirectory) {
  EXPECT_EQ(AsyncTaskLoader::ReplaceFileStart("file:///data/a.png"), "/data/a.png");
  EXPECT_EQ(AsyncTaskLoader::ReplaceFileStart("/data/a.png"), "/data/a.png");
  EXPECT_EQ(AsyncTaskLoader::GetFileDirectory("file:///data/pics/a.png"), "/data/pics");
  EXPECT_EQ(AsyncTaskLoader::GetFileDirectory("C:\\data\\pics\\a.png"), "C:/data/pics");
}

}  // namespace
}  // namespace velmo
