/*
 * Stages a kill that drops a chosen piece, and a return to the main scene on the data the server
 * holds.
 */
#include "support/bag_test.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/enemy_db.h"

namespace support {

void BagTest::DropAPiece(game::ItemGrade grade, bool ring) {
  game::Enemy& row = game::EnemyDB::instance().enemys.at(0);
  row.dropItemGrade = grade;
  game::PlayerController& player = game::PlayerController::instance();
  game::EnemyController& enemy = game::Spawner::instance().Place(row, 0, player.object().position());
  game.Step();
  engine::Random& rolls = game.app().random();
  rolls.Fix(0, 1001, 0);
  rolls.Fix(0, 101, 1);
  rolls.Fix(0, 3, Code(ring ? game::Item_Type::장신구 : game::Item_Type::무기));
  if (ring) {
    // Rings rather than necklaces, then the first of their grade.
    rolls.Fix(0, 2, 1);
    rolls.Fix(0, static_cast<int>(game::ItemDB::instance().g_Rings.at(Code(grade)).items.size()), 0);
  } else {
    rolls.Fix(0, 4, 0);
  }
  // With one hit point left, this single blow kills. The rolls are fixed before it and the script
  // cleared after it, so later fights don't meet leftover values.
  enemy.currentHp = 1;
  enemy.TakeDamage(player.ability, nullptr, 0, 0);
  rolls.ClearScript();
}

void BagTest::RestoreFromTheServer() {
  // The replies are awaited before the restart, so the upload is finished when the local save is
  // deleted.
  data().CurrentCharacterSave(false);
  game.WaitForReplies();
  game.Restart();
  data().DeleteSaveFile();
  game.SignIn();
  data().DirectServerLoad();
  game.WaitForReplies();
  game.EnterMainScene();
}

}  // namespace support
