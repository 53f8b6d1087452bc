#pragma once

#include <string>

#include "platform/engine/maths.h"

namespace game {

// All that decides how a character is dressed. It may come from another player's row, so no code in it is
// trusted to lie within its list.
struct Look {
  static constexpr int kNoCostume = -1;

  // Of one of the account's characters: its summary, and what its save files say it wears.
  static Look Of(int slot);

  int gender = 0;
  int playerClass = 0;
  int hairCode = 0;
  engine::Color hairColor;
  int headCode = 0;
  int costumeCode = kNoCostume;
  // The records of the worn pieces.
  std::string equipItemData;
  // 0 shows the wings.
  int wingView = 0;
};

// "HairColor": red, green and blue joined by "/". Reading throws for any other text.
std::string WriteHairColor(engine::Color color);
engine::Color ReadHairColor(const std::string& stored);

}  // namespace game
