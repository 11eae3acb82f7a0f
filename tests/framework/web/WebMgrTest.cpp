// Pictures and files by address: from the loopback server and from "file://" addresses; failures that call
// nothing, and an empty address that asks nothing.
#include "framework/web/WebMgr.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "framework/LoopbackFiles.h"

namespace velmo {
namespace {

// A 2 x 1 PNG: one opaque red pixel, one half-transparent blue one.
std::string TinyPng(const test::TempFolder& folder) {
  // RGBA32 means the bytes R, G, B, A in memory on any machine, so the array can be copied as it
  // stands. The picture is a single row of 2 x 4 = 8 bytes, so padding between rows plays no part.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
  const std::uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 128};
  std::memcpy(s->pixels, pixels, sizeof pixels);
  const auto file = folder.path() / "tiny.png";
  EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
  return file.string();
}

class WebMgrTest : public test::EngineTest {
 protected:
  test::TempFolder folder;
  test::LoopbackFiles server;
  WebMgr web;
  // Declared after folder because TinyPng writes into it, and members are initialised in the order
  // of declaration.
  std::string png = TinyPng(folder);
};

TEST_F(WebMgrTest, PicturesArriveDecodedAndNamedAfterTheirAddress) {
  server.Serve("/icon.png", {200, test::ReadFile(png)});
  std::vector<std::shared_ptr<const WebTexture>> got;
  // The callback refers to got on the test's stack and runs later, during Frames, so got has to
  // outlive those frames.
  const auto keep = [&](std::shared_ptr<const WebTexture> t) { got.push_back(std::move(t)); };
  web.ReqTexture(server.Base() + "/icon.png", keep);
  web.ReqTexture("file://" + png, keep);
  EXPECT_TRUE(got.empty());  // never inside the call
  Frames(3);
  ASSERT_EQ(got.size(), 2u);
  for (const auto& t : got) {
    EXPECT_EQ(t->width, 2);
    EXPECT_EQ(t->height, 1);
    // Four bytes per pixel, with alpha not multiplied in: the half-transparent blue stays 255
    // beside its alpha of 128.
    EXPECT_EQ(t->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  }
  EXPECT_EQ(got[0]->name, server.Base() + "/icon.png");
  EXPECT_EQ(got[1]->name, "file://" + png);
}

TEST_F(WebMgrTest, NoAddressNoAnswerOrNoPictureCallsNothing) {
  // This address answers with status 200 but its body is no picture, so the failure comes from
  // decoding and not from the request.
  server.Serve("/page", {200, "<html></html>"});
  int calls = 0;
  const auto count = [&](std::shared_ptr<const WebTexture>) { ++calls; };
  test::LogCapture capture;
  web.ReqTexture("", count);
  Frames(2);
  // Checked before the requests below, two of which go to this server.
  EXPECT_EQ(server.hits, 0);
  web.ReqTexture(test::ClosedBase() + "/icon.png", count);
  web.ReqTexture(server.Base() + "/page", count);
  web.ReqTexture(server.Base() + "/missing.png", count);
  web.ReqTexture("file://" + (folder.path() / "none.png").string(), count);
  Frames(3);
  EXPECT_EQ(calls, 0);
  const auto lines = capture.Lines();
  // Only the closed address counts as no answer. The page and the missing picture did get a reply
  // from the server, and the absent local file is not logged with this text either.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("web request got no answer"); }),
            1);
}

TEST_F(WebMgrTest, FilesDownloadIntoMemoryOrOntoTheDisk) {
  server.Serve("/data.json", {200, R"({"a":1})"});
  std::vector<std::optional<std::string>> bodies;
  // This overload hands over the body in memory. The one with a path writes to disk and takes a
  // progress and a finish callback instead.
  web.DownloadFile(server.Base() + "/data.json", [&](std::optional<std::string> b) { bodies.push_back(b); });
  // The server does not serve this address, so the callback runs with nullopt. The closed address
  // on the next line makes no call at all, so three requests leave two entries.
  web.DownloadFile(server.Base() + "/gone.json", [&](std::optional<std::string> b) { bodies.push_back(b); });
  web.DownloadFile(test::ClosedBase() + "/x", [&](std::optional<std::string> b) { bodies.push_back(b); });
  float progress = 0;
  int finished = 0;
  const auto file = folder.path() / "saved.json";
  web.DownloadFile(server.Base() + "/data.json", file, [&](float p) { progress = p; }, [&] { ++finished; });
  // The progress callback may be null. The finish callback is given but does not run for a failed
  // download, so finished stays at 1 below.
  web.DownloadFile(server.Base() + "/gone.json", folder.path() / "gone.json", nullptr, [&] { ++finished; });
  Frames(3);
  // Answers come as the server gives them, in any order; no answer at all makes no call.
  EXPECT_THAT(bodies, ::testing::UnorderedElementsAre(std::optional<std::string>(R"({"a":1})"), std::nullopt));
  EXPECT_EQ(finished, 1);
  // Progress is a fraction that ends at 1 once the file is complete.
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(test::ReadFile(file), R"({"a":1})");
  // A failed download leaves no file behind, so a file at the target path cannot be mistaken for a
  // finished one.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "gone.json"));
}

// Requests are only built here and never sent, so the test needs neither the engine nor the server
// of the fixture.
TEST(WebMgrRequestTest, ABuiltRequestCarriesItsBodyTypeAndTimeOut) {
  const HttpRequest post = WebMgr::CreateWebRequest("https://x.example/a", R"({"k":1})", "application/json", "POST");
  EXPECT_EQ(post.method, HttpRequest::Method::Post);
  EXPECT_EQ(post.body, R"({"k":1})");
  EXPECT_EQ(post.timeout, 10);
  // Looks for the name and value as one pair anywhere in the list, so other headers and their
  // order do not matter.
  EXPECT_NE(std::find(post.headers.begin(), post.headers.end(),
                      std::pair<std::string, std::string>{"Content-Type", "application/json"}),
            post.headers.end());
  const HttpRequest get = WebMgr::CreateWebRequest("https://x.example/a", "", "", "GET");
  EXPECT_EQ(get.method, HttpRequest::Method::Get);
  EXPECT_TRUE(get.body.empty());
  EXPECT_TRUE(
      std::none_of(get.headers.begin(), get.headers.end(), [](const auto& h) { return h.first == "Content-Type"; }));
}

}  // namespace
}  // namespace velmo
