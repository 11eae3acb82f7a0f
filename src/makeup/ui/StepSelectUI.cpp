/*
 * Runs the step screen of a makeup visit: the step cards, the match bar and the button that leads
 * to the photo. Opening it rebuilds the cards for the role, chooses the first step and restores or
 * resets the stored progress. A press on a card travels through its callback to OnStepChoosed,
 * which marks that card and informs whoever opened the screen. Score events move the bar and store
 * the percentage, and the photo button closes the makeup screens.
 */
#include "makeup/ui/StepSelectUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/layout/Clone.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/events/EventMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "makeup/StepMgr.h"
#include "makeup/data/TaskDataModel.h"
#include "makeup/ui/MakeUpBGLoad.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo::MakeUp::Scripts::UI {

VELMO_REGISTER(StepCard);
VELMO_REGISTER(StepSelectUI);
VELMO_REGISTER(DIYUI);

namespace {

using Data::MakeUpDataModel;

}  // namespace

void StepCard::IsChoosed(bool value) {
  // Repeated values are dropped. As _isChoosed starts out true, the first IsChoosed(false) from
  // OnInit still gets through and hides the mark.
  if (value == _isChoosed) return;
  _isChoosed = value;
  if (objChoosedImg) objChoosedImg->SetActive(value);
}

void StepCard::OnInit(const std::string& stepName, std::function<void(std::string)> OnChoosed) {
  StepName = stepName;
  _onChoosed = std::move(OnChoosed);
  const Ref<StepCard> self(this);
  StageExtension::BindEvent(btnBody.Get(), [self] {
    // A press on the card already chosen does nothing, so the step is not started again.
    if (self && !self->_isChoosed && self->_onChoosed) self->_onChoosed(self->StepName);
  });
  IsChoosed(false);
  GetNode().SetActive(true);
  GetNode().SetName(stepName);
  ResMgr::LoadSpriteAtlasAsync(
      "MakeUpSpriteAtlas/ToolIcon.spriteatlas",
      [self](std::vector<SpritePtr> icons) {
        if (!self) return;
        // The atlas sprites are matched by step name plus "(Clone)", so the card's own name takes
        // that suffix once the atlas arrives. Until then StepName is the plain name, and code
        // comparing it has to accept both forms.
        self->StepName += "(Clone)";
        for (auto& icon : icons)
          if (icon && icon->name == self->StepName && self->imgIcon) self->imgIcon->SetSprite(icon);
      },
      *this);
}

void StepCard::Describe(Fields& f) { f("imgIcon", imgIcon)("objChoosedImg", objChoosedImg)("btnBody", btnBody); }

// Keeps the order of StepMgr's AllStep and drops steps without a tool. The four listed roles also
// lose "YanJing": "juese_04" is found in the list, so glasses is false and that step is skipped,
// while "juese_02" keeps it if it has a tool.
std::vector<std::string> StepSelectUI::StepsOf(const std::string& role) {
  static const std::vector<std::string> noGlasses = {"juese_04", "juese_13", "juese_14", "juese_15"};
  const bool glasses = std::find(noGlasses.begin(), noGlasses.end(), role) == noGlasses.end();
  std::vector<std::string> steps;
  for (const std::string& step : StepMgr::Ins().AllStep)
    if (StepMgr::HasTool(step) && (glasses || step != "YanJing")) steps.push_back(step);
  return steps;
}

void StepSelectUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  if (prefabStepCard) prefabStepCard->GetNode().SetActive(false);
}

void StepSelectUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  StageExtension::BindEvent(btnCapture.Get(), [this] { ClickCaputerBtn(); });
  if (btnCapture) btnCapture->GetNode().SetActive(false);
  // The photo button stays hidden for the first kCaptureAfter seconds, which is 1.
  Delay(kCaptureAfter, [this] {
    if (btnCapture) btnCapture->GetNode().SetActive(true);
  });
  UIMgr::Open("DIYUI");
  _onChangeStep = tuple.Get<std::function<void(std::string)>>(0);
  // The second argument is optional; without it the screen serves the current MakeUpRoleName.
  role_ = tuple.Get<std::string>(1, MakeUpDataModel::MakeUpRoleName);
  // Cards of an earlier opening are removed first, or the new ones would be added behind them.
  for (auto& card : _allCard)
    if (card) card->GetNode().Destroy();
  _allCard.clear();
  if (!prefabStepCard || !content) {
    log::Error("the step screen has no card template or no place for its cards");
    return;
  }
  const auto steps = StepsOf(role_);
  for (const std::string& step : steps) {
    Node& node = Clone(prefabStepCard->GetNode(), content.Get());
    auto* card = node.Get<StepCard>();
    if (!card) continue;
    card->OnInit(step, [this](std::string s) { OnStepChoosed(s); });
    _allCard.emplace_back(*card);
  }
  // Chosen only after the loop, so every card exists when the marks are set. It also calls
  // _onChangeStep at once, without a press.
  if (!steps.empty()) OnStepChoosed(steps.front());
  EventExtension::RegHandler(*this, EMakeUp::OnGameScoreChanged,
                             EventHandler::Of(this, &StepSelectUI::OnGameScoreChanged));
  const int task = MakeUpDataModel::GetRoleTask(role_);
  const int schedule = MakeUpDataModel::GetRoleSchedule(role_);
  // A running task with progress resumes: a stored 45 moves the bar to 0.45. In the other cases
  // bar and stored percentage both start at 0. Task 0, as TaskUI leaves it for a new visit,
  // becomes 1 below.
  if (task != 0 && schedule != 0) {
    TweenBar(static_cast<float>(schedule) / 100.0f);
  } else {
    if (sliderGameScore) sliderGameScore->SetValue(0, false);
    MakeUpDataModel::SetRoleSchedule(role_, 0);
  }
  if (task == 0) MakeUpDataModel::SetRoleTask(role_, 1);
}

void StepSelectUI::TweenBar(float to) {
  if (!sliderGameScore) return;
  const Ref<Slider> bar = sliderGameScore;
  // The tween starts from the bar's present value, so a new score continues from where the bar
  // stands.
  To(
      *this, [bar] { return bar ? bar->Value() : 0.0f; },
      [bar](float v) {
        if (bar) bar->SetValue(v, false);
      },
      to, 0.5);
}

void StepSelectUI::OnStepChoosed(const std::string& stepName) {
  for (auto& card : _allCard)
    if (card) card->IsChoosed(card->StepName == stepName || card->StepName == stepName + "(Clone)");
  if (_onChangeStep) _onChangeStep(stepName);
}

void StepSelectUI::ClickCaputerBtn() {
  // This event goes out while the step, tool and game screens are still open; EventOnDestry
  // follows last, once they have been told to close and the background has been switched.
  EventMgr::Notify(EMakeUp::OnChangeCap);
  UIMgr::Open("CaptureUI");
  UIMgr::Close("StepSelectUI");
  UIMgr::Close("ToolSelectUI");
  UIMgr::Close("GameUI");
  MakeUpBGLoad::ChangeBGDefLayer();
  EventMgr::Notify(EMakeUp::EventOnDestry);
}

void StepSelectUI::OnGameScoreChanged(const ArgTuple* payload) {
  // The payload is the bar's fraction, with a missing one counting as 0. The stored percentage is
  // worked out from SumScore instead.
  TweenBar(payload ? payload->Get<float>(0) : 0.0f);
  MakeUpDataModel::SetRoleSchedule(role_, Data::TaskDataModel::Percent(Data::TaskDataModel::Ins().SumScore));
}

void StepSelectUI::Describe(Fields& f) {
  BaseUI::Describe(f);
  f("btnCapture", btnCapture)("prefabStepCard", prefabStepCard)("content", content)("sliderGameScore", sliderGameScore);
}

}  // namespace velmo::MakeUp::Scripts::UI
