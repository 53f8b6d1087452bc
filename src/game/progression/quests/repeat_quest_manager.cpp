/*
 * Counts kills on the current map and pays one cube fragment whenever the count reaches the
 * configured number. Refresh picks the mission from the map's theme and draws its title and
 * picture; KillCount then advances the count, lets RewardProvide pay and redraws the progress
 * line. Kills count only on the map that Refresh last saw, so it has to run again after a change
 * of map. TokenReward pays the same fragment without touching the count.
 */
#include "game/progression/quests/repeat_quest_manager.h"

#include <array>

#include "game/inventory/inventory_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/drop_alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/map_manager.h"
#include "platform/content/content.h"

namespace game {
namespace {

// Integer division by this gives the mission: themes 0 and 1 share mission 0, themes 8 and 9 share
// mission 4, and theme 10 gives 5, which has no row.
constexpr int kThemesPerMission = 2;

struct Mission {
  const char* title;
  const char* progress;
  EtcItems fragment;
  const char* dropLine;
  const char* tokenName;
};
constexpr std::array<Mission, 5> kMissions{{
    {"Quest613", "Quest614", EtcItems::일반큐브조각, "Quest623", "일반 토큰"},
    {"Quest615", "Quest616", EtcItems::그린큐브조각, "Quest624", "그린 토큰"},
    {"Quest617", "Quest618", EtcItems::블루큐브조각, "Quest625", "블루 토큰"},
    {"Quest619", "Quest620", EtcItems::퍼플큐브조각, "Quest626", "퍼플 토큰"},
    {"Quest621", "Quest622", EtcItems::레드큐브조각, "Quest627", "레드 토큰"},
}};

// Null for a theme beyond the last pair.
const Mission* MissionOf(int code) {
  return code >= 0 && code < std::ssize(kMissions) ? &kMissions[code] : nullptr;
}

int CurrentTheme() { return MapDB::instance().maps.at(MapManager::instance().currentMapCode).themeCode; }

void GrantFragment(const Mission& mission) {
  InventoryManager::instance().EtcItem_Incerease(mission.fragment, 1, true);
  GameSystem::instance().dropAlertManager->Alert(Localize(mission.dropLine));
}

}  // namespace

RepeatQuestManager::RepeatQuestManager()
    : conditionValue(content::Settings("quests")["repeatKills"].AsInt()),
      repeatQuestGO(MainScreen(), "repeat", "progression/RepeatMission.qml") {}

void RepeatQuestManager::Refresh() {
  const int code = CurrentTheme() / kThemesPerMission;
  // The count survives a move between two themes of one pair: from theme 2 to 3 it is kept, from 3
  // to 4 it starts over, as the mission goes from 1 to 2.
  if (code != currentQuestCode) currentValue = 0;
  currentMapCode = MapManager::instance().currentMapCode;
  currentQuestCode = code;
  if (const Mission* mission = MissionOf(code)) {
    t_Title.text = Localize(mission->title);
    fragment.picture = EtcItemDB::instance().Row(mission->fragment).image;
  }
  ShowProgress();
}

void RepeatQuestManager::KillCount() {
  if (MapManager::instance().currentMapCode != currentMapCode) return;
  ++currentValue;
  // Paying comes before drawing, so the kill that completes the mission leaves the line at 0 and
  // not at the full count.
  RewardProvide();
  ShowProgress();
}

void RepeatQuestManager::RewardProvide() {
  if (currentValue < conditionValue) return;
  // Reset ahead of the mission check, so the count also starts over where no mission applies.
  currentValue = 0;
  const Mission* mission = MissionOf(currentQuestCode);
  if (!mission) return;
  GrantFragment(*mission);
  // Achievements go by theme and not by mission: themes 2 and 3 pay the same fragment but count
  // towards different codes. The enum's values must therefore follow on from this one in theme
  // order.
  const int achievement = Code(AchivementCategorie::데메테르반복임무) + CurrentTheme();
  AchivementManager::instance().AchivementCount(static_cast<AchivementCategorie>(achievement), 1);
}

std::string RepeatQuestManager::TokenReward() {
  const Mission* mission = MissionOf(currentQuestCode);
  if (!mission) return "";
  GrantFragment(*mission);
  return Localize(mission->tokenName);
}

void RepeatQuestManager::AutoMove() { Toast("Quest585"); }

void RepeatQuestManager::ShowProgress() {
  const Mission* mission = MissionOf(currentQuestCode);
  if (!mission) return;
  t_Descript.text =
      Localize(mission->progress) + std::to_string(currentValue) + " / " + std::to_string(conditionValue);
}

}  // namespace game
