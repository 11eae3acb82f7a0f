/*
 * Turns a YAML layout built from templates, repeats and short references into a plain one, in two
 * passes over a Doc tree. Expand fills in use, each and ranges; Resolve then checks references and
 * text ids and fails on a $name still open, so it must run second. Both look up other files
 * through Library, a cache shared between threads, and note them in deps_. MergeTexts has to fill
 * the text table before Resolve looks ids up, as that table has no lock.
 */
#include "Layout.h"

#include <charconv>
#include <regex>

#include "Sheet.h"

namespace velmo::bake {
namespace {

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The content path of the file a part of a document came from: references in a template count from the template.
std::string RelOf(const Doc& d, const std::string& fallback) {
  // The prefix is eight characters long: content/care/dog.yaml gives care/dog.yaml.
  const std::string& f = d.File();
  return f.starts_with("content/") ? f.substr(8) : fallback;
}

// Whether a scalar still holds a `$name` that nothing filled in.
std::optional<std::string> Unfilled(const std::string& text) {
  // A name must start with a letter or underscore, so $5 passes as plain text, as do a $ at the
  // end and a $( that is never closed.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '$') continue;
    if (text[i + 1] == '(') {
      const auto close = text.find(')', i);
      if (close != std::string::npos) return text.substr(i + 2, close - i - 2);
    } else if (IsIdentStart(text[i + 1])) {
      std::size_t j = i + 1;
      while (j < text.size() && IsIdent(text[j])) ++j;
      return text.substr(i + 1, j - i - 1);
    }
  }
  return std::nullopt;
}

// Maps merge key by key, `children` lists are appended, anything else is replaced.
Doc Merge(const Doc& base, const Doc& over) {
  if (!base.IsMap() || !over.IsMap()) return over;
  Doc out = base;
  // Base {w: 1, children: [a]} under {w: 2, children: [b]} gives {w: 2, children: [a, b]}: the
  // base's children stay first.
  for (const auto& [k, v] : over.Entries()) {
    const Doc* old = base.Find(k);
    if (old && k == "children" && old->IsList() && v.IsList()) {
      Doc list = *old;
      for (const auto& item : v.Items()) list.Push(item);
      out.Set(k, list);
    } else if (old && old->IsMap() && v.IsMap()) {
      out.Set(k, Merge(*old, v));
    } else {
      out.Set(k, v);
    }
  }
  return out;
}

const std::regex& RangeItem() {
  // The first group is greedy, so of two ranges the last one counts: a(1..2)(3..4) splits into
  // a(1..2), 3, 4 and an empty tail.
  static const std::regex r(R"(^(.*)\((-?\d+)\.\.(-?\d+)\)(.*)$)");
  return r;
}

// A range long enough to exhaust memory is a slip of the keyboard, not content.
constexpr long kMaxRange = 100000;

int RangeEnd(const Doc& at, const std::string& text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The callers have already matched digits by regex, so what fails here is a number too big for
  // int, such as 99999999999.
  if (ec != std::errc() || end != text.data() + text.size()) at.Fail("'" + text + "' is not a whole number");
  return v;
}

std::vector<int> Range(const Doc& at, int from, int to) {
  // Both ends count, so 1..100000 just fits with a difference of 99999, while 0..100000 fails.
  if (std::abs(long(to) - long(from)) >= kMaxRange)
    at.Fail("the range " + std::to_string(from) + ".." + std::to_string(to) + " is longer than " +
            std::to_string(kMaxRange));
  std::vector<int> out;
  // Counts down when from is larger: 3..1 gives 3, 2, 1, and 4..4 gives 4 alone. The end is tested
  // before the step, so i never moves past it.
  for (int i = from;; i += from <= to ? 1 : -1) {
    out.push_back(i);
    if (i == to) break;
  }
  return out;
}

}  // namespace

