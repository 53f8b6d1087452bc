#include <signal.h>

#include <QCoreApplication>
#include <QProcess>
#include <chrono>

#include "desktop/network/web_socket_transport.h"
#include "driver/game.h"
#include "driver/pieces.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/social/chat/chat_script.h"
#include "game/social/chat/chat_scroll.h"
#include "game/social/profile/other_player_manager.h"
#include "game/social/ranking/ranking_manager.h"
#include "platform/content/content.h"
#include "support/settings_test.h"
#include "support/temp_folder.h"

// The chat journey once more, with two games on a real hearthline-server over WebSocket on loopback.
namespace game {
namespace {

using Clock = std::chrono::steady_clock;

// The hour of the night, in Korea, in which the boards take no scores.
constexpr int kBoardsMaintenanceHour = 4;

// By the real clock, which the real server reads too.
int KoreaHourNow() {
  const auto hours =
      std::chrono::floor<std::chrono::hours>(std::chrono::system_clock::now().time_since_epoch());
  return static_cast<int>((hours.count() + 9) % 24);
}

void StartQt() {
  struct Application {
    int count = 1;
    char name[11] = "game_tests";
    char* arguments[1] = {name};
    QCoreApplication qt{count, arguments};
  };
  if (QCoreApplication::instance() == nullptr) [[maybe_unused]]
    static const Application* const application = new Application;
}

class ChatProgramSlow : public testing::Test {
 protected:
  ChatProgramSlow() {
    StartQt();
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QString::fromStdString(content::ProgramFolder() + "/hearthline-server"),
                 {"--database", QString::fromStdString(folder.path() + "/server.db"), "--port", "0"});
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (url.empty() && Clock::now() < deadline && server.waitForReadyRead(1000)) {
      output += server.readAll().toStdString();
      const std::size_t at = output.find("listening on ");
      const std::size_t end = at == std::string::npos ? at : output.find('\n', at);
      if (end != std::string::npos) url = output.substr(at + 13, end - at - 13);
    }
  }
  ~ChatProgramSlow() override {
    // Only the server that this test started, by its own process.
    if (server.state() != QProcess::NotRunning) {
      kill(static_cast<pid_t>(server.processId()), SIGTERM);
      server.waitForFinished(30000);
    }
  }

  driver::Game::Options Over() {
    return {.transport = [this] {
      return std::make_unique<desktop::WebSocketTransport>(desktop::ServerAddress{url});
    }};
  }
  // Steps both games until the condition holds, for at most half a minute of real time.
  bool Until(const std::function<bool()>& holds) {
    for (const auto deadline = Clock::now() + std::chrono::seconds(30); Clock::now() < deadline;) {
      mira->Wait(0.05);
      jun->Wait(0.05);
      if (holds()) return true;
    }
    return false;
  }
  static std::string Newest(ui::List<Chat>& list) {
    const Chat& line = list[list.size() - 1];
    return line.active() ? line.t_Chat.text : "";
  }
  static ChatWindow& Window() { return ChatScroll::Instance().window(); }
  std::string NewestOf(driver::Game& player, ui::List<Chat>& (*list)()) {
    player.app();
    return Newest(list());
  }

