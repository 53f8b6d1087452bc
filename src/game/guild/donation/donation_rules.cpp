/*
 * Holds the table of donation kinds and works out the amounts, orders and log text from the
 * arguments alone. Nothing here keeps state, so the donation window and the donation itself get
 * the same numbers from the same call.
 */
#include "game/guild/donation/donation_rules.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/hub/game_system.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr int kKeptLines = 5;
constexpr int kDonationsPerOrder = 10;

// The position is the kind's number, and DonationCountKey builds the saved counter's key from it.
// Reordering the rows would give each kind another one's count.
constexpr std::array<DonationKind, kDonationKinds> kKinds{{
    {Goods::Gold, 2'500, "FOG_18", "Guild_55", "골드"},
    {Goods::GuildToken, 1, "Additional_312", "Guild_56", "길드 증표"},
    {Goods::Diamond, 5, "Artifact_8", "Guild_57", "다이아"},
}};

}  // namespace

const DonationKind& DonationKindOf(int kind) {
  if (kind < 0 || kind >= kDonationKinds) throw std::out_of_range("no donation kind " + std::to_string(kind));
  return kKinds[kind];
}

std::string DonationCountKey(int kind) { return "DonationCount_" + std::to_string(kind + 1); }

// Only the last digit of `done` matters. After 27 donations, 5 more give (5 + 7) / 10 = 1; after
// 20, 9 more give 0.
int GuildOrdersEarned(int n, int done) { return (n + done % kDonationsPerOrder) / kDonationsPerOrder; }

std::string DonatedAmount(int kind, int n) {
  const std::int64_t amount = n * DonationKindOf(kind).cost;
  return DonationKindOf(kind).goods == Goods::Gold ? GameSystem::Comma_Set(static_cast<double>(amount))
                                                   : std::to_string(amount);
}

std::string AppendGuildLog(std::string_view log, std::string_view line) {
  std::string kept(log);
  // Five lines or fewer are kept untouched.
  if (const std::vector<std::string> lines = text::Split(log, '\n'); std::ssize(lines) > kKeptLines) {
    kept.clear();
    for (auto it = lines.end() - kKeptLines; it != lines.end(); ++it) {
      if (!kept.empty()) kept += '\n';
      kept += *it;
    }
  }
  return kept.empty() ? std::string(line) : kept + "\n" + std::string(line);
}

}  // namespace game
