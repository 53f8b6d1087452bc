/*
 * Turns one kill into experience, items, counters and drop lines. PayKill picks the path by place:
 * a field kill and a farming kill run through their own series of separate rolls, while another
 * mode is told of the kill and may pay experience for its floor. Experience goes through
 * PayExperience on all three paths, and item prizes other than equipment go through Grant, which
 * books the item before announcing it. The farming path also adds experience, leaves, material
 * boxes and equipment to the counters of the current run.
 */
#include "game/combat/enemies/kill_rewards.h"

#include <algorithm>

#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/level/level_system.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/fighters/damage_rules.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/hero_controller.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/inventory/drop_item_alert.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/progression/quests/repeat_quest_manager.h"
#include "game/shell/hub/drop_alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/farming_field/farming_field_info.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/engine/effect.h"

namespace game {
namespace {

using engine::RandomInt;
using engine::Saturate;

// Chances per mille, before the drop coupon doubles them.
constexpr int kFieldEquipmentChance = 20;
constexpr int kFarmEquipmentChance = 25;
constexpr int kTokenChance = 5;
constexpr int kMaterialChance = 100;
constexpr int kMostEquipmentChance = 500;
constexpr int kMostMaterialChance = 700;
// One in so many.
constexpr int kBetterGradeOdds = 101;
constexpr int kRiceCakeOdds = 1800;
constexpr int kGoldBoxOdds = 1000;
constexpr int kStageTicketOdds = 1000;
// The guardian pays a leaf, and on a lucky roll an opal, for every so many stages.
constexpr int kStagesPerLeaf = 10;
constexpr int kStagesPerOpal = 1000;
constexpr int kOpalPercent = 10;
// A material box is of the middle grade in (stage + 150) of 3000 cases.
constexpr int kMiddleBoxBase = 150;
constexpr int kMiddleBoxOdds = 3000;

const Ability& PlayerAbility() { return HeroController::instance().ability; }

// Doubles only what it is given, so callers add their bonuses afterwards to keep them undoubled.
// The one-in-many rolls pass 1, which makes a rice cake 2 in 1800 with the coupon.
int WithCoupon(int chance) { return BuffCouponManager::instance().dropCouponOn ? chance * 2 : chance; }

void DropLine(std::string text) { GameSystem::instance().dropAlertManager->Alert(std::move(text)); }

void Grant(EtcItems code, int count, std::string line) {
  InventoryManager::instance().EtcItem_Incerease(code, count, false);
  DropLine(std::move(line));
}

// The bonus is cut to a whole number before the coupon multiplies the sum: a base of 250 with 15 %
// more gives 250 + 37 = 287, then the multiplier. Returns what was credited, so that the farming
// run can count the same amount.
std::int64_t PayExperience(std::int64_t base) {
  const float bonus = PlayerAbility().Share(Item_Ability_Type::경험치증가) * static_cast<float>(base);
  const double raised = static_cast<double>(base) + std::trunc(bonus);
  const auto exp = Saturate<std::int64_t>(raised * BuffCouponManager::instance().KillExpMultiplier());
  LevelSystem::instance().OnEnemyKilled(exp);
  return exp;
}

void ShowDrop(const EnemyController& enemy, const Item_info& piece) {
  engine::PlayEffect("drop", enemy.object().position()).tint =
      InventoryManager::instance().grade_Colors.at(Code(piece.grade));
  // The rare sound is for a piece above the enemy's usual grade, not for a high grade as such.
  SoundManager::instance().Play(piece.grade > enemy.info->dropItemGrade ? "drop_rare" : "drop");
}

// Returns the row of what dropped, also when a full bag lost it; null for no drop.
const Item_info* RollEquipment(const EnemyController& enemy, int baseChance) {
  // Each point adds 0.05 % of the base chance. With a total of 1000 and a base of 20 the bonus is
  // 10, so the chance is 30, or 50 with the coupon, which leaves the bonus alone.
  const float bonus = static_cast<float>(PlayerAbility().Total(Item_Ability_Type::드랍율증가)) * 0.0005f;
  const double chance = WithCoupon(baseChance) + std::trunc(bonus * static_cast<float>(baseChance));
  // Rolls run from 0 to 1000, so a chance of 30 wins on 0 to 29. The cap is applied last, after
  // coupon and bonus.
  if (RollPerMille() >= std::min<double>(chance, kMostEquipmentChance)) return nullptr;

  InventoryManager& bag = InventoryManager::instance();
  // One roll in 101 raises the grade by a step. The cap in the next line keeps an SSS enemy from
  // asking for a grade beyond the last.
  const int grade = Code(enemy.info->dropItemGrade) + (RandomInt(0, kBetterGradeOdds) == 0 ? 1 : 0);
  const int code = bag.ItemDropByJob(std::min(grade, Code(ItemGrade::SSS)));
  const Item_info& row = ItemDB::instance().items_info.at(code);
  // The order decides the fate of the piece: levelling up gets the first claim, decomposition is
  // tried only if that declines, and the bag only if both do. Neither of the first two needs room
  // in the bag.
  if (LevelUpManager::instance().AutoLevelUp(code) || DecomManager::instance().AutoDecom(code)) {
    DropItemAlert::instance().OpenWithCode(code);
  } else if (bag.InventoryLimitCheck(1)) {
    DropItemAlert::instance().Open(*bag.ItemAdd_Code(code, 1, false));
  } else {
    // A lost piece gets no light or sound, but its row still reaches the farming counters.
    return &row;
  }
  ShowDrop(enemy, row);
  return &row;
}

void RollToken() {
  if (RollPerMille() >= WithCoupon(kTokenChance)) return;
  const std::string token = RepeatQuestManager::instance().TokenReward();
  // An empty answer means that there is no token to announce.
  if (!token.empty()) DropLine(Localize("Enemy_101", token));
}

void RollRiceCake() {
  if (RandomInt(0, kRiceCakeOdds) < WithCoupon(1)) Grant(EtcItems::떡국, 1, Localize("Additional_407"));
}

void RollGoldBox() {
  if (RandomInt(0, kGoldBoxOdds) < WithCoupon(1))
    Grant(EtcItems::골드상자, 1, Localize("골드 상자를 획득했습니다"));
}

void CountInBook(const Enemy& enemy) {
  // A mode's copy of a row knows nothing of the book.
  EnemyDB& book = EnemyDB::instance();
  // The count is kept by id in the book's own row, and stops once that row's survey reward is set.
  if (!book.enemys.at(enemy.id).survey_Reward) book.KillCount_Incerease(enemy.id);
}

void CountForGuide() { GuideQuestManager::instance().Report(GuideQuestType::몬스터처치, 1); }

void PayFieldKill(const EnemyController& enemy) {
  PayExperience(enemy.info->getExp);
  // The result is ignored here, since only a farming run counts its equipment.
  RollEquipment(enemy, kFieldEquipmentChance);
  RepeatQuestManager::instance().KillCount();
  RollToken();
  CountInBook(*enemy.info);
  RollRiceCake();
  QuestCount::Kill(*enemy.info);
  RollGoldBox();
  CountForGuide();
}

// Everything scales with the stage by whole division: stage 2500 pays 250 leaves and 5000 gold,
// and in one case of ten 2 opals as well. The totals are updated before ProgressRefresh is called.
void PayGuardian(FarmingFieldManager& farm, FarmingYields& run) {
  const int leaves = farm.currentStage / kStagesPerLeaf;
  Grant(EtcItems::찢어진양피지, leaves, Localize("Enemy_109", leaves));
  const int gold = 2 * farm.currentStage;
  GoodsManager::instance().Goods_Increase(Goods::Gold, gold, false);
  DropLine(Localize("Enemy_110", gold));
  if (RandomInt(0, 100) < kOpalPercent) {
    const int opals = farm.currentStage / kStagesPerOpal;
    Grant(EtcItems::중급재료선택상자, opals, Localize("Additional_230", opals));
    farm.opalCount += opals;
  }
  farm.leafCount += leaves;
  farm.ProgressRefresh();
  run.leafPerMinute += leaves;
}

void RollMaterials(FarmingFieldManager& farm, FarmingYields& run) {
  // Two more cases in a thousand per stage: stage 50 gives 200, or 300 with the coupon. The limit
  // of 700 is reached at stage 300, with the coupon at 250.
  if (RandomInt(0, 1000) >=
      std::min(WithCoupon(kMaterialChance) + 2 * farm.currentStage, kMostMaterialChance))
    return;
  const int boxes = farm.material2x ? 2 : 1;
  // Stage 150 makes 300 of 3000 boxes middle ones; from stage 2850 on they all are. The doubling
  // changes the number of boxes, not their grade.
  if (RandomInt(0, kMiddleBoxOdds) < farm.currentStage + kMiddleBoxBase) {
    Grant(EtcItems::중급재료상자, boxes, Localize(farm.material2x ? "Enemy_105" : "Enemy_104", boxes));
    farm.middleMatCount += boxes;
    run.middleMatPerMinute += boxes;
  } else {
    Grant(EtcItems::하급재료상자, boxes, Localize(farm.material2x ? "Enemy_107" : "Enemy_106", boxes));
    farm.lowMatCount += boxes;
    run.lowMatPerMinute += boxes;
  }
  farm.ProgressRefresh();
}

// The high counter is only for a lucky drop from an enemy of the middle grade.
void CountEquipment(FarmingYields& run, ItemGrade dropped, ItemGrade usual) {
  if (dropped == ItemGrade::C) ++run.lowItemPerMinute;
  if (dropped == ItemGrade::B) ++run.middleItemPerMinute;
  if (dropped == ItemGrade::A && usual != dropped) ++run.highItemPerMinute;
}

void PayFarmKill(const EnemyController& enemy) {
  FarmingFieldManager& farm = FarmingFieldManager::instance();
  // Needs a run in progress that keeps farming yields; a run of another kind makes the cast throw.
  auto& run = dynamic_cast<FarmingYields&>(*DungeonManager::instance().run);
  run.expPerMinute += PayExperience(enemy.info->getExp);
  // The guardian's experience is already counted, but it skips the book, the equipment and the
  // other rolls below.
  if (enemy.isBoss) return PayGuardian(farm, run);

  CountInBook(*enemy.info);
  RollMaterials(farm, run);
  if (const Item_info* piece = RollEquipment(enemy, kFarmEquipmentChance))
    CountEquipment(run, piece->grade, enemy.info->dropItemGrade);
  // The drop coupon has no part in this roll.
  if (RandomInt(0, kStageTicketOdds) == 0) Grant(EtcItems::수확의신전단계상승권, 1, Localize("Enemy_108"));
  RollRiceCake();
  RollGoldBox();
  CountForGuide();
}

}  // namespace

void PayKill(const EnemyController& enemy) {
  if (!InDungeon()) return PayFieldKill(enemy);
  if (CurrentMode() == DungeonType::파밍필드) return PayFarmKill(enemy);

  DungeonManager& modes = DungeonManager::instance();
  // The mode hears of the kill before any experience is paid. That experience comes from the run's
  // current floor, not from the enemy's own row.
  modes.EnemyKill(enemy.isBoss);
  if (CurrentMode() == DungeonType::경험치던전) modes.run->AddExp(PayExperience(modes.run->FloorExp()));
}

}  // namespace game
