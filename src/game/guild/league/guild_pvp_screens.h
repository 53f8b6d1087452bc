#pragma once

#include <vector>

#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_ranking_manager.h"
#include "game/shell/widgets/popup.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/social/arena/pvp_screens.h"
#include "platform/json/value.h"

namespace game {

// The league's windows. The fighter choice, the countdown to the next match and the result are laid out as
// the arena's are; the fight's screen is the arena's own.
struct GuildPVPManager::Screens {
  explicit Screens(GuildPVPManager& league);

  GuildPVPManager& league;
  const json::Value settings;
  std::vector<std::int64_t> tierConditions;
  std::vector<std::string> tierName, tierSprites;

  // The lobby, the guild window's league tab.
  ui::Panel popup;
  TapMenuGroup tabs{popup, "tabs"};
  ui::Panel lobby{popup, "lobby"};
  TapMenu defaultTap{tabs, "lobbyTab", &lobby};
  // The league's standings, whose panel the league board's manager makes.
  TapMenu rankingTab{tabs, "rankingTab", nullptr};
  // The guild's place and points on the league board, as its standings show them.
  ui::Text t_Rank{lobby, "t_Rank"};
  ui::Text t_Points{lobby, "t_Points"};
  ui::Button rankingButton{lobby, "ranking", [this] { league.RankingOpen(); }};
  ui::Image tierIcon{lobby, "tierIcon"};
  ui::Text t_TierName{lobby, "t_TierName"};
  ui::Text t_GuildName{lobby, "t_GuildName"};
  ui::Text t_MySeasonRecord{lobby, "t_MySeasonRecord"};
  ui::Text t_RemainingCount{lobby, "t_RemainingCount"};
  ui::Text t_ConsomeAmount{lobby, "t_ConsomeAmount"};
  ui::Image priceIcon{lobby, "priceIcon"};
  ui::Text t_Fighter{lobby, "t_Fighter"};
  ui::Button fighterButton{lobby, "fighter", [this] { league.CharacterSettingOpen(); }};
  ui::Button autoButton{lobby, "auto", [this] { league.AutoProgress(); }};
  ui::Panel autoCheckMark{autoButton, "mark", ui::kHidden};
  ui::Button matchingButton{lobby, "matching", [this] { league.MatchingButton(); }, ui::kHidden};
  ui::Button matchButton{lobby, "match", [this] { league.MatchingButton(); }, ui::kHidden};
  ui::Button lockButton{lobby, "locked", {}, ui::kHidden};

  // The fighter choice.
  PopupController_Blur charSettingPopup;
  ui::ToggleGroup fighters;
  ui::List<CharacterSetting> characterSettings;
  ui::Button saveButton{charSettingPopup, "ok", [this] { league.CharacterSettingSave(); }};
  ui::Button closeFighters{charSettingPopup, "close", [this] { league.CharacterSettingClose(); }};

  // The countdown to the next match.
  PopupController_Blur autoPopup;
  ui::Image autoSlider{autoPopup, "autoSlider"};
  ui::Text t_AutoSlider{autoPopup, "t_AutoSlider"};
  ui::Button autoCancel{autoPopup, "cancel", [this] { league.AutoMatchingCancel(); }};
  engine::Tween autoProgress;

  // Over the fight: the two guilds.
  ui::Panel guildNames;
  ui::Text t_RedGuildName{guildNames, "t_RedGuildName", ui::kHidden};
  ui::Text t_BlueGuildName{guildNames, "t_BlueGuildName", ui::kHidden};

  // The result.
  PopupController_Blur ClearPopup;
  ui::Image clearBackground{ClearPopup, "clearBackground"};
  ui::Text t_ClearTitle{ClearPopup, "t_ClearTitle"};
  ui::Text t_ReaguePoint{ClearPopup, "t_ReaguePoint"};
  ui::Text t_SeasonRecord{ClearPopup, "t_SeasonRecord"};
  ui::Text t_ArenaPoint{ClearPopup, "t_ArenaPoint"};
  ui::Panel arenaPoint{ClearPopup, "arenaPoint", ui::kHidden};
  ui::Text t_GuildToken{ClearPopup, "t_GuildToken"};
  ui::Panel guildToken{ClearPopup, "guildToken"};
  ui::Text t_AutoStartAlert{ClearPopup, "t_AutoStartAlert"};
  ui::Button leave{ClearPopup, "leave", [this] { league.LeaveDungeon(); }};
};

}  // namespace game
