/*
 * Builds rows of columns from the save files and sends them as one backend transaction. The two
 * static builders read the files through SetParam and pass each row on to Add, which drops it,
 * leaves it out for now or keeps it as an insert or an update. ToRequest turns the kept rows into
 * the request. HandleReply must then run on the same object, since it writes the new ids into the
 * files of the rows that had none, and so the next transaction updates those rows.
 */
#include "game/save/save_transaction.h"

#include <fmt/core.h>

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/save/server_checks.h"
#include "game/save/sync_state.h"
#include "platform/backend/client.h"

namespace game {
namespace {

std::string PathOf(int slot, SlotFile file) { return DataManager::instance().SlotPath(slot, file); }

void AddFlatColumns(backend::Params& columns, const std::string& file) {
  for (const std::string& key : storage::Keys(file)) {
    // The id names the row in the update call, so it is not sent as a column too.
    if (key != kRowIdKey) DataManager::SetParam(columns, key, file);
  }
}

void AddIfSaved(backend::Params& columns, std::string_view key, const std::string& file) {
  if (storage::KeyExists(file, key)) DataManager::SetParam(columns, key, file);
}

void AddMapColumn(backend::Params& columns, std::string_view name, int slot, SlotFile slotFile) {
  const std::string file = PathOf(slot, slotFile);
  // Without the file no column is added. A row that has nothing but this map then stays empty, and
  // Add drops it.
  if (!storage::FileExists(file)) return;

  // The restore finds the row's slot by what the map itself says.
  const std::string character = PathOf(slot, SlotFile::Character);
  if (!storage::KeyExists(file, "SlotNumber")) {
    storage::Save(file, "SlotNumber", storage::Load<int>(character, "SlotNumber"));
  }
  if (!storage::KeyExists(file, "Nickname")) {
    storage::Save(file, "Nickname", storage::Load<std::string>(character, "Nickname"));
  }
  columns.Add(name, json::Parse(storage::LoadRaw(file)));
}

backend::Params ColumnsOf(int slot, const SlotTable& table) {
  backend::Params columns;
  if (table.mapColumn.empty()) {
    AddFlatColumns(columns, PathOf(slot, table.file));
  } else {
    AddMapColumn(columns, table.mapColumn, slot, table.file);
  }

  if (table.file == SlotFile::Character) {
    // Other players see this row, so it also gets what they need to show and to fight the character.
    for (const SlotFile file : {SlotFile::Ability, SlotFile::Frequent, SlotFile::CharacterSub}) {
      AddFlatColumns(columns, PathOf(slot, file));
    }
    AddIfSaved(columns, "EquipItemData", PathOf(slot, SlotFile::Inventory));
    AddIfSaved(columns, "CurrentPet", PathOf(slot, SlotFile::Pet));
  } else if (table.file == SlotFile::Inventory) {
    AddMapColumn(columns, kItemsColumn, slot, SlotFile::Items);
  }
  return columns;
}

// What tells whose a new row is.
void AddIdentity(backend::Params& columns, int slot, const SlotTable& table) {
  // A map file holds its own nickname, which AddMapColumn has filled in if it was missing. The
  // Character table needs nothing here, as its file is the source of both values.
  if (!table.mapColumn.empty()) {
    DataManager::SetParam(columns, "Nickname", PathOf(slot, table.file));
  } else if (table.file != SlotFile::Character) {
    DataManager::SetParam(columns, "SlotNumber", PathOf(slot, SlotFile::Character));
    DataManager::SetParam(columns, "Nickname", PathOf(slot, SlotFile::Character));
  }
}

}  // namespace

void DataManager::SetParam(backend::Params& columns, std::string_view key, const std::string& file) {
  // The first file to supply a key wins, so ColumnsOf must add the table's own file before the
  // extra ones. If Character holds 7 under a key and Ability holds 5, the row gets 7.
  if (columns.Contains(key)) return;
  const storage::Value* value = storage::Read(file).Find(key);
  if (value == nullptr) throw storage::Error(fmt::format("{} has no key \"{}\"", file, key));

  using Type = storage::Value::Type;
  // Both integer types go out as 64 bits. A value that is neither text nor integer adds no column
  // and does not throw.
  if (value->type() == Type::Text) {
    columns.Add(key, value->As<std::string>());
  } else if (value->type() == Type::Int || value->type() == Type::Long) {
    columns.Add(key, value->As<std::int64_t>());
  }
}

SaveTransaction SaveTransaction::OfSlot(int slot, bool withFamily) {
  SaveTransaction transaction;
  for (const SlotTable& table : kSlotTables) transaction.AddSlotRow(slot, table, ColumnsOf(slot, table));
  if (withFamily) {
    backend::Params family;
    AddFlatColumns(family, DataManager::instance().familySaveFile);
    transaction.AddFamilyRow(std::move(family));
  }
  return transaction;
}

SaveTransaction SaveTransaction::OfInventoryAndSafeBox(int slot) {
  backend::Params inventory, family;
  AddFlatColumns(inventory, PathOf(slot, SlotFile::Inventory));
  // If the account has no safe box saved, the family row stays empty and only the inventory is
  // sent.
  AddIfSaved(family, "SafeBoxData", DataManager::instance().familySaveFile);

  SaveTransaction transaction;
  transaction.AddSlotRow(slot, kInventoryTable, std::move(inventory));
  transaction.AddFamilyRow(std::move(family));
  return transaction;
}

void SaveTransaction::AddSlotRow(int slot, const SlotTable& table, backend::Params columns) {
  const std::string file = PathOf(slot, table.file);
  // Identity is added to inserts only. The check for empty columns comes first, because identity
  // alone would turn a row with nothing to save into one that is sent.
  if (!columns.empty() && !storage::KeyExists(file, kRowIdKey)) AddIdentity(columns, slot, table);
  Add(table.consoleName, {table.name, file, std::move(columns)});
}

void SaveTransaction::AddFamilyRow(backend::Params columns) {
  Add("가문", {kFamilyTable, DataManager::instance().familySaveFile, std::move(columns)});
}

void SaveTransaction::Add(std::string_view consoleName, Row row) {
  // Counted before the row can be dropped, so the console also shows tables with 0 columns, and
  // there can be more lines than rows.
  columnCountLines_.push_back(fmt::format("{} 테이블 컬럼 : {}", consoleName, row.columns.size()));
  if (row.columns.empty()) return;
  row.id = storage::Load(row.file, kRowIdKey, "");
  // The earlier insert may have reached the server, and a second one would create a duplicate row.
  // The row waits until its id is known or the insert is no longer marked as unanswered.
  if (row.id.empty() && SyncState::instance().unansweredInserts.contains(row.file)) {
    incomplete_ = true;
    return;
  }
  rows_.push_back(std::move(row));
}

std::vector<std::string> SaveTransaction::InsertedFiles() const {
  std::vector<std::string> files;
  for (const Row& row : rows_) {
    if (row.id.empty()) files.push_back(row.file);
  }
  return files;
}

backend::Request SaveTransaction::ToRequest() const {
  Debug::Log(fmt::format("트랜잭션 : {}", rows_.size()));
  for (const std::string& line : columnCountLines_) Debug::Log(line);
  backend::Transaction transaction;
  for (const Row& row : rows_) {
    if (row.id.empty()) {
      transaction.Insert(row.table, row.columns);
    } else {
      transaction.Update(row.table, row.id, backend::Client::instance().accountId(), row.columns);
    }
  }
  return backend::WriteTransaction(transaction);
}

void SaveTransaction::HandleReply(const backend::Reply& reply, const std::string& who) const {
  Debug::Log(reply.message);
  if (!reply.IsSuccess()) {
    Debug::Log(who + "저장 실패");
    return ReportRefusedSave(reply);
  }
  // Ids are read only from a reply with this status; another successful status stores none. They
  // are looked up by table name, so a transaction can carry just one insert per table, and a table
  // missing from the reply makes at() throw.
  if (reply.status == backend::status::kOk) {
    Debug::Log("인서트 존재 인데이트 저장");
    const std::map<std::string, std::string> ids = backend::InsertedRowIds(reply);
    for (const Row& row : rows_) {
      if (row.id.empty())
        FrequentDataManager::SaveThrough(row.file, kRowIdKey, ids.at(std::string(row.table)));
    }
  }
  Debug::Log(who + "저장 성공");
}

}  // namespace game
