/*
 * Turns craftable table rows into entries filed by page and list, and crafts the selected one.
 * Choosing a tab runs MainCategorization, then SubCategorization, which selects the first entry of
 * the shown list; Open_Details makes an entry current and puts the count back to one. The buttons
 * and the slider change `making_Count`, and Refresh redraws the panel from it and from `item`.
 * Making checks the costs, takes them, grants the result and checks the entries again. The recipe
 * viewer works on short-lived copies of entries, so its history holds keys instead of widgets.
 */
#include "game/equipment_growth/crafting/making_manager.h"

#include <algorithm>

#include "game/equipment_growth/crafting/material_exchange_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
// The equipment page opens on its sub-weapons.
constexpr int kFirstEquipmentList = 2;

// The formatter takes a double, so whole numbers above 2^53 would lose their last digits.
std::string Grouped(std::int64_t value) { return GameSystem::Comma_Set(static_cast<double>(value)); }

// Runes have a grade enum of their own; the other kinds share ItemGrade.
std::string GradeText(EntryKey key) {
  if (key.kind == CraftKind::룬) return Localize(NameOf(RuneDB::instance().runes_info.at(key.code).grade));
  return Localize(NameOf(ItemGrade{GradeOf(key)}));
}

// Takes one material's need, and tells the console how it went.
void Consume(const Making_Material& material, std::int64_t need) {
  InventoryManager& bag = InventoryManager::instance();
  // A rune need is clamped to the int range instead of wrapping, while other items pass the full
  // 64-bit need. A refusal is only logged and the caller is not told, so stock has to be checked
  // before this is called, as Making does.
  const bool taken = material.rune ? bag.Rune_Decerease(material.itemType, engine::Saturate<int>(need), false)
                                   : bag.EtcItem_Decerease(EtcItems{material.itemType}, need, false);
  Debug::Log(taken ? "재료 사용 성공" : "재료 사용 실패");
}

// Sets the buttons' handlers and labels from one pair of steps, small first, so that the text
// agrees with what a click does. Steps of 1 and 10 give -10, -1, +1 and +10. The handlers keep
// copies of `minus` and `plus`, because the callers pass temporaries.
void StepButtons(StepButton& minusLarge, StepButton& minusSmall, StepButton& plusSmall, StepButton& plusLarge,
                 const json::Value& steps, const std::function<void(int)>& minus,
                 const std::function<void(int)>& plus) {
  const int small = steps[0].AsInt(), large = steps[1].AsInt();
  minusLarge.onClick = [minus, large] { minus(large); };
  minusSmall.onClick = [minus, small] { minus(small); };
  plusSmall.onClick = [plus, small] { plus(small); };
  plusLarge.onClick = [plus, large] { plus(large); };
  minusLarge.label.text = "-" + std::to_string(large);
  minusSmall.label.text = "-" + std::to_string(small);
  plusSmall.label.text = "+" + std::to_string(small);
  plusLarge.label.text = "+" + std::to_string(large);
}

}  // namespace

// The base is built before the member, so Panel receives its copy of `name` before the parameter
// is moved from.
MakingManager::MakingPopup::MakingPopup(ui::Widget& parent, std::string name)
    : Panel(parent, name, ui::kHidden), name(std::move(name)) {}

