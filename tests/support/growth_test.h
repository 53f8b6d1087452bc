/*
 * Gives growth tests one-line access to the game's singletons for level, goods, ability totals and
 * combat power. The static helpers act on whichever game is current, while those that tap or
 * restart go through the fixture's own `game`.
 */
#pragma once

#include "driver/story.h"
#include "game/characters/level/level_system.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/tables/progress/level_dbs.h"
#include "platform/storage/storage.h"
#include "support/game_test.h"

namespace support {

// The main scene, with short ways to a character's level, wallet and totals.
class GrowthTest : public MainSceneTest {
 protected:
  static game::DataManager& Data() { return game::DataManager::instance(); }
  static game::LevelSystem& Levels() { return game::LevelSystem::instance(); }
  // Levels count from 1 and the list from 0, so level 1 reads entry 0 and level 20 reads entry 19.
  static std::int64_t StartOf(int level) { return game::ExpDB::instance().expList.at(level - 1); }
  static void ReachLevel(int level) { driver::ReachLevel(level); }

  static std::int64_t Held(game::Goods goods) { return game::GoodsManager::instance().GetGoods(goods); }
  static void Give(game::Goods goods, std::int64_t amount) {
    game::GoodsManager::instance().Goods_Increase(goods, amount, true);
  }

  // Returned by value, so a test can keep the totals from before a change and compare them with
  // those after it.
  static game::Totals Totals() { return game::PlayerController::instance().ability.total_Ability; }
  static std::int64_t Total(game::Item_Ability_Type kind) { return Totals()[Code(kind)]; }
  static std::int64_t Power() { return game::CombatPowerManager::instance().combatPower; }
  static void SetAll() { game::AbilityManager::instance().SetAll(); }

  void OpenFromMenu(const std::string& entry) {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/" + entry);
  }
  void Relaunch() {
    game.Restart();
    game.EnterMainScene();
  }
  // Compares with the localized text of the slug, so it suits messages without filled-in
  // arguments.
  void ExpectToast(std::string_view slug) { EXPECT_EQ(LastToast(), game::Localize(slug)); }
};

}  // namespace support
