// The identity check at start-up, against a loopback identity server: who gets in, what is counted and kept,
// and that nothing the player typed, nor the signing key, is written anywhere.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ClosedPort.h"
#include "engine/LogCapture.h"
#include "engine/ui/TextField.h"
#include "framework/data/PrefsFormat.h"
#include "services/ScreensFixture.h"
#include "services/identity/AddictionData.h"
#include "services/identity/AntiAddictionMgr.h"
#include "services/identity/CertifictionPanel.h"

namespace velmo {
namespace {

using namespace Logic::Global;

// Invented details: the number has the right shape and nothing more.
constexpr const char* kName = "Qiao Lanfeng";
constexpr const char* kNumber = "110105199003074512";
constexpr const char* kKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
constexpr const char* kPath = "/anti/identity/check";

// Builds the server's reply with code, validity and age result set independently, so a test can
// combine a passing code with a failing record.
std::string Answer(const std::string& code, int valid, int adult) {
  return nlohmann::json{{"code", code}, {"msg", "ok"}, {"records", {{"valid", valid}, {"adult", adult}}}}.dump();
}

// Plays the part of the application around the gate: it starts the check, fills in the form and
// counts in finished how often start-up was allowed to go on. Preferences are left alone between
// starts, so calling Start twice in a test acts as a relaunch with what the first run stored.
class IdentityTest : public test::ServiceScreensTest {
 protected:
  IdentityTest() { Use(server.Base()); }

  void Use(const std::string& host, const std::string& channel = "Android") {
    Settings settings;
    settings.channel = channel;
    settings.environment = Environment::Dev;  // the debug log is on: it must hold nothing of the player either
    settings.servers.identityCheck = host;
    settings.signingKeys.android = kKey;
    AppConst::UseSettings(settings);
    // This is the store name the test platform reports, so the check applies unless a test changes
    // the list or the channel.
    config().allOpenAntiAddictionChannels = {"velmo_store"};
  }

  // A start-up: the gate on a fresh start object, and whether start-up went on.
  AntiAddictionMgr& Start() {
    finished = 0;
    // The form goes first because it is found through the gate. Once the gate's node is destroyed
    // its pointer must not be used, and nothing reads it before the new gate is assigned below.
    if (Form()) Form()->GetNode().Destroy();
    if (gate) gate->GetNode().Destroy();
    Frames(1);
    Node& node = world().Create("Gate");
    gate = &node.Add<AntiAddictionMgr>();
    gate->objHealthyGame = Ref<Node>(&node.AddChild("HealthyGame"));
    // Hidden before the routine starts, so a visible notice later can only be the gate's doing.
    gate->objHealthyGame->SetActive(false);
    gate->StartRoutine(gate->CheckCertification([this] { ++finished; }));
    Frames(3);
    return *gate;
  }
  // Null when there is no gate, when the check did not apply and when a passed form has slid away,
  // so tests check it before using the form.
  CertifictionPanel* Form() const { return gate ? gate->certifiction.Get() : nullptr; }
  bool Shown(const Ref<Node>& node) const { return node && node->ActiveInHierarchy(); }

  // Goes through the same fields and submit call as the form itself, then waits until the form is
  // no longer busy and gives it one more frame. A failed ASSERT in here ends only this helper, not
  // the test that called it.
  void Submit(const std::string& name, const std::string& number) {
    CertifictionPanel* form = Form();
    ASSERT_NE(form, nullptr);
    form->nameInput->SetValue(name);
    form->idInput->SetValue(number);
    form->submit();
    ASSERT_TRUE(Until([form] { return !form->Busy(); }));
    Frames(1);
  }

