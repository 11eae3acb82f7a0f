/*
 * Turns a content folder into an output folder and bakes again only what has changed. Run sorts
 * the files into jobs by kind, merges the texts, then lets several threads take jobs from a shared
 * counter, each result going into its own slot of stamps_. Once the threads have joined, one
 * thread prunes leftovers and writes the merged tables from those slots. A stamp file kept for
 * each source records its inputs, outputs and addresses, so a skipped source still gives its
 * addresses to the merged table. Failures are collected as messages and do not end the run.
 */
#include "Bake.h"

#include "bake/sound/SoundBake.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "Content.h"
#include "Generate.h"
#include "Layout.h"
#include "Media.h"
#include "Sheet.h"

namespace velmo::bake {
namespace fs = std::filesystem;
namespace {

// Changes whenever the baked form changes, so that everything bakes again.
constexpr const char* kStampVersion = "velmo-bake 6";

// What one bake read and made, kept on disk as tab-separated lines. `targets` is either empty or
// runs in step with `addresses`; an empty target stands for the baked path of the source itself.
struct Stamp {
  std::vector<std::string> deps;                               // content paths, the file itself first
  std::string selfState;                                       // the file's own, taken before it was read
  std::vector<std::string> outputs;                            // relative to the output folder
  std::vector<std::pair<std::string, std::string>> addresses;  // address, where it was given
  std::vector<std::string> targets;  // per address: the baked file it names, when not the file's own
};

// The state is write time and size, so contents are not read to compare them. "missing" is a state
// like the others: a path that was absent when stamped and still is counts as unchanged, and one
// that has appeared since does not.
std::string FileState(const fs::path& p) {
  std::error_code ec;
  const auto size = fs::file_size(p, ec);
  if (ec) return "missing";
  const auto time = fs::last_write_time(p, ec);
  if (ec) return "missing";
  return std::to_string(time.time_since_epoch().count()) + " " + std::to_string(size);
}

// The source's extension stays in the name, so "care/dog.svg" has the stamp
// ".stamps/care/dog.svg.stamp", and Prune can get the source path back by cutting the ending off.
fs::path StampPath(const std::string& outDir, const std::string& rel) {
  return fs::path(outDir) / ".stamps" / (rel + ".stamp");
}

// Writes to a temporary name and renames it, so that a bake broken off halfway leaves no
// half-written file under the final name.
void WriteFileAtomically(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  const fs::path tmp = path.string() + ".tmp";
  {
    // The stream lives in a block of its own because it must be closed, and its buffer written
    // out, before the rename.
    std::ofstream f(tmp, std::ios::binary);
    f << text;
    if (!f) throw std::runtime_error(path.string() + ": cannot be written");
  }
  fs::rename(tmp, path);
}

void WriteStamp(const ContentTree& tree, const std::string& outDir, const std::string& rel, const Stamp& s) {
  std::ostringstream o;
  o << kStampVersion << "\n";
  for (const auto& d : s.deps)
    o << "dep\t" << d << "\t" << (d == rel && !s.selfState.empty() ? s.selfState : FileState(tree.Abs(d))) << "\n";
  for (const auto& out : s.outputs) o << "out\t" << out << "\n";
  // The target column is written only when there is one, so an address line has three or four
  // fields; ReadFreshStamp accepts both.
  for (std::size_t i = 0; i < s.addresses.size(); ++i) {
    o << "address\t" << s.addresses[i].first << "\t" << s.addresses[i].second;
    if (i < s.targets.size() && !s.targets[i].empty()) o << "\t" << s.targets[i];
    o << "\n";
  }
  WriteFileAtomically(StampPath(outDir, rel), o.str());
}

// The stamp of an output that is still up to date, if there is one.
std::optional<Stamp> ReadFreshStamp(const ContentTree& tree, const std::string& outDir, const std::string& rel) {
  std::ifstream in(StampPath(outDir, rel));
  std::string line;
  // No stamp, an empty one and one of another version all mean the same: bake again.
  if (!in || !std::getline(in, line) || line != kStampVersion) return std::nullopt;
  Stamp s;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::istringstream ls(line);
    // The number of fields is part of the check below. A line that fits none of the three forms
    // makes the whole stamp stale, which costs one more bake at worst.
    for (std::string part; std::getline(ls, part, '\t');) f.push_back(part);
    if (f.size() == 3 && f[0] == "dep") {
      // One changed input is enough to give the stamp up; the rest need not be looked at.
      if (FileState(tree.Abs(f[1])) != f[2]) return std::nullopt;
      s.deps.push_back(f[1]);
    } else if (f.size() == 2 && f[0] == "out") {
      std::error_code ec;
      // An output that was deleted from the output folder is made again although its inputs are
      // unchanged.
      if (!fs::exists(fs::path(outDir) / f[1], ec)) return std::nullopt;
      s.outputs.push_back(f[1]);
    } else if ((f.size() == 3 || f.size() == 4) && f[0] == "address") {
      s.addresses.emplace_back(f[1], f[2]);
      s.targets.push_back(f.size() == 4 ? f[3] : std::string());
    } else {
      return std::nullopt;
    }
  }
  // WriteStamp puts the source first, so a stamp without that line is cut short or belongs to
  // another file.
  if (s.deps.empty() || s.deps.front() != rel) return std::nullopt;
  return s;
}

// The outputs a stamp lists, fresh or not.
std::vector<std::string> StampOutputs(const fs::path& stamp) {
  std::vector<std::string> out;
  std::ifstream in(stamp);
  // The version line is not checked here, so outputs recorded under an earlier version can still
  // be found and removed. The 4 is the length of "out" and its tab.
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("out\t")) out.push_back(line.substr(4));
  return out;
}

