#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmo::bake {

// What a content file holds, by its name.
enum class FileKind { Sheet, Defs, Rigs, Sounds, Texts, Parts, Addresses, Levels, Media, Layout, Config, Other };
FileKind KindOf(const std::string& relPath);

// The content folder. Paths inside it are relative, with '/', and errors name them as "content/<path>".
class ContentTree {
 public:
  explicit ContentTree(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Abs(const std::string& rel) const { return root_ / rel; }
  static std::string Display(const std::string& rel) { return "content/" + rel; }
  std::string Read(const std::string& rel) const;

  // Every file below the root, sorted.
  std::vector<std::string> Files() const;

  // Finds `name` (which may hold folders, as in "screens/kit.svg") beside `fromRel`, then in each folder above, up
  // to the root. Names that are absolute or step upwards are never found, nor files that lie outside the root.
  // `misses` collects the places looked at first, where a file that appears later would be found instead.
  std::optional<std::string> Find(const std::string& fromRel, const std::string& name,
                                  std::vector<std::string>* misses = nullptr) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path canonicalRoot_;
};

// A reference "file#name" or "file#name=rename".
struct Reference {
  std::string file, name, rename;
};
std::optional<Reference> ParseReference(const std::string& text);

// The extension-less content path of a file: "care/level02/dog.rigs" for "care/level02/dog.rigs.yaml".
std::string Stem(const std::string& rel);

}  // namespace velmo::bake
