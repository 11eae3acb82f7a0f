/*
 * Plays the chat that opens a makeup visit and then offers the start button. OnOpen asks
 * TaskDataModel for the task; a running one goes straight to the start, otherwise InitUI loads the
 * customer's head and clones a hidden bubble for each usable line. ChatViewFlyIn then reveals the
 * bubbles in the order of allChatView, scrolls the column and brings in the button. Bubbles have
 * to be initialised before they are played, because OnInit decides their layout and hides them.
 * OnClose destroys the clones.
 */
#include "makeup/ui/TaskUI.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/layout/Clone.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilValues.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"
#include "makeup/data/TaskDataModel.h"
#include "makeup/tools/MakeUpBaseTool.h"
#include "makeup/ui/MakeUpBGLoad.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo::MakeUp::Scripts::UI {

VELMO_REGISTER(ViewChat);
VELMO_REGISTER(ViewChatPhoto);
VELMO_REGISTER(TaskUI);

namespace {

using Data::MakeUpDataModel;
using Data::TaskDataModel;

void Scale(const Ref<RectTransform>& rect, float s) {
  if (rect) rect->GetNode().SetScale(s);
}

// Grows to full size in 0.3 seconds after the delay. The caller sets the scale to 0 first,
// otherwise there is nothing to see; a null rect gives an empty tween.
Tween Grow(const Ref<RectTransform>& rect, double delay) {
  if (!rect) return {};
  return ScaleTo(rect->GetNode(), 1.0f, 0.3).SetDelay(delay);
}

}  // namespace

// The active flag of the head, set in OnInit, is the only record of whose line this is.
bool ViewChat::IsUserView() const { return rectTransMaskHead && rectTransMaskHead->GetNode().ActiveSelf(); }

// Sets up one of two layouts, depending on whether a head is given, and leaves the node hidden
// until PlayShowAnim.
void ViewChat::OnInit(const std::string& infoIndex, SpritePtr spHead) {
  const bool user = spHead != nullptr;
  if (rectTransMaskHead) rectTransMaskHead->GetNode().SetActive(user);
  if (user && imgHead) imgHead->SetSprite(std::move(spHead));
  if (rectTransChatBar_User) rectTransChatBar_User->GetNode().SetActive(user);
  if (rectTransChatBar_System) rectTransChatBar_System->GetNode().SetActive(!user);
  // The index is only the tail of the text id: "154" looks up "ID_154".
  if (Text* text = user ? txtMsg_User.Get() : txtMsg_System.Get()) text->SetTextId("ID_" + infoIndex);
  const RectTransform* bar = user ? rectTransChatBar_User.Get() : rectTransChatBar_System.Get();
  // The row takes its height from the bar in use plus both paddings, so a bar 80 high gives 80 +
  // 50 + 100 = 230. The width stays as it was.
  if (rectTransBody && bar)
    rectTransBody->SetSize({rectTransBody->Size().x, bar->Size().y + TopPadding + BottomPadding});
  GetNode().SetActive(false);
}

void ViewChat::PlayShowAnim() {
  GetNode().SetActive(true);
  // All parts shrink to 0 before any grows, so nothing flashes at full size while its delay runs.
  Scale(rectTransChatBar_User, 0);
  Scale(rectTransChatBar_System, 0);
  Scale(rectTransMaskHead, 0);
  if (IsUserView()) {
    Grow(rectTransMaskHead, 0);
    // The head needs 0.3 seconds, so a delay of 0.4 lets the bubble follow just after it.
    Grow(rectTransChatBar_User, 0.4);
  } else {
    Grow(rectTransChatBar_System, 0);
  }
}

void ViewChat::Describe(Fields& f) {
  f("rectTransBody", rectTransBody)("rectTransMaskHead", rectTransMaskHead)("imgHead", imgHead);
  f("rectTransChatBar_User", rectTransChatBar_User)("rectTransChatBar_System", rectTransChatBar_System);
  f("txtMsg_User", txtMsg_User)("txtMsg_System", txtMsg_System);
}

void ViewChatPhoto::OnInit(int spIndex, SpritePtr spHead) {
  GetNode().SetActive(false);
  if (head) head->SetSprite(std::move(spHead));
  // The callback holds its own reference to the image and its own copy of the address, as the load
  // may finish after this call has returned. With spIndex 3 the address ends in "CaptureBG_3". If
  // loading fails, the image keeps what it had.
  const Ref<Image> content = imgContent;
  const std::string address = "MakeUpSprites/CaptureBG/CaptureBG_" + std::to_string(spIndex);
  LoadPicture(
      address,
      [content, address](SpritePtr sprite) {
        if (!sprite) log::Error("no photo {} for the chat", address);
        if (content && sprite) content->SetSprite(std::move(sprite));
      },
      *this);
}

