/*
 * Turns current and full health into a bar's fill and percentage.
 */
#include "game/combat/enemies/enemy_health_bar.h"

#include <algorithm>

#include "platform/text/number.h"

namespace game {

void EnemyHealthBar::SetBar(double currentHp, double maxHp) {
  const auto ratio = static_cast<float>(currentHp / maxHp);
  // Negative health shows as 0, and so does 0 of 0, whose NaN fails the test.
  const float shown = ratio > 0 ? ratio : 0;
  // Only the fill is capped: 150 of 100 reads "150%" on a full bar.
  slider.fill = std::min(shown, 1.0f);
  t_Percent.text = text::Fixed(shown * 100, 0) + "%";
}

}  // namespace game
