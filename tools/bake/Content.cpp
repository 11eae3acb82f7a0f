/*
 * Gives the baker its view of the source files: which there are, what kind each is and how one
 * names another. Several folders are laid over each other, and Locate decides which of them
 * supplies a relative path; Abs, Read and Find go through it. Kinds are told from file names
 * alone, without opening the file.
 */
#include "Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/Doc.h"

namespace velmo::bake {
namespace fs = std::filesystem;

namespace {
bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
std::string BaseName(const std::string& rel) {
  const auto slash = rel.rfind('/');
  return slash == std::string::npos ? rel : rel.substr(slash + 1);
}
}  // namespace

FileKind KindOf(const std::string& rel) {
  const std::string base = BaseName(rel);
  // The order of the tests matters: this ending also ends in ".svg", and the named YAML kinds
  // below must come before the plain layout that takes the rest.
  if (EndsWith(base, ".defs.svg")) return FileKind::Defs;
  if (EndsWith(base, ".svg")) return FileKind::Sheet;
  // Configuration, JSON and the language table in its own text form, is shipped as it is.
  if (EndsWith(base, ".json") || EndsWith(base, ".txt")) return FileKind::Config;
  if (!EndsWith(base, ".yaml")) return FileKind::Other;
  if (EndsWith(base, "sounds.yaml") || base.starts_with("music")) return FileKind::Sounds;
  if (EndsWith(base, "rigs.yaml")) return FileKind::Rigs;
  if (EndsWith(base, "texts.yaml")) return FileKind::Texts;
  if (EndsWith(base, "parts.yaml")) return FileKind::Parts;
  if (EndsWith(base, "addresses.yaml")) return FileKind::Addresses;
  if (EndsWith(base, "levels.yaml")) return FileKind::Levels;
  if (EndsWith(base, "media.yaml")) return FileKind::Media;
  return FileKind::Layout;
}

ContentTree::ContentTree(fs::path root, std::vector<fs::path> drawn) : root_(std::move(root)) {
  // The root goes first, so that Locate, which stops at the first hit, prefers its files.
  drawn.insert(drawn.begin(), root_);
  for (auto& dir : drawn) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(dir, ec);
    // A folder that cannot be resolved keeps the path it was given.
    if (ec) canonical = dir;
    folders_.push_back({std::move(dir), std::move(canonical)});
  }
}

std::optional<fs::path> ContentTree::Locate(const std::string& rel) const {
  for (const auto& f : folders_) {
    std::error_code ec;
    if (!fs::is_regular_file(f.path / rel, ec)) continue;
    // A link may lead out of the folder; such a file is not content.
    const fs::path real = fs::weakly_canonical(f.path / rel, ec);
    // Compares whole path components, so "/c/content2/a.svg" does not pass as being inside
    // "/c/content", as it would if the strings were compared.
    const auto [end, _] = std::mismatch(f.canonical.begin(), f.canonical.end(), real.begin(), real.end());
    if (!ec && end == f.canonical.end()) return f.path / rel;
  }
  return std::nullopt;
}

// For a path that exists nowhere this still names a place below the root, which FileState then
// reports as "missing".
fs::path ContentTree::Abs(const std::string& rel) const { return Locate(rel).value_or(root_ / rel); }

std::string ContentTree::Read(const std::string& rel) const {
  std::ifstream in(Abs(rel), std::ios::binary);
  if (!in) throw DocError(Display(rel) + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> ContentTree::Files() const {
  std::vector<std::string> out;
  for (const auto& f : folders_) {
    std::error_code ec;
    if (!fs::is_directory(f.path, ec)) continue;
    for (const auto& e : fs::recursive_directory_iterator(f.path)) {
      if (!e.is_regular_file()) continue;
      const std::string rel = fs::relative(e.path(), f.path).generic_string();
      // Looks at the file's own name only, not at the folders above it.
      if (BaseName(rel).starts_with(".")) continue;
      out.push_back(rel);
    }
  }
  std::sort(out.begin(), out.end());
  // A path present in several folders is listed once; Locate picks the file when it is read.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::optional<std::string> ContentTree::Find(const std::string& fromRel, const std::string& name,
                                             std::vector<std::string>* misses) const {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return std::nullopt;
  std::stringstream parts(name);
  for (std::string seg; std::getline(parts, seg, '/');)
    if (seg.empty() || seg == "." || seg == "..") return std::nullopt;
  fs::path dir = fs::path(fromRel).parent_path();
  // From "care/level02/a.yaml", the name "kit.svg" is tried as "care/level02/kit.svg",
  // "care/kit.svg" and "kit.svg". The empty folder is the root, so the search ends after trying
  // it.
  while (true) {
    const fs::path candidate = dir / name;
    if (Locate(candidate.generic_string())) return candidate.generic_string();
    if (misses) misses->push_back(candidate.generic_string());
    if (dir.empty()) return std::nullopt;
    dir = dir.parent_path();
  }
}

// "kit.svg#tail=plume" gives the file "kit.svg", the name "tail" and the rename "plume". An empty
// part, a second '#' or white space in the name gives nothing.
std::optional<Reference> ParseReference(const std::string& text) {
  const auto hash = text.find('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 >= text.size()) return std::nullopt;
  if (text.find('#', hash + 1) != std::string::npos) return std::nullopt;
  Reference r;
  r.file = text.substr(0, hash);
  for (char c : r.file)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/'))
      return std::nullopt;
  std::string rest = text.substr(hash + 1);
  if (const auto eq = rest.find('='); eq != std::string::npos) {
    r.rename = rest.substr(eq + 1);
    rest.resize(eq);
    if (r.rename.empty()) return std::nullopt;
  }
  for (char c : rest)
    if (std::isspace(static_cast<unsigned char>(c))) return std::nullopt;
  if (rest.empty()) return std::nullopt;
  r.name = rest;
  return r;
}

std::string Stem(const std::string& rel) {
  // At most one extension is cut off; a path with another ending comes back whole.
  for (std::string_view ext : {".svg", ".yaml", ".json"})
    if (EndsWith(rel, ext)) return rel.substr(0, rel.size() - ext.size());
  return rel;
}

}  // namespace velmo::bake
