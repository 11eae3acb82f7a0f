/*
 * Carries calls from the game out to the platform and text messages back. An outgoing call is
 * checked for its area, journaled, then passed to the platform for an answer. A message coming
 * back is queued with the frame it was posted in, and Deliver hands it to the listening object in
 * a later frame.
 */
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo::platform {

std::string_view AreaName(Area area) {
  switch (area) {
    case Area::Control: return "control";
    case Area::Tools: return "tools";
    case Area::Ads: return "ads";
    case Area::Analytics: return "analytics";
    case Area::Attribution: return "attribution";
    case Area::Firebase: return "firebase";
    case Area::Activity: return "activity";
    case Area::Device: return "device";
  }
  return "?";
}

std::string AsString(const Value& v, std::string fallback) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return fallback;
}

// Takes either integer width but nothing else: a double 5.0 or the text "5" gives the fallback,
// not 5.
std::int32_t AsInt(const Value& v, std::int32_t fallback) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (const auto* l = std::get_if<std::int64_t>(&v)) return static_cast<std::int32_t>(*l);
  return fallback;
}

bool AsBool(const Value& v, bool fallback) {
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  return fallback;
}

// ---- journal -----------------------------------------------------------------------------------------------

bool Journal::Open(const std::string& dataFolder) {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  const auto folder = std::filesystem::path(dataFolder) / "state";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const auto path = folder / "platform.jsonl";
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) log::Error("the platform journal {} cannot be written", path.string());
  return file_ != nullptr;
}

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

std::string Journal::Line(double t, std::string_view method, const Args& args) {
  nlohmann::ordered_json line;
  // 1.23456 becomes round(1234.56) / 1000 = 1.235.
  line["t"] = std::round(t * 1000) / 1000;  // to the millisecond: sums of frame times read badly
  line["method"] = method;
  auto list = nlohmann::ordered_json::array();
  for (const auto& a : args)
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
            list.push_back(nullptr);
          else
            list.push_back(v);
        },
        a);
  line["args"] = std::move(list);
  // By default dump throws on text that is not valid UTF-8; `replace` writes a substitute
  // character instead, so an odd argument still gets its line.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Journal::Write(double t, std::string_view method, const Args& args) {
  if (!file_) return;
  const std::string line = Line(t, method, args) + "\n";
  std::fwrite(line.data(), 1, line.size(), file_);
  // Flushed line by line, so what was written before a crash is not left in the program's buffer.
  std::fflush(file_);
}

// ---- host --------------------------------------------------------------------------------------------------

PlatformHost::PlatformHost(Engine& engine, std::unique_ptr<Platform> platform, PlatformOptions options)
    : engine_(engine), platform_(std::move(platform)) {
  // The journal opens before Attach, so whatever a platform notes while being joined is already
  // recorded.
  if (options.journal) journal_.Open(options.dataFolder);
  engine.OnPhase(Phase::Platform, *this, [this] { Deliver(); });
  if (platform_) platform_->Attach(*this);
}

// Members are destroyed in reverse order, which would end the queue and journal before the
// platform. Resetting it first lets a platform still reach its host while it shuts down.
PlatformHost::~PlatformHost() { platform_.reset(); }

PlatformHost* PlatformHost::Find() { return Engine::Exists() ? Engine::Get().Find<PlatformHost>() : nullptr; }

double PlatformHost::Now() const { return engine_.time.now; }

Value PlatformHost::Call(Area area, std::string_view method, const Args& args) {
  if (!Has(area)) return {};
  journal_.Write(Now(), method, args);
  return platform_->Call(area, method, args);
}

void PlatformHost::Note(std::string_view method, const Args& args) { journal_.Write(Now(), method, args); }

void PlatformHost::Post(std::string object, std::string method, std::string text) {
  queue_.push_back({std::move(object), std::move(method), std::move(text), engine_.time.frame});
}

void PlatformHost::Listen(std::string object, Owner owner, Receiver receiver) {
  listeners_.insert_or_assign(std::move(object), Listener{std::move(owner), std::move(receiver)});
}

void PlatformHost::Deliver() {
  // Only what was sent in an earlier frame; a message sent while delivering waits for the next one.
  const std::int64_t frame = engine_.time.frame;
  // Messages are pushed at the back, so the first one from the current frame ends the loop. One
  // posted in frame 10 goes out in frame 11 at the earliest.
  while (!queue_.empty() && queue_.front().frame < frame) {
    // Taken off before the receiver runs, since the receiver may post and so grow the queue.
    Message m = std::move(queue_.front());
    queue_.pop_front();
    const auto it = listeners_.find(m.object);
    if (it == listeners_.end() || !it->second.owner.Alive()) continue;
    const Receiver receiver = it->second.receiver;  // a receiver may replace itself while it runs
    receiver(m.method, m.text);
  }
}

}  // namespace velmo::platform
