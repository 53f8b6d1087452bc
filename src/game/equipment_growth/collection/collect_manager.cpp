/*
 * Builds the collection book, where handing in a piece of the right kind and reinforcement step
 * fills a slot. Build() makes one Collection for each step, category and grade, loads its saved
 * flags and links it into `categories`, through which both the window and the bag checks find it.
 * A selected slot is held as currentCollection and currentSlotNumber, and the buttons,
 * registration and automatic registration all start from that pair. The bag checks light and clear
 * the dots, and counts by category and grade carry them up to the tabs and the menu entry. Slots,
 * collections and tiles point at one another, so they must keep their addresses once built.
 */
#include "game/equipment_growth/collection/collect_manager.h"

#include <algorithm>

#include "game/characters/totals/ability_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/piece_change.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

namespace game {
namespace {

using engine::Color;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kSlotDim{0.4f, 0.4f, 0.4f, 1};
constexpr Color kStepLit{0.6828498f, 0.8297126f, 0.8773585f, 1};
constexpr Color kStepDim{0.379717f, 0.471132f, 0.5f, 1};
constexpr Color kShort{1, 0, 0, 1};
constexpr Color kEnough{0, 1, 0, 1};
// Registration opens once the story has come this far.
constexpr int kRegistrationQuest = 2;
// The highest grade in the book: there is a grade tab for each grade up to it, and a piece above
// it lights no dot.
constexpr int kTopGrade = Code(ItemGrade::SSR);

// Tells the player why when it refuses, so callers just return.
bool StoryAdmits() {
  if (QuestManager::instance().currentMainQuest >= kRegistrationQuest) return true;
  Toast("Collect_10");
  return false;
}

const std::string& CollectFile() { return DataManager::instance().itemCollect; }

PlayerClass CurrentClass() { return PlayerController::instance().playerClass; }

// Whether a piece may show a dot at all: what is worn, locked or beyond the book is not offered.
bool Offerable(const Item& piece, bool askLock) {
  // The test of item_Info comes first because the rest, and the callers after a true result,
  // dereference it. HaveItemCheck() asks about the lock; DeleteItemCheck() does not, so that a
  // piece locked after its dot was lit can still clear that dot.
  return piece.item_Info && Code(piece.item_Info->grade) <= kTopGrade && !piece.equip_status &&
         piece.reinforce < kCollectSteps && !(askLock && piece.isLock);
}

}  // namespace

// Leaves Registration alone, as Collection::Set() has read it from the save just before. The slot
// keeps the address of `owner`, which therefore must not move.
void Collect_Item::Set(Collection& owner, int code) {
  collection = &owner;
  item_code = code;
  isActive = true;
}

// Loads one collection and returns how many of its slots are registered. With three items and a
// saved "1/0/1/1", the fourth flag goes to keptFlags, s_Complete becomes "1/0/1" and the result is
// 2.
int Collection::Set(std::string text, int step, const std::vector<Item_info*>& items,
                    const std::string& key) {
  reinforce = step;
  // Each step has a key of its own: prefix "x0" at step 3 gives "x0_3". Changing this form would
  // cut players off from their saved flags.
  saveKey = key + "_" + std::to_string(step);
  title = std::move(text);
  s_Complete = storage::Load(CollectFile(), saveKey, std::string());
  std::vector<std::string> flags = text::Split(s_Complete, '/');
  // Flags of rows that the sheets no longer give this collection count for nothing, and are saved again.
  keptFlags.Clear();
  // s_Complete must describe just the slots shown, since the test for completeness reads it.
  // SaveFlags() puts the surplus flags back behind it.
  if (!s_Complete.empty() && flags.size() > items.size()) {
    for (std::size_t beyond = items.size(); beyond < flags.size(); ++beyond) keptFlags.Keep(flags[beyond]);
    flags.resize(items.size());
    s_Complete = text::Join(flags, "/");
  }
  int registered = 0;
  itemSlots.assign(items.size(), {});
  for (int i = 0; i < std::ssize(items); ++i) {
    Collect_Item& slot = itemSlots[i];
    slot.slotNumber = i;
    // A list longer than the saved flags leaves its last slots unregistered; an empty flag or "0"
    // counts as unregistered too.
    if (i < std::ssize(flags)) slot.Registration = !flags[i].empty() && flags[i] != "0";
    registered += slot.Registration ? 1 : 0;
    slot.Set(*this, items[i]->code);
  }
  return registered;
}

CollectSlotTile::CollectSlotTile(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] {
        // CollectionRow::Draw() sets the slot to null on tiles beyond the end of a collection.
        if (!slot) return;
        AudioManager::instance().AudioPlay(UIManager::buttonSound);
        CollectManager::instance().Select(*slot->collection, slot->slotNumber);
      }) {}

