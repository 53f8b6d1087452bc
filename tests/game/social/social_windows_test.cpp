/*
 * Opens the profile, the hall of fame and the account boards by taps and calls, and checks what
 * they show, refuse and leave behind when data is empty or a request fails. SocialWindows writes
 * accounts and character rows into the service's database and collects the row ids. HallOfFame
 * turns those ids into a chart, and AccountBoards enters the accounts on a board. Data has to be
 * written before the window that reads it opens, and replies waited for before its texts are
 * checked. Request counts taken before and after a step show whether the game asked the server at
 * all.
 */
#include <fmt/core.h>

#include <map>

#include "driver/pieces.h"
#include "game/inventory/details/item_detail_ui.h"
#include "game/inventory/item_details.h"
#include "game/inventory/item_record.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/social/hall_of_fame/hall_of_fame_manager.h"
#include "game/social/profile/other_player_manager.h"
#include "game/social/ranking/ranking_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/calls.h"
#include "platform/backend/client.h"
#include "platform/backend/iso_time.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/text/number.h"
#include "server/areas/areas.h"
#include "server/database/database.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/game_test.h"

// The profile, the hall of fame and the account boards, on accounts written straight into the service.
namespace game {
namespace {

using enum Detail_Type;
using enum ItemGrade;

class SocialWindows : public support::MainSceneTest {
 protected:
  // Statements run here go to the database directly, so they do not show up in the counts that
  // Sent returns.
  server::Database& database() { return game.server().service().database(); }

  // An account of made-up characters, each {name, class, combat power}. Returns its id.
  std::string AddAccount(const std::string& family, const std::vector<json::Value>& characters) {
    // Ids are times in milliseconds, which is why they convert to and from ISO text. The first
    // account gets 1700000000000 and its rows 1700000001001, 1700000001002 and so on. The counter
    // only grows, so ids stay distinct within each table, though an account may have the same
    // number as the last row written before it.
    const backend::UnixMillis id = nextId_;
    nextId_ += 1000;
    database().Execute("INSERT INTO accounts (id, memo, nickname) VALUES (?, 'test', ?)", {id, family});
    for (const json::Value& character : characters) {
      json::Value row = character;
      // Replaces a FamilyName that the given character already has. A test that needs a row with
      // another family must update the row afterwards.
      row.Set("FamilyName", family);
      // A braced list is evaluated from left to right, so the increment comes first and both uses
      // of nextId_ in the row hold the same number.
      database().Execute("INSERT INTO game_rows VALUES (?, 'Character', ?, ?, '', ?)",
                         {++nextId_, id, nextId_, row.Dump()});
      // rows_ runs on over all accounts of the test, so rows_.back() must be read before the next
      // account with characters is added. An account without characters leaves it at the row of an
      // earlier one.
      rows_.push_back(backend::ToIsoTime(nextId_));
    }
    return backend::ToIsoTime(id);
  }
  // The level is fixed at 60, the number the profile test expects in the level text.
  static json::Value Character(const std::string& name, int playerClass, int power) {
    return json::Object({{"Nickname", name}, {"Class", playerClass}, {"CombatPower", power}, {"Level", 60}});
  }
  static OtherPlayerManager& profile() { return OtherPlayerManager::instance(); }
  static HallOfFameManager& hall() { return HallOfFameManager::instance(); }
  static bool Busy() { return LoadingManager::instance().on; }
  void OpenByName(const std::string& family) {
    profile().DetailOpenByNickname(family);
    game.WaitForReplies();
  }
  // Counts from the start of the recording, not from the last check, so tests compare it with a
  // count they took earlier.
  int Sent(std::string_view call) { return static_cast<int>(game.network().Sent(call).size()); }

  std::vector<std::string> rows_;

