/*
 * Plays the weekly dungeon stage by stage. Set prepares the map and begins the waves; a felled
 * boss starts ClearDungeon, which has the manager pay, counts down and asks the manager to go on.
 * The manager then calls back into NextFloorStart here, or ends the run. The stage number lives in
 * the manager, so enemies, titles and checks follow its currentStage.
 */
#include "game/world/modes/weekly_dungeon/sub_dungeon_info.h"

#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/tables/world/floor_dbs.h"
#include "game/world/maps/party.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"
#include "platform/content/content.h"

namespace game {
namespace {

constexpr float kSearchRadius = 300;

SubDungeonManager& Lobby() { return SubDungeonManager::instance(); }

// Stage 4 takes wave 2 from row 6; if the table ends at row 5, row 5 serves instead.
DungeonDB::Dungeon& StageOfWave(int wave) {
  return RowOfWave(DungeonDB::instance().dungeons, Lobby().currentStage, wave);
}

std::string StageName() { return Localize("WeekDungeon_5", Lobby().currentStage); }

}  // namespace

SubDungeon_Info::SubDungeon_Info()
    : WaveRun(content::Settings("weekly"), "WeekDungeon_2", "WeekDungeon_10", "WeekDungeon_1") {}

Enemy& SubDungeon_Info::EnemyOfWave(int wave) { return StageOfWave(wave).enemy_info; }

// Uses the row of the last wave, not that of the stage itself.
Enemy& SubDungeon_Info::BossOfFloor() { return StageOfWave(maxStage - 1).boss_info; }

void SubDungeon_Info::Set() {
  // The dungeon lies in the dark.
  ClearToBlack();
  Lobby().DirectClose();
  DungeonManager::SetSearchRadius(kSearchRadius);
  PlaceParty();
  Announce(Localize("WeekDungeon_4"), StageName(), Localize("WeekDungeon_20", Lobby().currentStage));
  BeginWaves();
  FightByItself();
}

void SubDungeon_Info::BeginStage() {
  Announce(Localize("WeekDungeon_4"), StageName(), StageName());
  // Past the first stage the board names the dungeon in the brackets.
  QuestManager::instance().boards->dungeonBoardItem.board.t_QuestName.text =
      "[" + Localize("WeekDungeon_4") + "] " + StageName();
  BeginWaves();
}

void SubDungeon_Info::OnCleared() {
  // A boss that the companion felled leaves its bar behind, which would stay into the next stage.
  Party::HideBossBar();
  autoStart = Start(ClearDungeon());
}

// The payment must come before the countdown: it opens the pop-up that the manager's
// NextFloorStart requires to be open.
engine::Routine SubDungeon_Info::ClearDungeon() {
  co_await Triumph();
  Lobby().RewardProvide();
  co_await CountDown(Lobby().t_AutoStart(), "WeekDungeon_3");
  Lobby().NextFloorStart();
}

bool SubDungeon_Info::NextFloorStart() {
  // The payment has already raised currentStage, so this asks about the stage to come.
  if (!Lobby().HasStage(Lobby().currentStage)) {
    Toast("WeekDungeon_0");
    Lobby().LeaveDungeon(false);
    return false;
  }
  // The button can be pressed during the countdown, which would otherwise run on into the new
  // stage.
  autoStart.Stop();
  Lobby().CloseClearPopup();
  // Kept in a handle of its own, apart from the countdown that was just stopped.
  progress = Start(_NextFloorStart());
  return true;
}

engine::Routine SubDungeon_Info::_NextFloorStart() {
  co_await ChangeFloor([this] { BeginStage(); });
}

void SubDungeon_Info::OnLeave() {
  WaveRun::OnLeave();
  Lobby().CloseClearPopup();
}

}  // namespace game
