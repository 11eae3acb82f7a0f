/*
 * Shows the result of a makeup visit on top of the common win screen: the photographed customer
 * and her match percentage. The picture comes in as the first opening argument, the percentage
 * from MakeUpDataModel.
 */
#include "makeup/ui/WinUI_MakeUp.h"

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screen/UIMgr.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo::MakeUp::Scripts::UI {

VELMO_REGISTER(WinUI_MakeUp);

void WinUI_MakeUp::OnInit(const UIAttribute& uiAttribute) { WinUI::OnInit(uiAttribute); }

void WinUI_MakeUp::OnOpen(const ArgTuple& tuple) {
  WinUI::OnOpen(tuple);
  // A missing, null or empty shot is skipped, and roleImg keeps what it shows.
  if (const auto* shot = tuple.Find<std::shared_ptr<const Bitmap>>(0); shot && *shot && roleImg)
    if (!(*shot)->Empty()) roleImg->SetPixels((*shot)->width, (*shot)->height, (*shot)->pixels.data());
  if (piPeitxt)
    piPeitxt->SetText(std::to_string(Data::MakeUpDataModel::GetRoleSchedule(Data::MakeUpDataModel::MakeUpRoleName)) +
                      "%");
}

void WinUI_MakeUp::OnClose() {
  // The next button closes the screen itself and the reload closes it again: its parts run once.
  if (closed_) return;
  // Set before the closing work, so a nested call already stops at the check above.
  closed_ = true;
  WinUI::OnClose();
  UIMgr::Close("DIYUI");
  if (roleImg) roleImg->SetTexture(nullptr);
}

void WinUI_MakeUp::Describe(Fields& f) {
  WinUI::Describe(f);
  f("piPeitxt", piPeitxt)("roleImg", roleImg);
}

}  // namespace velmo::MakeUp::Scripts::UI