void CollectSlotTile::Draw(const Collect_Item& shown) {
  // The tile keeps a pointer to the slot for later taps, so itemSlots must not be resized while a
  // row shows it.
  slot = &shown;
  SetActive(shown.isActive);
  if (!shown.isActive) return;
  const Item_info& row = ItemDB::instance().items_info.at(shown.item_code);
  background.picture = InventoryManager::instance().background_Images.at(Code(row.grade));
  icon.picture = row.image;
  const int step = shown.collection->reinforce;
  t_Reinforce.text = "+" + std::to_string(step);
  t_Reinforce.SetActive(step > 0);
  background.tint = icon.tint = shown.Registration ? kWhite : kSlotDim;
  t_Reinforce.tint = shown.Registration ? kStepLit : kStepDim;
  registered.SetActive(shown.Registration);
  registAlert.SetActive(shown.registAlert);
  // One dot at a time: a piece that can be handed in now outranks one that would first need
  // reinforcing. Both marks may be set on a slot.
  makingAlert.SetActive(shown.makingAlert && !shown.registAlert);
}

CollectionRow::CollectionRow(ui::Widget& parent, std::string name, int slots)
    : Panel(parent, std::move(name)) {
  itemSlots.Resize(slots);
}

void CollectionRow::Draw(const Collection& shown, const Collect_Item* selected) {
  collection = &shown;
  t_Title.text = shown.title;
  const CollectCategory& category = CollectCategoryAt(shown.category);
  t_Ability.text = Localize(NameOf(category.kind)) + " " +
                   ItemDB::OptionValueLocalization(Code(category.kind),
                                                   static_cast<double>(shown.ability.Standard_Ability));
  t_Ability.tint = CollectionFlagsComplete(shown.s_Complete) ? kWhite : kGrey;
  completeMark.SetActive(shown.complete);
  for (int i = 0; i < itemSlots.size(); ++i) {
    CollectSlotTile& tile = itemSlots[i];
    // Rows have a fixed number of tiles, so those without a slot are emptied and hidden; otherwise
    // they would keep the last collection's slots.
    if (i >= std::ssize(shown.itemSlots)) {
      tile.slot = nullptr;
      tile.Hide();
      continue;
    }
    const Collect_Item& slot = shown.itemSlots[i];
    tile.Draw(slot);
    // Selection is compared by address, so `selected` must point into the same itemSlots and not
    // at a copy.
    tile.selectFrame.SetActive(&slot == selected);
  }
}