std::shared_ptr<const Library::Entry> Library::Get(const std::string& rel) {
  {
    // The lock covers the lookup but not the reading below, so threads can read files side by
    // side. Two may read the same one; emplace then keeps the first entry and both callers get it.
    // A read that throws stores nothing, so the next call tries again.
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(rel); it != entries_.end()) return it->second;
  }
  auto entry = std::make_shared<Entry>();
  const FileKind kind = KindOf(rel);
  if (kind == FileKind::Sheet || kind == FileKind::Defs) {
    // A sheet offers names only and leaves doc null, so it cannot serve as a template.
    const SheetSource sheet = ReadSheet(tree_, rel);
    for (const auto& s : sheet.sprites)
      if (!s.apart) entry->names.insert(s.id);
    for (const auto& m : sheet.markers) entry->names.insert(m.id);
  } else if (kind == FileKind::Config) {
    if (rel.ends_with(".json")) entry->doc = Doc::ParseJson(tree_.Read(rel), ContentTree::Display(rel));
  } else {
    entry->doc = Doc::ParseYaml(tree_.Read(rel), ContentTree::Display(rel));
  }
  for (const auto& [k, v] : entry->doc.Entries()) entry->names.insert(k);
  std::lock_guard lock(mutex_);
  return entries_.emplace(rel, std::move(entry)).first->second;
}

void MergeTexts(Library& library, const std::vector<std::string>& textFiles) {
  for (const auto& rel : textFiles) {
    const auto entry = library.Get(rel);
    const Doc& doc = entry->doc;
    if (doc.IsNull()) continue;
    if (!doc.IsMap()) doc.Fail("a texts file holds `ID: [English, Chinese]` entries");
    for (const auto& [id, value] : doc.Entries()) {
      if (!value.IsList() || value.Size() != 2 || !value[0].IsScalar() || !value[1].IsScalar())
        value.Fail("'" + id + "' wants [English, Chinese]");
      // An existing entry is left alone by emplace, so on a duplicate the iterator still points at
      // the first place and the message can name both.
      const auto [it, fresh] = library.texts.emplace(id, Library::Text{rel, value});
      if (!fresh) value.Fail("text '" + id + "' is given twice; also at " + it->second.value.Where());
    }
  }
}

std::string BakedPath(const std::string& rel) {
  switch (KindOf(rel)) {
    case FileKind::Sheet:
    case FileKind::Defs: return Stem(rel) + ".sheet.json";
    case FileKind::Config: return rel;
    default: return Stem(rel) + ".json";
  }
}

Doc LayoutBaker::Expand(const Doc& doc) {
  // Starting with the file's own path makes a layout that uses itself as a whole fail in Use. One
  // of its own entries has the key file#name, so using that is allowed.
  std::vector<std::string> stack{rel_};
  return ExpandNode(doc, stack);
}

std::vector<LayoutBaker::Vars> LayoutBaker::EachBindings(const Doc& each) {
  std::vector<Vars> out;
  if (each.IsScalar()) {
    std::smatch m;
    static const std::regex range(R"(^\s*(-?\d+)\s*\.\.\s*(-?\d+)\s*$)");
    if (!std::regex_match(each.Text(), m, range)) each.Fail("each wants a range like 1..5 or a list");
    for (int i : Range(each, RangeEnd(each, m[1]), RangeEnd(each, m[2])))
      out.push_back({{"i", Doc::Scalar(std::to_string(i), each.File(), each.Line())}});
    return out;
  }
  if (!each.IsList()) each.Fail("each wants a range like 1..5 or a list");
  for (const auto& item : each.Items()) {
    // A map item names its own variables, any other item is bound to i: [{n: a}, b] gives n = a in
    // one round and i = b in the next.
    Vars vars;
    if (item.IsMap())
      for (const auto& [k, v] : item.Entries()) vars[k] = v;
    else
      vars["i"] = item;
    out.push_back(std::move(vars));
  }
  return out;
}

