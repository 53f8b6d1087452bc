#include "game/inventory/inventory_manager.h"
#include "platform/ui/screen.h"
#include "sim/habits.h"

namespace sim {
namespace {

// The dots that are lit under a list of tabs, by the tab's number. A class hides the tabs that are not its
// own.
std::vector<int> LitTabs(Player& player, std::string_view tabs) {
  std::vector<int> lit;
  for (int tab = 0; ui::TheScreen().Find(fmt::format("{}/{}", tabs, tab)); ++tab) {
    if (player.Shown(fmt::format("{}/{}/alert", tabs, tab))) lit.push_back(tab);
  }
  return lit;
}

}  // namespace

// Every piece that the book's dots say may go in, category by category and grade by grade.
void FillTheCollection(Player& player) {
  constexpr int kMostAVisit = 20;
  if (!player.Lit("mainMenu/entries/collection/alert")) return;
  player.OpenFromMenu("collection");
  int registered = 0;
  for (const int category : LitTabs(player, "collect/tabs/categories")) {
    player.Tap(fmt::format("collect/tabs/categories/{}", category));
    for (const int grade : LitTabs(player, "collect/grades")) {
      player.Tap(fmt::format("collect/grades/{}", grade));
      for (const std::string& dot : player.ShownUnder("collect/rows", "alert")) {
        if (registered == kMostAVisit) return;
        player.Tap(dot.substr(0, dot.rfind('/')));
        if (!player.Awaits("collect/details/register", 1)) continue;
        const std::size_t pieces = game::InventoryManager::instance().items.size();
        player.Tap("collect/details/register");
        player.TryTap("confirm/ok");
        player.AnswerPrompts();
        if (game::InventoryManager::instance().items.size() < pieces) ++registered, player.Used("collection");
      }
    }
  }
}

}  // namespace sim
