/*
 * Stages fights and photographs them at a chosen moment of a blow. `FightOn` goes to a field, fits
 * the hero's abilities to the enemies there and starts automatic combat; `ShootBlow` then waits
 * for an attack effect and counts frames from it. The entries vary the class, the land, the
 * opponent or the companion around these two steps. The tutorial is the exception, as it loads its
 * own scene and keeps the hero's abilities.
 */
#include "driver/fights.h"
#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/characters/level/level_system.h"
#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/enemy_details.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/item_record.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/tables/world/enemy_db.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"

using namespace game;
using enum Item_Ability_Type;

namespace {

// Lets the player match the enemies of that field, whatever its level.
void FightOn(driver::Game& game, int mapCode) {
  driver::GoToField(game, mapCode);
  // A level-up would bring back its real totals.
  for (Enemy& row : EnemyDB::instance().enemys) row.getExp = 0;
  // The first enemy in use is the measure for the whole field, so the map must already have one
  // when this is read.
  const Enemy& enemy = *Spawner::instance().UseList.at(0)->info;
  Ability& ability = PlayerController::instance().ability;
  // An enemy with 800 health gives an attack of 100, about eight plain blows. One that deals 20
  // gives the hero 600 health, about thirty blows.
  ability.total_Ability[Code(공격력)] = static_cast<std::int64_t>(enemy.maxHealth / 8);
  ability.total_Ability[Code(체력)] = static_cast<std::int64_t>(enemy.damage * 30);
  ability.total_Ability[Code(치명확률)] = 300;
  ability.total_Ability[Code(치명공격력)] = 500;
  // These two follow the writes above, so that the hero fights with the new totals.
  ability.DefaultInit();
  ability.SetDamage();
  game.Tap("actions/auto");
}

// Shoots so many frames after the hero begins to show that blow of its chain.
void ShootBlow(gallery::Stage& stage, driver::Game& game, const std::string& name, int blow, int frames) {
  const HeroController& hero = HeroController::instance();
  const engine::Object& effect = *hero.attackEffects[Code(hero.playerClass)].attackEffect.at(blow);
  // An effect already showing is at an unknown frame. Waiting until it is gone and then until it
  // returns starts the count at the beginning of a blow, so `frames` means the same in every run.
  game.WaitUntil([&] { return !effect.active(); });
  game.WaitUntil([&] { return effect.active(); }, 60, "a blow");
  stage.Shoot(name, frames * engine::kStep);
}

void ShootFight(gallery::Stage& stage, driver::Game& game, PlayerClass playerClass, int mapCode) {
  game.EnterMainScene(Code(playerClass));
  FightOn(game, mapCode);
  game.Wait(3);
  ShootBlow(stage, game, "swing", 1, 5);
  ShootBlow(stage, game, "finisher", 2, 9);
}

}  // namespace

GALLERY(combat_warrior) { ShootFight(stage, game, PlayerClass::전사, 1); }
GALLERY(combat_assassin) { ShootFight(stage, game, PlayerClass::암살자, 8); }
GALLERY(combat_magician) { ShootFight(stage, game, PlayerClass::마법사, 20); }
GALLERY(combat_hunter) { ShootFight(stage, game, PlayerClass::헌터, 39); }

GALLERY(combat_boss) {
  game.EnterMainScene();
  FightOn(game, 44);
  Enemy boss;
  // Starts from the field's enemy, whose strength the hero was just fitted to, and takes only
  // name, prefab and image from the boss's row.
  boss.Copy(*Spawner::instance().UseList.at(0)->info);
  const Enemy& looks = BossMonsterDB::instance().bossMonsters.at(4).boss_info;
  boss.name = BossMonsterDB::instance().bossMonsters.at(4).name;
  boss.enemyPrefab = looks.enemyPrefab;
  boss.image = looks.image;
  // Against the fitted hero this means about 16 plain blows to fell the boss, and 30 / 4 = 7.5 of
  // its blows to fell the hero.
  boss.maxHealth *= 2;
  boss.damage *= 4;
  // Clears the field first, so that the boss is the only opponent in the picture.
  Spawner::instance().RemoveAll();
  PlayerController& player = PlayerController::instance();
  Spawner::instance().Place(boss, 0, player.object().position() + engine::Vec3{-2, 0, 6}, true);
  game.Wait(3);
  ShootBlow(stage, game, "fight", 1, 7);

  EnemyDetails::instance().OpenDetails(boss, true);
  stage.Shoot("details");
  game.Back();
  // Now 4 * 100 = 400 times the field enemy's damage, against health for about 30 of its blows, so
  // the death comes quickly.
  boss.damage *= 100;
  game.WaitUntil([&] { return player.deathOn; });
  stage.Shoot("death", 2.6);
  // Removes the boss while the local record it was placed from still exists.
  Spawner::instance().RemoveAll();
}

GALLERY(combat_companion) {
  game.EnterMainScene();
  // Changes only the running game. The level is saved further down, before the scene is entered
  // again, or the second half would lose it.
  LevelSystem::instance().level = 30;
  SoldierManager::instance().Open();
  stage.Shoot("nobody");

  driver::AddRelative(game, 1, Code(PlayerClass::헌터), 18);
  driver::AddRelative(game, 2, Code(PlayerClass::마법사), 42);
  using enum Detail_Type;
  ItemRecordWriter worn;
  // The ring stands twice in the list, so two are worn. Reinforcement runs from 0 to 4: a kind
  // with code 7 gets 2.
  for (const Detail_Type kind : {스태프, 상의, 하의, 신발, 반지, 반지, 날개})
    worn.Add({.itemCode = driver::PieceCode(kind, ItemGrade::S),
              .equip_status = true,
              .level = 9,
              .reinforce = Code(kind) % 5});
  const DataManager& data = DataManager::instance();
  // Slot 2 is the second relative added above, so the equipment and the combat power belong to
  // that one.
  storage::Save(data.SlotPath(2, SlotFile::Inventory), "EquipItemData", worn.Finish());
  storage::Save(data.SlotPath(2, SlotFile::Character), "CombatPower", 48210);
  storage::Save(data.characterSaveFile, "Level", 30);
  game.EnterMainScene();
  SoldierManager::instance().Open();
  game.Tap("soldier/beCharacter/join");
  stage.Shoot("window");

  game.Back();
  FightOn(game, 2);
  game.Wait(3);
  ShootBlow(stage, game, "field", 1, 5);
}

GALLERY(combat_tutorial) {
  engine::LoadScene(kTutorialScene);
  game.WaitForScene(kTutorialScene);
  game.Tap("actions/auto");
  ShootBlow(stage, game, "", 1, 7);
}

// A fight in a field of each land, to see that the blows, numbers and bars read on its ground.
GALLERY(combat_themes) {
  constexpr int kLands = 10;
  constexpr int kFieldsPerLand = 6;
  for (int land = 0; land < kLands; ++land) {
    game.EnterMainScene();
    // Picks a field inside each land: land 0 gives map 2, land 3 gives 20 and land 9 gives 56.
    FightOn(game, land * kFieldsPerLand + 2);
    game.Wait(3);
    ShootBlow(stage, game, fmt::format("land-{}", land), 1, 6);
  }
}
