#pragma once

#include "game/save/data_manager.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_scroll.h"
#include "support/game_test.h"

namespace support {

// Two players in the main scene of one service: the test's `game`, and `jun`. Each call on a game makes its
// App the current one.
class ChatTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    jun.EnterMainScene(1);
    Settle();
  }

  // Lets both games run, so that what one sends reaches the other.
  void Settle(double seconds = 0.5) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      jun.Wait(0.1);
      game.Wait(0.1);
    }
  }
  static std::string FamilyName() { return game::DataManager::instance().familyName; }
  static bool Busy() { return game::LoadingManager::instance().on; }

  // The texts of a list's lines that are shown, oldest first.
  static std::vector<std::string> Lines(const std::string& list) {
    std::vector<std::string> texts;
    for (const game::Chat& line : Ring(list)) {
      if (line.active()) texts.push_back(line.t_Chat.text);
    }
    return texts;
  }
  static ui::List<game::Chat>& Ring(const std::string& list) {
    game::ChatWindow& w = game::ChatScroll::Instance().window();
    if (list == "all") return w.allList;
    if (list == "world") return w.publicList;
    if (list == "guild") return w.guildList;
    return w.whisperList;
  }
  static std::string Newest(const std::string& list) {
    const std::vector<std::string> texts = Lines(list);
    return texts.empty() ? "" : texts.back();
  }
  // The path of the newest line of a list.
  static std::string NewestPath(const std::string& list) {
    return "chat/popup/" + list + "/lines/" + std::to_string(Ring(list).size() - 1);
  }

  void OpenChat(driver::Game& player) {
    player.Tap("hud/chatBar/open");
    player.Wait(0.3);
  }
  void Say(driver::Game& player, const std::string& text) {
    player.Tap("chat/popup/tabs/world");
    player.Type("chat/popup/world/message", text);
    player.Tap("chat/popup/world/send");
    Settle();
  }

  driver::Game jun{{.sameServerAs = &game}};
};

}  // namespace support
