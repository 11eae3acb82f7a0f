#pragma once
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace velmo::test {

// Records what is logged while it lives, so a test can ask whether an error was reported and what it named.
class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<Sink>()) {
    log::Write(log::Level::Debug, "");  // makes sure the logger exists
    logger_ = spdlog::get("velmo");
    if (logger_) logger_->sinks().push_back(sink_);
  }
  ~LogCapture() {
    if (!logger_) return;
    auto& sinks = logger_->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Errors() const {
    const std::lock_guard lock(sink_->mutex);
    return sink_->errors;
  }
  // Every line, errors or not.
  std::vector<std::string> Lines() const {
    const std::lock_guard lock(sink_->mutex);
    return sink_->lines;
  }
  // Whether one error line contains every one of `parts`.
  bool HasError(std::initializer_list<std::string_view> parts) const {
    for (const auto& line : Errors())
      if (std::all_of(parts.begin(), parts.end(), [&](auto p) { return line.find(p) != std::string::npos; }))
        return true;
    return false;
  }

 private:
  struct Sink : spdlog::sinks::base_sink<std::mutex> {
    std::mutex mutex;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    void sink_it_(const spdlog::details::log_msg& msg) override {
      const std::lock_guard lock(mutex);
      lines.emplace_back(msg.payload.data(), msg.payload.size());
      if (msg.level >= spdlog::level::err) errors.push_back(lines.back());
    }
    void flush_() override {}
  };
  std::shared_ptr<Sink> sink_;
  std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace velmo::test