 private:
  backend::UnixMillis nextId_ = 1700000000000;
};

TEST_F(SocialWindows, TheProfileOpensOnTheStrongestOrTheNamedCharacter) {
  // The rows fill slots 0 to 3 in this order. Powers 10, 30, 30 and 5 make slots 1 and 2 equal,
  // and the name B stands in slots 1 and 3, so choosing by power and choosing by name give
  // different slots.
  const std::string account = AddAccount(
      "Stone", {Character("A", 0, 10), Character("B", 1, 30), Character("C", 2, 30), Character("B", 3, 5)});
  OpenByName("Stone");
  ASSERT_TRUE(profile().on);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(game.Text("profile/t_Title"), Localize("Guild_27", "Stone"));
  // Of equal powers the first read wins.
  EXPECT_EQ(profile().currentCharacter, 1);
  EXPECT_TRUE(game.Visible("profile/slots/3/information"));
  EXPECT_TRUE(game.Visible("profile/slots/4/plus"));
  EXPECT_FALSE(game.Visible("profile/slots/4/information"));
  // Slot 4 holds no character, so the tap must leave the choice where it was.
  game.Tap("profile/slots/4");
  EXPECT_EQ(profile().currentCharacter, 1);
  game.Tap("profile/slots/2");
  EXPECT_EQ(profile().currentCharacter, 2);
  EXPECT_EQ(game.Text("profile/slots/2/information/t_Level"), Localize("Profile_Level", 60));
  game.Back();
  EXPECT_FALSE(profile().on);
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);

  // By account id and name: the last row of that name; an unknown name opens on the first slot.
  profile().DetailOpenByIndate("title", account, "B");
  game.WaitForReplies();
  EXPECT_EQ(profile().currentCharacter, 3);
  game.Back();
  profile().DetailOpenByIndate("title", account, "Nobody");
  game.WaitForReplies();
  // A name that is not found does not fall back on the strongest, which would be slot 1.
  EXPECT_EQ(profile().currentCharacter, 0);
  game.Back();

