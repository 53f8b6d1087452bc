/*
 * Shows the details of misc items and runes on two cards, one for the bag and one as an overlay
 * above other screens. Each opening method stores its subject, fills the card, hides links that
 * lead nowhere and opens the popup. The button handlers then work on `item` for the bag card, and
 * on `Overlay_ItemCode` or `rune` for the overlay. Closing the bag card clears `item`, so handlers
 * must finish with it first.
 */
#include "game/inventory/misc/etc_item_details.h"

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/equipment_growth/runes/rune_manager.h"
#include "game/inventory/chances.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_details_ui.h"
#include "game/inventory/misc/etc_item_manager.h"
#include "game/inventory/misc/use_kind.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/rune_db.h"
#include "platform/text/text.h"

namespace game {
namespace {

// `Sell` refuses with a message while the current main quest is below this number.
constexpr int kFirstSellingQuest = 8;

// The part common to misc items and runes. It takes the grade as a plain number because their rows
// have different grade types. The buttons are reset at the end, so callers switch on what they
// need after this call.
void DrawHead(EtcItemDetailsUI& ui, const Craftable& row, int grade, std::int64_t count) {
  const ItemPalette& palette = InventoryManager::instance();
  ui.background.picture = palette.background_Images.at(grade);
  ui.item_Icon.picture = row.image;
  ui.t_ItemName.text = row.name;
  ui.t_ItemGrade.text = Localize(NameOf(ItemGrade{grade}));
  ui.t_ItemName.tint = ui.t_ItemGrade.tint = palette.grade_Colors.at(grade);
  ui.t_ItemCount.text = GameSystem::Comma_Set(static_cast<double>(count));
  ui.HideButtons();
}

void DrawSources(EtcItemDetailsUI& ui, std::string_view slugs) {
  ui.t_GetWhere.Clear();
  for (const std::string& slug : text::Split(slugs, '/')) {
    // Empty parts are skipped, so "a//b" gives two lines and an empty text none.
    if (!slug.empty()) ui.t_GetWhere.Add().text = Localize(slug);
  }
}

// A link that would lead nowhere is not offered: the sheet and the jumps of `EtcItemManager` must agree.
void HideDeadEnds(EtcItemDetailsUI& ui, const ErcItem_info& row) {
  if (!EtcItemManager::LeadsSomewhere(row)) ui.button_hyperlink.Hide();
}

// A rune's card links nowhere: the cells of a piece's card lead to the blacksmith's rune tab.
void HideDeadEnds(EtcItemDetailsUI& ui, const Rune_info&) { ui.button_hyperlink.Hide(); }

void ShowRecipe(const Craftable& row) {
  // The bag is closed before crafting opens. Crafting that is already open is kept, and only its
  // selected recipe changes.
  if (InventoryManager& bag = InventoryManager::instance(); bag.IsOpen()) bag.InventoryOff();
  MakingManager& crafting = MakingManager::instance();
  if (!crafting.IsOpen()) crafting.Open();
  crafting.SelectRecipe(row);
}

// Lists what a box can hold.
class ChancesPopup : public PopupController_Blur {
 public:
  ChancesPopup() : PopupController_Blur(Overlays(), "chances", "inventory/Chances.qml") {}

  void OpenFor(const ErcItem_info& box) {
    title_.text = box.name;
    ShowChances(rows_, BoxChances(box));
    Open();
    BackStack::PushBackStack(this, &ChancesPopup::Dismiss);
  }

 private:
  // The close button and the back stack both end here, so the popup and its back entry go
  // together.
  void Dismiss() {
    Close();
    BackStack::NormalPopBackStack(this, &ChancesPopup::Dismiss);
  }

  ui::Text title_{*this, "title"};
  ui::List<ChanceRow> rows_{*this, "rows"};
  ui::Button close_{*this, "close", [this] { Dismiss(); }};
};

}  // namespace

// Members are built in this order, so each popup must stand before the card and the button that
// take it as their parent.
struct EtcItemDetails::Popups {
  PopupController_Blur popupController{Windows(), "miscDetails", "inventory/MiscDetails.qml"};
  EtcItemDetailsUI item_UI{popupController, true};
  ui::Button close{popupController, "close"};

  PopupController_Blur overay_PopupController{Overlays(), "miscOverlay", "inventory/MiscOverlay.qml"};
  EtcItemDetailsUI overay_Item_UI{overay_PopupController, false};
  ui::Button overlayClose{overay_PopupController, "close"};