MakingManager::MakingManager()
    : makingPopup(Windows(), "crafting", "equipment_growth/Crafting.qml", ui::kHidden),
      autoMakingPopup(Windows(), "autoCraft", "equipment_growth/AutoCraft.qml") {
  makingPopup.blocking = true;
  const json::Value settings = content::Settings("craft");
  // These calls replace the click handlers given in the header, so the steps in the settings are
  // the ones that count.
  StepButtons(
      minusTen, minusOne, plusOne, plusTen, settings["steps"], [this](int v) { MinusButton(v); },
      [this](int v) { PlusButton(v); });
  StepButtons(
      autoMinusTen, autoMinusOne, autoPlusOne, autoPlusTen, settings["autoSteps"],
      [this](int v) { AutoMakingMinusButton(v); }, [this](int v) { AutoMakingPlusButton(v); });
  valueSlider.wholeNumbers = true;
  // Until an entry is selected the slider has a single position, one.
  valueSlider.SetLimits(1, 1);

  // By main category: the number of sub-categories.
  const int lists[] = {kMemberCount<ItemGrade>, kMemberCount<Detail_Type>, 2, kMemberCount<Rune_Grade>};
  // Creates the four pages that have lists; the exchange page comes after them and is a separate
  // widget. A sub-tab and its list are added together and share an index, which SubCategorization
  // relies on to switch both.
  for (int index = 0; index < kExchangePage; ++index) {
    MakingPopup& page = makingPopups.Add();
    for (int list = 0; list < lists[index]; ++list) {
      page.subCategoryActive.Add([this, list] { SubCategorization(list); });
      page.makingItemList.Add();
    }
  }
  for (int index = 0; index < kPageCount; ++index) {
    mainCategoryActive.Add([this, index] { MainCategorization(index); });
  }
}

void MakingManager::OnCreated() { BuildEntries(); }

// ---- The entries

MakingItem& MakingManager::AddEntry(EntryKey key, int mainCategory, int subCategory, int list) {
  MakingItem& entry = makingPopups[mainCategory].makingItemList[list].Add();
  Craftable& row = RowOf(key);
  entry.itemCode = key.code;
  entry.itemName = row.name;
  entry.isEtcItem = key.kind == CraftKind::기타아이템;
  entry.isRune = key.kind == CraftKind::룬;
  entry.mainCategory = mainCategory;
  entry.subCategory = subCategory;
  entry.Refresh();
  MakingItems.push_back(&entry);
  // Keyed by kind and code: two rows may share a display name.
  itemLibrary[key] = &entry;
  // Lets SelectRecipe go from a table row straight to its entry. The viewer's copies do not set
  // this link, so it keeps pointing at the entry in the lists.
  row.making_Link = &entry;
  return entry;
}

void MakingManager::BuildEntries() {
  const auto add = [this](CraftKind kind, Craftable& row) {
    // A row without a recipe gets no entry and no link from here. SelectRecipe does nothing for a
    // row whose link is empty.
    if (row.making_Recipe.empty()) return;
    const EntryKey key{kind, row.code};
    const Filing filing = FilingOf(key);
    AddEntry(key, filing.mainCategory, filing.subCategory, filing.list);
  };
  // Table order becomes the order inside a list, and so decides which entry is selected when its
  // tab opens.
  for (Item_info& row : ItemDB::instance().items_info) add(CraftKind::장비, row);
  for (ErcItem_info& row : EtcItemDB::instance().etcItems_info) add(CraftKind::기타아이템, row);
  for (Rune_info& row : RuneDB::instance().runes_info) add(CraftKind::룬, row);

  // The sub-tabs' names.
  for (int grade = 0; grade < kMemberCount<ItemGrade>; ++grade)
    makingPopups[0].subCategoryActive[grade].label.text = std::string(NameOf(ItemGrade{grade}));
  for (int type = 0; type < kMemberCount<Detail_Type>; ++type)
    makingPopups[1].subCategoryActive[type].label.text = Localize(NameOf(Detail_Type{type}));
  makingPopups[2].subCategoryActive[0].label.text = Localize("기타");
  makingPopups[2].subCategoryActive[1].label.text = Localize("소모품");
  for (int grade = 0; grade < kMemberCount<Rune_Grade>; ++grade)
    makingPopups[3].subCategoryActive[grade].label.text = Localize(NameOf(Rune_Grade{grade}));
}

// ---- Opening and closing

