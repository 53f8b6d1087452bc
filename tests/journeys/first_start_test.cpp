/*
 * Plays the road from a first start to the field through the user interface, and checks the stages
 * against the device's save files, the server's tables and the live managers. The steps have a
 * fixed order: OpenTitle, the sign-in and its questions, LeaveTitle, the making of a character,
 * then StartAdventure. Several tests restart midway, so that what they read next has to come from
 * what was stored and not from memory. Times are measured on the game's own clock, which the tests
 * can move forward.
 */
#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_manager.h"
#include "game/scenes/scenes.h"
#include "game/tables/world/enemy_db.h"
#include "platform/engine/model.h"
#include "platform/engine/scenes.h"
#include "support/road_test.h"
#include "support/settings_test.h"

namespace game {
namespace {

using FirstStart = support::RoadTest;

TEST_F(FirstStart, LeadsToCharacterSelectAndTheNextStartAsksNothing) {
  game.OpenTitle();
  game.Tap("download/downloadCheck/ok");
  Settle();
  game.Tap("signIn/guest");
  game.Tap("guestLogin/ok");

  for (const auto& [read, text] : {std::pair("terms/readTerms", "Login_TermsText"),
                                   std::pair("terms/readPersonInfo", "Login_PrivacyText")}) {
    game.Tap(read);
    EXPECT_EQ(game.Text("document/t_Content"), Localize(text));
    game.Tap("document/ok");
  }
  // Accepting is tried with nothing ticked, then with the terms alone, and each refusal has its
  // own toast. Only the third try, with both boxes ticked, may pass.
  game.Tap("terms/acceptTicked");
  EXPECT_EQ(LastToast(), Localize("Login_21"));
  game.Tap("terms/agreeTerms");
  game.Tap("terms/acceptTicked");
  EXPECT_EQ(LastToast(), Localize("Login_22"));
  // Two refused tries must leave no account file behind; it may appear only after full consent.
  EXPECT_FALSE(storage::FileExists(account()));
  game.Tap("terms/personInfo");
  game.Tap("terms/acceptTicked");

  driver::Game neighbour({.sameServerAs = &game});
  neighbour.SignIn();
  // The accepted name has to stand last, because it ends the question. The first four are refused,
  // and "theGM" against "thegm" shows that upper and lower case are told apart.
  const std::pair<const char*, const char*> names[] = {{"가", "Login_18"},
                                                       {"theGM", "Login_14"},
                                                       {"운영자님", "Login_14"},
                                                       {"화롯가1", "Login_17"},
                                                       {"thegm", "서버 선택 완료"}};
  for (const auto& [name, answer] : names) {
    game.Type("familyName/input", name);
    game.Tap("familyName/ok");
    Settle();
    EXPECT_EQ(LastToast(), Localize(answer)) << name;
  }
  ASSERT_TRUE(AtPrompt());
  game.LeaveTitle();
  EXPECT_TRUE(game.Visible("create"));
  EXPECT_EQ(storage::Load(account(), "AgreeTerms", 0), 3);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(storage::Load(account(), "PushSetting", -1), 0);
  EXPECT_EQ(storage::Load(account(), "FamilyName", ""), "thegm");

  // The second start must reach the prompt without a single tap on terms or names, with the server
  // already chosen.
  RestartAtTitle();
  EXPECT_TRUE(AtPrompt());
  EXPECT_EQ(data().groupData.serverName, "Ember");
}

TEST_F(FirstStart, ANewCharacterEntersTheFieldAsItWasMadeAndCanBeDeletedAfterAWeek) {
  game.OpenTitle();
  game.PassTitle();
  game.LeaveTitle();
  // Two steps forward end on head 1_2 and one step back on hair 1_5, which is what the field must
  // show further down.
  for (const char* choice : {"classes/3", "genders/1", "prevHair", "nextHead", "nextHead"}) {
    game.Tap(std::string("create/") + choice);
  }
  game.Wait(1);
  game.Tap("create/hairColor");
  // These three parts are exact in binary floating point, so both the text "1/0.5/0.25" and the
  // colour compared with == hold without rounding.
  game.Get<ui::ColorPicker>("create/picker/color").Pick({1, 0.5f, 0.25f});
  game.NameCharacter("별빛");

  const backend::Cell row = Rows("Character").at(0);
  EXPECT_EQ(row["HairColor"].AsText(), "1/0.5/0.25");
  EXPECT_EQ(row["FamilyName"].AsText(), "화롯가");
  // The slot's save file keeps the inDate of the server's row, which ties the local character to
  // the remote one.
  EXPECT_EQ(storage::Load(data().characterSaveFile, "indate", ""), row["inDate"].AsText());
  EXPECT_EQ(Rows("Family").at(0)["Character_0"].AsText(), "별빛");

  game.StartAdventure();
  CharacterSkinController& skin = PlayerController::instance().skin;
  EXPECT_EQ(skin.body.name(), "Hero_1");
  EXPECT_TRUE(skin.body.PartShown("hair/1_5"));
  EXPECT_TRUE(skin.body.PartShown("head/1_2"));
  EXPECT_EQ(skin.body.Slot("hair"), (engine::Color{1, 0.5f, 0.25f}));
  EXPECT_TRUE(skin.leftWeapon.live());
  // A saved play record, synchronised at once, gives the deletion a row in a second table to
  // clear. The two size checks below make sure that the empty tables at the end mean something.
  storage::Save(data().playrecordSaveFile, "Costumes", "1");
  data().CurrentCharacterSaveSync(false);
  ASSERT_EQ(Rows("Character").size(), 1);
  ASSERT_EQ(Rows("PlayRecord").size(), 1);

  // The hours add up over the calls: 167 and then 1 make 168, which is seven full days. The first
  // request therefore comes an hour too early and is answered with a toast, while the second opens
  // the deletion window.
  const auto askToDeleteAfter = [this](int hours) {
    game.SkipClock(hours * 3600);
    RestartAtTitle();
    game.LeaveTitle();
    game.Tap("select/delete");
  };
  askToDeleteAfter(167);
  // The match stops after the minutes, so the seconds that the earlier steps took do not matter.
  EXPECT_THAT(LastToast(), testing::StartsWith(Localize("CharacterSelect_15") + "2027-01-20 12:00:"));
  askToDeleteAfter(1);
  game.Type("deletion/input", "별빛");
  game.Tap("deletion/ok");
  Settle();
  EXPECT_FALSE(storage::DirectoryExists(data().SlotFolder(0)));
  EXPECT_THAT(Rows("Character"), testing::IsEmpty());
  EXPECT_THAT(Rows("PlayRecord"), testing::IsEmpty());
  // The family's row outlives the character; only the name in its slot is emptied.
  EXPECT_EQ(Rows("Family").at(0)["Character_0"].AsText(), "");
  EXPECT_TRUE(game.Visible("create"));
}

TEST_F(FirstStart, ASecondDeviceGetsTheSlotsBackAndResumesOfflineFarming) {
  const auto signInWithGoogle = [](driver::Game& device) {
    device.OpenTitle();
    device.Tap("download/downloadCheck/ok");
    device.WaitForReplies();
    device.Tap("signIn/google");
    device.Tap("standIn/complete");
  };
  signInWithGoogle(game);
  game.PassTitle();
  game.CreateCharacter(0);
  game.EnterMainScene(2, 2);
  // Both values are written only to this device's files. ServerDataSave and the wait for its
  // replies must come before the second device signs in, or there would be nothing new for it to
  // restore.
  storage::Save(account(), "AIModeSlot", 2);
  storage::Save(data().playrecordSaveFile, "AIModeOn", 1);
  data().ServerDataSave();
  game.WaitForReplies();

  driver::Game second({.sameServerAs = &game});
  signInWithGoogle(second);
  second.Tap("restoreOffer/ok");
  second.WaitUntil([&second] { return second.Visible("title/t_PressAnyKey"); });
  // Nothing is tapped on the select screen: leaving the title must lead straight into the main
  // scene with slot 2 current.
  second.LeaveTitle();
  EXPECT_NE(engine::FindScene(kMainScene), nullptr);
  EXPECT_EQ(data().currentSlotNumber, 2);
  EXPECT_EQ(data().characters[0].name, "모험가1");
  EXPECT_EQ(data().currentCharacter()._class, 2);
  EXPECT_THAT(second.app().faults, testing::IsEmpty());
}

TEST_F(FirstStart, TheDriverPlaysTheWholeRoadAndComesBackToTheSameCharacter) {
  game.PlayFromTitle(1);
  game.Restart();
  // No class is given this time, so the class checked below can only come from the character made
  // in the first round.
  game.PlayFromTitle();
  EXPECT_EQ(PlayerController::instance().playerClass, PlayerClass::암살자);
  EXPECT_EQ(data().totalLevel, 1);
}

// A brisk player reads each page of a talk for two seconds and takes a second over each tap.
TEST_F(FirstStart, TheFirstKillComesWithinHalfAMinuteOfEnteringTheField) {
  const auto killed = [] {
    return std::ranges::any_of(EnemyDB::instance().enemys,
                               [](const Enemy& enemy) { return enemy.kill_Count > 0; });
  };
  game.OpenTitle();
  game.PassTitle();
  game.LeaveTitle();
  game.NameCharacter("별빛");
  game.StartAdventure();
  const std::int64_t entered = game.utcMilliseconds();
  // Counts on the game's clock from the moment the adventure has started, so the waits in the loop
  // are part of the measured time.
  const auto seconds = [&] { return static_cast<double>(game.utcMilliseconds() - entered) / 1000; };
  const QuestManager& quests = QuestManager::instance();
  // The loop gives up at 60 seconds, twice the allowed time, so a slow road ends in a failed
  // expectation that shows its time instead of running on.
  while (!killed() && seconds() < 60) {
    if (game.Visible("dialogue/skip")) {
      game.Wait(2);
      // Talks are passed page by page at two seconds each, although a skip button is there,
      // because the reading time belongs to the measure.
      game.Tap("dialogue/pass");
    } else if (!quests.autoMove && !quests.questAutoFighting && game.Reachable("hud/quests/main")) {
      game.Wait(1);
      game.Tap("hud/quests/main");
    } else {
      game.Wait(0.1);
    }
  }
  EXPECT_LE(seconds(), 30);
  EXPECT_EQ(quests.currentMainQuest, 0);
}

TEST_F(FirstStart, ANewCharactersCombatPowerIsTheFieldsOnTheSelectScreen) {
  game.PlayFromTitle();
  // Without this guard a power of 0 on every screen would satisfy the comparisons below.
  ASSERT_NE(game.Text("hud/status/combatPower/value"), "0");
  const std::int64_t power = CombatPowerManager::instance().combatPower;
  const std::string shown = GameSystem::Comma_Set(static_cast<double>(power));

  support::OpenSettings(game, "account");
  game.Tap("settings/pages/account/characterSelect");
  game.WaitForScene(kCharacterSelectScene);
  Settle();
  EXPECT_EQ(game.Text("select/t_CombatPower"), shown);
  EXPECT_EQ(Rows("Character").at(0)["CombatPower"].AsLong(), power);

  // After a restart the select screen is reached without entering the field first, so the figure
  // must come from saved data.
  RestartAtTitle();
  game.LeaveTitle();
  EXPECT_EQ(game.Text("select/t_CombatPower"), shown);
}

}  // namespace
}  // namespace game
