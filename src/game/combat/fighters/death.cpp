// What follows when a fighter's health runs out.
#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/fighters/ability.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/skills/skill_operator.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/widgets/soft_bar.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/engine/animator.h"

namespace game {
namespace {

constexpr double kLyingSeconds = 2;

// Ends everything that the player was doing, and the fight around it.
void StopTheFight(PlayerController& player) {
  if (player.skillOn) player.Skill_End(0);
  SkillOperator::instance().Skill_All_Stop();
  SkillOperator::instance().Skill_Use_Cancel();
  Spawner::instance().AllBackWaypoint();
  player.soldier->allStop = true;
  Spawner::instance().SoldierBackWaypoint();
  GameSystem::instance().touchLock.Show();

  QuestManager& quests = QuestManager::instance();
  if (quests.mainQuestAutoMove) quests.StopAutoMove();
  if (quests.fullAutoQuest) quests.AutoQuestButton();
  if (player.autoCombat) player.AutoCombat();
}

// In these two a death ends the run with its score; the mode itself lifts the character again.
bool InScoredMode() {
  return CurrentMode() == DungeonType::허상의결계 || CurrentMode() == DungeonType::길드대전;
}

}  // namespace

void Ability::Die() {
  currentHp = 1;
  // The tutorial's hero cannot fall.
  PlayerController* player = PlayerController::find();
  if (!player) return HP_Initialize(1);

  const bool autoCombat = player->autoCombat;
  FighterActor& fallen = object().Get<FighterActor>();
  fallen.allStop = true;
  fallen.anim.Play("Death");
  SoundManager::instance().Play("player_death");
  if (user == Users::플레이어) {
    player->deathOn = true;
    try {
      StopTheFight(*player);
    } catch (const std::exception& error) {
      LogManager::InsertLog("플레이어 죽음 Exception", {{"에러 내용 : ", error.what()}});
    }
    Start(DeathMotion(autoCombat));
  } else {
    Spawner::instance().SoldierBackWaypoint();
    // On the manager, so that it runs to its end even if the companion is sent away meanwhile.
    SoldierManager::instance().Start(DeathMotion(autoCombat));
  }
}

engine::Routine Ability::DeathMotion(bool autoCombat) {
  PlayerController& player = PlayerController::instance();
  if (user != Users::플레이어) {
    Toast("Player_1");
    co_await engine::Seconds(kLyingSeconds);
    SoldierManager::instance().UnParticipation();
    HP_Initialize(1);
    healthBar.Initialize(1, 1);
    player.soldier->allStop = false;
    co_return;
  }

  if (InDungeon()) {
    if (const auto& run = DungeonManager::instance().run) run->PlayerFell();
    Toast("Player_0");
  }
  co_await engine::Seconds(kLyingSeconds);

  if (SkillOperator::instance().ResurectionCheck() && !InScoredMode()) {
    SkillOperator::instance().UseResurection();
    if (autoCombat && !player.autoCombat) player.AutoCombat();
    co_return;
  }
  if (InDungeon()) {
    GameSystem::instance().touchLock.Hide();
    if (!InScoredMode()) player.deathOn = false;
    DungeonManager::instance().PlayerDied();
  } else {
    GameSystem::instance().DeathPopupOpen();
  }
  AchivementManager::instance().AchivementCount(AchivementCategorie::사망, 1, true);
  player.soldier->allStop = false;
}

}  // namespace game
