/*
 * Works the skill book through its on-screen controls and checks what it shows, charges and saves.
 * The tests set levels and goods directly, tap paths such as skills/details/register, and read the
 * outcome from labels, live objects and the stored file. The shortcut bar is compared as saved
 * text: five fields split by slashes, with X for an empty slot. Some tests restart or crash the
 * game to see what was really stored.
 */
#include "driver/story.h"
#include "game/characters/totals/ability_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "platform/engine/camera.h"
#include "skill_test.h"

namespace game {
namespace {

constexpr const char* kLevelUp = "skills/details/levelUp";

class SkillBookTest : public SkillTest {
 protected:
  void SetUp() override { game.EnterMainScene(); }

  // The value of one of the details' rows, now and at the next level.
  std::string Row(const std::string& name) {
    // A row that is not shown gives the word hidden, so one comparison covers both its presence
    // and its two values.
    const std::string path = "skills/details/" + name;
    return game.Visible(path) ? game.Text(path + "/value") + " > " + game.Text(path + "/next") : "hidden";
  }
  // Slots count from 1 here and from 0 in the picker: slot 3 taps skills/picker/slots/2. The skill
  // stays selected, so a later tap on remove applies to it.
  void Register(int id, int slot) {
    Select(id);
    game.Tap("skills/details/register");
    game.Tap(fmt::format("skills/picker/slots/{}", slot - 1));
  }
};

TEST_F(SkillBookTest, OpensOnTheClassGradeAndGivesTheFieldBack) {
  const GameSystem& hub = GameSystem::instance();
  player().classGrade = 2;
  game.Tap("hud/top/skills/open");
  EXPECT_EQ(skills().currentSkill->skill_Info.id, 7);
  EXPECT_TRUE(hub.skillCamera.live());
  EXPECT_FALSE(hub.mainCamera.enabled() || hub.mainCanvas.enabled);
  game.Back();
  EXPECT_FALSE(skills().IsOpen() || hub.skillCamera.live());
  EXPECT_TRUE(hub.mainCamera.enabled() && hub.mainCanvas.enabled);
  EXPECT_EQ(BackStack::Count(), 0);
}

TEST_F(SkillBookTest, ShowsValuesNowAndAtTheNextLevel) {
  Select(4);
  EXPECT_EQ(Row("duration"), "0초 > 15초");
  EXPECT_EQ(Row("damage"), "hidden");
  EXPECT_FALSE(game.Visible("skills/details/register"));

  GiveSkill(4, 2);
  // GiveSkill does not go through the book, so the open page has to be redrawn.
  skills().Refresh();
  EXPECT_EQ(game.Text("skills/details/t_Name"), "전투 함성 Lv.2");
  EXPECT_EQ(game.Text("skills/details/t_Descript"), "15.5초 동안 주는 피해가 16% 증가합니다.");
  // One level takes 0.3 seconds off the cooldown and adds half a second of duration: 15 at level
  // 1, 15.5 at level 2.
  EXPECT_EQ(Row("cooltime"), "29.7초 > 29.4초");
  EXPECT_TRUE(game.Visible("skills/details/register"));

  Select(0);
  EXPECT_EQ(Row("passive"), "5 > " + Localize("Skill_152"));
  EXPECT_EQ(Row("mana"), "hidden");
  EXPECT_TRUE(game.Visible("skills/details/maxLevel"));
}

TEST_F(SkillBookTest, DotsFollowPointsAndClassGrade) {
  const auto lit = [this](const std::string& path) { return game.Get(path + "/alert").active(); };
  SetHolding(Goods::SkillPoint, 0);
  EXPECT_FALSE(lit("hud/top/skills/open"));
  // At its highest level skill 1 has nothing left to buy, so its dot stays dark despite the 50
  // points, while skill 2 lights its entry, its tab and the button that opens the book.
  GiveSkill(1, SkillOf(1).maxLevel);
  SetHolding(Goods::SkillPoint, 50);
  EXPECT_TRUE(lit("hud/top/skills/open") && lit("skills/tabs/1") && lit(driver::SkillEntry(2)));
  EXPECT_FALSE(lit("skills/tabs/0") || lit("skills/tabs/2") || lit(driver::SkillEntry(1)));
}

TEST_F(SkillBookTest, RefusesALevelAndSaysWhy) {
  struct Case {
    int id, level, points, levelAfter;
    const char* toast;
  };
  // The first four are refused outright. The last two stop part of the way: from level 27 with 9
  // points the hold buys 3 levels, reaches 30 and leaves 6 points; from level 0 with 3 points it
  // buys 3 and runs dry.
  for (const Case& one : {Case{7, 0, 9, 0, "Skill_155"}, Case{27, 0, 9, 0, "Skill_207"},
                          Case{1, 30, 9, 30, "Skill_154"}, Case{2, 0, 0, 0, "Skill_153"},
                          Case{1, 27, 9, 30, "Additional_217"}, Case{2, 0, 3, 3, "Additional_216"}}) {
    SCOPED_TRACE(one.toast);
    const Skill& skill = GiveSkill(one.id, one.level);
    SetHolding(Goods::SkillPoint, one.points);
    Select(one.id);
    game.Hold(kLevelUp, 2);
    EXPECT_EQ(LastToast(), Localize(one.toast));
    EXPECT_EQ(storage::Load(SkillFile(), skill.saveKey, 0), one.levelAfter);
    EXPECT_EQ(Holding(Goods::SkillPoint), one.points - (one.levelAfter - one.level));
  }
}

TEST_F(SkillBookTest, AnInterruptedHoldKeepsWhatItPaidFor) {
  const std::function<void()> interruptions[] = {[this] { game.Back(); },
                                                 [this] { game.app().Pause(), game.app().Resume(); },
                                                 [] { skills().all_SkillList[3]->Button(true); }};
  SetHolding(Goods::SkillPoint, 100);
  int bought = 0;
  std::int64_t attackBefore = ability().Total(Item_Ability_Type::공격력);
  for (const auto& interrupt : interruptions) {
    Select(1);
    game.Press(kLevelUp);
    game.Wait(0.9);
    interrupt();
    // Had the hold survived the interruption, this second would buy more than the 3 levels of the
    // first 0.9 seconds.
    game.Wait(1);
    bought += 3;
    EXPECT_EQ(storage::Load(SkillFile(), SkillOf(1).saveKey, 0), bought);
    EXPECT_EQ(caster().skillAbilitys[Code(SkillAbility::공격력)],
              SkillManager::GetAbilityValue(SkillOf(1), bought).value_Float);
    // The totals have followed already.
    const std::int64_t attack = ability().Total(Item_Ability_Type::공격력);
    EXPECT_GT(attack, attackBefore);
    // Recomputing all totals must change nothing, which shows that the purchases had already
    // brought them up to date.
    AbilityManager::instance().SetAll();
    EXPECT_EQ(ability().Total(Item_Ability_Type::공격력), attack);
    attackBefore = attack;
    game.Get<ui::Button>(kLevelUp).Release(false);
  }
  // After a crash only stored data counts: three rounds of 3 levels must come back as level 9,
  // with 91 points left.
  game.Crash();
  game.EnterMainScene();
  EXPECT_EQ(SkillOf(1).level, bought);
  EXPECT_EQ(Holding(Goods::SkillPoint), 100 - bought);
}

TEST_F(SkillBookTest, ASkillTakesOneSlotAndKeepsItWhileBusy) {
  GiveSkill(4);
  GiveSkill(5);
  Register(4, 3);
  EXPECT_EQ(SavedShortcuts(), "X/X/4/X/X");
  EXPECT_FALSE(game.Visible("skills/details/register"));

  Slot(3).DurationStart();
  game.Tap("skills/details/remove");
  EXPECT_EQ(LastToast(), Localize("Skill_161"));
  Register(5, 3);
  EXPECT_EQ(SavedShortcuts(), "X/X/4/X/X");

  caster().SkillAllInit();
  // The refused registration left the picker open with skill 5 selected, so a tap on the slot is
  // enough.
  game.Tap("skills/picker/slots/2");
  EXPECT_EQ(SavedShortcuts(), "X/X/5/X/X");
  EXPECT_EQ(SkillOf(4).slotNumber, 0);
  game.Tap("skills/details/remove");
  EXPECT_EQ(SavedShortcuts(), "X/X/X/X/X");
  EXPECT_EQ(Slot(3).skill, nullptr);
}

TEST_F(SkillBookTest, ThePickerAndTheResetGoAwayAloneAndChangeNothing) {
  struct Case {
    const char* opener;
    const char* window;
    const char* closer;
  };
  GiveSkill(4);
  SetHolding(Goods::Diamond, 400);
  for (const Case& one : {Case{"skills/details/register", "skills/picker", "skills/details/cancel"},
                          Case{"skills/details/register", "skills/picker", nullptr},
                          Case{"skills/reset", "skillReset", "skillReset/cancel"},
                          Case{"skills/reset", "skillReset", nullptr}}) {
    SCOPED_TRACE(std::string(one.window) + (one.closer ? " by its button" : " by the back key"));
    Select(4);
    game.Tap(one.opener);
    ASSERT_TRUE(game.Visible(one.window));
    // A null closer stands for the back key. Either way only the window may close: the book stays
    // open as the one entry on the back stack.
    one.closer ? game.Tap(one.closer) : game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible(one.window));
    EXPECT_TRUE(skills().IsOpen());
    EXPECT_EQ(BackStack::Count(), 1);
    EXPECT_TRUE(game.Visible("skills/details/register"));
    EXPECT_FALSE(game.Visible("skills/details/cancel"));
    EXPECT_EQ(SkillOf(4).level, 1);
    EXPECT_EQ(SkillOf(4).slotNumber, 0);
    EXPECT_EQ(Holding(Goods::Diamond), 400);
  }
  game.Back();
  EXPECT_FALSE(skills().IsOpen());
}

TEST_F(SkillBookTest, DamagedShortcutsLoadAsEmptySlots) {
  storage::Save(SkillFile(), "SkillShortcuts", "-1/5/?/5/1/6/-3");
  RestartGame();
  // Writes the loaded bar back so that it can be compared as text. Of the seven fields only the
  // first 5 survives: the negative number, the question mark, the repeated 5 and skill 1 become
  // empty, and fields past the fifth are dropped.
  skills().ShortcutsSave();
  EXPECT_EQ(SavedShortcuts(), "X/5/X/X/X");
}

TEST_F(SkillBookTest, AShortcutToASkillThatTheSheetsLackKeepsItsPlaceUntilAnotherSkillTakesIt) {
  GiveSkill(4);
  GiveSkill(5);
  storage::Save(SkillFile(), "SkillShortcuts", "99/X/X/120/X");
  RestartGame();
  EXPECT_EQ(skills().shortcutsSkills[0], nullptr);
  EXPECT_EQ(Slot(1).skill, nullptr);

  // Saving one slot must carry the unknown ids of the others along. 99 goes only when skill 5
  // takes its slot, and removing that skill leaves X rather than bringing 99 back.
  Register(4, 2);
  EXPECT_EQ(SavedShortcuts(), "99/4/X/120/X");
  Register(5, 1);
  EXPECT_EQ(SavedShortcuts(), "5/4/X/120/X");
  game.Tap("skills/details/remove");
  EXPECT_EQ(SavedShortcuts(), "X/4/X/120/X");
}

TEST_F(SkillBookTest, AResetNeedsSomethingLearntAndDiamonds) {
  Select(1);
  game.Tap("skills/reset");
  EXPECT_EQ(LastToast(), Localize("Skill_158"));
  EXPECT_EQ(BackStack::Count(), 1);

  GiveSkill(1, 4);
  SetHolding(Goods::Diamond, 299);
  game.Tap("skills/reset");
  game.Tap("skillReset/ok");
  EXPECT_EQ(LastToast(), Localize("Rune_89"));
  EXPECT_EQ(SkillOf(1).level, 4);
}

TEST_F(SkillBookTest, TheSkillQuestsHandLeadsThroughTheBook) {
  driver::JumpToQuest(game, QuestManager::kSkillQuest, QuestStatus::퀘스트진행중);
  QuestManager& quests = QuestManager::instance();
  const Quest& quest = *quests.CurrentMainQuest();
  SetHolding(Goods::SkillPoint, 1);
  Select(quest.questContent.questCode);
  skills().skillLevelUpTutorial.Show();

  for (const std::string step : {kLevelUp, "skills/details/register", "skills/picker", "skills/close"}) {
    ASSERT_TRUE(game.Visible(step + "/pointer")) << step;
    // For the picker the step names the window, so its first slot is tapped instead. Each tap must
    // take the hand off the step just done.
    game.Tap(step == "skills/picker" ? step + "/slots/0" : step);
    EXPECT_FALSE(game.Get(step + "/pointer").active()) << step;
  }
  EXPECT_EQ(quest.questCount, 1);
  EXPECT_TRUE(quests.questTutorial.active());
}

}  // namespace
}  // namespace game
