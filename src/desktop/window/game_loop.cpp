#include "desktop/window/game_loop.h"

#include <QGuiApplication>
#include <csignal>

#include "desktop/window/game_window.h"
#include "platform/device/device.h"

namespace desktop {
namespace {

// Well below a step, so that steps are run close to when they fall due.
constexpr int kTickMilliseconds = 4;

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t terminated = 0;

}  // namespace

GameLoop::GameLoop(engine::App& app, GameWindow& window) : app_(app), window_(window) {
  window_.Watch(&app_);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &GameLoop::Tick);
}

GameLoop::~GameLoop() { window_.Watch(nullptr); }

void GameLoop::Run() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { terminated = 1; });
  window_.show();
  clock_.start();
  timer_.start(kTickMilliseconds);
  QGuiApplication::exec();
  timer_.stop();
  window_.Watch(nullptr);
  app_.Quit();
}

void GameLoop::Tick() {
  if (terminated || app_.quitRequested()) return QGuiApplication::exit();
  const engine::App::Scope scope(app_);
  const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
  NoteHiding();
  if (app_.Advance(now - std::exchange(lastTick_, now)) == 0) return;
  if (hidden_ || !FrameDue(now)) return;
  window_.Sync();
  window_.Draw();
}

// An idle game plays on while hidden. The pause only makes it save, as it would when a phone is put away.
void GameLoop::NoteHiding() {
  const bool hidden = !window_.isExposed() || window_.visibility() == QWindow::Minimized;
  if (std::exchange(hidden_, hidden) || !hidden) return;
  app_.Pause();
  app_.Resume();
}

bool GameLoop::FrameDue(double now) {
  const device::Display& display = device::display();
  const int cap = display.drowsy ? device::Display::kDrowsyFrameRate : display.targetFrameRate;
  if (cap <= 0) return true;
  // Frames follow steps, so one that is due within half a step is drawn now.
  if (now + engine::kStep / 2 < nextFrame_) return false;
  const double interval = 1.0 / cap;
  nextFrame_ = std::max(nextFrame_ + interval, now + interval - engine::kStep);
  return true;
}

}  // namespace desktop
