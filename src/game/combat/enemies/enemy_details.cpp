/*
 * Fills the enemy pop-up from a row of the enemy table and works out the combat power it shows.
 * One list of nine stats feeds both the power and the text lines, so the two cannot drift apart.
 * Opening also registers `Close` with the back stack, and closing takes it off again.
 */
#include "game/combat/enemies/enemy_details.h"

#include "game/characters/totals/combat_power_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/enemy.h"

namespace game {
namespace {

using enum Item_Ability_Type;

struct Stat {
  Item_Ability_Type kind;
  double value;
};

// The order must match `texts` in `OpenDetails`, which pairs the two by position.
std::array<Stat, 9> StatsOf(const Enemy& enemy) {
  const auto stat = [](Item_Ability_Type kind, auto value) { return Stat{kind, static_cast<double>(value)}; };
  return {stat(체력, enemy.maxHealth),
          stat(공격력, enemy.damage),
          stat(방어력, enemy.def),
          stat(치명확률, enemy.critical),
          stat(치명공격력, enemy.criticalDamage),
          stat(방어관통력, enemy.penetration),
          stat(피해감소, enemy.damageDecrease),
          stat(회피율, enemy.evade),
          stat(흡혈, enemy.bloodshed)};
}

}  // namespace

EnemyDetails::EnemyDetails() : popupController(Overlays(), "enemyDetails", "combat/EnemyDetails.qml") {}

// Each stat is rated against a fifth of damage, defence and health together: 100, 50 and 850 give
// 200. The cast makes the sum a floating-point one, so large integers cannot overflow. The total
// is then cut to a tenth.
double EnemyDetails::GetCombatPower(const Enemy& enemy) {
  const double main = (enemy.damage + static_cast<double>(enemy.def) + enemy.maxHealth) / 5;
  double sum = 0;
  for (const auto& [kind, value] : StatsOf(enemy))
    sum += CombatPowerManager::GetAbilityCombatPowerWithDouble(Code(kind), main, value);
  return sum * 0.1;
}

std::string EnemyDetails::Background(bool boss) {
  // Borrows the item-grade pictures: SS for a boss, C for the rest.
  return InventoryManager::instance().background_Images.at(Code(boss ? ItemGrade::SS : ItemGrade::C));
}

void EnemyDetails::OpenDetails(const Enemy& enemy, bool boss) {
  background.picture = Background(boss);
  icon.picture = enemy.image;
  t_Name.text = enemy.name;
  t_Type.text = Localize(boss ? "Enemy_112" : "Enemy_113");
  t_CombatPower.text = GameSystem::TranslateNumber(GetCombatPower(enemy));

  const std::array texts{&t_Health,      &t_Damage,         &t_DefensePower, &t_Critical, &t_CriticalPower,
                         &t_Penetration, &t_DamageDecrease, &t_Evade,        &t_Bloodshed};
  const auto stats = StatsOf(enemy);
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i]->text = ItemDB::OptionValueLocalization(Code(stats[i].kind), stats[i].value);

  popupController.Open();
  // `Close` must remove this same pair of object and method.
  BackStack::PushBackStack(this, &EnemyDetails::Close);
}

void EnemyDetails::Close() {
  popupController.Close();
  BackStack::NormalPopBackStack(this, &EnemyDetails::Close);
}

}  // namespace game
