/*
 * Keeps the ticket balance in the save and refills it by time, once at start for the time away and
 * then on a running timer. OnInit credits the absence, moves the stored quit time forward, resets
 * the countdown and starts the timer that calls OnRefillTick. The balance and the countdown change
 * through setters that send their event only when the value differs.
 */
#include "screens/models/EconomyDataModel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/data/TypedPrefs.h"
#include "framework/data/UserData.h"
#include "framework/events/EventMgr.h"
#include "framework/timers/TimerMgr.h"
#include "screens/models/ModelStore.h"

namespace velmo::Logic::Global::EconomySystem {
namespace {

constexpr std::string_view kTicketsKey = "MiniGameTicketsCount";

}  // namespace

void EconomyDataModel::OnInit() {
  const TicketsData& config = TicketsConfig();
  const DateTime quit = UserData::LoseFocusTime();
  // DateTime::MinValue stands for no recorded quit time, as on a first start, and then there is no
  // absence to credit.
  if (MiniGameTicketsCount() < config.miniGameTicketsCountMax && quit != DateTime::MinValue()) {
    const int offset = Engine::Get().calendar.UtcOffsetSeconds();
    const std::int64_t elapsed = LocalNow().ToUnix(offset) - quit.ToUnix(offset);
    // Checked before the division below, which a rate of 0 would break.
    if (config.miniGameTicketsResumeRate <= 0) {
      log::Error("TicketsData.miniGameTicketsResumeRate is {}: no tickets for the time away",
                 config.miniGameTicketsResumeRate);
    } else if (elapsed > 0) {  // a clock set back takes nothing away
      // Whole intervals count and the rest is dropped: at a rate of 300, an absence of 1000
      // seconds earns 3 tickets and the remaining 100 seconds are lost.
      const std::int64_t earned = elapsed / config.miniGameTicketsResumeRate;
      // The sum is made in 64 bits and capped before it is narrowed, so a very long absence cannot
      // overflow the int. With 4 tickets, 3 earned and a maximum of 5 the result is 5.
      const std::int64_t total =
          std::min<std::int64_t>(MiniGameTicketsCount() + earned, config.miniGameTicketsCountMax);
      MiniGameTicketsCount(static_cast<int>(total));
    }
  }
  SaveQuitTime();  // credited: a start that ends without losing focus does not credit the same time again
  ResumeTicketsRemaindTime(config.miniGameTicketsResumeRate);
  TimerMgr::StartTimer(&EconomyDataModel::OnRefillTick, 1, -1, 1);
}

void EconomyDataModel::OnRefillTick() {
  const TicketsData& config = TicketsConfig();
  if (MiniGameTicketsCount() >= config.miniGameTicketsCountMax) {
    // While the balance is full the countdown is held at a whole interval, so the first ticket
    // spent takes the full time to come back.
    ResumeTicketsRemaindTime(config.miniGameTicketsResumeRate);
    return;
  }
  ResumeTicketsRemaindTime(ResumeTicketsRemaindTime() - 1);
  if (ResumeTicketsRemaindTime() <= 0) {
    ResumeTicketsRemaindTime(config.miniGameTicketsResumeRate);
    if (MiniGameTicketsCount() < config.miniGameTicketsCountMax) MiniGameTicketsCount(MiniGameTicketsCount() + 1);
  }
}

int EconomyDataModel::MiniGameTicketsCount() {
  return models::Store().GetInt(kTicketsKey, TicketsConfig().miniGameTicketsCountMax);
}

void EconomyDataModel::MiniGameTicketsCount(int value) {
  value = std::max(value, 0);
  // There is no upper cap here: a balance above the maximum is kept, and both refills pause until
  // it drops below. The comparison uses the clamped value, so writing -1 over 0 sends no event.
  if (value == MiniGameTicketsCount()) return;
  models::Store().SetInt(kTicketsKey, value);
  EventMgr::Notify(EEconomySystem::OnMiniGameTicketsCountChanged);
}

int EconomyDataModel::ResumeTicketsRemaindTime() { return _resumeTicketsRemaindTime; }

void EconomyDataModel::ResumeTicketsRemaindTime(int value) {
  if (value == _resumeTicketsRemaindTime) return;
  _resumeTicketsRemaindTime = value;
  EventMgr::Notify(EEconomySystem::OnChangedResumeTicketsRemaindTime);
}

int EconomyDataModel::RemaindAddMiniGameTicketsNum() {
  // The key changes with the day, so yesterday's count is simply not found and the limit applies
  // without any reset.
  return models::Store().GetInt(models::TodayKey("_RemaindAddMiniGameTicketsNumTimes"),
                                TicketsConfig().rewardAddMiniGameTicketsTimesLimit);
}

void EconomyDataModel::RemaindAddMiniGameTicketsNum(int value) {
  models::Store().SetInt(models::TodayKey("_RemaindAddMiniGameTicketsNumTimes"), value);
}

const TicketsData& EconomyDataModel::TicketsConfig() { return models::Config().TicketsData; }

void EconomyDataModel::SaveQuitTime() { UserData::LoseFocusTime(LocalNow()); }

}  // namespace velmo::Logic::Global::EconomySystem
