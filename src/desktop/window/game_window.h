#pragma once

#include <QQmlIncubationController>
#include <QQuickView>

#include "desktop/window/steering_keys.h"

namespace engine {
class App;
}

namespace desktop {

class Bridge;
class Pictures;

// Draws one App and sends it the player's input. It neither steps the App nor draws of its own accord:
// `GameLoop` does both for a player, and tools do so at their own pace.
class GameWindow : public QQuickView {
 public:
  // To be called before the QGuiApplication is made. Throws when there is no display to draw on.
  static void PrepareProcess();

  explicit GameWindow(QSize size);
  ~GameWindow() override;

  // Null shows nothing. An App must be replaced here before it is destroyed.
  void Watch(engine::App* app);
  // Copies the game's state to the items. All posted input must have been applied by a step.
  void Sync();
  void Draw();

  // For tools. `ShowAndWait` returns once the window can be drawn, and throws if that does not happen.
  // `Settle` syncs and lays out until everything has been loaded.
  void ShowAndWait();
  void Settle();

  Bridge& bridge() const { return *bridge_; }
  Pictures& pictures() const { return *pictures_; }

 private:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void NotePress(QPointF position);

  Bridge* bridge_;
  Pictures* pictures_;
  SteeringKeys steering_;
  // Early layouts are made in the time that each frame leaves.
  QQmlIncubationController incubation_;
};

}  // namespace desktop
