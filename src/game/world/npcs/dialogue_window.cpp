/*
 * Fills the dialogue's widgets and passes its presses on to `NpcManager`, which decides what
 * happens next. An opening talk shows the player's side first, then either an NPC with its
 * affinity and quest buttons or the bare speaker of a quest. After that each line goes through
 * `BeginLine`, which picks the side and hands out the string to write into. Quest states index the
 * icon tables directly, so those tables must keep the order of `QuestStatus`.
 */
#include "game/world/npcs/dialogue_window.h"

#include <algorithm>
#include <array>

#include "game/characters/level/level_system.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/npc_db.h"
#include "game/world/npcs/npc_controller.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr int kFullIntimacy = 100;

struct IntimacyGrade {
  int from;
  const char* slug;
  ui::Color color;
};
// Descending.
constexpr std::array<IntimacyGrade, 4> kIntimacyGrades{{
    {kFullIntimacy, "NPC_204", {1, 0.55f, 0.75f, 1}},
    {70, "NPC_203", {1, 0.85f, 0.47f, 1}},
    {30, "NPC_202", {0.55f, 0.91f, 0.47f, 1}},
    {0, "NPC_201", {0.66f, 0.69f, 0.8f, 1}},
}};

// By `QuestStatus`.
using StatusIcons = std::array<const char*, 4>;
constexpr StatusIcons kMainQuestIcons{"icon/scroll-unfurled/gold", "icon/sands-of-time/silver",
                                      "icon/present/gold", "icon/ui-check/green"};
constexpr StatusIcons kSubQuestIcons{"icon/scroll-unfurled/ice", "icon/sands-of-time/silver",
                                     "icon/present/ice", "icon/ui-check/green"};

std::string MainQuestEnemyName() {
  const Quest* quest = QuestManager::instance().CurrentMainQuest();
  const std::vector<Enemy>& enemies = EnemyDB::instance().enemys;
  // The quest's code is used as an index into the enemies. With no main quest, or a code outside
  // the table, the placeholder is replaced by nothing.
  const int id = quest ? quest->questContent.questCode : -1;
  if (id < 0 || id >= std::ssize(enemies)) return "";
  return "<color=#FF4545>" + enemies[id].name + "</color>";
}

}  // namespace

std::string FillTalkLine(std::string line) {
  const DataManager& data = DataManager::instance();
  line = text::Replace(line, "{gender}", Localize(data.gender != 0 ? "Npc_Daughter" : "Npc_Son"));
  line = text::Replace(line, "{Enemy}", MainQuestEnemyName());
  // The nickname goes in last, so a nickname that itself contains "{Enemy}" or "{gender}" is not
  // expanded.
  return text::Replace(line, "{name}", "<color=#FFB200>" + data.nickname + "</color>");
}

SubQuestButton::SubQuestButton(ui::Widget& parent, std::string name, const Quest& quest)
    : Button(parent, std::move(name), [this] { QuestButton(); }), questCode(quest.id) {
  icon.picture = kSubQuestIcons.at(Code(quest.questStatus));
  t_Content.text = Localize("Quest606") + quest.name;
}

void SubQuestButton::QuestButton() { NpcManager::instance().SubQuestButton(questCode); }

DialogueWindow::DialogueWindow(NpcManager& manager)
    : Panel(GameSystem::instance().mainCanvas, "dialogue", "world/Dialogue.qml", ui::kHidden),
      pass(*this, "pass", [&manager] { manager.TalkPass(); }),
      skipButton(
          *this, "skip", [&manager] { manager.TalkSkip(); }, ui::kHidden),
      mainQuestButton(buttons, "main", [&manager] { manager.MainQuestButton(); }) {
  blocking = true;
  // The nickname is shown letter for letter, so tags typed into it have no effect here.
  t_PlayerNickname.markup = false;
}

void DialogueWindow::ShowPlayer() {
  t_PlayerNickname.text = DataManager::instance().nickname;
  t_PlayerJob.text = Localize(NameOf(PlayerController::instance().playerClass));
}

void DialogueWindow::ShowNpc(const NpcController& npc) {
  t_NpcName.text = npc.info.name;
  t_job.text = npc.info.job;
  npcPortrait.picture = "portrait/" + npc.info.npcPrefab;
  ShowIntimacy(npc.intimacy);
  ShowQuestButtons(npc);
}

// Serves a talk with no NPC at hand. Affinity and quest buttons belong to an NPC, so both are
// hidden; `ShowNpc` brings them back.
void DialogueWindow::ShowSpeakerOf(const Quest& quest) {
  t_NpcName.text = Localize(quest.npcName);
  t_job.text = Localize(quest.npcJob);
  npcPortrait.picture = quest.npcPortrait;
  intimacy.Hide();
  buttons.Hide();
}

void DialogueWindow::ShowIntimacy(int value) {
  const auto reached = [value](const IntimacyGrade& grade) { return value >= grade.from; };
  // The search leaves out the last grade, and `find_if` returns that one when nothing earlier
  // fits, so even a negative value gets a valid grade. A value of 75 misses 100, takes the grade
  // from 70 and fills three quarters of the bar.
  const IntimacyGrade& grade = *std::find_if(kIntimacyGrades.begin(), kIntimacyGrades.end() - 1, reached);
  intimacy.Show();
  intimacyBar.fill = static_cast<float>(value) / kFullIntimacy;
  t_intimacyValue.text = std::to_string(value);
  t_intimacyGrade.text = Localize(grade.slug);
  intimacyBar.tint = t_intimacyValue.tint = t_intimacyGrade.tint = grade.color;
}

void DialogueWindow::ShowQuestButtons(const NpcController& npc) {
  buttons.Show();
  mainQuestButton.Hide();
  // Only the first main quest held by the NPC gets a button. It stays hidden once the quest is
  // cleared or while the player is outside its limits.
  if (!npc.mainQuests.empty()) {
    const Quest& quest = MainQuestDB::instance().mainQuestList.at(npc.mainQuests.front());
    mainQuestButton.SetActive(quest.questStatus != QuestStatus::클리어 && WithinLimits(quest));
    mainQuestButtonIcon.picture = kMainQuestIcons.at(Code(quest.questStatus));
    t_MainQuestButton.text = Localize("Quest590") + quest.name;
  }

  // Button i belongs to the NPC's i-th sub quest, so one that is not offered leaves its place empty.
  subQuestButtons.Clear();
  for (const int index : npc.subQuests) {
    const Quest& quest = SubQuestDB::instance().subQuestList.at(index);
    subQuestButtons.Add(quest).SetActive(quest.questStatus != QuestStatus::클리어 &&
                                         LevelSystem::instance().level >= quest.level_Limit);
  }
}

// The returned reference points into the widget's own text, so writing to it changes what is on
// screen. Whatever still types into that line must be stopped before this call.
std::string& DialogueWindow::BeginLine(bool player) {
  onlySpeakWindow.SetActive(!player);
  p_SpeakWindow.SetActive(player);
  std::string& line = player ? t_PlayerScript.text : t_Script.text;
  line.clear();
  return line;
}

}  // namespace game
