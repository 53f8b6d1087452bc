/*
 * Shows pieces in two pop-ups: the main one, with a card for the tapped piece, a card for the worn
 * one and a row of buttons, and an overlay that only displays. Open_Detail stores both pieces in
 * handles, and the buttons and padlocks later act on those, so they follow whatever was opened
 * last. Refresh fills any card and also sets the buttons when it is the main one. Each pop-up puts
 * one entry on the back stack when it opens and removes it when it closes.
 */
#include "game/inventory/item_details.h"

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/equipment_growth/promotion/upgrade_manager.h"
#include "game/inventory/details/item_detail_ui.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/item_db.h"

namespace game {
namespace {

// From here on a piece's dot goes to the promotion button, whatever its grade's highest level.
constexpr int kPromotionDotLevel = 29;

std::string NameWithProperty(const Item& piece) {
  const std::string& name = piece.item_Info->name;
  // Property 0 means none and gives the bare name.
  return piece.property > 0 ? name + " : " + Localize(NameOf(item_Property{piece.property})) : name;
}

// The buttons under the main card.
struct Actions : ui::Panel {
  using Panel::Panel;

  void Offer(const Item& piece) {
    button_Equip.SetActive(!piece.equip_status);
    button_UnEquip.SetActive(piece.equip_status);
    const bool grows = !piece.IsLevelUpPiece();
    // Level-up and promotion exclude each other: with a highest level of 30, a piece at 29 offers
    // the first and at 30 the second. A piece that is only level-up material offers none of the
    // growth buttons.
    const bool atTop = piece.level == piece.maxLevel();
    button_LevelUp.SetActive(grows && !atTop);
    button_Upgrade.SetActive(grows && atTop);
    button_BlackSmith.SetActive(grows);
    button_Decom.SetActive(grows);
  }

  // The other button's dot goes out, so that none is left from the piece shown before.
  void CopyDot(const Item& piece) {
    // A worn piece takes its dot from its slot, any other from its own `noti`.
    const bool lit = piece.equipSlot ? piece.equipSlot->noti.active() : piece.noti;
    const bool promotes = piece.level >= kPromotionDotLevel;
    levelUpAlert.SetActive(lit && !promotes);
    upgradeAlert.SetActive(lit && promotes);
  }

  ui::Button button_Equip{*this, "equip", [] { InventoryManager::instance().EquipButton(); }};
  ui::Button button_UnEquip{*this, "unequip", [] { InventoryManager::instance().UnEquipButton(); }};

  ui::Panel growth{*this, "growth"};
  ui::Button button_LevelUp{growth, "levelUp", [] { LevelUpManager::instance().Open(); }};
  ui::Button button_Upgrade{growth, "upgrade", [] { UpgradeManager::instance().Open(); }};
  ui::Button button_BlackSmith{growth, "blacksmith", [] { BlackSmithsManager::instance().BlackSmithOpen(); }};
  ui::Button button_Decom{growth, "decompose", [] { DecomManager::instance().Decomposition_Button(); }};
  ui::Panel levelUpAlert{button_LevelUp, "alert", ui::kHidden};
  ui::Panel upgradeAlert{button_Upgrade, "alert", ui::kHidden};
};

}  // namespace

// Members are built in the order of declaration, so each pop-up has to stand before the cards and
// buttons that take it as their parent. The callbacks keep a reference to the owner, which holds
// this object and so outlives it.
struct ItemDetails::Popups {
  explicit Popups(ItemDetails& owner)
      : close(popupController, "close", [&owner] { owner.Close_Detail(); }),
        overlayClose(overay_PopupController, "close", [&owner] { owner.Overay_Close_Detail(); }) {
    // Lets taps through to the list behind, so that another piece can be picked while the card is
    // open.
    popupController.blocking = false;
    // Only these two cards get a working padlock; the overlay may show a piece that is not in the
    // bag.
    mainCard.lockButton.onClick = [&owner] { owner.LockButton(kMainCard); };
    comparisonCard.lockButton.onClick = [&owner] { owner.LockButton(kComparisonCard); };
    mainCard.lockButton.Show();
    comparisonCard.lockButton.Show();
    for (RuneDetails& cell : mainCard.runeDetails) cell.overayDetail = false;
  }

  PopupController_Blur popupController{Windows(), "itemDetails", "inventory/ItemDetails.qml"};
  ItemDetailUI mainCard{popupController, "card"};
  ItemDetailUI comparisonCard{popupController, "worn"};
  Actions actions{popupController, "actions"};
  ui::Button close;

