#pragma once

#include <map>

#include "platform/engine/object.h"

namespace ui {
class Viewport;
}

namespace game {

// The dais behind the pet window, with the viewed pet or egg on it. Its scenery and displays are made when
// they are first needed.
class PetStage : public engine::Component {
 public:
  static constexpr int kNone = -1;

  explicit PetStage(ui::Viewport& viewport);

  void Open();
  void Close();
  // Each shows that display below its root, and hides the one before.
  void ViewPet(int code);
  void ViewEgg(int theme);
  // Plays an effect on the dais.
  void Celebrate(const std::string& recipe);

  // What the pages switch between: the pets, the eggs, and the circle of the synthesis.
  engine::Object &petView, &eggView, &circle;

 private:
  using Displays = std::map<int, engine::Object*>;

  void View(Displays& displays, engine::Object& root, int code, const engine::Template& fill);

  ui::Viewport& viewport_;
  Displays petViewList, eggViewList;
};

}  // namespace game
