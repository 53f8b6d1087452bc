/*
 * Runs a fighter's shortcut skills from the button press to the end of the cooldown. `LoadSkills`
 * fills the slots; a press then passes `Ready`, pays mana in `Skill_Use` and goes on to the
 * class's own skills. A started duration ends in the cooldown, and the cooldown's end makes the
 * skill available again. Buffs take a side path: their start and end make the operator sum its
 * abilities anew and refresh the damage. A fighter without an action bar takes the same path, only
 * with no widgets to update.
 */
#include "game/social/arena/pvp_skill_operator.h"

#include <algorithm>
#include <charconv>

#include "game/combat/skills/skill_manager.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_action_bar.h"
#include "game/social/arena/pvp_class_skills.h"
#include "game/social/arena/pvp_controller.h"
#include "game/tables/skills/skill_db.h"
#include "platform/engine/animator.h"
#include "platform/engine/sound.h"
#include "platform/text/number.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr float kTick = 0.1f;
// No reduction brings a cooldown below this many seconds.
constexpr float kShortestCooltime = 1;
constexpr ui::Color kDurationColor{0, 1, 0, 1};
constexpr ui::Color kCooltimeColor{1, 1, 1, 1};
constexpr const char* kEmptySlot = "X";

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too large
// for an int gives nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// ---- PVPSKill

void PVPSKill::UISet(PVPActionBar* hud, int index) {
  // Cleared before the early returns, so a skill without a slot keeps no pointer to an old one.
  // Code that shows anything tests these pointers for null.
  icon = nullptr;
  time_ = nullptr;
  t_Time = nullptr;
  on_GO = nullptr;
  if (!hud) return;
  ui::List<PVPSkillSlot>& slots = hud->SkillSlots(skillOperator.userController.team);
  if (index < 0 || index >= slots.size()) return;
  PVPSkillSlot& slot = slots[index];
  icon = &slot.icon;
  time_ = &slot.cooltime;
  t_Time = &slot.t_Cooltime;
  on_GO = &slot.inUse;
  on_GO->Hide();
  // An empty name marks an empty slot, here and in `Ready`.
  if (!info.name.empty()) {
    icon->picture = info.image;
    icon->Show();
  } else {
    icon->Hide();
  }
  time_->Hide();
}

bool PVPSKill::Ready() const {
  // A buff may be used while another skill keeps the operator busy; other skills have to wait for
  // it.
  return !info.name.empty() && available && (skillOperator.available || IsBuff());
}

void PVPSKill::Button() {
  if (Ready()) skillOperator.Skill_Use(*this);
}

void PVPSKill::ShowTime(float seconds, ui::Color color) {
  if (t_Time) {
    t_Time->tint = color;
    t_Time->text = text::Fixed(seconds, 0);
  }
  if (time_) {
    time_->fill = 1;
    time_->Show();
  }
}

void PVPSKill::DurationStart() {
  available = false;
  const float seconds = SkillManager::GetDurationValue(info, level).value_Float;
  ShowTime(seconds, kDurationColor);
  Duration.Stop();
  // A buff that starts again while it runs is not added twice; only its countdown is renewed.
  if (IsBuff() && !buffRunning_) {
    buffAdded_ = SkillManager::GetAbilityValue(info, level).value_Float;
    // Flag and amount must be set before `BuffChanged`, which sums from them.
    buffRunning_ = true;
    skillOperator.BuffChanged(info.ability, true);
  }
  Duration = clock_.Start(Countdown(seconds, true));
}

void PVPSKill::DurationEnd() {
  // The end may also come early, from an effect that is shut down, so the countdown is stopped
  // lest it end the duration a second time.
  Duration.Stop();
  // The flag is cleared before the call, so the new sum leaves this buff out. For other skills
  // nothing is summed.
  if (std::exchange(buffRunning_, false)) skillOperator.BuffChanged(info.ability, false);
  CooltimeStart();
}

void PVPSKill::CooltimeStart() {
  if (on_GO) on_GO->Hide();
  cooltime = true;
  const float base = SkillManager::GetCooltimeValue(info, level).value_Float;
  // The ability counts in thousandths: a total of 250 turns 20 seconds into 20 - 20 * 0.25 = 15. A
  // total of 1000 would leave 0, which the next line raises to the shortest cooldown.
  const float reduction =
      static_cast<float>(skillOperator.userController.ability.Total(Item_Ability_Type::스킬쿨타임)) * 0.001f;
  const float seconds = std::max(base - base * reduction, kShortestCooltime);
  ShowTime(seconds, kCooltimeColor);
  Cooltime.Stop();
  Cooltime = clock_.Start(Countdown(seconds, false));
}

void PVPSKill::CooltimeEnd() {
  available = true;
  cooltime = false;
  if (time_) time_->Hide();
}

// On real time, whatever the game's speed.
engine::Routine PVPSKill::Countdown(float seconds, bool duration) {
  // The last whole second shown. The text is rewritten only when it changes, while the fill moves
  // at every tick: after 1 of 4 seconds it stands at 0.75.
  int whole = engine::Saturate<int>(seconds);
  for (float passed = 0; passed < seconds;) {
    co_await engine::RealSeconds(kTick);
    passed += kTick;
    if (time_) time_->fill = 1 - passed / seconds;
    const float left = seconds - passed;
    if (engine::Saturate<int>(left) == whole) continue;
    whole = engine::Saturate<int>(left);
    if (t_Time) t_Time->text = text::Fixed(left, 0);
  }
  // A duration leads into the cooldown and a cooldown frees the skill. With zero seconds the loop
  // is skipped and this happens at once.
  duration ? DurationEnd() : CooltimeEnd();
}

