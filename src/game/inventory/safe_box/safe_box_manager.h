#pragma once

#include <memory>
#include <vector>

#include "game/inventory/bag/item_grid.h"
#include "game/save/kept_entries.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"

namespace backend {
struct Reply;
}

namespace game {

// The store of pieces that the account's characters share, kept in the account file. It loads, sorts, sells
// room and saves, but nothing opens it yet and no piece can be moved in or out.
class SafeBoxManager : public engine::Manager<SafeBoxManager> {
 public:
  SafeBoxManager();
  ~SafeBoxManager() override;

  void Open() {}
  void Put(Item& /*item*/) {}
  void Take(Item& /*item*/) {}
  // Saves once the server has said that it is up.
  void Close();
  void Sort();

  void SafeBox_Load();
  bool SafeBox_Save();
  int capacity() const;
  bool SafeBoxLimitCheck(int count) const;
  // Redraws the pieces and their number.
  void SafeBoxCount();

  void SafeBoxExtend();
  void ExtendOK();
  void ExtendCancel();

  bool on = false;
  // The changes since it was last closed.
  int activeCount = 0;
  std::vector<Item*> items;
  std::vector<Item*> backupItems;
  int defaultHaveLimit = 5;
  ui::Panel safeBoxPopup;

 private:
  void OnFirstFrame() override;
  void FinishClosing(const backend::Reply& status);
  int ExtensionPrice() const;

  // The extensions bought.
  int safeBoxLimit = 0;
  std::vector<std::unique_ptr<Item>> stored_;
  // The records of the save that name no row of the tables, or do not read: written back as they stand.
  KeptEntries kept_{"금고 로드 Exception"};

  ui::List<PieceTile> safeBoxSlots{safeBoxPopup, "pieces"};
  ui::Text t_SafeBoxCount{safeBoxPopup, "t_SafeBoxCount"};
  ui::Button extendButton{safeBoxPopup, "extend", [this] { SafeBoxExtend(); }};
  ui::Button sortButton{safeBoxPopup, "sort", [this] { Sort(); }};
  ui::Button closeButton{safeBoxPopup, "close", [this] { Close(); }};

  PopupController_Blur safeBoxExtend;
  ui::Text t_ExtendPrice{safeBoxExtend, "t_ExtendPrice"};
  ui::Button extendOk{safeBoxExtend, "ok", [this] { ExtendOK(); }};
  ui::Button extendCancel{safeBoxExtend, "cancel", [this] { ExtendCancel(); }};
};

}  // namespace game
