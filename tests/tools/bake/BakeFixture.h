#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Bake.h"
#include "engine/assets/Doc.h"

namespace velmo::test {

// A content folder and an output folder of its own, for baking small trees written by the test.
class BakeTest : public ::testing::Test {
 protected:
  std::filesystem::path dir, src, out, drawn;  // drawn: what drawing programs write, laid over src
  bake::BakeReport report;
  std::string errors;

  BakeTest() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmo-bake-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    src = dir / "content";
    out = dir / "out";
    drawn = dir / "drawn";
    std::filesystem::create_directories(src);
  }
  ~BakeTest() override { std::filesystem::remove_all(dir); }

  void Write(const std::string& rel, const std::string& text, bool isDrawn = false) {
    const auto path = (isDrawn ? drawn : src) / rel;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void Copy(const std::string& fixture, const std::string& rel) {
    const auto path = src / rel;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(std::filesystem::path(VELMO_SOURCE_DIR) / "tests/tools/bake/fixtures" / fixture, path,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Moves a file's time on, as saving it again would.
  void Touch(const std::string& rel) {
    const auto path = src / rel;
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  }
  // Bakes on two threads; returns whether it succeeded.
  bool Bake() {
    std::ostringstream log, err;
    report = bake::BakeAll(src.string(), out.string(), 2, log, err, {drawn.string()});
    errors = err.str();
    return report.Ok();
  }
  std::string Read(const std::string& outRel) const {
    std::ifstream in(out / outRel, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A baked document in compact JSON without sources.
  std::string Baked(const std::string& outRel) const { return Doc::ParseJson(Read(outRel), outRel).ToJson(false); }
};

}  // namespace velmo::test
