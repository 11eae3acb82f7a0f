#include "engine/content/ContentLibrary.h"

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SheetData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/layout/FieldTypes.h"
#include "engine/layout/Layout.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Opacity.h"
#include "engine/render/PageCodec.h"
#include "engine/render/Texture.h"
#include "engine/rig/RigData.h"

namespace velmo {
namespace {

// How many bytes of decoded rows a sheet on its way holds at most (a page's single rows aside): a large page goes
// up in bands, so it is never whole on the CPU beside the driver's copy of it.
constexpr std::size_t kBandBytes = 8u << 20;

// A sheet on its way: parsed and its pages read and checked on a worker, then decoded there a band of rows at a
// time, each band put on the GPU on the main thread before the next is decoded.
struct DecodedSheet : LoadedSheet {
  struct Band {
    std::size_t page;
    int y;
    Bitmap rows;
    std::shared_ptr<const Opacity> opacity;  // the page's, with its last band
  };
  std::vector<std::string> png;  // each page's file, until it is read
  std::size_t page = 0;          // the page being read
  std::unique_ptr<PageRows> rows;
  Opacity opacity;          // of the page being read, so far
  std::vector<Band> bands;  // decoded and not yet up
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<std::pair<std::string, std::string>> encoded;  // or each page's name and file, decoded on first use
};

// The next bands of the pages still to read, up to about kBandBytes. On a worker; throws if a page is damaged.
void ReadBands(DecodedSheet& sheet) {
  std::size_t bytes = 0;
  while (sheet.page < sheet.png.size() && bytes < kBandBytes) {
    const auto& page = sheet.data->pages[sheet.page];
    std::string& png = sheet.png[sheet.page];
    if (!sheet.rows) {
      // Its size was checked with the file.
      sheet.rows = std::make_unique<PageRows>(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
      sheet.opacity = Opacity();
    }
    const std::size_t rowBytes = static_cast<std::size_t>(page.size.x) * 4;
    const int count = static_cast<int>(std::max<std::size_t>(1, (kBandBytes - bytes) / rowBytes));
    DecodedSheet::Band band{sheet.page, sheet.rows->RowsRead(), {}, {}};
    if (!sheet.rows->Read(count, band.rows, true))
      throw std::runtime_error("page " + page.file + ": " + sheet.rows->Error());
    bytes += band.rows.pixels.size();
    sheet.opacity.AddRows(band.rows);
    if (sheet.rows->Done()) {
      band.opacity = std::make_shared<const Opacity>(std::move(sheet.opacity));
      sheet.rows.reset();
      std::string().swap(png);
      ++sheet.page;
    }
    sheet.bands.push_back(std::move(band));
  }
}

const bool kFieldTypes = [] {
  FieldTypes::AddAsset<Sound>("sound");
  FieldTypes::AddAsset<RigData>("rig data");
  return true;
}();

struct Reference {
  std::string_view file;
  std::string_view name;    // what stands after '#', up to a rename
  std::string_view rename;  // after '=': the name code sees instead
};

std::optional<Reference> Split(std::string_view ref) {
  const auto hash = ref.find('#');
  if (hash == std::string_view::npos || hash == 0 || hash + 1 == ref.size()) return std::nullopt;
  Reference r{ref.substr(0, hash), ref.substr(hash + 1), {}};
  if (const auto eq = r.name.find('='); eq != std::string_view::npos) {
    r.rename = r.name.substr(eq + 1);
    r.name = r.name.substr(0, eq);
  }
  return r;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whether anything but the sheet itself holds one of its sprites, or a copy of one (which shares its texture).
bool InUse(const LoadedSheet& sheet) {
  std::map<const Texture*, long> own;
  for (const auto& [id, sprite] : sheet.sprites) {
    if (sprite.use_count() > 1) return true;
    if (sprite->texture) ++own[sprite->texture.get()];
  }
  for (const auto& [id, sprite] : sheet.sprites)
    if (sprite->texture && sprite->texture.use_count() > own[sprite->texture.get()]) return true;
  return false;
}

void CollectReferences(const Doc& d, std::vector<std::string>& out) {
  if (d.IsScalar() && d.Text().find('#') != std::string::npos) out.push_back(d.Text());
  for (const auto& item : d.Items()) CollectReferences(item, out);
  for (const auto& [k, v] : d.Entries()) CollectReferences(v, out);
}

}  // namespace

ContentLibrary::ContentLibrary(Engine& engine, Assets& assets, std::filesystem::path root)
    : engine_(engine), assets_(assets), root_(std::move(root)) {
  assets_.RegisterKind<Doc>([](const AssetSource& source) {
    return std::make_shared<Doc>(Doc::ParseJson(source.Bytes(), source.parts.front().path));
  });
  assets_.RegisterKindInParts<LoadedSheet>(
      [root = root_, &engine = engine_](const AssetSource& source) -> std::shared_ptr<LoadedSheet> {
        const std::string& file = source.parts.front().path;
        auto sheet = std::make_shared<DecodedSheet>();
        auto data = std::make_shared<SheetData>(SheetData::Parse(source.Bytes(), file));
        const auto dir = std::filesystem::path(file).parent_path();
        // A run that does not draw every frame samples few pages (a capture, a brush read from its sprite): the
        // others would be decoded for nothing, so each waits, checked whole, for its first use.
        const bool onUse = !engine.drawing;
        for (const auto& page : data->pages) {
          std::string bytes = ReadFile(root / dir / page.file);
          const std::span<const std::uint8_t> encoded(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                      bytes.size());
          std::string error;
          const auto size = page::Check(encoded, &error);
          if (!size) throw std::runtime_error(file + ": page " + page.file + ": " + error);
          // The sprites' places on the page were worked out for its size.
          if (*size != page.size)
            throw std::runtime_error(fmt::format("{}: page {} is {}x{}, not {}x{}", file, page.file, size->x, size->y,
                                                 page.size.x, page.size.y));
          if (onUse)
            sheet->encoded.emplace_back((dir / page.file).string(), std::move(bytes));
          else
            sheet->png.push_back(std::move(bytes));
        }
        sheet->data = std::move(data);
        sheet->textures.resize(sheet->png.size());
        ReadBands(*sheet);
        return sheet;
      },
      [](LoadedSheet& loaded) {
        auto& sheet = static_cast<DecodedSheet&>(loaded);
        // Each band's pixels go as soon as they are on the GPU.
        for (auto& band : sheet.bands) {
          auto& texture = sheet.textures[band.page];
          if (!texture) texture = Texture::Blank(sheet.data->pages[band.page].size);
          texture->UploadRows(band.y, band.rows);
          if (band.opacity) texture->SetOpacity(std::move(band.opacity));
        }
        sheet.bands.clear();
        if (sheet.page < sheet.png.size()) return Assets::Finished::More;
        std::vector<std::shared_ptr<Texture>> textures = std::move(sheet.textures);
        for (std::size_t i = 0; i < sheet.encoded.size(); ++i) {
          auto& [name, png] = sheet.encoded[i];
          textures.push_back(Texture::FromPngOnUse(sheet.data->pages[i].size, std::move(png), std::move(name)));
        }
        sheet.encoded.clear();
        sheet.png.clear();
        for (const auto& s : sheet.data->sprites) {
          auto sprite = std::make_shared<Sprite>(s.sprite);
          sprite->outline = s.outline;
          if (s.page >= 0 && s.page < static_cast<int>(textures.size())) sprite->texture = textures[s.page];
          sheet.sprites[s.id] = std::move(sprite);
        }
        return Assets::Finished::Done;
      },
      [](LoadedSheet& loaded) { ReadBands(static_cast<DecodedSheet&>(loaded)); });
  engine_.OnPhase(Phase::Destroy, *this, [this] {
    if (!releaseAtFrameEnd_) return;
    releaseAtFrameEnd_ = false;
    ReleaseUnused();
  });
}

int ContentLibrary::ReleaseUnused() {
  // Rigs first: a cached rig holds sprites of its sheets.
  std::erase_if(rigs_, [](const auto& item) { return item.second.use_count() == 1; });
  if (releaseFirst_) releaseFirst_();
  const int sheets = assets_.ReleaseUnused<LoadedSheet>([](const LoadedSheet& sheet) { return !InUse(sheet); });
  // The sounds of what was left go with its sheets; a sound asked for again is decoded again.
  if (auto* audio = engine_.Find<Audio>()) audio->ReleaseUnused();
  if (sheets > 0) log::Debug("{} unused sheets let go", sheets);
  // What a left screen freed lies in gaps between what stays, in every decoding thread's heap: handed back, it
  // does not add to the next screen's peak.
  if (sheets > 0) malloc_trim(0);
  return sheets;
}

std::shared_ptr<const LoadedSheet> ContentLibrary::Sheet(std::string_view file) const {
  return assets_.Get<LoadedSheet>(std::string(file) + ".sheet.json");
}

SpritePtr ContentLibrary::FindSprite(std::string_view ref) const {
  const auto r = Split(ref);
  if (!r) return nullptr;
  const auto sheet = Sheet(r->file);
  if (!sheet) return nullptr;
  const auto it = sheet->sprites.find(r->name);
  if (it == sheet->sprites.end()) return nullptr;
  if (r->rename.empty()) return it->second;
  auto renamed = std::make_shared<Sprite>(*it->second);
  renamed->name = std::string(r->rename);
  return renamed;
}

std::optional<Marker> ContentLibrary::FindMarker(std::string_view ref) const {
  const auto r = Split(ref);
  if (!r) return std::nullopt;
  const auto sheet = Sheet(r->file);
  if (!sheet) return std::nullopt;
  if (const SheetMarker* m = velmo::FindMarker(*sheet->data, r->name)) {
    Marker marker;
    marker.at = m->at;
    switch (m->kind) {
      case SheetMarker::Kind::Point: marker.shape = Marker::Shape::Point; break;
      case SheetMarker::Kind::Box:
        marker.shape = Marker::Shape::Box;
        marker.size = m->size;
        break;
      case SheetMarker::Kind::Outline:
        marker.shape = Marker::Shape::Polygon;
        marker.outline = m->points;
        if (!m->points.empty()) marker.at = m->points.front();
        break;
    }
    return marker;
  }
  // A sprite's pivot serves as a point too.
  if (const auto sprite = FindSprite(ref)) return Marker{Marker::Shape::Point, sprite->drawnAt, {}, {}};
  return std::nullopt;
}

std::shared_ptr<const void> ContentLibrary::FindAsset(std::type_index type, std::string_view ref) const {
  const auto r = Split(ref);
  if (!r) return nullptr;
  if (type == typeid(Sound)) {
    auto* audio = engine_.Find<Audio>();
    const auto path = root_ / std::filesystem::path(r->file).parent_path() / (std::string(r->name) + ".wav");
    return audio && std::filesystem::exists(path) ? audio->Load(path.string()) : nullptr;
  }
  if (type == typeid(RigData)) {
    if (const auto it = rigs_.find(ref); it != rigs_.end()) return it->second;
    const auto doc = assets_.Get<Doc>(std::string(r->file) + ".json");
    if (!doc || !doc->Has(r->name)) return nullptr;
    const RigResolvers resolvers{[this](const Doc& d) { return FindSprite(d.Text()); },
                                 [this](const Doc& d) -> std::optional<glm::vec2> {
                                   const auto m = FindMarker(d.Text());
                                   return m ? std::optional(m->at) : std::nullopt;
                                 }};
    std::shared_ptr<const void> rig = RigData::FromDoc(std::string(r->name), (*doc)[r->name], resolvers);
    rigs_.emplace(std::string(ref), rig);
    return rig;
  }
  return nullptr;
}

std::vector<std::string> ContentLibrary::SheetsNamedIn(const Doc& doc) const {
  std::vector<std::string> refs;
  CollectReferences(doc, refs);
  std::vector<std::string> sheets;
  for (std::size_t i = 0; i < refs.size(); ++i) {
    const auto r = Split(refs[i]);
    if (!r) continue;
    const std::string file(r->file);
    if (file.ends_with(".rigs")) {
      // A rig names sheets of its own.
      if (const auto rig = assets_.Get<Doc>(file + ".json")) CollectReferences(*rig, refs);
      continue;
    }
    const std::string sheet = file + ".sheet.json";
    if (std::find(sheets.begin(), sheets.end(), sheet) == sheets.end() && std::filesystem::exists(root_ / sheet))
      sheets.push_back(sheet);
  }
  return sheets;
}

void ContentLibrary::PreloadSheets(Owner owner, const Doc& doc, std::function<void()> done) {
  assets_.Preload<LoadedSheet>(std::move(owner), SheetsNamedIn(doc), [done = std::move(done)](bool) { done(); });
}

Node* ContentLibrary::Build(const Doc& doc, Node* parent) {
  try {
    return &Layout::Instantiate(doc, engine_.world, parent, *this);
  } catch (const DocError& e) {
    log::Error("{}", e.what());
    return nullptr;
  }
}

void ContentLibrary::Instantiate(Owner owner, std::string address, Node* parent, std::function<void(Node*)> done) {
  Ref<Node> under(parent);
  const bool rooted = parent != nullptr;
  const auto asked = std::chrono::steady_clock::now();
  done = [this, asked, done = std::move(done)](Node* built) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    longestLoadMs_ = std::max(longestLoadMs_, ms);
    done(built);
  };
  assets_.Load<Doc>(owner, address, [this, owner, under, rooted, done](std::shared_ptr<const Doc> doc) {
    if (!doc) return done(nullptr);
    assets_.Preload<LoadedSheet>(owner, SheetsNamedIn(*doc), [this, doc, under, rooted, done](bool) {
      if (rooted && !under) return done(nullptr);  // its parent went while it loaded
      done(Build(*doc, under.Get()));
    });
  });
}

Done<Node*> ContentLibrary::Instantiate(std::string address, Node* parent) {
  return Done<Node*>([this, address = std::move(address), parent](auto done) {
    Instantiate(Owner::Run(), address, parent, std::move(done));
  });
}

Node* ContentLibrary::InstantiateNow(std::string_view address, Node* parent) {
  const auto doc = assets_.Get<Doc>(address);
  if (!doc) return nullptr;
  return Build(*doc, parent);
}

}  // namespace velmo
