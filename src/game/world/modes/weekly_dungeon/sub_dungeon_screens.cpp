/*
 * Shows a stage of the weekly dungeon in the lobby: its title, powers, enemies and rewards, with
 * the count of tokens held. The manager calls ShowStage whenever it refreshes, and uses
 * StageRewards for the clear pop-up too.
 */
#include "game/world/modes/weekly_dungeon/sub_dungeon_screens.h"

#include "game/combat/enemies/enemy_details.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/content/content.h"
#include "platform/engine/maths.h"

namespace game {
namespace {

// A tenth of the boss's power, as the single-precision tenth widens.
const double kShareOfBossPower = 0.1f;

// Uses Saturate because a plain cast of a double too large for the type is undefined: a power of
// 1e20 gives a tenth of 1e19, above the limit of about 9.2e18.
std::int64_t RecommendedPower(const DungeonDB::Dungeon& stage) {
  return engine::Saturate<std::int64_t>(EnemyDetails::GetCombatPower(stage.boss_info) * kShareOfBossPower);
}

void ShowReward(EtcItemSlot& slot, const LimitTowerDB::Reward& reward) {
  slot.Set(reward.type, reward.count);
  // Set again at each call, so a slot hidden for one stage returns for another that pays.
  slot.SetActive(reward.count > 0);
}

}  // namespace

void StageRewards::Set(const DungeonDB::Dungeon& stage) {
  ShowReward(reward_1, stage.reward_1);
  ShowReward(reward_2, stage.reward_2);
  gold.t_Count.text = GameSystem::TranslateNumber(stage.gold);
  exp.t_Count.text = GameSystem::Comma_Set(static_cast<double>(stage.exp));
}

TokenHolding::TokenHolding(ui::Widget& parent, std::string name, EtcItems item)
    : Panel(parent, std::move(name)), item(item) {}

// The lambdas capture the manager that the parameter refers to, which outlives the constructor
// call.
SubDungeonManager::Screens::Screens(SubDungeonManager& lobby)
    : lobby(lobby),
      panel("weeklyDungeon", "modes/WeeklyDungeon.qml", content::Settings("weekly")["levelLimit"].AsInt(),
            [&lobby] { lobby.Open(); }),
      ClearPopup(Windows(), "weeklyDungeonClear", "modes/WeeklyDungeonClear.qml"),
      leave(ClearPopup, "leave", [&lobby] { lobby.LeaveDungeon(false); }) {}

void SubDungeonManager::Screens::ShowStage(int stage) {
  // The tokens are filled in before the stage is tested, so they stay current even when no stage
  // is left.
  const ErcItem_info& token = EtcItemDB::instance().Row(blackToken.item);
  blackToken.image.picture = token.image;
  t_BlackToken.text = std::to_string(token.count);

  detailGO.SetActive(lobby.HasStage(stage));
  maxGO.SetActive(!detailGO.active());
  // The lookup below does not check its index, so a missing stage must end here.
  if (!detailGO.active()) return;
  const DungeonDB::Dungeon& row = DungeonDB::instance().dungeons[stage];
  t_Title.text = Localize("WeekDungeon_4") + " " + Localize("WeekDungeon_5", stage);
  ShowOwnPower(t_My_CP);
  ShowRecommendedPower(t_Recommend_CP, static_cast<double>(RecommendedPower(row)));
  rewards.Set(row);
  enemy_1.Set(row.enemy_info, false);
  boss.Set(row.boss_info, true);
}

}  // namespace game
