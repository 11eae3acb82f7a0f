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
// `drawn` folders lie over it: files that a drawing program writes at build time (the face kit's hair, for one)
// are content at the same relative paths, without being committed. A file in the content folder itself wins.
class ContentTree {
 public:
  explicit ContentTree(std::filesystem::path root, std::vector<std::filesystem::path> drawn = {});

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Abs(const std::string& rel) const;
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
  struct Folder {
    std::filesystem::path path, canonical;
  };
  // The file `rel` within one of the folders, if it is a regular file there and no link leads it outside.
  std::optional<std::filesystem::path> Locate(const std::string& rel) const;

  std::filesystem::path root_;
  std::vector<Folder> folders_;  // the content folder first, then the drawn ones
};

// A reference "file#name" or "file#name=rename".
struct Reference {
  std::string file, name, rename;
};
std::optional<Reference> ParseReference(const std::string& text);

// The extension-less content path of a file: "care/level02/dog.rigs" for "care/level02/dog.rigs.yaml".
std::string Stem(const std::string& rel);

}  // namespace velmo::bake