struct Job {
  std::string rel;
  FileKind kind;
};

// Holds the state of a single run. Run is called once: it fills jobs_ and stamps_ and moves the
// report out at the end.
class Baker {
 public:
  Baker(ContentTree tree, const std::string& out, std::ostream& log, std::ostream& err)
      : tree_(std::move(tree)), out_(out), lib_(tree_), log_(log), err_(err) {}

  BakeReport Run(int threads) {
    const auto files = tree_.Files();
    std::vector<std::string> texts, addressFiles;
    for (const auto& rel : files) {
      const FileKind kind = KindOf(rel);
      switch (kind) {
        case FileKind::Texts: texts.push_back(rel); break;
        case FileKind::Addresses: addressFiles.push_back(rel); break;
        case FileKind::Parts:
        case FileKind::Defs: break;  // read by the files that use them
        // A file of no known kind is mentioned on err_ but is not an error, so the report can
        // still be Ok.
        case FileKind::Other: err_ << ContentTree::Display(rel) << ": not content; left out\n"; break;
        default: jobs_.push_back({rel, kind});
      }
    }
    // Two sources baked into one file would lose one of them.
    std::map<std::string, std::string> outputs;
    // Files come sorted, so the first path in that order keeps the output and later ones are
    // reported and dropped. Sound files are exempt because they are baked into a folder and not
    // into one file at BakedPath.
    std::erase_if(jobs_, [&](const Job& job) {
      if (job.kind == FileKind::Sounds) return false;
      const auto [it, fresh] = outputs.emplace(BakedPath(job.rel), job.rel);
      if (!fresh)
        Error(ContentTree::Display(job.rel) + ": bakes into " + it->first + ", as " + ContentTree::Display(it->second) +
              " does");
      return !fresh;
    });
    for (const char* merged : {"texts.json", "addresses.json"})
      if (const auto it = outputs.find(merged); it != outputs.end())
        Error(ContentTree::Display(it->second) + ": bakes into " + merged + ", which holds the merged table");
    // Done before the threads start, since each LayoutBaker they create is handed this same lib_.
    Guard([&] { MergeTexts(lib_, texts); });
    // Sized once, up front: each thread then writes only the elements whose index it drew, which
    // needs no lock as long as the vector does not grow.
    stamps_.resize(jobs_.size());

    // Each `next++` hands out an index once, whichever thread asks. An index past the end stops
    // that thread's loop.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      // The Guard is inside the loop, so a job that throws leaves its slot empty and the thread
      // goes on to the next job.
      for (std::size_t i; (i = next++) < jobs_.size();) Guard([&] { stamps_[i] = Bake(jobs_[i]); });
      LendIdleThreads(1);
    };
    // hardware_concurrency may return 0 when the number is not known, hence the floor of 1.
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // More threads than jobs would have nothing to do: 8 cores and 3 jobs give 3 threads, and no
    // jobs at all give 1.
    threads = std::min<int>(threads, static_cast<int>(std::max<std::size_t>(1, jobs_.size())));
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread runs work() too.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    // Takes back what the calls of work() lent: with 4 threads, four times 1 and then -4, which
    // leaves the count as it was before the run.
    LendIdleThreads(-threads);