// ---- PVPSkillOperator

PVPSkillOperator::PVPSkillOperator(PVPController& owner)
    : userController(owner), buffAudioSource(object().Add<engine::SoundSource>(engine::MixerGroup::SFX)) {
  // One object for each slot of the bar. `LoadSkills` refills these and never replaces them, so
  // pointers to them stay valid.
  for (int slot = 0; slot < PVPActionBar::kSlots; ++slot)
    shortcutSkills.push_back(std::make_unique<PVPSKill>(*this));
}

PVPSkillOperator::~PVPSkillOperator() = default;

void PVPSkillOperator::SetClass(PlayerClass playerClass) {
  // A copy, so that clearing the levels below leaves the shared table as it is.
  passiveSkills = SkillTable::Of(playerClass).skill_info;
  for (Skill& skill : passiveSkills) skill.level = 0;
  classSkills = PVPClassSkills::For(userController);
}

// The controller's `playerClass` must be set before, as it chooses the table. `shortcuts` names
// table rows by slot: "3/X/7" puts row 3 in the first slot, leaves the second empty and puts row 7
// in the third; slots past the end stay empty.
void PVPSkillOperator::LoadSkills(std::string_view shortcuts, std::span<const int> levels,
                                  PVPActionBar* hud) {
  const std::vector<Skill>& table = SkillTable::Of(userController.playerClass).skill_info;
  passiveSkills = table;
  // Levels are matched by row. A missing one counts as 0, and a negative one is raised to 0.
  for (std::size_t row = 0; row < passiveSkills.size(); ++row)
    passiveSkills[row].level = row < levels.size() ? std::max(levels[row], 0) : 0;

  const std::vector<std::string> entries =
      shortcuts.empty() ? std::vector<std::string>{} : text::Split(shortcuts, '/');
  for (int slot = 0; slot < std::ssize(shortcutSkills); ++slot) {
    PVPSKill& skill = *shortcutSkills[slot];
    // Emptied first, so a second load keeps nothing of the former skill.
    skill.info = Skill{};
    skill.level = 0;
    if (slot < std::ssize(entries) && entries[slot] != kEmptySlot) {
      // Another account's text: a row outside the table leaves the slot empty.
      const std::optional<int> row = WholeNumber(entries[slot]);
      if (row && *row >= 0 && *row < std::ssize(table)) {
        skill.info = table[*row];
        skill.level = passiveSkills[*row].level;
      }
    }
    // After the skill's data, since the icon is chosen by it.
    skill.UISet(hud, slot);
  }
  SkillAbilityRefesh();
}

void PVPSkillOperator::Skill_Use(PVPSKill& skill) {
  // A skill at level 0 costs nothing and does nothing.
  if (skill.level <= 0) return;
  const auto cost =
      engine::Saturate<std::int64_t>(SkillManager::GetConsomeMP_Value(skill.info, skill.level).value_Float);
  // Mana is paid before the skill acts; if it cannot be paid, nothing starts.
  if (!userController.ability.MP_Consume(cost)) return;
  if (classSkills) classSkills->SkillOperate(skill);
}

void PVPSkillOperator::Skill_Use_Cancel() {
  PVPSKill* running = userController.ability.currentSkill;
  if (!running) return;
  const int id = running->info.id;
  const PlayerClass playerClass = userController.playerClass;
  // Cancelling takes invincibility away for these two skills only.
  if ((playerClass == PlayerClass::전사 && id == 18) || (playerClass == PlayerClass::암살자 && id == 17))
    userController.ability.invincibility = false;
  if (userController.IsPlayerSide()) {
    for (const auto& skill : shortcutSkills)
      if (skill->on_GO) skill->on_GO->Hide();
  }
  // A cancelled skill may be used again at once, without a cooldown. The mana paid for it is not
  // given back here.
  running->available = true;
  running->cooltime = false;
  available = true;
  userController.ability.currentSkill = nullptr;
  userController.anim.SetBool("Skill_on", false);
}

void PVPSkillOperator::Skill_All_Stop() {
  if (classSkills) classSkills->StopAll();
}

// The skill's `buffRunning_` must already have its new value, as the sum goes by that flag and not
// by `starts`.
void PVPSkillOperator::BuffChanged(SkillAbility kind, bool starts) {
  // Summed anew from the running buffs, so that an ended one leaves no rest.
  buffAbilitys = {};
  for (const auto& skill : shortcutSkills)
    if (skill->buffRunning_) buffAbilitys[Code(skill->info.ability)] += skill->buffAdded_;
  SkillAbilityRefesh();
  // After the new sums are in place, so that the refresh can take them into account.
  if (kind == SkillAbility::공격속도) userController.AttackSpeedRefresh();
  if (kind == SkillAbility::범위공격전환) {
    starts ? userController.OpenAttackRange() : userController.CloseAttackRange();
    userController.rangeAttack = starts;
  }
}

// Has to follow any change to the passive levels or the buff sums, as the damage is set again only
// here.
void PVPSkillOperator::SkillAbilityRefesh() {
  skillAbilitys = PassiveSums(passiveSkills, buffAbilitys);
  userController.ability.SetDamage();
}

}  // namespace game