// A bare name runs on while letters, digits or underscores follow: with i = 3, dog$(i)x becomes
// dog3x, but dog$ix looks for ix.
std::string LayoutBaker::SubstituteText(const Doc& at, const std::string& text, const Vars& vars) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '$' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    std::string name;
    std::size_t end = i;
    if (text[i + 1] == '(') {
      const auto close = text.find(')', i);
      if (close == std::string::npos) {
        out += text[i];
        continue;
      }
      name = text.substr(i + 2, close - i - 2);
      end = close + 1;
    } else {
      std::size_t j = i + 1;
      while (j < text.size() && IsIdent(text[j])) ++j;
      name = text.substr(i + 1, j - i - 1);
      end = j;
    }
    const auto it = vars.find(name);
    if (name.empty() || it == vars.end()) {
      // An unknown name keeps its $, so that an each further in can still fill it or Resolve can
      // report it.
      out += text[i];
      continue;
    }
    if (!it->second.IsScalar()) at.Fail("'$" + name + "' holds a list or map; it can only stand alone");
    out += it->second.Text();
    // The loop's own step then lands on end. Inserted text is not scanned again.
    i = end - 1;
  }
  return out;
}

Doc LayoutBaker::Substitute(const Doc& d, const Vars& vars) {
  switch (d.GetKind()) {
    case Doc::Kind::Null: return d;
    case Doc::Kind::Scalar: {
      const std::string& t = d.Text();
      // A value that is only `$name` takes the whole value, list or map included.
      if (t.size() > 1 && t[0] == '$') {
        // The value keeps its own file, so references inside it still count from where it was
        // written. For $(a)-$(b) the stripped name is a)-$(b, which matches no ordinary variable,
        // and the text substitution below takes over.
        std::string name = t.substr(1);
        if (name.size() > 2 && name.front() == '(' && name.back() == ')') name = name.substr(1, name.size() - 2);
        if (const auto it = vars.find(name); it != vars.end()) return it->second;
      }
      return Doc::Scalar(SubstituteText(d, t, vars), d.File(), d.Line());
    }
    case Doc::Kind::List: {
      Doc list = Doc::List(d.File(), d.Line());
      for (const auto& item : d.Items()) list.Push(Substitute(item, vars));
      return list;
    }
    case Doc::Kind::Map: {
      Doc map = Doc::Map(d.File(), d.Line());
      for (const auto& [k, v] : d.Entries()) map.Set(SubstituteText(v.Line() ? v : d, k, vars), Substitute(v, vars));
      return map;
    }
  }
  return d;
}

// The template sees only its params and with. Variables of a surrounding each reach it through
// with, where they have been filled in by now.
Doc LayoutBaker::Use(const Doc& d, std::vector<std::string>& stack) {
  const Doc& use = d["use"];
  const std::string target = use.Text();
  Doc tmpl;
  std::string key;
  if (const auto ref = ParseReference(target)) {
    const std::string file = FindFile(use, RelOf(use, rel_), ref->file);
    const auto entry = lib_.Get(file);
    const Doc* found = entry->doc.Find(ref->name);
    if (!found) use.Fail("'" + target + "': no '" + ref->name + "' in " + ContentTree::Display(file));
    tmpl = *found;
    key = file + "#" + ref->name;
  } else {
    const std::string file = FindFile(use, RelOf(use, rel_), target);
    tmpl = lib_.Get(file)->doc;
    key = file;
  }
  // The stack holds what is being expanded right now, so A using B using A stops here instead of
  // recursing without end. Using one template twice side by side is fine, as its key is popped in
  // between.
  if (std::find(stack.begin(), stack.end(), key) != stack.end()) use.Fail("'" + target + "' uses itself");
  if (!tmpl.IsMap()) use.Fail("'" + target + "' is not a map of keys");

  Vars vars;
  const Doc* params = tmpl.Find("params");
  if (params && params->IsMap())
    for (const auto& [k, v] : params->Entries()) vars[k] = v;
  if (const Doc* with = d.Find("with")) {
    if (!with->IsMap()) with->Fail("with wants a map of values");
    for (const auto& [k, v] : with->Entries()) {
      if (params && !params->Has(k)) (v.Line() ? v : *with).Fail("'" + target + "' has no parameter '" + k + "'");
      vars[k] = v;
    }
  }
  // A parameter with a null default is required, and a null in with does not count as giving it.
  for (const auto& [k, v] : vars)
    if (v.IsNull()) use.Fail("'" + target + "' needs '" + k + "' in with");
  // A whole layout's address names that layout, not the one that starts from it.
  const bool wholeLayout = key.find('#') == std::string::npos;
  Doc body = Doc::Map(tmpl.File(), tmpl.Line());
  for (const auto& [k, v] : tmpl.Entries())
    if (k != "params" && !(wholeLayout && k == "address")) body.Set(k, v);
  stack.push_back(key);
  Doc base = ExpandNode(Substitute(body, vars), stack);
  stack.pop_back();
  Doc over = Doc::Map(d.File(), d.Line());
  for (const auto& [k, v] : d.Entries())
    if (k != "use" && k != "with") over.Set(k, v);
  // The caller's own keys are expanded after the pop, do not see the template's variables, and win
  // over the template in the merge.
  return Merge(base, ExpandNode(over, stack));
}