  PopupController_Blur overay_PopupController{Overlays(), "itemOverlay", "inventory/ItemOverlay.qml"};
  ItemDetailUI overlayCard{overay_PopupController, "card"};
  ui::Button overlayClose;
};

// `popups_` must stay declared ahead of the card references in the class, since they are bound to
// what it points at.
ItemDetails::ItemDetails()
    : popups_(std::make_unique<Popups>(*this)),
      item_UI(popups_->mainCard),
      equip_Item_UI(popups_->comparisonCard),
      overay_Item_UI(popups_->overlayCard) {}

ItemDetails::~ItemDetails() = default;

bool ItemDetails::IsOpen() const { return popups_->popupController.on; }

void ItemDetails::Open_Detail(Item& piece) {
  EtcItemDetails::instance().Close_Detail();
  // The frame of the previous piece goes out before the handle moves on. The handle is empty if
  // that piece has been deleted.
  if (item) item->selectFrame = false;
  item = piece;
  piece.selectFrame = true;
  Refresh(item_UI, piece);

  // For a part with more than one slot, the comparison is with the slot that FirstFor picks.
  // `equip_Item` is set even when the second card stays hidden.
  equip_Item = InventoryManager::instance().equipSlots[EquipSlot::FirstFor(piece.item_Info->part)].item;
  const bool compared = equip_Item && !piece.equip_status && !piece.IsLevelUpPiece();
  equip_Item_UI.SetActive(compared);
  if (compared) Refresh(equip_Item_UI, *equip_Item);
  // A piece of 1200 against a worn one of 1000 shows 200 on its own card and -200 on the other.
  // Without a comparison both get 0, which replaces the figures of the piece before.
  const std::int64_t lead = compared ? piece.totalCP - equip_Item->totalCP : 0;
  item_UI.ShowLead(lead);
  equip_Item_UI.ShowLead(-lead);

  // Tapping another piece while the pop-up is open reuses it. A second push would leave an entry
  // behind, as Close_Detail removes just one.
  if (!IsOpen()) BackStack::PushBackStack(this, &ItemDetails::Close_Detail);
  popups_->popupController.Open();
}

void ItemDetails::Close_Detail() {
  if (!IsOpen()) return;
  item_UI.ScrollToTop();
  equip_Item_UI.ScrollToTop();
  // The frame has to be cleared before the handles are emptied, as the piece cannot be reached
  // afterwards.
  if (item) item->selectFrame = false;
  item = equip_Item = nullptr;
  popups_->popupController.Close();
  BackStack::NormalPopBackStack(this, &ItemDetails::Close_Detail);
}

void ItemDetails::Overlay_Open_Detail(const Item& piece) {
  Refresh(overay_Item_UI, piece);
  PopupController_Blur& overlay = popups_->overay_PopupController;
  if (!overlay.on) BackStack::PushBackStack(this, &ItemDetails::Overay_Close_Detail);
  overlay.Open();
}

void ItemDetails::Overay_Close_Detail() {
  if (!popups_->overay_PopupController.on) return;
  overay_Item_UI.ScrollToTop();
  popups_->overay_PopupController.Close();
  BackStack::NormalPopBackStack(this, &ItemDetails::Overay_Close_Detail);
}

// Needs `collect_Item_UI` to have been set by the collection book beforehand.
void ItemDetails::Collect_Item_Detail(const Item& piece) { Refresh(*collect_Item_UI, piece); }

void ItemDetails::Refresh(ItemDetailUI& ui, const Item& piece) {
  // The main card is recognised by its address; it alone has the action buttons.
  if (&ui == &item_UI) {
    popups_->actions.CopyDot(piece);
    popups_->actions.Offer(piece);
  }
  ui.Fill(piece);
}

// Flips the lock of the piece on the given card and does nothing if the handle is empty. For the
// collection book, locking is handled with the same call as deleting the piece, and unlocking as
// having it again. The save comes last, so that it holds the new state.
void ItemDetails::LockButton(int type) {
  Item* piece = (type == kMainCard ? item : equip_Item).get();
  if (!piece) return;
  InventoryManager& bag = InventoryManager::instance();
  CollectManager& book = CollectManager::instance();
  piece->isLock = !piece->isLock;
  AudioManager::instance().AudioPlay(piece->isLock ? bag.lockSound : bag.unlockSound);
  if (piece->isLock) {
    book.DeleteItemCheck(*piece);
  } else {
    book.HaveItemCheck(*piece, true);
    book.HaveItemAllCheck();
  }
  piece->Refresh();
  LockRefresh(type);
  bag.Inventory_Save();
}

void ItemDetails::LockRefresh(int type) {
  const bool main = type == kMainCard;
  // Updates the padlock alone and leaves the rest of the card as it is.
  if (const Item* piece = (main ? item : equip_Item).get())
    (main ? item_UI : equip_Item_UI).ShowLock(piece->isLock);
}

void ItemDetails::ItemNameSet(const Item& piece, ui::Text& text) {
  // The tag gives the step its own colour, while the tint colours the name by grade. A piece with
  // `reinforce` 0 gets no step at all.
  const std::string step = "<color=#AED4E0>+" + std::to_string(piece.reinforce) + "</color> ";
  text.text = (piece.reinforce > 0 ? step : "") + NameWithProperty(piece);
  text.tint = InventoryManager::instance().grade_Colors.at(Code(piece.item_Info->grade));
}

std::string ItemDetails::GetItemName(const Item& piece) {
  return (piece.reinforce > 0 ? std::to_string(piece.reinforce) : "") + NameWithProperty(piece);
}

}  // namespace game