  AntiAddictionMgr* gate = nullptr;
  int finished = 0;
};

// The check is skipped for an empty list, for a list without this store, and for the GoogleAndroid
// channel even though the store is listed. In each case start-up goes on exactly once and no form
// is made.
TEST_F(IdentityTest, WhereTheCheckDoesNotApplyStartUpGoesOnAndNothingIsStored) {
  struct Case {
    const char* channel;
    std::vector<std::string> listed;
  };
  for (const Case& c :
       {Case{"Android", {}}, Case{"Android", {"other_store"}}, Case{"GoogleAndroid", {"velmo_store"}}}) {
    SCOPED_TRACE(c.channel);
    Use(server.Base(), c.channel);
    config().allOpenAntiAddictionChannels = c.listed;
    Start();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_FALSE(gate->objHealthyGame->ActiveSelf());
  }
  // Neither the age result nor a date may be written, so a later start under a listed channel
  // would begin with no record.
  EXPECT_FALSE(prefs->HasKey("Adult"));
  EXPECT_FALSE(prefs->HasKey("verifyDate"));
}

TEST_F(IdentityTest, AnAdultGetsInOnceSignedAndIsNotAskedAgain) {
  server.Serve(kPath, {200, Answer("6000", 1, 1)});
  Start();
  ASSERT_NE(Form(), nullptr);
  EXPECT_TRUE(gate->objHealthyGame->ActiveSelf());
  EXPECT_TRUE(Shown(Form()->CertifictionWindow));
  EXPECT_EQ(finished, 0);

  Submit(kName, kNumber);
  // Start-up goes on as soon as the answer is handled, before the form has finished closing. The
  // same count is checked again after the animation.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(addictionData::getAdult(), 1);
  EXPECT_FALSE(Shown(Form()->loading));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].contentType, "application/json;charset=utf-8");
  // The fields in the order the server reads them, signed over key, package, name, number and distinct id.
  const auto body = nlohmann::ordered_json::parse(requests[0].body);
  // The body was read with ordered_json, which keeps the order of the text. The plain json type
  // sorts its keys and would hide a changed field order.
  std::vector<std::string> keys;
  for (const auto& [k, v] : body.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"packageName", "name", "cardNo", "shushuDistinctId", "sign"}));
  EXPECT_EQ(body["packageName"], "com.velmo.grooming.app.cn");
  // The signature is the MD5 of the five parts joined without separators. The distinct id is taken
  // from the request itself, so the test does not need to know it beforehand.
  EXPECT_EQ(body["sign"], CertifictionPanel::CommonMD5(std::string(kKey) + "com.velmo.grooming.app.cn" + kName +
                                                       kNumber + body["shushuDistinctId"].get<std::string>()));
  Play(1);  // the form slides away and is gone
  EXPECT_EQ(Form(), nullptr);
  // The closing tap of a passed form lets nothing start twice.
  EXPECT_EQ(finished, 1);

  Start();
  // Start sets the count back to 0, so this 1 belongs to the second launch. It comes from the
  // stored result, as the server still has only one request.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(gate->objHealthyGame->ActiveSelf());
  Frames(2);
  EXPECT_EQ(server.Requests().size(), 1u);
}

// A stored 0 means a known minor, unlike the -1 read when nothing is stored. That is why the
// second start shows the tip straight away without a new submission, and why Hide does not remove
// it.
TEST_F(IdentityTest, AMinorIsToldSoOnEveryStartAndCanOnlyQuit) {
  server.Serve(kPath, {200, Answer("6000", 1, 0)});
  Start();
  Submit(kName, kNumber);
  EXPECT_EQ(addictionData::getAdult(), 0);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(Shown(Form()->NonAdultTip));
  EXPECT_EQ(addictionData::getVerifyTime(), 0);  // a minor is not a failure
  Form()->Hide();
  EXPECT_TRUE(Shown(Form()->NonAdultTip));

  Start();
  EXPECT_EQ(finished, 0);
  ASSERT_NE(Form(), nullptr);
  EXPECT_TRUE(Shown(Form()->NonAdultTip));
}

// The first refusal counts 1 and shows the first tip; the second counts 2, shows the second tip
// and locks the form. A locked submit sends nothing, so the server stays at two requests.
TEST_F(IdentityTest, TwoFailuresLockTheFormUntilALaterDay) {
  server.Serve(kPath, {200, Answer("4001", 0, -1)});
  Start();
  Submit(kName, kNumber);
  EXPECT_TRUE(Shown(Form()->firstTip));
  EXPECT_EQ(addictionData::getVerifyTime(), 1);
  Form()->FirstConfirm();
  Submit(kName, kNumber);
  EXPECT_TRUE(Shown(Form()->SecondTip));
  EXPECT_EQ(addictionData::getVerifyTime(), 2);
  Form()->SecondConfirm();
  // Called directly instead of through Submit, since a locked form is not expected to send a
  // request that would have to be waited for.
  Form()->submit();  // locked: only the tip
  Frames(3);
  EXPECT_TRUE(Shown(Form()->SecondTip));
  EXPECT_EQ(server.Count(kPath), 2u);

  Start();  // the same day: still locked
  EXPECT_EQ(addictionData::getVerifyTime(), 2);

  // A start on the next calendar day gives one more try.
  const auto now = prefs_format::ParseDateTime(addictionData::Now());
  ASSERT_TRUE(now);
  // The clock stays put and the stored date moves back by 86400 seconds, one day. The next start
  // then sees an earlier date and sets the count from 2 to 0.
  addictionData::saveVerifyDate(prefs_format::FormatDateTime(DateTime::FromUnix(now->ToUnix() - 86400)));
  server.Serve(kPath, {200, Answer("6000", 1, 1)});
  Start();
  EXPECT_EQ(addictionData::getVerifyTime(), 0);
  Submit(kName, kNumber);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(server.Count(kPath), 3u);
}

// A number of the wrong shape shows the same tip as a refusal, but it costs no try and sends no
// request. The refused samples are one digit short, start with 0, have a year beginning with 17,
// have month 13, end in the letter a, or are empty.
TEST_F(IdentityTest, ABadNumberIsRefusedWithoutARequest) {
  for (const char* number : {"11010519900307451", "010105199003074512", "110105179003074512", "110105199013074512",
                             "11010519900307451a", ""}) {
    EXPECT_FALSE(IsIdentityNumber(number)) << number;
  }
  // The same first 17 digits pass with 2, x and X at the end, so the shape is judged and no check
  // digit is worked out. The last sample covers 31 December.
  for (const char* number : {kNumber, "11010519900307451x", "11010519900307451X", "110105200012314512"})
    EXPECT_TRUE(IsIdentityNumber(number)) << number;
  Start();
  Submit(kName, "11010519900307451");
  EXPECT_TRUE(Shown(Form()->firstTip));
  EXPECT_EQ(server.Requests().size(), 0u);
  EXPECT_EQ(addictionData::getVerifyTime(), 0);
}

