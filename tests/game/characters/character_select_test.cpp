/*
 * Walks through the character selection, creation, deletion and family screens and checks the save
 * files, the server's rows and the dressed model behind them. Each test starts with characters in
 * slots 0 and 2, which leaves slot 1 as the first gap. Taps change the shared data manager and the
 * model on the stand; entering the selection again makes the game read edited save files. Server
 * failures are set up before the tap they should hit.
 */
#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/select/character_manager.h"
#include "game/characters/select/character_stand.h"
#include "game/inventory/item_record.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/model.h"
#include "support/road_test.h"

namespace game {
namespace {

// Old characters in slots 0 and 2.
class CharacterSelect : public support::RoadTest {
 protected:
  void SetUp() override {
    for (const int slot : {0, 2}) game.CreateCharacter(slot);
    game.EnterCharacterSelect();
  }

  static std::string File(int slot, SlotFile file = SlotFile::Character) {
    return data().SlotPath(slot, file);
  }
  static CharacterSkinController& skin() { return CharacterManager::instance().stand.playerView; }
  // The checked at() throws when a grade has too few items, so a changed table stops the test
  // instead of giving it a stray code.
  static int CodeOf(const ItemDB::GradeLists& lists, ItemGrade grade, int line = 0) {
    return lists[Code(grade)].items.at(line)->code;
  }

