#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/inventory/goods.h"

// The rules of a guild donation, as free functions.
namespace game {

// One of the three kinds of donation: what a donation costs, and what the window and the play log call it.
struct DonationKind {
  Goods goods;
  std::int64_t cost;
  // Shown when the wallet holds too little.
  std::string_view shortSlug;
  // The guild log's line: "{0}" the donor's family name, "{1}" the amount.
  std::string_view logSlug;
  std::string_view logCurrency;
};

inline constexpr int kDonationKinds = 3;
const DonationKind& DonationKindOf(int kind);
// "DonationCount_1" to "DonationCount_3".
std::string DonationCountKey(int kind);

// The guild orders that n donations earn with `done` made today before them: one for every tenth donation
// of the day that they reach.
int GuildOrdersEarned(int n, int done);
// The amount that the guild log names for n donations of that kind: gold with thousands separators.
std::string DonatedAmount(int kind, int n);
// The guild log with that line added: the last five lines of the old log stay, so it holds six at most.
std::string AppendGuildLog(std::string_view log, std::string_view line);

}  // namespace game
