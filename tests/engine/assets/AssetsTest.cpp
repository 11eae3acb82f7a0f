// Loading by address: never inside the call, in the order asked, decoded off the main thread, dropped with
// the owner, failing loudly and harmlessly.
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"

namespace velmo {
namespace {

// A kind whose file says how many milliseconds decoding it takes, and which counts its decodes.
struct Slow {
  // The file's whole content, kept so that a test can tell what was decoded.
  std::string text;
};

// Each test writes its files into `content`, calls Start, then asks for loads and steps frames.
// `assets` is declared after `content`, so it is destroyed while the folder still exists, and the
// engine in the base class outlives both.
class AssetsTest : public test::EngineTest {
 protected:
  test::TempFolder content;
  std::unique_ptr<Assets> assets;
  // Atomic because decoders raise it on worker threads.
  std::atomic<int> decodes{0};
  std::thread::id decodedOn;

  // Called after the files are written, so that addresses.json is in place when Assets is made.
  // Without `wait` the choice is left to Assets, and the tests that do so on this fixture's
  // stepped clock expect delivery in the next frame. A second call replaces the Assets and with it
  // everything cached.
  void Start(std::optional<bool> wait = std::nullopt) {
    assets = std::make_unique<Assets>(engine(), AssetsOptions{content.path(), wait, 2});
    assets->RegisterKind<Slow>([this](const AssetSource& source) {
      ++decodes;
      decodedOn = std::this_thread::get_id();
      // The content "120" sleeps for 120 ms. Text that is no number makes stoi throw, which gives
      // a decode that fails.
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(source.Bytes())));
      return std::make_shared<Slow>(Slow{source.Bytes()});
    });
  }

  // Frames, with real time passing between them, until `done` holds (or a few seconds have gone).
  void FramesUntil(const std::function<bool()>& done) {
    // At most 400 rounds of 5 ms, so at least two seconds. It gives up silently, and the caller's
    // own expectations then show what did not arrive.
    for (int i = 0; i < 400 && !done(); ++i) {
      // The engine's clock moves only by steps, but workers need real time to decode.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames(1);
    }
  }
};

TEST_F(AssetsTest, ALoadNeverCompletesInsideTheCallEvenFromTheCache) {
  content.Write("ui/title.txt", "Velmo");
  Start();
  Node& owner = world().Create("owner");
  std::vector<std::string> got;
  assets->Load<std::string>(owner, "ui/title.txt", [&](auto text) { got.push_back(text ? *text : "null"); });
  EXPECT_TRUE(got.empty());
  Frames(1);
  EXPECT_EQ(got, std::vector<std::string>{"Velmo"});

  // Get returns at once with the object the first load cached. The next callback compares
  // pointers, not text, since a second decode would give equal text in another object.
  const auto cached = assets->Get<std::string>("ui/title.txt");
  assets->Load<std::string>(owner, "ui/title.txt",
                            [&](auto text) { got.push_back(text.get() == cached.get() ? "cached" : "decoded again"); });
  // Still one entry: the value was at hand, yet the callback waits for a frame.
  EXPECT_EQ(got.size(), 1u);
  Frames(1);
  EXPECT_EQ(got.back(), "cached");
}

