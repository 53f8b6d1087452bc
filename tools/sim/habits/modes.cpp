#include "sim/habits/modes.h"

#include <algorithm>

#include "game/characters/level/level_system.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "sim/habits.h"
#include "sim/uses.h"

namespace sim {
namespace {

using namespace game;

// A mode whose lobby is in the main menu, and what its visit takes.
struct Mode {
  const char* feature;
  const char* entry;
  const char* enter;
  DungeonType type;
  // What its result window offers to leave by; null when only the exit button leads out.
  const char* leave;
  // How long a visit lasts before the character walks out: a few fights, then the quests again.
  double longestSeconds;
};

bool InMode(DungeonType type) {
  return DungeonManager::instance().currentDungeonType == type || MapManager::instance().isMapLoading;
}

// Enters, and fights until the mode ends or the time is up. A refusal (a daily limit, the hour, a missing
// ticket) is no fault: the mode is tried again at its next turn.
// `leave` is how the character walks out once the time is up; by default through the exit button.
void Visit(Player& player, const Mode& mode, const std::function<void()>& choose = {},
           const std::function<void()>& leave = {}) {
  MakeReady(player);
  player.OpenFromMenu(mode.entry);
  if (choose) choose();
  // A lobby that is closed at this hour does not open.
  if (!player.Awaits(mode.enter, 2)) return;
  // Nor does a mode take a character in the middle of a fight, which the field's monsters may start again at
  // any moment.
  constexpr int kAttempts = 5;
  for (int attempt = 0; attempt < kAttempts && !InMode(mode.type); ++attempt) {
    player.game.WaitUntil([] { return !PlayerController::instance().fighting; }, 30, "the end of the fight");
    if (!player.TryTap(mode.enter)) return;
    player.TryTap("confirm/ok");
    player.game.Wait(1);
  }
  if (!InMode(mode.type)) return;
  player.Used(mode.feature);
  // The field of the farm is fought on as any other.
  if (mode.type == DungeonType::파밍필드) {
    player.game.WaitUntil([] { return !MapManager::instance().isMapLoading; }, 30, "the farm's field");
    if (!PlayerController::instance().autoCombat) player.TryTap("actions/auto");
  }

  const double began = static_cast<double>(player.game.utcMilliseconds()) / 1000;
  const auto elapsed = [&] { return static_cast<double>(player.game.utcMilliseconds()) / 1000 - began; };
  player.game.WaitUntil(
      [&] {
        if (mode.leave) player.TryTap(mode.leave);
        player.AnswerPrompts();
        if (elapsed() > mode.longestSeconds) {
          if (leave) {
            leave();
          } else if (player.TryTap("hud/mode/exit")) {
            player.TryTap("confirm/ok");
          }
        }
        // The automatic mode closes the game.
        return player.game.app().quitRequested() || !InMode(mode.type);
      },
      mode.longestSeconds + 120, fmt::format("the way back from the {}", mode.feature));
}

constexpr Mode kBossRaid{
    "boss raid", "bossRaid", "bossRaid/detail/enter", DungeonType::보스토벌, "bossClear/bottomBar/leave",
    180};
constexpr Mode kTrials{"trials", "trials", "trials/detail/enter", DungeonType::선택의탑, nullptr, 300};
constexpr Mode kIllusion{
    "illusion", "illusion", "illusion/popup/enter", DungeonType::허상의결계, "illusionClear/leave", 240};
constexpr Mode kWeekly{"weekly dungeon",
                       "weeklyDungeon",
                       "weeklyDungeon/detail/enter",
                       DungeonType::던전,
                       "weeklyDungeonClear/leave",
                       240};
constexpr Mode kExp{"exp dungeon",           "expDungeon", "expDungeon/detail/enter", DungeonType::경험치던전,
                    "expDungeonClear/leave", 240};
constexpr Mode kFarming{"farming field",       "farmingField", "farmingField/enter",
                        DungeonType::파밍필드, nullptr,        300};

std::int64_t Held(EtcItems item) { return InventoryManager::instance().GetEtcItemCount(item); }

}  // namespace

void MakeReady(Player& player) {
  QuestManager& tracker = QuestManager::instance();
  if (tracker.fullAutoQuest) player.Tap(tracker.boards->autoQuestSwitch);
  if (PlayerController::instance().autoCombat) player.Tap("actions/auto");
  player.game.WaitUntil([] { return !PlayerController::instance().fighting; }, 30, "the end of the fight");
}

// The strongest boss that the level allows.
void RaidBoss(Player& player) {
  if (!Opened("boss raid") || Held(EtcItems::보스초대장) <= 0) return;
  const std::vector<BossMonsterDB::BossMonster>& bosses = BossMonsterDB::instance().bossMonsters;
  int chosen = -1;
  for (int code = 0; code < static_cast<int>(bosses.size()); ++code) {
    if (bosses[code].levelLimit <= LevelSystem::instance().level) chosen = code;
  }
  if (chosen < 0) return;
  Visit(player, kBossRaid, [&] { player.Tap(fmt::format("bossRaid/bosses/{}", chosen)); });
}

void ClimbTrials(Player& player) {
  if (Opened("trials")) Visit(player, kTrials);
}

void CrossIllusion(Player& player) {
  if (Opened("illusion") && Held(EtcItems::그림자전장열쇠) > 0) Visit(player, kIllusion);
}

void RunWeeklyDungeon(Player& player) {
  if (Opened("weekly dungeon") && Held(EtcItems::던전초대장) > 0) Visit(player, kWeekly);
}

void RunExpDungeon(Player& player) {
  // Its count of the day is brought up to date as its lobby opens.
  if (QuestManager::instance().currentMainQuest >= ExpDungeonManager::kOpeningQuest) Visit(player, kExp);
}

// At its visit late in the evening the character is left in the automatic mode while the player is away, and
// the game is closed; the simulation opens it again some hours later.
void FarmTheField(Player& player) {
  if (!Opened("farming field")) return;
  constexpr int kBedtime = 23;
  if (ServerTimeManager::DeviceTimeInKorea().Hour() != kBedtime) return Visit(player, kFarming);
  Visit(player, kFarming, {}, [&player] {
    if (player.game.app().quitRequested()) return;
    if (player.TryTap("hud/farmingProgress/aiMode") && player.Awaits("aiModeStart/ok", 1)) {
      player.Tap("aiModeStart/ok");
      if (player.game.app().quitRequested()) return player.Used("farming ai mode");
      // Refused, for a record too short: the pop-up goes, and the character walks out.
      player.game.Back();
    }
    if (player.TryTap("hud/mode/exit")) player.TryTap("confirm/ok");
  });
}

}  // namespace sim