  // With powers of 0 throughout, no character stands out as the strongest, and the first slot must
  // still be chosen.
  AddAccount("Weak", {Character("W", 0, 0), Character("X", 1, 0)});
  OpenByName("Weak");
  EXPECT_EQ(profile().currentCharacter, 0);
}

TEST_F(SocialWindows, OperatorsAndUnknownAccountsAreNotShown) {
  AddAccount("theGMs", {Character("A", 0, 1)});
  AddAccount("gmail", {Character("A", 0, 1)});
  // AddAccount overwrites this FamilyName with "Hidden", so the account starts out like any other;
  // the update further down puts the operator's name into the row.
  AddAccount("Hidden", {json::Object({{"Nickname", "A"}, {"Class", 0}, {"FamilyName", "xGMx"}})});
  // Taken before the refused name is opened: an equal count afterwards shows that the refusal came
  // from the name alone, without a lookup.
  const int lookups = Sent(backend::call::kFindUser);
  OpenByName("theGMs");
  EXPECT_EQ(LastToast(), Localize("Profile_OperatorRefused"));
  EXPECT_EQ(Sent(backend::call::kFindUser), lookups);
  EXPECT_FALSE(profile().on);

  // The mark of an operator is matched with its case: "gmail" opens, while "theGMs" is refused.
  OpenByName("gmail");
  EXPECT_TRUE(profile().on);
  game.Back();

  // A row that names an operator's family stops the reading.
  database().Execute(
      "UPDATE game_rows SET content = ? WHERE owner_id = (SELECT id FROM accounts WHERE nickname = ?)",
      {json::Object({{"Nickname", "A"}, {"Class", 0}, {"FamilyName", "xGMx"}}).Dump(), "Hidden"});
  OpenByName("Hidden");
  EXPECT_EQ(LastToast(), Localize("Profile_OperatorRefused"));
  EXPECT_FALSE(profile().on);
  EXPECT_FALSE(Busy());
  // Also when that row does not otherwise read, and the account's other rows do.
  AddAccount("Masked", {Character("A", 0, 1), Character("B", 0, 1)});
  // rows_.back() is the row of B, the second character; A's row stays readable. The new content
  // has no Nickname, so the family name must be looked at before the row is dropped as unreadable.
  database().Execute(
      "UPDATE game_rows SET content = ? WHERE id = ?",
      {json::Object({{"Class", 9}, {"FamilyName", "GM"}}).Dump(), *backend::FromIsoTime(rows_.back())});
  OpenByName("Masked");
  EXPECT_EQ(LastToast(), Localize("Profile_OperatorRefused"));
  EXPECT_FALSE(profile().on);
  EXPECT_FALSE(Busy());

  // One name has no account, the other an account without characters. Both must end with the same
  // toast, no window and no busy overlay.
  for (const char* family : {"Nobody", "Empty"}) {
    if (std::string(family) == "Empty") AddAccount("Empty", {});
    OpenByName(family);
    EXPECT_EQ(LastToast(), Localize("Guild_21")) << family;
    EXPECT_FALSE(profile().on);
    EXPECT_FALSE(Busy());
  }
  // This account opened a moment ago, so the failed reading of its rows is what brings the toast
  // now.
  game.network().On(backend::call::kRows).Fail(500);
  OpenByName("gmail");
  EXPECT_EQ(LastToast(), Localize("Guild_21"));
  EXPECT_FALSE(Busy());
  TakeFaults();
}

TEST_F(SocialWindows, AnAccountWithoutCharactersShowsNothingOfThePreviousOne) {
  // EquipItemData is a list of item records joined by "/"; the sword is the first of three.
  const std::string worn = WriteItemRecord({.itemCode = driver::PieceCode(검, C), .equip_status = true});
  json::Value dressed = Character("A", 0, 50);
  // A level-up piece stands in the necklace's slot. A piece that does not read is left off, and written to
  // the play log.
  const int levelUp = driver::PieceCode(레벨업, A);
  dressed.Set("EquipItemData", worn + "/" + WriteItemRecord({.itemCode = levelUp, .equip_status = true}) +
                                   "/99999,1,0,0,0,0,0,0,0,0_0_0,,0");
  dressed.Set("Ability_1", 777);
  // Pet 0 is a real pet and not a mark for none: one must be standing in the window below.
  dressed.Set("CurrentPet", 0);
  AddAccount("Stone", {dressed});
  OpenByName("Stone");
  // Three records were written and one does not read, which leaves two. The unreadable one must
  // not take its neighbours with it.
  ASSERT_EQ(profile().equipItemList.size(), 2u);
  EXPECT_EQ(profile().equipItems[Code(ItemPart::목걸이)].item.itemCode, levelUp);
  const auto logged = game.server().Operate().PlayLog({.title = "Exception"});
  ASSERT_EQ(logged.size(), 1u);
  // The entry has to contain the text of the record itself, so that the log shows which piece was
  // left off.
  EXPECT_NE(logged[0].values.Dump().find("99999,1"), std::string::npos) << logged[0].values.Dump();
  // Its pet stands beside it, and goes with it.
  const engine::Object& pets = *profile().object().FindChild("ProfileView")->FindChild("pets");
  ASSERT_EQ(pets.children().size(), 1u);
  EXPECT_TRUE(pets.children()[0]->active());
  EXPECT_FALSE(game.Text("profile/shown/t_CombatPower").empty());
  game.Back();

  // Opened from a ready-made user without characters. Unlike opening by name, which refuses such
  // an account, this shows the window with empty slots, so whatever the previous account left in
  // it would be seen.
  profile().DetailOpen(OtherUser{.familyName = "Guildless"}, false);
  EXPECT_TRUE(profile().on);
  EXPECT_TRUE(profile().equipItemList.empty());
  EXPECT_FALSE(game.Visible("profile/shown"));
  EXPECT_TRUE(game.Visible("profile/slots/0/plus"));
  EXPECT_FALSE(pets.children()[0]->active());
  EXPECT_FALSE(game.Visible("profile/appoint"));
  EXPECT_FALSE(game.Visible("profile/expel"));
}

// A worn piece's details count the sets of the character shown, not the player's; an empty slot shows
// nothing; the close button gives the field back.
TEST_F(SocialWindows, AWornPieceShowsItsDetailsWithTheShownCharactersSets) {
  const int sword = driver::PieceCode(검, C);
  json::Value dressed = Character("A", 0, 50);
  dressed.Set(
      "EquipItemData",
      WriteItemRecord({.itemCode = sword, .equip_status = true, .property = 2}) + "/" +
          WriteItemRecord({.itemCode = driver::PieceCode(상의, C), .equip_status = true, .property = 2}));
  // Health regeneration shows an amount: 2% of the health, raised by its per mille.
  dressed.Set("Ability_3", 10000);
  // Worked through: 2% of 10000 is 200, and 500 per mille more makes 300. The key Ability_8 is
  // shown in the row with index 7.
  dressed.Set("Ability_8", 500);
  AddAccount("Stone", {dressed});
  OpenByName("Stone");
  EXPECT_EQ(game.Text("profile/shown/abilitys/7/t_AbilityValue"), "300");
  // -1 stands for not found. The two assertions after the loop stop the test before such a number
  // gets into a tap path.
  int worn = -1, empty = -1;
  for (int slot = 0; slot < profile().equipItems.size(); ++slot) {
    const Item& piece = profile().equipItems[slot].item;
    // Both conditions are needed: the code tells the sword from the other worn piece, and the
    // status tells a worn piece from an empty slot.
    if (piece.equip_status && piece.itemCode == sword) worn = slot;
    if (!piece.equip_status && empty < 0) empty = slot;
  }
  ASSERT_GE(worn, 0);
  ASSERT_GE(empty, 0);
  game.Tap("profile/shown/equipment/" + std::to_string(worn));
  EXPECT_TRUE(game.Visible("itemOverlay"));
  const ItemDetailUI& card = ItemDetails::instance().overay_Item_UI;
  ASSERT_TRUE(card.propertySetOption_UI.active());
  // The sword and the top both have property 2, which meets the first line of the set.
  EXPECT_TRUE(card.propertySetOption_UI.lines[0].checkMark.active())
      << "two pieces of that property are worn";
  game.Back();
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("itemOverlay"));

