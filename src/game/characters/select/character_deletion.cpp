/*
 * Deletes the current character in two steps. DeleteOpen checks the character's age and its items
 * before it asks for the name; DeleteOK compares the typed name and removes the server rows.
 * RemoveLocally then clears the slot's files and lets CharacterExists choose what to show next.
 */
#include "game/characters/select/character_manager.h"
#include "game/inventory/item_record.h"
#include "game/save/debug.h"
#include "game/save/server_tables.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/korea_time.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/item_db.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

// Deleting a character in the select scene.
namespace game {
namespace {

// Seven days, counted from the creation of the character.
constexpr int kProtectedHours = 168;

// A single piece of grade SR or above is enough, SR included.
bool OwnsPreciousPiece(int slot) {
  const std::string file = DataManager::instance().SlotPath(slot, SlotFile::Inventory);
  return std::ranges::any_of(
      ReadOwnItemRecords(storage::Load(file, "InventoryData", "")).pieces, [](const OwnRecord& piece) {
        return ItemDB::instance().items_info.at(piece.record.itemCode).grade >= ItemGrade::SR;
      });
}

// Tables without a stored row id are skipped. The family's row stays and just has this slot's name
// blanked, so the result is empty when neither kind of row id is stored.
backend::Transaction DeletionOf(int slot) {
  const DataManager& data = DataManager::instance();
  const std::string& owner = backend::Client::instance().accountId();
  backend::Transaction transaction;
  for (const SlotTable& table : kSlotTables) {
    const std::string rowId = storage::Load(data.SlotPath(slot, table.file), kRowIdKey, "");
    if (!rowId.empty()) transaction.Delete(table.name, rowId, owner);
  }
  if (storage::KeyExists(data.familySaveFile, kRowIdKey)) {
    transaction.UpdateWhereOwner(kFamilyTable, owner, {{SlotNameKey(slot), ""}});
  }
  return transaction;
}

}  // namespace

void CharacterManager::DeleteOpen() {
  const DataManager::Character_Info& summary = DataManager::instance().characters.at(currentCharacter);
  const text::DateTime allowedFrom =
      InKorea(text::DateTime::Parse(summary.createDate)).AddHours(kProtectedHours);
  text::DateTime now;
  // On failure `now` would still hold its default value, so the pop-up stays shut.
  if (!WithServerTime([&] { now = ServerTimeManager::instance().GetServerTimeNow(); })) return;
  // A character made on a Monday at 10:00 can be deleted from 10:00 on the next Monday; that exact
  // moment is already allowed.
  if (now < allowedFrom) {
    return Toast(Localize("CharacterSelect_15") + allowedFrom.Format("yyyy-MM-dd HH:mm:ss"));
  }
  if (OwnsPreciousPiece(currentCharacter)) return Toast("CharacterSelect_13");
  t_DeletePlaceholder.text = text::Replace(Localize("CharacterSelect_14"), "{name}", summary.name);
  deletePopup.OpenEmpty();
}

void CharacterManager::DeleteOK() {
  // Kept in a local because the reply comes later and must remove the slot that was confirmed.
  const int slot = currentCharacter;
  if (deletePopup.input.text != DataManager::instance().characters.at(slot).name) {
    return Toast("CharacterSelect_18");
  }
  const backend::Transaction deletion = DeletionOf(slot);
  // With no rows to remove there is no request to wait for.
  if (deletion.empty()) return RemoveLocally(slot);

  LoadingManager::instance().Loading_On();
  backend::Client::instance().Enqueue(
      backend::WriteTransaction(deletion), this, [this, slot](const backend::Reply& reply) {
        LoadingManager::instance().Loading_Off();
        // Local files go after the server has agreed; a failed request leaves them, with their row
        // ids, for another try.
        if (reply.IsSuccess()) return RemoveLocally(slot);
        Debug::Log(reply.ToString());
        Toast("CharacterSelect_17");
        DataManager::instance().ErrorCodeCheck(reply);
        LogManager::InsertLog("Exception", {{"에러 내용 : ", reply.ToString()}});
      });
}

void CharacterManager::RemoveLocally(int slot) {
  DataManager& data = DataManager::instance();
  // A copy, because CharacterExists reloads the summaries before the log below reads the name and
  // level.
  const DataManager::Character_Info deleted = data.characters.at(slot);
  storage::DeleteDirectory(data.SlotFolder(slot));
  storage::DeleteKey(data.familySaveFile, SlotNameKey(slot));

  deletePopup.Close();
  characterSlots[slot].ShowSelected(false, false);
  // Called when the folder and the name are gone, so the fresh listing reflects the deletion. It
  // then selects another character or opens the creation screen.
  CharacterExists();
  Toast("CharacterSelect_16");
  LogManager::InsertLog("캐릭터 삭제", {{"캐릭터 이름 : ", deleted.name}, {"캐릭터 레벨 : ", deleted.level}});
}

}  // namespace game
