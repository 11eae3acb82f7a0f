#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Life.h"
#include "engine/core/Signal.h"

namespace velmo {

enum class Language { English, Chinese };

// Every text of the game by id, in each language. Baked from the features' texts into one table.
class LanguageTable {
 public:
  virtual ~LanguageTable() = default;
  // Null when the id is unknown.
  virtual const std::string* Find(std::string_view id, Language language) const = 0;
};

// A table held in memory, filled by hand or read from the baked form: {"ID_1": ["Play", "开始"], ...}.
class MemoryLanguageTable final : public LanguageTable {
 public:
  void Add(std::string id, std::string english, std::string chinese);
  const std::string* Find(std::string_view id, Language language) const override;
  // Null, with `error` filled, when the text is not such a table.
  static std::unique_ptr<MemoryLanguageTable> FromJson(std::string_view json, std::string* error = nullptr);

 private:
  std::map<std::string, std::array<std::string, 2>, std::less<>> texts_;
};

// The current language and table. Text widgets that hold an id look it up here and redraw when either changes.
class Texts : public Object {
 public:
  Language Current() const { return language_; }
  void SetLanguage(Language language);
  void SetTable(std::shared_ptr<const LanguageTable> table);
  const std::shared_ptr<const LanguageTable>& Table() const { return table_; }
  // The text of `id` now. An unknown id is an error: it is logged, and the id itself is shown.
  std::string Get(std::string_view id) const;
  Signal<> onChanged;

 private:
  Language language_ = Language::English;
  std::shared_ptr<const LanguageTable> table_;
};

}  // namespace velmo
