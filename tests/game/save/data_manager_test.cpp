/*
 * These tests check how progress reaches local storage and how it is reported. Frequent values
 * wait in a cache, split into groups, until a sync, a quit or a change of scene writes them to the
 * slot's files. The tests read storage directly to tell what was written from what still waits.
 * Other tests cover operator rights, a full disk, the mailed save report and the ad ping, with
 * mail and web calls replaced by local functions.
 */
#include <filesystem>

#include "game/save/debug.h"
#include "game/save/report_mail.h"
#include "game/scenes/scenes.h"
#include "platform/device/mail.h"
#include "platform/engine/scenes.h"
#include "platform/storage/store.h"
#include "save_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using LocalSaves = SaveTest;

TEST_F(LocalSaves, SlotsHaveTheirOwnPathsAndSummaries) {
  game.CreateCharacter(3, 2);
  storage::Save(Path(SlotFile::Character, 3), "Level", 40);
  // The highest 64-bit value would not survive a detour through a narrower or floating-point type.
  storage::Save(Path(SlotFile::Ability, 3), "Ability_21", INT64_MAX);
  storage::Save("TestData/Family", "left", "over");
  // After the restart the summaries can only come from the files, and the TestData folder written
  // above has to be gone.
  game.Restart();
  data().LoadSummaries();
  data().ChooseSlot(3);

  EXPECT_EQ(data().petSaveFile, "LocalData/Character_3/Pet");
  EXPECT_EQ(data().currentCharacter()._class, 2);
  EXPECT_EQ(data().currentCharacter().abilitys[21], INT64_MAX);
  EXPECT_EQ(data().totalLevel, 41);
  EXPECT_FALSE(storage::DirectoryExists("TestData"));
}

TEST_F(LocalSaves, AnOperatorNeedsBothNameAndIdOnTheList) {
  const std::string name = backend::Client::instance().nickname();
  const auto isOperatorWith = [](std::map<std::string, std::string> list) {
    data().gmIndates = std::move(list);
    return data().IsGameManager();
  };
  EXPECT_FALSE(isOperatorWith({{name, "another id"}}));
  EXPECT_FALSE(isOperatorWith({{"another name", accountId()}}));
  EXPECT_TRUE(isOperatorWith({{name, accountId()}}));

  Debug::Log("quiet");
  // The function returns a reference to the flag, so assigning to the call switches logging on.
  Debug::isDebugBuild() = true;
  Debug::Log("loud");
  EXPECT_THAT(game.log(), testing::AllOf(Not(Contains("quiet")), Contains("loud")));
}

TEST_F(LocalSaves, EachGroupOfTheCacheIsFlushedByItselfAndOnlyWhenChanged) {
  FrequentDataManager::SyncAll();
  FrequentDataManager::ItemSave("Mark", 5);
  FrequentDataManager::Save("Mark", 5, FrequentDataManager::monsterBookSaveFile());
  FrequentDataManager::Sync();
  EXPECT_EQ(storage::Load(data().monsterbookSaveFile, "Mark", 0), 5);
  // The same key lives in both groups. Sync wrote only the monster book, so the item file still
  // holds its earlier 1 while 5 waits.
  EXPECT_EQ(storage::Load(data().itemSaveFile, "Mark", 0), 1);

  // Changed behind the cache's back: a Sync that wrote unchanged groups would put the 5 back over
  // this 6.
  storage::Save(data().monsterbookSaveFile, "Mark", 6);
  FrequentDataManager::Sync();
  EXPECT_EQ(storage::Load(data().monsterbookSaveFile, "Mark", 0), 6);
}

TEST_F(LocalSaves, AFailedFlushIsLoggedAndRepeated) {
  Play(5);
  storage::DeleteFile(data().itemSaveFile);
  // Creates a folder where the item file belongs, so the flush cannot write the file.
  storage::Save(data().itemSaveFile + "/InTheWay", "key", 1);
  FrequentDataManager::ItemSync();
  game.WaitForReplies();
  EXPECT_EQ(game.server().Operate().PlayLog().back().title, "Exception");

  storage::DeleteDirectory(data().itemSaveFile);
  FrequentDataManager::ItemSync();
  // The failed values were kept and stayed due for writing, so the next sync stores them without
  // their being set again.
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));
}

