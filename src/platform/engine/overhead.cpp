/*
 * Ages floating texts and moves health bars by game time. Texts wait in order of birth, so the
 * oldest is at the front, both for expiry and when room is needed.
 */
#include "platform/engine/overhead.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostTexts = 80;
constexpr double kTrailDelay = 0.3;
constexpr float kTrailSharePerSecond = 1.2f;
constexpr float kFadePerSecond = 3;

}  // namespace

void FloatingTexts::Show(std::string text, Vec3 position, std::string_view style) {
  if (entries_.size() == kMostTexts) entries_.pop_front();
  entries_.push_back({std::move(text), position, std::string(style), GameTime(), ++shown_});
}

void FloatingTexts::EndFrame() {
  while (!entries_.empty() && GameTime() - entries_.front().born >= kSeconds) entries_.pop_front();
}

void WorldBar::OnLateFrame() {
  const double read = read_();
  // A share that is not a number also fails this comparison and becomes 0.
  const float share = read > 0 ? static_cast<float>(std::min(read, 1.0)) : 0;
  if (share < share_) {
    lastLoss_ = GameTime();
    alpha_ = 1;
  }
  share_ = share;
  // After a drop from 1 to 0.4 the trail waits 0.3 seconds and then takes 0.5 to catch up. A new
  // loss starts the wait again.
  if (GameTime() - lastLoss_ > kTrailDelay) trailingShare_ -= kTrailSharePerSecond * DeltaTime();
  trailingShare_ = std::max(trailingShare_, share_);
  const bool wanted = share_ < 1 && trailingShare_ > 0;
  alpha_ = std::clamp(alpha_ + (wanted ? 1 : -1) * kFadePerSecond * DeltaTime(), 0.0f, 1.0f);
}

}  // namespace engine