// The parameter is the `wait` given to Start, so the order must hold both when a frame waits for
// the decodes and when it does not.
class AssetsOrderTest : public AssetsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AssetsOrderTest, CompletionsComeInTheOrderAskedWhateverTheDecodeTakes) {
  content.Write("slow", "120");
  content.Write("quick", "0");
  content.Write("medium", "40");
  content.Write("data.json", R"({"a": 1})");
  Start(GetParam());
  Node& owner = world().Create("owner");
  std::vector<std::string> order;
  const auto note = [&](std::string what) { return [&order, what](const auto&) { order.push_back(what); }; };
  assets->Load<Slow>(owner, "slow", note("slow"));
  // There is no such file. The callback still runs, with null, and keeps its place between "slow"
  // and "quick".
  assets->Load<Slow>(owner, "missing", note("missing"));
  assets->Load<Slow>(owner, "quick", note("quick"));
  assets->Load<nlohmann::json>(owner, "data.json", note("json"));
  assets->Load<Slow>(owner, "medium", note("medium"));
  // Shares the decode of the earlier "quick" but is delivered in its own place, after "medium".
  assets->Load<Slow>(owner, "quick", note("quick again"));
  FramesUntil([&] { return order.size() == 6; });
  EXPECT_EQ(order, (std::vector<std::string>{"slow", "missing", "quick", "json", "medium", "quick again"}));
  // One each for "slow", "quick" and "medium". The missing file never reaches the decoder, and the
  // JSON belongs to a kind that does not count.
  EXPECT_EQ(decodes, 3);
  EXPECT_NE(decodedOn, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(WaitingOrNot, AssetsOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Waiting" : "NotWaiting"; });

TEST_F(AssetsTest, OnSteppedTimeEveryLoadCompletesInTheFrameAfterItWasAsked) {
  // The decode times are 0, 37, 24, 11, 48 and 35 ms, so the order of finishing differs from the
  // order of asking.
  for (int i = 0; i < 6; ++i) content.Write(fmt::format("a{}", i), std::to_string((i * 37) % 50));
  Start();
  Node& owner = world().Create("owner");
  std::vector<std::pair<int, std::int64_t>> done;  // (which, frame delivered)
  std::vector<std::int64_t> asked;
  for (int i = 0; i < 6; ++i) {
    asked.push_back(engine().time.frame);
    assets->Load<Slow>(owner, fmt::format("a{}", i), [&, i](auto p) {
      ASSERT_TRUE(p);
      done.emplace_back(i, engine().time.frame);
    });
    // A frame runs after each odd load, so the loads are asked in pairs: 0 and 1 share a frame,
    // then 2 and 3, then 4 and 5.
    if (i % 2) Frames(1);
  }
  Frames(1);
  ASSERT_EQ(done.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(done[i].first, i);
    // Measured against each load's own frame, so a slow decode that slipped by one frame would
    // show here.
    EXPECT_EQ(done[i].second, asked[i] + 1) << i;
  }
}

TEST_F(AssetsTest, AGoneOwnerGetsNoCallbackAndHoldsUpNoOneElse) {
  content.Write("slow", "60");
  content.Write("quick", "0");
  Start();
  // A bare Object held by pointer, so the test can end it while its load is pending.
  auto leaving = std::make_unique<Object>();
  Node& staying = world().Create("staying");
  std::vector<std::string> got;
  assets->Load<Slow>(*leaving, "slow", [&](auto) { got.push_back("leaving"); });
  assets->Load<Slow>(staying, "quick", [&](auto) { got.push_back("staying"); });
  // The owner goes after asking and before any frame could deliver. Its callback must be dropped,
  // and "staying", asked later, must still arrive in the next frame.
  leaving.reset();
  Frames(1);
  EXPECT_EQ(got, std::vector<std::string>{"staying"});
}

// One way for a load to fail, with the address to ask for and a piece of text the logged error
// must contain.
struct Broken {
  const char* name;
  const char* address;
  const char* expected;  // in the error
};
// Found by googletest when it prints the parameter, so a failing case shows its name.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class BrokenAssetTest : public AssetsTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenAssetTest, FailsWithAnErrorNamingTheAddressAndGoesOn) {
  // The index can fail in two ways: "ui/lost" names a file that is not there, and "ui/out" names
  // one outside the content folder.
  content.Write("addresses.json", R"({"ui/lost": "ui/lost.json", "ui/out": "../secret.json"})");
  // Cut off after the colon, so the file is found but parsing it fails.
  content.Write("bad.json", "{\"a\": ");
  content.Write("fine.json", "[1, 2]");
  Start();
  const test::LogCapture logs;
  Node& owner = world().Create("owner");
  std::vector<std::string> got;
  assets->Load<nlohmann::json>(owner, GetParam().address, [&](auto p) { got.push_back(p ? "loaded" : "null"); });
  // A good load behind the broken one, to show that a failure does not stop the queue.
  assets->Load<nlohmann::json>(owner, "fine.json", [&](auto p) { got.push_back(p ? p->dump() : "null"); });
  EXPECT_TRUE(got.empty());
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"null", "[1,2]"}));
  // Both pieces must stand in the same line: an error that gives the reason but not the address
  // does not count.
  EXPECT_TRUE(logs.HasError({GetParam().address, GetParam().expected})) << ::testing::PrintToString(logs.Errors());
  // Get on the same address gives null too.
  EXPECT_EQ(assets->Get<nlohmann::json>(GetParam().address), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenAssetTest,
                         ::testing::Values(Broken{"NoSuchFile", "ui/none.json", "no such address"},
                                           Broken{"IndexedFileMissing", "ui/lost", "ui/lost.json"},
                                           Broken{"Undecodable", "bad.json", "decoded"},
                                           Broken{"LeavesTheContent", "../fine.json", "inside the content"},
                                           Broken{"IndexLeavesTheContent", "ui/out", "inside the content"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetsTest, AnUnregisteredKindFailsWithAnError) {
  content.Write("a.bin", "x");
  Start();
  const test::LogCapture logs;
  // No decoder is ever registered for this type.
  struct Unknown {};
  bool called = false;
  // Turns true only if the callback runs and is given null.
  assets->Load<Unknown>(Owner::Run(), "a.bin", [&](auto p) { called = !p; });
  Frames(1);
  EXPECT_TRUE(called);
  EXPECT_TRUE(logs.HasError({"a.bin", "no kind"}));
}

TEST_F(AssetsTest, TheIndexNamesFilesAndListsWithDirectPathsAlsoWorking) {
  // The index maps an address to one "file#part" or to a list of them.
  content.Write("addresses.json", R"({"dog/tail": "care/dog.sheet#tail", "fx/hair": ["fx.sheet#h1", "fx.sheet#h2"]})");
  content.Write("care/dog.sheet", "dog");
  content.Write("fx.sheet", "fx");
  Start();
  struct Parts {
    std::string text;
  };
  assets->RegisterKind<Parts>([](const AssetSource& source) {
    std::string text = source.address + ":";
    // Writes out what the decoder received, as path, part name and bytes. For "fx/hair" both parts
    // carry the bytes of fx.sheet, since the name after # does not cut the file up; that is left
    // to the decoder.
    for (const auto& part : source.parts) text += " " + part.path + "#" + part.name + "=" + part.bytes;
    return std::make_shared<Parts>(Parts{text});
  });
  EXPECT_EQ(assets->Get<Parts>("dog/tail")->text, "dog/tail: care/dog.sheet#tail=dog");
  EXPECT_EQ(assets->Get<Parts>("fx/hair")->text, "fx/hair: fx.sheet#h1=fx fx.sheet#h2=fx");
  // A path used directly, without an index entry, arrives as a single part with an empty name,
  // hence "#=".
  EXPECT_EQ(assets->Get<Parts>("care/dog.sheet")->text, "care/dog.sheet: care/dog.sheet#=dog");
  EXPECT_EQ(*assets->Get<AssetBytes>("fx.sheet"), (AssetBytes{'f', 'x'}));
}

TEST_F(AssetsTest, FinishRunsOnTheMainThreadAndCanRefuse) {
  content.Write("ok", "0");
  content.Write("refused", "0");
  Start();
  const test::LogCapture logs;
  std::vector<std::thread::id> finishedOn;
  struct Uploaded {
    std::string text;
  };
  assets->RegisterKind<Uploaded>([](const AssetSource& s) { return std::make_shared<Uploaded>(Uploaded{s.address}); },
                                 [&](Uploaded& u) {
                                   // Only this second function is recorded here; the decoder
                                   // before it may run on a worker.
                                   finishedOn.push_back(std::this_thread::get_id());
                                   // Returning false turns a load that decoded well into a failed
                                   // one: the callback gets null and an error names the address.
                                   return u.text != "refused";
                                 });
  std::vector<std::string> got;
  for (const char* address : {"ok", "refused"})
    assets->Load<Uploaded>(Owner::Run(), address, [&](auto p) { got.push_back(p ? p->text : "null"); });
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"ok", "null"}));
  EXPECT_EQ(finishedOn, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
  EXPECT_TRUE(logs.HasError({"refused"}));
}

TEST_F(AssetsTest, OnSteppedTimeALoadIsFinishedWhileTheOnesAfterItStillDecode) {
  // Finishing (a sheet's upload) frees what decoding made, so it must not wait for every other decode.
  content.Write("first", "");
  content.Write("second", "");
  Start();
  struct Gated {
    // Whether the first load had been finished by the time this one's decode ended.
    bool sawFirstFinished = false;
  };
  // Set on the main thread and read by a decoder on a worker.
  std::atomic<bool> firstFinished{false};
  assets->RegisterKind<Gated>(
      [&](const AssetSource& s) {
        auto out = std::make_shared<Gated>();
        if (s.address == "second")
          for (int i = 0; i < 600 && !firstFinished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Had finishing waited for all decodes, "second" would run out its 600 rounds of 5 ms,
        // three seconds, and record false here.
        out->sawFirstFinished = firstFinished;
        return out;
      },
      [&](Gated&) {
        firstFinished = true;
        return true;
      });
  std::vector<bool> got;
  for (const char* address : {"first", "second"})
    assets->Load<Gated>(Owner::Run(), address, [&](auto p) { got.push_back(p && p->sawFirstFinished); });
  Frames(1);
  // "first" is false because its own decode comes before its finishing.
  EXPECT_EQ(got, (std::vector<bool>{false, true}));
}

// A kind whose file names its parts ("a b c"): each is made on a worker and finished on the main thread before the
// next is made; "bad" throws while it is made, "refused" is refused when finished.
struct InParts {
  // Parts not yet finished; the front one is being made or waits to be finished.
  std::vector<std::string> left;
  std::vector<std::string> finished;
  // How many parts were made away from the main thread.
  int onWorkers = 0;
};

TEST_F(AssetsTest, AKindInPartsFinishesEachInTurnAndLoadsAfterItWait) {
  content.Write("three", "a b c");
  content.Write("one", "a");
  content.Write("late-bad", "a bad c");
  content.Write("late-refused", "a refused c");
  content.Write("after", "0");
  // Start makes a new Assets for each round, so nothing cached in the stepped round helps the
  // other.
  for (const bool stepped : {true, false}) {
    Start(stepped);
    const auto main = std::this_thread::get_id();
    auto make = [main](InParts& p) {
      p.onWorkers += std::this_thread::get_id() != main;
      // The exception fails the whole load, and its message must appear in the logged error.
      if (p.left.front() == "bad") throw std::runtime_error("part bad");
    };
    // Three functions: the first reads the file and makes the first part, the second finishes the
    // current part, and the third makes the next part whenever the second answers More.
    assets->RegisterKindInParts<InParts>(
        [&](const AssetSource& source) {
          auto p = std::make_shared<InParts>();
          std::istringstream words(source.Bytes());
          for (std::string w; words >> w;) p->left.push_back(w);
          // The first part is made here. For "a b c" that is one call, and the two More answers
          // bring two others, hence the 3 in "abc/3".
          make(*p);
          return p;
        },
        [](InParts& p) {
          p.finished.push_back(p.left.front());
          p.left.erase(p.left.begin());
          // Checked before asking whether any part is left, so a refused last part would fail as
          // well.
          if (p.finished.back() == "refused") return Assets::Finished::Failed;
          // "a b c" answers More, More, Done; "a" answers Done at once.
          return p.left.empty() ? Assets::Finished::Done : Assets::Finished::More;
        },
        make);
    const test::LogCapture logs;
    std::vector<std::string> got;
    for (const char* address : {"three", "one", "late-bad", "late-refused"})
      assets->Load<InParts>(Owner::Run(), address, [&got](auto p) {
        std::string parts;
        // A failed load gives "null", without the part "a" that was already finished.
        for (const auto& f : p ? p->finished : std::vector<std::string>{"null"}) parts += f;
        got.push_back(parts + (p ? "/" + std::to_string(p->onWorkers) : ""));
      });
    // Another kind, asked last: it must wait behind the loads in parts, including the failed ones.
    assets->Load<Slow>(Owner::Run(), "after", [&got](auto) { got.push_back("after"); });
    if (stepped)
      Frames(1);
    else
      FramesUntil([&] { return got.size() == 5; });
    // Every part made on a worker, the loads delivered in the order asked; a part that fails fails its load.
    EXPECT_EQ(got, (std::vector<std::string>{"abc/3", "a/1", "null", "null", "after"})) << stepped;
    EXPECT_TRUE(logs.HasError({"late-bad", "part bad"})) << stepped;
    EXPECT_TRUE(logs.HasError({"late-refused"})) << stepped;
    // Get makes and finishes every part at once.
    assets->Release("three");
    EXPECT_EQ(assets->Get<InParts>("three")->finished, (std::vector<std::string>{"a", "b", "c"})) << stepped;
  }
}

TEST_F(AssetsTest, ReleasingForgetsUnlessAnotherGroupOrTheRunStillHoldsIt) {
  for (const char* name : {"level", "shared", "run"}) content.Write(name, "0");
  Start();
  // The second argument names the group that holds the asset; without one, the run holds it.
  assets->Get<Slow>("level", "level02");
  assets->Get<Slow>("shared", "level02");
  assets->Get<Slow>("shared", "home");
  assets->Get<Slow>("run");
  // Four calls but three decodes: "shared" came from the cache the second time and only gained a
  // second group.
  EXPECT_EQ(decodes, 3);
  const auto held = assets->Get<Slow>("level", "level02");
  // "level" was held by this group alone and is forgotten. "shared" is still held by "home", and
  // "run" by the run.
  assets->ReleaseGroup("level02");
  for (const char* name : {"level", "shared", "run"}) assets->Get<Slow>(name);
  EXPECT_EQ(decodes, 4);  // only "level" again
  // Forgetting drops only the cache's hold; a pointer handed out earlier keeps its object alive.
  EXPECT_EQ(held->text, "0");
  assets->Release("run");
  assets->Get<Slow>("run");
  EXPECT_EQ(decodes, 5);
}

TEST_F(AssetsTest, ReleasingTheUnusedKeepsWhatIsHeldAwaitedOrWanted) {
  for (const char* name : {"held", "idle", "awaited", "wanted", "again"}) content.Write(name, "0");
  Start();
  const auto held = assets->Get<Slow>("held");
  assets->Get<Slow>("idle");
  // A raw pointer, which holds nothing: only the predicate below can keep this one.
  const Slow* wanted = assets->Get<Slow>("wanted").get();
  assets->Get<std::string>("idle");  // another kind at the same address
  std::string arrived, again;
  assets->Load<Slow>(Owner::Run(), "awaited", [&](auto p) { arrived = p ? p->text : "null"; });
  // Loaded already and asked for again: the load waits for it, so it stays for whoever uses what the load gave.
  assets->Get<Slow>("again");
  assets->Load<Slow>(Owner::Run(), "again", [&](auto p) { again = p ? p->text : "null"; });
  // The predicate is asked whether an asset may go. Answering false for all releases none, even
  // "idle".
  EXPECT_EQ(assets->ReleaseUnused<Slow>([](const Slow&) { return false; }), 0);
  // Only "idle" goes. "held" has a pointer out, "awaited" and "again" have loads pending, and the
  // predicate spares "wanted".
  EXPECT_EQ(assets->ReleaseUnused<Slow>([&](const Slow& s) { return &s != wanted; }), 1);
  Frames(1);
  EXPECT_EQ(arrived, "0");
  EXPECT_EQ(again, "0");
  // One decode for each of the five files; the load of "again" used the cached object.
  EXPECT_EQ(decodes, 5);
  assets->Get<Slow>("held");
  assets->Get<Slow>("wanted");
  assets->Get<Slow>("again");
  assets->Get<std::string>("idle");
  EXPECT_EQ(decodes, 5);  // none of those was let go
  assets->Get<Slow>("idle");
  EXPECT_EQ(decodes, 6);  // this one was
}

TEST_F(AssetsTest, PreloadCompletesAfterItsLoadsAndMakesGetImmediate) {
  content.Write("a", "0");
  content.Write("b", "0");
  Start();
  Node& owner = world().Create("owner");
  std::vector<std::string> order;
  assets->Preload<Slow>(owner, {"a", "b"}, [&](bool all) { order.push_back(all ? "all" : "some failed"); });
  // "a" is shared with the first preload, and the one missing address makes the whole result
  // false.
  assets->Preload<Slow>(owner, {"a", "nope"}, [&](bool all) { order.push_back(all ? "all" : "some failed"); });
  // With nothing to load the result is true, yet it still comes in a later frame and after the
  // preloads asked before it.
  assets->Preload<Slow>(owner, {}, [&](bool all) { order.push_back(all ? "none asked" : "?"); });
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"all", "some failed", "none asked"}));
  // Created after the frame, so the expected error about "nope" is not recorded and only the Get
  // below is watched.
  const test::LogCapture logs;
  ASSERT_TRUE(assets->Get<Slow>("b"));
  EXPECT_EQ(decodes, 2);
  EXPECT_TRUE(logs.Errors().empty());
}

TEST_F(AssetsTest, ARoutineAwaitsALoadAndResumesInALaterFrame) {
  content.Write("hello.txt", "hi");
  Start();
  Node& owner = world().Create("owner");
  std::vector<std::string> steps;
  // The coroutine reaches its captures through this lambda object, so the lambda is a named local
  // that lives until the test ends, not a temporary.
  auto routine = [&]() -> Routine {
    steps.push_back("asked");
    const auto text = co_await assets->Load<std::string>("hello.txt");
    steps.push_back(text ? *text : "null");
    const bool all = co_await assets->Preload<Slow>({"hello.txt"});
    steps.push_back(all ? "preloaded" : "preload failed");
  };
  // Runs the routine at once as far as its first co_await.
  engine().routines.Start(owner, routine());
  EXPECT_EQ(steps, std::vector<std::string>{"asked"});
  // Delivers the text and resumes the routine, which then asks for the preload. That one needs
  // another frame, so "hi" is the last step for now.
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"asked", "hi"}));
  const test::LogCapture logs;
  Frames(1);
  EXPECT_EQ(steps.back(), "preload failed");  // "hi" is not a number of milliseconds
}

}  // namespace
}  // namespace velmo
