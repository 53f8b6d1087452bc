/*
 * Fills an enemy portrait from a row that it copies into itself, and opens the details of that
 * copy; a slot whose enemy has no name opens nothing.
 */
#include "game/combat/enemies/enemy_slot.h"

#include "game/combat/enemies/enemy_details.h"

namespace game {

EnemySlot::EnemySlot(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { DetailOpen(); }) {}

void EnemySlot::Set(const Enemy& row, bool isBoss) {
  enemy.Copy(row);
  boss = isBoss;
  bossMark.SetActive(boss);
  background.picture = EnemyDetails::Background(boss);
  icon.picture = row.image;
}

void EnemySlot::DetailOpen() {
  if (!enemy.name.empty()) EnemyDetails::instance().OpenDetails(enemy, boss);
}

}  // namespace game
