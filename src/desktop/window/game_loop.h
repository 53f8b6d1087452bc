#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace engine {
class App;
}

namespace desktop {

class GameWindow;

// Plays an App in a window: steps it at its fixed rate, and draws it no more often than its display setting
// allows.
class GameLoop : public QObject {
 public:
  GameLoop(engine::App& app, GameWindow& window);
  ~GameLoop() override;

  // Returns after the App's quit, which closing the window, SIGTERM, SIGINT and the game itself can ask for.
  void Run();

 private:
  void Tick();
  void NoteHiding();
  bool FrameDue(double now);

  engine::App& app_;
  GameWindow& window_;
  QTimer timer_;
  QElapsedTimer clock_;
  double lastTick_ = 0;
  double nextFrame_ = 0;
  bool hidden_ = true;
};

}  // namespace desktop
