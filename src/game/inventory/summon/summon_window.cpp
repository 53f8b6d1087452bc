/*
 * Draws the equipment summon and turns a press on an offer into a purchase. Each offer decides
 * from the tickets held whether tickets or diamonds pay, and hands that choice with its price in
 * tickets to `ItemSpawnManager`, which does the selling. Nothing here watches the currencies, so
 * `Refresh` has to be called again once they have changed.
 */
#include "game/inventory/summon/summon_window.h"

#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/content/content.h"

namespace game {
namespace {

const ErcItem_info& Tickets() { return EtcItemDB::instance().Row(EtcItems::장비소환권); }

}  // namespace

ItemSpawnButton::ItemSpawnButton(ui::Widget& parent, std::string name, int decreaseCount, int spawnCount)
    : Button(parent, std::move(name), [this] { ItemSpawn(); }),
      decreaseCount(decreaseCount),
      spawnCount(spawnCount) {}

bool ItemSpawnButton::TicketsSuffice() const { return Tickets().count >= decreaseCount; }

// At 100 diamonds to a ticket, an offer of 30 tickets costs 3000 diamonds.
int ItemSpawnButton::DiamondPrice() const { return decreaseCount * ItemSpawnManager::kDiamondsPerTicket; }

bool ItemSpawnButton::Affordable() const {
  return TicketsSuffice() || GoodsManager::instance().Goods_Compare(Goods::Diamond, DiamondPrice());
}

// The currency is chosen anew at the press, not taken from the last redraw.
void ItemSpawnButton::ItemSpawn() {
  ItemSpawnManager::instance().ItemSpawn(decreaseCount, spawnCount, TicketsSuffice());
}

void ItemSpawnButton::Refresh() {
  t_Title.text = Localize("Summon_Times", spawnCount);
  // One currency pays the whole price: 9 tickets towards an offer of 10 leave it at 1000 diamonds.
  const bool tickets = TicketsSuffice();
  consomeGoodsIcon.picture = tickets ? Tickets().image : EtcItemDB::instance().Row(EtcItems::다이아).image;
  consomeGoodsText.text = tickets ? std::to_string(decreaseCount) : GameSystem::Comma_Set(DiamondPrice());
  lockGO.SetActive(!Affordable());
}

SummonWindow::SummonWindow(ItemSpawnManager& manager)
    : shortcut(GameSystem::instance().topIcon, "summonShortcut", "inventory/SummonShortcut.qml"),
      openButton(shortcut, "open", [&manager] { manager.Open(); }),
      popup(Windows(), "summon", "inventory/Summon.qml"),
      closeButton(popup, "close", [&manager] { manager.Close(); }),
      adButton(popup, "ad", [&manager] { manager.ADSpawn(); }) {
  const json::Value settings = content::Settings("summon");
  // The offers are added in the order of the settings.
  for (const json::Value& offer : settings["offers"].items()) {
    buttons.Add(offer["decreaseCount"].AsInt(), offer["spawnCount"].AsInt());
  }
}

void SummonWindow::Refresh() {
  ticketIcon.picture = Tickets().image;
  t_Ticket.text = GameSystem::Comma_Set(static_cast<double>(Tickets().count));
  for (ItemSpawnButton& button : buttons) button.Refresh();
}

}  // namespace game
