/*
 * Gives the events their numbers on the bus. Each group is a scoped enumeration over EventId with
 * its first number written out and the rest counted up from it; ToId turns a member into the plain
 * number that EventMgr uses as its key. Since the bus sees just the number, two members with equal
 * numbers would be the same event to it, so the ranges of the groups must not overlap.
 */
#pragma once
#include <cstdint>
#include <type_traits>

namespace velmo {

// Every event of the game shares one 16-bit id space; the enumerations only name the numbers. Each one starts
// where the one before it ends (its End), except after ELevel9 and EEconomySystem, which leave a gap.
using EventId = std::uint16_t;

// End is 6, the same number as ELoadUI::OnUpdateProgress, so it marks a limit and is not an event
// to send. A member added before it would take 6 itself and collide without a compile error,
// because the next group's start is a literal.
enum class EStep : EventId { OnStepFinish = 0, OnStartNextStep, OnLevelEnd, OnPlayVideo, OnNextStep, OnBackStep, End };
enum class ELoadUI : EventId { OnUpdateProgress = 6, End };
enum class EGameUI : EventId {
  UpdateProgress = 7,
  HideProgress,
  OpenStar,
  CloseStar,
  CloseRigWuXianShou,
  OpenRigWuXianShou,
  End
};
enum class EPackMaster : EventId {
  LowerAllZaWuLayer = 13,
  WinCheck,
  OnChangeIsCanDrag,
  OnChangedRemaindHintCount,
  OnChangedStarCount,
  temp6,
  End
};
enum class EGameLife : EventId { OnGameWin = 19, OnGameReset, OnGameStart, End };
enum class EInput : EventId { OnSlipScreen = 22, End };
enum class EBottomMenuUI : EventId { OnRefreshBtnState = 23, End };
// Scoped names may repeat without clashing: temp6 is 29 here and 18 in EPackMaster.
enum class MiniGameHint : EventId {
  OnHintPicture = 24,
  OnClickHintBtn,
  ContinueGuidingHand,
  FirstGuidingHand,
  temp5,
  temp6,
  End
};
enum class Level8 : EventId { collectObj = 30, ESkipStep, EDestroyObj, End };
enum class ELevel9 : EventId {
  OnChangeSelectedColor = 33,
  OnChangedPenState,
  OnChangeXiSeProgress,
  OnStartHunSe,
  OnStartYanYing,
  OnSePanHunSeFinish,
  OnJudgeJiLiImage,
  End
};
enum class EEconomySystem : EventId { OnMiniGameTicketsCountChanged = 41, OnChangedResumeTicketsRemaindTime, End };
enum class PlayExcitation : EventId { PlayVideo = 44, End };
enum class EGameTicketsAddUI : EventId { OnTicketsAddFinish = 45, End };
enum class EToolSelectEvent : EventId { NextStep = 46, ChangeCardState, CardSorting, End };
enum class EMakeUp : EventId {
  OnChangeStep = 49,
  OnStartMakeUp,
  OnGameScoreChanged,
  OnChangeCap,
  OnChangeRoleLayer,
  RefreshRoleLayer,
  EventOnDestry,
  ChangeCapPos,
  End
};
enum class ELiBao : EventId { OnBtnBodyClick = 57, End };
enum class EEndCommpare : EventId { UninstallEndCommon = 58, End };
enum class EPointer : EventId { ZhiZhenRotate = 59, ZhiZhenRotate2, PauseZhiZhenRotate, End };
enum class EGallery : EventId { OnClickPhoto = 62, OnCaptureReady, OnCaptureFinish, End };
enum class EWenJuanUI : EventId { OnClickBtn = 65, End };
enum class EQiPaoUI : EventId { IsOpenQiPaoUI = 66, End };
enum class EZhuanPan : EventId { GetSpriteIcon = 67, ZhuanPanPop, End };
enum class EBaoXiang : EventId { GetBaoXiangSpriteIcon = 69, GetBaoXiangSpriteIcon_level9, End };
enum class EGetIcon : EventId { GetIcon = 71, GetIcon_BaoXiangUI, End };
// The highest range: members added after OnExitRewardAd take 74 and up and meet no other group.
enum class E : EventId { OnExitRewardAd = 73, End };

// Any member of any of the enumerations above, as its number on the bus.
template <class T>
concept EventEnum = std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, EventId>;

template <EventEnum T>
constexpr EventId ToId(T member) {
  return static_cast<EventId>(member);
}

}  // namespace velmo