    // Needs the finished stamps_, so it comes after the joins. It also comes before the merged
    // files: should a source that is gone have left an output called texts.json, that is deleted
    // first and the merged one then written in its place.
    Guard([&] { Prune(files); });
    Guard([&] { WriteTexts(); });
    Guard([&] { WriteAddresses(addressFiles); });
    return std::move(report_);
  }

 private:
  // lib_ is built from this member and not from the constructor's argument, which has been moved
  // from by then, so tree_ has to stay declared before lib_.
  ContentTree tree_;
  std::string out_;
  Library lib_;
  std::ostream& log_;
  std::ostream& err_;
  // Guards report_ and both streams while the threads run; Error and Baked are the places that
  // take it.
  std::mutex mutex_;
  std::vector<Job> jobs_;
  // One slot for each job, at the same index. It is empty when the job failed, and filled when it
  // was baked or still fresh.
  std::vector<std::optional<Stamp>> stamps_;
  BakeReport report_;

  void Error(const std::string& message) {
    std::lock_guard lock(mutex_);
    err_ << message << "\n";
    report_.errors.push_back(message);
  }
  void Baked(const std::string& what) {
    std::lock_guard lock(mutex_);
    log_ << "baked " << what << "\n";
    report_.baked.push_back(what);
  }
  // An exception that left a thread's function would end the whole program, so it is turned into a
  // reported error here. Guards are nested where one bad entry should not cost the others.
  template <class F>
  void Guard(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      Error(e.what());
    }
  }

  // Gives back the old stamp if it is fresh, else bakes and gives back a new one. A failure is
  // thrown for the caller's Guard to report; the stamp has been removed by then, so the next run
  // tries again.
  std::optional<Stamp> Bake(const Job& job) {
    // Generated levels are made again every time: their generator may have changed, not only their recipe.
    if (job.kind != FileKind::Levels)
      if (auto fresh = ReadFreshStamp(tree_, out_, job.rel)) return fresh;
    // Has to be read before the stamp is removed below, as it is the only record of what the last
    // bake made.
    const std::vector<std::string> before = StampOutputs(StampPath(out_, job.rel));
    std::error_code ec;
    fs::remove(StampPath(out_, job.rel), ec);  // a failed bake must not leave an old stamp that looks fresh
    Stamp s;
    s.deps.push_back(job.rel);
    s.selfState = FileState(tree_.Abs(job.rel));  // an edit made while baking bakes again next time
    const fs::path outPath = fs::path(out_) / BakedPath(job.rel);
    switch (job.kind) {
      case FileKind::Sheet: {
        const SheetSource sheet = ReadSheet(tree_, job.rel);
        for (const auto& inc : sheet.includes) s.deps.push_back(inc);
        // The places where an include was looked for in vain count as inputs too. They are stamped
        // as "missing", so a file that turns up there later makes the sheet bake again.
        for (const auto& miss : sheet.includeMisses) s.deps.push_back(miss);
        s.outputs = WriteSheet(sheet, BakeSheet(sheet), out_);
        break;
      }
      case FileKind::Rigs:
      case FileKind::Layout: {
        LayoutBaker lb(lib_, job.rel);
        const Doc source = Doc::ParseYaml(tree_.Read(job.rel), ContentTree::Display(job.rel));
        const Doc doc = lb.Resolve(lb.Expand(source));
        // Asked for after both Expand and Resolve, so that files used by either are included. The
        // source is already first in the list.
        for (const auto& d : lb.Deps())
          if (d != job.rel) s.deps.push_back(d);
        if (job.kind == FileKind::Layout) {
          const Doc* a = doc.Find("address");
          // A layout without a scalar `address` goes by its path: "care/dog.yaml" is found as
          // "care/dog". Rigs share the baking but get no address here.
          s.addresses.emplace_back(a && a->IsScalar() ? a->Text() : Stem(job.rel),
                                   a ? a->Where() : ContentTree::Display(job.rel));
        }
        WriteFileAtomically(outPath, doc.ToJson(true) + "\n");
        s.outputs.push_back(BakedPath(job.rel));
        break;
      }
      case FileKind::Levels: {
        LayoutBaker rb(lib_, job.rel);
        const Doc recipe = rb.Expand(Doc::ParseYaml(tree_.Read(job.rel), ContentTree::Display(job.rel)));
        for (const auto& d : rb.Deps())
          if (d != job.rel) s.deps.push_back(d);
        // For "care/levels.yaml" the made level "one" is written to "care/levels/one.json", while
        // a result that names its own file goes beside the recipe, in "care/".
        const std::string folder = Stem(job.rel);
        for (const auto& made : Generate(recipe)) {
          if (!made.file.empty()) {
            const std::string rel = (fs::path(job.rel).parent_path() / made.file).generic_string();
            std::ifstream old(fs::path(out_) / rel, std::ios::binary);
            // Levels are generated on each run, so the old text is compared first and an unchanged
            // file keeps its write time. A file that cannot be opened reads as empty.
            const std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
            if (before != made.yaml) WriteFileAtomically(fs::path(out_) / rel, made.yaml);
            s.outputs.push_back(rel);
            continue;
          }
          // Each level gets a baker of its own, so its dependencies are gathered level by level.
          // The search below keeps a file that several levels use from being listed again.
          LayoutBaker lb(lib_, job.rel);
          const Doc source = Doc::ParseYaml(made.yaml, ContentTree::Display(job.rel) + " (" + made.name + ")");
          const Doc doc = lb.Resolve(lb.Expand(source));
          for (const auto& d : lb.Deps())
            if (d != job.rel && std::find(s.deps.begin(), s.deps.end(), d) == s.deps.end()) s.deps.push_back(d);
          const std::string rel = folder + "/" + made.name + ".json";
          const Doc* a = doc.Find("address");
          s.addresses.emplace_back(a && a->IsScalar() ? a->Text() : folder + "/" + made.name, source.Where());
          // Pushed together with the address, to keep the two lists in step. It is needed because
          // a recipe makes many files, and BakedPath of the recipe names none of these.
          s.targets.push_back(rel);
          const std::string text = doc.ToJson(true) + "\n";
          std::ifstream old(fs::path(out_) / rel, std::ios::binary);
          const std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
          if (before != text) WriteFileAtomically(fs::path(out_) / rel, text);
          s.outputs.push_back(rel);
        }
        break;
      }
      case FileKind::Sounds: {
        std::string error;
        const fs::path dir = (fs::path(out_) / job.rel).parent_path();
        fs::create_directories(dir);
        // Failure comes back as a flag and a text; throwing it sends it through Guard like the
        // others, with the content path in front.
        if (!sound::BakeSoundFile(tree_.Abs(job.rel).string(), dir.string(), error))
          throw DocError(ContentTree::Display(job.rel) + ": " + error);
        break;
      }
      case FileKind::Media: s.outputs = BakeMedia(tree_, job.rel, out_, s.deps); break;
      case FileKind::Config: {
        // JSON is checked here; the language table's text form is checked by the tests that load it.
        if (job.rel.ends_with(".json")) (void)Doc::ParseJson(tree_.Read(job.rel), ContentTree::Display(job.rel));
        WriteFileAtomically(outPath, tree_.Read(job.rel));
        s.outputs.push_back(job.rel);
        break;
      }
      default: return std::nullopt;
    }
    // The same goes for a recipe that makes fewer levels than last time.
    for (const auto& old : before)  // a sheet that needs fewer pages than it did
      if (std::find(s.outputs.begin(), s.outputs.end(), old) == s.outputs.end()) fs::remove(fs::path(out_) / old, ec);
    // Comes last: if anything above throws, there is no stamp, and the source is baked again next
    // time.
    WriteStamp(tree_, out_, job.rel, s);
    Baked(ContentTree::Display(job.rel));
    return s;
  }

  // What was baked from files that are gone goes too, so the output holds only what content/ holds.
  void Prune(const std::vector<std::string>& files) {
    const fs::path stamps = fs::path(out_) / ".stamps";
    std::error_code ec;
    if (!fs::is_directory(stamps, ec)) return;
    const std::set<std::string> present(files.begin(), files.end());
    // Collected first and deleted afterwards, because removing entries from a folder while an
    // iterator walks it gives no certain result.
    std::vector<fs::path> gone;
    for (const auto& e : fs::recursive_directory_iterator(stamps)) {
      // The path below .stamps without its last six characters, ".stamp", is the source path:
      // "care/dog.svg.stamp" belongs to "care/dog.svg".
      const std::string rel = fs::relative(e.path(), stamps).generic_string();
      if (e.is_regular_file() && rel.ends_with(".stamp") && !present.count(rel.substr(0, rel.size() - 6)))
        gone.push_back(e.path());
    }
    // A file a source made before it went may be made by another now (a generator took it over): it stays.
    std::set<std::string> made;
    for (const auto& st : stamps_)
      if (st) made.insert(st->outputs.begin(), st->outputs.end());
    for (const auto& stamp : gone) {
      for (const auto& file : StampOutputs(stamp))
        if (!made.count(file)) fs::remove(fs::path(out_) / file, ec);
      fs::remove(stamp, ec);
    }
  }

  // Writes a merged output only when it changes, so an unchanged bake touches nothing.
  void WriteIfChanged(const std::string& name, const std::string& text) {
    const fs::path path = fs::path(out_) / name;
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return;
    }
    WriteFileAtomically(path, text);
    Baked(name);
  }

  void WriteTexts() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // Each id maps to a pair of texts, the English one at index 0 and the Chinese one at index 1.
    for (const auto& [id, t] : lib_.texts) j[id] = {t.value[0].Text(), t.value[1].Text()};
    WriteIfChanged("texts.json", j.dump(1) + "\n");
    // The same table in the configuration's own form, shipped as the copy the game falls back on when no server
    // sends a newer one: a header, then a key and its texts a line, tab-separated, line breaks written as \n.
    std::string table = "Key\tChineseSimplified\tEnglish\n";
    // The replacement holds a backslash and an n but no line break, so searching on from the same
    // position cannot find it again.
    auto cell = [](std::string text) {
      for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\n");
      return text;
    };
    // The columns follow the header, Chinese before English, so the indexes are the reverse of
    // those in texts.json. A tab inside a text would shift the columns after it, so it is refused
    // before the table is written.
    for (const auto& [id, t] : lib_.texts) {
      for (int i : {0, 1})
        if (t.value[i].Text().find('\t') != std::string::npos)
          throw DocError(ContentTree::Display(t.file) + ": text " + id + " holds a tab");
      table += id + "\t" + cell(t.value[1].Text()) + "\t" + cell(t.value[0].Text()) + "\n";
    }
    WriteIfChanged("framework/config/MultiLanguage.txt", table);
  }

  void WriteAddresses(const std::vector<std::string>& addressFiles) {
    // Sorted by address, so the merged file comes out the same whichever thread finished first.
    std::map<std::string, std::pair<nlohmann::ordered_json, std::string>> all;  // address -> (target, where)
    // The first entry for an address stays. A second one throws, naming both places, and the Guard
    // around each call lets the remaining entries through.
    auto add = [&](const std::string& address, nlohmann::ordered_json target, const std::string& where) {
      const auto [it, fresh] = all.emplace(address, std::make_pair(std::move(target), where));
      if (!fresh) throw DocError(where + ": address '" + address + "' is given twice; also at " + it->second.second);
    };
    // Addresses from the jobs go in before those of the address files, so a clash between the two
    // is reported at the line in the address file.
    for (std::size_t i = 0; i < jobs_.size(); ++i)
      if (stamps_[i])
        for (std::size_t k = 0; k < stamps_[i]->addresses.size(); ++k)
          Guard([&] {
            const auto& [a, where] = stamps_[i]->addresses[k];
            const auto& targets = stamps_[i]->targets;
            add(a, k < targets.size() && !targets[k].empty() ? targets[k] : BakedPath(jobs_[i].rel), where);
          });
    for (const auto& rel : addressFiles) {
      Guard([&] {
        LayoutBaker lb(lib_, rel);
        const Doc doc = lb.Expand(Doc::ParseYaml(tree_.Read(rel), ContentTree::Display(rel)));
        // An empty file parses to null and simply adds nothing.
        if (doc.IsNull()) return;
        if (!doc.IsMap()) doc.Fail("an addresses file holds `address: reference` entries");
        for (const auto& [address, value] : doc.Entries()) {
          Guard([&] {
            // Turns a reference into the path of a baked file, with "#name" kept at its end if it
            // has one. A sound is the exception: "sfx/sounds#bark", with a recipe file
            // sfx/sounds.yaml, becomes "sfx/bark.wav".
            auto target = [&](const Doc& ref) -> std::string {
              const std::string canonical = lb.Canonical(ref, rel, false);
              const auto hash = canonical.find('#');
              const std::string stem = canonical.substr(0, hash);
              std::string file;
              // The canonical form has no extension, so the extensions are tried in this order and
              // the first file that exists is taken.
              for (const char* ext : {".svg", ".yaml", ".json"})
                if (fs::is_regular_file(tree_.Abs(stem + ext))) {
                  file = BakedPath(stem + ext);
                  break;
                }
              // A sound is baked beside its recipes, as a file of its own.
              if (hash != std::string::npos && KindOf(stem + ".yaml") == FileKind::Sounds &&
                  fs::is_regular_file(tree_.Abs(stem + ".yaml")))
                return (fs::path(stem).parent_path() / (canonical.substr(hash + 1) + ".wav")).generic_string();
              return hash == std::string::npos ? file : file + canonical.substr(hash);
            };
            // A list of references stays a list in the merged table, in the order given.
            if (value.IsList()) {
              auto list = nlohmann::ordered_json::array();
              for (const auto& item : value.Items()) list.push_back(target(item));
              add(address, list, value.Where());
            } else {
              add(address, target(value), value.Where());
            }
          });
        }
      });
    }
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [address, entry] : all) j[address] = entry.first;
    WriteIfChanged("addresses.json", j.dump(1) + "\n");
  }
};

}  // namespace