// A pass needs a 200 status, valid 1 and a numeric adult of 0 or 1. Every reply here breaks one of
// these, and each must count one try, show the first tip and leave the stored result at -1. The
// 500 reply carries a passing body, so the status alone has to fail it.
TEST_F(IdentityTest, AnAnswerThatIsNotAPassIsAFailedTryAndStoresNothing) {
  struct Case {
    const char* what;
    test::LoopbackServer::Reply reply;
  };
  const Case cases[] = {
      {"not JSON", {200, "<html>busy</html>"}},
      {"no records", {200, R"({"code":"6000","msg":"ok"})"}},
      {"adult missing", {200, R"({"code":"6000","msg":"ok","records":{"valid":1}})"}},
      {"adult 2", {200, Answer("6000", 1, 2)}},
      {"adult as text", {200, R"({"code":"6000","records":{"valid":1,"adult":"1"}})"}},
      {"not valid", {200, Answer("6000", 0, 1)}},
      {"server error", {500, Answer("6000", 1, 1)}},
      {"redirect", {302, "", "/elsewhere"}},
  };
  // The redirect target would answer with a pass, so following it would show up both in the stored
  // result and in this path's count.
  server.Serve("/elsewhere", {200, Answer("6000", 1, 1)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the second case would bring the count to 2 and lock the form, and the remaining
    // cases would never reach the server.
    prefs->SetInt("verifyTime", 0);
    server.Serve(kPath, c.reply);
    Start();
    Submit(kName, kNumber);
    EXPECT_EQ(addictionData::getAdult(), -1);
    EXPECT_EQ(addictionData::getVerifyTime(), 1);
    EXPECT_TRUE(Shown(Form()->firstTip));
    EXPECT_FALSE(Shown(Form()->loading));
    EXPECT_EQ(finished, 0);
  }
  EXPECT_EQ(server.Count("/elsewhere"), 0u);  // no redirect is followed
}

// A refused connection shows the network toast together with the usual first tip, and it counts as
// a try. Only the toast goes away by itself, checked just after its display time.
TEST_F(IdentityTest, WithoutANetworkTheFormShowsItsOwnToastAndCountsATry) {
  Use(test::ClosedBase());
  Start();
  Submit(kName, kNumber);
  EXPECT_TRUE(Shown(Form()->networkTip));
  EXPECT_TRUE(Shown(Form()->firstTip));
  EXPECT_FALSE(Shown(Form()->loading));
  EXPECT_EQ(addictionData::getVerifyTime(), 1);
  Play(CertifictionPanel::kToastSeconds + 0.1);
  EXPECT_FALSE(Shown(Form()->networkTip));
}

// Runs a refusal, a server error, a refused connection and a pass under one log capture, because
// each outcome takes its own path and could write something different.
TEST_F(IdentityTest, NoNameNumberSignatureOrKeyReachesALogOrAFile) {
  test::LogCapture capture;
  server.Serve(kPath, {200, Answer("4001", 0, -1)});
  Start();
  Submit(kName, kNumber);
  server.Serve(kPath, {500, "nope"});
  Form()->FirstConfirm();
  Submit(kName, kNumber);
  Use(test::ClosedBase());
  // The refusal and the server error have used both tries, so the count is cleared to let the next
  // submission through.
  prefs->SetInt("verifyTime", 0);
  Start();
  Submit(kName, kNumber);
  Use(server.Base());
  prefs->SetInt("verifyTime", 0);
  server.Serve(kPath, {200, Answer("6000", 1, 1)});
  Start();
  Submit(kName, kNumber);
  ASSERT_EQ(finished, 1);
  Frames(2);
  // Pending preferences are written out first, so the search of the data files covers them as
  // well.
  prefs->Commit();

  std::vector<std::string> secrets = {kName, kNumber, kKey};
  // The signatures are collected from the requests that arrived, as they are not known beforehand.
  // Parsing without exceptions turns a body that is not JSON into a discarded value, which the
  // is_object check skips.
  for (const auto& r : server.Requests())
    if (const auto body = nlohmann::json::parse(r.body, nullptr, false); body.is_object() && body.contains("sign"))
      secrets.push_back(body["sign"].get<std::string>());
  std::string logged;
  for (const auto& line : capture.Lines()) logged += line + "\n";
  const std::string files = DataFiles();
  for (const std::string& secret : secrets) {
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    EXPECT_EQ(files.find(secret), std::string::npos) << secret;
  }
  // Analytics calls leave through the platform and not through the log, so they are searched
  // separately.
  for (const std::string& line : Analytics())
    for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace velmo