CollectManager::CollectManager()
    : collectPopup(Windows(), "collect", "equipment_growth/CollectBook.qml"),
      autoRegistPopup(Overlays(), "collectAuto", "equipment_growth/CollectAutoRegist.qml") {
  const json::Value settings = content::Settings("collect");
  // Read before the rows are added below, which take their tile count from it.
  slotsPerRow_ = settings["slotsPerRow"].AsInt();
  defaultTap = settings["defaultTap"].AsInt();
  // Tabs are added in category order, so a tab's index is its category; Build(), Open() and
  // RedrawDots() rely on that.
  for (int category = 0; category < kCollectCategories; ++category) {
    CategoryTab& tab = categoryTabs.Add(&tap, nullptr, [this, category] { SelectCategory(category); });
    tab.label.text = Localize(CollectCategoryAt(category).titleKey);
  }
  for (int grade = 0; grade < kTopGrade + 1; ++grade) {
    GradeTab& tab = gradeTabs.Add([this, grade] { SelectGrade(grade); });
    tab.label.text = Localize(NameOf(ItemGrade{grade}));
  }
  // One row for each reinforcement step, used again for whichever category and grade is open.
  for (int step = 0; step < kCollectSteps; ++step) rows.Add(slotsPerRow_);
}

void CollectManager::OnCreated() {
  ItemDetails::instance().collect_Item_UI = card;
  Build();
}

void CollectManager::Build() {
  const PlayerClass playerClass = CurrentClass();
  const std::optional<int> classWeapon = ClassWeaponCategory(playerClass);
  for (int category = kKatanaCategory; category <= kStaffCategory; ++category) {
    // With a class weapon known, just that weapon's tab stays among the weapon categories; without
    // one, all of them show.
    categoryTabs[category].SetActive(!classWeapon || *classWeapon == category);
  }
  // Overrides the tab from the settings, which might be one of the weapon tabs hidden above.
  if (classWeapon) defaultTap = *classWeapon;

  ItemDB& table = ItemDB::instance();
  for (int step = 0; step < kCollectSteps; ++step) {
    for (int category = 0; category < kCollectCategories; ++category) {
      const CollectCategory& kind = CollectCategoryAt(category);
      const ItemDB::GradeLists& lists = table.*kind.lists;
      std::vector<CollectionsByGrade>& entries = categories[category];
      // The last list of a category stays out of the book: six lists give entries for grades 0 to
      // 4. The resize repeats for every step but changes nothing after the first, so links made
      // for earlier steps survive.
      entries.resize(lists.size() - 1);
      // Only the categories that this class can fill count towards the whole.
      const bool counted = !kind.weaponOf || kind.weaponOf == playerClass;
      for (int grade = 0; grade + 1 < std::ssize(lists); ++grade) {
        // Pointers to this element are kept in its slots, in the entries and in
        // CompleteCollections, so `collections` must not relocate its elements as it grows.
        Collection& collection = collections.emplace_back();
        collection.category = category;
        collection.grade = grade;
        collection.ability = {kind.kind, CollectionBonus(category, grade, step)};
        std::string title = CollectionTitle(category, grade, step);
        // A row has as many slots as its template; rows of the list beyond them are not in the book.
        const std::vector<Item_info*>& listed = lists[grade].items;
        // A list of 10 with 8 slots to a row shows its first 8. HaveItemCheck() and
        // DeleteItemCheck() test the slot number because of this cut.
        const std::vector<Item_info*> shown(
            listed.begin(), listed.begin() + std::min<std::ptrdiff_t>(std::ssize(listed), slotsPerRow_));
        const int registered =
            collection.Set(std::move(title), step, shown, kind.savePrefix + std::to_string(grade));
        completeCount += registered;
        if (counted) totalCount += static_cast<std::int32_t>(collection.itemSlots.size());
        entries[grade].name = Localize(NameOf(ItemGrade{grade}));
        entries[grade].collections.at(step) = &collection;
        // Needs s_Complete, so it follows Set(). Collections already full in the save join
        // CompleteCollections here.
        CollectCompleteCheck(collection);
      }
    }
  }
  CountRefresh();
  MainMenuAlertRefresh();
}

// Null means that the book has no such page. Callers test for it, except where the category and
// grade come from a collection that Build() has already linked.
CollectManager::CollectionsByGrade* CollectManager::EntryOf(int category, int grade) {
  if (category < 0 || category >= kCollectCategories || grade < 0) return nullptr;
  std::vector<CollectionsByGrade>& entries = categories[category];
  return grade < std::ssize(entries) ? &entries[grade] : nullptr;
}

