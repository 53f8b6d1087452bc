#pragma once

#include <string_view>

#include "game/tables/item_count.h"
#include "game/tables/sheet_row.h"

namespace game {

// A cell such as 다이아/100. "없음" is no gold at all.
inline Etcitem_Info ReadRewardCell(const SheetRow& row, std::string_view column) {
  if (row.IsNone(column)) return {};
  const Entry parts = row.Parts(column, '/');
  return {parts.Enum<EtcItems>(0), parts.Int(1)};
}

}  // namespace game
