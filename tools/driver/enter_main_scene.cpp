#include "driver/game.h"
#include "game/characters/select/new_character.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/settings/game_setting.h"
#include "game/world/maps/map_manager.h"
#include "game/world/offline/offline_manager.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"

namespace driver {
namespace {

// Names in the language the game is shown in, so that pictures of a Chinese game hold no Korean.
bool InChinese() { return storage::Load(storage::kPreferences, "LanguageSetting", 0) == 1; }

}  // namespace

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
    const backend::Reply reply = client.Call(backend::CreateNickname(
        InChinese() ? fmt::format("炉火世家{}", number) : fmt::format("화롯가{}", number)));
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
  storage::Save(game::DataManager::instance().familySaveFile, "FamilyName",
                backend::Client::instance().nickname());
  const game::Look look{.playerClass = playerClass, .hairColor = {0.45f, 0.28f, 0.15f}};
  game::NewCharacter{
      .slot = slot,
      .nickname = InChinese() ? fmt::format("冒险者{}", slot + 1) : fmt::format("모험가{}", slot + 1),
      .look = look}
      .Save();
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

void Game::EnterCharacterSelect() {
  LoadCharts();
  game::DataManager::instance().loginScene = false;
  const auto load = engine::LoadScene(game::kCharacterSelectScene);
  WaitUntil([&load] { return load->done; }, 30, "character select");
  Step(2);
}

void Game::LoadMainScene(int playerClass, int slot) {
  LoadCharts();
  game::DataManager& data = game::DataManager::instance();
  if (!data.SlotExists(slot)) CreateCharacter(slot, playerClass);
  // Or the power-save screen would cover whatever is tapped after a minute's wait.
  if (!storage::KeyExists(storage::kPreferences, "SaveModeTime")) {
    storage::Save(storage::kPreferences, "SaveModeTime", game::GameSetting::kSaveModeNever);
  }
  // The title's road chooses a server group, whose chat channel the chat joins; this short cut takes that of
  // the built-in chart.
  if (data.groupData.chatChannelName.empty()) {
    data.groupData.chatChannelName =
        content::Settings("backend")["charts"]["151521"][0]["ChatChannelName"].AsText();
  }
  data.loginScene = false;
  data.LoadSummaries();
  data.ChooseSlot(slot);

  const auto load = engine::LoadScene(game::kMainScene);
  WaitUntil([&load] { return load->done; }, 30, "the main scene");
  Step(2);
}

}  // namespace driver