void MakingManager::Open() {
  CloseMainMenu();
  GameSystem& hub = GameSystem::instance();
  // The state is saved on the first opening only. A second Open would otherwise record the cameras
  // as this window has already set them, and push Close onto the back stack twice.
  if (!IsOpen()) {
    opening_ = {hub.mainCamera.enabled(), hub.uiCamera.enabled(), hub.inventoryCanvas.enabled};
    BackStack::PushBackStack(this, &MakingManager::Close);
  }
  on_ = true;
  hub.mainCamera.SetEnabled(false);
  hub.uiCamera.SetEnabled(true);
  if (hub.inventoryCanvas.enabled) hub.inventoryCanvas.enabled = false;
  // Stock may have changed while the window was closed, so the entries are checked before they are
  // shown.
  MakingPossibleCheck();
  MainCategorization(0);
  // A closing fade may still be running, since IsOpen turns false as soon as closing begins. It is
  // ended before Show, so that it cannot hide the window that has just been reopened.
  fade_.Complete();
  makingPopup.Show();
  material.alpha = 0;
  fade_ = makingPopup.To(material.alpha, 1, kFadeSeconds).RealTime();
}

void MakingManager::Close() {
  if (!IsOpen()) return;
  // Cleared before the fade, so another Close during the fade returns at once.
  on_ = false;
  if (IsAutoMakingOpen()) AutoMakingClose();
  // The viewer has its own back-stack entry, pushed after the window's, so it is taken off first.
  if (IsViewOpen()) ViewClose();
  // Back to what the window found: a window that opened it, such as the bag, shows again.
  GameSystem& hub = GameSystem::instance();
  hub.inventoryCanvas.enabled = opening_.inventoryCanvas;
  hub.mainCamera.SetEnabled(opening_.mainCamera);
  hub.uiCamera.SetEnabled(opening_.uiCamera);
  BackStack::NormalPopBackStack(this, &MakingManager::Close);
  fade_.Complete();
  // The cameras and the bag are already restored here; the panel itself is hidden when the fade
  // ends.
  fade_ = makingPopup.To(material.alpha, 0, kFadeSeconds).RealTime().OnComplete([this] { CloseWindow(); });
}

void MakingManager::CloseWindow() {
  makingPopup.Hide();
  // Undoes the fade, so the hidden panel is left opaque and with the default tint.
  material.alpha = 1;
  material.tint = engine::Color{};
}

void MakingManager::SelectRecipe(const Craftable& row) {
  MakingItem* linked = row.making_Link.get();
  if (!linked) return;
  // Both tab calls select a default entry of their own, so the wanted entry has to be opened last.
  MainCategorization(linked->mainCategory);
  SubCategorization(linked->subCategory);
  Open_Details(*linked);
}

// ---- Tabs

void MakingManager::MainCategorization(int type) {
  // The viewer stands in the place of the lists, but not of the main tabs: another page leaves it.
  if (IsViewOpen()) ViewClose();
  for (int index = 0; index < kPageCount; ++index) {
    mainCategoryActive[index].mark.SetActive(index == type);
    ui::Widget& page = index == kExchangePage ? static_cast<ui::Widget&>(exchangePage) : makingPopups[index];
    page.SetActive(index == type);
  }
  // Must be set before SubCategorization, which reads it to find the page.
  currentCategory = type;
  // The details stay hidden on the exchange page, and elsewhere until something has been selected.
  makingDetails.SetActive(type != kExchangePage && item);
  if (type != kExchangePage) {
    SubCategorization(type == Code(Making_Type::장비) ? kFirstEquipmentList : 0);
  } else if (MaterialExchangeManager& exchange = MaterialExchangeManager::instance();
             exchange.currentCategory < 0) {
    // The exchange opens on its lowest grade.
    exchange.SelectCategory(0);
  } else {
    // Crafting on the other pages, or drops, may have changed the stock since the page last showed.
    exchange.RedrawAmounts();
  }
}

void MakingManager::SubCategorization(int type) {
  // The exchange page has no entry in `makingPopups`, so its index would run past the end.
  if (currentCategory >= kExchangePage) return;
  MakingPopup& page = makingPopups[currentCategory];
  for (int index = 0; index < page.makingItemList.size(); ++index) {
    page.subCategoryActive[index].mark.SetActive(index == type);
    page.makingItemList[index].SetActive(index == type);
  }
  currentSubCategory = type;
  // An empty list selects nothing: the previous entry stays current and the details keep showing
  // it.
  if (type < page.makingItemList.size() && !page.makingItemList[type].empty())
    page.makingItemList[type][0].Select();
}

