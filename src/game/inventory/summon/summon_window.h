#pragma once

#include "game/inventory/chances.h"
#include "game/inventory/currency_label.h"
#include "game/shell/widgets/popup.h"

namespace game {

class ItemSpawnManager;

// One offer. It takes tickets while there are enough, and diamonds otherwise.
class ItemSpawnButton : public ui::Button {
 public:
  ItemSpawnButton(ui::Widget& parent, std::string name, int decreaseCount, int spawnCount);

  void ItemSpawn();
  void Refresh();
  bool Affordable() const;

 private:
  bool TicketsSuffice() const;
  int DiamondPrice() const;

  const int decreaseCount, spawnCount;
  ui::Text t_Title{*this, "t_Title"};
  ui::Image consomeGoodsIcon{*this, "consomeGoodsIcon"};
  ui::Text consomeGoodsText{*this, "consomeGoodsText"};
  ui::Panel lockGO{*this, "lock", ui::kHidden};
};

// The widgets of the summon, which `ItemSpawnManager` runs.
class SummonWindow {
 public:
  explicit SummonWindow(ItemSpawnManager& manager);

  // The tickets held, and the prices.
  void Refresh();

  ui::Panel shortcut;
  ui::Button openButton;
  ui::Panel alert{openButton, "alert", ui::kHidden};

  PopupController_Blur popup;
  ui::Button closeButton;
  ui::List<ItemSpawnButton> buttons{popup, "offers"};
  ui::Text t_Ticket{popup, "t_Ticket"};
  ui::Image ticketIcon{popup, "ticketIcon"};
  CurrencyLabel diamonds{popup, "diamonds", Goods::Diamond};
  ui::List<ChanceRow> chances{popup, "chances"};

  ui::Button adButton;
  ui::Panel adAlert{adButton, "alert", ui::kHidden};
  ui::Panel adLock{adButton, "lock", ui::kHidden};
  ui::Text t_ADTime{adLock, "t_ADTime"};
};

}  // namespace game