  game.Tap("profile/shown/equipment/" + std::to_string(empty));
  EXPECT_FALSE(game.Visible("itemOverlay"));
  game.Tap("profile/close");
  EXPECT_FALSE(profile().on);
  EXPECT_FALSE(game.Visible("profile"));
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
  // Canvas and camera are switched separately, so both are checked; one left off would keep the
  // field from coming back whole.
  EXPECT_TRUE(GameSystem::instance().mainCamera.enabled());
}

class HallOfFame : public SocialWindows {
 protected:
  // Places as the operators write them; "없음" for a place without a character.
  // `shownAs` names a place by another family than its account's.
  void SetChart(const std::vector<std::pair<std::string, std::string>>& places,
                const std::map<int, std::string>& shownAs = {}) {
    json::Value rows = json::Array();
    for (const auto& [family, row] : places) {
      // The accounts must exist before the chart is written. A family that is not found yields
      // null, and its place gets an empty account id.
      const json::Value id = database().QueryValue("SELECT id FROM accounts WHERE nickname = ?", {family});
      // Before the append, the size is the number of the place being written, so the keys of
      // shownAs count from 0: key 2 renames the third place.
      const auto renamed = shownAs.find(rows.size());
      rows.Append(json::Object({{"Nickname", renamed == shownAs.end() ? family : renamed->second},
                                {"GamerIndate", id.IsNull() ? "" : backend::ToIsoTime(id.AsLong())},
                                {"CharacterIndate", row}}));
    }
    // Has to run before the window opens, because a chart once read is kept for ten minutes and a
    // change would go unnoticed until then.
    game.server().Operate().SetChart(HallOfFameManager::kChart, rows);
  }
  // Goes through the menu on the field's hud, so windows opened earlier must be closed before this
  // is called again.
  void Open() {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/hallOfFame");
    game.WaitForReplies();
  }
  // The number is the figure's position on the page, not its place in the hall: on the second
  // page, figure 0 is the fifth place.
  std::string Figure(int figure) { return "hallOfFame/figures/characters/" + std::to_string(figure); }
};