  // Ends with slot 1 selected, as the deletion steps after it act on the selected character. The
  // clock moves 168 x 3,600 + 1 = 604,801 seconds, one more than seven days.
  void MakeInSlot1AndLetAWeekPass() {
    game.Tap("select/slots/1");
    game.NameCharacter("별빛");
    game.SkipClock(168 * 3600 + 1);
    RestartAtSelect();
    game.Tap("select/slots/1");
  }
  void RestartAtSelect() {
    game.Restart();
    game.EnterCharacterSelect();
  }
};

TEST_F(CharacterSelect, ANewCharacterTakesTheLowestFreeSlotAndAFreeName) {
  game.Tap("select/slots/4");
  game.NameCharacter("모험가3");
  EXPECT_EQ(LastToast(), Localize("CharacterSelect_11"));
  game.Back();
  game.NameCharacter("별");
  EXPECT_EQ(LastToast(), Localize("CharacterSelect_12"));
  game.Back();
  // The failure hits a single request. The refused creation must leave no slot behind and keep the
  // name window open, so the later tap on ok succeeds with the same name.
  game.network().On(backend::call::kTransaction).Fail(500);
  game.NameCharacter("별빛");
  EXPECT_FALSE(data().SlotExists(1));

  game.Tap("nickname/ok");
  Settle();
  // Slot 4 was tapped, but the character lands in slot 1, the lowest free one. The total of 3 is
  // three characters at level 1.
  EXPECT_EQ(data().characters[1].name, "별빛");
  EXPECT_EQ(data().currentSlotNumber, 1);
  EXPECT_EQ(data().totalLevel, 3);
  game.Tap("select/slots/5");
  game.NameCharacter("달빛");
  // The second creation fills slot 3 and updates the family's existing row instead of adding
  // another.
  EXPECT_EQ(Rows("Family").size(), 1);
  EXPECT_EQ(Rows("Family").at(0)["Character_3"].AsText(), "달빛");
}

TEST_F(CharacterSelect, CancellingReturnsToTheSlotAndTheNextCreationStartsAfresh) {
  game.Tap("select/slots/2");
  game.Tap("select/slots/1");
  game.Tap("create/classes/1");
  game.Tap("create/genders/1");
  game.Back();
  // Tapped with no wait after going back, so the creation screen reopens while the last visit may
  // still be closing. Its class and gender choices must be gone from the marks and from the model.
  game.Tap("select/slots/1");
  EXPECT_EQ(data().currentSlotNumber, 2);
  game.Wait(1);
  EXPECT_TRUE(game.Visible("create/classes/0/mark"));
  EXPECT_FALSE(game.Visible("create/classes/1/mark") || game.Visible("create/veil"));
  EXPECT_EQ(skin().body.name(), "Hero_0");
}

TEST_F(CharacterSelect, TheLastEnteredSlotIsSelectedWhileItExists) {
  storage::Save(account(), "lastConnectCharacter", 2);
  RestartAtSelect();
  EXPECT_EQ(data().currentSlotNumber, 2);

  // With its folder gone, the remembered slot 2 is passed over for slot 0, and the total level
  // drops to that one character's 1.
  storage::DeleteDirectory(data().SlotFolder(2));
  game.EnterCharacterSelect();
  EXPECT_EQ(data().currentSlotNumber, 0);
  EXPECT_EQ(data().totalLevel, 1);

  // Text where a level belongs makes the game ask to quit; it does not carry on with a default
  // level.
  storage::Save(File(0), "Level", "high");
  game.EnterCharacterSelect();
  EXPECT_TRUE(game.app().quitRequested());
}

TEST_F(CharacterSelect, DeletionNeedsNoPreciousPieceTheNameAndTheServer) {
  MakeInSlot1AndLetAWeekPass();
  // SR has to come first: the S piece then overwrites it under the same key and frees the
  // character for the steps below.
  for (const ItemGrade grade : {ItemGrade::SR, ItemGrade::S}) {
    const ItemRecord piece{.itemCode = CodeOf(ItemDB::instance().g_Armors, grade)};
    storage::Save(File(1, SlotFile::Inventory), "InventoryData", WriteItemRecord(piece));
    game.Tap("select/delete");
    EXPECT_EQ(game.Visible("deletion"), grade == ItemGrade::S);
  }
  game.Type("deletion/input", "별");
  game.Tap("deletion/ok");
  EXPECT_EQ(LastToast(), Localize("CharacterSelect_18"));

  game.Type("deletion/input", "별빛");
  game.network().On(backend::call::kTransaction).Fail(500);
  game.Tap("deletion/ok");
  Settle();
  EXPECT_TRUE(data().SlotExists(1));
  EXPECT_EQ(LastToast(), Localize("CharacterSelect_17"));
  EXPECT_EQ(game.server().Operate().PlayLog({.title = "Exception"}).size(), 1);
  // The window and the typed name survive the failed request, so one more tap is enough to delete.
  game.Tap("deletion/ok");
  Settle();
  EXPECT_EQ(data().characters[1].name, "");
  EXPECT_FALSE(storage::KeyExists(account(), "Character_1"));
  EXPECT_EQ(data().currentSlotNumber, 0);
  EXPECT_EQ(game.server().Operate().PlayLog({.title = "캐릭터 삭제"}).size(), 1);
}

TEST_F(CharacterSelect, FamilyPointsFollowTheLevelsAndAreSavedOnClosing) {
  storage::Save(File(0), "Level", 58);
  storage::Save(account(), "FamilyStatus", "1/0");
  game.EnterCharacterSelect();
  game.Tap("select/family");
  // Levels 58 and 1 add up to 59, which gives 5 points at one per ten levels; the saved status has
  // spent 1. The short status "1/0" leaves the other lines at zero.
  EXPECT_EQ(game.Text("family/t_StatPoint"), "4");
  for (const char* button : {"0/minus", "0/minus", "1/plus", "4/all", "2/plus"}) {
    game.Tap(std::string("family/stats/") + button);
  }
  EXPECT_EQ(game.Text("family/stats/4/t_AbilityValue"), "0.20%");
  game.Back();
  EXPECT_EQ(storage::Load(account(), "FamilyStatus", ""), "0/1/0/0/4");

  // 19 + 1 = 20 levels give 2 points against 5 spent, hence -3. In debt, "all" must change
  // nothing, and a reset brings back the 2.
  storage::Save(File(0), "Level", 19);
  game.EnterCharacterSelect();
  EXPECT_FALSE(game.Visible("select/family/alert"));
  game.Tap("select/family");
  game.Tap("family/stats/0/all");
  EXPECT_EQ(game.Text("family/t_StatPoint"), "-3");
  game.Tap("family/reset");
  EXPECT_EQ(game.Text("family/t_StatPoint"), "2");
}

TEST_F(CharacterSelect, PointsOfFamilyLinesThatTheSheetsLackCountForNothingAndAreSavedAgain) {
  storage::Save(File(0), "Level", 58);
  // The 3 and 2 stand past the five known lines. They take nothing from the 5 points, so 4 are
  // free, and they must come through the next save unchanged.
  storage::Save(account(), "FamilyStatus", "1/0/0/0/0/3/2");
  game.EnterCharacterSelect();
  game.Tap("select/family");
  EXPECT_EQ(game.Text("family/t_StatPoint"), "4");
  game.Tap("family/stats/1/plus");
  game.Back();
  EXPECT_EQ(storage::Load(account(), "FamilyStatus", ""), "1/1/0/0/0/3/2");
}

TEST_F(CharacterSelect, EveryStepperCloseAndCancelOfTheScreensDoesItsOwnJob) {
  game.Tap("select/slots/1");
  game.Wait(1);
  const int hairs = skin().HairCount(), heads = skin().HeadCount();
  // The steps below go to a second hair style, and wrapping backwards shows nothing if the list
  // has one entry.
  ASSERT_GT(std::min(hairs, heads), 1);
  const auto numbered = [](const char* slug, int number) {
    return Localize(slug) + " " + std::to_string(number);
  };
  // Each row starts from the look the row before it left, so their order matters. Texts count from
  // 1 and part names from 0: with six hair styles, going back from the first shows 6 and wears
  // hair/0_5.
  const struct {
    const char* button;
    const char* text;
    std::string shows;
    std::string part;
  } steps[] = {
      {"prevHair", "t_HairStyle", numbered("CharacterSelect_1", hairs), fmt::format("hair/0_{}", hairs - 1)},
      {"nextHair", "t_HairStyle", numbered("CharacterSelect_1", 1), "hair/0_0"},
      {"nextHair", "t_HairStyle", numbered("CharacterSelect_1", 2), "hair/0_1"},
      {"prevHead", "t_Head", numbered("CharacterSelect_2", heads), fmt::format("head/0_{}", heads - 1)},
      {"nextHead", "t_Head", numbered("CharacterSelect_2", 1), "head/0_0"},
  };
  for (const auto& step : steps) {
    game.Tap(std::string("create/") + step.button);
    EXPECT_EQ(game.Text(std::string("create/") + step.text), step.shows) << step.button;
    EXPECT_TRUE(skin().body.PartShown(step.part)) << step.button;
  }

  game.Tap("create/hairColor");
  game.Get<ui::ColorPicker>("create/picker/color").Pick({0.2f, 0.4f, 0.6f});
  game.Tap("create/picker/close");
  EXPECT_FALSE(game.Visible("create/picker"));
  EXPECT_EQ(skin().body.Slot("hair"), (engine::Color{0.2f, 0.4f, 0.6f}));

  game.Tap("create/create");
  game.Type("nickname/input", "별빛");
  game.Tap("nickname/cancel");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("nickname"));
  EXPECT_FALSE(data().SlotExists(1));
  game.Tap("create/close");
  game.Wait(1);
  EXPECT_TRUE(game.Visible("select") && !game.Visible("create"));
  EXPECT_EQ(data().currentSlotNumber, 0);

