#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

class Item;
struct Rune_info;

// The diamonds that opening the first locked cell costs: 100, and 100 more for each cell before it.
std::int64_t RuneSlotExtendPrice(const std::vector<int>& cells);
// The rune that a cell of a piece holds; none for a locked or an open cell, or for a rune that the table
// lacks, which is shown as an empty cell that no tap changes.
Rune_info* RuneInCell(int cell);
// The first cell with that code, if there is one.
std::optional<int> FirstCell(const std::vector<int>& cells, int code);

// One cell of the worked piece: its rune, or the mark of an open or a locked cell.
struct RuneCell : ui::Button {
  RuneCell(ui::Widget& parent, std::string name, int index);
  ui::Image background{*this, "background"};
  ui::Image image{*this, "image"};
};

// One kind of rune in the tab's list, shown while the character holds some.
class Rune : public ui::Panel {
 public:
  Rune(ui::Widget& parent, std::string name, int code);

  void Initialize();
  // The count, and whether it is shown.
  void Refresh();
  // Sets one into the first open cell of the worked piece.
  void Button();

  const int code;
  ui::Image background{*this, "background"};
  ui::Image rune_Image{*this, "image"};
  ui::Text rune_Name{*this, "t_Name"};
  ui::Text rune_Descript{*this, "t_Descript"};
  ui::Text rune_Count{*this, "count"};
  ui::Button insert{*this, "insert", [this] { Button(); }};
  ui::Image button_Icon{insert, "image"};
};

// The blacksmith's rune tab: the cells of the worked piece, the runes held, and the pop-up that opens a
// locked cell for diamonds.
class RuneManager : public engine::Manager<RuneManager> {
 public:
  static constexpr const char* noneSlotIcon = "icon/ui-plus/slate";
  static constexpr const char* lockSlotIcon = "icon/padlock/slate";
  static constexpr const char* plus_Icon = "icon/ui-plus/white";
  static constexpr engine::Color plus_Color{0.39f, 0.86f, 0.36f, 1};

  RuneManager();

  // Redraws the entry of that rune in the list.
  void RefreshRune(int runeCode);
  // Redraws the tab for the blacksmith's worked piece.
  void Refresh();
  // A tap on cell `index` of the worked piece.
  void EquipRuneSelect(int index);
  // Takes out the rune that the details show, from the cell tapped last.
  void UnEquip();
  // Opens the pop-up for the piece of the details, or else the worked piece.
  void RuneSlotExtend();
  void ExtendOK();
  void ExtendCancel();

  bool IsExtendOpen() const { return runeSlotExtend.on; }

  std::vector<engine::Handle<Rune>> runeList;
  int viewEquipRune = 0;

  ui::Panel& page;
  SmithPieceHeader header{page, "Rune_84"};
  ui::List<RuneCell> equip_Rune_Image{page, "slots"};
  ui::List<Rune> lune_Bag{page, "runes"};
  ui::Panel noRuneMark{page, "noRunes", ui::kHidden};

  PopupController_Blur runeSlotExtend;
  ui::Text t_ExtendPrice{runeSlotExtend, "t_ExtendPrice"};
  ui::Button extendOk{runeSlotExtend, "ok", [this] { ExtendOK(); }};
  ui::Button extendCancel{runeSlotExtend, "cancel", [this] { ExtendCancel(); }};
  ui::Button extendClose{runeSlotExtend, "close", [this] { ExtendCancel(); }};

 private:
  void OnCreated() override;
  // The piece the pop-up works on: that of the details when they show one, else the worked piece.
  static Item* ExtendTarget(bool& fromDetails);

  engine::Handle<Item> extendPiece_;
  bool extendFromDetails_ = false;
};

}  // namespace game