  ChancesPopup chances;
};

EtcItemDetails::EtcItemDetails() : popups_(std::make_unique<Popups>()) {
  // The bag's list stays free for the next tap.
  popups_->popupController.blocking = false;
  popups_->close.onClick = [this] { Close_Detail(); };
  popups_->overlayClose.onClick = [this] { Overay_Close_Detail(); };

  EtcItemDetailsUI& card = popups_->item_UI;
  card.button_Use.onClick = [this] { Use(); };
  card.button_Sell.onClick = [this] { Sell(); };
  card.button_hyperlink.onClick = [this] { HyperLink(); };
  card.button_shortcuts.onClick = [this] { SetShortcuts(); };
  card.button_Making.onClick = [this] { Making_Link(); };
  card.button_DirectUse.onClick = [this] { BoxDirectUse(); };
  // `item` is set from `Open_Detail` until `Close_Detail`, so the handlers of this card use it
  // without a test.
  card.button_Percent.onClick = [this] { popups_->chances.OpenFor(*item->etc_Item_Info); };
  InventoryManager::instance().useButtonTutorial.SetParent(card.button_Use);

  EtcItemDetailsUI& overlay = popups_->overay_Item_UI;
  overlay.button_Making.onClick = [this] { Ovelay_Making_Link(false); };
  overlay.button_Rune_Making.onClick = [this] { Ovelay_Making_Link(true); };
  overlay.button_UnEquip.onClick = [] { RuneManager::instance().UnEquip(); };
  overlay.button_Percent.onClick = [this] {
    // The row is looked up at the tap, so the handler follows whichever item the overlay showed
    // last.
    popups_->chances.OpenFor(EtcItemDB::instance().etcItems_info.at(Overlay_ItemCode));
  };
  card.button_DropPotionInfo.onClick = overlay.button_DropPotionInfo.onClick = [] {
    GameSystem::instance().alertManager.Alert(Localize("Misc_DropInfoText"));
  };
}

// Defined here because destroying the `unique_ptr` needs the complete `Popups`.
EtcItemDetails::~EtcItemDetails() = default;

void EtcItemDetails::Refresh(EtcItemDetailsUI& ui, const EtcItem& tile) const {
  const ErcItem_info& row = *tile.etc_Item_Info;
  // This must come first: it resets the buttons that are set below, and writes the grade text to
  // which the suffix and the type are appended.
  DrawHead(ui, row, Code(row.grade), row.count);
  ui.t_ItemType.text = Localize(NameOf(row.type));
  ui.t_ItemGrade.text += Localize("Item_GradeSuffix") + " " + ui.t_ItemType.text;
  ui.t_Descript.text = row.descript;
  DrawSources(ui, row.getWhere);

  ui.button_Making.SetActive(!row.making_Recipe.empty());
  ui.button_Percent.SetActive(!BoxChances(row).empty());
  ui.button_DropPotionInfo.SetActive(row._enum == EtcItems::드랍율쿠폰 ||
                                     row._enum == EtcItems::드랍율쿠폰7일);
  // The remaining buttons act on `item`, which the overlay does not set.
  if (!ui.inBag) return;

  const bool consumable = row.type == EtcItem_Type::소모품;
  ui.useAlert.SetActive(tile.useAlert);
  ui.button_Use.SetActive(consumable && !tile.IsPotion());
  ui.button_DirectUse.SetActive(consumable && UseKindOf(row) == UseKind::LevelUpBox);
  ui.button_shortcuts.SetActive(tile.IsPotion());
  ui.button_hyperlink.SetActive(row.hyperLink == Hyper_Link::이동);
  ui.button_Sell.SetActive(row.sell_Price > 0);
}

void EtcItemDetails::RuneRefresh(EtcItemDetailsUI& ui, const Rune_info& row) const {
  // The line names the equipment grade of the same number, as for misc items.
  DrawHead(ui, row, Code(row.grade), row.count);
  ui.t_ItemType.text = Localize("룬");
  ui.t_Descript.text = row.descript;
  DrawSources(ui, "Item_189");
  // While the blacksmith's rune tab is open the card offers to take the rune out; elsewhere it
  // offers the recipe, if there is one. The two buttons never show together.
  const bool setting = BlackSmithsManager::instance().IsOpenOn(BlackSmithsManager::kRuneTab);
  ui.button_UnEquip.SetActive(setting);
  ui.button_Rune_Making.SetActive(!setting && !row.making_Recipe.empty());
}

void EtcItemDetails::Open_Detail(EtcItem& tile) {
  if (LevelUpBoxManager& boxes = LevelUpBoxManager::instance(); boxes.levelUp_On) boxes.Close();
  ItemDetails::instance().Close_Detail();
  // The mark is taken off the previous tile before `item` moves on, or two tiles would stay
  // marked.
  if (item) item->selectFrame = false;
  item = tile;
  tile.selectFrame = true;
  Refresh(popups_->item_UI, tile);
  // `Refresh` sets the link button from the sheet, so this can hide it only afterwards.
  HideDeadEnds(popups_->item_UI, *tile.etc_Item_Info);
  // Another tile can be opened while the card shows; the card is then redrawn without a second
  // back entry.
  if (!popups_->popupController.on) BackStack::PushBackStack(this, &EtcItemDetails::Close_Detail);
  popups_->popupController.Open();
}

void EtcItemDetails::Overlay_Open_Detail(const EtcItem& tile) {
  // Only the code is stored, so the overlay's handlers do not need the tile after this call.
  Overlay_ItemCode = tile.etc_Item_Info->code;
  Refresh(popups_->overay_Item_UI, tile);
  HideDeadEnds(popups_->overay_Item_UI, *tile.etc_Item_Info);
  OpenOverlay();
}

void EtcItemDetails::Open_Rune_Detail(Rune_info& row) {
  // A pointer to the row itself is kept, so the row must outlive the overlay.
  rune = &row;
  RuneRefresh(popups_->overay_Item_UI, row);
  HideDeadEnds(popups_->overay_Item_UI, row);
  OpenOverlay();
}

void EtcItemDetails::OpenOverlay() {
  if (!popups_->overay_PopupController.on)
    BackStack::PushBackStack(this, &EtcItemDetails::Overay_Close_Detail);
  popups_->overay_PopupController.Open();
}

void EtcItemDetails::Close_Detail() {
  // Other screens' code and `Open_Detail`'s callers may close a card that is not open; `item` can
  // be null then, and the next line would dereference it.
  if (!popups_->popupController.on) return;
  item->selectFrame = false;
  item = nullptr;
  // An open overlay may still be showing this rune, and its recipe button reads the pointer.
  if (!popups_->overay_PopupController.on) rune = nullptr;
  popups_->popupController.Close();
  BackStack::NormalPopBackStack(this, &EtcItemDetails::Close_Detail);
}

void EtcItemDetails::Overay_Close_Detail() {
  if (!popups_->overay_PopupController.on) return;
  rune = nullptr;
  popups_->overay_PopupController.Close();
  BackStack::NormalPopBackStack(this, &EtcItemDetails::Overay_Close_Detail);
}

void EtcItemDetails::Use() {
  const ErcItem_info& row = *item->etc_Item_Info;
  // A choice box asks for the count by itself.
  if (row.count < 2 || item->IsPotion() || UseKindOf(row) == UseKind::ChoiceBox) {
    EtcItemManager::instance().Use(*item, 1);
  } else {
    EtcItemManager::instance().BatchUsePopupOpen(*item);
  }
}

void EtcItemDetails::Sell() {
  if (QuestManager::instance().currentMainQuest < kFirstSellingQuest) return Toast("Item_190");
  if (item->etc_Item_Info->count <= 0) return Toast("Item_192", item->etc_Item_Info->name);
  EtcItemManager::instance().SellPopupOpen(*item);
}

void EtcItemDetails::HyperLink() { EtcItemManager::instance().HyperLink(*item); }

void EtcItemDetails::SetShortcuts() {
  // Comes before `Close_Detail`, which sets `item` to null.
  PotionManager::instance().SetShortcuts(*item->etc_Item_Info);
  Close_Detail();
  Toast("Item_193");
}

void EtcItemDetails::Making_Link() {
  ShowRecipe(*item->etc_Item_Info);
  Close_Detail();
}

void EtcItemDetails::Ovelay_Making_Link(bool isRune) {
  // An open view inside crafting is closed first, and then the recipe is selected.
  if (MakingManager& crafting = MakingManager::instance(); crafting.IsOpen() && crafting.IsViewOpen()) {
    crafting.ViewClose();
  }
  if (isRune) {
    ShowRecipe(*rune);
  } else {
    ShowRecipe(EtcItemDB::instance().etcItems_info.at(Overlay_ItemCode));
  }
  // Closing clears `rune`, so it has to wait until `ShowRecipe` has used it.
  Overay_Close_Detail();
}

void EtcItemDetails::BoxDirectUse() { LevelUpBoxManager::instance().Open(*item); }

}  // namespace game
