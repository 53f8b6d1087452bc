#include "game/shell/widgets/soft_bar.h"

#include <algorithm>

#include "game/shell/hub/game_system.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr float kTrailStepSeconds = 0.01f;
constexpr float kBlinkBelow = 0.1f;
constexpr float kFullBarGreen = 0.666666f;
constexpr int kExperienceSteps = 10;

double Share(double part, double whole) { return whole > 0 ? part / whole : 0; }
float Fill(double share) { return static_cast<float>(std::clamp(share, 0.0, 1.0)); }

}  // namespace

void SoftBar::ShowValue(double maximum, double value) {
  t_Value.text = GameSystem::TranslateNumber(value) + " / " + GameSystem::TranslateNumber(maximum);
  t_Percentage.text = text::Fixed(Share(value, maximum) * 100, 0) + "%";
  mainBar.fill = Fill(Share(value, maximum));
}

void SoftBar::ShowDanger(bool color) {
  if (color) mainBar.tint = {1, mainBar.fill * kFullBarGreen, 0, 1};
  blink.SetActive(blinks && mainBar.fill <= kBlinkBelow);
}

void SoftBar::Initialize(float maximum, float value) {
  blink.Hide();
  AllStop();
  ShowValue(maximum, value);
  mainBar.fill = subBar.fill = maximum > 0 ? 1 : 0;
  if (finishHide) Show();
}

void SoftBar::ValueChange(std::int64_t maximum, std::int64_t value, std::int64_t decrease, float lagSeconds,
                          bool color) {
  ShowValue(static_cast<double>(maximum), static_cast<double>(value) - static_cast<double>(decrease));
  ShowDanger(color);
  if (visible()) Start(Trail(mainBar.fill, lagSeconds));
}

void SoftBar::DirectValueChange(std::int64_t maximum, std::int64_t value, float decrease, bool color) {
  DirectValueChange_D(static_cast<double>(maximum), static_cast<double>(value), decrease, color);
}

void SoftBar::DirectValueChange_D(double maximum, double value, double decrease, bool color) {
  ShowValue(maximum, value - decrease);
  ShowDanger(color);
  subBar.fill = mainBar.fill;
}

void SoftBar::DirectRferesh(float maximum, float value) {
  ShowValue(maximum, value);
  subBar.fill = mainBar.fill;
}

engine::Routine SoftBar::Trail(float target, float seconds) {
  const int steps = std::max(static_cast<int>(seconds / kTrailStepSeconds), 1);
  const float start = subBar.fill;
  for (int step = 1; step <= steps && subBar.fill > target; ++step) {
    subBar.fill =
        step == steps ? target : std::max(subBar.fill - (start - target) / static_cast<float>(steps), 0.f);
    co_await engine::Seconds(kTrailStepSeconds);
  }
  if (finishHide && subBar.fill == 0) Hide();
}

void BarController::Initialized(int newLevel, std::int64_t newExp) {
  level = newLevel;
  exp = newExp;
  subBar.fill = originalBar.fill;
}

engine::Routine BarController::ValueChange(int newLevel, std::int64_t prevMax, std::int64_t max,
                                           std::int64_t newExp, float seconds) {
  const double step =
      Share(static_cast<double>(newExp - exp), static_cast<double>(max - prevMax)) / kExperienceSteps;
  for (int i = 0; i < kExperienceSteps; ++i) {
    co_await engine::RealSeconds(seconds / kExperienceSteps);
    subBar.fill = Fill(subBar.fill + step);
  }
  level = newLevel;
  exp = newExp;
}

}  // namespace game
