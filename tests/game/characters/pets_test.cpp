/*
 * Exercises pets from egg to follower: boxes give eggs, eggs hatch into copies, spare copies are
 * merged, and owned kinds have their option lines rerolled or are summoned. The managers share one
 * set of pet records, so a test may add pets by a direct call and then check the window, the
 * ability totals or the save. Chance is pinned by fixing or scripting the random source for a
 * given range just before the draw. Kinds are addressed by code throughout, both in the records
 * and when their slots are tapped.
 */
#include "game/characters/pets/egg_boxes.h"
#include "game/characters/pets/egg_manager.h"
#include "game/characters/pets/egg_page.h"
#include "game/characters/pets/pet_book_manager.h"
#include "game/characters/pets/pet_controller.h"
#include "game/characters/pets/pet_synthetic_manager.h"
#include "game/characters/pets/pet_window.h"
#include "game/inventory/inventory_manager.h"
#include "game/shell/media/camera_controller.h"
#include "game/tables/pets/pet_option_db.h"
#include "game/tables/world/map_db.h"
#include "platform/device/device.h"
#include "support/misc_item_test.h"

namespace game {
namespace {

using enum EtcItems;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// Kinds of the first theme, whose code is their grade, and two more.
constexpr int kCommon = 0, kRare = 2, kLegendary = 5, kMythic = 6, kOtherCommon = 7, kOtherRare = 9;

class Pets : public support::MiscItemTest {
 protected:
  static EggManager& eggs() { return EggManager::instance(); }
  static PetSyntheticManager& synthesis() { return PetSyntheticManager::instance(); }
  static int OptionRows() { return static_cast<int>(PetOptionDB::instance().petOptions.size()); }
  // Counts copies, not kinds: a slot with a count of 3 adds 3.
  static int Copies() {
    int copies = 0;
    for (const PetSlot* slot : pets().havePetList) copies += slot->pet_Info->count;
    return copies;
  }

