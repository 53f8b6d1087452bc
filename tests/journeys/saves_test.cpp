/*
 * Checks that progress survives when a device loses its save, falls behind the server, or is
 * killed or paused at a bad moment. Earn changes every figure that Progress reads, SaveInSettings
 * sends it to the server, and SignInWithoutASave wipes the device and signs in again, so that what
 * comes back can only be the server's copy. Progress taken before and after must then be equal.
 * Other tests count requests and their insert operations, to show that a save updates the rows it
 * already has.
 */
#include "driver/pieces.h"
#include "driver/story.h"
#include "game/characters/level/level_system.h"
#include "game/characters/pets/pet_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/save/server_tables.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/quest_dbs.h"
#include "support/road_test.h"
#include "support/settings_test.h"

// The save's way to the server and back, along the player's road: the title, character select and the
// settings.
namespace game {
namespace {

namespace call = backend::call;
using enum EtcItems;
using testing::SizeIs;

// A new character that has come into the field from the title.
class SavesJourneySlow : public support::RoadTest {
 protected:
  void SetUp() override {
    game.PlayFromTitle();
    driver::TalkThrough(game);
    AvoidPowerSave();
  }

  static InventoryManager& bag() { return InventoryManager::instance(); }
  static int Level() { return LevelSystem::instance().level; }
  // What a player would miss.
  static auto Progress() {
    // The tuple holds copies, so a value taken before a crash or a restart can still be compared
    // after it.
    return std::tuple(Level(), bag().items.size(), PetManager::instance().havePetList.size(),
                      SubQuestDB::instance().subQuestList.at(0).questCount, bag().GetEtcItemCount(골드),
                      bag().GetEtcItemCount(다이아));
  }

  void AvoidPowerSave() {
    game.Wait(1);
    support::OpenSettings(game, "game");
    game.Tap("settings/pages/game/saveMode/level6");
    game.Tap("settings/close");
  }

  void Earn(int level) {
    driver::ReachLevel(level);
    driver::GivePiece(Detail_Type{}, ItemGrade{});
    bag().EtcItem_Incerease(골드, 500, false);
    bag().EtcItem_Incerease(다이아, 120, false);
    PetManager::instance().PetAddWithCode(0);
    Quest& sideQuest = SubQuestDB::instance().subQuestList.at(0);
    sideQuest.questCount = 2;
    // Setting questCount changes only memory. Writing the same 2 under the quest's own key lets it
    // come back after a restart.
    FrequentDataManager::Save(sideQuest.countSaveKey, 2, FrequentDataManager::frequentSaveFile());
    game.Wait(3);
    if (game.Visible("reveal")) game.Tap("reveal/close");
  }

  void SaveInSettings() {
    game.Wait(1);
    support::OpenSettings(game, "account");
    game.Tap("settings/pages/account/save");
    game.Tap("confirm/ok");
    Settle();
    ASSERT_EQ(LastToast(), Localize("Data_8"));
  }

  void SignInWithoutASave() {
    game.Restart();
    // Deleted between the restart and the title, so that the title finds no save on the device and
    // offers the server's copy.
    data().DeleteSaveFile();
    game.OpenTitle();
    game.Tap("signIn/guest");
    game.Tap("guestLogin/ok");
    Settle();
  }

  void EnterFromTitle() {
    game.PassTitle();
    game.LeaveTitle();
    game.StartAdventure();
  }

  // Slot tables may hold up to one row for each character, while the family table has exactly one
  // however many there are.
  void ExpectRowsPerTable(std::size_t atMost) {
    for (const SlotTable& table : kSlotTables) EXPECT_LE(Rows(table.name).size(), atMost) << table.name;
    EXPECT_THAT(Rows(kFamilyTable), SizeIs(1));
  }