void ViewChatPhoto::PlayShowAnim() {
  GetNode().SetActive(true);
  Scale(maskPhotoRectTrans, 0);
  Scale(maskHeadRectTrans, 0);
  Grow(maskHeadRectTrans, 0);
  Grow(maskPhotoRectTrans, 0.4);
}

void ViewChatPhoto::Describe(Fields& f) {
  f("head", head)("imgContent", imgContent)("maskPhotoRectTrans", maskPhotoRectTrans)("maskHeadRectTrans",
                                                                                      maskHeadRectTrans);
}

// Maps a role to the text id of its name; a role that is not in the table gives an empty id.
std::string TaskUI::NameId(const std::string& role) {
  static const std::map<std::string, std::string> names = {
      {"juese_02", "ID_154"}, {"juese_04", "ID_155"}, {"juese_11", "ID_156"}, {"juese_13", "ID_157"},
      {"juese_14", "ID_158"}, {"juese_15", "ID_159"}, {"juese_16", "ID_160"}, {"juese_18", "ID_161"},
      {"juese_20", "ID_162"}, {"juese_24", "ID_163"}};
  const auto it = names.find(role);
  return it == names.end() ? std::string() : it->second;
}

void TaskUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  StageExtension::BindEvent(btnStartTask.Get(), [this] { OnBtnStartTaskClick(); });
  if (viewChatPrefab) viewChatPrefab->GetNode().SetActive(false);
  if (viewChatPhotoPrefab) viewChatPhotoPrefab->GetNode().SetActive(false);
}

void TaskUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  // The button stays invisible at scale 0 until ChatViewFlyIn grows it at the end of the chat.
  if (btnStartTask) btnStartTask->GetNode().SetScale(0.0f);
  const Ref<TaskUI> self(this);
  TaskDataModel::Ins().GetTaskInfo(
      [self](const std::vector<std::string>& lines, const std::string& time, int state) {
        if (!self) return;
        // State 1 is a task already running: no chat is built and the start is triggered as if the
        // button had been pressed.
        if (state == 1) return self->OnBtnStartTaskClick();
        const std::string& role = MakeUpDataModel::MakeUpRoleName;
        // Marks the visit as not yet begun; StepSelectUI turns the 0 into 1 when it opens.
        MakeUpDataModel::SetRoleTask(role, 0);
        MakeUpDataModel::SetClearRoleSchedule(role, false);
        self->InitUI(lines, time);
      },
      [](const std::string& step) {
        // Supplies the icon name for a step from the index that ProgressMgr holds for this role
        // and step.
        return Tool::MakeUpBaseTool::IconName(step,
                                              Data::ProgressMgr::Ins().GetMakeUpIndex(StepMgr::Ins().RoleName(), step));
      },
      *this);
}

void TaskUI::MatchRoleName() {
  if (txtName) txtName->SetTextId(NameId(StepMgr::Ins().RoleName()));
}