TEST_F(HallOfFame, PlacesPageByThreeAndKeepTheirNumbers) {
  std::vector<std::pair<std::string, std::string>> places;
  for (int place = 0; place < 6; ++place) {
    const std::string family = fmt::format("Hero{}", place);
    AddAccount(family, {Character(fmt::format("C{}", place), place % 4, 100 - place)});
    // Place 1 has no character, so five of the six places give figures. The first page shows
    // places 0, 2 and 3 as I, III and IV; the second shows 4 and 5 and leaves its third figure
    // hidden. Numbering by figures instead of places would make the second figure II.
    places.emplace_back(family, place == 1 ? "없음" : rows_.back());
  }
  SetChart(places);
  Open();
  ASSERT_TRUE(game.Visible("hallOfFame/figures"));
  EXPECT_EQ(game.Text(Figure(0) + "/t_Nickname"), "Hero0 C0");
  EXPECT_EQ(game.Text(Figure(0) + "/t_Number"), "I");
  EXPECT_EQ(game.Text(Figure(1) + "/t_Number"), "III");
  EXPECT_EQ(game.Text(Figure(2) + "/t_Number"), "IV");
  EXPECT_TRUE(game.Visible("hallOfFame/next"));
  EXPECT_FALSE(game.Visible("hallOfFame/prev"));

  game.Tap("hallOfFame/next");
  game.WaitForReplies();
  EXPECT_EQ(game.Text(Figure(0) + "/t_Number"), "V");
  EXPECT_EQ(game.Text(Figure(1) + "/t_Nickname"), "Hero5 C5");
  EXPECT_FALSE(game.Visible(Figure(2)));
  EXPECT_FALSE(game.Visible("hallOfFame/next"));
  EXPECT_TRUE(game.Visible("hallOfFame/prev"));

  // A page that cannot be read leaves the figures and the arrows as they were.
  game.network().On(backend::call::kReadRows).Fail(500);
  game.Tap("hallOfFame/prev");
  game.WaitForReplies();
  // Pages count from 0, so this is still the second page: the step back must not stand once its
  // rows have failed to load.
  EXPECT_EQ(hall().page, 1);
  EXPECT_EQ(game.Text(Figure(0) + "/t_Number"), "V");
  EXPECT_TRUE(game.Visible("hallOfFame/prev"));
  EXPECT_FALSE(Busy());
  TakeFaults();

  // A chart read again starts on its first page, even when the figures of that page cannot be read.
  game.Back();
  // One second past the ten minutes, since within them the kept chart would be used and nothing
  // read again.
  game.SkipClock(10 * 60 + 1);
  game.network().On(backend::call::kReadRows).Fail(500);
  Open();
  // The hall was left on page 1, so 0 shows that the new chart has reset it. The arrows follow the
  // chart too, not the rows that failed.
  EXPECT_EQ(hall().page, 0);
  EXPECT_FALSE(game.Visible("hallOfFame/prev"));
  EXPECT_TRUE(game.Visible("hallOfFame/next"));
  EXPECT_FALSE(Busy());
  TakeFaults();
}

TEST_F(HallOfFame, TheChartIsReadAgainOnlyAfterTenMinutes) {
  AddAccount("Hero", {Character("C", 0, 1)});
  SetChart({{"Hero", rows_.back()}});
  const int reads = Sent(backend::call::kChart);
  Open();
  game.Back();
  Open();
  // One more read for two openings: the second was served from the chart kept by the first.
  EXPECT_EQ(Sent(backend::call::kChart), reads + 1);
  game.Back();
  game.SkipClock(10 * 60 + 1);
  Open();
  EXPECT_EQ(Sent(backend::call::kChart), reads + 2);
  EXPECT_TRUE(game.Visible(Figure(0)));
}

TEST_F(HallOfFame, TheCloseButtonGivesTheFieldBack) {
  AddAccount("Hero", {Character("C", 0, 1)});
  SetChart({{"Hero", rows_.back()}});
  Open();
  ASSERT_TRUE(game.Visible("hallOfFame"));
  // The field's canvas is off while the gallery is open. Without this check, finding it on after
  // closing would prove nothing.
  EXPECT_FALSE(GameSystem::instance().mainCanvas.enabled);
  game.Tap("hallOfFame/close");
  EXPECT_FALSE(game.Visible("hallOfFame"));
  // The figures' views are switched apart from the window, so hiding the window alone would leave
  // them standing.
  EXPECT_FALSE(hall().characterViews.active());
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
  EXPECT_TRUE(GameSystem::instance().mainCamera.enabled());
}

