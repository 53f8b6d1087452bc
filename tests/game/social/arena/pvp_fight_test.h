#pragma once

#include <memory>

#include "../../combat/fight_test.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_action_bar.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_map.h"
#include "game/social/arena/pvp_skill_operator.h"

namespace game {

// Two arena fighters on open ground of the first field, frozen until the test lets them go, with the
// fight's screen and a match that only counts damage. No chance comes true unless the test says so.
class PVPFightTest : public FightTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fighter of that class with 100 attack and 1000 health and mana, placed `x` metres to the side of the
  // player's spot, facing the other side.
  PVPController& Spawn(PVPTeam team, PlayerClass playerClass = PlayerClass::전사, float x = 0);
  PVPController& red() { return *red_; }
  PVPController& blue() { return *blue_; }
  // Sets those totals, and fills the bars.
  static void SetTotals(PVPController& fighter,
                        std::initializer_list<std::pair<Item_Ability_Type, int>> totals);
  // Every whole-number roll of 0 to 1000 gives `roll`, and every roll of 0 to 9 gives 9.
  void FixRolls(int roll);
  // A skill of the fighter's class table, on slot `slot` from 0, at `level`.
  static PVPSKill& GiveSkill(PVPController& fighter, int id, int level = 1, int slot = 0);
  void Release() {
    red_->allStop = false;
    blue_->allStop = false;
  }
  // Lets the game run until `done` holds, for at most `seconds`.
  bool RunUntil(const std::function<bool()>& done, double seconds);

  // The arena lobby's.
  PVPActionBar* hud = nullptr;
  PVPMap* match = nullptr;
  engine::Object* room = nullptr;

 private:
  engine::Handle<PVPController> red_, blue_;
};

}  // namespace game