BakeReport BakeAll(const std::string& srcDir, const std::string& outDir, int threads, std::ostream& log,
                   std::ostream& err, const std::vector<std::string>& drawnDirs) {
  std::error_code ec;
  // Without this check a mistyped source folder, with no drawn folders, would look like content
  // with no files in it, and Prune would delete the outputs of every stamp.
  if (!fs::is_directory(srcDir, ec)) {
    BakeReport r;
    r.errors.push_back(srcDir + ": no such folder");
    err << r.errors.back() << "\n";
    return r;
  }
  fs::create_directories(outDir);
  return Baker(ContentTree(srcDir, {drawnDirs.begin(), drawnDirs.end()}), outDir, log, err).Run(threads);
}

bool PrintStats(const std::string& outDir, std::ostream& out) {
  constexpr long long kLevelBudget = 20'000'000;
  std::map<std::string, long long> sheets;
  std::error_code ec;
  if (!fs::is_directory(outDir, ec)) {
    out << outDir << ": no such folder\n";
    return false;
  }
  for (const auto& e : fs::recursive_directory_iterator(outDir)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || !name.ends_with(".sheet.json")) continue;
    std::ifstream in(e.path());
    // With exceptions switched off, a broken file gives a discarded value and is listed with 0
    // pixels instead of ending the count.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    long long pixels = 0;
    // Width times height, added up over the pages: one of 1024 by 1024 and one of 512 by 512 make
    // 1310720.
    if (!j.is_discarded() && j.contains("pages"))
      for (const auto& p : j["pages"]) pixels += p["size"][0].get<long long>() * p["size"][1].get<long long>();
    sheets[fs::relative(e.path(), outDir).generic_string()] = pixels;
  }
  // A folder that holds sheets counts them with everything below it.
  std::map<std::string, long long> folders;
  // Only folders with a sheet directly in them get a line; a folder that merely contains such
  // folders is passed over.
  std::set<std::string> holding;
  for (const auto& [sheet, pixels] : sheets) holding.insert(fs::path(sheet).parent_path().generic_string());
  long long total = 0;
  for (const auto& [sheet, pixels] : sheets) {
    total += pixels;
    // Climbs from the sheet's folder to the top. For "a/b/x.sheet.json" it visits "a/b", "a" and
    // the empty path, which is the output folder itself; the exit comes after the addition so that
    // this last one is counted too.
    for (fs::path dir = fs::path(sheet).parent_path();; dir = dir.parent_path()) {
      if (holding.count(dir.generic_string())) folders[dir.generic_string()] += pixels;
      if (dir.empty()) break;
    }
  }
  bool ok = true;
  for (const auto& [sheet, pixels] : sheets) out << pixels << "\t" << sheet << "\n";
  for (const auto& [dir, pixels] : folders) {
    out << pixels << "\t" << (dir.empty() ? "." : dir) << "/\n";
    // Exactly the budget is still allowed. The output folder itself holds everything, so it is
    // printed as "." but not measured against a level's budget.
    if (pixels > kLevelBudget && !dir.empty()) {
      out << "warning: " << dir << "/ holds " << pixels << " pixels, over the " << kLevelBudget << " a level may use\n";
      ok = false;
    }
  }
  // Sums the sheets and not the folder lines, which overlap wherever one folder lies inside
  // another.
  out << total << "\tin all\n";
  return ok;
}

}  // namespace velmo::bake
