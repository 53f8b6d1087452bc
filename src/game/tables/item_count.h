#pragma once

#include "game/tables/enums.h"

namespace game {

// So many of one misc item: a price, a reward or what a product gives.
struct Etcitem_Info {
  EtcItems type = EtcItems::골드;
  int count = 0;

  bool operator==(const Etcitem_Info&) const = default;
};

}  // namespace game
