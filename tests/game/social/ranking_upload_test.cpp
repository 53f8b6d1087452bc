/*
 * Fills the save's character slots by hand, starts an upload and compares the requests recorded by
 * the network with what each board should get. In RankingUploads, Slots writes the state and
 * Upload runs DataManager's update, waits for the replies and files the new requests by board. A
 * row id stored under the ranking save file decides whether the account's row is inserted first,
 * so the tests about that row delete or spoil the id before they upload. The last two tests go
 * through DungeonRankingUpdate instead and watch the overlay and the callback.
 */
#include "game/save/data_manager.h"
#include "game/save/save_paths.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "platform/backend/calls.h"
#include "platform/content/content.h"
#include "platform/json/value.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "support/game_test.h"

// What the account boards are sent: sums over the slots, and of each best the character of the lowest slot.
namespace game {
namespace {

using Summary = DataManager::Character_Info;

// An ability left out stays 0, and a 0 does not count as a best, so the shorter calls also say
// which boards get no name from this character.
Summary Character(std::string name, int level, std::int64_t power, std::int64_t attack = 0,
                  std::int64_t defence = 0, std::int64_t health = 0) {
  Summary character{.name = std::move(name), .level = level, .combatpower = power};
  character.abilitys[Code(Item_Ability_Type::공격력)] = attack;
  character.abilitys[Code(Item_Ability_Type::방어력)] = defence;
  character.abilitys[Code(Item_Ability_Type::체력)] = health;
  return character;
}

class RankingUploads : public support::MainSceneTest {
 protected:
  // The account's characters, by slot; the others are empty.
  static void Slots(const std::map<int, Summary>& slots) {
    auto& characters = DataManager::instance().characters;
    // Emptied first, or a case would be summed with the characters of the case before it.
    characters.fill({});
    for (const auto& [slot, character] : slots) characters.at(slot) = character;
  }
  // Uploads, and returns the columns sent to each account board, as text, in the boards' order; "" for a
  // board that was sent nothing.
  std::vector<std::string> Upload() {
    // The network keeps the requests of the whole run, so the count taken here marks where this
    // upload's own requests begin.
    const std::size_t before = game.network().Sent(backend::call::kUpdateBoard).size();
    DataManager::instance().RankingUpdate();
    game.WaitForReplies();
    const std::vector<backend::Request> sent = game.network().Sent(backend::call::kUpdateBoard);
    const std::vector<std::string> boards = content::Settings("ranking")["accountBoards"].AsTexts();
    std::vector<std::string> columns(boards.size());
    for (std::size_t i = before; i < sent.size(); ++i) {
      const auto board = std::ranges::find(boards, sent[i].args["board"].AsText());
      // The place in the settings' list is the place in the result: a request for the third board
      // lands in columns[2]. A second request for a board would replace the first, and a board
      // outside the list is left out.
      if (board != boards.end()) columns.at(board - boards.begin()) = sent[i].args["columns"].Dump();
    }
    return columns;
  }
};

TEST_F(RankingUploads, SumsRunOverAllSlotsAndEachBestIsTheLowestSlotsAboveZero) {
  struct Case {
    std::string what;
    std::map<int, Summary> slots;
    std::vector<std::string> sent;
  };
  // The expected texts stand in board order: level sum, power sum, then the bests of level, power,
  // attack, defence and health. In the tie case both attacks are 90, so Jun in slot 1 wins, while
  // Jun's defence of 0 leaves that board to Ari. Without characters the sums and the level best
  // still go out as zeros; the other four boards get nothing.
  const Case cases[] = {
      {"one character in slot 2",
       {{2, Character("Mira", 80, 5000, 300, 200, 900)}},
       {R"({"Level":80})", R"({"CombatPower":5000})", R"({"LevelNickname":"Mira","CharacterLevel":80})",
        R"({"CombatPowerNickname":"Mira","CharacterCombatPower":5000})",
        R"({"ATKNickname":"Mira","CharacterATK":300})", R"({"DEFNickname":"Mira","CharacterDEF":200})",
        R"({"HPNickname":"Mira","CharacterHP":900})"}},
      {"ties go to the lower slot, each best on its own",
       {{1, Character("Jun", 50, 700, 90, 0, 400)}, {3, Character("Ari", 50, 900, 90, 10, 400)}},
       {R"({"Level":100})", R"({"CombatPower":1600})", R"({"LevelNickname":"Jun","CharacterLevel":50})",
        R"({"CombatPowerNickname":"Ari","CharacterCombatPower":900})",
        R"({"ATKNickname":"Jun","CharacterATK":90})", R"({"DEFNickname":"Ari","CharacterDEF":10})",
        R"({"HPNickname":"Jun","CharacterHP":400})"}},
      {"no characters",
       {},
       {R"({"Level":0})", R"({"CombatPower":0})", R"({"LevelNickname":"","CharacterLevel":0})", "", "", "",
        ""}},
  };
  for (const Case& c : cases) {
    Slots(c.slots);
    EXPECT_EQ(Upload(), c.sent) << c.what;
  }
}

TEST_F(RankingUploads, TheFirstUploadInsertsTheRowWithAllTwelveColumnsThenUpdatesTheBoards) {
  const std::string& file = DataManager::instance().rankingSaveFile;
  // Without a stored id the account counts as having no row yet, which is what makes the upload
  // insert one.
  if (storage::KeyExists(file, kRowIdKey)) storage::DeleteKey(file, kRowIdKey);
  Slots({{0, Character("Mira", 80, 5000, 300, 200, 900)}});
  const std::size_t before = game.network().Sent(backend::call::kTransaction).size();
  const std::vector<std::string> sent = Upload();

  const std::vector<backend::Request> transactions = game.network().Sent(backend::call::kTransaction);
  // Stops the test here on a mismatch, since back() on an empty list is undefined.
  ASSERT_EQ(transactions.size(), before + 1);
  const json::Value& insert = transactions.back().args["operations"][0];
  EXPECT_EQ(insert["op"].AsText(), "insert");
  EXPECT_EQ(insert["table"].AsText(), "Ranking");
  std::vector<std::string> names;
  for (const json::Member& column : insert["columns"].members()) names.push_back(column.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Level", "CombatPower", "LevelNickname", "CharacterLevel",
                                             "CombatPowerNickname", "CharacterCombatPower", "ATKNickname",
                                             "CharacterATK", "DEFNickname", "CharacterDEF", "HPNickname",
                                             "CharacterHP"}));
  // The id from the reply has to be kept, or the next upload would insert again.
  EXPECT_TRUE(storage::KeyExists(file, kRowIdKey));
  // Each value of this character is above zero, so none of the boards may be left without columns.
  EXPECT_EQ(std::ranges::count(sent, ""), 0);
}

