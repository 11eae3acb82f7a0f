#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Content.h"
#include "engine/assets/Doc.h"

namespace velmo::bake {

// What other files offer to references: a sheet's sprites and markers, a YAML file's top-level names. Read once
// per bake and shared between threads.
class Library {
 public:
  explicit Library(const ContentTree& tree) : tree_(tree) {}
  const ContentTree& Tree() const { return tree_; }

  struct Entry {
    std::set<std::string> names;
    Doc doc;  // YAML and JSON files
  };
  // Throws DocError when the file itself cannot be read.
  std::shared_ptr<const Entry> Get(const std::string& rel);

  // The language table: id -> (texts file, entry).
  struct Text {
    std::string file;
    Doc value;
  };
  std::map<std::string, Text> texts;

 private:
  const ContentTree& tree_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const Entry>> entries_;
};

// Reads every texts file into one table. Throws DocError on an id given twice, naming both places.
void MergeTexts(Library& library, const std::vector<std::string>& textFiles);

// Expands templates and repeats in a YAML document and makes every reference canonical. `deps` collects the
// content paths of every other file it read.
class LayoutBaker {
 public:
  LayoutBaker(Library& library, std::string rel) : lib_(library), rel_(std::move(rel)) {}

  // `each`, `use`/`with`/`params`, `name(1..4)` lists and `$` keys, recursively.
  Doc Expand(const Doc& doc);
  // Every `file#name` becomes `dir/file#name`; a broken reference, text or clip fails with its place.
  Doc Resolve(const Doc& doc);
  // The canonical form of one reference, made from the file `fromRel`; throws at `at`'s place.
  std::string Canonical(const Doc& at, const std::string& fromRel, bool wantName = true);
  // The content path of the file a reference (or a bare path, for `use: path`) names.
  std::string FindFile(const Doc& at, const std::string& fromRel, const std::string& file);

  const std::set<std::string>& Deps() const { return deps_; }

 private:
  using Vars = std::map<std::string, Doc>;
  Doc ExpandNode(const Doc& doc, std::vector<std::string>& stack);
  Doc Use(const Doc& map, std::vector<std::string>& stack);
  std::vector<Vars> EachBindings(const Doc& each);
  Doc Substitute(const Doc& doc, const Vars& vars);
  std::string SubstituteText(const Doc& at, const std::string& text, const Vars& vars);
  Doc ResolveNode(const Doc& doc, const std::string& fromRel);

  Library& lib_;
  std::string rel_;
  std::set<std::string> deps_;
};

// The file a reference's target is baked into, relative to the output folder ("care/dog.sheet.json").
std::string BakedPath(const std::string& rel);

}  // namespace velmo::bake
