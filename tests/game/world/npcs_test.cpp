/*
 * Plays talks with NPCs and checks the marks above them, the camera, the spoken lines and the
 * quest states that follow. The usual path is to stand beside an NPC, which makes it the
 * dialogue's current one, tap the attack button, choose a quest button and pass the lines until
 * the talk ends and the quest moves on. Quests and NPCs are shared objects, so a test sets up its
 * case by writing their status, limits and lines before it talks.
 */
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/tables/world/npc_db.h"
#include "game/world/npcs/dialogue_window.h"
#include "game/world/npcs/npc_controller.h"
#include "platform/engine/camera.h"
#include "platform/engine/model.h"
#include "support/story_test.h"
#include "support/tables_test.h"

namespace game {
namespace {

class Npcs : public support::StoryTest {
 protected:
  static NpcController& Npc(int id) { return *NpcDB::instance().npcs.at(id).npcController; }
  // Beside an NPC the attack button opens the dialogue, so StandBeside has to come first.
  void Talk() { game.Tap("actions/attack"); }
};

TEST_F(Npcs, AQuestIsTalkedThroughAndAcceptedAndTheBackKeyRestoresTheField) {
  EXPECT_TRUE(Npc(0).Question.active());
  EXPECT_TRUE(Npc(1).Dialog.active());
  driver::StandBeside(game, 0);
  const engine::Camera& lens = GameSystem::instance().mainCamera;
  const float usualView = lens.fieldOfView;
  Talk();
  game.Wait(0.3);
  EXPECT_GT(lens.fieldOfView, usualView);
  EXPECT_EQ(CameraController::instance().target.get(), &Npc(0).object());
  // The player is hidden by its scale, so leaving the talk has to set it back to one.
  EXPECT_EQ(player().object().localScale, engine::Vec3(0));
  EXPECT_FALSE(game.Visible("hud"));
  game.Back();
  EXPECT_EQ(CameraController::instance().target.get(), &player().object());
  EXPECT_EQ(player().object().localScale, engine::Vec3(1));
  // Target and scale return at once, but the view glides back and needs this second.
  game.Wait(1);
  EXPECT_FLOAT_EQ(lens.fieldOfView, usualView);

  // An errand to the next NPC, which that one can take at once.
  MainQuest().questContent = {.questType = Quest_Type::말걸기};
  // The nickname replaces {name}, and {Player} at the head of a line moves it to the player's side
  // of the window.
  MainQuest().requestTalkList = {"first {name}", "{Player}second"};
  Talk();
  game.Tap("dialogue/buttons/main");
  EXPECT_FALSE(game.Visible("dialogue/next"));
  // A pass during typing completes the line, and the next one turns the page. The second line is
  // left to type itself out, after which the next mark appears.
  game.Tap("dialogue/pass");
  EXPECT_EQ(game.Text("dialogue/npc/script"), "first <color=#FFB200>" + data().nickname + "</color>");
  game.Tap("dialogue/pass");
  game.Wait(1.6);
  EXPECT_EQ(game.Text("dialogue/player/script"), "second");
  EXPECT_TRUE(game.Visible("dialogue/next"));
  game.Tap("dialogue/pass");

  EXPECT_EQ(BackStack::Count(), 0);
  EXPECT_TRUE(Npc(0).Dialog.active());
  EXPECT_TRUE(Npc(1).exclamation_CLEAR.active());
  Talk();
  EXPECT_FALSE(game.Visible("dialogue/buttons/main"));
}

TEST_F(Npcs, ARewardOutranksAnOfferAndAnOfferOutranksARunningQuest) {
  using enum QuestStatus;
  NpcController& npc = Npc(0);
  // Each row holds the main quest's status, the side quest's and the one mark that must win. In
  // the second, the main quest is merely offered while the side quest is finished, so the side
  // reward is shown.
  const std::tuple<QuestStatus, QuestStatus, engine::Object*> cases[] = {
      {퀘스트완료, 퀘스트완료, &npc.exclamation_CLEAR},
      {퀘스트, 퀘스트완료, &npc.sub_exclamation_CLEAR},
      {퀘스트, 퀘스트, &npc.Question},
      {퀘스트진행중, 퀘스트, &npc.sub_Question},
      {클리어, 퀘스트진행중, &npc.exclamation_ING},
      {클리어, 클리어, &npc.Dialog},
  };
  npc.subQuests = {0};
  for (const auto& [main, side, expected] : cases) {
    MainQuest().questStatus = main;
    SideQuest(0).questStatus = side;
    npc.Refresh();
    // The marks share one parent, so a walk over its children proves that the expected one is lit
    // and the others are dark.
    for (const auto& mark : expected->parent()->children()) EXPECT_EQ(mark->active(), mark.get() == expected);
  }
}

TEST_F(Npcs, AffinityHasFourGrades) {
  driver::StandBeside(game, 0);
  // The values sit at the edges of the grades: 29 is still the first and 30 the second, 99 the
  // third and 100 the fourth.
  for (const auto& [value, slug] :
       {std::pair{29, "NPC_201"}, {30, "NPC_202"}, {99, "NPC_203"}, {100, "NPC_204"}}) {
    Npc(0).intimacy = value;
    dialogue().InteractionButton();
    EXPECT_EQ(game.Text("dialogue/npc/intimacy/grade"), Localize(slug));
  }
  // Four presses in a row may take only one place on the back stack, or one back key would not
  // close the dialogue.
  EXPECT_EQ(BackStack::Count(), 1);
}

TEST_F(Npcs, AMapChangeEndsTheDialogueAndATalkOutlivesTheStory) {
  // The index equals the size of the list, one past the last quest, so no main quest is left.
  driver::JumpToQuest(game, static_cast<int>(MainQuestDB::instance().mainQuestList.size()));
  EXPECT_FALSE(game.Visible("hud/quests/main"));
  EXPECT_EQ(FillTalkLine("[{Enemy}]"), "[]");
  driver::StandBeside(game, 0);
  Talk();
  // The button starts a talk even after the story, which gives the map change something to break
  // off.
  dialogue().MainQuestButton();
  ASSERT_TRUE(dialogue().talking);

  driver::GoToMap(game, 1);
  EXPECT_FALSE(dialogue().talking || dialogue().interaction);
  EXPECT_EQ(CameraController::instance().target.get(), &player().object());
  EXPECT_TRUE(game.Reachable("actions/attack"));
}

TEST_F(Npcs, TheSideQuestButtonsAndTheSkipButtonLeadToTheQuestAndALimitRefusesTheMainOne) {
  Quest& side = SideQuest(0);
  side.questStatus = QuestStatus::퀘스트;
  side.requestNpcCode = side.rewardNpcCode = 0;
  side.level_Limit = 0;
  // Ninety-nine kills keep the quest running to the end of the test.
  side.questContent = {Quest_Type::몬스터처치, 0, 99};
  side.requestTalkList.clear();
  // These lines belong to the running quest; they give the skip button a talk to cut short, while
  // the offer above has none.
  side.ingTalkList = {"one", "two", "three"};
  Quest& tooHigh = SideQuest(1);
  tooHigh.questStatus = QuestStatus::퀘스트;
  tooHigh.level_Limit = 99;
  driver::StandBeside(game, 0);
  Npc(0).subQuests = {1, 0};
  Talk();
  // The first one it holds is above the level: its button hides and leaves its place, the second is the
  // other's.
  EXPECT_FALSE(game.Visible("dialogue/buttons/side/0"));
  EXPECT_TRUE(game.Visible("dialogue/buttons/side/1"));
  EXPECT_EQ(game.Text("dialogue/buttons/side/1/label"), Localize("Quest606") + side.name);

  // A talk without lines ends at once, here with the offer taken.
  game.Tap("dialogue/buttons/side/1");
  EXPECT_EQ(tracker().readingQuest, &side);
  EXPECT_EQ(side.questStatus, QuestStatus::퀘스트진행중);
  EXPECT_FALSE(dialogue().talking);

  Npc(0).subQuests = {0};
  Talk();
  game.Tap("dialogue/buttons/side/0");
  EXPECT_FALSE(game.Visible("dialogue/buttons"));
  // Read right after the tap, before the first letter is typed.
  EXPECT_EQ(game.Text("dialogue/npc/script"), "");
  game.Tap("dialogue/skip");
  EXPECT_FALSE(dialogue().talking || game.Visible("dialogue"));
  EXPECT_EQ(side.questStatus, QuestStatus::퀘스트진행중);

  // Out of the quest's limits its button hides; only the quest's own walk presses it then.
  MainQuest().classGradeLimit = 3;
  Talk();
  EXPECT_FALSE(game.Visible("dialogue/buttons/main"));
  // Called directly because the button is hidden; the refusal names the required grade, 3.
  dialogue().MainQuestButton();
  EXPECT_EQ(LastToast(), Localize("NPC_205", 3));
  EXPECT_TRUE(dialogue().talking);
}

TEST_F(Npcs, OneWhoseModelIsMissingStandsWithoutAFigureAndStillTalks) {
  // The cell is changed before the main scene is entered, and a prefab without a model ends up as
  // an empty path.
  support::TablesTest::SetCell("DB/Npc_DB", 0, "프리팹 경로", "Npc_00");
  game.EnterMainScene();
  EXPECT_EQ(NpcDB::instance().npcs.at(0).npcPrefab, "");
  EXPECT_EQ(Npc(0).object().Find<engine::Model>(), nullptr);
  driver::StandBeside(game, 0);
  ASSERT_TRUE(dialogue().currentNpc);
  EXPECT_EQ(dialogue().currentNpc->id, 0);
  Talk();
  EXPECT_TRUE(game.Visible("dialogue"));
}

TEST_F(Npcs, ATapFinishesAGreetingAndThenClosesItAndTheFullAutomaticModeTurnsPagesItself) {
  NpcDB::instance().npcs.at(1).greetings = {"hello {gender}"};
  driver::StandBeside(game, 1);
  Talk();
  game.Tap("dialogue/pass");
  EXPECT_EQ(game.Text("dialogue/npc/script"),
            "hello " + Localize(data().gender != 0 ? "Npc_Daughter" : "Npc_Son"));
  EXPECT_TRUE(dialogue().talking);
  game.Tap("dialogue/pass");
  EXPECT_FALSE(dialogue().talking);

  // Straight from one NPC's reach into another's: the second is the one within reach.
  driver::StandBeside(game, 0);
  ASSERT_TRUE(dialogue().currentNpc);
  EXPECT_EQ(dialogue().currentNpc->id, 0);
  MainQuest().requestTalkList = {"one", "two"};
  tracker().fullAutoQuest = true;
  Talk();
  game.Tap("dialogue/buttons/main");
  // A tap while it types does nothing here; each page turns a second after it is typed.
  game.Tap("dialogue/pass");
  EXPECT_NE(game.Text("dialogue/npc/script"), "one");
  game.WaitUntil([&] { return game.Text("dialogue/npc/script") == "two"; }, 4.5, "the second line");
  // No tap is awaited in this mode, so the next mark stays hidden even on a finished line.
  EXPECT_FALSE(game.Visible("dialogue/next"));
  game.WaitUntil([] { return !dialogue().talking; }, 1.5, "the end of the talk");
  // A talk that ends by itself must take the offer just as a tapped one does.
  EXPECT_NE(MainQuest().questStatus, QuestStatus::퀘스트);
  tracker().fullAutoQuest = false;
}

}  // namespace
}  // namespace game
