#include "game/shell/widgets/combat_power_animation.h"

#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"

namespace game {
namespace {

constexpr ui::Color minusColor{1, 0.48f, 0.44f};
constexpr ui::Color plusColor{0.55f, 0.91f, 0.47f};

}  // namespace

CombatPowerAnimation::CombatPowerAnimation(ui::Widget& parent, std::string name)
    : Banner(parent, std::move(name), "shell/CombatPowerBanner.qml") {}

void CombatPowerAnimation::PlayAnimation(std::int64_t previous, std::int64_t current) {
  const bool grew = current > previous;
  const auto difference = static_cast<double>(grew ? current - previous : previous - current);
  t_Grow.tint = grew ? plusColor : minusColor;
  t_Grow.text = (grew ? "▲ " : "▼ ") + GameSystem::TranslateNumber(difference);
  // As a toast does: a banner that is showing starts again from its opening.
  Flash(kLongStay, true);
  Start(Count(static_cast<float>(previous), static_cast<float>(current)));
}

engine::Routine CombatPowerAnimation::Count(float start, float target) {
  ShowNumber(start);
  co_await engine::Seconds(0.1);
  // Counting by the time that has passed also ends when a step is too small for a float to show.
  for (float share = engine::DeltaTime(); share < 1; share += engine::DeltaTime()) {
    ShowNumber(start + (target - start) * share);
    co_await engine::NextFrame();
  }
  ShowNumber(target);
}

void CombatPowerAnimation::ShowNumber(float number) {
  t_CombatPower.text =
      "<size=27>" + Localize("CharacterSelect_25") + "</size> " + GameSystem::TranslateNumber(number);
}

}  // namespace game
