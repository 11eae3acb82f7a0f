// The felt game's needle shop by finger: the home screens' bar under it takes no press; with 300 gold, the
// 800-gold needle is too dear and the gold panel takes the shop's place; back in the shop the 300-gold needle is
// bought and pokes the figure; the shop is opened again in the second after the last shell goes up, over the
// parts' bar, and closed; the figure is put together and won.
#include "../FeltGame.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/screen/UIMgr.h"
#include "minigames/felt/Gold.h"
#include "minigames/felt/MeshDeformer.h"
#include "minigames/felt/NeedleShop.h"
#include "minigames/felt/PrickMakerMain.h"

namespace {

using namespace velmo;
using namespace velmo::Logic::MaoZhan;
using velmo::playtest::Play;

bool Shown(const GroupAlpha* g) { return g && g->alpha > 0.5f && g->blocksInput; }
bool ShopShown() { return PokingNeedleManager::Ins() && Shown(PokingNeedleManager::Ins()->pokingNeedle.Get()); }
bool GoldShown() { return GoldManager::Ins() && Shown(GoldManager::Ins()->goldCanvasGroup.Get()); }

// Taps a node where it shows.
Routine Tap(Play& play, const Node* node, const char* what, bool& ok) {
  ok = false;
  const auto at = node ? play.game.ScreenPointOf(*node) : std::nullopt;
  if (!at) {
    log::Error("step {}: {} is not on the screen", play.step, what);
    co_return;
  }
  co_await play.finger.Tap(*at);
  co_await Seconds(0.8);
  ok = true;
}

Node* ShopItem(const char* needle) {
  const PokingNeedleManager* shop = PokingNeedleManager::Ins();
  if (!shop || !shop->pokingNeedle) return nullptr;
  std::vector<PokingNeedleItem*> items;
  shop->pokingNeedle->GetNode().GetAllInChildren(items);
  for (PokingNeedleItem* item : items)
    if (item->pn_ItemData.pn_Name == needle) return &item->GetNode();
  return nullptr;
}

Node* OpenButton() {
  const PokingNeedleManager* shop = PokingNeedleManager::Ins();
  return shop && shop->openButton ? &shop->openButton->GetNode() : nullptr;
}
Node* CloseButton() {
  const PokingNeedleManager* shop = PokingNeedleManager::Ins();
  return shop && shop->closeButton ? &shop->closeButton->GetNode() : nullptr;
}

std::string NeedleOnTable() {
  const MeshDeformerInput* input = MeshDeformerInput::Ins();
  if (!input || !input->pnTools || input->pnTools->ChildCount() == 0) return "";
  return input->pnTools->Child(0).Name();
}

int Gold() { return GoldManager::Ins() ? GoldManager::Ins()->GoldNumber() : -1; }

Routine Shop(Play& play, bool& ok) {
  ok = false;
  co_await Tap(play, OpenButton(), "the shop's button", ok);
  if (!ok) co_return;
  ok = false;
  if (!ShopShown()) co_return log::Error("the shop did not open");
  if (PrickMakerMain::Ins()->pivotRoot->ActiveSelf()) co_return log::Error("the figure stays out over the shop");
  // The home screens' bar stands under the shade: its settings button does nothing while the shop is open.
  if (const auto settings = play.probe.ScreenPointOf("TopCommonUI/Settings")) {
    co_await play.finger.Tap(*settings);
    co_await Seconds(0.8);
    if (UIMgr::Get("SetUI") || !ShopShown()) co_return log::Error("the top bar's settings opened over the shop");
  } else {
    co_return log::Error("the top bar's settings button is not there");
  }
  // Too dear: nothing is sold and the gold panel stands in the shop's place.
  if (!play.Step("shop-too-dear")) co_return;
  co_await Tap(play, ShopItem("chuozhen3"), "the 800-gold needle", ok);
  if (!ok) co_return;
  ok = false;
  if (!GoldShown() || ShopShown()) co_return log::Error("too little gold did not bring the gold panel");
  if (Gold() != 300) co_return log::Error("the dear needle took gold: {} left", Gold());
  const GoldManager* gold = GoldManager::Ins();
  co_await Tap(play, gold->closeButton ? &gold->closeButton->GetNode() : nullptr, "the gold panel's back button", ok);
  if (!ok) co_return;
  ok = false;
  if (GoldShown() || !ShopShown()) co_return log::Error("the gold panel did not give way to the shop");
  // Just enough: bought, owned and in use, and it is the needle on the table.
  if (!play.Step("shop-buy")) co_return;
  co_await Tap(play, ShopItem("chuozhen2"), "the 300-gold needle", ok);
  if (!ok) co_return;
  ok = false;
  if (Gold() != 0) co_return log::Error("buying the 300-gold needle left {} gold", Gold());
  if (PokingNeedleManager::Ins()->clickPnName != "chuozhen2" || NeedleOnTable() != "chuozhen2")
    co_return log::Error("the bought needle is not on the table ({})", NeedleOnTable());
  if (PokingNeedleManager::Ins()->curPnSpeed() < 1.39f) co_return log::Error("the bought needle is no faster");
  co_await Tap(play, CloseButton(), "the shop's close button", ok);
  if (!ok) co_return;
  ok = false;
  if (ShopShown() || !PrickMakerMain::Ins()->pivotRoot->ActiveSelf())
    co_return log::Error("closing the shop did not bring the figure back");
  ok = true;
}

// The last shell goes up; within its second the shop opens, and the figure comes in under it.
Routine ShopOverTheParts(Play& play, bool& ok) {
  ok = false;
  co_await Seconds(0.2);
  co_await Tap(play, OpenButton(), "the shop's button", ok);
  if (!ok) co_return;
  ok = false;
  if (!ShopShown()) co_return log::Error("the shop did not open as the last shell went up");
  co_await Seconds(1.2);
  PrickMakerMain* main = PrickMakerMain::Ins();
  if (!main->finish) co_return log::Error("the figure was not being put together under the shop");
  if (main->bottomBar->ActiveSelf()) co_return log::Error("the parts' bar showed over the shop");
  if (!play.Step("shop-over-parts")) co_return;
  co_await Tap(play, CloseButton(), "the shop's close button", ok);
  if (!ok) co_return;
  ok = false;
  if (!main->bottomBar->ActiveSelf() || !main->pivotRoot->ActiveSelf())
    co_return log::Error("closing the shop left the parts' bar or the figure away");
  ok = true;
}

}  // namespace

VELMO_WALKTHROUGH(felt_shop) {
  namespace felt = velmo::playtest::felt;
  // The game gives no gold in play: this player has 300 from before.
  if (play.life == 0) play.probe.SetPref("GoldNumber", "300");
  bool ok = false;
  co_await felt::EnterFelt(play, ok);
  if (!ok) co_return;
  co_await WaitUntil([] {
    const PrickMakerMain* main = PrickMakerMain::Ins();
    return main && main->CurPaintMesh() && main->CurPaintMesh()->shellMesh;
  });
  co_await Seconds(2.5);  // the loading screen goes
  if (!play.Step("shop")) co_return;
  co_await Shop(play, ok);
  if (!ok) co_return;
  bool won = false;
  co_await felt::Figure(play, 0, won, {.afterLastShell = ShopOverTheParts});
  if (!won) log::Error("the figure was not won");
}
