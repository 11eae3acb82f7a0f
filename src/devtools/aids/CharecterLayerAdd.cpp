/*
 * Renames the direct children of a character node by looking for known fragments in their names,
 * and finds such children by name. Rename walks them in order and hands each name and position to
 * SlotName, which only works out the new name. The lookups compare whole names, so after Rename
 * they need the new ones.
 */
#include "devtools/aids/CharecterLayerAdd.h"

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace velmo::devtools {
namespace {

struct Part {
  std::vector<std::string_view> marks;  // any of these in the layer's name
  int blockStart;                       // negative: numbered by position + 1, one prefix for both sides
  std::string_view even, odd;           // right side, left side
};

// Matched in this order; no mark holds another.
const std::vector<Part>& Parts() {
  // Every block start of 0 or more is even, which lets SlotName read the side from the position
  // alone; an odd start would swap the sides.
  static const std::vector<Part> parts = {
      {{"meitong"}, 0, "ty_y_zs_meitong_", "ty_z_zs_meitong_"},
      {{"saihong"}, -1, "ty_saihong_", "ty_saihong_"},
      {{"kouhong"}, 0, "ty_zhang_kouhong_", "ty_bi_kouhong_"},
      {{"bi_yanying"}, 0, "ty_y_bi_yanying_", "ty_z_bi_yanying_"},
      {{"bz_yanying"}, 20, "ty_y_bz_yanying_", "ty_z_bz_yanying_"},
      {{"zd_yanying"}, 40, "ty_y_zd_yanying_", "ty_z_zd_yanying_"},
      {{"bi_yanxian"}, 60, "ty_y_bi_yanxian_", "ty_z_bi_yanxian_"},
      {{"bz_yanxian"}, 80, "ty_y_bz_yanxian_", "ty_z_bz_yanxian_"},
      {{"zd_yanxian"}, 100, "ty_y_zd_yanxian_", "ty_z_zd_yanxian_"},
      {{"sbi_jiemiao"}, 120, "ty_y_sbi_jiemiao_", "ty_z_sbi_jiemiao_"},
      {{"sbz_jiemiao"}, 140, "ty_y_sbz_jiemiao_", "ty_z_sbz_jiemiao_"},
      {{"szd_jiemiao"}, 160, "ty_y_szd_jiemiao_", "ty_z_szd_jiemiao_"},
      {{"xy_jiemiao", "xz_jiemiao"}, 180, "ty_xy_jiemiao_", "ty_xz_jiemiao_"},
      {{"huamei"}, 200, "ty_y_huamei_", "ty_z_huamei_"},
  };
  return parts;
}

}  // namespace

std::optional<std::string> CharecterLayerAdd::SlotName(std::string_view name, int position) {
  for (const Part& part : Parts()) {
    bool hit = false;
    for (const auto mark : part.marks) hit = hit || name.find(mark) != std::string_view::npos;
    if (!hit) continue;
    if (part.blockStart < 0) return fmt::format("{}0{}", part.even, position + 1);
    const std::string_view prefix = position % 2 == 0 ? part.even : part.odd;
    // Neighbouring positions share a number. For bz_yanying at position 25 the odd prefix applies
    // and (25 - 20) / 2 + 1 is 3, giving ty_z_bz_yanying_03. The 0 is literal, so a tenth look
    // ends in 010.
    return fmt::format("{}0{}", prefix, (position - part.blockStart) / 2 + 1);
  }
  return std::nullopt;
}

// The new names still contain their part's mark, so a second run over the same order changes
// nothing.
void CharecterLayerAdd::Rename() {
  if (!character) return;
  int position = 0;
  for (const auto& child : character->Children()) {
    if (auto slot = SlotName(child->Name(), position)) child->SetName(std::move(*slot));
    // Children that match no part use up a position too, so adding or removing one shifts the
    // numbering of those after it.
    ++position;
  }
}

Node* CharecterLayerAdd::LoadGameObject(std::string_view name) const {
  if (!character) return nullptr;
  // Only direct children are searched, and the first of several with the same name wins.
  for (const auto& child : character->Children())
    if (child->Name() == name) return child.get();
  return nullptr;
}

SpriteRenderer* CharecterLayerAdd::LoadSpriteRenderer(const std::vector<std::string>& names, std::size_t index) const {
  if (index >= names.size()) return nullptr;
  Node* node = LoadGameObject(names[index]);
  return node ? node->Get<SpriteRenderer>() : nullptr;
}

SpritePtr CharecterLayerAdd::LoadSpriteFromName(std::string_view name) const {
  Node* node = LoadGameObject(name);
  auto* renderer = node ? node->Get<SpriteRenderer>() : nullptr;
  return renderer ? renderer->GetSprite() : nullptr;
}

}  // namespace velmo::devtools
