/*
 * Strikes each living enemy as it enters, and those still inside when the timer set by `OnEnabled`
 * runs out. Both blows are made by `Blow`; the first carries a knock-back and the burst has none.
 */
#include "game/combat/skills/effects/scatter_skill.h"

#include "game/combat/skills/effects/skill_look.h"
#include "game/shell/settings/setting_manager.h"
#include "platform/engine/sound.h"

namespace game {
namespace {

constexpr float kEntryKnockBack = 1;

}  // namespace

// `specialSkill` is worked out from `damagePercent`, which must therefore stay declared before it.
ScatterSkill::ScatterSkill(const SkillLook& look)
    : SkillArea(look),
      time(look.Value("time")),
      currentSkill(look.skill),
      damagePercent(look.Value("damagePercent", 0)),
      specialSkill(damagePercent > 0),
      sound(object().Add<engine::SoundSource>(engine::MixerGroup::Master, look.ownSound ? look.sound : "")) {}

void ScatterSkill::OnEnabled() {
  SkillArea::OnEnabled();
  if (const GameSetting& setting = SettingManager::instance().gameSetting; !setting.mute) {
    // Worked out at each switch-on, so a moved slider counts from the next cast.
    sound.volume = defaultVolume * setting.sfxSlider.value();
    sound.Play();
  }
  burst_.Stop();
  burst_ = After(time, [this] { Attack(); });
}

void ScatterSkill::OnEntered(EnemyController& enemy) { Blow(kEntryKnockBack).Strike(enemy); }

SkillBlow ScatterSkill::Blow(float knockBack) const {
  return {specialSkill ? nullptr : SkillEntry(currentSkill), damagePercent, knockBack};
}

}  // namespace game