void CollectManager::CountRefresh() {
  t_Count.text =
      Localize("Collect_12") + "  " + std::to_string(completeCount) + " / " + std::to_string(totalCount);
}

// ---- The window.

void CollectManager::Open() {
  if (collectPopup.on) return;
  CloseMainMenu();
  ShowMainScreen(false);
  collectPopup.Open();
  // Choosing the tab leads to SelectCategory(), which clears the selection, goes to grade 0 and
  // draws the rows.
  tap.TapSelect(tap[defaultTap]);
  BackStack::PushBackStack(this, &CollectManager::Close);
}

void CollectManager::Close() {
  if (!collectPopup.on) return;
  ShowMainScreen(true);
  // Drops the selection so that the next opening does not start on an old slot.
  Select_Initialzed();
  collectPopup.Close();
  BackStack::NormalPopBackStack(this, &CollectManager::Close);
}

void CollectManager::SelectCategory(int category) {
  currentCategory = category;
  // The old grade may not exist in the new category; EntryOf() then gives null and the rows are
  // hidden until SelectGrade(0) draws the first page.
  Select_Initialzed();
  SelectGrade(0);
}

void CollectManager::SelectGrade(int grade) {
  currentGrade = grade;
  for (int i = 0; i < gradeTabs.size(); ++i) gradeTabs[i].selectFrame.SetActive(i == grade);
  Select_Initialzed();
}

void CollectManager::RedrawRows() {
  const CollectionsByGrade* entry = EntryOf(currentCategory, currentGrade);
  const Collect_Item* selected = SelectedSlot();
  for (int step = 0; step < rows.size(); ++step) {
    CollectionRow& row = rows[step];
    // The row is switched off when the page or this step's collection is missing, and the next
    // line dereferences both only for a row that is on.
    row.SetActive(entry && entry->collections.at(step));
    if (row.active()) row.Draw(*entry->collections.at(step), selected);
  }
  RedrawDots();
}

void CollectManager::RedrawDots() {
  for (int category = 0; category < kCollectCategories; ++category)
    categoryTabs[category].alert.SetActive(mainRegistCount[category] > 0);
  for (int grade = 0; grade < gradeTabs.size(); ++grade) {
    const CollectionsByGrade* entry = EntryOf(currentCategory, grade);
    gradeTabs[grade].SetActive(entry != nullptr);
    gradeTabs[grade].alert.SetActive(entry && entry->SubRegistCount > 0);
  }
}

// Null when nothing is selected. The slot is looked up afresh from the collection and the number,
// which Select() and Select_Initialzed() always set together.
Collect_Item* CollectManager::SelectedSlot() const {
  if (!currentCollection || currentSlotNumber < 0) return nullptr;
  return &currentCollection->itemSlots.at(currentSlotNumber);
}

void CollectManager::Select_Initialzed() {
  currentCollection = nullptr;
  currentSlotNumber = -1;
  details.Hide();
  noSelectPopup.Show();
  RedrawRows();
}

void CollectManager::Select(Collection& collection, int slotNumber) {
  const Collect_Item& slot = collection.itemSlots.at(slotNumber);
  if (!slot.isActive) return;
  // Both fields are set before the redraws below, which read them through SelectedSlot().
  currentCollection = &collection;
  currentSlotNumber = slotNumber;
  details.Show();
  noSelectPopup.Hide();

  // The details show a made-up piece at the collection's step, so a slot can be viewed without
  // owning the item.
  Item shown = Item::DisplayCopy(ItemRecord{.itemCode = slot.item_code, .reinforce = collection.reinforce});
  shown.overay = true;
  ItemDetails::instance().Collect_Item_Detail(shown);
  RedrawButtons();
  RedrawRows();
}

