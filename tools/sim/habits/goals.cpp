/*
 * Claims what the HUD and the main menu mark as waiting: the guide quest's box for as long as it
 * glows, each goal window once per call.
 */
#include "sim/habits.h"

namespace sim {

void ClaimGuideQuest(Player& player) {
  while (player.game.Visible("hud/guide/box/glow")) {
    player.Tap("hud/guide/box");
    player.ReturnToField();
  }
}

// Achievements and daily missions.
void ClaimGoals(Player& player) {
  for (const char* window : {"achievements", "dailyMissions"}) {
    if (!player.Lit(fmt::format("mainMenu/entries/{}/alert", window))) continue;
    player.OpenFromMenu(window);
    player.Tap(fmt::format("{}/claimAll", window));
    player.ReturnToField();
  }
}

}  // namespace sim