Doc LayoutBaker::ExpandNode(const Doc& d, std::vector<std::string>& stack) {
  switch (d.GetKind()) {
    case Doc::Kind::Null:
    case Doc::Kind::Scalar: return d;
    case Doc::Kind::Map: {
      if (d.Has("use")) return Use(d, stack);
      Doc map = Doc::Map(d.File(), d.Line());
      for (const auto& [k, v] : d.Entries()) {
        // With each: 1..2 and x: $i inside, the key dog$i becomes dog1: {x: 1} and dog2: {x: 2}.
        // If the key has no $, each is kept as an ordinary entry.
        if (k.find('$') != std::string::npos && v.IsMap() && v.Has("each")) {
          Doc body = Doc::Map(v.File(), v.Line());
          for (const auto& [bk, bv] : v.Entries())
            if (bk != "each") body.Set(bk, bv);
          for (const auto& vars : EachBindings(v["each"])) {
            const std::string key = SubstituteText(v, k, vars);
            if (map.Has(key)) v.Fail("'" + key + "' is given twice");
            map.Set(key, ExpandNode(Substitute(body, vars), stack));
          }
          continue;
        }
        map.Set(k, ExpandNode(v, stack));
      }
      return map;
    }
    case Doc::Kind::List: {
      Doc list = Doc::List(d.File(), d.Line());
      for (const auto& item : d.Items()) {
        // Handled before use, so one item can repeat a template with different values. In nested
        // repeats the outer variables are filled in first: an outer i also takes the place of $i
        // inside the inner each.
        if (item.IsMap() && item.Has("each")) {
          Doc body = Doc::Map(item.File(), item.Line());
          for (const auto& [k, v] : item.Entries())
            if (k != "each") body.Set(k, v);
          for (const auto& vars : EachBindings(item["each"])) list.Push(ExpandNode(Substitute(body, vars), stack));
          continue;
        }
        std::smatch m;
        // The item step(1..3) turns into step1, step2 and step3. Only list items are treated so;
        // the same text as a map's value stays as it is.
        if (item.IsScalar() && std::regex_match(item.Text(), m, RangeItem())) {
          for (int i : Range(item, RangeEnd(item, m[2]), RangeEnd(item, m[3])))
            list.Push(Doc::Scalar(m[1].str() + std::to_string(i) + m[4].str(), item.File(), item.Line()));
          continue;
        }
        list.Push(ExpandNode(item, stack));
      }
      return list;
    }
  }
  return d;
}