  int InsertsOfLastSave() {
    // Looks only at the newest save, so at least one must have been sent before this is called.
    const backend::Request last = Saves().back();
    return std::ranges::count_if(last.args["operations"].items(), [](const json::Value& operation) {
      return operation["op"].AsText() == "insert";
    });
  }
};

TEST_F(SavesJourneySlow, TenMinutesOfPlayInsertWhatCreationHasNotAndTheNextTenOnlyUpdate) {
  Earn(5);
  const auto goldOnDisk = [] {
    return storage::Load(data().itemSaveFile, EtcItemDB::instance().Row(골드).saveKey, std::int64_t{0});
  };
  GoodsManager::instance().Goods_Increase(Goods::Gold, 1, false);
  // The added gold is in memory but not yet on disk. The minute's wait below is what writes it.
  EXPECT_LT(goldOnDisk(), bag().GetEtcItemCount(골드));
  game.Wait(60);
  EXPECT_EQ(goldOnDisk(), bag().GetEtcItemCount(골드));

  // Each ten minutes bring exactly one save. The first still inserts the rows that creating the
  // character did not, and the second finds them all there and must insert none.
  for (const bool inserts : {true, false}) {
    const std::size_t before = Saves().size();
    game.Wait(600);
    ASSERT_EQ(Saves().size(), before + 1);
    EXPECT_EQ(InsertsOfLastSave() > 0, inserts);
  }
  ExpectRowsPerTable(1);
}

TEST_F(SavesJourneySlow, ANewDeviceGetsBothSlotsBackAndInsertsNothing) {
  Earn(5);
  const auto earned = Progress();
  game.CreateCharacter(1, 2);
  SaveInSettings();

  SignInWithoutASave();
  game.Tap("restoreOffer/ok");
  EnterFromTitle();
  EXPECT_EQ(Progress(), earned);
  EXPECT_EQ(data().characters[1]._class, 2);
  data().CurrentCharacterSaveSync(false);
  // The restored device must know that its rows exist on the server. Otherwise this save would
  // insert them again and the tables would outgrow two rows.
  EXPECT_EQ(InsertsOfLastSave(), 0);
  ExpectRowsPerTable(2);
}

// A device whose save is dated before the server's copy is offered that copy at the title, and takes it back.
TEST_F(SavesJourneySlow, ADeviceBehindTheServersCopyTakesItBackAtTheTitle) {
  Earn(5);
  const auto earned = Progress();
  SaveInSettings();
  // Spends the gold and saves that on the device, so the two copies really differ before the older
  // date is set.
  bag().EtcItem_Decerease(골드, 500, true);
  ASSERT_NE(Progress(), earned);
  storage::Save(account(), "UpdateTime", "2027-01-10 AM 2:00:00");
  RestartAtTitle();
  ASSERT_TRUE(game.Visible("newerCopy"));
  game.Tap("newerCopy/ok");
  Settle();
  EnterFromTitle();
  EXPECT_EQ(Progress(), earned);
}

TEST_F(SavesJourneySlow, ARestoreAtTheTitleThatFailsOrIsKilledAtAnyReadLeavesNoHalfSave) {
  Earn(5);
  const auto earned = Progress();
  SaveInSettings();

  // Every read of the restore gets two rounds, one where its answer fails and one where the game
  // dies waiting for it.
  const int reads = std::ssize(kSlotTables) + 2;
  for (int read = 0; read < reads; ++read) {
    SCOPED_TRACE(read);
    SignInWithoutASave();
    game.network().On(call::kRows).After(read).Fail(500);
    game.Tap("restoreOffer/ok");
    Settle();
    // No half save means no directory at all, even when earlier reads had succeeded.
    EXPECT_FALSE(storage::DirectoryExists(data().saveDirectory));
    // With nothing written the offer comes again; otherwise the road goes on.
    EXPECT_EQ(game.Visible("restoreOffer"), read == 0);
    EXPECT_EQ(game.Visible("terms"), read > 0);

    SignInWithoutASave();
    // Counted after signing in, so that only the restore's own reads are waited for.
    const int before = game.network().Count(call::kRows);
    game.network().On(call::kRows).After(read).Delay(5);
    game.Tap("restoreOffer/ok");
    // For read 2 this waits until three requests have gone out. The third is held back for five
    // seconds, so the crash falls while its answer is still due.
    game.WaitUntil([&] { return game.network().Count(call::kRows) > before + read; });
    game.Crash();
    EXPECT_FALSE(storage::DirectoryExists(data().saveDirectory));
  }
  // After all the failed rounds the server's copy must still be whole, and this last entry brings
  // it back in full.
  game.OpenTitle();
  EnterFromTitle();
  EXPECT_EQ(Progress(), earned);
}

TEST_F(SavesJourneySlow, APauseJustAfterASummonSavesOnceAndAKillThenLosesNothing) {
  Earn(5);
  bag().EtcItem_Incerease(장비소환권, 1, false);
  game.Tap("hud/top/summonShortcut/open");
  game.Tap("summon/offers/0");
  const auto earned = Progress();
  const int before = game.network().Count(call::kTransaction);
  game.app().Pause();
  // The pause saves at once instead of waiting for the summon's delayed save.
  EXPECT_EQ(game.network().Count(call::kTransaction), before + 1);
  game.app().Resume();
  // Long enough for the delayed save to come due. It must not go out as well, so the count stays
  // at one more.
  game.Wait(10);
  EXPECT_EQ(game.network().Count(call::kTransaction), before + 1);

  game.Crash();
  game.PlayFromTitle();
  EXPECT_EQ(Progress(), earned);
}

TEST_F(SavesJourneySlow, AfterStartingAnewARestoreBringsNothingOfTheReplacedCharacter) {
  // The figures of an untouched character, taken before Earn, are what the new one must have at
  // the end.
  const std::size_t pieces = bag().items.size();
  const std::int64_t diamonds = bag().GetEtcItemCount(다이아);
  Earn(5);
  SaveInSettings();

  SignInWithoutASave();
  for (const char* control : {"restoreOffer/cancel", "terms/agreeTerms", "terms/personInfo",
                              "terms/acceptTicked", "newerCopy/cancel"}) {
    game.Tap(control);
  }
  game.PassTitle();
  game.LeaveTitle();
  // No save from the settings follows, and the next sign-in wipes the device, so the new character
  // must have reached the server by being created.
  game.NameCharacter("새출발");

  SignInWithoutASave();
  game.Tap("restoreOffer/ok");
  EnterFromTitle();
  EXPECT_EQ(data().nickname, "새출발");
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(bag().items.size(), pieces);
  EXPECT_EQ(bag().GetEtcItemCount(다이아), diamonds);
  EXPECT_THAT(PetManager::instance().havePetList, testing::IsEmpty());
}

}  // namespace
}  // namespace game