// Chooses between registering, automatic registering, done and not owned for the selected slot. A
// piece at exactly the collection's step wins over lower ones wherever it stands in the bag: for a
// +5 slot, a +3 piece brings up the automatic button, and a +5 piece found later replaces it.
// Worn, locked and higher pieces count for nothing.
void CollectManager::RedrawButtons() {
  const Collect_Item* slot = SelectedSlot();
  if (!slot) return;
  autoRegistryButton.Hide();
  RegistryButton.Hide();
  completeButton.SetActive(slot->Registration);
  noHaveButton.SetActive(!slot->Registration);
  // A registered slot has nothing more to offer.
  if (slot->Registration || currentCollection->complete) return;
  const int step = currentCollection->reinforce;
  for (const Item* piece : InventoryManager::instance().items) {
    if (piece->equip_status || piece->itemCode != slot->item_code || piece->isLock) continue;
    if (piece->reinforce == step) {
      RegistryButton.Show();
      noHaveButton.Hide();
      completeButton.Hide();
      autoRegistryButton.Hide();
      return;
    }
    if (piece->reinforce < step) {
      RegistryButton.Hide();
      // The search goes on, since an exact match may still follow; noHaveButton stays visible
      // beside this button.
      autoRegistryButton.Show();
    }
  }
}

// ---- Registration.

Item* CollectManager::RegistrablePiece() const {
  const Collect_Item* slot = SelectedSlot();
  if (!slot) return nullptr;
  Item* found = nullptr;
  for (Item* piece : InventoryManager::instance().items) {
    if (!piece->equip_status && piece->itemCode == slot->item_code &&
        piece->reinforce == currentCollection->reinforce && !piece->isLock)
      found = piece;
  }
  return found;
}

// Finds the free copy nearest below the wanted step. For step 5, a bag with +2, +6 and +4 gives
// the +4; among equals the first one stays.
Item* CollectManager::AutoRegistCandidate() const {
  const Collect_Item* slot = SelectedSlot();
  if (!slot) return nullptr;
  Item* found = nullptr;
  for (Item* piece : InventoryManager::instance().items) {
    if (piece->equip_status || piece->itemCode != slot->item_code || piece->isLock ||
        piece->reinforce >= currentCollection->reinforce)
      continue;
    if (!found || piece->reinforce > found->reinforce) found = piece;
  }
  return found;
}

void CollectManager::Registration() {
  // The piece is looked up after the player agrees, not now, because the bag may change while the
  // question stands.
  Confirm(Localize("Additional_273"), Localize("Additional_274"), [this] { _Registration(); });
}

void CollectManager::_Registration() {
  if (!StoryAdmits()) return;
  Collect_Item* slot = SelectedSlot();
  // Tested again after the question, so that a second confirmation for the same slot does not use
  // up another piece.
  if (!slot || slot->Registration) return;
  Item* piece = RegistrablePiece();
  if (!piece) return;

  // The piece goes first, so that its dot goes with it; the bag is saved and recounted there.
  Item* const handedIn[] = {piece};
  ConsumePieces(handedIn);
  slot->Registration = true;
  // Another copy may have lit the slot again while the book recounted.
  SetRegistAlert(*slot, false);
  slot->makingAlert = false;
  Toast("Collect_11");
  RegistryButton.Hide();
  noHaveButton.Hide();
  completeButton.Show();
  // CollectCompleteCheck() reads the flag text that SaveFlags() renews, so this must come first or
  // the last slot would not complete the collection.
  SaveFlags(*currentCollection);
  if (CollectCompleteCheck(*currentCollection)) AbilityManager::instance().SetAll();
  ++completeCount;
  CountRefresh();
  // The piece handed in may also have marked higher steps as reachable, so those marks are worked
  // out again from what is left in the bag.
  HaveItemAllCheck();
  RedrawButtons();
  RedrawRows();
}

