/*
 * Plays, saves and reads back the rows that the local service then holds, to check what is sent,
 * when, and that each slot keeps a single row per table. The first save of a slot inserts its
 * rows, and the ids that come back are stored in the slot's files under "indate". Later saves need
 * those ids to update instead of inserting, so many checks count rows or look at the operation
 * names. Queued saves, blocking saves, pauses and crashes are mixed to show that neither ids nor
 * newer values are lost. Furnish leaves slot 0 at mark 1, so a 1 on the server means the earlier
 * copy.
 */
#include "driver/story.h"
#include "game/characters/pets/pet_manager.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_rules.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/save/delayed_save.h"
#include "game/save/save_paths.h"
#include "game/save/server_tables.h"
#include "game/tables/pets/pet_db.h"
#include "platform/backend/private_file.h"
#include "save_test.h"

namespace game {
namespace {

using testing::Each;
using testing::SizeIs;
using testing::StartsWith;

class ServerSave : public SaveTest {
 protected:
  // Each slot table has one row per saved slot, while the account has a single row however many
  // slots there are. A repeated insert shows up here as an extra row.
  static void ExpectRowsPerTable(std::size_t slots) {
    for (const SlotTable& table : kSlotTables) EXPECT_THAT(Rows(table.name), SizeIs(slots)) << table.name;
    EXPECT_THAT(Rows("Family"), SizeIs(1));
  }

  // Leaves a first save in the queue, with all its inserts unanswered.
  void BeginSlowSave() {
    game.network().On(call::kTransaction).Delay(3);
    data().CurrentCharacterSave(false);
    game.WaitUntil([this] { return Transactions() == 1; });
  }

  void SaveAllSlots() {
    data().ServerDataSave();
    game.WaitForReplies();
    EXPECT_FALSE(Busy());
  }
};

using ServerSaveSlow = ServerSave;

TEST_F(ServerSaveSlow, TenMinutesOfPlayInsertTheRowsAndTheNextTenUpdateThem) {
  Play(5);
  game.Wait(59);
  // The skill file is written at once, but the item mark is still the 1 from Furnish, because the
  // cache is flushed after a minute. Two seconds later both are 5.
  EXPECT_EQ(SavedMarks(), std::pair(5, 1));
  game.Wait(2);
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));

  // Brings the total to 599 seconds, just short of ten minutes, and the wait after it to 601. The
  // first transaction has to fall between the two.
  game.Wait(538);
  EXPECT_EQ(Transactions(), 0);
  game.Wait(2);
  ASSERT_EQ(Transactions(), 1);
  EXPECT_THAT(LastOperations(), testing::AllOf(SizeIs(10), Each(StartsWith("insert"))));

  // The ids in the cached files must outlast the next flush.
  FrequentDataManager::Save("Mark", 2, FrequentDataManager::monsterBookSaveFile());
  FrequentDataManager::AchivementSave("Mark", 2);
  game.Wait(600);
  ASSERT_EQ(Transactions(), 2);
  EXPECT_THAT(LastOperations(), testing::AllOf(SizeIs(10), Each(StartsWith("update"))));
  ExpectRowsPerTable(1);
}

