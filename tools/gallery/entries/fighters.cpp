/*
 * Stages a duel on an ordinary field, without going through the lobby. The gallery hides the usual
 * canvases, the player and the enemies and fills in the action bar by hand; Fighter then spawns
 * one controller for each side, both tied to that bar. They are released together and fight until
 * blue falls. The lobby's team lists, which Fighter fills, are emptied at the end.
 */
#include "driver/fights.h"
#include "driver/pieces.h"
#include "gallery/gallery.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/item_record.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_action_bar.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/arena/pvp_skill_operator.h"
#include "game/tables/skills/skill_db.h"
#include "game/world/modes/dungeon_manager.h"

using namespace game;
using enum Item_Ability_Type;

namespace {

// The worn records of a character of that weapon and grade.
std::string Worn(Detail_Type weapon, ItemGrade grade) {
  // Five pieces of one grade, the weapon and four of armour, each marked as worn.
  ItemRecordWriter worn;
  for (const Detail_Type kind :
       {weapon, Detail_Type::상의, Detail_Type::하의, Detail_Type::장갑, Detail_Type::신발})
    worn.Add({.itemCode = driver::PieceCode(kind, grade, 1), .equip_status = true});
  return worn.Finish();
}

// A fighter as a fight scene makes one: stats, look, shortcut skills and its side of the screen.
PVPController& Fighter(PVPActionBar& hud, PVPTeam team, PlayerClass playerClass, const char* skills,
                       const std::string& worn, engine::Vec3 place) {
  engine::Object& room = DungeonManager::instance().object();
  PVPController& fighter = PVPController::Spawn(room, team, &hud.HealthBar(team), &hud.ManaBar(team));
  // Abilities not named here stay at zero.
  AbilityTotals totals{};
  totals[Code(공격력)] = 4000;
  totals[Code(체력)] = 60000;
  totals[Code(마나)] = 3000;
  totals[Code(방어력)] = 900;
  totals[Code(치명확률)] = 250;
  totals[Code(치명공격력)] = 500;
  fighter.ability.healthMultiple = 2;
  fighter.ability.Init(totals);
  fighter.Set(team == PVPTeam::RED ? 0 : 1, Code(playerClass), 0, 2,
              team == PVPTeam::RED ? "120/70/40" : "30/30/40", 0);
  fighter.CharacterViewSet(team == PVPTeam::RED ? 0 : 1, worn, 0, -1, 2, 0, {});
  // One level for each skill in the class's table, so that the list fits the table whatever its
  // length; each level is 5.
  std::vector<int> levels(SkillTable::Of(playerClass).skill_info.size(), 5);
  fighter.skillOperator.LoadSkills(skills, levels, &hud);
  // Red looks along +x and blue along -x. As blue is placed 8 further along x, they face each
  // other.
  fighter.Place(place, engine::LookRotation({team == PVPTeam::RED ? 1.0f : -1.0f, 0, 0}));
  PVPManager& lobby = PVPManager::instance();
  (team == PVPTeam::RED ? lobby.redTeamPlayers : lobby.blueTeamPlayers).push_back(fighter);
  return fighter;
}

}  // namespace

GALLERY(fighters) {
  game.EnterMainScene();
  driver::GoToField(game, 1);
  GameSystem& screens = GameSystem::instance();
  for (ui::Canvas* canvas :
       {&screens.mainCanvas, &screens.joyStickCanvas, &screens.controllerUICanvas, &screens.menuCanvas_B})
    canvas->enabled = false;
  screens.pvpCanvas.enabled = true;
  PlayerController& player = PlayerController::instance();
  // The player object is switched off, not removed: its position still gives the place of the duel
  // below.
  player.object().SetActive(false);
  Spawner::instance().RemoveAll();

  PVPActionBar& hud = PVPManager::instance().actionBar();
  hud.Show();
  hud.t_RedNickname.text = "한결 검은바람";
  hud.t_CombatPower.text = GameSystem::TranslateNumber(1'200'000);
  hud.t_BlueNickname.text = "Moonlit 月下";
  hud.t_BlueCombatPower.text = GameSystem::TranslateNumber(980'000);
  hud.t_Time.text = "87";
  const engine::Vec3 here = player.object().position();
  PVPController& red = Fighter(hud, PVPTeam::RED, PlayerClass::전사, "5/11/X/4/23",
                               Worn(Detail_Type::검, ItemGrade::SS), here);
  PVPController& blue = Fighter(hud, PVPTeam::BLUE, PlayerClass::마법사, "5/6/12/X/10",
                                Worn(Detail_Type::스태프, ItemGrade::SR), here + engine::Vec3{8, 0, 0});
  CameraController::instance().target = red.object();
  // Released once both exist, so that neither gets a start on the other.
  red.allStop = blue.allStop = false;
  game.Wait(6);
  stage.Shoot("fight");

  // The opponent falls: its bar shows nothing, and both stand still.
  blue.ability.currentHp = 1;
  // One point of health is left, so the next hit that takes a point should end it; the wait allows
  // twenty seconds.
  game.WaitUntil([&] { return blue.deathOn; }, 20, "the opponent's fall");
  stage.Shoot("fallen", 1.5);
  // The lists would otherwise still hold the two fighters after this gallery.
  PVPManager::instance().redTeamPlayers.clear();
  PVPManager::instance().blueTeamPlayers.clear();
}
