/*
 * Sets up an arena match on top of the field fight and gives the tests their tools. SetUp makes
 * the room and the match and fixes the rolls; Spawn then adds fighters to that room and to the
 * lobby's team lists, which TearDown empties. GiveSkill and SetTotals change a fighter already
 * spawned, and RunUntil steps the game.
 */
#include "pvp_fight_test.h"

#include "game/shell/hub/game_system.h"
#include "game/social/arena/pvp_manager.h"
#include "game/tables/skills/skill_db.h"
#include "platform/engine/app.h"

namespace game {

void PVPFightTest::SetUp() {
  FightTest::SetUp();
  hud = &PVPManager::instance().actionBar();
  GameSystem::instance().pvpCanvas.enabled = true;
  hud->Show();
  room = &DungeonManager::instance().object().AddChild("PVPRoom");
  match = &room->Add<PVPMap>();
  DungeonManager::instance().pvpMap = *match;
  FixRolls(1000);
}

void PVPFightTest::TearDown() {
  PVPManager& lobby = PVPManager::instance();
  // The lists belong to the lobby's single instance and were filled by Spawn, so they must not
  // carry fighters over into the next test.
  lobby.redTeamPlayers.clear();
  lobby.blueTeamPlayers.clear();
  FightTest::TearDown();
}

PVPController& PVPFightTest::Spawn(PVPTeam team, PlayerClass playerClass, float x) {
  const bool isRed = team == PVPTeam::RED;
  PVPController& fighter = PVPController::Spawn(*room, team, &hud->HealthBar(team), &hud->ManaBar(team));
  // With a multiple of 1, a health total of 1000 is 1000 points in the fight, which the tests
  // count on.
  fighter.ability.healthMultiple = 1;
  AbilityTotals totals{};
  totals[Code(공격력)] = 100;
  totals[Code(체력)] = 1000;
  totals[Code(마나)] = 1000;
  fighter.ability.Init(totals);
  fighter.Set(0, Code(playerClass), 0, 0, "0/0/0", 0);
  fighter.CharacterViewSet(0, " ", 0, -1, 0, 0, engine::Color{});
  fighter.skillOperator.LoadSkills("", {}, hud);
  const engine::Vec3 start = PositionOf(player()) + engine::Vec3{x, 0, 0};
  // Red looks along +x and blue along -x, so a red at 0 and a blue at a positive x face each
  // other.
  fighter.Place(start, engine::LookRotation({isRed ? 1.0f : -1.0f, 0, 0}));
  // The lobby lists gather all fighters spawned, but red() and blue() give just the latest of
  // their side, and Release frees only those.
  PVPManager& lobby = PVPManager::instance();
  (isRed ? lobby.redTeamPlayers : lobby.blueTeamPlayers).push_back(fighter);
  (isRed ? red_ : blue_) = fighter;
  return fighter;
}

void PVPFightTest::SetTotals(PVPController& fighter,
                             std::initializer_list<std::pair<Item_Ability_Type, int>> totals) {
  // Starts from the present totals, so kinds that are not named keep their values.
  AbilityTotals all = fighter.ability.total_Ability;
  for (const auto& [kind, value] : totals) all[Code(kind)] = value;
  fighter.ability.total_Ability = all;
  fighter.ability.DefaultInit();
  fighter.skillOperator.SkillAbilityRefesh();
}

void PVPFightTest::FixRolls(int roll) {
  FixPerMille(roll);
  game.app().random().Fix(0, 10, 9);
}

PVPSKill& PVPFightTest::GiveSkill(PVPController& fighter, int id, int level, int slot) {
  // All other skills stay at level 0. For id 5 on slot 2 the text becomes "X/X/5", and what the
  // slots held before is replaced.
  std::vector<int> levels(SkillTable::Of(fighter.playerClass).skill_info.size());
  std::string shortcuts;
  for (int i = 0; i <= slot; ++i)
    shortcuts += (i ? "/" : "") + std::string(i == slot ? std::to_string(id) : "X");
  levels.at(id) = level;
  fighter.skillOperator.LoadSkills(shortcuts, levels, nullptr);
  return *fighter.skillOperator.shortcutSkills.at(slot);
}

bool PVPFightTest::RunUntil(const std::function<bool()>& done, double seconds) {
  // Takes 60 frames to the second. The condition is tested before each step and once more after
  // the last, so something that happens on the final frame still counts.
  for (int frame = 0; frame < seconds * 60; ++frame) {
    if (done()) return true;
    game.Step();
  }
  return done();
}

}  // namespace game
