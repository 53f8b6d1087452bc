/*
 * Covers the safe box from the stored text to the screen and back: loading, sorting, extending and
 * saving on close. Each test writes its starting value to the family save before entering the main
 * scene, then opens the box by hand. Closing asks the server first, so what was stored can be read
 * once the replies have arrived.
 */
#include "game/inventory/safe_box/safe_box_manager.h"
#include "game/save/server_notice.h"
#include "game/shell/loading/loading_manager.h"
#include "platform/backend/calls.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/bag_test.h"

namespace game {
namespace {

class SafeBox : public support::BagTest {
 protected:
  static SafeBoxManager& safe() { return SafeBoxManager::instance(); }
  // The default \"none\" tells a key that was never written from one that was written for an empty
  // box.
  static std::string Stored() { return storage::Load(data().familySaveFile, "SafeBoxData", "none"); }

  // Nothing in the game opens it.
  void OpenWith(std::string_view key, storage::Value value) {
    // The value has to be in the save before the main scene is entered, as that is where the box
    // picks it up.
    storage::Save(data().familySaveFile, key, std::move(value));
    game.EnterMainScene();
    OpenBag();
    safe().on = true;
    safe().safeBoxPopup.Show();
  }
  void TapClose() {
    game.Tap("bag/side/safeBox/close");
    game.WaitForReplies();
  }
};

TEST_F(SafeBox, ItLoadsSortsAndSavesWhenClosed) {
  const std::string high =
      WriteItemRecord({.itemCode = driver::PieceCode(Detail_Type::활, ItemGrade::S), .appearance = 2});
  OpenWith("SafeBoxData", "0,0,0,3,0,0,0,0,1,1_0_0_0,/rubbish/" + high);
  // Of the three parts between the slashes two read as pieces, so the unreadable one takes no
  // slot. With 2 of 5 used, 3 more fit and 4 do not.
  EXPECT_EQ(game.Text("bag/side/safeBox/t_SafeBoxCount"), "2/5");
  EXPECT_TRUE(bag().items.empty());
  EXPECT_TRUE(safe().SafeBoxLimitCheck(3) && !safe().SafeBoxLimitCheck(4));

  game.Tap("bag/side/safeBox/sort");
  TapClose();
  // What does not read is kept, after the pieces.
  EXPECT_EQ(Stored(), high + "/0,0,0,3,0,0,0,0,1,1_0_0_0,,0/rubbish");
  EXPECT_FALSE(safe().on || game.Visible("bag/side/safeBox"));
}

TEST_F(SafeBox, EachExtensionCostsMoreUpToAHundredSlots) {
  OpenWith("SafeBoxLimit", 18);
  // Cancelling must also take the popup's entry off the back stack, hence the count from before it
  // opened.
  const int entries = BackStack::Count();
  game.Tap("bag/side/safeBox/extend");
  game.Tap("safeBoxExtend/cancel");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("safeBoxExtend"));
  EXPECT_EQ(BackStack::Count(), entries);
  game.Tap("bag/side/safeBox/extend");
  // With 18 extensions bought, the next is the 19th and costs 1,900.
  EXPECT_EQ(game.Text("safeBoxExtend/t_ExtendPrice"), "1,900");
  game.Tap("safeBoxExtend/ok");
  EXPECT_EQ(LastToast(), Localize("Artifact_8"));

  wallet().Goods_Increase(Goods::Diamond, 1900, true);
  // The refusal for lack of diamonds leaves the popup open, so the same button works once they are
  // there.
  game.Tap("safeBoxExtend/ok");
  EXPECT_EQ(wallet().GetGoods(Goods::Diamond), 0);
  EXPECT_EQ(storage::Load<int>(data().familySaveFile, "SafeBoxLimit"), 19);
  game.Tap("bag/side/safeBox/extend");
  EXPECT_EQ(LastToast(), Localize("SafeBox_10"));
  // The 5 slots of a new box and 19 extensions of 5 make 100, and from there the button answers
  // with a toast.
  EXPECT_EQ(game.Text("bag/side/safeBox/t_SafeBoxCount"), "0/100");
}

TEST_F(SafeBox, NothingIsSavedWithoutARunningServer) {
  OpenWith("SafeBoxLimit", 0);
  auto& reachable = device::Current().host.internetReachable;
  reachable = [] { return false; };
  TapClose();
  EXPECT_EQ(LastToast(), Localize("Ranking_1"));

  reachable = [] { return true; };
  game.network().On(backend::call::kServerStatus).Fail(500);
  // A box that could not be saved stays open, which is why its close button can be tapped again
  // after each failure. The loading screen must not stay up either.
  TapClose();
  EXPECT_FALSE(LoadingManager::instance().on);

  game.server().Operate().SetStatus(server::ServerStatus::Maintenance);
  TapClose();
  EXPECT_TRUE(ServerNotice::instance().frozen());
  EXPECT_EQ(Stored(), "none");
}

TEST_F(SafeBox, AChangeOfTheBagClosesIt) {
  OpenWith("SafeBoxLimit", 0);
  bag().ItemAdd_Code(0, 1, false);
  EXPECT_EQ(LastToast(), Localize("Inventory_13"));
  game.WaitForReplies();
  EXPECT_FALSE(safe().on);
  // An empty box is written as a single space, so the save did take place.
  EXPECT_EQ(Stored(), " ");
}

}  // namespace
}  // namespace game
