/*
 * Shoots things seen in the scene itself: a crowd, the effects in pages, and a small stage drawn
 * over a map. The effects and the preview describe a scene with DefineScene, load it, and wait for
 * it before the shot. What a description captures must therefore stay alive until that wait is
 * over.
 */
#include "driver/crowd.h"
#include "gallery/gallery.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/engine/environment.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/model.h"
#include "platform/engine/overhead.h"
#include "platform/engine/scenes.h"

namespace {

using namespace engine;

// Four by three gives the 12 effects of a page; view_effects cuts its list by the same two
// numbers.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kSpacing = 5.5f;

// Each effect plays on a named figure; a few moments of each are shot.
void ShootEffects(gallery::Stage& stage, driver::Game& game, std::span<const std::string> files, int page) {
  // The capture copies the span, not the names, so the caller's vector must live until the scene
  // is built.
  DefineScene("Effects", [files](Object& scene) {
    scene.Add<MapScene>("Field_1");
    Use<Environment>().fog.enabled = false;
    scene.AddChildWith<Camera>("camera").Aim({15, 17, 0}, Vec3(0));
    for (int i = 0; i < std::ssize(files); ++i) {
      // Cuts off the extension at the last dot; a name without a dot stays whole.
      const std::string recipe = files[i].substr(0, files[i].rfind('.'));
      Object& place = scene.AddChild(recipe);
      // Centres the grid on the origin. Entry 0 is at row 0, column 0: (0 - 1) * 5.5 = -5.5 and (0
      // - 1.5) * 5.5 = -8.25. Entry 11 is at row 2, column 3, which gives 5.5 and 8.25.
      place.localPosition =
          Vec3(i / kColumns - (kRows - 1) / 2.0f, 0, i % kColumns - (kColumns - 1) / 2.0f) * kSpacing;
      place.localRotation = Euler({0, 50, 0});
      AddFigure(place, "Mannequin");
      // Recipes that start with "mark_" play two units above the ground, the others at the
      // figure's feet.
      AddEffect(place, recipe, recipe.starts_with("mark_") ? kUp * 2.0f : Vec3(0)).Restart();
      WorldLabel& label = place.Add<WorldLabel>();
      label.text = recipe;
      label.height = -1;
      label.size = 20;
    }
  });
  LoadScene("Effects");
  game.WaitForScene("Effects");
  stage.Shoot(fmt::format("{}-early", page), 0.1);
  // This wait comes on top of the first, so the late picture lies at least 0.45 seconds into the
  // scene.
  stage.Shoot(fmt::format("{}-late", page), 0.35);
}

}  // namespace

GALLERY(view_crowd) {
  driver::LoadCrowd("Field_1");
  stage.Shoot({}, 2);
}

GALLERY(view_effects) {
  if (stage.chinese()) return;
  const std::vector<std::string> files = content::List("effects");
  constexpr std::size_t kPage = kColumns * kRows;
  for (std::size_t first = 0; first < files.size(); first += kPage) {
    // The last page may be short: with 30 files the pages start at 0, 12 and 24 and hold 12, 12
    // and 6.
    ShootEffects(stage, game, std::span(files).subspan(first, std::min(kPage, files.size() - first)),
                 first / kPage);
  }
}

// The sky behind a stage whose figures are whole, flashing and dissolving.
GALLERY(view_preview) {
  // Filled in while the scene is built, so it may be read only after WaitForScene.
  Object* camera = nullptr;
  DefineScene("PreviewSample", [&camera](Object& scene) {
    scene.Add<MapScene>("Field_49");
    scene.AddChildWith<Camera>("camera").Aim({14, 3, 0}, {0, 1, 0});
    Object& previewStage = scene.AddChildWith<Stage>("stage").object();
    Camera& previewCamera = previewStage.AddChildWith<Camera>("camera");
    previewCamera.Aim({0, 1.7f, 4.6f}, kUp);
    previewCamera.clear = Camera::Clear::Color;
    // A clear colour with no alpha lets the map behind show around the figures.
    previewCamera.clearColor.a = 0;
    camera = &previewCamera.object();

    const auto add = [&](std::string_view model, float x) -> Model& {
      Object& place = previewStage.AddChild("figure");
      place.localPosition.x = x;
      return AddFigure(place, model);
    };
    Object& hero = add("Costume_3", 0).object();
    hero.AddChildWith<Model>("weapon", "Katana_8").joint = "hand_r";
    AddFigure(hero.AddChild("wings"), "Wing_3").joint = "back";
    add("Enemy_3", 1.9f).material.rimLightColorPower = 2;
    add("Enemy_3", -1.9f).material.dissolveClip = 0.4f;
  });
  LoadScene("PreviewSample");
  game.WaitForScene("PreviewSample");
  // Canvas, panel and viewport are locals and must outlast the shot, which is why they are not
  // made in a helper.
  ui::Canvas canvas("sample", 0);
  ui::Panel panel(canvas, "sample", "view/PreviewSample.qml");
  ui::Viewport viewport(panel, "viewport");
  viewport.camera = camera;
  stage.Shoot();
}