void CollectManager::SaveFlags(Collection& collection) {
  std::vector<bool> flags;
  for (const Collect_Item& each : collection.itemSlots) {
    if (each.isActive) flags.push_back(each.Registration);
  }
  // The collection's own text keeps just the live slots, while the saved text adds the kept flags:
  // "1/0/1" with a kept "1" is stored as "1/0/1/1".
  collection.s_Complete = CollectionFlagText(flags);
  storage::Save(CollectFile(), collection.saveKey,
                collection.keptFlags.JoinedAfter({collection.s_Complete}, "/"));
}

// Tells whether the collection is complete and adds it to CompleteCollections once at most. A
// collection already listed is not added again and still gives true.
bool CollectManager::CollectCompleteCheck(Collection& collection) {
  if (!CollectionFlagsComplete(collection.s_Complete) ||
      std::ranges::find(CompleteCollections, &collection) != CompleteCollections.end())
    return collection.complete;
  collection.complete = true;
  CompleteCollections.push_back(&collection);
  return true;
}

// ---- Automatic registration.

void CollectManager::AutoRegistOpen() {
  const Collect_Item* slot = SelectedSlot();
  Item* candidate = AutoRegistCandidate();
  // Remembers the piece whose costs are shown, for AutoRegistration() to compare before anything
  // is paid. No candidate leaves the handle empty.
  shownCandidate_ = candidate ? engine::Handle<Item>(*candidate) : engine::Handle<Item>();
  if (slot && !slot->Registration && candidate) {
    const int step = currentCollection->reinforce;
    const ReinforceCost cost = AutoRegistCost(candidate->reinforce, step);
    // The scroll's code is the base code plus the piece's type, so a type of value 2 uses the code
    // two above the base. This needs the scroll codes to stand in the same order as the types.
    const ErcItem_info& scroll = EtcItemDB::instance().Row(
        EtcItems{Code(EtcItems::무기강화주문서) + Code(candidate->item_Info->type)});
    InventoryManager& bag = InventoryManager::instance();
    const std::int64_t scrolls = bag.GetEtcItemCount(scroll._enum);
    const std::int64_t gold = bag.GetEtcItemCount(EtcItems::골드);
    autoRegistMatIcon.picture = scroll.image;
    t_AutoRegistMatTitle.text = scroll.name;
    t_AutoRegistMat.text = GameSystem::Comma_Set(scrolls) + " / " + GameSystem::Comma_Set(cost.scrolls);
    // Short means strictly fewer than needed; holding exactly the cost shows as enough.
    t_AutoRegistMat.tint = scrolls < cost.scrolls ? kShort : kEnough;
    t_AutoRegistGold.text = GameSystem::Comma_Set(gold) + " / " + GameSystem::Comma_Set(cost.gold);
    t_AutoRegistGold.tint = gold < cost.gold ? kShort : kEnough;
    t_AutoRegistDescript.text =
        Localize("Collect_AutoRegist", ItemDetails::GetItemName(*candidate), std::to_string(step));
  }
  // Refreshing a popup that is already open must not stack a second back entry for it.
  if (!autoRegistPopup.on) {
    autoRegistPopup.Open();
    BackStack::PushBackStack(this, &CollectManager::AutoRegistClose);
  }
}

void CollectManager::AutoRegistClose() {
  autoRegistPopup.Close();
  BackStack::NormalPopBackStack(this, &CollectManager::AutoRegistClose);
}

void CollectManager::AutoRegistration() {
  // Closed first on every path, so its back entry is gone before the popup is shown again with new
  // costs or the confirmation comes up.
  AutoRegistClose();
  if (!StoryAdmits()) return;
  Collect_Item* slot = SelectedSlot();
  Item* candidate = AutoRegistCandidate();
  if (!slot || slot->Registration || !candidate) return;
  // Drops come and go while the popup is open: what it showed is what is paid, or it shows the new costs.
  if (candidate != shownCandidate_.get()) {
    AutoRegistOpen();
    return;
  }
  // A false result ends the attempt with the slot unchanged. Otherwise Registration() follows,
  // which asks for confirmation and looks for a piece at exactly the collection's step.
  if (!ReinforceManager::instance().AutoReinforce(*candidate, currentCollection->reinforce)) return;
  slot->makingAlert = false;
  Registration();
  RedrawRows();
}

