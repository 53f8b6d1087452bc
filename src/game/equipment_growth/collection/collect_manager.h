#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/characters/widgets/growth_window.h"
#include "game/equipment_growth/collection/collection_rules.h"
#include "game/inventory/details/item_detail_ui.h"
#include "game/save/kept_entries.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/widgets/popup.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

class Item;
struct Collection;

// One slot of a collection: a row of the equipment table, at the collection's step.
struct Collect_Item {
  void Set(Collection& owner, int code);

  Collection* collection = nullptr;
  int item_code = 0;
  int slotNumber = 0;
  bool Registration = false;
  // Whether it holds a row at all.
  bool isActive = false;
  // Registrable now, and registrable once a lower copy has been reinforced.
  bool registAlert = false;
  bool makingAlert = false;
};

// One row of the book: every row of a category and grade, at one step. Its record is `s_Complete`.
struct Collection {
  // Fills its slots with the rows and reads their flags under `key` + "_" + step; returns how many are
  // registered.
  int Set(std::string text, int step, const std::vector<Item_info*>& items, const std::string& key);

  // What it adds to the totals once it is complete.
  MainAbility ability;
  std::string saveKey;
  // The stored flags, "1" or "0" for each active slot, joined by "/"; those beyond the slots are kept apart.
  std::string s_Complete;
  // Stored flags beyond the rows that the sheets give this collection now; they are saved after the others.
  KeptEntries keptFlags;
  bool complete = false;
  int reinforce = 0;
  int category = 0;
  int grade = 0;
  std::string title;
  std::vector<Collect_Item> itemSlots;
};

class CollectSlotTile : public ui::Button {
 public:
  CollectSlotTile(ui::Widget& parent, std::string name);

  void Draw(const Collect_Item& slot);

  const Collect_Item* slot = nullptr;
  ui::Image background{*this, "background"};
  ui::Image icon{*this, "image"};
  ui::Text t_Reinforce{*this, "corner"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel registAlert{*this, "alert", ui::kHidden};
  ui::Panel makingAlert{*this, "making", ui::kHidden};
  ui::Panel registered{*this, "check", ui::kHidden};
};

class CollectionRow : public ui::Panel {
 public:
  CollectionRow(ui::Widget& parent, std::string name, int slots);

  void Draw(const Collection& collection, const Collect_Item* selected);

  const Collection* collection = nullptr;
  ui::Text t_Title{*this, "t_Title"};
  ui::Text t_Ability{*this, "t_Ability"};
  ui::Panel completeMark{*this, "complete", ui::kHidden};
  ui::List<CollectSlotTile> itemSlots{*this, "slots"};
};

// The collection book: pieces are handed in, slot by slot, for bonuses that last. It is built when its object
// is created, before the inventory loads, which lights its dots and reads `CompleteCollections`.
class CollectManager : public engine::Manager<CollectManager> {
 public:
  // What the book holds of one grade of a category.
  struct CollectionsByGrade {
    std::string name;
    // By step.
    std::array<Collection*, kCollectSteps> collections{};
    int SubRegistCount = 0;
  };

  CollectManager();

  void Open();
  void Close();
  void SelectCategory(int category);
  void SelectGrade(int grade);
  void Select(Collection& collection, int slotNumber);
  void Select_Initialzed();

  void Registration();
  void _Registration();
  void AutoRegistOpen();
  void AutoRegistClose();
  void AutoRegistration();

  // The dots follow the bag: a piece that has come, been taken off or unlocked; one that is going, being
  // worn or locked; and all of them after many have changed.
  void HaveItemCheck(const Item& piece, bool notAll);
  void DeleteItemCheck(const Item& piece);
  void HaveItemAllCheck();
  bool CollectCompleteCheck(Collection& collection);
  void MainMenuAlertRefresh();

  // The collections of a category and grade, by step; nothing for a grade without collections.
  CollectionsByGrade* EntryOf(int category, int grade);
  // The piece that a registration of the selected slot would take, and the one that an automatic one would
  // reinforce first.
  Item* RegistrablePiece() const;
  Item* AutoRegistCandidate() const;

  int defaultTap = 0;
  int currentCategory = 0, currentGrade = 0;
  Collection* currentCollection = nullptr;
  int currentSlotNumber = -1;
  // Every collection in the order built; the completed ones, which the totals add.
  std::deque<Collection> collections;
  std::vector<const Collection*> CompleteCollections;
  std::array<std::vector<CollectionsByGrade>, kCollectCategories> categories;
  std::int32_t totalCount = 0, completeCount = 0;
  std::array<int, kCollectCategories> mainRegistCount{};

  FadingWindow collectPopup;
  PopupController_Blur autoRegistPopup;

 private:
  struct CategoryTab : TapMenu {
    using TapMenu::TapMenu;
    ui::Text label{*this, "label"};
  };
  struct GradeTab : ui::Button {
    using Button::Button;
    ui::Text label{*this, "label"};
    ui::Panel selectFrame{*this, "mark", ui::kHidden};
    ui::Panel alert{*this, "alert", ui::kHidden};
  };

  void OnCreated() override;
  void Build();
  void CountRefresh();
  void RedrawRows();
  void RedrawButtons();
  void RedrawDots();
  Collect_Item* SelectedSlot() const;
  // A slot's dot, with the counts of its grade and category.
  void SetRegistAlert(Collect_Item& slot, bool lit);
  void SaveFlags(Collection& collection);

  int slotsPerRow_ = 0;
  MenuEntry entry{"collection", [this] { Open(); }};
  ui::Button closeButton{collectPopup, "close", [this] { Close(); }};
  ui::Text t_Count{collectPopup, "t_Count"};
  TapMenuGroup tap{collectPopup, "tabs"};
  ui::List<CategoryTab> categoryTabs{tap, "categories"};
  ui::List<GradeTab> gradeTabs{collectPopup, "grades"};
  ui::List<CollectionRow> rows{collectPopup, "rows"};

  // The detail pane.
  ui::Panel details{collectPopup, "details"};
  ItemDetailUI card{details, "card"};
  ui::Button noHaveButton{details, "noHave", {}, ui::kHidden};
  ui::Button RegistryButton{details, "register", [this] { Registration(); }, ui::kHidden};
  ui::Button autoRegistryButton{details, "autoRegister", [this] { AutoRegistOpen(); }, ui::kHidden};
  ui::Button completeButton{details, "complete", {}, ui::kHidden};
  ui::Panel noSelectPopup{collectPopup, "noSelect"};

  // The automatic registration, and the piece it was shown for.
  ui::Image autoRegistMatIcon{autoRegistPopup, "matIcon"};
  ui::Text t_AutoRegistMatTitle{autoRegistPopup, "t_AutoRegistMatTitle"};
  ui::Text t_AutoRegistMat{autoRegistPopup, "t_AutoRegistMat"};
  ui::Text t_AutoRegistGold{autoRegistPopup, "t_AutoRegistGold"};
  ui::Text t_AutoRegistDescript{autoRegistPopup, "t_AutoRegistDescript"};
  ui::Button autoRegistOk{autoRegistPopup, "ok", [this] { AutoRegistration(); }};
  ui::Button autoRegistCancel{autoRegistPopup, "cancel", [this] { AutoRegistClose(); }};
  engine::Handle<Item> shownCandidate_;
};

}  // namespace game
