// Garbled rows of other accounts and garbled frames of the service: a row that does not read is left out,
// one that reads is fit to show and fight, and nothing crashes.
#include "game/combat/skills/skill_controller.h"
#include "game/inventory/item_record.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/localization/localize.h"
#include "game/social/profile/other_character.h"
#include "game/social/profile/other_player_manager.h"
#include "game/tables/skills/skill_db.h"
#include "platform/backend/cell.h"
#include "platform/backend/iso_time.h"
#include "platform/backend/wire.h"
#include "server/database/database.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/game_test.h"
#include "support/garble.h"

namespace game {
namespace {

using support::GarbleCases;
using support::Garbler;

// A member of the row takes a value of another kind or size, or goes; or the text itself is garbled.
std::string GarbleRow(Garbler& garbler, const std::string& content) {
  std::optional<json::Value> row = json::TryParse(content);
  if (garbler.OneIn(3) || !row || !row->IsObject() || row->size() == 0) return garbler.Garble(content);
  static const std::vector<json::Value> kValues = {json::Value(),
                                                   true,
                                                   -1,
                                                   0,
                                                   2147483647,
                                                   std::int64_t{-9223372036854775807 - 1},
                                                   1e300,
                                                   -0.5,
                                                   "",
                                                   "x",
                                                   "없음",
                                                   "1/2/3",
                                                   "0.5/nan/1",
                                                   "X/X",
                                                   json::Array(),
                                                   json::Object(),
                                                   json::Array({1, "a"})};
  for (int harms = 1 + garbler.Below(3); harms > 0; --harms) {
    const json::Member& member = row->members().at(garbler.Below(row->size()));
    const std::string name = member.name;
    if (garbler.OneIn(5)) {
      row->Erase(name);
      if (row->size() == 0) break;
    } else if (member.value.IsText() && garbler.OneIn(2)) {
      row->Set(name, garbler.Garble(member.value.AsText()));
    } else {
      row->Set(name, garbler.Pick(kValues));
    }
  }
  return row->Dump();
}

class GarbledRows : public support::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    game.server().Operate().SeedPopulation();
    for (const char* table : {"Character", "Skill"}) {
      for (const auto& stored :
           database().Query("SELECT content FROM game_rows WHERE table_name = ? LIMIT 40", {table})) {
        rows_[table].push_back(stored[0].AsText());
      }
    }
  }
  server::Database& database() { return game.server().service().database(); }

  std::map<std::string, std::vector<std::string>> rows_;
};

// What the readers make of a row that the service handed over: the row as the client types it, or nothing
// when it is no JSON.
std::optional<backend::Cell> AsServed(const std::string& content) {
  const std::optional<json::Value> plain = json::TryParse(content);
  if (!plain) return std::nullopt;
  try {
    return backend::Cell::ReadRow(backend::Cell::WriteRow(*plain));
  } catch (const json::Error&) {
    return std::nullopt;
  }
}

TEST_F(GarbledRows, ACharacterRowIsLeftOutOrFitToShow) {
  const int cases = GarbleCases(3000);
  int refused = 0;
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    const std::string content = GarbleRow(garbler, garbler.Pick(rows_.at("Character")));
    const std::optional<backend::Cell> row = AsServed(content);
    const std::optional<OtherCharacter> read = row ? ReadCharacterRow(*row) : std::nullopt;
    if (!read) {
      ++refused;
      continue;
    }
    std::vector<std::string> rejected;
    ReadItemRecords(read->s_items, &rejected);
    EXPECT_THAT(rejected, testing::IsEmpty()) << content;
    EXPECT_NO_THROW(read->ToLook()) << content;
    EXPECT_GE(read->_class, 0);
    EXPECT_LT(read->_class, kMemberCount<PlayerClass>);
    if (HasFailure()) FAIL() << "seed " << seed << ": " << content;
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, cases);
}