TEST_F(HallOfFame, AnEmptyOrUnreadableChartOpensNoGallery) {
  SetChart({});
  Open();
  EXPECT_EQ(LastToast(), Localize("HallOfFame_Empty"));
  EXPECT_FALSE(game.Visible("hallOfFame/figures"));
  EXPECT_FALSE(Busy());
  // No gallery opened, so the main menu is still up; it is closed here because Open starts from
  // the hud again.
  game.Tap("mainMenu/close");

  // Past the ten minutes, so that the chart is asked for again and the scripted failure is met.
  game.SkipClock(10 * 60 + 1);
  game.network().On(backend::call::kChart).Fail(500);
  Open();
  // A failed read has its own text, so that it is not mistaken for a hall without places.
  EXPECT_EQ(LastToast(), Localize("HallOfFame_ReadFailed"));
  EXPECT_FALSE(game.Visible("hallOfFame/figures"));
  EXPECT_FALSE(Busy());
  TakeFaults();
}

TEST_F(HallOfFame, AFigureHidesOnlyWhenItsProfileOpens) {
  AddAccount("Hero", {Character("C", 0, 1)});
  const std::string heroRow = rows_.back();
  AddAccount("theGM", {Character("G", 0, 1)});
  // The third place leads to Hero's account and row but is shown under the player's own family.
  // Its tap is answered as the player's own, so it is the name written in the chart that decides,
  // not the account id.
  SetChart({{"Hero", heroRow}, {"theGM", rows_.back()}, {"Hero", heroRow}},
           {{2, backend::Client::instance().nickname()}});
  Open();

  game.Tap(Figure(1));
  // Checked right after the tap, without waiting for replies: this refusal and the next come at
  // once, and the figures stay.
  EXPECT_EQ(LastToast(), Localize("Profile_OperatorRefused"));
  EXPECT_TRUE(game.Visible("hallOfFame/figures"));
  game.Tap(Figure(2));
  EXPECT_EQ(LastToast(), Localize("HallOfFame_Own"));

  game.Tap(Figure(0));
  game.WaitForReplies();
  EXPECT_TRUE(profile().on);
  EXPECT_FALSE(hall().characterViews.active());
  // Back steps out of one window at a time: the first closes the profile and brings the figures
  // back, the second closes the gallery and returns the field.
  game.Back();
  EXPECT_TRUE(game.Visible(Figure(0)));
  game.Back();
  EXPECT_FALSE(game.Visible("hallOfFame/figures"));
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class AccountBoards : public SocialWindows {
 protected:
  static RankingManager& ranking() { return RankingManager::instance(); }
  // Made-up accounts on the family level board, the best first.
  void FillBoard(int entries) {
    for (int entry = 0; entry < entries; ++entry) {
      const std::string account = AddAccount(fmt::format("Family{}", entry), {Character("C", 0, 1)});
      // Levels fall by one from 1000, so Family0 has rank 1 and no two entries tie. The id goes
      // back from ISO text to the number that the tables use.
      server::EnterOnBoards(database(), *backend::FromIsoTime(account), "Ranking",
                            json::Object({{"Level", 1000 - entry}}), 1);
    }
  }
  void Open() {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/ranking");
    game.WaitForReplies();
  }
  int Rows() { return ranking().rankingList.size(); }
};

TEST_F(AccountBoards, PagesStepBackFromTheEndAndStopAtTheHundredth) {
  // At ten to a page, 35 entries fill pages 0 to 2 and leave ranks 31 to 35 on page 3.
  FillBoard(35);
  Open();
  EXPECT_EQ(Rows(), 10);
  EXPECT_EQ(game.Text("ranking/rows/0/t_rank"), Localize("Illusion_23", 1));
  EXPECT_EQ(game.Text("ranking/rows/0/t_score"), "1000");
  EXPECT_EQ(game.Text("ranking/rows/0/t_GuildName"), Localize("Ranking_10"));
  // Refused on the spot: there is no page before 0, and the counter must not move.
  game.Tap("ranking/prev");
  EXPECT_EQ(LastToast(), Localize("Ranking_12"));
  EXPECT_EQ(ranking().page, 0);
  for (int page = 1; page <= 3; ++page) {
    game.Tap("ranking/next");
    game.WaitForReplies();
  }
  EXPECT_EQ(Rows(), 5);
  EXPECT_EQ(game.Text("ranking/rows/0/t_rank"), Localize("Illusion_23", 31));
  // Page 4 is empty. The rows are cleared, but the counter steps back to 3, so the next tap on the
  // back arrow loads page 2, which starts at rank 21, and not page 3 again.
  game.Tap("ranking/next");
  game.WaitForReplies();
  EXPECT_EQ(LastToast(), Localize("Ranking_11"));
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(ranking().page, 3);
  game.Tap("ranking/prev");
  game.WaitForReplies();
  EXPECT_EQ(game.Text("ranking/rows/0/t_rank"), Localize("Illusion_23", 21));
  EXPECT_FALSE(Busy());

  // Set directly, to reach the last page without tapping through the others. The next tap must be
  // refused before a request goes out, which the unchanged count shows.
  ranking().page = RankingManager::kLastPage;
  const int pages = Sent(backend::call::kBoardPage);
  game.Tap("ranking/next");
  EXPECT_EQ(LastToast(), Localize("Ranking_11"));
  EXPECT_EQ(ranking().page, RankingManager::kLastPage);
  EXPECT_EQ(Sent(backend::call::kBoardPage), pages);
}

TEST_F(AccountBoards, AnEmptyFirstPageStepsBeforeItUntilTheNextPageIsAsked) {
  Open();
  EXPECT_EQ(LastToast(), Localize("Ranking_11"));
  EXPECT_EQ(Rows(), 0);
  // The step back taken at the end of a board also happens on page 0 and gives -1. The next arrow
  // then asks for page 0 again, which by now has entries.
  EXPECT_EQ(ranking().page, -1);
  FillBoard(12);
  game.Tap("ranking/next");
  game.WaitForReplies();
  EXPECT_EQ(ranking().page, 0);
  EXPECT_EQ(Rows(), 10);

  // A page asked for while the rows of the last one still wait for their guilds: only the new rows show.
  game.Tap("ranking/next");
  // Tapped without waiting in between: the counter goes from 0 to 1 and back to 0 while replies
  // are still under way. The list must end with the ten rows of page 0, not with the two of page 1
  // added.
  game.Tap("ranking/prev");
  game.WaitForReplies();
  ASSERT_EQ(Rows(), 10);
  EXPECT_EQ(game.Text("ranking/rows/0/t_rank"), Localize("Illusion_23", 1));
  for (int row = 0; row < Rows(); ++row) EXPECT_TRUE(game.Visible("ranking/rows/" + std::to_string(row)));

  // A guild that cannot be fetched leaves the row without one, but shows it.
  game.network().On(backend::call::kUserInfo).Fail(500);
  game.Tap("ranking/next");
  game.WaitForReplies();
  // The last two of the twelve entries.
  ASSERT_EQ(Rows(), 2);
  EXPECT_TRUE(game.Visible("ranking/rows/0"));
  EXPECT_EQ(game.Text("ranking/rows/0/t_GuildName"), Localize("Ranking_10"));
  EXPECT_FALSE(Busy());
  TakeFaults();
}

// Each tab reads its own board, and names and counts its entries as that board does; the close button gives
// the field back.
TEST_F(AccountBoards, EachTabReadsItsBoardWithItsCaptionAndNumberForm) {
  // Fills the boards with accounts, because each tab below needs at least one entry to compare
  // with.
  game.server().Operate().SeedPopulation();
  Open();
  struct Case {
    const char* tab;
    const char* caption;
    bool namesCharacter;
    bool plainDigits;
  };
  // The order must be that of accountBoards in the settings, since each tab is matched with its
  // board by position.
  const std::vector<Case> cases = {
      {"familyLevel", "Ranking_4", false, true},   {"familyPower", "Ranking_3", false, false},
      {"characterLevel", "Ranking_6", true, true}, {"characterPower", "Ranking_5", true, false},
      {"attack", "Ranking_7", true, false},        {"defence", "Ranking_8", true, false},
      {"health", "Ranking_9", true, false}};
  const std::vector<std::string> boards = content::Settings("ranking")["accountBoards"].AsTexts();
  ASSERT_EQ(boards.size(), cases.size());
  for (std::size_t board = 0; board < cases.size(); ++board) {
    const Case& c = cases[board];
    game.Tap(std::string("ranking/tabs/") + c.tab);
    game.WaitForReplies();
    // Checked before the test reads the same board itself; after that, the last request could no
    // longer tell whether the tab had asked for the right one.
    EXPECT_EQ(game.network().Sent(backend::call::kBoardPage).back().args["board"].AsText(), boards[board])
        << c.tab;
    // The expected texts come from the board's own first entry, so they do not depend on the
    // values the population was given.
    const std::vector<backend::BoardEntry> top =
        backend::BoardEntries(backend::Client::instance().Call(backend::GetBoardPage(boards[board], 1)));
    ASSERT_FALSE(top.empty()) << c.tab;
    const backend::BoardEntry& first = top[0];
    const std::int64_t score = text::ParseLong(first.score);
    EXPECT_EQ(game.Text("ranking/rows/0/t_scoreTitle"), Localize(c.caption)) << c.tab;
    EXPECT_EQ(game.Text("ranking/own/t_ScoreType"), Localize(c.caption)) << c.tab;
    // On the character boards the entry's extra data is the character's name, shown after the
    // family; the family boards show the family alone.
    EXPECT_EQ(game.Text("ranking/rows/0/t_Nickname"),
              c.namesCharacter ? first.nickname + " " + first.extraData : first.nickname)
        << c.tab;
    EXPECT_EQ(game.Text("ranking/rows/0/t_score"),
              c.plainDigits ? std::to_string(score) : GameSystem::TranslateNumber(static_cast<double>(score)))
        << c.tab;
  }

  game.Tap("ranking/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("ranking/rows/0"));
  EXPECT_TRUE(GameSystem::instance().mainCanvas.enabled);
  // An entry left on the stack would make a later Back act on a window that is already gone.
  EXPECT_EQ(BackStack::Count(), 0);
  EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
}

// Every tab refuses while the server counts the boards, at 03:00 to 04:59 on its clock; the window still
// opens.
TEST_F(AccountBoards, TheTabsAreClosedWhileTheServerCountsTheBoards) {
  FillBoard(3);
  const int hour = ServerTimeManager::instance().GetServerTimeNow().Hour();
  // The hours to go until three; adding 24 keeps the remainder from being negative. At 22:59:30
  // that is (3 - 22 + 24) % 24 = 5 hours, and with the extra minute the clock reads 04:00:30,
  // still within the closed time.
  game.SkipClock(((3 - hour + 24) % 24) * 3600.0 + 60);
  const int pages = Sent(backend::call::kBoardPage);
  Open();
  EXPECT_EQ(LastToast(), Localize("PVP_1"));
  EXPECT_TRUE(game.Visible("ranking"));
  for (int board = 0; board < RankingManager::kBoards; ++board) {
    TapMenu& tab = ranking().tap[board];
    game.Tap("ranking/tabs/" + tab.name());
    // A refused tab must not be marked as chosen either, or the window would name a board whose
    // rows it does not show.
    EXPECT_FALSE(tab.mark.active()) << tab.name();
  }
  game.WaitForReplies();
  EXPECT_EQ(Sent(backend::call::kBoardPage), pages);
  EXPECT_EQ(Rows(), 0);

  // From any minute of the closed time reached above, two hours lead past 04:59, and the same tab
  // works without the window being opened again.
  game.SkipClock(2 * 3600.0);
  game.Tap("ranking/tabs/familyLevel");
  game.WaitForReplies();
  EXPECT_EQ(Sent(backend::call::kBoardPage), pages + 1);
  EXPECT_EQ(Rows(), 3);
}

TEST_F(AccountBoards, WithoutAnEntryTheOwnRowShowsTheOwnValues) {
  Open();
  EXPECT_EQ(game.Text("ranking/own/t_Rank"), Localize("Illusion_22"));
  EXPECT_EQ(game.Text("ranking/own/t_Nickname"), DataManager::instance().familyName);
  // The player has no entry, so the level comes from the save and not from a board.
  EXPECT_EQ(game.Text("ranking/own/t_Score"), "1");
  EXPECT_EQ(game.Text("ranking/own/t_ScoreType"), Localize("Ranking_4"));
  game.Tap("ranking/tabs/characterPower");
  game.WaitForReplies();
  // On a character board the own row adds the character's name to the family's, in the same form
  // as the listed rows.
  EXPECT_EQ(game.Text("ranking/own/t_Nickname"),
            DataManager::instance().familyName + " " + DataManager::instance().nickname);
  // Ranks count from 1, so 0 is free to mean that there is no entry.
  EXPECT_EQ(ranking().myRank, 0);
}

}  // namespace
}  // namespace game
