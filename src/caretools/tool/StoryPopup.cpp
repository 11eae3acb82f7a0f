/*
 * Opens a popup and ties an Answer wait to its node, so the wait ends with the popup and the
 * caller has no token to keep.
 */
#include "caretools/tool/StoryPopup.h"

#include <string>

#include "caretools/tool/PlayerWait.h"
#include "engine/scene/Node.h"
#include "framework/screen/BaseUI.h"
#include "framework/screen/UIMgr.h"

namespace velmo {

bool OpenStoryPopup(std::string_view popup, const ArgTuple& args) {
  return UIMgr::Open(popup, args, [name = std::string(popup)](BaseUI& ui) {
    const Ref<Node> shown(ui.GetNode());
    PlayerWaits::PublishWhile({.gesture = Gesture::Answer, .target = shown, .what = name}, shown);
  });
}

}  // namespace velmo
