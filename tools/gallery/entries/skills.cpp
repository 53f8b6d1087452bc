/*
 * Shoots the skill book, the skill bar in the field, and the attacks and buffs of four classes.
 * The class entries only supply a class and a list of moments to ShootClass, which does the
 * tapping and shooting. Skills are granted through the driver first, because the book and the bar
 * are then used by taps as a player would.
 */
#include "driver/skills.h"

#include "driver/fights.h"
#include "gallery/gallery.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "game/inventory/goods_manager.h"

namespace {

using namespace game;
using driver::GiveSkill;

// The tab goes first, as the entry of a skill is tapped on the tab that holds it.
void Select(driver::Game& game, int id) {
  game.Tap(driver::SkillTab(id));
  game.Tap(driver::SkillEntry(id));
}

// Each attack of a class on the book's stage, at a moment that shows it well; then its four buffs at once.
void ShootClass(gallery::Stage& stage, driver::Game& game, PlayerClass playerClass,
                std::initializer_list<std::pair<int, double>> moments) {
  // A Chinese run ends here without a picture, before a scene is entered, so the classes are shot
  // in Korean only.
  if (stage.chinese()) return;
  game.EnterMainScene(Code(playerClass));
  game.Tap("hud/top/skills/open");
  // The pair {5, 0.42} selects skill 5, lets the game run for 0.42 seconds and, for the warrior,
  // saves skills_warrior-5.kr.png. A changed animation may need a new time here.
  for (const auto& [id, seconds] : moments) {
    Select(game, id);
    stage.Shoot(std::to_string(id), seconds);
  }
  game.Back();

  int slot = 0;
  // Set before the loop, so that there is mana for four casts in a row.
  PlayerController::instance().ability.currentMp = 1000;
  for (const int id : {4, 10, 16, 22}) {
    // GiveSkill counts slots from 1 and the widget paths count from 0: skill 4 goes into slot 1
    // and is cast by tapping skillBar/slots/0.
    GiveSkill(id, 1, ++slot);
    game.Tap(fmt::format("skillBar/slots/{}", slot - 1));
  }
  stage.Shoot("buffs", 2);
}

}  // namespace

GALLERY(skill_book) {
  game.EnterMainScene();
  PlayerController::instance().classGrade = 2;
  GoodsManager::instance().Goods_Increase(Goods::SkillPoint, 37, true);
  GoodsManager::instance().Goods_Increase(Goods::Diamond, 1250, true);
  // Skills given without a slot number, such as 1, 7 and 12, stand beside ones given a place on
  // the bar.
  GiveSkill(1, 30);
  GiveSkill(4, 7, 1);
  GiveSkill(5, 18, 2);
  GiveSkill(7, 12);
  GiveSkill(11, 6, 4);
  GiveSkill(12, 9);
  game.Tap("hud/top/skills/open");
  game.Tap(driver::SkillEntry(12));
  stage.Shoot("attack", 0.8);
  game.Tap("skills/details/register");
  stage.Shoot("picker");
  game.Tap("skills/tabs/1");
  stage.Shoot("mastered");
  game.Tap(driver::SkillEntry(4));
  stage.Shoot("buff", 0.6);
  game.Tap("skills/reset");
  stage.Shoot("reset");
}

GALLERY(skill_bar) {
  game.EnterMainScene();
  driver::GoToField(game, 1);
  PlayerController& player = PlayerController::instance();
  GiveSkill(21);
  SkillOperator::instance().UseResurection();
  game.Wait(3);
  GiveSkill(4, 1, 1);
  GiveSkill(24, 1, 2);
  GiveSkill(6, 1, 3);
  GiveSkill(5, 1, 4);
  player.ability.currentMp = 1000;
  // Puts the player two units to the right of the first object in the spawner's list, keeping the
  // player's rotation, so the skills tapped next are used close to it.
  player.Place(Spawner::instance().UseList.at(0)->object().position() + engine::kRight * 2.0f,
               player.object().rotation());
  // Slots 0 to 2 hold skills 4, 24 and 6. Skill 5 sits in the fourth slot and is not tapped, so
  // the bar shows it unused next to the others.
  for (const char* slot : {"0", "1", "2"}) game.Tap(std::string("skillBar/slots/") + slot);
  stage.Shoot({}, 0.62);
}

GALLERY(skills_warrior) {
  ShootClass(
      stage, game, PlayerClass::전사,
      {{5, 0.42}, {6, 0.65}, {11, 0.85}, {12, 1}, {17, 0.62}, {18, 1.1}, {23, 1}, {24, 0.7}, {27, 0.8}});
}

GALLERY(skills_assassin) {
  ShootClass(stage, game, PlayerClass::암살자,
             {{5, 0.42},
              {6, 0.65},
              {11, 0.55},
              {12, 0.98},
              {17, 0.95},
              {18, 1.6},
              {23, 0.95},
              {24, 0.82},
              {27, 1.05}});
}

GALLERY(skills_magician) {
  ShootClass(
      stage, game, PlayerClass::마법사,
      {{5, 0.8}, {6, 1.05}, {11, 0.42}, {12, 1.05}, {17, 0.65}, {18, 0.9}, {23, 1.2}, {24, 1.15}, {27, 1.2}});
}

GALLERY(skills_hunter) {
  ShootClass(
      stage, game, PlayerClass::헌터,
      {{5, 0.65}, {6, 0.7}, {11, 0.95}, {12, 1.25}, {17, 0.7}, {18, 0.9}, {23, 1.3}, {24, 1.12}, {27, 0.5}});
}
