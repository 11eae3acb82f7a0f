/*
 * Looks texts up by id in the current language, from a table filled by hand or parsed from JSON.
 * Texts holds the language and a shared table, and fires onChanged after either is set so that
 * listeners can fetch their texts again.
 */
#include "engine/ui/LanguageTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace velmo {

void MemoryLanguageTable::Add(std::string id, std::string english, std::string chinese) {
  // The order must match the Language values, which index this pair. Adding an id again replaces
  // both texts.
  texts_[std::move(id)] = {std::move(english), std::move(chinese)};
}

const std::string* MemoryLanguageTable::Find(std::string_view id, Language language) const {
  const auto it = texts_.find(id);
  return it == texts_.end() ? nullptr : &it->second[static_cast<int>(language)];
}

std::unique_ptr<MemoryLanguageTable> MemoryLanguageTable::FromJson(std::string_view json, std::string* error) {
  const auto fail = [&](std::string why) -> std::unique_ptr<MemoryLanguageTable> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  const auto doc = ParseJson(json);
  if (doc.is_discarded() || !doc.is_object()) return fail("the language table is not a JSON object");
  auto table = std::make_unique<MemoryLanguageTable>();
  for (const auto& [id, texts] : doc.items()) {
    // One malformed entry rejects the whole table, so a caller never gets a half-filled one.
    if (!texts.is_array() || texts.size() != 2 || !texts[0].is_string() || !texts[1].is_string())
      return fail("text " + id + " is not [English, Chinese]");
    table->Add(id, texts[0].get<std::string>(), texts[1].get<std::string>());
  }
  return table;
}

void Texts::SetLanguage(Language language) {
  if (language == language_) return;
  language_ = language;
  onChanged();
}

void Texts::SetTable(std::shared_ptr<const LanguageTable> table) {
  // Unlike SetLanguage this signals even for the same table.
  table_ = std::move(table);
  onChanged();
}

std::string Texts::Get(std::string_view id) const {
  // With no table set, every id counts as unknown.
  if (const std::string* found = table_ ? table_->Find(id, language_) : nullptr) return *found;
  log::Error("no text {} in the language table", id);
  return std::string(id);
}

}  // namespace velmo
