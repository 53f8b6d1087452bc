/*
 * Keeps the cool-down as the moment of the last use, from which the seconds left are worked out
 * whenever they are asked for. `Use` revives the hero, stores that moment and starts a countdown,
 * which drives the icon and finally deletes the stored moment. After a restart or a pause the
 * countdown is begun again from the same moment.
 */
#include "game/combat/skills/resurrection_passive.h"

#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/skill_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/skills/skill_db.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr int kSkillId = 21;
constexpr std::string_view kTimeKey = "ResurectionTime";

const std::string& SkillFile() { return DataManager::instance().skillSaveFile; }

}  // namespace

ResurrectionPassive::ResurrectionPassive()
    : resurectionIcon(MainScreen(), "resurrection", "combat/skills/ResurrectionIcon.qml", ui::kHidden) {}

void ResurrectionPassive::OnCreated() {
  resurection = &SkillTable::Of(HeroController::instance().playerClass).skill_info.at(kSkillId);
  resurectionTime =
      text::DateTime::TryParse(storage::Load(SkillFile(), kTimeKey, "")).value_or(text::DateTime());
}

void ResurrectionPassive::OnResumed() {
  // The countdown only takes one off for each second it waits, so after a pause it must start
  // again from the clock.
  if (SecondsLeft() > 0) RestartCountdown();
}

double ResurrectionPassive::SecondsLeft() const {
  const double elapsed = (ServerTimeManager::DeviceTimeInKorea() - resurectionTime).TotalSeconds();
  // A cool-down of 600 seconds leaves 400 when the use was 200 seconds ago, and gives -50 after
  // 650.
  return SkillManager::GetCooltimeValue(*resurection, resurection->level).value_Float - elapsed;
}

bool ResurrectionPassive::Ready() const { return resurection->level >= 1 && SecondsLeft() < 0; }

void ResurrectionPassive::Use() {
  Toast("리저렉션을 사용하여 부활합니다");
  const float perMille = SkillManager::GetAbilityValue(*resurection, resurection->level).value_Float;
  // The sheet's value is per mille: 300 becomes 0.3.
  GameSystem::instance().Resurrection(false, perMille * 0.001f);
  resurectionTime = ServerTimeManager::DeviceTimeInKorea();
  storage::Save(SkillFile(), kTimeKey, resurectionTime.ToStored());
  RestartCountdown();
}

void ResurrectionPassive::RestartCountdown() {
  // Two countdowns at once would both write the number and hide the icon.
  resurectionCooltime.Stop();
  resurectionCooltime = Start(ResurectionCooltime());
}

engine::Routine ResurrectionPassive::ResurectionCooltime() {
  for (int seconds = engine::Saturate<int>(SecondsLeft()); seconds >= 1; --seconds) {
    t_ResurectionCooltime.text = std::to_string(seconds);
    resurectionIcon.Show();
    co_await engine::Seconds(1);
  }
  resurectionIcon.Hide();
  storage::DeleteKey(SkillFile(), kTimeKey);
}

}  // namespace game
