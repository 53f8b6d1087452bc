#include "support/bag_test.h"

#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/tables/world/enemy_db.h"

namespace support {

void BagTest::DropASword(game::ItemGrade grade) {
  game::Enemy& row = game::EnemyDB::instance().enemys.at(0);
  row.dropItemGrade = grade;
  game::PlayerController& player = game::PlayerController::instance();
  game::EnemyController& enemy = game::Spawner::instance().Place(row, 0, player.object().position());
  game.Step();
  engine::Random& rolls = game.app().random();
  rolls.Fix(0, 1001, 0);
  rolls.Fix(0, 101, 1);
  rolls.Fix(0, 3, Code(game::Item_Type::무기));
  rolls.Fix(0, 4, 0);
  enemy.currentHp = 1;
  enemy.TakeDamage(player.ability, nullptr, 0, 0);
  rolls.ClearScript();
}

void BagTest::RestoreFromTheServer() {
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
