#pragma once

#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/localization/localize.h"
#include "platform/backend/client.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/game_test.h"

namespace game {

namespace call = backend::call;

// The main scene of slot 0, with something in each of its files.
class SaveTest : public support::GameTest {
 protected:
  void SetUp() override {
    Furnish(0);
    game.EnterMainScene();
  }

  static DataManager& data() { return DataManager::instance(); }
  static std::string Path(SlotFile file, int slot = 0) { return data().SlotPath(slot, file); }
  static const std::string& accountId() { return backend::Client::instance().accountId(); }

  // Gives a new character the key "Mark" in each file that travels whole or has a row of its own.
  void Furnish(int slot) {
    game.CreateCharacter(slot);
    for (const SlotFile file :
         {SlotFile::CharacterSub, SlotFile::Items, SlotFile::Skill, SlotFile::Pet, SlotFile::MonsterBook,
          SlotFile::Achivement, SlotFile::PlayRecord, SlotFile::Shop, SlotFile::ItemCollect}) {
      storage::Save(Path(file, slot), "Mark", slot + 1);
    }
  }

  // One change in a file that is written at once, and one in the cache.
  static void Play(int mark) {
    storage::Save(data().skillSaveFile, "Mark", mark);
    FrequentDataManager::ItemSave("Mark", mark);
  }
  static std::pair<int, int> SavedMarks() {
    return {storage::Load(Path(SlotFile::Skill), "Mark", 0), storage::Load(Path(SlotFile::Items), "Mark", 0)};
  }

  void SaveToServer() {
    data().CurrentCharacterSave(false);
    game.WaitForReplies();
  }

  static std::vector<backend::Cell> Rows(std::string_view table) {
    return backend::Client::instance().Call(backend::GetOwnRows(table, 10)).Rows();
  }

  int Transactions() { return std::ssize(Saves()); }
  // Such as "insert Pet", for each operation of the last transaction.
  std::vector<std::string> LastOperations() {
    std::vector<std::string> operations;
    const backend::Request last = Saves().back();
    for (const json::Value& operation : last.args["operations"].items()) {
      operations.push_back(operation["op"].AsText() + " " + operation["table"].AsText());
    }
    return operations;
  }

  static const std::string& ToastText() { return GameSystem::instance().noticeManager.t_Content.text; }
  static bool Busy() { return LoadingManager::instance().on; }
  // Empty while the blocking notice is hidden.
  std::string Notice() {
    return game.Visible("serverNotification") ? game.Text("serverNotification/t_ServerNotification") : "";
  }
};

}  // namespace game
