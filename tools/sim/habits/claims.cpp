#include "sim/habits.h"

namespace sim {

// Every tab of the mailbox, while the menu's dot says that something waits.
void ClaimMail(Player& player) {
  constexpr const char* kDot = "mainMenu/entries/mailbox/alert";
  if (!player.Lit(kDot)) return;
  player.OpenFromMenu("mailbox");
  for (const char* tab : {"admin", "rank", "local"}) {
    player.Tap(fmt::format("mailbox/tabs/{}", tab));
    player.game.Wait(1);
    if (player.Shown(fmt::format("mailbox/{}/rows/0", tab)))
      player.TryTap(fmt::format("mailbox/{}/claimAll", tab));
  }
  player.game.Wait(1);
  if (!player.Lit(kDot)) player.Used("mail");
}

// Each event whose tab has a dot: its one claimable row, the attendance of the day or a level reached.
void ClaimEvents(Player& player) {
  if (!player.Lit("mainMenu/entries/events/alert")) return;
  player.OpenFromMenu("events");
  for (int tab = 0; player.Shown(fmt::format("events/tabs/{}", tab)); ++tab) {
    if (!player.Shown(fmt::format("events/tabs/{}/alert", tab))) continue;
    player.Tap(fmt::format("events/tabs/{}", tab));
    for (const std::string& trail : player.ShownUnder("events/pages", "trail")) {
      player.Tap(trail.substr(0, trail.rfind('/')));
      player.AnswerPrompts();
      if (!player.Shown(trail)) player.Used("events");
    }
  }
}

}  // namespace sim
