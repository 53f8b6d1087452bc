/*
 * Turns a freshly made character into a server transaction and into save files. Both start from
 * the same column list, so a column added there reaches both. The account side additionally
 * records the nickname under a key derived from the slot number.
 */
#include "game/characters/select/new_character.h"

#include "game/save/data_manager.h"
#include "game/save/server_tables.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// The same in the row and in the file.
backend::Params ColumnsOf(const NewCharacter& character) {
  const Look& look = character.look;
  return {{"Nickname", character.nickname},
          {"FamilyName", backend::Client::instance().nickname()},
          {"SlotNumber", character.slot},
          {"Gender", look.gender},
          {"Class", look.playerClass},
          {"HairCode", look.hairCode},
          {"HairColor", WriteHairColor(look.hairColor)},
          {"HeadCode", look.headCode}};
}

}  // namespace

// Slot 2 gives "Character_2".
std::string SlotNameKey(int slot) { return "Character_" + std::to_string(slot); }

backend::Transaction NewCharacter::ToTransaction() const {
  backend::Transaction transaction;
  transaction.Insert("Character", ColumnsOf(*this));
  const backend::Params family{{SlotNameKey(slot), nickname}};
  // A stored row id means the account already has a family row, which is then updated; otherwise a
  // first one is inserted. Either way it travels in the same transaction as the character row.
  if (storage::KeyExists(DataManager::instance().familySaveFile, kRowIdKey)) {
    transaction.UpdateWhereOwner(kFamilyTable, backend::Client::instance().accountId(), family);
  } else {
    transaction.Insert(kFamilyTable, family);
  }
  return transaction;
}

void NewCharacter::Save() const {
  const DataManager& data = DataManager::instance();
  const std::string file = data.SlotPath(slot, SlotFile::Character);
  const backend::Params columns = ColumnsOf(*this);
  for (const auto& [key, value] : columns.values().members()) {
    // Anything that is not text is written as an integer, so a column of another kind would need a
    // branch of its own here.
    value.IsText() ? storage::Save(file, key, value.AsText()) : storage::Save(file, key, value.AsInt());
  }
  // Level and combat power are not among the shared columns, so the file gets its starting values
  // here.
  storage::Save(file, "Level", 1);
  storage::Save(file, "CombatPower", std::int64_t{0});
  // Uses the same key as the family row in ToTransaction, which keeps the local name and the
  // server's under one label.
  storage::Save(data.familySaveFile, SlotNameKey(slot), nickname);
}

}  // namespace game
