#include "game/combat/skills/book/skill_level_up_button.h"

#include "game/combat/skills/skill_manager.h"

namespace game {
namespace {

constexpr float kFirstWait = 0.5f;
constexpr float kRepeatWait = 0.3f;
constexpr float kSpeedUp = 0.0125f;
// The waits stop shrinking once one is no longer than this.
constexpr float kShortWait = 0.05f;

}  // namespace

SkillLevelUpButton::SkillLevelUpButton(ui::Widget& parent, SkillManager& manager)
    : Button(parent, "levelUp"), manager_(manager) {
  onPress = [this] { BeginHold(); };
  onRelease = [this] { AutoLevelUpStop(); };
}

void SkillLevelUpButton::BeginHold() {
  AutoLevelUpStop();
  // The hold starts first, so that a refusal can end it.
  autoLevelUp = Start(Repeat());
  manager_.SkillLevelUp();
}

engine::Routine SkillLevelUpButton::Repeat() {
  for (float wait = kFirstWait;;) {
    co_await engine::Seconds(wait);
    manager_.SkillAutoLevelUp();
    if (!autoLevelUp) co_return;
    ++levelUpCount;
    if (wait > kShortWait) wait = kRepeatWait - kSpeedUp * static_cast<float>(levelUpCount);
  }
}

void SkillLevelUpButton::AutoLevelUpStop() {
  std::exchange(autoLevelUp, {}).Stop();
  if (std::exchange(levelUpCount, 0) > 0) manager_.AutoLevelUpStop();
}

}  // namespace game
