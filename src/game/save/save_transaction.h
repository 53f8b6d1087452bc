#pragma once

#include <string>
#include <vector>

#include "game/save/server_tables.h"
#include "platform/backend/calls.h"

namespace game {

// The one transaction that mirrors a slot's save files to the server: an update of each row whose id its file
// knows, an insert of each other. Building it throws when a file is damaged or lacks the slot's identity.
class SaveTransaction {
 public:
  static SaveTransaction OfSlot(int slot, bool withFamily);
  // The flat columns of the inventory, and the safe box of the account.
  static SaveTransaction OfInventoryAndSafeBox(int slot);

  bool empty() const { return rows_.empty(); }
  // A row was left out because an earlier insert of it has no answer yet.
  bool incomplete() const { return incomplete_; }
  std::vector<std::string> InsertedFiles() const;

  backend::Request ToRequest() const;
  // Stores the ids of the inserted rows, or reports the refusal. `who` starts the console line of the
  // outcome.
  void HandleReply(const backend::Reply& reply, const std::string& who = "") const;

 private:
  struct Row {
    std::string_view table;
    std::string file;
    backend::Params columns;
    // Empty for an insert.
    std::string id;
  };

  void AddSlotRow(int slot, const SlotTable& table, backend::Params columns);
  void AddFamilyRow(backend::Params columns);
  void Add(std::string_view consoleName, Row row);

  std::vector<Row> rows_;
  std::vector<std::string> columnCountLines_;
  bool incomplete_ = false;
};

}  // namespace game
