/*
 * Takes the skill of one slot through its cycle. `DurationStart` makes it unavailable, adds its
 * buff and counts down; `DurationEnd` takes the buff away and starts the cool-down; `CooltimeEnd`
 * makes it available again. The flags of this cycle lie in the `Skill` itself, while the
 * countdowns and the added amount lie in the button, so both have to be ended together. `Init`
 * does that from any point of the cycle.
 */
#include "game/combat/skills/skill_button.h"

#include "game/combat/player/hero_controller.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr float kTick = 0.1f;
constexpr float kShortestCooltime = 1;
// The seconds pulse from here down.
constexpr float kLastSeconds = 10;
constexpr ui::Color kDurationColor{0, 1, 0, 1};
constexpr float kReadyPulse = 0.15f, kReadyPulseSeconds = 0.1f;

}  // namespace

SkillButton::SkillButton(ui::Widget& parent, std::string name)
    : ui::Button(parent, std::move(name), [this] { Button(); }) {}

bool SkillButton::Ready() const {
  if (!skill || !skill->skill_Info.available) return false;
  return SkillOperator::instance().available || skill->skill_Info.property == SkillProperty::버프;
}

void SkillButton::Button() {
  const QuestManager& quests = QuestManager::instance();
  if (quests.autoMove && !quests.questAutoFighting) return Toast("자동이동중에는 스킬을 사용할 수 없습니다");
  if (Ready()) SkillOperator::instance().Skill_Use(*this);
}

void SkillButton::Set(Skill_Item* item) {
  // The old skill's flags outlive its place in the slot. They must be reset while `skill` still
  // points to it, or it would stay unavailable with no countdown left to free it.
  if (skill && (skill->skill_Info.cooltime || !skill->skill_Info.available)) Init();
  skill = item;
  icon.SetActive(item != nullptr);
  if (item) icon.picture = item->skill_Info.image;
}

void SkillButton::DurationStart() {
  Skill& info = skill->skill_Info;
  // Ends an earlier run first, so that its buff is not added a second time on top.
  StopDuration();
  info.available = false;
  const float seconds = SkillManager::GetDurationValue(info, info.level).value_Float;
  ShowTime(seconds, kDurationColor, 0);
  duration.fill = 1;
  durationGO.Show();
  if (info.property == SkillProperty::버프) {
    // The amount is remembered because the skill's level may rise while the buff runs, and the
    // removal must subtract exactly what was added.
    buffAdded_ = SkillManager::GetAbilityValue(info, info.level).value_Float;
    SkillOperator::instance().AddBuff(info.ability, *buffAdded_);
  }
  _Duration = clock_.Start(DurationCount(seconds));
}

void SkillButton::StopDuration() {
  _Duration.Stop();
  durationGO.Hide();
  // Emptying `buffAdded_` as it is read makes a second stop harmless: the buff is subtracted once
  // for each time it was added.
  if (const auto added = std::exchange(buffAdded_, std::nullopt)) {
    SkillOperator::instance().RemoveBuff(skill->skill_Info.ability, *added);
    if (const auto shown = std::exchange(aura, nullptr)) shown->SetActive(false);
  }
}

void SkillButton::DurationEnd() {
  if (!skill) return;
  StopDuration();
  CooltimeStart();
}

float SkillButton::ShortenedCooltime(float seconds, std::int64_t reduction) {
  // The reduction is per mille: 30 seconds with 200 become 30 - 6 = 24. With 1000 or more the
  // result would be zero or less, so it is held at one second.
  return std::max(seconds + static_cast<float>(reduction) * -0.001f * seconds, kShortestCooltime);
}

void SkillButton::CooltimeStart() {
  Skill& info = skill->skill_Info;
  on_GO.Hide();
  info.cooltime = true;
  const float seconds =
      ShortenedCooltime(SkillManager::GetCooltimeValue(info, info.level).value_Float,
                        HeroController::instance().ability.Total(Item_Ability_Type::스킬쿨타임));
  ShowTime(seconds, engine::kWhite, 1);
  _Cooltime.Stop();
  _Cooltime = clock_.Start(CooltimeCount(seconds));
}

void SkillButton::CooltimeEnd() {
  skill->skill_Info.cooltime = false;
  skill->skill_Info.available = true;
  time.Hide();
  Punch(scale, ui::Vec2(kReadyPulse), kReadyPulseSeconds).RealTime();
}

void SkillButton::Init() {
  // Unlike `DurationEnd`, this starts no cool-down. Both countdowns must be stopped, since one
  // left running would later end a skill that had been cast again.
  StopDuration();
  _Cooltime.Stop();
  CooltimeEnd();
}

void SkillButton::ShowTime(float seconds, ui::Color color, float shade) {
  t_Time.tint = color;
  t_Time.text = text::Fixed(seconds, 0);
  time.fill = shade;
  time.Show();
}

engine::Routine SkillButton::DurationCount(float seconds) {
  co_await Count(seconds, &duration, {1.05f, 0.15f});
  DurationEnd();
}

engine::Routine SkillButton::CooltimeCount(float seconds) {
  co_await Count(seconds, &time, {1, 0.1f});
  CooltimeEnd();
}

engine::Routine SkillButton::Count(float seconds, ui::Image* overlay, Pulse pulse) {
  int whole = engine::Saturate<int>(seconds);
  for (float passed = 0; passed < seconds;) {
    // Real time keeps the countdown going while the game's time scale is zero or very small, as in
    // a hit stop.
    co_await engine::RealSeconds(kTick);
    passed += kTick;
    overlay->fill = 1 - passed / seconds;
    const float left = seconds - passed;
    // The overlay moves at every tick, but the number and its pulse wait until the whole second
    // changes; otherwise the text would pulse ten times a second.
    if (engine::Saturate<int>(left) == whole) continue;
    whole = engine::Saturate<int>(left);
    t_Time.text = text::Fixed(left, 0);
    if (left <= kLastSeconds) t_Time.Punch(t_Time.scale, ui::Vec2(pulse.strength), pulse.seconds).RealTime();
  }
}

}  // namespace game
