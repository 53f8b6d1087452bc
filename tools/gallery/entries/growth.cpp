/*
 * Shoots the screens of character growth: level and blessings, stats, talents, staged growth,
 * artifacts and themes. The galleries enter at a set level and, where a screen needs more, write
 * the wanted state straight into the managers before opening it. Waits of kBannerSeconds keep
 * banners out of the shots that are not about them.
 */
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/characters/level/level_system.h"
#include "game/characters/staged_growth/pog_manager.h"
#include "game/characters/talents/sky_force_manager.h"
#include "game/characters/theme_growth/fog_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/world/map_db.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"

namespace {

using game::Goods;

// Long enough for a banner or a toast to have gone.
constexpr double kBannerSeconds = 3.5;

// A good third of the way through that level.
void ReachLevel(int level) {
  const std::vector<std::int64_t>& starts = game::ExpDB::instance().expList;
  game::LevelSystem& levels = game::LevelSystem::instance();
  driver::ReachLevel(level);
  // The driver gets to the level; this adds what is missing to three eighths of the way on. If the
  // level starts at 1,000 and the next at 1,800, the target is 1,000 + 800 * 3 / 8 = 1,300, less
  // the experience already held. The multiplication comes first because integer 3 / 8 would be 0.
  // The level needs a following entry in the table.
  levels.OnEnemyKilled(starts[level - 1] + (starts[level] - starts[level - 1]) * 3 / 8 - levels.exp);
}

void Give(Goods goods, std::int64_t amount) {
  game::GoodsManager::instance().Goods_Increase(goods, amount, true);
}

void Enter(driver::Game& game, int level) {
  game.EnterMainScene();
  ReachLevel(level);
  game.Wait(kBannerSeconds);
}

void OpenFromMenu(driver::Game& game, const std::string& entry) {
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/" + entry);
}

}  // namespace

GALLERY(growth_level) {
  Enter(game, 98);
  game::BuffCouponManager::instance().ExpCouponUse(1800);
  game::BuffCouponManager::instance().DropCouponUse(604800);
  game.Wait(kBannerSeconds);
  // No banner wait here, unlike in the shots after it, so that the level-up itself is in the
  // picture.
  ReachLevel(99);
  stage.Shoot("up");
  game.Tap("hud/status/level/portrait");
  stage.Shoot("info", kBannerSeconds);
  game.Back();
  ReachLevel(100);
  game.Tap("hud/blessings/offer");
  stage.Shoot("blessing", kBannerSeconds);
  game::CubeOriginBlessManager::instance().Grant(game::CubeOriginBlessManager::kFirstProduct);
  game.Tap("hud/top/menu/open");
  stage.Shoot("menu");
  game.Back();
  ReachLevel(200);
  game.Tap("hud/blessings/offer");
  stage.Shoot("blessing2", kBannerSeconds);
}

GALLERY(growth_stats) {
  Enter(game, 42);
  OpenFromMenu(game, "stats");
  game.Hold("stats/stats/0/plus", 3.5);
  // Applied before more points are added, so that the next shot has settled and pending points
  // together.
  game.Tap("stats/apply");
  game.Hold("stats/stats/1/plus", 1.5);
  game.Hold("stats/stats/4/plus", 1);
  stage.Shoot("pending", kBannerSeconds);
  game.Tap("stats/reset");
  stage.Shoot("reset");
}

GALLERY(growth_talents) {
  Enter(game, 42);
  game::LimitTowerManager::instance().currentFloor = 36;
  Give(Goods::SkyStone, 7);
  // A reference to the manager's own nodes: the levels below are written into it with no purchase
  // made.
  std::vector<game::SkyForceBase>& nodes = game::SkyForceManager::instance().skyForces;
  for (const auto& [node, level] : {std::pair{0, 5}, {1, 10}, {2, 4}, {6, 5}, {7, 2}, {12, 2}})
    nodes[node].level = level;
  OpenFromMenu(game, "talents");
  stage.Shoot("finished");
  game.Tap("talents/nodes/2");
  stage.Shoot("open");
  game.Tap("talents/nodes/8");
  stage.Shoot("locked");
  game.Tap("talents/reset");
  stage.Shoot("reset");
}

GALLERY(growth_staged) {
  Enter(game, 42);
  std::vector<game::POG>& lines = game::POGManager::instance().pogs;
  for (const auto& [line, level] : {std::pair{0, 500}, {1, 180}, {2, 420}, {3, 35}})
    lines[line].level = level;
  // The character's totals take in those levels, as they would have level by level.
  game::AbilityManager::instance().SetAll();
  game.Wait(kBannerSeconds);
  Give(Goods::Gold, 32'500);
  OpenFromMenu(game, "stagedGrowth");
  game.Tap("stagedGrowth/multiples/1");
  stage.Shoot();
  game.Tap("stagedGrowth/lines/3/levelUp");
  // A short delay, to catch the screen just after the purchase.
  stage.Shoot("bought", 0.2);
}

GALLERY(growth_artifacts) {
  Enter(game, 42);
  game::ArtifactManager& manager = game::ArtifactManager::instance();
  for (game::Artifact& artifact : manager.artifacts) {
    // Artifact 3 gets 200. The rest are scattered from 0 to 25 by their codes: code 1 gives 19 %
    // 26 = 19, code 2 gives 26 % 26 = 0.
    artifact.level = artifact.artifactCode == 3 ? 200 : (artifact.artifactCode * 7 + 12) % 26;
    artifact.amount = (artifact.artifactCode + 2) % 4;
  }
  // The levels were written straight into the artifacts, so the synergies are brought up to date
  // here.
  manager.SynergyRefresh();
  Give(Goods::Diamond, 12'400);
  OpenFromMenu(game, "artifacts");
  stage.Shoot({}, 1);
  game.Tap("artifacts/summonEleven");
  stage.Shoot("question");
  game.Tap("confirm/ok");
  stage.Shoot("summoned", 2);
}

GALLERY(growth_themes) {
  Enter(game, 42);
  game::mapTheme& forest = game::FOGManager::Theme(1);
  forest.level = 12;
  // The experience stands at exactly what entry 12, the one numbered like the current level, asks
  // for.
  forest.exp = forest.fog_info[12].condition_Exp;
  game::FOGManager& growth = game::FOGManager::instance();
  game.Get("themeGrowth").Show();
  growth.ThemeSelect(1);
  // The counts are set after the theme is selected and before Refresh, so that the shot shows
  // them.
  growth.expCounts = 11'000;
  growth.goldCount = 24'000;
  growth.Refresh();
  stage.Shoot();
  game.Tap("themeGrowth/batchSetting");
  stage.Shoot("batch");
}
