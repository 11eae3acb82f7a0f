/*
 * Blinks a layered character by switching the nodes of its eye layers between an open, a half-open
 * and a closed pose. Each pose sets the layers it handles both on and off, so it doesn't depend on
 * which pose came before. A coroutine alternates the closed and open poses with pauses between
 * them. OnInit has to supply the layers before StartWink, or the loop ends at its first test.
 */
#include "caretools/role/WinkMgr.h"

#include "engine/Engine.h"
#include "framework/util/UtilValues.h"

namespace velmo {

namespace {
// An empty reference is skipped, so a character may lack the layer.
void Show(const Ref<SpriteRenderer>& layer, bool on) {
  if (layer) layer->GetNode().SetActive(on);
}
// Switches one look of a list and ignores an index outside it: with three looks, -1 and 3 do
// nothing.
void Show(const std::vector<Ref<SpriteRenderer>>& looks, int index, bool on) {
  if (index >= 0 && index < static_cast<int>(looks.size())) Show(looks[static_cast<std::size_t>(index)], on);
}
}  // namespace

// Loop is a member coroutine that uses this object after each wait, so it must not outlive it. The
// pose is left as it stands.
WinkMgr::~WinkMgr() { loop_.Stop(); }

void WinkMgr::OpenUpEye() {
  if (!_roleLayer) return;
  const CharacteLayerMode& l = *_roleLayer;
  Show(l.yanpiRightSR, false);
  Show(l.yanpiLeftSR, false);
  Show(l.biyanRightSR, false);
  Show(l.biyanLeftSR, false);
  // Only the chosen shade is switched; with -1 the whole block is skipped. After a change of
  // shade, the old one keeps its last state.
  if (const int k = YanYingIndex; k >= 0) {
    Show(l.zhengdayanyingRightSR, k, true);
    Show(l.zhengdayanyingLeftSR, k, true);
    Show(l.banzhengyanyingRightSR, k, false);
    Show(l.banzhengyanyingLeftSR, k, false);
    Show(l.biyanyingRightSR, k, false);
    Show(l.biyanyingLeftSR, k, false);
  }
  // Eyeliner and lashes use entry 0 of their lists, whatever the shade.
  if (IsShowJieMaoYanXian) {
    Show(l.banzhengyanxianRightSR, 0, false);
    Show(l.banzhengyanxianLeftSR, 0, false);
    Show(l.zhengdayanxianRightSR, 0, true);
    Show(l.zhengdayanxianLeftSR, 0, true);
    Show(l.shangbanzhengjmRightSR, 0, false);
    Show(l.shangbanzhengjmLeftSR, 0, false);
    Show(l.shangzhengdajmRightSR, 0, true);
    Show(l.shangzhengdajmLeftSR, 0, true);
    Show(l.xiajmRightSR, 0, true);
    Show(l.xiajmLeftSR, 0, true);
  }
}

void WinkMgr::CloseEye() {
  if (!_roleLayer) return;
  const CharacteLayerMode& l = *_roleLayer;
  Show(l.biyanRightSR, true);
  Show(l.biyanLeftSR, true);
  Show(l.yanpiRightSR, false);
  Show(l.yanpiLeftSR, false);
  if (const int k = YanYingIndex; k >= 0) {
    Show(l.zhengdayanyingRightSR, k, false);
    Show(l.zhengdayanyingLeftSR, k, false);
    Show(l.banzhengyanyingRightSR, k, false);
    Show(l.banzhengyanyingLeftSR, k, false);
    Show(l.biyanyingRightSR, k, true);
    Show(l.biyanyingLeftSR, k, true);
  }
  if (IsShowJieMaoYanXian) {
    Show(l.zhengdayanxianRightSR, 0, false);
    Show(l.zhengdayanxianLeftSR, 0, false);
    Show(l.banzhengyanxianRightSR, 0, false);
    Show(l.banzhengyanxianLeftSR, 0, false);
    Show(l.shangbanzhengjmRightSR, 0, false);
    Show(l.shangbanzhengjmLeftSR, 0, false);
    Show(l.shangzhengdajmRightSR, 0, false);
    Show(l.shangzhengdajmLeftSR, 0, false);
    Show(l.xiajmRightSR, 0, true);
    Show(l.xiajmLeftSR, 0, true);
  }
}

// Shows the lids in place of the closed-eye layers. Eyeliner and lashes stay as the last pose left
// them.
void WinkMgr::BanZhengYan() {
  if (!_roleLayer) return;
  const CharacteLayerMode& l = *_roleLayer;
  Show(l.yanpiRightSR, true);
  Show(l.yanpiLeftSR, true);
  Show(l.biyanRightSR, false);
  Show(l.biyanLeftSR, false);
  if (const int k = YanYingIndex; k >= 0) {
    Show(l.zhengdayanyingRightSR, k, false);
    Show(l.zhengdayanyingLeftSR, k, false);
    Show(l.banzhengyanyingRightSR, k, true);
    Show(l.banzhengyanyingLeftSR, k, true);
    Show(l.biyanyingRightSR, k, false);
    Show(l.biyanyingLeftSR, k, false);
  }
}

void WinkMgr::StartWink() {
  // Only StopWink clears the flag, so a loop that ended by itself needs a StopWink before a new
  // start.
  if (looping_) return;
  looping_ = true;
  loop_ = Engine::Get().routines.Start(Owner::Run(), Loop());
}

void WinkMgr::StopWink() {
  if (!looping_) return;
  loop_.Stop();
  loop_ = {};
  looping_ = false;
  // The loop may have been stopped during a blink, so the eyes are opened after it can no longer
  // close them.
  OpenUpEye();
}

Routine WinkMgr::Loop() {
  // The layers can vanish during a wait; the poses then do nothing and this test ends the loop.
  while (_roleLayer) {
    CloseEye();
    co_await Seconds(kShut);
    OpenUpEye();
    // A draw of 0 adds a second blink: 0.1 s shut, 0.2 s open, 0.1 s shut, which makes 0.4 s
    // before the long pause.
    if (Util::Random(0, 5) == 0) {
      co_await Seconds(kDoubleGap);
      CloseEye();
      co_await Seconds(kShut);
      OpenUpEye();
    }
    co_await Seconds(Util::Random(kPauseMin, kPauseMax));
  }
}

}  // namespace velmo