// ---- The detail panel

void MakingManager::Open_Details(MakingItem& entry) {
  // The handle may be empty, for instance after the viewer has dropped its copies.
  if (item) item->selectFrame.Hide();
  item = &entry;
  making_Count = 1;
  // `maxValue` may be 0, but the slider's upper end is held at one or more. Stock for 12 crafts
  // gives a maximum of 12 and a slider from 1 to 12; stock for none gives 0 and a slider fixed at
  // 1, with the count at 1.
  maxValue = std::min(MaxCheck(), kCountCap);
  valueSlider.SetLimits(1, static_cast<float>(std::max(maxValue, 1)));
  // A new recipe starts again at one.
  valueSlider.SetSilently(1);
  entry.selectFrame.Show();
  makingDetails.Show();
  Refresh();
}

// Only the recipe is passed on, so the gold cost does not lower this number; Making compares the
// gold itself. The result is clamped to the int range.
int MakingManager::MaxCheck() const {
  if (!item) return 0;
  return engine::Saturate<int>(static_cast<double>(MaxCrafts(item->row().making_Recipe)));
}

void MakingManager::PlusButton(int value) {
  // With a maximum of 8, a count of 1 plus 10 stops at 8. With a maximum of 0 the count stays at
  // 1, so the panel still shows the cost of one craft.
  making_Count = maxValue > 0 ? std::min({making_Count + value, maxValue, kCountCap}) : 1;
  valueSlider.SetSilently(static_cast<float>(making_Count));
  Refresh();
}

void MakingManager::MinusButton(int value) {
  // Stops at one: 5 minus 10 gives 1.
  making_Count = std::max(making_Count - value, 1);
  valueSlider.SetSilently(static_cast<float>(making_Count));
  Refresh();
}

void MakingManager::MaxButton() {
  maxValue = MaxCheck();
  valueSlider.SetSilently(static_cast<float>(std::max(maxValue, 1)));
  making_Count = std::max(engine::Saturate<int>(valueSlider.value()), 1);
  Refresh();
}

void MakingManager::CountChange() {
  valueSlider.SetLimits(1, static_cast<float>(std::max(maxValue, 1)));
  // Corrected silently, so that the change does not come back through this handler.
  if (valueSlider.value() < 1) valueSlider.SetSilently(1);
  making_Count = engine::Saturate<int>(valueSlider.value());
  Refresh();
}

void MakingManager::Refresh() {
  if (!item) return;
  const EntryKey key = item->key();
  const Craftable& row = RowOf(key);
  const int grade = GradeOf(key);
  // Widened to 64 bits before the products below: 999,999 crafts at 5,000 gold come to
  // 4,999,995,000, more than an int holds.
  const std::int64_t n = making_Count;
  InventoryManager& palette = InventoryManager::instance();
  const engine::Color colour = palette.grade_Colors.at(grade);

  icon.picture = row.image;
  background.picture = palette.background_Images.at(grade);
  t_ItemName.text = row.name;
  t_Grade.text = GradeText(key);
  t_ItemName.tint = t_Grade.tint = colour;
  t_MakingCount.text = Grouped(n);
  t_Gold_Cost.text = Grouped(n * row.making_Cost);
  // The optional parts are hidden first, and the branches below turn on what the kind needs.
  // Equipment takes neither branch, so it shows no stock, no description and no auto-craft button.
  t_RealMakingCount.Hide();
  countGO.Hide();
  autoMakingButton.Hide();
  t_Descript.text.clear();
  if (key.kind == CraftKind::기타아이템) {
    const ErcItem_info& misc = EtcItemDB::instance().etcItems_info.at(key.code);
    t_Descript.text = misc.descript;
    t_RealMakingCount.Show();
    // One craft may yield several pieces: 3 crafts with a standard amount of 10 show 30.
    t_RealMakingCount.text = Grouped(n * misc.standardAmount);
    countGO.Show();
    t_Count.text = Grouped(misc.count);
    autoMakingButton.SetActive(misc.type == EtcItem_Type::재료);
  } else if (key.kind == CraftKind::룬) {
    const Rune_info& rune = RuneDB::instance().runes_info.at(key.code);
    t_Descript.text = rune.descript;
    countGO.Show();
    t_Count.text = Grouped(rune.count);
  }

  const std::vector<Making_Material>& recipe = row.making_Recipe;
  // The number of rows is fixed, and those past the end of the recipe are hidden. A recipe of four
  // materials leaves the last two of the six rows hidden.
  for (int index = 0; index < makingMaterials.size(); ++index) {
    MakingMaterial& shown = makingMaterials[index];
    shown.SetActive(index < std::ssize(recipe));
    if (index < std::ssize(recipe)) shown.Refresh(recipe[index], making_Count);
  }
}

