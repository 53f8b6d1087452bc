#pragma once

#include <optional>

#include "game/combat/skills/skill_item.h"
#include "platform/engine/object.h"

namespace game {

// One slot of the shortcut bar. It casts its skill, and counts down its duration and its cool-down in real
// time.
class SkillButton : public ui::Button {
 public:
  SkillButton(ui::Widget& parent, std::string name);

  void Button();
  // Whether a press would cast, mana permitting. Only a buff can be cast while another skill is performed.
  bool Ready() const;
  // Ends whatever the old skill was doing. Null empties the slot.
  void Set(Skill_Item* item);

  void DurationStart();
  // Takes the buff away, and starts the cool-down.
  void DurationEnd();
  void CooltimeStart();
  void CooltimeEnd();
  // Makes the skill ready at once.
  void Init();

  // The seconds of a cool-down that is shortened by so many thousandths.
  static float ShortenedCooltime(float seconds, std::int64_t reduction);

  Skill_Item* skill = nullptr;
  // The effect that shows the running buff, and goes with it.
  engine::Handle<engine::Object> aura;

  ui::Image icon{*this, "image", ui::kHidden};
  ui::Image time{*this, "cooldown", ui::kHidden};
  ui::Text t_Time{time, "t_Time"};
  ui::Panel durationGO{*this, "running", ui::kHidden};
  ui::Image duration{durationGO, "duration"};
  ui::Panel on_GO{*this, "inUse", ui::kHidden};

 private:
  struct Pulse {
    float strength, seconds;
  };

  void StopDuration();
  void ShowTime(float seconds, ui::Color color, float shade);
  engine::Routine DurationCount(float seconds);
  engine::Routine CooltimeCount(float seconds);
  engine::Routine Count(float seconds, ui::Image* overlay, Pulse pulse);

  // The countdowns belong to this rather than to the widget, so they go on while the bar is hidden.
  engine::Owner clock_;
  engine::RoutineHandle _Cooltime, _Duration;
  // What the running buff has added to its sum.
  std::optional<float> buffAdded_;
};

}  // namespace game
