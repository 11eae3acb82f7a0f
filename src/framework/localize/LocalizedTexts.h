#pragma once
#include <memory>

#include "engine/ui/LanguageTable.h"

namespace velmo {

// The engine's text widgets read the framework's language table, so that a table sent by the configuration
// server reaches every screen. Texts of the other language, or keys the table lacks, come from the baked table.
class LocalizedTexts final : public LanguageTable {
 public:
  explicit LocalizedTexts(std::shared_ptr<const LanguageTable> baked) : baked_(std::move(baked)) {}
  const std::string* Find(std::string_view id, Language language) const override;

  // The language of the framework's table, as the engine names it.
  static Language Current();
  // Points the engine's texts at the framework's table, now and whenever that table changes.
  static void Join(Texts& texts);

 private:
  std::shared_ptr<const LanguageTable> baked_;
};

}  // namespace velmo
