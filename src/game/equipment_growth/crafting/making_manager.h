#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/equipment_growth/crafting/making_item.h"
#include "game/inventory/currency_label.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"
#include "platform/ui/list.h"

namespace game {

struct Craftable;
struct ErcItem_info;

// A tab that shows a marker while its page is up.
class CraftTab : public ui::Button {
 public:
  using Button::Button;
  ui::Panel mark{*this, "mark", ui::kHidden};
  ui::Text label{*this, "label"};
};

// A button that changes a count by its step, which it shows.
class StepButton : public ui::Button {
 public:
  using Button::Button;
  ui::Text label{*this, "label"};
};

// The crafting window: every craftable row of the tables, filed under four main categories and their
// sub-categories, a detail panel that crafts n at once, a viewer that walks down a recipe's craftable
// materials, and the auto-craft popup for materials. Its fifth page is the material exchange
// (`MaterialExchangeManager`).
class MakingManager : public engine::Manager<MakingManager> {
 public:
  enum class Making_Type { 재료, 장비, 기타, 룬 };
  static constexpr int kExchangePage = 4;
  static constexpr int kPageCount = 5;
  static constexpr int kMaterialRows = 6;
  static constexpr int kCountCap = 999'999;

  // The entries of one sub-category, in creation order.
  using ItmeList = ui::List<MakingItem>;

  // One main category: its sub-tabs and one list of entries for each.
  class MakingPopup : public ui::Panel {
   public:
    MakingPopup(ui::Widget& parent, std::string name);
    std::string name;
    ui::List<CraftTab> subCategoryActive{*this, "subTabs"};
    ui::List<ItmeList> makingItemList{*this, "lists"};
  };

  MakingManager();

  // From the opening until the closing begins.
  bool IsOpen() const { return on_; }
  void Open();
  void Close();
  // Jumps to the entry of the row's `making_Link`.
  void SelectRecipe(const Craftable& row);

  void MainCategorization(int type);
  void SubCategorization(int type);
  void Open_Details(MakingItem& entry);
  void PlusButton(int value);
  void MinusButton(int value);
  void MaxButton();
  void CountChange();
  void Making();
  void DetailOpen();
  void MakingPossibleCheck();
  int MaxCheck() const;
  void Refresh();

  // The recipe viewer.
  bool IsViewOpen() const { return viewPopup.active(); }
  void ViewOpen(bool history);
  void ViewPrevis();
  void ViewNext();
  void ViewClose();

  // The auto-craft popup.
  void AutoMaking();
  void AutoMakingPlusButton(int value);
  void AutoMakingMinusButton(int value);
  void AutoMakingInitButton();
  void AutoMakingRefresh();
  // The plan for `autoMakingAmount` crafts of the selected entry, or none; sets `requiredGold` on success.
  std::optional<CraftPlan> GetAutoMakingList();
  void AutoMakingOK();
  void AutoMakingClose();
  bool IsAutoMakingOpen() const { return autoMakingPopup.on; }

  // ---- State

  // Every entry of the lists, in creation order.
  std::vector<engine::Handle<MakingItem>> MakingItems;
  std::map<EntryKey, engine::Handle<MakingItem>> itemLibrary;
  int currentCategory = 0;
  int currentSubCategory = 0;
  engine::Handle<MakingItem> item;
  int making_Count = 1;
  int maxValue = 0;
  std::vector<EntryKey> viewHistory;
  int currentHistory = 0;
  engine::Handle<MakingItem> previsItem;

  int autoMakingAmount = 1;
  int prevAutoMakingAmount = 1;
  std::int64_t requiredGold = 0;
  CraftPlan autoMakingViewMaterials;
  // What the shown plan was made for, so that executing it grants exactly that.
  std::optional<EntryKey> autoMakingTarget;
  int autoMakingPlannedAmount = 0;

  // ---- Widgets

  MenuEntry entry{"crafting", [this] { Open(); }};
  ui::Panel makingPopup;
  ui::Panel material{makingPopup, "popup"};
  ui::Button closeButton{makingPopup, "close", [this] { Close(); }};
  CurrencyLabel gold{makingPopup, "gold", Goods::Gold};
  ui::List<CraftTab> mainCategoryActive{makingPopup, "tabs"};
  // By main category, but the exchange's.
  ui::List<MakingPopup> makingPopups{makingPopup, "pages"};
  ui::Panel exchangePage{makingPopup, "exchange", "equipment_growth/CraftExchange.qml", ui::kHidden};