// The most that a slot stores, at level 300 with a full bag of long records and every pet, and the play log
// of that climb: an account of every slot so full, logging like that every day, stays far under the server's
// default bounds, which no honest game may meet.
TEST_F(ServerSaveSlow, AGameAtItsLargestStaysFarUnderTheServersStorageBounds) {
  driver::ReachLevel(300);
  InventoryManager& bag = InventoryManager::instance();
  // Four codes with 750 pieces each make 3000 records, and every piece then gets three options to
  // lengthen its record.
  for (int code = 0; code < 4; ++code) bag.ItemAdd_Code(code, 750, true);
  for (Item* piece : bag.items) piece->potencialOption = {{6, 2}, {13, 0}, {11, 5}};
  bag.Inventory_Save();
  std::vector<Materials> pets;
  for (const auto& pet : PetDB::instance().pets) pets.push_back({pet.id, 1});
  PetManager::instance().PetAddWithList(pets);
  FrequentDataManager::SyncAll();
  SaveAllSlots();
  ASSERT_EQ(Rows("Inventory").size(), 1u);

  server::Service& service = game.server().service();
  const server::Options defaults;
  const auto figure = [&](const char* sql) {
    // The account id is text in ISO time form, and the database keys its accounts by the number it
    // converts to.
    return service.database().QueryValue(sql, {*backend::FromIsoTime(accountId())}).AsLong();
  };
  const std::int64_t bytes = figure("SELECT stored_bytes FROM accounts WHERE id = ?");
  const std::int64_t rows = figure(
      "SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM game_rows WHERE owner_id = ? "
      "GROUP BY table_name) AS counts");
  // Adds up all the days the climb was logged on. If the run crosses midnight, the sum is larger
  // than a day's share, which only makes the comparison with the daily bound stricter.
  const std::int64_t logged = figure("SELECT SUM(entries) FROM play_log_days WHERE account_id = ?");
  const std::int64_t logBytes = figure("SELECT SUM(bytes) FROM play_log_days WHERE account_id = ?");
  RecordProperty("stored_bytes", std::to_string(bytes));
  RecordProperty("log_entries", std::to_string(logged));
  // A lower bound, so that the upper ones cannot pass merely because the bag was never stored.
  EXPECT_GT(bytes, 100'000) << "a full bag";
  // One slot was filled, so its size is multiplied by the number of slots and then by a margin of
  // eight. The log figures below belong to the account and take the margin alone.
  EXPECT_LT(kSlotCount * bytes * 8, defaults.maxStoredBytes) << bytes;
  EXPECT_LT(kSlotCount * rows * 8, defaults.maxRowsPerTable) << rows;
  EXPECT_LT(logged * 8, defaults.maxLogEntriesPerDay) << logged;
  EXPECT_LT(logBytes * 8, defaults.maxLogBytesPerDay) << logBytes;
}

TEST_F(ServerSave, FlatColumnsTakeTheFirstFileAndOnlyWholeNumbersAndTexts) {
  // The sub file also has a Mark, the 1 from Furnish, and both files feed the Character row. The
  // 77 shows that the character file wins.
  storage::Save(data().characterSaveFile, "Mark", 77);
  storage::Save(data().characterSubSaveFile, "Flag", true);
  storage::Save(data().petSaveFile, "Flag", true);
  SaveToServer();

  const backend::Cell character = Rows("Character").at(0);
  EXPECT_EQ(character["Mark"].AsInt(), 77);
  // A boolean is left out of the flat columns, while the nested PetData keeps the same key with
  // its value.
  EXPECT_FALSE(character.Has("Flag"));
  EXPECT_TRUE(Rows("Pet").at(0)["PetData"]["Flag"]["value"].AsBool());
  const auto stamp = text::DateTime::Parse(Rows("Family").at(0)["UpdateTime"].AsText());
  EXPECT_EQ(stamp.Hour(), 12);
}

TEST_F(ServerSave, ASecondSaveWaitsForTheInsertsOfTheFirst) {
  // No wait follows, so the second save is requested while the ids of the first are still unknown.
  // If it did not wait for them, it would insert every row again.
  data().CurrentCharacterSave(false);
  Play(5);
  SaveToServer();
  EXPECT_EQ(Transactions(), 2);
  ExpectRowsPerTable(1);
  EXPECT_EQ(Rows("Skill").at(0)["Mark"].AsInt(), 5);
}

TEST_F(ServerSave, ABlockingSaveLeavesOutRowsThatAreBeingInserted) {
  BeginSlowSave();
  // The rows of the delayed first save have no ids yet. Sending them from here as well would leave
  // two rows per table.
  data().CurrentCharacterSaveSync(false);
  game.WaitForReplies();
  ExpectRowsPerTable(1);
}

TEST_F(ServerSave, AnOlderQueuedSaveNeverOverwritesABlockingOne) {
  SaveToServer();
  // The queued save carries mark 1 and is lost on its way. If it were sent again after the
  // blocking save, it would put that 1 over the 5.
  game.network().On(call::kTransaction).DropRequest();
  data().CurrentCharacterSave(false);
  game.WaitUntil([this] { return Transactions() == 2; });
  Play(5);
  data().CurrentCharacterSaveSync(false);
  game.WaitForReplies();
  EXPECT_EQ(Rows("Skill").at(0)["Mark"].AsInt(), 5);
}

TEST_F(ServerSave, RowIdsReachTheSlotThatWasSaved) {
  Furnish(1);
  SaveAllSlots();
  // Changes the cached file and flushes it after the ids have arrived, since a flush from an older
  // copy would wipe them out.
  FrequentDataManager::AchivementSave("Mark", 2);
  FrequentDataManager::SyncAll();
  for (const backend::Cell& row : Rows("Achivement")) {
    // The rows come in no assumed order, so each names its own slot, and its id is compared with
    // the one in that slot's file.
    const int slot = row["AchivementData"]["SlotNumber"]["value"].AsInt();
    EXPECT_EQ(storage::Load(Path(SlotFile::Achivement, slot), "indate", ""), row["inDate"].AsText());
  }
  ExpectRowsPerTable(2);
  EXPECT_EQ(ToastText(), Localize("Data_8"));
}

TEST_F(ServerSave, QuittingDrainsAPausedQueueAndKeepsTheRowIds) {
  BeginSlowSave();
  // The inserts are still unanswered when the game pauses and restarts. The next save can update
  // only if the quitting game waited for the replies and stored the ids.
  game.app().Pause();
  game.Restart();
  game.EnterMainScene();
  SaveToServer();
  EXPECT_THAT(LastOperations(), Each(StartsWith("update")));
}

TEST_F(ServerSave, TheAccountRowGoesWithTheFirstExistingSlot) {
  Furnish(2);
  // Slot 0 is gone, so the account row cannot depend on it and has to travel with slot 2.
  storage::DeleteDirectory(data().SlotFolder(0));
  SaveAllSlots();
  ExpectRowsPerTable(1);
}

TEST_F(ServerSave, OneFailingSlotDoesNotStopTheOthers) {
  Furnish(1);
  Furnish(4);
  // Three slots are saved, and the second transaction fails. Two rows per table must still arrive,
  // and the toast differs from the one after a full success.
  game.network().On(call::kTransaction).After(1).Fail(500);
  SaveAllSlots();
  ExpectRowsPerTable(2);
  EXPECT_EQ(ToastText(), Localize("Data_9"));
}

TEST_F(ServerSave, SavingAllSlotsTooSoonIsRefused) {
  const text::DateTime lastSave(2027, 1, 13, 15);
  storage::Save(data().familySaveFile, "LastSaveTime", lastSave);
  // Takes off the nine hours by which the stamp is ahead of UTC and adds 100 seconds. The toast
  // names 80 more, so the wait between two full saves is 180 seconds.
  game.server().SetTime(lastSave.AddHours(-9).AddSeconds(100).UnixMilliseconds());
  SaveAllSlots();
  EXPECT_EQ(ToastText(), Localize("Additional_280", 80));
  EXPECT_EQ(Transactions(), 0);
}

TEST_F(ServerSave, TheInventoryAndSafeBoxSaveSendsNothingElse) {
  // Gives both rows something to send. The mark in the item file and the family name must stay out
  // of the inserts.
  storage::Save(data().inventorySaveFile, "InventoryExtend", 0);
  storage::Save(data().familySaveFile, "SafeBoxData", "");
  data().InventoryAndFamilySave();
  game.WaitForReplies();
  EXPECT_THAT(LastOperations(), testing::ElementsAre("insert Inventory", "insert Family"));
  EXPECT_FALSE(Rows("Inventory").at(0).Has("Items"));
  EXPECT_FALSE(Rows("Family").at(0).Has("FamilyName"));
  EXPECT_FALSE(Busy());
}

TEST_F(ServerSave, APauseMakesTheDelayedSaveAtOnceAndAKillThenLosesNothing) {
  game.app().Pause();
  game.app().Resume();
  EXPECT_EQ(Transactions(), 0);
  {
    // The save is due after 1.5 seconds and the pause comes after 1, so the pause itself has to
    // send it. The 3 seconds after the resume run past the due time and must not send it again.
    DelayedSave afterReinforcement(1.5);
    Play(5);
    afterReinforcement.Request();
    game.Wait(1);
    game.app().Pause();
    EXPECT_EQ(Transactions(), 1);
    const std::string items = game.dataFolder() + "/saves/" + data().itemSaveFile;
    // Reads the item file straight from the disk, as a killed game would leave it, and not through
    // the storage layer, which could answer from memory.
    EXPECT_EQ(storage::Record::FromRaw(backend::ReadFileIfPresent(items).value()).Find("Mark")->As<int>(), 5);
    game.app().Resume();
    game.Wait(3);
    EXPECT_EQ(Transactions(), 1);
  }
  game.Crash();
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
}

TEST_F(ServerSave, AFailureOfAnyRequestLeavesTheOldCopyWholeAndTheNextSaveWorks) {
  SaveToServer();
  const auto serverMarks = [] {
    return std::pair(Rows("Skill").at(0)["Mark"].AsInt(),
                     Rows("Inventory").at(0)["Items"]["Mark"]["value"].AsInt());
  };
  Play(5);
  // One round for each request of a save: the status, the first and second time, and the
  // transaction. After every failure both server marks must still be 1, though the device is at 5.
  for (const auto& [name, skipped] : {std::pair<const char*, int>(call::kServerStatus, 0),
                                      {call::kServerTime, 0},
                                      {call::kServerTime, 1},
                                      {call::kTransaction, 0}}) {
    game.network().On(name).After(skipped).Fail(500);
    SaveToServer();
    EXPECT_EQ(serverMarks(), std::pair(1, 1)) << name;
  }
  EXPECT_EQ(ToastText(), Localize("Data_4"));
  SaveToServer();
  EXPECT_EQ(serverMarks(), std::pair(5, 5));
}

TEST_F(ServerSave, TheStartOfAMatchUpdatesTheAccountRowOnceThereIsOne) {
  // There is no account row yet, so there is no id to update and nothing may be sent.
  data().PVPSave_Start();
  game.WaitForReplies();
  EXPECT_EQ(game.network().Count(call::kUpdateRow), 0);

  SaveToServer();
  storage::Save(data().familySaveFile, "pvpStatus", 1);
  // Shows that the start of a match sends a chosen set of keys and not the whole account file.
  storage::Save(data().familySaveFile, "Unrelated", 1);
  data().PVPSave_Start();
  game.WaitForReplies();
  EXPECT_EQ(Rows("Family").at(0)["pvpStatus"].AsInt(), 1);
  EXPECT_FALSE(Rows("Family").at(0).Has("Unrelated"));
}

TEST_F(ServerSave, EachEndOfAMatchSendsItsRecordAndMaintenanceSendsNothing) {
  SaveToServer();
  const std::string& account = data().familySaveFile;
  for (const char* key : {"Victory_Season", "Defeat_Season", "TierRewardCount", "pvpStatus"})
    storage::Save(account, key, 3);
  // Overrides the 3 from the loop, so a 0 on the server can only come from the end of the match.
  storage::Save(account, "pvpStatus", 0);
  storage::Save(account, "ArenaPoint", std::int64_t{1});
  // Carries the points past 32 bits. The row is compared with the running total in the manager
  // below, so it must hold the full amount.
  GoodsManager::instance().Goods_Increase(Goods::ArenaPoint, 5'000'000'000, false);
  GuildPVPManager& league = GuildPVPManager::instance();
  league.victory_Season = 4;
  league.defeat_Season = 2;
  league.matchingCount = 6;
  storage::Save(account, "guildPVPStatus", 1);

  data().PVPSave_End();
  data().GuildPVPSave_Start();
  game.WaitForReplies();
  const backend::Cell family = Rows("Family").at(0);
  EXPECT_EQ(family["Victory_Season"].AsInt(), 3);
  EXPECT_EQ(family["TierRewardCount"].AsInt(), 3);
  EXPECT_EQ(family["pvpStatus"].AsInt(), 0);
  EXPECT_EQ(family["ArenaPoint"].AsLong(), GoodsManager::instance().GetGoods(Goods::ArenaPoint));
  EXPECT_EQ(family["guildPVPStatus"].AsInt(), 1);
  EXPECT_EQ(GuildPVPRecord::Parse(family["GuildPVPRecord"].AsText()).victories, 4);
  EXPECT_EQ(GuildPVPRecord::Parse(family["GuildPVPRecord"].AsText()).matches, 6);

  // Taken after both earlier updates, so that the maintenance check sees only what the last call
  // would add.
  const int updates = game.network().Count(call::kUpdateRow);
  game.server().Operate().SetStatus(server::ServerStatus::Maintenance);
  data().GuildPVPSave_End();
  game.WaitForReplies();
  EXPECT_EQ(Notice(), Localize("Data_2"));
  EXPECT_EQ(game.network().Count(call::kUpdateRow), updates);
}

TEST_F(ServerSave, AStoppedQueueIsStartedAgain) {
  backend::Client::instance().queue().Stop();
  SaveToServer();
  EXPECT_EQ(Transactions(), 1);
  EXPECT_THAT(game.log(), testing::Contains("SendQueue 재시작"));
}

}  // namespace
}  // namespace game
