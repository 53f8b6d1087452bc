/*
 * Runs the check made before an arena match through a table of states, from several reasons to
 * refuse at once down to none. Each row goes to duel::RefuseMatch with a callback, and the return
 * value, the toast left standing and the callback's use are compared with the row. The diamonds
 * and the fighting flag live in shared singletons, so each pass sets both anew.
 */
#include "game/social/arena/fighter_choice.h"

#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/shell/hub.h"
#include "support/game_test.h"

namespace game {
namespace {

class ArenaMatchRefusals : public support::MainSceneTest {};

// Every lobby asks in the same order: the first reason that holds is the one the player hears.
TEST_F(ArenaMatchRefusals, TheFirstReasonThatHoldsIsShown) {
  struct Case {
    duel::MatchState state;
    bool fighting;
    std::int64_t diamonds;
    const char* refusal;  // empty: the match may start
    bool choiceOpened;
  };
  constexpr int kPerDay = 10, kFree = 5;
  constexpr std::int64_t kPrice = 100;
  const auto state = [&](bool searching, int played, bool chosen) {
    return duel::MatchState{.searching = searching,
                            .played = played,
                            .perDay = kPerDay,
                            .freeMatches = kFree,
                            .price = kPrice,
                            .fighterChosen = chosen};
  };
  // Up to the sixth, each row clears the reason that stopped the row before and leaves later ones
  // standing: with no fighter chosen and no diamonds, PVP_5 must win over Artifact_8. The last row
  // has 4 matches played, one below the free limit of 5, so an empty purse does not matter.
  const std::vector<Case> cases{
      {state(true, kPerDay, false), true, 0, "Additional_342", false},
      {state(false, kPerDay, false), true, 0, "PVP_3", false},
      {state(false, kPerDay, false), false, 0, "PVP_4", false},
      {state(false, kFree, false), false, 0, "PVP_5", true},
      {state(false, kFree, true), false, kPrice - 1, "Artifact_8", false},
      {state(false, kFree, true), false, kPrice, "", false},
      {state(false, kFree - 1, true), false, 0, "", false},
  };
  GoodsManager& goods = GoodsManager::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "played " << c.state.played << ", expecting \"" << c.refusal << '"');
    goods.Goods_Decrease(Goods::Diamond, goods.GetGoods(Goods::Diamond), true);
    if (c.diamonds > 0) goods.Goods_Increase(Goods::Diamond, c.diamonds, true);
    PlayerController::instance().fighting = c.fighting;
    Toast("PVP_2");  // something else first, so that a refusal shows as a change
    bool opened = false;
    const bool refused = duel::RefuseMatch(c.state, [&] { opened = true; });
    PlayerController::instance().fighting = false;
    EXPECT_EQ(refused, *c.refusal != '\0');
    EXPECT_EQ(LastToast(), Localize(*c.refusal ? c.refusal : "PVP_2"));
    EXPECT_EQ(opened, c.choiceOpened);
  }
}

}  // namespace
}  // namespace game
