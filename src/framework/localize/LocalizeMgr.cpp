/*
 * Finds the device's language, loads one language column from a tab-separated table and answers
 * text lookups from it. The language comes from the constructor, the settings or SDL, in that
 * order, and is cached on first use. OnInit reads the whole table into a local map and puts it in
 * use only when every entry has passed, so a failed load leaves the former texts in place.
 * Listeners of languageChanged hear of each successful load.
 */
#include "framework/localize/LocalizeMgr.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/config/AppConst.h"

namespace velmo {
namespace {

// Keeps empty parts and returns at least one, so lines[0] exists even for empty text. The parts
// are views into the text and live no longer than it.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto end = text.find(at);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// Characters, not bytes: a line of one Chinese character is still too short to be an entry.
std::size_t CharCount(std::string_view s) {
  // UTF-8 continuation bytes have the top bits 10 and are not counted: é is C3 A9, and only C3
  // counts.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bounds check leaves a backslash at the very end as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Used both to recognise names and to map codes. Keep the size equal to the rows: spare elements
// would be empty pairs, which an empty locale would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},         {"da", "Danish"},    {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},       {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"},  {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},      {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},
    {"sv", "Swedish"},   {"th", "Thai"},          {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

std::string DeviceLanguage() {
  if (const std::string& set = AppConst::GetSettings().language; !set.empty())
    return LocalizeMgr::LanguageFromLocale(set);
  std::string language = "Unknown";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      std::string locale = locales[0].language;
      if (locales[0].country) locale += std::string("_") + locales[0].country;
      language = LocalizeMgr::LanguageFromLocale(locale);
    }
    // Freed only after both strings were copied into locale; just the first, most preferred entry
    // is read.
    SDL_free(locales);
  }
  return language;
}

}  // namespace

LocalizeMgr::LocalizeMgr(std::string deviceLanguage) : systemLanguage_(std::move(deviceLanguage)) {}

std::string LocalizeMgr::LanguageFromLocale(std::string_view locale) {
  if (locale == "ChineseSimplified" || locale == "ChineseTraditional" || locale == "Chinese" || locale == "Unknown")
    return std::string(locale);
  // Full names are compared before lowercasing, so they must match in case.
  for (const auto& [code, name] : kLanguages)
    if (locale == name) return std::string(name);
  std::string lower;
  // zh-Hant-HK becomes zh_hant_hk with code zh and gives ChineseTraditional; en-US becomes en_us
  // with code en and gives English.
  for (const char c : locale) lower += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string code = lower.substr(0, lower.find('_'));
  if (code == "zh") {
    const bool traditional = lower.find("hant") != std::string::npos || lower.ends_with("_tw") ||
                             lower.ends_with("_hk") || lower.ends_with("_mo");
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const auto& [c, name] : kLanguages)
    if (code == c) return std::string(name);
  return "Unknown";
}

const std::string& LocalizeMgr::systemLanguage() {
  // A failed lookup yields Unknown, which is not empty, so it is cached too.
  if (systemLanguage_.empty()) systemLanguage_ = DeviceLanguage();
  return systemLanguage_;
}

bool LocalizeMgr::OnInit(std::string_view txt) {
  const auto lines = Split(txt, '\n');
  const auto header = Split(lines[0], '\t');
  std::size_t column = 2;
  // Matching by prefix still finds the last header when it ends in a carriage return; Chinese also
  // finds ChineseSimplified.
  for (std::size_t i = 1; i < header.size(); ++i)
    if (header[i].starts_with(systemLanguage())) {
      column = i;
      break;
    }
  std::unordered_map<std::string, std::string> table;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    // Skips blank lines, including one holding just a carriage return.
    if (CharCount(lines[n]) < 2) continue;
    const auto columns = Split(lines[n], '\t');
    if (columns.size() <= column) {
      log::Error("language table: line {} has no column {}", n + 1, column);
      return false;
    }
    if (!table.emplace(std::string(columns[0]), WithLineBreaks(columns[column])).second) {
      log::Error("language table: key {} appears twice (line {})", columns[0], n + 1);
      return false;
    }
  }
  if (table.empty()) {
    log::Error("language table: it holds no texts");  // an empty answer is no table
    return false;
  }
  localizedText_ = std::move(table);
  std::string_view language = column < header.size() ? header[column] : std::string_view();
  while (language.ends_with('\r')) language.remove_suffix(1);
  curLanguage_ = std::string(language);
  isReady_ = true;
  // Raised last, so listeners already read the new texts, language and ready flag.
  languageChanged();
  return true;
}

std::string LocalizeMgr::GetLocalizedValue(std::string_view key) const {
  const auto it = localizedText_.find(std::string(key));
  return it == localizedText_.end() ? missingTextString : it->second;
}

// The pointer leads into the table in use; the next successful OnInit replaces that table, so
// don't keep it.
const std::string* LocalizeMgr::Find(std::string_view key) const {
  const auto it = localizedText_.find(std::string(key));
  return it == localizedText_.end() ? nullptr : &it->second;
}

const std::string& LocalizeMgr::FontFor(std::string_view language) const {
  if (language == "ChineseSimplified" || language == "Chinese") return chineseFont;
  if (language == "Thai") return thaiFont;
  return otherFont;
}

const std::string& LocalizeMgr::CurFont() { return FontFor(systemLanguage()); }

}  // namespace velmo
