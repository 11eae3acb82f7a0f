/*
 * Serves each text from the framework's language table when it is ready and in the language asked
 * for, and from the baked table otherwise. Join installs this lookup in the engine's texts.
 */
#include "framework/localize/LocalizedTexts.h"

#include "framework/localize/LocalizeMgr.h"

namespace velmo {

Language LocalizedTexts::Current() {
  return LocalizeMgr::Ins().CurLanguage().starts_with("Chinese") ? Language::Chinese : Language::English;
}

const std::string* LocalizedTexts::Find(std::string_view id, Language language) const {
  auto& localize = LocalizeMgr::Ins();
  if (localize.GetIsReady() && language == Current())
    if (const std::string* text = localize.Find(id)) return text;
  return baked_ ? baked_->Find(id, language) : nullptr;
}

void LocalizedTexts::Join(Texts& texts) {
  auto baked = texts.Table();
  // Joining again unwraps the earlier wrapper, so a lookup passes through one layer.
  if (auto* already = dynamic_cast<const LocalizedTexts*>(baked.get())) baked = already->baked_;
  texts.SetTable(std::make_shared<LocalizedTexts>(std::move(baked)));
  auto apply = [&texts] {
    texts.SetLanguage(Current());
    texts.onChanged();  // the table itself changed
  };
  if (LocalizeMgr::Ins().GetIsReady()) apply();
  LocalizeMgr::Ins().languageChanged.Add(texts, apply);
}

}  // namespace velmo
