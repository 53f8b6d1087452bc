#include "driver/game.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/world/maps/map_manager.h"
#include "game/world/offline/offline_manager.h"
#include "platform/backend/client.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"

namespace driver {

void Game::SignIn() {
  app();
  backend::Client& client = backend::Client::instance();
  const auto expect = [](const backend::Reply& reply) {
    if (!reply.IsSuccess()) throw Stuck("cannot sign in: " + reply.ToString());
  };
  if (client.accountId().empty()) {
    expect(client.Initialize(backend::ClientSettings::Load()));
    expect(client.Call(backend::GuestSignIn("driver")));
  }
  // Other games on the same server may have taken the first names.
  for (int number = 1; client.nickname().empty(); ++number) {
    const backend::Reply reply = client.Call(backend::CreateNickname(fmt::format("화롯가{}", number)));
    if (reply.status != backend::status::kConflict) expect(reply);
  }
}

void Game::LoadCharts() {
  SignIn();
  game::DataManager& data = game::DataManager::instance();
  if (data.chartSuccess()) return;
  data.ChartLoad();
  WaitUntil([&data] { return data.chartSuccess(); }, 30, "the sheets");
}

void Game::CreateCharacter(int slot, int playerClass) {
  SignIn();
  const game::DataManager& data = game::DataManager::instance();
  const std::string& familyName = backend::Client::instance().nickname();
  const std::string nickname = fmt::format("모험가{}", slot + 1);
  storage::Save(data.familySaveFile, "FamilyName", familyName);
  storage::Save(data.familySaveFile, "Character_" + std::to_string(slot), nickname);

  storage::CachedFile character(data.SlotPath(slot, game::SlotFile::Character));
  character.Save("Nickname", nickname);
  character.Save("FamilyName", familyName);
  character.Save("SlotNumber", slot);
  character.Save("Gender", 0);
  character.Save("Class", playerClass);
  character.Save("HairCode", 0);
  character.Save("HairColor", "0.45/0.28/0.15");
  character.Save("HeadCode", 0);
  character.Sync();
}

void Game::EnterMainScene(int playerClass, int slot) {
  app().MakeCurrent();
  game::OfflineManager::receipt() = true;
  LoadMainScene(playerClass, slot);
  game::QuestManager::instance().StopAutoMove();
  WaitForMap();
}

void Game::WaitForMap() {
  WaitUntil([] { return !game::MapManager::instance().isMapLoading; }, 5, "the map");
}

void Game::LoadMainScene(int playerClass, int slot) {
  LoadCharts();
  game::DataManager& data = game::DataManager::instance();
  if (!data.SlotExists(slot)) CreateCharacter(slot, playerClass);
  data.loginScene = false;
  data.LoadSummaries();
  data.ChooseSlot(slot);

  const auto load = engine::LoadScene(game::kMainScene);
  WaitUntil([&load] { return load->done; }, 30, "the main scene");
  Step(2);
}

}  // namespace driver
