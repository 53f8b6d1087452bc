#include "game/shell/widgets/tap_menu.h"

#include "game/characters/level/level_system.h"
#include "game/combat/player/player_controller.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/server/server_time_manager.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDistance = 300;
constexpr std::string_view kLevelUpTab = "장비 레벨 업";

void ToastMissingClassGrade(int required) {
  constexpr std::pair<int, const char*> kRefusals[] = {
      {2, "Skill_155"}, {3, "Skill_156"}, {4, "Skill_157"}, {5, "Skill_207"}};
  for (const auto& [grade, slug] : kRefusals) {
    if (grade == required) Toast(slug);
  }
}

}  // namespace

void TapMenuGroup::TapSelect(TapMenu& tab) {
  std::erase(tapMenus, nullptr);
  for (const engine::Handle<TapMenu>& other : std::vector(tapMenus)) {
    if (!other) continue;
    if (other != &tab && other->title == kLevelUpTab) LevelUpManager::instance().Close();
    // Several tabs may share one page, which must stay up when it is the selected tab's.
    const bool pageStays = other->panel == tab.panel;
    if (other->panel) other->panel->SetActive(pageStays);
    other->SetSelected(other == &tab);
  }
}

TapMenu::TapMenu(TapMenuGroup& group, std::string name, ui::Widget* panel, ui::Action function)
    : TapMenu(group, std::move(name), &group, panel, std::move(function)) {}

TapMenu::TapMenu(ui::Widget& parent, std::string name, TapMenuGroup* group, ui::Widget* panel,
                 ui::Action function)
    : Button(parent, std::move(name), [this] { Select(kFade); }),
      group(group),
      panel(panel),
      function(std::move(function)) {
  if (group) group->tapMenus.push_back(this);
}

void TapMenu::SetSelected(bool selected) {
  if (panel) on = selected;
  mark.SetActive(selected);
  if (selected && function) function();
}

// Only a gate that is set asks its manager, since tabs also serve scenes without one.
bool TapMenu::Admits() const {
  bool countingHour = false;
  if (rankingCheckTime &&
      !WithServerTime([&] { countingHour = ServerTimeManager::instance().IsRankingCheckTime(); })) {
    // The player has been told.
  } else if (countingHour) {
    Toast("PVP_1");
  } else if (levelLimit > 0 && LevelSystem::instance().level < levelLimit) {
    Toast("Boss_27", levelLimit);
  } else if (familyLevelLimit > 0 && DataManager::instance().totalLevel < familyLevelLimit) {
    Toast("Guild_10", familyLevelLimit);
  } else if (classGradeLimit > 0 && PlayerController::instance().classGrade < classGradeLimit) {
    ToastMissingClassGrade(classGradeLimit);
  } else if (title == kLevelUpTab && !BlackSmithsManager::instance().item) {
    Toast("Appearance_0");
  } else if (gate && !gate()) {
  } else {
    return true;
  }
  return false;
}

void TapMenu::Select(int animationCode) {
  if (!Admits() || !group) return;
  group->TapSelect(*this);
  if (animationCode != kSlide && animationCode != kFade) return;
  // The look that fades in is the one that the blacksmith's pages share, whichever window the tab is in.
  if (BlackSmithsManager* smith = BlackSmithsManager::find()) smith->FadeInPages();
  if (animationCode != kSlide || !panel) return;
  entrance_.Complete();
  entrance_ = panel->From(panel->offset, {-kSlideDistance, 0}, kSlideSeconds).RealTime();
}

}  // namespace game