void MakingManager::MakingPossibleCheck() {
  for (const engine::Handle<MakingItem>& entry : MakingItems) {
    if (entry) entry->possibleCheck();
  }
  if (!IsViewOpen()) return;
  // The viewer's copies are not in `MakingItems`, so they need a pass of their own.
  for (MakingItem& entry : targetContent) entry.possibleCheck();
  for (MakingItem& entry : viewContent) entry.possibleCheck();
}

void MakingManager::Making() {
  if (!item) return;
  const EntryKey key = item->key();
  Craftable& row = RowOf(key);
  const std::int64_t n = making_Count;
  // Materials and gold are both compared before anything is taken, so a refusal leaves the stock
  // and the wallet as they were.
  for (const Making_Material& material : row.making_Recipe) {
    if (StockOf(material) < material.itemCount * n) return Toast("Making_4");
  }
  GoodsManager& wallet = GoodsManager::instance();
  const std::int64_t gold = n * row.making_Cost;
  if (!wallet.Goods_Compare(Goods::Gold, gold)) return Toast("FOG_18");

  wallet.Goods_Decrease(Goods::Gold, gold, false);
  for (const Making_Material& material : row.making_Recipe) Consume(material, material.itemCount * n);
  InventoryManager& bag = InventoryManager::instance();
  std::string_view title;
  switch (key.kind) {
    case CraftKind::기타아이템:
      // Misc items are granted by standard amount times crafts; runes and equipment are granted
      // one per craft.
      bag.EtcItem_Incerease(EtcItems{key.code},
                            n * EtcItemDB::instance().etcItems_info.at(key.code).standardAmount, true);
      title = "기타 아이템 제작";
      break;
    case CraftKind::룬:
      bag.Rune_Incerease(key.code, making_Count, true);
      title = "룬 제작";
      break;
    case CraftKind::장비:
      // The costs wait in the cache, and the new pieces save the bag.
      FrequentDataManager::ItemSync();
      bag.ItemAdd_Code(key.code, making_Count, true);
      title = "장비 제작";
      break;
  }
  Refresh();
  // The materials just used, or the item just made, may belong to other recipes, so the other
  // entries are checked too.
  MakingPossibleCheck();
  Toast("Making_5");
  // Logs the number of crafts, not of pieces: 3 crafts with a standard amount of 10 grant 30 and
  // log 3.
  LogManager::InsertLog(title, {{"아이템", row.localizeKey}, {"수량", n}});

  // The stock has changed, so the maximum is worked out again and the count returns to one before
  // the last redraw.
  maxValue = MaxCheck();
  valueSlider.SetLimits(1, static_cast<float>(std::max(maxValue, 1)));
  valueSlider.SetSilently(1);
  making_Count = 1;
  Refresh();
}

void MakingManager::DetailOpen() {
  if (item) item->DetailOpen();
}

// ---- The recipe viewer

