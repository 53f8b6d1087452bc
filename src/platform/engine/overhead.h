#pragma once

#include <deque>

#include "platform/engine/listed.h"

// What is drawn flat on the screen, above places in the world.
namespace engine {

// Numbers and words that jump up from a place and fade: `Use<FloatingTexts>().Show(...)`. The styles are
// those of content/settings/floating_text.json; an unknown one looks like "default".
class FloatingTexts : public Service {
 public:
  static constexpr double kSeconds = 1.0;
  struct Entry {
    std::string text;
    Vec3 position;
    std::string style;
    double born;  // game time
    unsigned serial;
  };

  // `position` is at the feet of whoever it is about.
  void Show(std::string text, Vec3 position, std::string_view style);
  const std::deque<Entry>& entries() const { return entries_; }

 private:
  void EndFrame() override;

  std::deque<Entry> entries_;
  unsigned shown_ = 0;
};

// A health bar above its object. It shows only while the share is between empty and full.
class WorldBar : public Listed<WorldBar> {
 public:
  // `share` is asked each frame how full the bar is, 0 to 1.
  explicit WorldBar(std::function<double()> share) : read_(std::move(share)) {}

  float share() const { return share_; }
  // Follows `share` down after a moment, which shows what the last blows took.
  float trailingShare() const { return trailingShare_; }
  float alpha() const { return alpha_; }

  // Above the feet, for a figure of the usual size.
  static constexpr float kUsualHeight = 2.2f;
  float height = kUsualHeight;
  Color color{0.93f, 0.25f, 0.22f};

 private:
  void OnLateFrame() override;

  std::function<double()> read_;
  float share_ = 1;
  float trailingShare_ = 1;
  float alpha_ = 0;
  double lastLoss_ = 0;
};

// A name above its object, in plain text.
class WorldLabel : public Listed<WorldLabel> {
 public:
  std::string text;
  float height = 2.2f;
  float size = 26;  // on a screen 1080 high
  Color color;
};

}  // namespace engine