TEST_F(LocalSaves, TheCacheIsFlushedOnQuitAndClosedWithItsScene) {
  Play(5);
  game.Restart();
  EXPECT_EQ(SavedMarks(), std::pair(5, 5));

  game.EnterMainScene();
  Play(6);
  engine::LoadScene(kCharacterSelectScene);
  game.WaitForScene(kCharacterSelectScene);
  EXPECT_EQ(SavedMarks(), std::pair(6, 6));
  storage::DeleteDirectory(data().SlotFolder(0));
  // Once its scene is gone the cache must write nothing, or it would bring back the folder of a
  // deleted character.
  FrequentDataManager::SyncAll();
  EXPECT_FALSE(storage::DirectoryExists(data().SlotFolder(0)));
}

TEST_F(LocalSaves, ThePlayerIsToldOfAFullDisk) {
  storage::Store& store = engine::Use<storage::Store>();
  store.Flush();
  // On Linux every write to /dev/full fails as if the disk had no space left.
  std::filesystem::create_symlink("/dev/full", game.dataFolder() + "/draft");
  Play(5);
  ASSERT_FALSE(store.Flush());
  game.Wait(1.1);
  EXPECT_EQ(ToastText(), Localize("Save_DiskTrouble"));
}

TEST_F(LocalSaves, TheReportCarriesEveryFileAndTheLinesOfItsPlatform) {
  device::Mail sent;
  device::Current().host.sendMail = [&sent](const device::SmtpRelay&, const device::Mail& mail) {
    sent = mail;
  };
  game.CreateCharacter(2);
  // Left in the cache on purpose: finding it in the attachment shows that the report flushes
  // before it collects the files.
  FrequentDataManager::ItemSave("Unflushed", 1);
  const std::string name = backend::Client::instance().nickname();

  data().DataSend("boom", "LOGIN_EXCEPTION");
  EXPECT_EQ(sent.subject, name + " 세이브 파일(LOGIN_EXCEPTION)");
  EXPECT_THAT(sent.body, testing::AllOf(HasSubstr("UserGuestID : "), Not(HasSubstr("boom"))));
  // Joining the names into one text checks their order as well as their presence.
  std::string names;
  for (const auto& attachment : sent.attachments) {
    names += attachment.name + " ";
    if (attachment.name == "Items") {
      EXPECT_THAT(attachment.content, HasSubstr("Unflushed"));
    }
  }
  EXPECT_THAT(
      names,
      HasSubstr("Items Skill Pet MonsterBook Achivement PlayRecord Shop ItemCollect Character Family"));

  device::Current().platform = device::Platform::Ios;
  data().DataSend("boom", "LOGIN_EXCEPTION");
  EXPECT_EQ(sent.body,
            "________\n\nUserIndate : " + accountId() + "\n\nUserNickname : " + name +
                "\n\nDevice Model : unknown\n\nDevice OS : unknown\n\nException : boom\n\n________");
  SendSaveReport();
  EXPECT_EQ(sent.subject, name + " 세이브 파일");
  EXPECT_THAT(sent.body, Not(HasSubstr("Exception")));
}

TEST_F(LocalSaves, TheAdPingLogsTheAnswerOrAnError) {
  for (const bool failed : {false, true}) {
    // The failed answer carries text too, so the log must go by the error flag and not by an empty
    // reply.
    device::Current().host.webGet = [failed](const std::string& address) {
      return device::WebResponse{failed, "asked " + address};
    };
    const engine::RoutineHandle ping = data().Start(data().ActionTracking("abc"));
    while (ping.running()) game.Step();
    EXPECT_THAT(game.log(),
                Contains(testing::MatchesRegex(
                    failed ? "Tracking Error" : "asked https://.*/api/ads_complete_run.ai=.*&av=abc")));
  }
}

}  // namespace
}  // namespace game
