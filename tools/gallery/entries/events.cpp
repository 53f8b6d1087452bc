/*
 * Shoots the events screen in two setups: before and after a first payment, and with a level, a
 * payment and an event's date arranged for the progress pages. Payments are recorded straight
 * through EventManager, without a purchase in the shop.
 */
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/progression/events/event_manager.h"
#include "game/tables/shop/event_db.h"

namespace {

void OpenEvents(driver::Game& game) {
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/events");
}

}  // namespace

GALLERY(events_menu) {
  game.EnterMainScene();
  OpenEvents(game);
  game.Tap("events/firstBuyTab");
  stage.Shoot("firstBuyToShop");
  game.Back();
  // The same tab gave the shot that leads to the shop; with a payment recorded it is shot with its
  // claim button.
  game::EventManager::instance().AddTotalPay("첫 결제 패키지", 9900);
  // Not through OpenEvents, since the menu itself is shot between the two taps.
  game.Tap("hud/top/menu/open");
  stage.Shoot("entry");
  game.Tap("mainMenu/entries/events");
  stage.Shoot("holiday");
  game.Tap("events/pages/holiday/products/0/detail");
  stage.Shoot("holidayDetail");
  game.Back();
  game.Tap("events/firstBuyTab");
  stage.Shoot("firstBuy");
  game.Tap("events/pages/firstBuy/claim");
  stage.Shoot("firstBuyClaimed");
}

GALLERY(events_kinds) {
  game.EnterMainScene();
  // The rows of the shared table are changed in place, before the screen is opened.
  auto& events = game::EventDB::instance().events;
  events.at(2).value = 3;
  events.at(2).time = text::DateTime(2027, 1, 12);
  driver::ReachLevel(34);
  game::EventManager::instance().AddTotalPay("성장 패키지", 33000);
  OpenEvents(game);
  game.Tap("events/tabs/2");
  stage.Shoot("attendance");
  game.Tap("events/tabs/3");
  game.Tap("events/pages/levels/rows/0");
  // Past the claim's toast, which covers the dates.
  game.Wait(4);
  stage.Shoot("levels");
  game.Tap("events/tabs/0");
  stage.Shoot("single");
  game.Tap("events/tabs/5");
  game.Tap("events/pages/payments/rows/0");
  game.Wait(4);
  stage.Shoot("payments");
}