  // Adds the pets before the window opens, so that they are in its lists from the start; an empty
  // list just opens the given tab.
  void Own(const std::vector<Materials>& kinds, const std::string& tab = "management") {
    pets().PetAddWithList(kinds);
    OpenFromMenu("pets");
    game.Tap("pets/tabs/" + tab);
  }
  void TapPet(int code, int times = 1) {
    for (; times > 0; --times) game.Tap(pets().petList.at(code)->Path());
  }
  // Asks for more lines than any but a mythic pet has.
  void StartEndlessReroll() {
    game.Tap("pets/pages/management/details/auto");
    game.Tap("petAuto/lines/6");
    game.Tap("petAuto/start");
  }
};

// A pet has one line more than its grade number: six at grade 5, seven at grade 6. A further copy
// raises the count and leaves the lines alone.
TEST_F(Pets, LinesFollowTheGradeAndAreRolledOnlyForTheFirstCopy) {
  pets().PetAddWithList({{kLegendary, 1}, {kMythic, 2}});
  EXPECT_THAT(*Kind(kMythic).spawnOptions, testing::AllOf(SizeIs(7), Each(Field(&PetOption::value, 6))));
  EXPECT_THAT(*Kind(kLegendary).haveOptions,
              testing::AllOf(SizeIs(6), Each(Field(&PetOption::value, testing::Ge(4)))));
  const auto lines = Kind(kLegendary).haveOptions;
  pets().PetAddWithCode(kLegendary);
  EXPECT_EQ(Kind(kLegendary).haveOptions, lines);
  EXPECT_EQ(Kind(kLegendary).count, 2);
}

TEST_F(Pets, ARerollWalksTheWeightsAndOnlyTheSummonedKindAddsItsSummonLines) {
  // Totals before the first pet is owned, the base from which the gains below are measured.
  const auto bare = player().ability.total_Ability;
  Own({{kCommon, 1}});
  Give(소환수의서, 1);
  constexpr auto kKind = Code(Item_Ability_Type::보스데미지);
  const int first = pets().option_Probability[0];
  game.app().random().Fix(1, OptionRows(), kKind);
  // The scripted rolls sit on the edge of the first weight. With a weight of 40, a roll of 40
  // still picks value 0 and 41 picks value 1. The summon line is rolled first, so it gets 0 and
  // the owned line gets 1, saved as kind and value joined by an underscore.
  game.app().random().Script(0, pets().optionTotal[0], {first, first + 1});
  pets().OptionReset();
  EXPECT_EQ(storage::Load<std::string>(data().petSaveFile, "PetSpawnOption_0"), "11_0");
  EXPECT_EQ(storage::Load<std::string>(data().petSaveFile, "PetHaveOption_0"), "11_1");
  // The only scroll is spent, so this reroll is refused.
  pets().OptionReset();
  ExpectToast("Pet_10");

  const PetOptions& row = PetOptionDB::instance().petOptions[kKind];
  // The owned line counts as long as the pet is held, the summon line only while it is out; taking
  // the difference from the base isolates both.
  const auto gain = [&] { return player().ability.total_Ability[kKind] - bare[kKind]; };
  EXPECT_EQ(gain(), row.HaveValues[1]);
  game.Tap("pets/pages/management/details/summon");
  EXPECT_EQ(gain(), row.HaveValues[1] + row.SpawnValues[0]);
  game.Tap("pets/pages/management/details/dismiss");
  EXPECT_EQ(gain(), row.HaveValues[1]);
  CrashAndReturn();
  EXPECT_FALSE(player().pet);
}

TEST_F(Pets, SavedCodesOutsideTheirTablesAndUnownedKindsDoNoHarm) {
  storage::Save(data().petSaveFile, "CurrentPet", 700);
  storage::Save(data().petSaveFile, "PetCount_2", 1);
  // Three saved lines of which one is usable: the first names a kind outside the table, the second
  // a value outside its row. Only 3_1 remains, hence the single line expected in the window.
  storage::Save(data().petSaveFile, "PetHaveOption_2", "99_0/1_9/3_1");
  game.EnterMainScene();
  EXPECT_FALSE(player().pet);
  OpenFromMenu("pets");
  EXPECT_EQ(pets().window->lines.haveAbilitys.size(), 1);
  EXPECT_EQ(pets().window->lines.spawnAbilitys.size(), 0);
  pets().HaveInfoOpen();

  Give(소환수의서, 1);
  // Viewing a kind that is not owned is allowed, but a reroll is refused and must not cost the
  // scroll.
  pets().ViewChange(kMythic);
  pets().OptionReset();
  ExpectToast("Pet_8");
  EXPECT_EQ(Held(소환수의서), 1);
}

TEST_F(Pets, AnAutomaticRunSavesToTheServerFromThirtyRerolls) {
  Own({{kCommon, 1}});
  // Each reroll of this pet takes one scroll, so the scrolls given set the length of the run. 29
  // end just below the limit and save nothing, 30 reach it and save once.
  for (const auto& [scrolls, saves] : {std::pair{29, 0}, {30, 1}}) {
    Give(소환수의서, scrolls);
    StartEndlessReroll();
    game.WaitUntil([&] { return !game.Visible("pets/autoMark"); });
    ExpectToast("Potencial_10");
    EXPECT_EQ(ServerSaves(), saves);
  }
}

TEST_F(Pets, ARunEndsWithACancelAlsoAfterASecondStartAndWhenAnotherKindIsViewed) {
  Own({{kCommon, 1}, {kRare, 1}});
  Give(소환수의서, 500);
  // A toast alone would not prove the end of the run, so the scrolls are watched for a second to
  // show that nothing goes on spending them.
  const auto expectStopped = [&] {
    const std::int64_t left = Held(소환수의서);
    game.Wait(1);
    EXPECT_EQ(Held(소환수의서), left);
    ExpectToast("Potencial_7");
  };
  // The second start must not leave the first run going on its own, or one cancel would not stop
  // the spending.
  StartEndlessReroll();
  StartEndlessReroll();
  game.Tap("pets/autoMark/cancel");
  expectStopped();

  const auto lines = Kind(kCommon).haveOptions;
  StartEndlessReroll();
  // The tap moves the view to the common pet. The run must end there and not go on to overwrite
  // the lines of the newly viewed pet.
  TapPet(kCommon);
  expectStopped();
  EXPECT_EQ(Kind(kCommon).haveOptions, lines);
}

TEST_F(Pets, EggBoxesGiveThemesByTheirRolls) {
  struct Case {
    EtcItems box;
    int roll, theme;
  };
  // Draws between 0 and 2 are fixed too, so that the theme depends only on the box and the
  // scripted roll.
  game.app().random().Fix(0, 2, 1);
  // Low rolls give the higher themes, and several rows sit on both sides of a limit: for the first
  // box 9 gives theme 5 and 10 gives theme 3.
  for (const Case& example : {Case{일반알상자, 9, 5},
                              {일반알상자, 10, 3},
                              {일반알상자, 1000, 1},
                              {고급알상자, 0, 6},
                              {고급알상자, 109, 5},
                              {고급알상자, 110, 3},
                              {최고급알상자, 9, 7},
                              {최고급알상자, 50, 6},
                              {최고급알상자, 110, 5},
                              {영웅알상자, 500, 7},
                              {전설알상자, 0, 8},
                              {신화알상자, 0, 9}}) {
    game.app().random().Script(0, kEggRolls, {example.roll, example.roll});
    // Two equal rolls must come back as one entry with a count of 2, not as two entries.
    EXPECT_THAT(DrawEggs(Row(example.box), 2), ElementsAre(Materials{example.theme, 2}))
        << NameOf(example.box);
  }

  Give(골드상자, 1);
  // A box without eggs is left alone: it is not used up and no reveal opens.
  eggs().EggAddByBox(Row(골드상자), 1);
  EXPECT_EQ(Held(골드상자), 1);
  EXPECT_FALSE(reveal().active());
}

TEST_F(Pets, HatchingAllIsBoundByIncubatorsAndMovesOnToTheNextTheme) {
  driver::JumpToQuest(game, 20);
  Quest& goal = Accept(MainQuest(), {Quest_Type::소환수부화, 1, 4});
  // Starting at 2 of 4 shows the cap: three hatched eggs would make 5, but the count stops at 4.
  goal.questCount = 2;
  eggs().EggAddWithCode(1, 5);
  eggs().EggAddWithCode(4, 1);
  Own({}, "eggs");
  const auto press = [&](const std::string& button) { game.Tap("pets/pages/eggs/details/" + button); };
  press("hatch");
  ExpectToast("Pet_5");
  press("hatchAll");
  ExpectToast("Pet_3");

  Give(부화기, 3);
  EXPECT_TRUE(game.Visible("pets/tabs/eggs/alert"));
  press("hatchAll");
  EXPECT_EQ(Revealed(), 3);
  EXPECT_EQ(MapDB::instance().mapThemes[1].eggCount, 2);
  EXPECT_EQ(goal.questCount, 4);
  // Two eggs are left, but without incubators there is nothing to do, so the alert goes out.
  EXPECT_FALSE(game.Visible("pets/tabs/eggs/alert"));
  DismissReveal();

  Give(부화기, 9);
  press("hatchAll");
  // The two remaining eggs of theme 1 use two of the nine incubators. The egg of theme 4 is not
  // hatched along with them; the view only moves on to it.
  EXPECT_EQ(Held(부화기), 7);
  EXPECT_EQ(Copies(), 5);
  EXPECT_THAT(pets().havePetList, Each(Field(&PetSlot::pet_Info, Field(&Pet::themeCode, 1))));
  EXPECT_EQ(eggs().currentViewCode, 4);
}

TEST_F(Pets, SynthesisTakesWholeGroupsOfSpareCopiesOfOneGrade) {
  Own({{kCommon, 2}, {kRare, 4}, {kOtherRare, 5}}, "synthesis");
  const auto start = [&] { game.Tap("pets/pages/synthesis/start"); };
  const auto results = [&] { return game.Text("pets/pages/synthesis/t_SyntheticCount"); };
  EXPECT_EQ(results(), "X0");
  // Three copies make one result. One copy of each kind has to stay, so three taps use up all the
  // spares of the four rare pets.
  TapPet(kRare, 3);
  EXPECT_EQ(results(), "X1");
  // The used-up kind drops out of the list, and so does the common one, because the picks must
  // share a grade.
  EXPECT_FALSE(pets().petList[kRare]->active() || pets().petList[kCommon]->active());
  // A fourth pick breaks the group of three, so starting is refused until one is taken back; only
  // then is the gold checked.
  TapPet(kOtherRare);
  start();
  ExpectToast("Pet_13");
  game.Tap("pets/pages/synthesis/materials/0");
  start();
  ExpectToast("FOG_18");

  // A second tap on the tab drops the picks along with their counts.
  game.Tap("pets/tabs/synthesis");
  Give(골드, 40001);
  start();
  ExpectToast("Pet_13");

  // The rare kinds have 3 + 4 = 7 spares, of which 6 are taken as two whole groups. The single
  // common spare cannot form one.
  game.Tap("pets/pages/synthesis/all");
  EXPECT_THAT(synthesis().materials, SizeIs(6));
  EXPECT_EQ(results(), "X2");
  const int chance = synthesis().probability[kRare];
  // A roll below the chance succeeds and one equal to it fails, so the first result is a grade 고대
  // pet and the second stays at 희귀.
  game.app().random().Script(0, 100, {chance - 1, chance});
  synthesis().Synthetic();
  // Each result costs 20,000, which leaves 1 of the 40,001.
  EXPECT_EQ(Held(골드), 1);
  EXPECT_EQ(Copies(), 11 - 6 + 2);
  EXPECT_EQ(Kind(reveal().box_Items[0].petCode).grade, PetGrade::고대);
  EXPECT_EQ(Kind(reveal().box_Items[1].petCode).grade, PetGrade::희귀);
}

TEST_F(Pets, TheListSortsByGradeAndTheBookBrightensWithTheFirstCopy) {
  Own({{kRare, 1}, {kMythic, 1}, {kOtherCommon, 1}});
  // The first press of the sort button puts the lowest grade on top, the second the highest.
  // Returning to the management tab views whichever pet is first.
  for (int top : {kOtherCommon, kMythic}) {
    game.Tap("pets/pages/list/sort");
    game.Tap("pets/tabs/management");
    EXPECT_EQ(pets().currentViewCode, top);
  }
  game.Tap("pets/tabs/book");
  const ui::Image& picture = PetBookManager::instance().petList.at(kCommon)->card.image;
  EXPECT_EQ(picture.tint.r, 0.5f);
  // The copy arrives while the book is open, so the card has to refresh without being reopened.
  pets().PetAddWithCode(kCommon);
  EXPECT_EQ(picture.tint, engine::kWhite);
}

TEST_F(Pets, TheOtherControlsOfTheWindowLeadWhereTheySay) {
  OpenFromMenu("pets");
  game.Tap("pets/pages/list/bonus");
  EXPECT_TRUE(game.Visible("petBonus/t_Nothing"));
  game.Back();
  // The first kind is viewed as soon as it comes.
  pets().PetAddWithList({{kRare, 1}});
  EXPECT_TRUE(game.Visible("pets/pages/management/details/summon"));
  game.Tap("pets/pages/list/bonus");
  EXPECT_FALSE(game.Visible("petBonus/t_Nothing"));
  game.Back();

  // The book shows kinds that are not owned; the management page then views an owned one again.
  game.Tap("pets/tabs/book");
  game.Tap(PetBookManager::instance().petList.at(kOtherCommon)->Path());
  EXPECT_EQ(game.Text("pets/pages/book/details/t_Name"), Kind(kOtherCommon).name);
  game.Tap("pets/tabs/management");
  // The kind viewed in the book is not owned; summoning the rare pet proves that the page went
  // back to an owned one.
  game.Tap("pets/pages/management/details/summon");
  EXPECT_EQ(player().pet->code, kRare);

  Give(소환수의서, 3);
  // Without a connection the run must not start or spend scrolls. The check is put back before the
  // window is used further.
  device::Current().host.internetReachable = [] { return false; };
  game.Tap("pets/pages/management/details/auto");
  game.Tap("petAuto/start");
  ExpectToast("Artifact_1");
  device::Current().host.internetReachable = [] { return true; };
  game.Tap("petAuto/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("petAuto"));
  EXPECT_FALSE(game.Visible("pets/autoMark"));
  EXPECT_EQ(Held(소환수의서), 3);

  eggs().EggAddWithCode(0, 1);
  eggs().EggAddWithCode(3, 2);
  game.Tap("pets/tabs/eggs");
  game.Tap(eggs().eggList.at(3)->Path());
  EXPECT_EQ(game.Text("pets/pages/eggs/details/t_Count"), HeldText(2));
  // Their backgrounds are those of the items' details, not the pets' own.
  std::vector<std::string>& itemBackgrounds = InventoryManager::instance().background_Images;
  // The suffix makes these names differ from the other backgrounds, so a match below can only come
  // from this list.
  for (std::string& picture : itemBackgrounds) picture += "_detail";
  const int eggGrade = Code(MapDB::instance().mapThemes.at(3).eggGrade);
  for (const auto& [open, popup, grade] :
       {std::tuple<std::function<void()>, std::string, int>{[] { eggs().OpenDetails(3); }, "eggDetails",
                                                            eggGrade},
        {[] { pets().OpenDetails(kMythic); }, "petDetails", Code(Kind(kMythic).grade)}}) {
    open();
    EXPECT_EQ(game.Get<ui::Image>(popup + "/head/background").picture, itemBackgrounds.at(grade)) << popup;
    game.Tap(popup + "/close");
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible(popup)) << popup;
  }
  game.Tap("pets/tabs/management");
  game.Tap("pets/pages/list/bonus");
  game.Tap("petBonus/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("petBonus"));
  game.Tap("pets/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("pets"));
  EXPECT_EQ(BackStack::Count(), 0);
}

TEST_F(Pets, TheOneFollowerWaitsNearbyAndCatchesUpFromAfar) {
  Own({{kCommon, 1}, {kRare, 1}});
  // The rare pet is summoned first and the common one second, which must replace it instead of
  // adding a follower.
  for (int code : {kRare, kCommon}) {
    TapPet(code);
    game.Tap("pets/pages/management/details/summon");
  }
  game.Back();
  EXPECT_FALSE(pets().petList[kRare]->spawning);
  PetController& follower = *player().pet;
  EXPECT_EQ(follower.code, kCommon);
  // It stands beside the character as the camera sees them, not hidden behind.
  const engine::Vec3 aside = follower.object().position() - player().object().position();
  const engine::Vec3 view = engine::Normalized(engine::Flat(CameraController::instance().object().forward()));
  EXPECT_NEAR(glm::length(aside), 1.5, 0.01);
  // A dot product near zero means the offset is at a right angle to the camera's flattened view,
  // so the pet is to the side.
  EXPECT_NEAR(glm::dot(aside, view), 0, 0.01);

  const auto distanceAfterStartingAt = [&](float metres) {
    follower.PlaceAt(player().object().position() + engine::kForward * metres);
    game.Wait(2);
    return engine::Distance(follower.object().position(), player().object().position());
  };
  // At 3 metres the pet stays where it was put; at 3.6 it sets off and stops about 2.1 away. The
  // gap between the two distances keeps it from twitching at every small step.
  EXPECT_NEAR(distanceAfterStartingAt(3), 3, 0.01);
  EXPECT_NEAR(distanceAfterStartingAt(3.6f), 2.1, 0.15);
  driver::GoToMap(game, 1);
  EXPECT_LT(engine::Distance(follower.object().position(), player().object().position()), 2);
}

}  // namespace
}  // namespace game
