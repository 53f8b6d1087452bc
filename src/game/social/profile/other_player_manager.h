#pragma once

#include <vector>

#include "game/social/profile/other_character.h"
#include "platform/engine/object.h"

namespace game {

class Item;

// Another player's profile.
// UNBUILT: only what others call.
class OtherPlayerManager : public engine::Manager<OtherPlayerManager> {
 public:
  using OtherCharacter = game::OtherCharacter;
  using OtherUser = game::OtherUser;

  void DetailOpenByIndate(const std::string& /*title*/, const std::string& /*indate*/,
                          const std::string& /*characterName*/) {}
  // Looks the account up by its family name, and opens its profile.
  void DetailOpenByNickname(const std::string& /*nickname*/) {}

  bool on = false;
  // What that player wears.
  std::vector<Item*> equipItemList;
};

}  // namespace game