  support::TempFolder folder;
  QProcess server;
  std::string output;
  std::string url;
  std::optional<driver::Game> mira, jun;
};

ui::List<Chat>& World() { return ChatScroll::Instance().window().publicList; }
ui::List<Chat>& Whispers() { return ChatScroll::Instance().window().whisperList; }

TEST_F(ChatProgramSlow, TwoGamesTalkThroughARealServer) {
  ASSERT_FALSE(url.empty()) << output;
  mira.emplace(Over());
  jun.emplace(Over());
  mira->EnterMainScene();
  const std::string miraName = DataManager::instance().familyName;
  jun->EnterMainScene(1);
  const std::string junName = DataManager::instance().familyName;
  // Saved, Jun has the public rows that a profile shows, and Mira a place on the family combat-power board.
  for (driver::Game* player : {&*jun, &*mira}) {
    support::OpenSettings(*player, "account");
    player->Tap("settings/pages/account/save");
    player->Tap("confirm/ok");
    ASSERT_TRUE(Until([&] { return player->Text("toast/t_Content") == Localize("Data_8"); }));
    player->Tap("settings/close");
    player->Wait(0.3);
  }
  mira->Tap("hud/top/menu/open");
  mira->Tap("mainMenu/entries/ranking");
  ASSERT_TRUE(Until([&] { return mira->Visible("ranking/tabs/familyPower"); }));
  mira->Tap("ranking/tabs/familyPower");
  // The real server's clock may stand in the hours in which the boards are counted and their tabs closed; the
  // place is then read as the tab would.
  if (mira->Text("toast/t_Content") == Localize("PVP_1")) RankingManager::instance().GetMyRank(1);
  // In the hour in which the boards are maintained they take no scores, so that Mira has no place then.
  const bool boardsTakeScores = KoreaHourNow() != kBoardsMaintenanceHour;
  if (boardsTakeScores) {
    ASSERT_TRUE(Until([&] {
      mira->app();
      return RankingManager::instance().myRank > 0;
    }));
  }
  const int rank = boardsTakeScores ? RankingManager::instance().myRank : 0;
  mira->Back();
  mira->Wait(0.5);
  ASSERT_TRUE(Until([&] { return NewestOf(*mira, World) == Localize("Chat_3"); })) << "the country join";

  mira->Tap("hud/chatBar/open");
  jun->Tap("hud/chatBar/open");
  mira->Tap("chat/popup/tabs/world");
  mira->Type("chat/popup/world/message", "서버 너머로 안녕");
  mira->Tap("chat/popup/world/send");
  const std::string place = rank > 0 ? Localize("Chat_26", rank) : Localize("Chat_25");
  const std::string line = place + " " + miraName + " : 서버 너머로 안녕";
  EXPECT_TRUE(Until([&] { return NewestOf(*jun, World) == line; })) << NewestOf(*jun, World);
  EXPECT_EQ(NewestOf(*mira, World), line);

  // A whisper back, from the participant panel.
  jun->Tap("chat/popup/world/lines/" + std::to_string(World().size() - 1));
  jun->Tap("chat/participant/box/whisper");
  jun->Type("chat/popup/whisper/message", "잘 들려요");
  jun->Tap("chat/popup/whisper/send");
  EXPECT_TRUE(Until([&] { return NewestOf(*mira, Whispers) == "From." + junName + " : 잘 들려요"; }));

  // Jun reaches +15 at the blacksmith; the broadcast opens the piece on the other side.
  jun->app();
  ReinforceManager::instance().probability.assign(21, 100);
  Item& sword =
      driver::GivePiece({.itemCode = driver::PieceCode(Detail_Type::검, ItemGrade::B), .reinforce = 14});
  InventoryManager::instance().EtcItem_Incerease(EtcItems::무기강화주문서, 100, true);
  GoodsManager::instance().Goods_Increase(Goods::Gold, 100000, true);
  jun->Back();
  jun->Wait(0.5);
  jun->Tap("hud/top/bag/open");
  jun->Tap(driver::TileOf(sword));
  jun->Tap("itemDetails/actions/growth/blacksmith");
  jun->Tap("bag/side/blacksmith/menu/pages/reinforce/normal");
  ASSERT_TRUE(Until([&] { return sword.reinforce == 15; }));
  ASSERT_TRUE(Until([&] {
    mira->app();
    return !World()[World().size() - 1].itemData.empty();
  }));
  mira->Tap("chat/popup/world/lines/" + std::to_string(World().size() - 1));
  EXPECT_TRUE(mira->Visible("itemOverlay"));
  EXPECT_THAT(mira->Text("itemOverlay/card/t_ItemName"), testing::HasSubstr("+15"));
  mira->Back();
  mira->Wait(0.3);

  // Jun's name opens the profile, then a report and a block.
  mira->Tap("chat/popup/tabs/whisper");
  const std::string newest = "chat/popup/whisper/lines/" + std::to_string(Whispers().size() - 1);
  mira->Tap(newest);
  mira->Tap("chat/participant/box/info");
  EXPECT_TRUE(Until([&] {
    mira->app();
    return OtherPlayerManager::instance().on;
  }));
  EXPECT_EQ(mira->Text("profile/t_Title"), Localize("Guild_27", junName));
  mira->Back();
  mira->Wait(0.5);
  mira->Tap(newest);
  mira->Tap("chat/participant/box/report");
  mira->Tap("chatReport/popup/send");
  EXPECT_TRUE(Until([&] { return NewestOf(*mira, World) == Localize("Chat_28"); }));
  mira->Tap(newest);
  mira->Tap("chat/participant/box/blockButton");
  EXPECT_TRUE(Until([&] { return NewestOf(*mira, World) == "차단이 완료되었습니다."; }));
  for (int window = 0; window < 3 && !jun->Reachable("hud/chatBar/open"); ++window) {
    jun->Back();
    jun->Wait(0.5);
  }
  jun->Tap("hud/chatBar/open");
  jun->Wait(0.3);
  jun->Tap("chat/popup/tabs/world");
  jun->Type("chat/popup/world/message", "아직 거기 있어요?");
  jun->Tap("chat/popup/world/send");
  EXPECT_TRUE(Until([&] { return NewestOf(*jun, World).ends_with("아직 거기 있어요?"); }));
  mira->Wait(1);
  EXPECT_EQ(NewestOf(*mira, World), "차단이 완료되었습니다.");

  mira.reset();
  jun.reset();
  kill(static_cast<pid_t>(server.processId()), SIGTERM);
  EXPECT_TRUE(server.waitForFinished(30000));
  EXPECT_EQ(server.exitCode(), 0) << output;
}

}  // namespace
}  // namespace game