std::string LayoutBaker::FindFile(const Doc& at, const std::string& fromRel, const std::string& file) {
  std::vector<std::string> misses;
  // The extension outranks the distance: .svg is looked for in all the places Find tries before
  // .yaml gets its turn.
  for (const char* ext : {".svg", ".yaml", ".json"}) {
    if (const auto found = lib_.Tree().Find(fromRel, file + ext, &misses)) {
      deps_.insert(*found);
      // Paths tried in vain count as dependencies too, because a file appearing there later could
      // change which one is found.
      deps_.insert(misses.begin(), misses.end());
      return *found;
    }
  }
  at.Fail("'" + at.Text() + "': no file '" + file + "' (.svg, .yaml or .json) beside " + ContentTree::Display(fromRel) +
          " or above it");
}

std::string LayoutBaker::Canonical(const Doc& at, const std::string& fromRel, bool wantName) {
  const auto ref = ParseReference(at.Text());
  if (!ref) {
    if (wantName) at.Fail("'" + at.Text() + "' is not a reference (file#name)");
    return Stem(FindFile(at, fromRel, at.Text()));
  }
  const std::string file = FindFile(at, fromRel, ref->file);
  std::shared_ptr<const Library::Entry> entry;
  try {
    entry = lib_.Get(file);
  } catch (const DocError& e) {
    // Reports an unreadable file at the reference that led to it.
    at.Fail("'" + at.Text() + "': " + e.what());
  }
  if (!entry->names.count(ref->name))
    at.Fail("'" + at.Text() + "': no '" + ref->name + "' in " + ContentTree::Display(file));
  return Stem(file) + "#" + ref->name + (ref->rename.empty() ? "" : "=" + ref->rename);
}

Doc LayoutBaker::Resolve(const Doc& doc) { return ResolveNode(doc, rel_); }

Doc LayoutBaker::ResolveNode(const Doc& d, const std::string& fromRel) {
  switch (d.GetKind()) {
    case Doc::Kind::Null: return d;
    case Doc::Kind::Scalar: {
      const std::string& t = d.Text();
      if (const auto name = Unfilled(t)) d.Fail("'$" + *name + "' is not filled in");
      if (ParseReference(t)) return Doc::Scalar(Canonical(d, RelOf(d, fromRel), true), d.File(), d.Line());
      static const std::regex textId(R"(^ID_\d+$)");
      if (std::regex_match(t, textId)) {
        const auto it = lib_.texts.find(t);
        if (it == lib_.texts.end()) d.Fail("text '" + t + "' is in no texts file");
        // The id itself stays in the layout; only its existence is checked here.
        deps_.insert(it->second.file);
      }
      return d;
    }
    case Doc::Kind::List: {
      Doc list = Doc::List(d.File(), d.Line());
      for (const auto& item : d.Items()) list.Push(ResolveNode(item, fromRel));
      return list;
    }
    case Doc::Kind::Map: {
      Doc map = Doc::Map(d.File(), d.Line());
      // Values go first, so that rig is canonical below and its file part can be opened as a path
      // from the content root.
      for (const auto& [k, v] : d.Entries()) map.Set(k, ResolveNode(v, fromRel));
      // A rig started with a clip must have that clip.
      const Doc* rig = map.Find("rig");
      const Doc* play = d["Rig"].Find("play");
      if (rig && rig->IsScalar() && play && play->IsScalar()) {
        const auto ref = ParseReference(rig->Text());
        std::error_code ec;
        // The clip check applies to rigs kept in a .yaml file. With an error code, a missing file
        // gives false instead of an exception.
        if (ref && std::filesystem::is_regular_file(lib_.Tree().Abs(ref->file + ".yaml"), ec)) {
          const auto entry = lib_.Get(ref->file + ".yaml");
          const Doc& clips = entry->doc[ref->name]["clips"];
          if (!clips.Has(play->Text())) play->Fail("no clip '" + play->Text() + "' in " + rig->Text());
        }
      }
      return map;
    }
  }
  return d;
}

}  // namespace velmo::bake
