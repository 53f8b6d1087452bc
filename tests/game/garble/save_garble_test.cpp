// Garbled save files: each start either plays, names the damaged file, or fails the slot with its log line;
// it never crashes, and never overwrites what it could not read.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/fights.h"
#include "driver/modes.h"
#include "driver/pieces.h"
#include "driver/skills.h"
#include "game/save/data_manager.h"
#include "game/save/server_restore.h"
#include "game/scenes/scenes.h"
#include "game/tables/shop/shop_db.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"
#include "support/game_test.h"
#include "support/garble.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using support::GarbleCases;
using support::Garbler;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Damage that keeps the file readable, so that the game meets it key by key: a value of another kind or size,
// a changed type, a garbled text, or a lost key.
std::string GarbleValue(Garbler& garbler, const std::string& file) {
  std::vector<std::string> lines = text::Split(file, '\n');
  std::vector<int> entries;
  for (int i = 0; i < std::ssize(lines); ++i) {
    if (lines[i].find("\"value\":") != std::string::npos) entries.push_back(i);
  }
  if (entries.empty()) return garbler.Garble(file);
  std::string& line = lines[garbler.Pick(entries)];
  const std::size_t value = line.rfind("\"value\":") + 8;
  const bool last = line.back() != ',';
  static const std::vector<std::string> kValues = {"99999999999999999999",
                                                   "9223372036854775807",
                                                   "-9223372036854775808",
                                                   "2147483647",
                                                   "-2147483648",
                                                   "-1",
                                                   "0",
                                                   "1e300",
                                                   "-1.5",
                                                   "null",
                                                   "true",
                                                   "false",
                                                   "\"\"",
                                                   "\"x\"",
                                                   "\"없음\"",
                                                   "[]",
                                                   "{}",
                                                   "[1,2]"};
  switch (garbler.Below(5)) {
    case 0:
    case 1:
      line = line.substr(0, value) + garbler.Pick(kValues) + (last ? "}" : "},");
      break;
    case 2: {
      static const std::vector<std::string> kTypes = {"int",   "long",   "string", "bool",
                                                      "float", "double", "date"};
      const std::size_t type = line.find("\"__type\":\"") + 10;
      line.replace(type, line.find('"', type) - type, garbler.Pick(kTypes));
      break;
    }
    case 3:
      if (line[value] == '"') {
        const std::string inner = line.substr(value + 1, line.rfind('"') - value - 1);
        std::string garbled = garbler.Garble(inner);
        std::erase_if(garbled,
                      [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
        line = line.substr(0, value) + "\"" + garbled + (last ? "\"}" : "\"},");
      } else {
        line = line.substr(0, value) + garbler.Pick(kValues) + (last ? "}" : "},");
      }
      break;
    default:
      line.clear();
      break;
  }
  std::erase(lines, std::string());
  // A lost last key leaves the comma of the one before it.
  for (int i = 1; i < std::ssize(lines); ++i) {
    if (lines[i] == "}" && lines[i - 1].ends_with(",")) lines[i - 1].pop_back();
  }
  return text::Join(lines, "\n") + "\n";
}

bool Readable(const std::string& bytes) {
  try {
    storage::Record::FromRaw(bytes);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// The failures that the running test has had so far.
int Parts() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

class GarbledSaves : public support::GameTest {
 protected:
  void SetUp() override {
    // A new character writes few files; one that comes back from the server has all of them.
    game.EnterMainScene();
    driver::GivePiece(Detail_Type::검, ItemGrade::B).isLock = true;
    driver::GivePiece(Detail_Type::반지, ItemGrade::A);
    driver::GiveSkill(1, 2);
    driver::GoToField(game, 1);
    int frames = 0;
    driver::KillUntil(
        game, [&] { return ++frames > 1200; }, 30);
    DataManager& data = DataManager::instance();
    // An egg found, and a limited product bought, as their managers store them.
    storage::Save(data.petSaveFile, "Egg_1", 2);
    for (const ProductInfo& product : ShopDB::instance().products) {
      if (product.limitSaveKey.empty()) continue;
      storage::Save(data.shopSaveFile, product.limitSaveKey, 1);
      storage::Save(data.shopSaveFile, product.TimeSaveKey(), text::DateTime(2027, 1, 13));
      break;
    }
    data.CurrentCharacterSave(false);
    game.WaitForReplies();
    game.Restart();
    // The restart made a new game, with managers of its own.
    DataManager::instance().DeleteSaveFile();
    game.SignIn();
    DataManager::instance().DirectServerLoad();
    game.WaitForReplies();
    game.EnterMainScene();
    game.Wait(5);
    game.app().Pause();
    game.app().Quit();
    for (const auto& entry : fs::recursive_directory_iterator(Saves())) {
      if (entry.is_regular_file())
        pristine_[fs::relative(entry.path(), Saves()).string()] = Bytes(entry.path());
    }
    for (const auto& [file, bytes] : pristine_) files_.push_back(file);
    // All of the slot but the collection book, which only a finished collection writes; the account's file
    // and the device's. (The ranking file comes with the first ranking upload.)
    ASSERT_EQ(files_.size(), 14u) << testing::PrintToString(files_);
  }

  fs::path Saves() const { return fs::path(game.dataFolder()) / "saves"; }

  // Puts every file back as it was, but for `file`, which gets `bytes`.
  void Lay(const std::string& file, const std::string& bytes) {
    fs::remove_all(Saves());
    for (const auto& [other, pristine] : pristine_) Write(Saves() / other, other == file ? bytes : pristine);
  }

  // How far a start on the laid files gets.
  enum class End { Plays, SaveNamedDamaged, SlotRefused, NamedInAFault };

  End Start(const std::string& file) {
    game.Crash();
    game.LoadCharts();
    const std::string path = (Saves() / file).string();
    if (file.starts_with("LocalData/")) {
      try {
        ServerRestore::ExpectSaveReadable();
      } catch (const storage::Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(path));
        return End::SaveNamedDamaged;
      }
    }
    DataManager::instance().loginScene = false;
    const auto select = engine::LoadScene(kCharacterSelectScene);
    game.WaitUntil([&] { return select->done || game.app().quitRequested(); }, 30, "character select");
    game.Step(2);
    if (game.app().quitRequested()) {
      EXPECT_THAT(game.log(), testing::Contains(testing::HasSubstr("캐릭터 불러오기 에러 발생")));
      return End::SlotRefused;
    }
    game.LoadMainScene();
    game.Wait(2);
    return End::Plays;
  }

  std::map<std::string, std::string> pristine_;
  std::vector<std::string> files_;
};

TEST_F(GarbledSaves, EveryFileKindPlaysNamesItsDamageOrRefusesTheSlot) {
  const int cases = GarbleCases(200);
  std::map<End, int> ends;
  int failed = 0, reported = 0;
  for (int seed = 0; seed < cases && failed < 5; ++seed) {
    Garbler garbler(seed);
    const std::string& file = files_[seed % files_.size()];
    const std::string bytes =
        garbler.OneIn(3) ? garbler.Garble(pristine_.at(file)) : GarbleValue(garbler, pristine_.at(file));
    Lay(file, bytes);
    const End end = Start(file);
    ++ends[end];
    game.app().Quit();
    // A file that could not be read is kept as it was, for a restore or the report mail.
    if (end == End::SaveNamedDamaged) EXPECT_EQ(Bytes(Saves() / file), bytes) << file;
    if (file == storage::kPreferences && !Readable(bytes))
      EXPECT_EQ(Bytes(Saves() / "Preferences.damaged"), bytes);
    // A value that reads as no value of its key fails the manager that loads it, with an error that names
    // the file and the key; the scene goes on.
    const std::vector<std::string> faults = TakeFaults();
    if (!faults.empty()) ++ends[End::NamedInAFault];
    EXPECT_THAT(faults, testing::Each(testing::HasSubstr(file)));
    if (const int parts = Parts(); parts > reported) {
      ADD_FAILURE() << "seed " << seed << ", " << file << ":\n" << bytes;
      reported = Parts();
      ++failed;
    }
  }
  constexpr const char* kEnds[] = {"played", "named the damaged file", "refused the slot",
                                   "named it in a fault"};
  for (const auto& [end, count] : ends) std::printf("%d cases %s\n", count, kEnds[static_cast<int>(end)]);
  // The garbling must reach both the files that do not read and the keys of those that do.
  EXPECT_GT(ends[End::Plays], 0);
  EXPECT_GT(ends[End::SaveNamedDamaged], 0);
  EXPECT_GT(ends[End::NamedInAFault], 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Found by the garbling: a payment record whose date does not read failed the events without naming its file.
TEST_F(GarbledSaves, AnUnreadablePaymentRecordNamesItsFile) {
  std::string family = pristine_.at("LocalData/Family");
  const std::size_t key = family.find("\"PaymentEventData\"");
  ASSERT_NE(key, std::string::npos);
  const std::size_t value = family.find("\"value\":\"", key) + 9;
  family.replace(value, family.find('"', value) - value, "[]-02-01 AM 12:00:00/0/0/0/-1");
  Lay("LocalData/Family", family);
  Start("LocalData/Family");
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("LocalData/Family"),
                                                                testing::HasSubstr("PaymentEventData"))));
}

}  // namespace
}  // namespace game
