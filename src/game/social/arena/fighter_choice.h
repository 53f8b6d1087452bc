#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/social/arena/pvp_team.h"
#include "platform/engine/routine.h"
#include "platform/ui/list.h"

namespace ui {
class Text;
class ToggleGroup;
}  // namespace ui

namespace game {

class CharacterSetting;

// The fighter choice, the match checks and the way out of a fight that the arena and the guild league share.
namespace duel {

// One row a character slot: name, level and combat power, the toggle shown only for a character of at
// least `fighterLevel`. An empty slot is greyed and can never stay chosen.
void FillFighterRows(ui::List<CharacterSetting>& rows, int fighterLevel);

// Keeps the chosen slot under the preference `key` and returns it; with none chosen the key goes and
// `current` is returned unchanged.
int SaveFighterSlot(const ui::ToggleGroup& fighters, std::string_view key, int current);

// Where a lobby stands when the player asks for a match.
struct MatchState {
  bool searching = false;
  int played = 0;
  int perDay = 0;
  int freeMatches = 0;
  std::int64_t price = 0;
  bool fighterChosen = false;
};

// Shows why a match cannot start and returns true, or returns false. Without a fighter it opens the choice
// through `chooseFighter` as well.
bool RefuseMatch(const MatchState& state, const std::function<void()>& chooseFighter);

// Asks whether to give the running fight up; `giveUp` runs on yes.
void AskToLeave(std::function<void()> giveUp);
// Takes that question back, while it is still shown.
void DropLeaveQuestion();
// Every fighter of both sides stops where it stands.
void StopFighters(const PVPTeamList& red, const PVPTeamList& blue);
// The result's "back to the field" count in `text`, from `seconds` down to 0, a second each.
engine::Routine LeaveCountDown(ui::Text* text, int seconds);

}  // namespace duel
}  // namespace game
