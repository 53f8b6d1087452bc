// The jumps from a misc item to the window in which it is of use.

#include <algorithm>
#include <optional>

#include "game/characters/pets/pet_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/misc/etc_item_manager.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "game/world/modes/illusion/illusion_manager.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"
#include "platform/text/text.h"

namespace game {
namespace {

using enum EtcItems;
using SlotType = InventoryManager::SlotType;

// Where an item leads within the blacksmith's window: the tab, the equipment category to show in
// the bag, and how the tab changes. An empty panel leaves the category as it is.
struct BlacksmithLink {
  int tab;
  std::optional<SlotType> panel;
  int animation = TapMenu::kFade;
};

// For the three items from `forWeapons` on, which serve weapons, armour and accessories.
std::optional<SlotType> PanelServedBy(EtcItems code, EtcItems forWeapons) {
  // Relies on the enum listing the three items in a row and in the order of SlotType. The item at
  // forWeapons gives 0, the next one 1, and so on up to the accessories; a code before or after
  // that run gives no panel.
  const int panel = Code(code) - Code(forWeapons);
  if (panel < 0 || panel > Code(SlotType::악세사리)) return std::nullopt;
  return SlotType{panel};
}

// Scrolls and promotion stones are recognised by words in their text key, the others by their
// code. A row that has the words but lies outside the run of three still gets the tab, only
// without a panel.
std::optional<BlacksmithLink> BlacksmithLinkOf(const ErcItem_info& row) {
  if (text::Contains(row.localizeKey, "강화 주문서")) {
    return BlacksmithLink{BlackSmithsManager::kReinforceTab, PanelServedBy(row._enum, 무기강화주문서)};
  }
  if (text::Contains(row.localizeKey, "승급석")) {
    return BlacksmithLink{BlackSmithsManager::kPromotionTab, PanelServedBy(row._enum, 무기승급석)};
  }
  switch (row._enum) {
    case 재설정주문서:
    case 제라스스톤:
      return BlacksmithLink{BlackSmithsManager::kPotentialTab, SlotType::무기};
    case 제라스의마법서:
      return BlacksmithLink{BlackSmithsManager::kMagicGrantTab, SlotType::무기};
    case 장비외형변경스크롤:
      return BlacksmithLink{BlackSmithsManager::kAppearanceTab, SlotType::무기};
    case 속성부여스크롤:
      // Keeps the bag's category and changes the tab with kAtOnce in place of the default kFade.
      return BlacksmithLink{BlackSmithsManager::kPropertyTab, std::nullopt, TapMenu::kAtOnce};
    default:
      return std::nullopt;
  }
}

// In the order of the exchange's tabs.
constexpr EtcItems kTokens[] = {일반큐브조각, 그린큐브조각, 블루큐브조각,       퍼플큐브조각, 레드큐브조각,
                                블랙큐브조각, 천상큐브조각, 리미트리스큐브조각, 전쟁기여도,   떡국_OLD};

// Closes the bag, then opens the window, and returns it so that the caller can go on to select a
// tab in the opened window. The blacksmith's links don't come through here, because they go on to
// set the bag's category.
template <class Window>
Window& LeaveBagFor() {
  InventoryManager::instance().InventoryOff();
  Window::instance().Open();
  return Window::instance();
}

}  // namespace

bool EtcItemManager::LeadsSomewhere(const ErcItem_info& row) {
  // Every tab that a misc item leads to is built.
  if (BlacksmithLinkOf(row)) return true;
  // These must match the single-item branches of HyperLink. An item added to only one of the two
  // would either have a link that does nothing or a window that is never offered.
  constexpr EtcItems kLobbiesAndPets[] = {소환수의서, 부화기,     비상의탑초대장, 보스초대장,
                                          보스소탕권, 던전초대장, 그림자전장열쇠};
  return std::ranges::find(kLobbiesAndPets, row._enum) != std::end(kLobbiesAndPets) ||
         std::ranges::find(kTokens, row._enum) != std::end(kTokens);
}

void EtcItemManager::HyperLink(const EtcItem& tile) {
  const ErcItem_info& row = *tile.etc_Item_Info;
  if (DecomManager& decomposition = DecomManager::instance(); decomposition.decom_on) decomposition.Close();
  // The details close for every item, also for one that matches no branch below.
  EtcItemDetails::instance().Close_Detail();

  if (const std::optional<BlacksmithLink> link = BlacksmithLinkOf(row)) {
    BlackSmithsManager::instance().BlackSmithOpen();
    BlackSmithsManager::instance().SelectTab(link->tab, link->animation);
    // Turns the bag to the equipment that the tab works on, for example to weapons for a link with
    // SlotType::무기.
    if (link->panel) InventoryManager::instance().Categorization(*link->panel);
  } else if (const EtcItems* token = std::ranges::find(kTokens, row._enum); token != std::end(kTokens)) {
    // The place in kTokens is the number of the tab: 일반큐브조각 gives 0 and 떡국_OLD gives 9. Reordering
    // the array would open the wrong tabs.
    LeaveBagFor<ExchangeManager>().SelectTab(static_cast<int>(token - kTokens));
  } else if (row._enum == 소환수의서) {
    LeaveBagFor<PetManager>();
  } else if (row._enum == 부화기) {
    LeaveBagFor<PetManager>().SelectTab(PetManager::kEggTab);
  } else if (row._enum == 비상의탑초대장) {
    LeaveBagFor<LimitTowerManager>();
  } else if (row._enum == 보스초대장 || row._enum == 보스소탕권) {
    LeaveBagFor<BossManager>();
  } else if (row._enum == 던전초대장) {
    LeaveBagFor<SubDungeonManager>();
  } else if (row._enum == 그림자전장열쇠) {
    LeaveBagFor<IllusionManager>();
  }
}

}  // namespace game