void MakingManager::ViewOpen(bool history) {
  if (!item) return;
  // Set on the first opening only, so that ViewClose returns to the entry the walk began from,
  // however deep it went.
  if (!previsItem) previsItem = item;
  // The selected entry may be one of the copies about to go: keep what is needed of it first.
  const EntryKey viewed = item->key();
  const std::string viewedName = item->itemName;
  const bool wasShowing = IsViewOpen();
  // Clearing the lists destroys the copies, so a selection that points at one is dropped
  // beforehand.
  if (item->parent() == &targetContent || item->parent() == &viewContent) item = {};
  targetContent.Clear();
  viewContent.Clear();

  // A new step cuts off whatever lay ahead of the current place. With A, B, C in the history and B
  // current, opening D leaves A, B, D. ViewPrevis and ViewNext pass true, having already moved the
  // index, and leave the history as it is.
  if (!history) {
    if (!viewHistory.empty()) viewHistory.resize(currentHistory + 1);
    viewHistory.push_back(viewed);
    currentHistory = static_cast<int>(viewHistory.size()) - 1;
  }
  making_Count = 1;

  const Filing filing = FilingOf(viewed);
  // The copies are filled by hand instead of through AddEntry, which would register them in
  // `MakingItems` and `itemLibrary` and redirect the row's link.
  MakingItem& target = targetContent.Add();
  target.itemCode = viewed.code;
  target.itemName = viewedName;
  target.isEtcItem = viewed.kind == CraftKind::기타아이템;
  target.isRune = viewed.kind == CraftKind::룬;
  target.mainCategory = filing.mainCategory;
  target.subCategory = filing.subCategory;
  target.ViewRefresh(true, 0);

  for (const Making_Material& material : RowOf(viewed).making_Recipe) {
    const EntryKey key{material.rune ? CraftKind::룬 : CraftKind::기타아이템, material.itemType};
    const Craftable& row = RowOf(key);
    // A material that cannot be crafted is left out, as it has no recipe to walk into.
    if (row.making_Recipe.empty()) continue;
    const Filing at = FilingOf(key);
    MakingItem& shown = viewContent.Add();
    shown.itemCode = key.code;
    shown.itemName = row.name;
    shown.isEtcItem = key.kind == CraftKind::기타아이템;
    shown.isRune = key.kind == CraftKind::룬;
    shown.mainCategory = at.mainCategory;
    shown.subCategory = at.subCategory;
    shown.ViewRefresh(false, material.itemCount);
  }

  target.Select();
  for (MakingItem& entry : targetContent) entry.possibleCheck();
  for (MakingItem& entry : viewContent) entry.possibleCheck();
  // Moving about inside the open viewer pushes nothing more, so one ViewClose matches one
  // back-stack entry.
  if (!wasShowing) {
    BackStack::PushBackStack(this, &MakingManager::ViewClose);
    viewPopup.Show();
  }
}

void MakingManager::ViewPrevis() {
  if (currentHistory <= 0) return;
  --currentHistory;
  // The history keeps keys, and the lasting entry is found through the library; the copy that was
  // once shown may be gone.
  const auto found = itemLibrary.find(viewHistory.at(currentHistory));
  if (found == itemLibrary.end() || !found->second) return;
  // ViewOpen shows whatever `item` is, so the entry must be selected first.
  found->second->Select();
  ViewOpen(true);
}

void MakingManager::ViewNext() {
  // At the newest place there is nothing ahead, and an empty history stops here as well.
  if (currentHistory + 1 >= std::ssize(viewHistory)) return;
  ++currentHistory;
  const auto found = itemLibrary.find(viewHistory.at(currentHistory));
  if (found == itemLibrary.end() || !found->second) return;
  found->second->Select();
  ViewOpen(true);
}

void MakingManager::ViewClose() {
  // Returns the selection to the entry from before the viewer opened, then forgets it so that the
  // next opening records its own. The copies stay in the hidden lists until ViewOpen clears them.
  if (previsItem) {
    previsItem->Select();
    previsItem = {};
  }
  viewHistory.clear();
  currentHistory = 0;
  viewPopup.Hide();
  BackStack::NormalPopBackStack(this, &MakingManager::ViewClose);
}

}  // namespace game
