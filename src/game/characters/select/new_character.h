#pragma once

#include <string>

#include "game/characters/looks/look.h"

namespace backend {
class Transaction;
}

namespace game {

// A character as the creation screen has made it.
struct NewCharacter {
  // Inserts its row, and enters its name in the account's row.
  backend::Transaction ToTransaction() const;
  // Writes its Character file, which makes the slot exist, and enters its name in the account file.
  void Save() const;

  int slot = 0;
  std::string nickname;
  Look look;
};

// The key of the account file, and column of its row, that holds the name living in a slot.
std::string SlotNameKey(int slot);

}  // namespace game
