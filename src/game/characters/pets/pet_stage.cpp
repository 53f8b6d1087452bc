/*
 * Runs the small scene in which the pet window shows a pet or an egg. Displays hang below two
 * roots, one for pets and one for eggs, and are kept by code, so a second viewing reuses the first
 * figure. Opening resets the facing and switches the scene on; closing hides the displays and
 * switches it off.
 */
#include "game/characters/pets/pet_stage.h"

#include "game/characters/pets/pet_controller.h"
#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/model.h"
#include "platform/ui/controls.h"

namespace game {
namespace {

constexpr engine::Vec3 kCameraPlace{7.2f, 2.7f, 0};
constexpr engine::Vec3 kCameraTarget{0, 0.9f, 0};
// Towards the camera, and a little to its left.
constexpr float kFacingDegrees = 112;
constexpr float kDisplayScale = 1.6f;
constexpr float kDegreesPerPixel = 0.5f;
constexpr float kEntranceSeconds = 0.3f;

}  // namespace

PetStage::PetStage(ui::Viewport& viewport)
    : petView(object().AddChild("petView")),
      eggView(object().AddChild("eggView")),
      circle(engine::AddEffect(object(), "pet_circle")),
      viewport_(viewport) {
  object().Add<engine::Stage>();
  object().SetActive(false);
  viewport.onDrag = [this](ui::Vec2 movement) {
    // Both roots turn together, whichever is shown. A drag of 90 pixels to the right turns them by
    // -45 degrees.
    for (engine::Object* root : {&petView, &eggView}) {
      root->localRotation = engine::Euler({0, -movement.x * kDegreesPerPixel, 0}) * root->localRotation;
    }
  };
}

void PetStage::Open() {
  // The missing camera marks the first opening, so the scenery is built once.
  if (!viewport_.camera) {
    object().AddChildWith<engine::MapScene>("dais", "Preview");
    auto& camera = object().AddChildWith<engine::Camera>("camera");
    camera.Aim(kCameraPlace, kCameraTarget);
    viewport_.camera = camera.object();
    engine::AddEffect(object(), "pet_motes").Restart();
  }
  petView.localRotation = eggView.localRotation = engine::Euler({0, kFacingDegrees, 0});
  object().SetActive(true);
}

void PetStage::Close() {
  ViewPet(kNone);
  ViewEgg(kNone);
  object().SetActive(false);
}

// The controller is made as a view copy, which adds the figure but does not follow the player.
void PetStage::ViewPet(int code) {
  View(petViewList, petView, code,
       [code](engine::Object& display) { display.Add<PetController>(code, true); });
}

void PetStage::ViewEgg(int theme) {
  View(eggViewList, eggView, theme,
       [theme](engine::Object& display) { engine::AddFigure(display, "Egg_" + std::to_string(theme)); });
}

void PetStage::View(Displays& displays, engine::Object& root, int code, const engine::Template& fill) {
  for (const auto& [other, display] : displays) display->SetActive(other == code);
  // Returns before the map is indexed, which would otherwise create an entry for `kNone`.
  if (code == kNone) return;
  engine::Object*& display = displays[code];
  if (!display) display = &root.Instantiate("display", fill);
  // A quick second viewing could find the last entrance still running, so it is ended before the
  // scale restarts. The display grows from 0.8 to 1.6, passing the full size briefly before it
  // settles.
  display->KillTweens();
  display->localScale = engine::Vec3(kDisplayScale / 2);
  display->To(display->localScale, engine::Vec3(kDisplayScale), kEntranceSeconds)
      .Eased(engine::Ease::OutBack)
      .RealTime();
}

// Does nothing while the stage is closed, as when a pet is gained elsewhere. The effect removes
// itself after two seconds.
void PetStage::Celebrate(const std::string& recipe) {
  if (!object().active()) return;
  engine::Object& effect = engine::AddEffect(object(), recipe);
  effect.Restart();
  effect.After(2, [&effect] { effect.Destroy(); });
}

}  // namespace game
