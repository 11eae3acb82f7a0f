/*
 * Reads the settings by tables that map each known key to a function storing its value; a key
 * outside its table fails the whole text. A nested section's function calls `ReadMapping` again
 * with its own table and a prefix for messages. Problems are thrown from any depth and become an
 * error text and an empty result in `ParseSettings`. `LoadSettings` adds the file reading and puts
 * the path before the reason.
 */
#include "framework/config/Settings.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace velmo {
namespace {

// Not derived from `std::exception`, so it needs its own handler. The helpers that throw it must
// therefore run inside the try block of `ParseSettings`.
struct Invalid {
  std::string reason;
};

std::string Text(const YAML::Node& node, const std::string& key) {
  // Unquoted numbers are scalars too, so storeId: 123 is read as "123". A key with nothing after
  // it is null, not a scalar, and is refused; an empty text has to be written as "".
  if (!node.IsScalar()) throw Invalid{key + " must be a text"};
  return node.as<std::string>();
}

bool Flag(const YAML::Node& node, const std::string& key) {
  bool value = false;
  // `decode` reports failure by returning false instead of throwing, which lets the message name
  // the key. It also takes yaml-cpp's other spellings, such as yes/no and on/off.
  if (!node.IsScalar() || !YAML::convert<bool>::decode(node, value)) throw Invalid{key + " must be true or false"};
  return value;
}

using Fields = std::map<std::string, std::function<void(const YAML::Node&)>>;

// `where` is empty at the root and otherwise the section's name, so a stray key foo in servers is
// reported as "unknown setting servers.foo".
void ReadMapping(const YAML::Node& node, const std::string& where, const Fields& fields) {
  if (!node.IsMap()) throw Invalid{(where.empty() ? std::string("the settings") : where) + " must be a mapping"};
  for (const auto& entry : node) {
    // A key that is itself a list or mapping makes `as` throw a YAML exception, which
    // `ParseSettings` also catches.
    const auto key = entry.first.as<std::string>();
    const auto field = fields.find(key);
    if (field == fields.end()) throw Invalid{"unknown setting " + (where.empty() ? key : where + "." + key)};
    field->second(entry.second);
  }
}

}  // namespace

// Gives the same spellings that `ParseSettings` accepts for the environment, so a change to one
// needs the other.
std::string_view EnvironmentName(Environment environment) {
  return environment == Environment::Dev ? "Dev" : "Production";
}

std::optional<Settings> ParseSettings(std::string_view text, std::string& error) {
  Settings s;
  try {
    const YAML::Node root = YAML::Load(std::string(text));
    // A text with only comments is null as well and gives the defaults. This holds for the root
    // alone: a bare "servers:" is refused as not being a mapping.
    if (root.IsNull()) return s;  // an empty file
    // The returned function keeps a reference to a field of `s` and the bare key pointer. Both
    // hold because the tables are used up before `s` is returned and the keys are literals.
    const auto text_ = [](std::string& out, const char* key) {
      return [&out, key](const YAML::Node& n) { out = Text(n, key); };
    };
    ReadMapping(root, "",
                {{"environment",
                  [&](const YAML::Node& n) {
                    const std::string name = Text(n, "environment");
                    if (name == "Dev") {
                      s.environment = Environment::Dev;
                    } else if (name == "Production") {
                      s.environment = Environment::Production;
                    } else {
                      // The comparison is exact, so "dev" is refused too.
                      throw Invalid{"environment must be Dev or Production, not " + name};
                    }
                  }},
                 {"channel", text_(s.channel, "channel")},
                 {"language", text_(s.language, "language")},
                 {"dataFolder", text_(s.dataFolder, "dataFolder")},
                 {"pickFolder", text_(s.pickFolder, "pickFolder")},
                 {"servers",
                  [&](const YAML::Node& n) {
                    ReadMapping(n, "servers",
                                {{"assets", text_(s.servers.assets, "servers.assets")},
                                 {"assetsOther", text_(s.servers.assetsOther, "servers.assetsOther")},
                                 {"identityCheck", text_(s.servers.identityCheck, "servers.identityCheck")},
                                 {"attribution", text_(s.servers.attribution, "servers.attribution")},
                                 {"crossPromotion", text_(s.servers.crossPromotion, "servers.crossPromotion")}});
                  }},
                 {"policies",
                  [&](const YAML::Node& n) {
                    ReadMapping(n, "policies",
                                {{"privacy", text_(s.policies.privacy, "policies.privacy")},
                                 {"service", text_(s.policies.service, "policies.service")},
                                 {"identity", text_(s.policies.identity, "policies.identity")}});
                  }},
                 {"signingKeys",
                  [&](const YAML::Node& n) {
                    ReadMapping(n, "signingKeys",
                                {{"android", text_(s.signingKeys.android, "signingKeys.android")},
                                 {"ios", text_(s.signingKeys.ios, "signingKeys.ios")}});
                  }},
                 {"storeId", text_(s.storeId, "storeId")},
                 {"networkReachable", [&](const YAML::Node& n) { s.networkReachable = Flag(n, "networkReachable"); }}});
  } catch (const Invalid& e) {
    error = e.reason;
    return std::nullopt;
  } catch (const YAML::Exception& e) {
    // Syntax errors arrive here; yaml-cpp's message includes the line and column.
    error = e.what();
    return std::nullopt;
  }
  return s;
}

std::optional<Settings> LoadSettings(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::stringstream all;
  all << in.rdbuf();
  auto settings = ParseSettings(all.str(), error);
  // `ParseSettings` sets the reason whenever it returns nothing, so the path is never put before a
  // stale message.
  if (!settings) error = file.string() + ": " + error;
  return settings;
}

}  // namespace velmo
