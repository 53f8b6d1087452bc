#include "game/shell/widgets/banner.h"

namespace game {
namespace {

constexpr float kBeat = 0.1f;
constexpr float kFrameShutSeconds = 0.15f;
const ui::Vec2 kFlat{2, 0};
const ui::Vec2 kWide{2, 1};
const ui::Vec2 kTall{1, 2};

}  // namespace

Banner::Banner(ui::Widget& parent, std::string name, std::string layout)
    : Panel(parent, std::move(name), std::move(layout), ui::kHidden) {}

void Banner::Reset() {
  KillTweens();
  boader.alpha = 1;
  boader.scale = textsTransform.scale = ui::Vec2{1};
}

void Banner::SnapOpen(bool realTime) {
  Reset();
  Restart();
  From(textsTransform.scale, kFlat, kBeat).Delay(kBeat).RealTime(realTime);
  From(boader.alpha, 0, kBeat);
  From(boader.scale, kWide, kBeat);
}

void Banner::SnapShut(float delay, float frameLag, bool realTime) {
  Sequence()
      .ThenWait(delay)
      .Then(To(textsTransform.scale, kTall, kBeat))
      .Then(To(textsTransform.scale, kFlat, kBeat))
      .RealTime(realTime);
  Sequence()
      .ThenWait(delay + frameLag)
      .Then(To(boader.scale, kWide, kFrameShutSeconds))
      .With(To(boader.alpha, 0, kBeat))
      .RealTime(realTime)
      .OnComplete([this] {
        Reset();
        Hide();
      });
}

void Banner::Flash(float seconds, bool realTime) {
  SnapOpen(realTime);
  SnapShut(seconds, kFrameShutSeconds, realTime);
}

NoticeAnimation::NoticeAnimation(ui::Widget& parent, std::string name, std::string layout)
    : Banner(parent, std::move(name), std::move(layout)) {}

void NoticeAnimation::Say(std::string text, float seconds, bool realTime) {
  t_Content.text = std::move(text);
  Flash(seconds, realTime);
}

PopupAnimation::PopupAnimation(ui::Widget& parent, std::string name, std::string layout)
    : Banner(parent, std::move(name), std::move(layout)) {
  blocking = true;
}

void PopupAnimation::Open() {
  on = true;
  inert = false;
  SnapOpen(false);
  background.alpha = 0;
  To(background.alpha, 1, kBeat);
}

void PopupAnimation::Close() {
  on = false;
  inert = true;
  SnapShut(0, 0, false);
}

}  // namespace game