void TaskUI::InitUI(const std::vector<std::string>& detailInfoList, const std::string& timeStr) {
  MatchRoleName();
  if (txtTime) txtTime->SetText(timeStr);
  const Ref<TaskUI> self(this);
  // The lines are copied because the bubbles are built only when the head picture has loaded, when
  // the caller's list may be gone.
  const std::vector<std::string> request = detailInfoList;
  const std::string head = StepMgr::Ins().RoleName() + "/" + StepMgr::Ins().RoleName() + ".png";
  LoadPicture(
      head,
      [self, request](SpritePtr headSprite) {
        if (!self || !self->viewChatPrefab || !self->viewChatPhotoPrefab || !self->chatViewParent) return;
        // Building goes on without a head; the customer's text lines then use the salon layout,
        // since ViewChat takes a null head for that.
        if (!headSprite) log::Error("no chat head for {}", StepMgr::Ins().RoleName());
        Node* parent = &self->chatViewParent->GetNode();
        // Both helpers append to allChatView, so the order of the calls below is the order in
        // which the bubbles appear.
        auto text = [&](const std::string& id, SpritePtr h) {
          Node& made = Clone(self->viewChatPrefab->GetNode(), parent);
          if (auto* view = made.Get<ViewChat>()) view->OnInit(id, std::move(h));
          self->allChatView.emplace_back(made);
        };
        auto photo = [&](int n) {
          Node& made = Clone(self->viewChatPhotoPrefab->GetNode(), parent);
          if (auto* view = made.Get<ViewChatPhoto>()) view->OnInit(n, headSprite);
          self->allChatView.emplace_back(made);
        };
        const auto& openings = TaskDataModel::Ins().AllTaskData.openremarkData;
        // One opening is drawn at random, and the empty check comes first because there must be
        // something to draw from. In these lines <S> is the salon's text and <P> the customer's.
        if (!openings.empty())
          for (const auto& line : Util::RandomGet(openings)) {
            const auto split = Data::SplitLine(line);
            if (!split) continue;
            if (split->tag == "<S>") text(split->value, nullptr);
            if (split->tag == "<P>") text(split->value, headSprite);
          }
        // The tags differ from the openings: here <M> is the customer's text and <P> asks for a
        // photo by its number. Lines that cannot be split are passed over.
        for (const auto& line : request) {
          const auto split = Data::SplitLine(line);
          if (!split) continue;
          if (split->tag == "<M>") text(split->value, headSprite);
          // A photo line without a number shows nothing rather than a photo that is not there.
          if (split->tag == "<P>")
            if (auto n = Data::PhotoNumber(line)) photo(*n);
        }
        // Started only after all bubbles are in the list that the routine walks through.
        self->StartRoutine(self->ChatViewFlyIn());
      },
      *this);
}

Routine TaskUI::ChatViewFlyIn() {
  co_await NextFrame();
  if (objWhiteMask) objWhiteMask->SetActive(false);
  for (const auto& view : allChatView) {
    // The pause before a bubble is either 0.8 or 1.2 seconds, picked at random each time.
    co_await Seconds(Util::Random(0, 2) == 0 ? 0.8 : 1.2);
    if (!view) continue;
    // A clone carries one of the two view types; the lookup that finds nothing is simply skipped.
    if (auto* chat = view->Get<ViewChat>()) chat->PlayShowAnim();
    if (auto* photo = view->Get<ViewChatPhoto>()) photo->PlayShowAnim();
    // Gives the layout a frame to count the new bubble before the column is measured.
    co_await NextFrame();
    if (!chatViewParent || !bodyRectTrans) continue;
    const float column = chatViewParent->Size().y, area = bodyRectTrans->Size().y;
    const Ref<RectTransform> col = chatViewParent;
    // Scrolls only by what does not fit: a column of 1500 in an area of 1000 moves to y = 500
    // within 0.2 seconds. A shorter column stays at the origin.
    if (column > area)
      To(
          *this, [col] { return col ? col->anchoredPosition.y : 0.0f; },
          [col](float y) {
            if (col) col->anchoredPosition.y = y;
          },
          column - area, 0.2);
    else
      chatViewParent->anchoredPosition = {0, 0};
  }
  co_await Seconds(1);
  if (!btnStartTask) co_return;
  Node& start = btnStartTask->GetNode();
  co_await ScaleTo(start, 1.0f, 0.5);
  // The pulse between 1.0 and 1.1 has no end of its own, so the tween is kept for
  // OnBtnStartTaskClick to stop.
  tweener_StartTaskBtn = ScaleTo(start, 1.1f, 1).SetLoops(-1, LoopType::Yoyo);
}

void TaskUI::OnBtnStartTaskClick() {
  // Both the button and the shortcut for a running task come here; the flag lets OnStartMakeUp go
  // out only once.
  if (started_) return;
  started_ = true;
  EventMgr::Notify(EMakeUp::OnStartMakeUp);
  if (tweener_StartTaskBtn.Active()) tweener_StartTaskBtn.Kill();
  UIMgr::Close("TaskUI");
}

void TaskUI::OnClose() {
  // Only the clones are destroyed; the two templates stay for another opening.
  for (auto& view : allChatView)
    if (view) view->Destroy();
  allChatView.clear();
  if (objWhiteMask) objWhiteMask->SetActive(false);
  BaseUI::OnClose();
}

void TaskUI::Describe(Fields& f) {
  BaseUI::Describe(f);
  f("btnStartTask", btnStartTask)("txtName", txtName)("txtTime", txtTime)("chatViewParent", chatViewParent)(
      "bodyRectTrans", bodyRectTrans);
  f("viewChatPrefab", viewChatPrefab)("viewChatPhotoPrefab", viewChatPhotoPrefab)("objWhiteMask", objWhiteMask);
}

}  // namespace velmo::MakeUp::Scripts::UI