// ---- The dots.

void CollectManager::SetRegistAlert(Collect_Item& slot, bool lit) {
  if (slot.registAlert == lit) return;
  slot.registAlert = lit;
  const Collection& collection = *slot.collection;
  // Not tested for null: the slot's collection was made by Build(), which sized the entries to
  // hold its grade.
  CollectionsByGrade& entry = *EntryOf(collection.category, collection.grade);
  const int change = lit ? 1 : -1;
  mainRegistCount[collection.category] += change;
  entry.SubRegistCount += change;
}

// Lights the dots that one piece earns. A +3 piece marks the slot at step 3 as ready to register
// and those at step 4 and up as reachable by reinforcing. `notAll` is false when
// HaveItemAllCheck() runs through the bag, which then refreshes once at the end instead of for
// each piece.
void CollectManager::HaveItemCheck(const Item& piece, bool notAll) {
  if (!Offerable(piece, true)) return;
  const std::optional<int> category = CollectCategoryOf(*piece.item_Info, CurrentClass());
  if (!category) return;
  CollectionsByGrade* entry = EntryOf(*category, Code(piece.item_Info->grade));
  if (!entry) return;
  const int slotNumber = piece.item_Info->gradeCode;
  for (int step = piece.reinforce; step < kCollectSteps; ++step) {
    Collection* collection = entry->collections.at(step);
    if (!collection || slotNumber < 0 || slotNumber >= std::ssize(collection->itemSlots)) continue;
    Collect_Item& slot = collection->itemSlots[slotNumber];
    // A filled slot needs no dot, and one ready to register already has the stronger one.
    if (slot.Registration || slot.registAlert) continue;
    if (step == piece.reinforce) {
      SetRegistAlert(slot, true);
    } else {
      slot.makingAlert = true;
    }
  }
  if (notAll) MainMenuAlertRefresh();
}

// Clears the ready dot at the piece's own step. Marks it left at higher steps stay until
// HaveItemAllCheck() works them out again.
void CollectManager::DeleteItemCheck(const Item& piece) {
  if (!Offerable(piece, false)) return;
  const std::optional<int> category = CollectCategoryOf(*piece.item_Info, CurrentClass());
  if (!category) return;
  CollectionsByGrade* entry = EntryOf(*category, Code(piece.item_Info->grade));
  if (!entry) return;
  Collection* collection = entry->collections.at(piece.reinforce);
  const int slotNumber = piece.item_Info->gradeCode;
  if (!collection || slotNumber < 0 || slotNumber >= std::ssize(collection->itemSlots)) return;
  Collect_Item& slot = collection->itemSlots[slotNumber];
  if (slot.Registration) return;
  SetRegistAlert(slot, false);
  MainMenuAlertRefresh();
}

// Rebuilds the reachable marks from nothing, since a slot does not record which piece set them.
// Ready dots are not reset here: they go out through SetRegistAlert(), which keeps the counts
// right.
void CollectManager::HaveItemAllCheck() {
  for (Collection& collection : collections) {
    for (Collect_Item& slot : collection.itemSlots) slot.makingAlert = false;
  }
  for (const Item* piece : InventoryManager::instance().items) HaveItemCheck(*piece, false);
  MainMenuAlertRefresh();
}

// The menu entry's dot is updated even with the book closed; the buttons and rows are redrawn just
// while it is open.
void CollectManager::MainMenuAlertRefresh() {
  entry.SetAlert(std::ranges::any_of(mainRegistCount, [](int count) { return count > 0; }));
  // Drops come and go while the window is open.
  if (!collectPopup.on) return;
  RedrawButtons();
  RedrawRows();
}

}  // namespace game