  ui::Panel makingDetails{makingPopup, "details", ui::kHidden};
  ui::Button item_Icon{makingDetails, "icon", [this] { DetailOpen(); }};
  ui::Image background{item_Icon, "background"};
  ui::Image icon{item_Icon, "image"};
  ui::Text t_ItemName{makingDetails, "t_ItemName"};
  ui::Text t_Grade{makingDetails, "t_Grade"};
  ui::Text t_Descript{makingDetails, "t_Descript"};
  ui::Text t_MakingCount{makingDetails, "t_MakingCount"};
  ui::Text t_RealMakingCount{makingDetails, "t_RealMakingCount"};
  ui::Text t_Gold_Cost{makingDetails, "t_Gold_Cost"};
  ui::Panel countGO{makingDetails, "stock"};
  ui::Text t_Count{countGO, "t_Count"};
  ui::List<MakingMaterial> makingMaterials{makingDetails, "materials", kMaterialRows};
  StepButton minusTen{makingDetails, "minusTen", [this] { MinusButton(10); }};
  StepButton minusOne{makingDetails, "minusOne", [this] { MinusButton(1); }};
  StepButton plusOne{makingDetails, "plusOne", [this] { PlusButton(1); }};
  StepButton plusTen{makingDetails, "plusTen", [this] { PlusButton(10); }};
  ui::Button maxButton{makingDetails, "max", [this] { MaxButton(); }};
  ui::Slider valueSlider{makingDetails, "slider", [this](float) { CountChange(); }};
  ui::Button makingButton{makingDetails, "craft", [this] { Making(); }};
  ui::Button viewButton{makingDetails, "view", [this] { ViewOpen(false); }};
  ui::Button autoMakingButton{makingDetails, "autoCraft", [this] { AutoMaking(); }};

  // It takes the place of the lists, beside the detail panel that crafts what it shows.
  ui::Panel viewPopup{makingPopup, "viewer", ui::kHidden};
  ui::List<MakingItem> targetContent{viewPopup, "target"};
  ui::List<MakingItem> viewContent{viewPopup, "materials"};
  ui::Button viewPrevious{viewPopup, "previous", [this] { ViewPrevis(); }};
  ui::Button viewNextButton{viewPopup, "next", [this] { ViewNext(); }};
  ui::Button viewCloseButton{viewPopup, "close", [this] { ViewClose(); }};

  PopupController_Blur autoMakingPopup;
  ui::Image autoMaking_Background{autoMakingPopup, "tileBackground"};
  ui::Image autoMaking_Item_Icon{autoMakingPopup, "image"};
  ui::Text t_autoMaking_ItemName{autoMakingPopup, "t_ItemName"};
  ui::Text t_autoMaking_Grade{autoMakingPopup, "t_Grade"};
  ui::Text t_autoMaking_Descript{autoMakingPopup, "t_Descript"};
  ui::Text t_autoMaking_MakingCount{autoMakingPopup, "t_MakingCount"};
  ui::Text t_autoMaking_Gold_Cost{autoMakingPopup, "t_Gold_Cost"};
  ui::Text t_autoMaking_Count{autoMakingPopup, "t_Count"};
  ui::Text t_autoMakin_RealMakingCount{autoMakingPopup, "t_RealMakingCount"};
  ui::List<AutoMakingBase> autoMakingTargetContent{autoMakingPopup, "target"};
  ui::List<AutoMakingBase> autoMakingViewContent{autoMakingPopup, "plan"};
  StepButton autoMinusTen{autoMakingPopup, "minusTen", [this] { AutoMakingMinusButton(10); }};
  StepButton autoMinusOne{autoMakingPopup, "minusOne", [this] { AutoMakingMinusButton(1); }};
  StepButton autoPlusOne{autoMakingPopup, "plusOne", [this] { AutoMakingPlusButton(1); }};
  StepButton autoPlusTen{autoMakingPopup, "plusTen", [this] { AutoMakingPlusButton(10); }};
  ui::Button autoReset{autoMakingPopup, "reset", [this] { AutoMakingInitButton(); }};
  ui::Button autoOk{autoMakingPopup, "ok", [this] { AutoMakingOK(); }};
  ui::Button autoCancel{autoMakingPopup, "cancel", [this] { AutoMakingClose(); }};

 private:
  void OnCreated() override;
  void BuildEntries();
  MakingItem& AddEntry(EntryKey key, int mainCategory, int subCategory, int list);
  void CloseWindow();
  void AutoMakingTexts();
  ErcItem_info* AutoMakingTargetRow() const;

  // What was on when the window opened, to be restored when it closes.
  struct Opening {
    bool mainCamera = true;
    bool uiCamera = false;
    bool inventoryCanvas = false;
  };
  Opening opening_;
  bool on_ = false;
  engine::Tween fade_;
};

}  // namespace game
