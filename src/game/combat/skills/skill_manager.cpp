/*
 * Works out skill values by level, and runs the skill book around one selection, `currentSkill`. A
 * press on an entry reaches `SkillDetails`, which moves the selection, the preview and the details
 * together; `Close` clears it again. `Open` and `Close` also swap the field for the preview stage
 * and keep the back stack in step. `alertRefresh` carries the alerts up from the entries to their
 * tabs and on to the main one.
 */
#include "game/combat/skills/skill_manager.h"

#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/book/skill_book.h"
#include "game/combat/skills/preview/skill_view_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/hub/whole_screen.h"
#include "game/tables/skills/skill_db.h"
#include "platform/engine/camera.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr float kOpenFadeSeconds = 0.2f;

SkillValues AtLevel(float first, float step, int level) {
  // The step applies from level 2 on: a first value of 100 with a step of 5 gives 115 at level 4,
  // while levels 0 and 1 both give 100.
  const float value = level <= 1 ? first : first + step * static_cast<float>(level - 1);
  // One decimal is shown only where there is a fraction: 12.5 keeps it, and 12 is shown as a whole
  // number.
  return {value, text::Fixed(value, value - std::trunc(value) > 0 ? 1 : 0)};
}

}  // namespace

SkillValues SkillManager::GetAbilityValue(const Skill& skill, int level) {
  return AtLevel(skill.abilityValue.value, skill.abilityValue.growValue, level);
}

SkillValues SkillManager::GetDurationValue(const Skill& skill, int level) {
  return AtLevel(skill.durationValue.value, skill.durationValue.growValue, level);
}

SkillValues SkillManager::GetCooltimeValue(const Skill& skill, int level) {
  // The growth is negated, as it shortens the cool-down: 30 seconds with a growth of 2 become 26
  // at level 3.
  return AtLevel(skill.cooltimeValue.value, -skill.cooltimeValue.growValue, level);
}

SkillValues SkillManager::GetConsomeMP_Value(const Skill& skill, int level) {
  return AtLevel(skill.mpValue.value, skill.mpValue.growValue, level);
}

SkillManager::SkillManager()
    : book_(std::make_unique<SkillBook>(*this)),
      skillController(GameSystem::instance().controllerUICanvas),
      skillViewManager(object().AddChildWith<SkillViewManager>("SkillView")),
      skillLevelUpTutorial(book_->details.skillLevelUpTutorial) {
  book_->stage.camera = GameSystem::instance().skillCamera.object();
}

SkillManager::~SkillManager() = default;

void SkillManager::OnCreated() {
  // Goes through the table in its own order, so that an index into `all_SkillList` is the skill's
  // id, although the entries are spread over the lists of their grades.
  for (Skill& skill : SkillTable::Of(HeroController::instance().playerClass).skill_info)
    all_SkillList.push_back(&book_->skillList[skill.grade].Add(skill));
  ShortcutsLoad();
  // Nothing is saved here, since the bar only takes over what has just been loaded.
  skillController.Refresh(shortcutsSkills, false);
}

bool SkillManager::IsOpen() const { return book_->SkillPanel.active(); }

void SkillManager::Open() {
  // A second opening would push another entry on the back stack, while one `Close` pops one.
  if (IsOpen()) return;
  CloseMainMenu();
  ShowStage(true);
  // The grade is used as an index into the tabs, so it is kept within them.
  const int grade = std::clamp(HeroController::instance().classGrade, 0, SkillBook::kGrades - 1);
  book_->tap[grade].Select(TapMenu::kAtOnce);
  book_->SkillPanel.Show();
  book_->details.FadeIn(kOpenFadeSeconds);
  BackStack::PushBackStack(this, &SkillManager::Close);
}

void SkillManager::Close() {
  EndHold();
  ShowStage(false);
  book_->details.Settle();
  // With the selection cleared, the next opening can select the same skill again; `SkillDetails`
  // returns early for a skill that is still selected, and its preview would not start.
  if (currentSkill) std::exchange(currentSkill, nullptr)->selectFrame.Hide();
  book_->SkillPanel.Hide();
  if (book_->shortcuts_GO.active()) RegisterShortcuts_Close();
  BackStack::NormalPopBackStack(this, &SkillManager::Close);

  if (QuestManager& quests = QuestManager::instance(); quests.currentMainQuest == QuestManager::kSkillQuest) {
    book_->skillExitTutorial.Hide();
    quests.questTutorial.Show();
  }
}

void SkillManager::ShowStage(bool shown) {
  GameSystem& hub = GameSystem::instance();
  skillViewManager.SetShown(shown);
  ShowField(!shown);
  // The book has a camera of its own.
  hub.subCamera.SetEnabled(false);
  hub.skillCamera.SetEnabled(shown);
}

void SkillManager::AutoSelect(int tapCode) {
  if (book_->shortcuts_GO.active()) RegisterShortcuts_Close();
  // A grade without skills leaves the selection as it was.
  if (!book_->skillList[tapCode].empty()) book_->skillList[tapCode][0].Button(false);
}

void SkillManager::SkillDetails(Skill_Item& entry, bool anim) {
  // A hold must not go on to buy levels of another skill.
  EndHold();
  // Stands before the check for the same skill, so that a press on the selected entry also leaves
  // the registering of shortcuts.
  if (book_->shortcuts_GO.active()) RegisterShortcuts_Close();
  if (currentSkill == &entry) return;
  if (currentSkill) {
    currentSkill->selectFrame.Hide();
    // The old skill's preview is ended before the new one begins on the same stage.
    skillViewManager.ImmediatelyShutdown(currentSkill->skill_Info);
  }

  if (anim) book_->details.SlideIn();
  skillViewManager.SkillView(entry.skill_Info);
  // Must be set before `Refresh`, which draws whatever `currentSkill` points to.
  currentSkill = &entry;
  entry.selectFrame.Show();
  Refresh();
}

void SkillManager::Refresh() {
  if (currentSkill) book_->details.Draw(*currentSkill);
}

void SkillManager::alertRefresh() {
  const int classGrade = HeroController::instance().classGrade;
  const GoodsManager& goods = GoodsManager::instance();
  bool anyTab = false;
  // Starts at 1, so the entries and the tab of grade 0 are not touched.
  for (int grade = 1; grade < SkillBook::kGrades; ++grade) {
    bool anyEntry = false;
    for (Skill_Item& entry : book_->skillList[grade]) {
      const Skill& skill = entry.skill_Info;
      // An alert needs all three: the grade is reached, a level is left to buy, and the points for
      // one level are there.
      entry.alert.SetActive(grade <= classGrade && skill.level < skill.maxLevel &&
                            goods.Goods_Compare(Goods::SkillPoint, skill.consomePoint));
      anyEntry |= entry.alert.active();
    }
    book_->tap[grade].alert.SetActive(anyEntry);
    anyTab |= anyEntry;
  }
  book_->mainAlert.SetActive(anyTab);
  MainMenuAlert::instance().Refresh();
}

}  // namespace game
