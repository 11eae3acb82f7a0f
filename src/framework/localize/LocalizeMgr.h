#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Signal.h"
#include "framework/core/Singleton.h"

namespace velmo {

// Every text the player reads, by key ("ID_15"), in the device's language, and the font to show it in.
//
// The language table is UTF-8 text, one line per key, lines ending in a line feed (a carriage return before
// it stays in the line's last column). Line 0 is the header: tab-separated columns, column 0 for the keys and
// every further column one language, its header beginning with a language name ("ChineseSimplified",
// "English"). Every further line of at least two characters is a key and its texts, in the header's order;
// backslash and n in a text stand for a line break.
class LocalizeMgr : public Singleton<LocalizeMgr> {
 public:
  // `deviceLanguage`: the device's language name; when empty it is taken, once, from the settings' language
  // or else from the system's preferred locales.
  explicit LocalizeMgr(std::string deviceLanguage = {});

  // Reads a language table and takes the texts of the device's language from it: the first column whose
  // header starts with that language's name, else column 2. False, with the reason logged and the table in
  // use kept, for a table with a duplicate key, an entry without that column, or no entries at all.
  bool OnInit(std::string_view txt);
  // The key's text; `missingTextString` when the table lacks it.
  std::string GetLocalizedValue(std::string_view key) const;
  // The key's text, or null when the table lacks it.
  const std::string* Find(std::string_view key) const;
  bool GetIsReady() const { return isReady_; }
  // The device's language name ("English", "ChineseSimplified", "Thai", "Unknown"), read once.
  const std::string& systemLanguage();
  // The language of the texts in use: the header of the chosen column; empty before a table was read.
  const std::string& CurLanguage() const { return curLanguage_; }
  // The font file for the device's language.
  const std::string& CurFont();
  const std::string& FontFor(std::string_view language) const;

  // A language name for a locale ("en_US", "zh-TW", "zh-Hans"), or a language name kept as it is; "Unknown"
  // for what is neither.
  static std::string LanguageFromLocale(std::string_view locale);

  std::string missingTextString;
  std::string chineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";        // Chinese
  std::string otherFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";  // English and the rest
  std::string thaiFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
  // After a table has been read: its texts and language are now the ones in use.
  Signal<> languageChanged;

 private:
  std::unordered_map<std::string, std::string> localizedText_;
  bool isReady_ = false;
  std::string systemLanguage_;
  std::string curLanguage_;
};

}  // namespace velmo
