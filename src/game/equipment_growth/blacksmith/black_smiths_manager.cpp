/*
 * Runs the blacksmith's window, in which nine tabs work on one shared piece. Each tab's function,
 * bound in the constructor, shows or hides the bag's list and then calls that tab's own manager,
 * which is handed no piece; so `item` is changed before a redraw is asked for. Close() takes back
 * what opening set: the selection frame, the worn marks, the hidden inventory buttons and the
 * back-stack entry. The tweens that end by hiding a panel are kept in members, so that the next
 * opening or attempt can finish them first.
 */
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"

#include "game/equipment_growth/enchanting/appearance_manager.h"
#include "game/equipment_growth/enchanting/magic_grant_manager.h"
#include "game/equipment_growth/enchanting/property_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/equipment_growth/potential/potencial_manager.h"
#include "game/equipment_growth/promotion/upgrade_manager.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/equipment_growth/runes/rune_exchange_manager.h"
#include "game/equipment_growth/runes/rune_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"

namespace game {
namespace {

constexpr float kOpenSeconds = 0.2f, kCloseSeconds = 0.1f, kEffectSeconds = 1.2f, kPagesFadeSeconds = 0.5f;
// Where the menu slides in from and out to, as an offset from its resting place at {0, 0}.
constexpr engine::Vec2 kAway{-844.2729f, -46};

void ShowInventoryList(bool shown) { InventoryManager::instance().inventoryTransform.SetActive(shown); }

}  // namespace

SmithPieceHeader::SmithPieceHeader(ui::Widget& page, std::string_view emptySlug)
    : tile(page, "piece"), t_ItemName(page, "t_ItemName"), emptySlug(emptySlug) {}

// A null piece is the normal empty state: the tile is cleared and takes the look of grade 0, and
// the prompt is looked up at each call from the stored slug.
void SmithPieceHeader::Show(const Item* piece) {
  const InventoryManager& bag = InventoryManager::instance();
  if (!piece) {
    tile.Clear();
    tile.background.picture = bag.background_Images.at(0);
    t_ItemName.text = Localize(emptySlug);
    t_ItemName.tint = bag.grade_Colors.at(0);
    return;
  }
  tile.Draw(*piece);
  ItemDetails::ItemNameSet(*piece, t_ItemName);
}

SmithCostLine::SmithCostLine(ui::Widget& page) : mat(page, "mat"), t_MatName(page, "t_MatName") {}

void SmithCostLine::Show(EtcItems code, std::int64_t needed) {
  // `at` throws for a code beyond the table, so `code` must have a row there.
  const ErcItem_info& row = EtcItemDB::instance().etcItems_info.at(Code(code));
  const std::int64_t held = InventoryManager::instance().GetEtcItemCount(code);
  // Holding exactly the needed count is enough: 5 held of 5 shows green, 4 of 5 shows red.
  t_MatName.text = row.name + (held < needed ? "  <color=#FF2626>" : "  <color=#63FF00>") +
                   std::to_string(held) + " / " + std::to_string(needed) + "</color>";
  t_MatName.tint = InventoryManager::instance().grade_Colors.at(Code(row.grade));
  mat.Set(code, 0);
  mat.icon.Show();
  // The line says how many are held; the tile shows only which.
  mat.t_Count.text.clear();
}

void SmithCostLine::Clear(std::string_view slug) {
  const InventoryManager& bag = InventoryManager::instance();
  // Every part that Show() fills is reset here, so nothing of the last material stays on the line.
  mat.item_code = 0;
  mat.background.picture = bag.background_Images.at(0);
  mat.icon.Hide();
  mat.t_Count.text.clear();
  t_MatName.text = slug.empty() ? std::string() : Localize(slug);
  t_MatName.tint = bag.grade_Colors.at(0);
}

BlackSmithsManager::BlackSmithsManager()
    : popup(BagScreen::instance().side, "blacksmith", "equipment_growth/Blacksmith.qml", ui::kHidden) {
  // Each tab redraws its page for the worked piece; the rune exchange alone works without the bag's list.
  const auto bind = [this](int tab, TapMenu& menu, std::function<void()> action) {
    // The array holds addresses of the member tabs. Tab() and the loop at the end of this
    // constructor dereference every entry, so each of the nine indices needs its own bind() call.
    tabs_[tab] = &menu;
    menu.function = [tab, action = std::move(action)] {
      ShowInventoryList(tab != kRuneExchangeTab);
      action();
    };
  };
  bind(kReinforceTab, reinforceTab, [] { ReinforceManager::instance().Refresh(); });
  bind(kMagicGrantTab, magicGrantTab, [] { MagicGrantManager::instance().Refresh(); });
  bind(kPropertyTab, propertyTab, [] { PropertyManager::instance().Refresh(); });
  bind(kAppearanceTab, appearanceTab, [] { AppearanceManager::instance().Refresh(); });
  bind(kPotentialTab, potentialTab, [] { PotencialManager::instance().Refresh(); });
  bind(kRuneTab, runeTab, [] { RuneManager::instance().Refresh(); });
  bind(kRuneExchangeTab, runeExchangeTab, [] { RuneExchangeManager::instance().Open(); });
  bind(kLevelUpTab, levelUpTab, [] {
    LevelUpManager::instance().LevelUpOn();
    LevelUpManager::instance().UIRefresh();
  });
  bind(kPromotionTab, promotionTab, [] { UpgradeManager::instance().Refresh(); });
  Tab(kLevelUpTab).title = "장비 레벨 업";
  const json::Value levels = content::Settings("smith")["tabLevels"];
  // A tab that the settings don't name gets limit 0. The loop reads through `tabs_`, so it has to
  // come after the binds.
  for (TapMenu* menu : tabs_) menu->levelLimit = levels.Has(menu->name()) ? levels[menu->name()].AsInt() : 0;
}

TapMenu& BlackSmithsManager::Tab(int tab) { return *tabs_[tab]; }

void BlackSmithsManager::FadeInPages() {
  // The old fade is finished before alpha is set to 0; in the other order, finishing it would put
  // the pages back to opaque and leave nothing to fade.
  pagesFade_.Complete();
  BSMaterial.alpha = 0;
  pagesFade_ = BSMaterial.To(BSMaterial.alpha, 1, kPagesFadeSeconds).RealTime();
}

void BlackSmithsManager::BlackSmithOpen() {
  // A close still under way ends by hiding the popup. It is finished here, ahead of popup.Show(),
  // so that its hide can't fall on the window just opened.
  closing_.Complete();
  // Close() leaves the offset at kAway. The slide below runs from kAway to the current offset, so
  // the resting place must be set first or the menu would not come back.
  menuTransform.offset = {0, 0};
  menuTransform.alpha = 0;
  menuTransform.Sequence()
      .RealTime()
      .Then(menuTransform.To(menuTransform.alpha, 1, kOpenSeconds))
      .With(menuTransform.From(menuTransform.offset, kAway, kOpenSeconds));

  // Opening an open window redraws it but must not push a second back-stack entry, since Close()
  // pops just one.
  const bool wasOpen = on;
  on = true;
  InventoryManager::instance().inventoryButtons.Hide();
  ShowWornPieces(true);
  popup.Show();

  ItemDetails& details = ItemDetails::instance();
  if (Item* shown = details.item.get()) {
    details.Close_Detail();
    // The old frame goes off before the new one goes on. If both are the same piece, it ends up
    // framed.
    if (Item* previous = item.get()) previous->selectFrame = false;
    item = *shown;
    shown->selectFrame = true;
  }
  // Selected after `item` is set, because the tab's function redraws the page for the worked
  // piece.
  Tab(kReinforceTab).Select(TapMenu::kFade);
  if (!wasOpen) BackStack::PushBackStack(this, &BlackSmithsManager::Close);
}

void BlackSmithsManager::SelectTab(int tab, int animationCode) {
  if (tab < 0 || tab >= kTabCount) return;
  Tab(tab).Select(animationCode);
}

// Tapping the piece that is already worked on is harmless to its frame: it is switched off, then
// on again, and the page is redrawn.
void BlackSmithsManager::ItemSelect(Item& piece) {
  if (Item* previous = item.get()) previous->selectFrame = false;
  item = piece;
  piece.selectFrame = true;
  RefreshOpenTab();
}

// Redraws the page of the first tab found open. The rune exchange has no branch, as it does not
// depend on the worked piece, and the level-up tab gets just UIRefresh(), without the LevelUpOn()
// that its tap runs first.
void BlackSmithsManager::RefreshOpenTab() {
  if (Tab(kReinforceTab).on) return ReinforceManager::instance().Refresh();
  if (Tab(kPotentialTab).on) return PotencialManager::instance().Refresh();
  if (Tab(kRuneTab).on) return RuneManager::instance().Refresh();
  if (Tab(kLevelUpTab).on) return LevelUpManager::instance().UIRefresh();
  if (Tab(kPromotionTab).on) return UpgradeManager::instance().Refresh();
  if (Tab(kMagicGrantTab).on) return MagicGrantManager::instance().Refresh();
  if (Tab(kPropertyTab).on) return PropertyManager::instance().Refresh();
  if (Tab(kAppearanceTab).on) AppearanceManager::instance().Refresh();
}

bool BlackSmithsManager::IsOpenOn(int tab) const {
  // The range is tested before the array is read, so an unknown tab number gives false.
  return on && tab >= 0 && tab < kTabCount && tabs_[tab]->on;
}

void BlackSmithsManager::Close() {
  if (!on) return;
  // Cleared first, so a repeated call returns at once and IsOpenOn() already answers false while
  // the tabs are wound up below.
  on = false;
  InventoryManager::instance().inventoryButtons.Show();
  if (Item* piece = item.get()) piece->selectFrame = false;
  item = nullptr;
  if (Tab(kLevelUpTab).on) LevelUpManager::instance().Close();
  if (Tab(kRuneExchangeTab).on) {
    // The exchange tab hid the bag's list when it was chosen; without this the list would stay
    // hidden after the window is gone.
    ShowInventoryList(true);
    RuneExchangeManager::instance().Clear();
  }
  ShowWornPieces(false);
  effect_.Complete();

  closing_ = menuTransform.Sequence()
                 .RealTime()
                 .Then(menuTransform.To(menuTransform.offset, kAway, kOpenSeconds))
                 .With(menuTransform.To(menuTransform.alpha, 0, kCloseSeconds))
                 .OnComplete([this] {
                   // The popup is hidden when the whole sequence ends, and alpha goes back to 1
                   // after that, so the menu does not flash up.
                   popup.Hide();
                   menuTransform.alpha = 1;
                 });
  BackStack::NormalPopBackStack(this, &BlackSmithsManager::Close);
}

void BlackSmithsManager::ShowWornPieces(bool shown) {
  for (Item* piece : InventoryManager::instance().equipItems) piece->equipMark = shown;
}

void BlackSmithsManager::EffectOn(bool success, const std::string& alert) {
  SoundManager::instance().Play(success ? successSound : failedSound);
  // Finishes the last attempt's effect, whose closing call hides a panel. Left running, it could
  // hide the new effect early when two attempts come within 1.2 s.
  effect_.Complete();
  ui::Panel& shown = success ? successEffect : failedEffect;
  successEffect.Hide();
  failedEffect.Hide();
  shown.Show();
  // `shown` refers to a member panel, not to a local object, so the delayed call may use it after
  // this method has returned.
  effect_ = shown.Sequence().RealTime().ThenWait(kEffectSeconds).ThenCall([&shown] { shown.Hide(); });
  if (!alert.empty()) Toast(alert);
}

}  // namespace game