// A row id that does not read is reported, and the upload gives up as after a failed request: its busy
// overlay goes off and what waits for it runs.
TEST_F(RankingUploads, AnUnreadableRowIdEndsTheOverlayAndWhatWaits) {
  storage::Save(DataManager::instance().rankingSaveFile, kRowIdKey, 5);
  bool done = false;
  DataManager::instance().DungeonRankingUpdate(static_cast<int>(DungeonRankingType::PVP), true,
                                               [&done] { done = true; });
  game.WaitForReplies();
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Ranking")));
  EXPECT_FALSE(LoadingManager::instance().on);
  EXPECT_TRUE(done);
}

// So does an insert of the account's row whose reply names no row.
TEST_F(RankingUploads, AnInsertReplyWithoutTheRowEndsTheOverlayAndWhatWaits) {
  const std::string& file = DataManager::instance().rankingSaveFile;
  if (storage::KeyExists(file, kRowIdKey)) storage::DeleteKey(file, kRowIdKey);
  // The request itself succeeds; its body is an empty object, so there is no row id to take from
  // it.
  game.network().On(backend::call::kTransaction).Answer({.body = json::Object()});
  bool done = false;
  DataManager::instance().DungeonRankingUpdate(static_cast<int>(DungeonRankingType::PVP), true,
                                               [&done] { done = true; });
  game.WaitForReplies();
  EXPECT_FALSE(TakeFaults().empty());
  EXPECT_FALSE(LoadingManager::instance().on);
  EXPECT_TRUE(done);
  // Nothing is stored from such a reply, so a later upload does not take the account for one that
  // has its row.
  EXPECT_FALSE(storage::KeyExists(file, kRowIdKey));
}

}  // namespace
}  // namespace game
