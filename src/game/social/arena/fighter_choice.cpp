/*
 * Serves a lobby before a match and the screen around a fight. Rows are filled from the saved
 * characters, the chosen slot goes to the preferences, and a request for a match passes a fixed
 * chain of checks. Nothing is kept here between calls: the caller holds the lobby's state, while
 * wallet, alerts and player come from their shared instances.
 */
#include "game/social/arena/fighter_choice.h"

#include <string>

#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_screens.h"
#include "platform/storage/storage.h"

namespace game::duel {
namespace {

constexpr ui::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// `rows` may not be longer than the character list, since `at` throws past its end.
void FillFighterRows(ui::List<CharacterSetting>& rows, int fighterLevel) {
  const auto& characters = DataManager::instance().characters;
  for (int i = 0; i < rows.size(); ++i) {
    CharacterSetting& row = rows[i];
    const auto& character = characters.at(i);
    if (character.name.empty() || character.level == 0) {
      row.t_Nickname.tint = kGrey;
      row.t_Nickname.text = Localize("PVP_15");
      row.t_CombatPower.text = "0";
      row.toggle.SetSilently(false);
      row.toggle.Hide();
      continue;
    }
    row.t_Nickname.tint = engine::kWhite;
    row.t_Nickname.text = "Lv." + std::to_string(character.level) + " " + character.name;
    row.t_CombatPower.text = GameSystem::Comma_Set(static_cast<double>(character.combatpower));
    const bool fights = character.level >= fighterLevel;
    // A level that is too low also clears an earlier choice, so that a hidden toggle can't leave
    // its slot selected. With 30 asked, level 29 is cleared and level 30 stays.
    if (!fights) row.toggle.SetSilently(false);
    row.toggle.SetActive(fights);
  }
}

int SaveFighterSlot(const ui::ToggleGroup& fighters, std::string_view key, int current) {
  const int chosen = fighters.selected();
  if (chosen >= 0) {
    storage::Save(storage::kPreferences, key, chosen);
    return chosen;
  }
  if (storage::KeyExists(storage::kPreferences, key)) storage::DeleteKey(storage::kPreferences, key);
  return current;
}

bool RefuseMatch(const MatchState& state, const std::function<void()>& chooseFighter) {
  if (state.searching) {
    Toast("Additional_342");
    return true;
  }
  if (PlayerController::instance().fighting) {
    Toast("PVP_3");
    return true;
  }
  // The same as `played >= perDay`: of 5 a day, the fifth match passes with 4 played and the sixth
  // is refused.
  if (state.played > state.perDay - 1) {
    Toast("PVP_4");
    return true;
  }
  if (!state.fighterChosen) {
    Toast("PVP_5");
    chooseFighter();
    return true;
  }
  // With 3 free matches, diamonds are first asked for at `played` 3. Nothing is spent here;
  // CountMatch takes them.
  if (state.played >= state.freeMatches && GoodsManager::instance().GetGoods(Goods::Diamond) < state.price) {
    Toast("Artifact_8");
    return true;
  }
  return false;
}

void AskToLeave(std::function<void()> giveUp) {
  GameSystem::instance().alertManager.ButtonAlert(Localize("PVP_10"), {}, std::move(giveUp),
                                                  Localize("PVP_11"));
}

void DropLeaveQuestion() {
  AlertManager& alert = GameSystem::instance().alertManager;
  // The alert is shared, so its text is compared first and a different question stays open.
  if (alert.buttonAlert_on && alert.alertName == Localize("PVP_10")) alert.Cancel();
}

void StopFighters(const PVPTeamList& red, const PVPTeamList& blue) {
  for (const auto* team : {&red, &blue})
    for (const engine::Handle<PVPController>& fighter : *team)
      if (fighter) fighter->allStop = true;
}

engine::Routine LeaveCountDown(ui::Text* text, int seconds) {
  // From 3 it shows 3, 2 and 1 for a second each, then 0 without a further wait. A start of 0
  // shows 0 at once.
  for (int left = seconds; left > 0; --left) {
    text->text = Localize("PVP_16", left);
    co_await engine::Seconds(1);
  }
  text->text = Localize("PVP_16", 0);
}

}  // namespace game::duel
