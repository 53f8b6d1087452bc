/*
 * Gathers all that one camera sees into a Frame that can be painted without the game. Compose
 * clears out old caches, sets up lens and light, and then adds models with their shadows, effects,
 * and the overlay, and takes the atlas image last. A camera below a Stage sees only what belongs
 * to that same stage, and a camera without one sees only what has none. Meshes, trails and the
 * atlas are kept from one call to the next.
 */
#include "desktop/view3d/frame_composer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "desktop/view3d/mesh.h"
#include "desktop/view3d/overlay_sketch.h"
#include "desktop/view3d/pose.h"
#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/ui/screen.h"

namespace desktop {
namespace {

constexpr float kNearDistance = 0.2f;
constexpr double kMeshSeconds = 30;
constexpr double kTrailSeconds = 1;
// No effect reaches further from its object, and no clip moves a model further out of its bounds.
constexpr float kEffectReach = 14;
constexpr float kClipReach = 2;
constexpr float kShadowLift = 0.04f;
constexpr float kShadowSpread = 1.35f;
constexpr glm::vec3 kShadowColor{0.04f, 0.04f, 0.12f};
constexpr float kShadowAlpha = 0.42f;
// The shimmer's clock starts over now and then, since a float would lose its precision in a long session.
constexpr double kShimmerPeriod = 200 * std::numbers::pi;
constexpr std::string_view kBarCanvas = "healthBar";
constexpr std::string_view kFloatingCanvas = "floating";

const engine::Stage* StageOf(const engine::Component& component) {
  return engine::FindAtOrAbove<engine::Stage>(&component.object());
}

Lens LensOf(const engine::Camera& camera, QSize size) {
  const glm::mat3 axes = glm::mat3_cast(camera.object().rotation());
  const float aspect = static_cast<float>(size.width()) / size.height();
  const float angle = glm::radians(camera.fieldOfView);
  // The field of view is the vertical angle in degrees. For 60 degrees and 1600 x 900 the spread
  // is 0.577 upwards and 1.78 times that, 1.03, sideways. The jolt is turned by the camera's axes,
  // so it shakes along the view and not along the world.
  Lens lens{.eye = camera.object().position() + axes * camera.joltOffset(),
            .right = axes[0],
            .up = axes[1],
            .forward = axes[2],
            .spread = glm::vec2(aspect, 1) * std::tan(angle / 2),
            .farDistance = camera.farDistance};
  lens.viewProjection = glm::perspectiveLH_NO(angle, aspect, kNearDistance, camera.farDistance) *
                        glm::lookAtLH(lens.eye, lens.eye + lens.forward, lens.up);
  return lens;
}

// A scene without the canvas shows what would be on it.
bool CanvasEnabled(std::string_view name) {
  return std::ranges::none_of(ui::TheScreen().canvases(), [&](const ui::Canvas* canvas) {
    return canvas->name() == name && !canvas->enabled;
  });
}

}  // namespace

Frame FrameComposer::Compose(const engine::Camera& camera, QSize size) {
  // This has to come first: it may empty the atlas, which voids cells that strokes of this frame
  // would already hold.
  Forget();
  const engine::Stage* stage = StageOf(camera);
  Frame frame{.size = size,
              .lens = LensOf(camera, size),
              .environment = stage ? stage->environment : engine::Use<engine::Environment>(),
              .graphics = engine::Use<engine::Graphics>(),
              .time = static_cast<float>(std::fmod(engine::GameTime(), kShimmerPeriod))};
  // A stage is lit from over the camera's shoulder, wherever that stands.
  const Lens& lens = frame.lens;
  // For a camera that looks along +z this is (-0.6, 1, -1) before normalizing: from above, behind
  // and to the left.
  frame.towardsLight = stage ? glm::normalize(engine::kUp - lens.forward - 0.6f * lens.right) : kTowardsSun;
  if (camera.clear == engine::Camera::Clear::Color) frame.clearColor = camera.clearColor;
  frame.focus = camera.focus;

  for (const auto& model : engine::Model::AllLive()) {
    if (StageOf(*model) == stage) engine::Guard([&] { AddModel(*model, frame); });
  }
  // Strokes are painted in the order they are added, so effects come after the models, whose
  // shadows then lie beneath them.
  AddEffects(stage, frame);
  AddOverlay(stage, frame);
  // Taken last, so that it has the sprites and letters first painted for this frame. The copy
  // shares its pixels until the atlas paints again.
  frame.atlas = atlas_.image();
  return frame;
}

void FrameComposer::AddModel(const engine::Model& model, Frame& frame) {
  const engine::ModelOutline& outline = model.outline();
  // Measured from the object's position: height 1.8 and radius 0.5 at scale 1 reach 4.3. Scenery
  // skips the test of the whole, as FramePainter tests each of its batches.
  const float reach = (outline.height + outline.radius + kClipReach) * model.object().scale().y;
  if (model.material.dissolveClip >= 1 || reach <= 0) return;
  if (!outline.scenery && !frame.lens.Sees(model.object().position(), reach)) return;
  frame.figures.push_back(
      {MeshOf(outline), Pose(model), model.partsShown(), model.slotColors(), model.material});
  // A model that hangs on a joint of another gets no shadow of its own.
  if (frame.graphics.groundShadows && outline.shadowRadius > 0 && model.joint.empty()) {
    AddShadow(model, frame.figures.back(), frame);
  }
}

void FrameComposer::AddShadow(const engine::Model& model, const Figure& figure, Frame& frame) {
  const float radius = model.outline().shadowRadius * kShadowSpread * model.object().scale().x;
  // The shadow follows the first joint sideways, as a clip may carry the body away from its
  // object, but takes its height from the object, so it stays down when the body leaps. The lift
  // keeps it from flickering against the ground at equal depth.
  glm::vec3 center = figure.joints.front()[3];
  center.y = model.object().position().y + kShadowLift;
  const glm::vec4 ink = Ink(kShadowColor, kShadowAlpha * (1 - model.material.dissolveClip));
  frame.effects.Picture(atlas_.Sprite(QStringLiteral("shadow")), center, engine::kRight * radius,
                        engine::kForward * radius, ink, ink);
}

void FrameComposer::AddEffects(const engine::Stage* stage, Frame& frame) {
  const FigureSource figures = std::bind_front(&FrameComposer::FigureAtRest, this);
  for (const auto& effect : engine::Effect::AllLive()) {
    if (StageOf(*effect) != stage || !frame.lens.Sees(effect->object().position(), kEffectReach)) continue;
    Recent<Trail>& trail = trails_[effect->run()];
    // Without this the time stays 0, and the next Forget may drop the trail. An effect out of view
    // is not noted, so after a second its trail starts anew.
    trail.lastUsed = engine::RealTime();
    engine::Guard([&] { SketchEffect(*effect, trail.value, atlas_, figures, frame); });
  }
}

void FrameComposer::AddOverlay(const engine::Stage* stage, Frame& frame) {
  OverlaySketch sketch(atlas_, frame);
  // A stage shows its labels and bars whatever the canvases say. Floating texts belong only to the
  // scene without a stage.
  if (stage || CanvasEnabled(kBarCanvas)) {
    for (const auto& label : engine::WorldLabel::AllLive()) {
      if (StageOf(*label) == stage) sketch.Label(*label);
    }
    for (const auto& bar : engine::WorldBar::AllLive()) {
      if (StageOf(*bar) == stage) sketch.Bar(*bar);
    }
  }
  if (!stage && CanvasEnabled(kFloatingCanvas)) {
    for (const auto& entry : engine::Use<engine::FloatingTexts>().entries()) sketch.Floating(entry);
  }
}

Figure FrameComposer::FigureAtRest(const std::string& model, const glm::mat4& placement) {
  const auto& outline = engine::Loaded<engine::ModelOutline>(model);
  Figure figure{MeshOf(outline), Pose(outline, nullptr, placement)};
  for (const auto& part : outline.parts) figure.partsShown.push_back(part.shown);
  for (const auto& slot : outline.slots)
    figure.slotColors.push_back({slot.color.r, slot.color.g, slot.color.b});
  return figure;
}

std::shared_ptr<const Mesh> FrameComposer::MeshOf(const engine::ModelOutline& outline) {
  auto& [mesh, lastUsed] = meshes_[outline.name];
  if (!mesh) mesh = std::make_shared<Mesh>(outline);
  lastUsed = engine::RealTime();
  // The frame shares ownership, so a mesh that Forget drops lives on until the last frame that
  // shows it is gone.
  return mesh;
}

void FrameComposer::Forget() {
  const double now = engine::RealTime();
  std::erase_if(meshes_, [now](const auto& entry) { return now - entry.second.lastUsed > kMeshSeconds; });
  std::erase_if(trails_, [now](const auto& entry) { return now - entry.second.lastUsed > kTrailSeconds; });
  atlas_.MakeRoom();
}

}  // namespace desktop