  game.Tap("select/family");
  game.Tap("family/reset");
  game.Tap("family/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("family"));
  // Nothing saved a status earlier in this test, so the key shows that the close button writes it,
  // as going back does.
  EXPECT_TRUE(storage::KeyExists(account(), "FamilyStatus"));

  game.SkipClock(168 * 3600 + 1);
  game.Tap("select/delete");
  // An assertion that stops the test, because the next tap needs the window to be there.
  ASSERT_TRUE(game.Visible("deletion"));
  game.Tap("deletion/cancel");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("deletion"));
  EXPECT_TRUE(data().SlotExists(0));
}

TEST_F(CharacterSelect, DeletionWaitsForTheServersClock) {
  // The failure is made lasting so that a repeated request cannot get through and open the window.
  game.network().On(backend::call::kServerTime).Fail(500).Always();
  game.Tap("select/delete");
  EXPECT_EQ(LastToast(), Localize("Data_4"));
  EXPECT_FALSE(game.Visible("deletion"));
}

TEST_F(CharacterSelect, TheModelWearsTheSavedPiecesInTheirAppearance) {
  const ItemDB& table = ItemDB::instance();
  ItemRecordWriter worn;
  // The appearance belongs to the saved piece, not to its table entry: the armour's 3 selects
  // top/3, while the trousers, with no piece worn, stay at pants/0.
  worn.Add({.itemCode = CodeOf(table.g_Daggers, ItemGrade::SR, 3), .appearance = 2});
  worn.Add({.itemCode = CodeOf(table.g_Armors, ItemGrade::S), .appearance = 3});
  worn.Add({.itemCode = table.wings.back()->code});
  Look look{.gender = 1, .playerClass = 1, .equipItemData = worn.Finish()};
  skin().Dress(look);
  EXPECT_EQ(skin().leftWeapon.name(), "Dagger_6");
  EXPECT_EQ(skin().rightWeapon.Slot("line"), engine::Color::Parse("#7f8fe0"));
  EXPECT_TRUE(skin().body.PartShown("top/3") && skin().body.PartShown("pants/0"));
  EXPECT_EQ(skin().body.Slot("top"), engine::Color::Parse("#cc3830"));
  EXPECT_TRUE(skin().wings.live());

  // The wings are still among the worn pieces; this setting alone hides them.
  look.wingView = 1;
  skin().Dress(look);
  EXPECT_FALSE(skin().wings.live());
}

TEST_F(CharacterSelect, CodesOutsideTheirListsDoNoHarm) {
  // Codes beyond a list are pulled to its nearest end: hair 99 becomes the last style, 5, and head
  // -4 becomes 0. Costume 8 exists and replaces the body, but hair and head stay visible.
  skin().Dress({.gender = 1, .hairCode = 99, .headCode = -4, .costumeCode = 8});
  EXPECT_EQ(skin().body.name(), "Costume_8");
  EXPECT_TRUE(skin().body.PartShown("hair/1_5") && skin().body.PartShown("head/1_0"));
  // Unknown costumes fall back to the plain body on either side of the list, even with gender,
  // class and worn pieces unusable as well.
  for (const int costume : {-7, 999}) {
    skin().Dress({.gender = 5, .playerClass = 9, .costumeCode = costume, .equipItemData = "99999,1/junk"});
    EXPECT_EQ(skin().body.name(), "Hero_1");
  }
}

}  // namespace
}  // namespace game
