#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/random.h"

namespace backend {
struct Reply;
}

namespace game {

struct PVPCharacter;

// What the arena's search for an opponent and the guild league's have in common.
namespace duel {

// One of `candidates`, at random; there is at least one.
template <class T>
const T& AnyOf(const std::vector<T>& candidates) {
  return candidates.at(engine::RandomInt(0, std::ssize(candidates)));
}

// The strongest character of a reply of character rows. A failed reply is checked for what it says of the
// account first; none comes of it, nor of rows without a usable character.
std::optional<PVPCharacter> StrongestOpponent(const backend::Reply& reply);

// Gives `opponent` the skills of a reply of skill rows, and says whether the reply was one.
bool ReadOpponentSkills(const backend::Reply& reply, PVPCharacter& opponent);

// Counts a match that starts: free ones while there are, then those paid for in diamonds. Short of
// diamonds it counts nothing, and says so by returning false.
bool CountMatch(int& played, int freeMatches, std::int64_t price);

}  // namespace duel
}  // namespace game
