/*
 * Sets runes into the worked piece, takes them out again, and opens locked cells for diamonds. A
 * cell is one integer: a mark for locked or open, or a rune's code plus `kFirstRune`; RuneInCell()
 * turns it back into a table row. Codes double as positions in the rune table and in `runeList`,
 * so the table must stay in code order. Changes to a piece's cells sit between a PieceChange and
 * its Done(), and a redraw follows.
 */
#include "game/equipment_growth/runes/rune_manager.h"

#include <algorithm>

#include "game/inventory/details/item_detail_ui.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/piece_change.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"

namespace game {
namespace {

constexpr std::int64_t kFirstCellPrice = 100, kPricePerOpenCell = 100;

Rune_info& RowOf(int code) { return RuneDB::instance().runes_info.at(code); }

std::string Grouped(std::int64_t value) { return GameSystem::Comma_Set(static_cast<double>(value)); }

}  // namespace

// The position of the first locked cell sets the price: with two cells before it, 2 * 100 + 100 =
// 300. Cells that hold runes count like open ones. Without a locked cell the whole row is counted,
// so look for one before charging, as ExtendOK() does.
std::int64_t RuneSlotExtendPrice(const std::vector<int>& cells) {
  const auto locked = std::ranges::find(cells, ItemRecord::kLockedCell);
  return (locked - cells.begin()) * kPricePerOpenCell + kFirstCellPrice;
}

Rune_info* RuneInCell(int cell) {
  std::vector<Rune_info>& rows = RuneDB::instance().runes_info;
  // The subtraction is done in 64 bits so that it cannot overflow. A cell of `kFirstRune` + 3
  // gives row 3; the marks for locked and open lie below `kFirstRune`, come out negative and give
  // no row.
  const std::int64_t code = static_cast<std::int64_t>(cell) - ItemRecord::kFirstRune;
  return code >= 0 && code < std::ssize(rows) ? &rows[code] : nullptr;
}

std::optional<int> FirstCell(const std::vector<int>& cells, int code) {
  const auto found = std::ranges::find(cells, code);
  if (found == cells.end()) return std::nullopt;
  return static_cast<int>(found - cells.begin());
}

// ---- A cell of the worked piece, and an entry of the list

RuneCell::RuneCell(ui::Widget& parent, std::string name, int index)
    : Button(parent, std::move(name), [index] { RuneManager::instance().EquipRuneSelect(index); }) {}

Rune::Rune(ui::Widget& parent, std::string name, int code) : Panel(parent, std::move(name)), code(code) {}

void Rune::Initialize() {
  const Rune_info& row = RowOf(code);
  const ItemPalette& palette = InventoryManager::instance();
  background.picture = palette.background_Images.at(Code(row.grade));
  rune_Image.picture = row.image;
  rune_Name.text = row.name;
  rune_Name.tint = palette.grade_Colors.at(Code(row.grade));
  rune_Descript.text = row.descript;
  button_Icon.picture = RuneManager::plus_Icon;
  button_Icon.tint = RuneManager::plus_Color;
  Refresh();
}

void Rune::Refresh() {
  const std::int64_t count = RowOf(code).count;
  rune_Count.text = Grouped(count);
  SetActive(count > 0);
}

// Each refusal comes before the first change. The rune goes into the first open cell from the
// left, and one of its kind leaves the stock.
void Rune::Button() {
  Item* piece = BlackSmithsManager::instance().item.get();
  if (!piece) return Toast("장비를 선택하세요");
  const Rune_info& row = RowOf(code);
  if (row.count <= 0) return Toast("해당 룬이 없습니다");
  const std::optional<int> cell = FirstCell(piece->rune, ItemRecord::kOpenCell);
  if (!cell) return Toast("룬 슬롯이 부족합니다");

  PieceChange change(*piece);
  piece->rune.at(*cell) = code + ItemRecord::kFirstRune;
  InventoryManager::instance().Rune_Decerease(code, 1, true);
  change.Done();
  // This redraws the cells of the piece, not the counts in the list; those are redrawn by
  // RefreshRune().
  RuneManager::instance().Refresh();
  Toast("룬 장착 완료!");
  LogManager::InsertLog("룬 장착",
                        {{"장비 이름", piece->item_Info->localizeKey}, {"장착 룬", row.localizeKey}});
}

// ---- The tab

RuneManager::RuneManager()
    : page(BlackSmithsManager::instance().runePage),
      runeSlotExtend(Overlays(), "runeSlotExtend", "equipment_growth/RuneSlotExtend.qml") {
  // Refresh() reads one entry of the piece's `rune` for each cell made here, so a piece must carry
  // at least `kRuneCells` of them.
  for (int index = 0; index < ItemRecord::kRuneCells; ++index) equip_Rune_Image.Add(index);
}

// The counts and the palette are there once every manager of the scene has been made.
void RuneManager::OnCreated() {
  for (const Rune_info& row : RuneDB::instance().runes_info) {
    Rune& entry = lune_Bag.Add(row.code);
    entry.Initialize();
    // Entries are added in table order, which lets RefreshRune() use a rune's code as the index.
    runeList.emplace_back(entry);
  }
}

void RuneManager::RefreshRune(int runeCode) {
  if (runeCode < 0 || runeCode >= std::ssize(runeList)) return;
  if (Rune* entry = runeList[runeCode].get()) entry->Refresh();
}

void RuneManager::Refresh() {
  const ItemPalette& palette = InventoryManager::instance();
  const Item* piece = BlackSmithsManager::instance().item.get();
  header.Show(piece);
  // The list has an entry for every row of the table, held or not; the mark is for a table without runes.
  if (piece) noRuneMark.SetActive(runeList.empty());
  for (int index = 0; index < equip_Rune_Image.size(); ++index) {
    RuneCell& slot = equip_Rune_Image[index];
    // Without a piece the cells are drawn as locked.
    const int cell = piece ? piece->rune.at(index) : ItemRecord::kLockedCell;
    if (const Rune_info* row = RuneInCell(cell)) {
      slot.image.picture = row->image;
      slot.background.picture = palette.background_Images.at(Code(row->grade));
    } else if (cell >= ItemRecord::kFirstRune) {
      slot.image.picture.clear();
      slot.background.picture = palette.background_Images.at(0);
    } else {
      slot.image.picture = cell == ItemRecord::kOpenCell ? noneSlotIcon : lockSlotIcon;
      slot.background.picture = palette.background_Images.at(0);
    }
  }
}

void RuneManager::EquipRuneSelect(int index) {
  const Item* piece = BlackSmithsManager::instance().item.get();
  if (!piece) return Toast("Rune_84");
  // Remembered before the details open, because UnEquip() takes the rune out of this cell.
  viewEquipRune = index;
  const int cell = piece->rune.at(index);
  if (Rune_info* row = RuneInCell(cell)) return EtcItemDetails::instance().Open_Rune_Detail(*row);
  if (cell >= ItemRecord::kFirstRune) return;
  if (cell == ItemRecord::kLockedCell) return RuneSlotExtend();
  Toast("Rune_86");
}

void RuneManager::UnEquip() {
  Item* piece = BlackSmithsManager::instance().item.get();
  const Rune_info* shown = EtcItemDetails::instance().rune;
  if (!piece || !shown) return;
  if (viewEquipRune < 0 || viewEquipRune >= std::ssize(piece->rune)) return;
  // The details may show a rune that was not opened from this cell. With code 4 on show, the cell
  // must hold `kFirstRune` + 4, or nothing is taken out.
  if (piece->rune[viewEquipRune] != shown->code + ItemRecord::kFirstRune) return;

  PieceChange change(*piece);
  piece->rune[viewEquipRune] = ItemRecord::kOpenCell;
  InventoryManager::instance().Rune_Incerease(shown->code, 1, true);
  change.Done();
  Refresh();
  EtcItemDetails::instance().Overay_Close_Detail();
  Toast("Rune_87");
  LogManager::InsertLog("룬 장착 해제",
                        {{"장비 이름", piece->item_Info->localizeKey}, {"장착 해제 룬", shown->name}});
}

// ---- Opening a locked cell

Item* RuneManager::ExtendTarget(bool& fromDetails) {
  Item* shown = ItemDetails::instance().item.get();
  fromDetails = shown != nullptr;
  return shown ? shown : BlackSmithsManager::instance().item.get();
}

void RuneManager::RuneSlotExtend() {
  bool fromDetails = false;
  Item* piece = ExtendTarget(fromDetails);
  if (!piece) return Toast("Rune_84");
  // The pop-up keeps its piece: drops may use pieces up while it is open.
  extendPiece_ = *piece;
  extendFromDetails_ = fromDetails;
  t_ExtendPrice.text = Grouped(RuneSlotExtendPrice(piece->rune));
  // A pop-up that is already open is not pushed again, so the single pop in ExtendCancel() is
  // enough.
  if (!runeSlotExtend.on) BackStack::PushBackStack(this, &RuneManager::ExtendCancel);
  runeSlotExtend.Open();
}

// Cell and price are worked out again from the piece as it is now, not taken from the text on
// show. When no cell is locked or the diamonds fall short, the pop-up stays open and nothing is
// spent.
void RuneManager::ExtendOK() {
  Item* piece = extendPiece_.get();
  if (!piece) {
    ExtendCancel();
    return Toast("Rune_84");
  }
  const std::optional<int> locked = FirstCell(piece->rune, ItemRecord::kLockedCell);
  if (!locked) return Toast("Rune_90");
  GoodsManager& wallet = GoodsManager::instance();
  const std::int64_t price = RuneSlotExtendPrice(piece->rune);
  if (!wallet.Goods_Compare(Goods::Diamond, price)) {
    AudioManager::instance().AudioPlay(UIManager::buttonSound);
    return Toast("Rune_89");
  }

  wallet.Goods_Decrease(Goods::Diamond, price, true);
  PieceChange change(*piece);
  piece->rune[*locked] = ItemRecord::kOpenCell;
  change.Done();
  ItemDetails& details = ItemDetails::instance();
  // The details may have moved to another piece or closed since the pop-up opened, so they are
  // redrawn only if they still show this one; otherwise the tab is.
  if (extendFromDetails_ && details.item.get() == piece) {
    details.Refresh(details.item_UI, *piece);
  } else {
    Refresh();
  }
  ExtendCancel();
  Toast("Rune_88");
  AudioManager::instance().AudioPlay(InventoryManager::instance().unlockSound);
}

// Also the last step of a successful ExtendOK(). The kept piece is let go even when the pop-up is
// closed, and the early return avoids a pop without a matching push.
void RuneManager::ExtendCancel() {
  extendPiece_ = nullptr;
  if (!runeSlotExtend.on) return;
  runeSlotExtend.Close();
  BackStack::NormalPopBackStack(this, &RuneManager::ExtendCancel);
}

}  // namespace game
