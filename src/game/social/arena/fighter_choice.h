#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/ui/list.h"

namespace ui {
class ToggleGroup;
}

namespace game {

class CharacterSetting;

// The fighter choice and the match checks that the arena's lobby and the guild league's share.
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

}  // namespace duel
}  // namespace game
