/*
 * Walks the operator's way into the panel and then uses its grants, level field and map jump. The
 * fixture puts a password in the environment and opens the account page; an entry in gmIndates,
 * ten taps on the emblem and the password must follow in that order, which OpenPanel chains for
 * the tests that start inside. Results are read from the toast, the inventory, the server's play
 * log and the state after a restart. The environment variable belongs to the whole process, so the
 * destructor takes it away again.
 */
#include <cstdlib>

#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/world/maps/map_manager.h"
#include "platform/backend/client.h"
#include "platform/text/text.h"
#include "server/local/local_service.h"
#include "support/settings_test.h"

namespace game {
namespace {

constexpr const char* kPasswordVariable = "HEARTHLINE_OPERATOR_PASSWORD";
constexpr const char* kNoSuchItem = "해당 아이템이 존재하지 않습니다";

class OperatorPanel : public support::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    setenv(kPasswordVariable, "open sesame", 1);
    Open("account");
  }
  ~OperatorPanel() override { unsetenv(kPasswordVariable); }

  static void BecomeOperator() {
    const backend::Client& client = backend::Client::instance();
    DataManager::instance().gmIndates[client.nickname()] = client.accountId();
  }
  // Taps add up over calls: after nine that open nothing, a call with 1 returns true.
  bool PromptOpensAfter(int taps) {
    for (int i = 0; i < taps; ++i) TapOnPage("account/emblem");
    return game.Visible("operatorPassword");
  }
  bool Unlock(const std::string& password) {
    game.Type("operatorPassword/password", password);
    game.Tap("operatorPassword/ok");
    return game.Visible("operator");
  }
  void OpenPanel() {
    BecomeOperator();
    ASSERT_TRUE(PromptOpensAfter(10) && Unlock("open sesame"));
  }
  const std::string& Add(const std::string& code, const std::string& count) {
    game.Type("operator/code", code);
    game.Type("operator/amount", count);
    game.Tap("operator/add");
    return LastToast();
  }
};

TEST_F(OperatorPanel, ItTakesAnOperatorTenTapsAndAPasswordThatIsSet) {
  EXPECT_FALSE(PromptOpensAfter(10));
  BecomeOperator();
  // An empty password counts as none, so even an operator's ten taps open nothing, and they leave
  // no count behind for the nine below.
  setenv(kPasswordVariable, "", 1);
  EXPECT_FALSE(PromptOpensAfter(10));
  setenv(kPasswordVariable, "open sesame", 1);
  EXPECT_FALSE(PromptOpensAfter(9));
  EXPECT_TRUE(PromptOpensAfter(1));
  // The trailing space matters: the text is compared as typed, without trimming.
  EXPECT_FALSE(Unlock("open sesame "));
  game.Tap("operatorPassword/cancel");
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("operatorPassword"));
  EXPECT_TRUE(PromptOpensAfter(10));
  EXPECT_EQ(game.Get<ui::Input>("operatorPassword/password").text, "");
  EXPECT_TRUE(Unlock("open sesame"));
}

TEST_F(OperatorPanel, ItGrantsByItsModeAndRefusesWhatWouldCorruptAHolding) {
  OpenPanel();
  InventoryManager& inventory = InventoryManager::instance();
  const std::size_t pieces = inventory.items.size();
  EXPECT_EQ(Add("", "1"), "아이템 코드를 입력하세요");
  EXPECT_EQ(Add("3", ""), "아이템 수량을 입력하세요");
  EXPECT_EQ(Add("-1", "1"), kNoSuchItem);
  // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1 and pass as an ordinary amount, so
  // the whole number has to be checked.
  EXPECT_EQ(Add("3", "4294967297"), "지급 실패");
  EXPECT_EQ(Add(std::to_string(ItemDB::instance().items_info.size()), "1"), kNoSuchItem);
  Add("3", "40");
  EXPECT_EQ(inventory.items.size(), pieces + 40) << "also beyond the bag's room";

  game.Tap("operator/etcItem");
  const std::int64_t diamonds = inventory.GetEtcItemCount(EtcItems::다이아);
  EXPECT_EQ(Add("다이아", "100"), "다이아 100개 지급 완료");
  EXPECT_EQ(Add("9999", "1"), kNoSuchItem);
  EXPECT_EQ(Add("다이아", "-500"), "지급 실패");
  // At least the 100 just granted are held, so adding the largest 64-bit number would overflow the
  // holding.
  EXPECT_EQ(Add("다이아", "9223372036854775807"), "지급 실패");
  EXPECT_EQ(inventory.GetEtcItemCount(EtcItems::다이아), diamonds + 100);

  // A second tap on the lit mode switches it off, and a grant without a mode goes to the runes.
  game.Tap("operator/etcItem");
  Add("2", "5");
  EXPECT_EQ(inventory.GetRuneCount(2), 5) << "with no mode on";
  game.Tap("operator/rune");
  Add("2", "5");
  EXPECT_EQ(inventory.GetRuneCount(2), 10);
  game.Tap("operator/item");
  Add("2", "1");
  EXPECT_EQ(inventory.items.size(), pieces + 41);
  game.WaitForReplies();
  const auto log = game.server().Operate().PlayLog();
  // Five grants went through: 40 pieces, 100 diamonds, runes twice and one more piece. Refusals
  // leave no entry.
  EXPECT_EQ(std::ranges::count(log, "관리자 아이템 생성", &server::PlayLogEntry::title), 5);
  game.Tap("operator/close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("operator"));
}

TEST_F(OperatorPanel, ItAnswersInTheLanguageShown) {
  OpenPanel();
  LocalizingManager::instance().languageCode = LanguageCode::ZH;
  const auto isHangul = [](char32_t letter) { return letter >= U'가' && letter <= U'힣'; };
  // One input for each kind of answer: no code, no amount, an unknown code, a refused amount and a
  // success.
  for (const auto& [code, count] : {std::pair("", "1"), {"3", ""}, {"-1", "1"}, {"3", "-1"}, {"3", "1"}}) {
    const std::string& answer = Add(code, count);
    EXPECT_FALSE(std::ranges::any_of(text::CodePoints(answer), isHangul)) << answer;
  }
}

TEST_F(OperatorPanel, ItSetsTheLevelAndJumpsToAMap) {
  OpenPanel();
  game.Tap("operator/map");
  Add("7", "");
  game.WaitForMap();
  EXPECT_EQ(MapManager::instance().currentMapCode, 7);
  const std::string aboveTheCap = std::to_string(ExpDB::instance().expList.size());
  // The check stands before the typing, so each refused entry is seen to leave level 1. The valid
  // 150 comes last and is checked after the restart.
  for (const std::string& level :
       {std::string("0"), std::string("501"), aboveTheCap, std::string("many"), std::string("150")}) {
    EXPECT_EQ(LevelSystem::instance().level, 1) << "before " << level;
    game.Type("operator/level", level);
    game.Tap("operator/setLevel");
  }

  game.Restart();
  game.EnterMainScene();
  EXPECT_EQ(LevelSystem::instance().level, 150);
  EXPECT_EQ(LevelSystem::instance().exp, ExpDB::instance().expList[149]);
}

}  // namespace
}  // namespace game
