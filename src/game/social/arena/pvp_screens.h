/*
 * Declares the arena's widgets and the one structure that owns them for the manager. Most buttons
 * only call back into `PVPManager`, so the rules stay there and the widgets hold what is shown.
 * Tier data flows from the settings into `TierReward`, and from there into a `PVPReward` row,
 * whose claim button hands the tier number back to the manager.
 */
#pragma once

#include <vector>

#include "game/inventory/etc_item_slot.h"
#include "game/shell/widgets/popup.h"
#include "game/social/arena/pvp_action_bar.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/lobby.h"
#include "platform/json/value.h"

namespace game {

// One row of the fighter choice: a character slot.
class CharacterSetting : public ui::Panel {
 public:
  using Panel::Panel;

  ui::Text t_Nickname{*this, "t_Nickname"};
  ui::Text t_CombatPower{*this, "t_CombatPower"};
  ui::Toggle toggle{*this, "toggle"};
};

// What one tier pays, once, and only after the tier before it.
struct TierReward {
  int tier = 0;
  // Item code and amount, in the order the settings list them.
  std::vector<std::pair<int, std::int64_t>> giveItems;
};

// One row of the tier rewards.
class PVPReward : public ui::Panel {
 public:
  static constexpr int kItemSlots = 3;

  PVPReward(ui::Widget& parent, std::string name);

  void Set(const TierReward& row);
  void Refresh();

  // The row's own copy, assigned after construction.
  TierReward row;
  // It may be claimed now.
  bool reward = false;
  ui::Image tierIcon{*this, "tierIcon"};
  ui::Text t_TierName{*this, "t_TierName"};
  ui::Text t_LeaguePoint{*this, "t_LeaguePoint"};
  ui::List<EtcItemSlot> giveItemSlots{*this, "items", kItemSlots};
  // Reads `row.tier` when pressed, not when built, so it claims the tier that was assigned last. A
  // row has no reference to the manager and goes through its singleton.
  ui::Button rewardButton{*this, "claim", [this] { PVPManager::instance().Reward(row.tier); }, ui::kHidden};
  ui::Panel lockButton{*this, "claimed", ui::kHidden};
  ui::Panel notyet{*this, "notyet", ui::kHidden};
};

// Members are built in the order they stand here, whatever order the constructor's list has.
// `settings` must precede `popup`, which takes the level limit from it, and each window must
// precede the widgets that name it as parent. The button actions capture `this`, so the object
// must stay at one address.
struct PVPManager::Screens {
  explicit Screens(PVPManager& arena);

  PVPManager& arena;
  const json::Value settings;
  // The points of each tier, by the same index as `tierName` and `tierSprites`.
  std::vector<int> tierConditions;
  std::vector<std::string> tierName, tierSprites;

  // The lobby.
  Lobby popup;
  // Its callbacks are set in the constructor's body, once the widgets they write to exist.
  ModeBoard board{popup, DungeonRankingType::PVP};
  ui::Image tierIcon{popup.popup, "tierIcon"};
  ui::Text t_TierName{popup.popup, "t_TierName"};
  ui::Text t_Points{popup.popup, "t_Points"};
  ui::Text t_SeasonRecord{popup.popup, "t_SeasonRecord"};
  ui::Text t_RemainingCount{popup.popup, "t_RemainingCount"};
  // The price of the next match, which only an open day has.
  ui::Panel priceRow{popup.popup, "priceRow"};
  ui::Text t_ConsomeAmount{popup.popup, "t_ConsomeAmount"};
  ui::Image priceIcon{popup.popup, "priceIcon"};
  ui::Text t_Fighter{popup.popup, "t_Fighter"};
  ui::Button fighterButton{popup.popup, "fighter", [this] { arena.CharacterSettingOpen(); }};
  ui::Button rewardsButton{popup.popup, "rewards", [this] { arena.OpenRewards(); }};
  ui::Panel tierRewardAlert{rewardsButton, "alert", ui::kHidden};
  ui::Button autoButton{popup.popup, "auto", [this] { arena.AutoProgress(); }};
  ui::Panel autoCheckMark{autoButton, "mark", ui::kHidden};
  ui::Button matchingButton{popup.popup, "matching", [this] { arena.MatchingButton(); }};
  // Has no action of its own and starts hidden.
  ui::Button lockButton{popup.popup, "locked", {}, ui::kHidden};

  // The fighter choice.
  PopupController_Blur charSettingPopup;
  // Holds no toggles until the constructor adds the one of each row in `characterSettings`.
  ui::ToggleGroup fighters;
  ui::List<CharacterSetting> characterSettings;
  ui::Button saveButton{charSettingPopup, "ok", [this] { arena.CharacterSettingSave(); }};

  // The tier rewards.
  PopupController_Blur rewardsPopup;
  ui::List<PVPReward> tierRewards{rewardsPopup, "rows"};

  // The countdown to the next match.
  PopupController_Blur autoPopup;
  ui::Image autoSlider{autoPopup, "autoSlider"};
  ui::Text t_AutoSlider{autoPopup, "t_AutoSlider"};
  ui::Button autoCancel{autoPopup, "cancel", [this] { arena.AutoMatchingCancel(); }};
  engine::Tween autoTween;

  // During a match.
  PVPActionBar actionBar;
  ui::Panel matchPanel;
  ui::Panel countDownPanel{matchPanel, "countDown", ui::kHidden};
  ui::Text t_CountDown{countDownPanel, "t_CountDown"};
  // Leaves through the dungeon manager, unlike the result's `leave`, which goes through the arena.
  ui::Button exitButton{matchPanel, "exit", [] { DungeonManager::instance().DungeonExit(); }};

  // The result.
  PopupController_Blur ClearPopup;
  ui::Image clearBackground{ClearPopup, "clearBackground"};
  ui::Text t_ClearTitle{ClearPopup, "t_ClearTitle"};
  ui::Text t_ReaguePoint{ClearPopup, "t_ReaguePoint"};
  // Shares its widget name with the lobby's season record; the parent window tells the two apart.
  ui::Text t_SeasonRecordResult{ClearPopup, "t_SeasonRecord"};
  ui::Text t_ArenaPoint{ClearPopup, "t_ArenaPoint"};
  ui::Panel arenaPoint{ClearPopup, "arenaPoint"};
  ui::Panel guildToken{ClearPopup, "guildToken", ui::kHidden};
  ui::Text t_GuildToken{ClearPopup, "t_GuildToken"};
  ui::Text t_AutoStartAlert{ClearPopup, "t_AutoStartAlert"};
  ui::Button leave{ClearPopup, "leave", [this] { arena.LeaveDungeon(); }};
};

}  // namespace game