TEST_F(GarbledRows, ASkillRowKeepsOnlySkillsOfTheTable) {
  const int cases = GarbleCases(3000);
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    const std::string content = GarbleRow(garbler, garbler.Pick(rows_.at("Skill")));
    const PlayerClass playerClass{garbler.Below(kMemberCount<PlayerClass>)};
    const std::vector<Skill>& table = SkillTable::Of(playerClass).skill_info;
    const OtherSkills skills = ReadSkillRow(AsServed(content).value_or(backend::Cell()), playerClass);
    ASSERT_EQ(skills.skillLevels.size(), table.size()) << content;
    ASSERT_EQ(skills.shortcuts.size(), std::size_t(SkillController::kSlots)) << content;
    for (std::size_t id = 0; id < table.size(); ++id) {
      EXPECT_GE(skills.skillLevels[id], 0) << content;
      EXPECT_LE(skills.skillLevels[id], table[id].maxLevel) << content;
    }
    for (const int shortcut : skills.shortcuts) {
      if (shortcut == -1) continue;
      ASSERT_GE(shortcut, 0) << content;
      ASSERT_LT(shortcut, std::ssize(table)) << content;
      EXPECT_GE(skills.skillLevels[shortcut], 1) << content;
    }
    if (HasFailure()) FAIL() << "seed " << seed << ": " << content;
  }
}

// The profile on an account whose stored rows are garbled: it opens on the rows that read, or says that there
// is nobody to show, and each row left out is in the play log.
TEST_F(GarbledRows, TheProfileShowsWhatReadsAndLogsTheRest) {
  int logs = 0;
  const int cases = GarbleCases(500);
  backend::UnixMillis id = 1700000000000;
  int opened = 0;
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    const backend::UnixMillis account = id += 1000;
    database().Execute("INSERT INTO accounts (id, memo, nickname) VALUES (?, 'test', ?)",
                       {account, "garbled" + std::to_string(seed)});
    // A stored row that is no JSON at all fails the service's whole read, which the profile answers with its
    // notice; the rows that are JSON but do not read are each left out with a log line.
    int unreadable = 0;
    bool served = true;
    std::string contents;
    for (int rows = 1 + garbler.Below(4); rows > 0; --rows) {
      const std::string content = GarbleRow(garbler, garbler.Pick(rows_.at("Character")));
      const std::optional<backend::Cell> row = AsServed(content);
      served &= row.has_value();
      unreadable += row && !ReadCharacterRow(*row);
      contents += content + "\n";
      database().Execute("INSERT INTO game_rows VALUES (?, 'Character', ?, ?, '', ?)",
                         {++id, account, id, content});
    }
    const auto logged = [&] {
      return game.server().Operate().PlayLog({.title = "Exception", .limit = 1000000}).size();
    };
    const std::size_t before = logged();
    OtherPlayerManager::instance().DetailOpenByIndate("title", backend::ToIsoTime(account), "");
    game.WaitForReplies();
    EXPECT_FALSE(LoadingManager::instance().on);
    if (OtherPlayerManager::instance().on) {
      ++opened;
      game.Back();
    } else {
      EXPECT_EQ(LastToast(), Localize("Guild_21"));
    }
    game.WaitForReplies();
    if (served) logs += unreadable;
    if (served) EXPECT_GE(logged() - before, std::size_t(unreadable));
    if (HasFailure() || !game.app().faults.empty()) FAIL() << "seed " << seed << ":\n" << contents;
  }
  EXPECT_GT(opened, 0);
  EXPECT_GT(logs, 0);
}

// The service's frames as the client decodes them: a garbled one is refused whole, or gives a reply whose
// rows read or throw.
using GarbledFrames = support::MainSceneTest;

TEST_F(GarbledFrames, AFrameIsRefusedOrReadsAsAReply) {
  backend::ServiceFrame sound{.id = "7"};
  sound.reply.body = json::Object(
      {{"rows",
        json::Array({backend::Cell::WriteRow(json::Object({{"Nickname", "A"}, {"Class", 1}, {"Level", 3}})),
                     backend::Cell::WriteRow(json::Object({{"EquipItemData", "1,0,0"}}))})}});
  const std::string text = backend::Encode(sound);
  const int cases = GarbleCases(4000);
  int refused = 0;
  for (int seed = 0; seed < cases; ++seed) {
    const std::string frame = Garbler(seed).Garble(text);
    const std::optional<backend::ServiceFrame> decoded = backend::DecodeServiceFrame(frame);
    if (!decoded) {
      ++refused;
      continue;
    }
    try {
      for (const backend::Cell& row : decoded->reply.Rows()) ReadCharacterRow(row);
    } catch (const json::Error&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, cases / 4);
}

}  // namespace
}  // namespace game
