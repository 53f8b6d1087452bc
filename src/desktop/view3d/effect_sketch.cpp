/*
 * Turns the living pieces of an effect into strokes and figures of a frame. SketchEffect first
 * notes the object's position in the trail, then goes through the recipe's layers and draws each
 * piece with a short-lived PieceSketch, which works out centre, width and ink once and then picks
 * the drawing method by the layer's form. The trail lets a piece be placed relative to where the
 * object was at an earlier age. Most forms add to the frame's effects, while Solid adds a posed
 * model to its figures.
 */
#include "desktop/view3d/effect_sketch.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/view3d/atlas.h"
#include "desktop/view3d/effect_recipe.h"
#include "desktop/view3d/piece.h"
#include "desktop/view3d/pose.h"
#include "platform/engine/effect.h"

namespace desktop {
namespace {

using engine::kUp;
using engine::Normalized;
using Form = EffectLayer::Form;

constexpr float kTrailSeconds = 2;
// Further than this between two pictures is a teleport, which leaves no trail.
constexpr float kLongestStride = 6;
// The step in seconds over which a direction of movement is measured, by the difference of two
// places.
constexpr float kMoment = 0.01f;
constexpr int kRoundSteps = 32;
constexpr int kLineSteps = 10;
constexpr float kFlickersPerSecond = 20;

// Draws one piece in the form of its layer.
class PieceSketch {
 public:
  // Members are set in the order of their declaration. PlaceAt reads the references, so these must
  // stay declared before `center_`, and `color_` before `ink_`.
  PieceSketch(const EffectLayer& layer, const Piece& piece, const glm::mat4& space, const Trail& trail,
              engine::Color tint, Frame& frame)
      : layer_(layer),
        piece_(piece),
        space_(space),
        trail_(trail),
        frame_(frame),
        center_(PlaceAt(piece.age)),
        width_(piece.Size() * glm::length(glm::vec3(space[0]))),
        color_(piece.Color() * glm::vec3(tint.r, tint.g, tint.b)),
        ink_(Ink(color_, piece.Alpha() * tint.a, layer.shine)) {}

  void Draw(Atlas& atlas, const FigureSource& figures) {
    switch (layer_.form) {
      case Form::Sprite:
        return Sprite(atlas.Sprite(layer_.picture));
      case Form::Streak:
        return Streak(atlas.Sprite(layer_.picture));
      case Form::Decal:
        return Decal(atlas.Sprite(layer_.picture));
      case Form::Ring:
        return Ring(atlas.Sprite(QStringLiteral("fade")));
      case Form::Arc:
        return Arc(atlas.Sprite(QStringLiteral("fade")));
      case Form::Pillar:
        return Pillar(atlas.Sprite(QStringLiteral("fade")));
      case Form::Bolt:
        return Bolt(atlas.Sprite(QStringLiteral("glow")));
      case Form::Ribbon:
        return Ribbon(atlas.Sprite(QStringLiteral("glow")));
      case Form::Solid:
        return Solid(figures);
    }
  }

 private:
  // `space_` holds the object's present placement, and Back shifts it to an earlier one. A world
  // layer asks for the moment of birth at whatever age, so the piece stays behind: if the object
  // went from x = 0 to x = 3 since then, Back gives -3 and cancels the move. Other layers ask for
  // the given age, which matters to Ribbon, as it looks up past places.
  glm::vec3 PlaceAt(float age) const {
    const glm::vec3 place = glm::vec3(space_ * glm::vec4(piece_.Place(age), 1)) +
                            trail_.Back(piece_.born + (layer_.world ? 0 : age));
    return place + Normalized(frame_.lens.eye - place) * layer_.nearer;
  }
  // The cut to a 3x3 matrix drops the translation, as a direction must not move with the object.
  // The scale stays in.
  glm::vec3 Turned(glm::vec3 direction) const { return glm::mat3(space_) * direction; }
  // From the centre to the piece's rim, `degrees` round the layer's axis.
  glm::vec3 Spoke(float degrees) const { return Turned(Heading(degrees + piece_.Yaw())) * piece_.Size(); }
  // Zero for a piece that stands still.
  glm::vec3 Flight() const {
    return Normalized(Turned(piece_.Place(piece_.age + kMoment) - piece_.Place(piece_.age)));
  }
  // Half the piece's width, across `along` as the camera sees it.
  glm::vec3 Across(glm::vec3 along, glm::vec3 at) const {
    return Normalized(glm::cross(along, at - frame_.lens.eye)) * (width_ / 2);
  }

  void Sprite(const Cell& cell) {
    // The heading's x and z serve as sine and cosine of the spin, which keeps the two half sides
    // square to each other while they turn in the camera's plane.
    const glm::vec3 turn = Heading(piece_.Spin()) * (width_ / 2);
    const Lens& lens = frame_.lens;
    frame_.effects.Picture(cell, center_, lens.right * turn.z - lens.up * turn.x,
                           lens.up * turn.z + lens.right * turn.x, ink_, ink_);
  }

  void Streak(const Cell& cell) {
    const glm::vec3 flight = Flight();
    const glm::vec3 along = flight == glm::vec3(0) ? Normalized(Turned(engine::kForward)) : flight;
    // The length is a multiple of the width: width 0.2 and length 4 make a streak of 0.8, given as
    // 0.4 to each side of the centre.
    frame_.effects.Picture(cell, center_, Across(along, center_), along * (width_ * layer_.length / 2), ink_,
                           ink_);
  }

  // Its top points at the layer's axis.
  void Decal(const Cell& cell) {
    frame_.effects.Picture(cell, center_, Spoke(-90) / 2.0f, Spoke(180) / 2.0f, ink_, ink_);
  }

  void Ring(const Cell& cell) {
    frame_.effects.Band(cell, kRoundSteps, [&](float share) {
      const glm::vec3 spoke = Spoke(share * 360);
      // Here the piece's size is the radius, and the layer's width is a share of it: size 2 and
      // width 0.25 put the inner rim at 1.5.
      return Strokes::Rung{center_ + spoke, center_ + spoke * (1 - layer_.width), ink_};
    });
  }

  // The head races through the swing, and the tail follows for the rest of the piece's life.
  void Arc(const Cell& cell) {
    const float race = std::min(1.0f, 0.12f + piece_.progress * 2.4f);
    // The head slows down as it arrives, and is there at a progress of about 0.37. At 0.25 the
    // race is 0.72, so the head is at 0.92 and the tail at 0.05. At the end the tail is at 0.8: a
    // swing from -60 to 60 degrees still shows 36 to 60.
    const float head = race * (2 - race), tail = piece_.progress * piece_.progress * 0.8f;
    frame_.effects.Band(cell, kRoundSteps / 2, [&](float share) {
      const glm::vec3 spoke = Spoke(glm::mix(layer_.begin, layer_.end, glm::mix(tail, head, share)));
      // The square moves the widest place from the middle to a share of 0.71, nearer the head.
      // Both tips have no width.
      const float swell = std::sin(glm::pi<float>() * share * share);
      return Strokes::Rung{center_ + spoke, center_ + spoke * (1 - layer_.width * swell),
                           ink_ * std::min(1.0f, share * 2)};
    });
  }

  void Pillar(const Cell& cell) {
    const glm::vec3 top = center_ + Turned(kUp) * layer_.length;
    frame_.effects.Band(cell, kRoundSteps / 2, [&](float share) {
      const glm::vec3 spoke = Spoke(share * 360);
      // The layer's width scales the top rim against the bottom one: 1 gives a straight wall and 0
      // a cone.
      return Strokes::Rung{center_ + spoke, top + spoke * layer_.width, ink_};
    });
  }

  void Bolt(const Cell& cell) {
    // The seed changes 20 times a second and is the same in between, so the bolt holds each shape
    // for 0.05 seconds, however many pictures are drawn. Times 0.12 and 0.16 give seeds 2 and 3.
    Dice dice(piece_.seed, static_cast<int>((piece_.born + piece_.age) * kFlickersPerSecond));
    const glm::vec3 way = Turned(layer_.to), across = Across(way, center_);
    frame_.effects.Band(cell, kLineSteps, [&](float share) {
      // The two ends stay in place, so the bolt always joins its centre to its target.
      const float crook = share > 0 && share < 1 ? layer_.width : 0;
      const glm::vec3 point = center_ + way * share + dice.Direction() * crook;
      return Strokes::Rung{point + across, point - across, ink_};
    });
  }

  void Ribbon(const Cell& cell) {
    // Here the layer's length is in seconds. The cap keeps a young piece's ribbon from reaching
    // back before its birth.
    const float seconds = std::min(layer_.length, piece_.age);
    frame_.effects.Band(cell, kLineSteps, [&](float share) {
      const float age = piece_.age - seconds * share;
      const glm::vec3 point = PlaceAt(age);
      const glm::vec3 across = Across(point - PlaceAt(age - kMoment), point) * (1 - share * 0.7f);
      return Strokes::Rung{point + across, point - across, ink_ * (1 - share)};
    });
  }

  void Solid(const FigureSource& figures) {
    const glm::vec3 flight = Flight();
    // A flying piece looks along its flight and rolls about it by its spin. One that stands still
    // has no such direction and looks along its own spoke.
    const glm::quat facing = flight == glm::vec3(0)
                                 ? engine::LookRotation(Spoke(0))
                                 : engine::LookRotation(flight) * engine::Euler({0, 0, piece_.Spin()});
    const glm::mat4 placement = glm::translate(glm::mat4(1), center_) * glm::mat4_cast(facing);
    Figure figure = figures(layer_.picture.toStdString(), glm::scale(placement, glm::vec3(width_)));
    figure.material.color = figure.material.dissolveEdgeColor = {color_.r, color_.g, color_.b};
    // A solid fades by dissolving: an alpha of 0.25 becomes a clip of 0.75.
    figure.material.dissolveClip = 1 - piece_.Alpha();
    frame_.figures.push_back(std::move(figure));
  }

  const EffectLayer& layer_;
  const Piece& piece_;
  const glm::mat4& space_;
  const Trail& trail_;
  Frame& frame_;
  const glm::vec3 center_;
  const float width_;
  const glm::vec3 color_;
  const glm::vec4 ink_;
};

}  // namespace

void Trail::Note(float age, glm::vec3 position) {
  if (!stops_.empty() && glm::distance(stops_.back().position, position) > kLongestStride) stops_.clear();
  // A second note at the same age replaces the first. Two stops of equal age would make Back
  // divide by zero.
  if (!stops_.empty() && stops_.back().age >= age) stops_.pop_back();
  stops_.push_back({age, position});
  while (stops_.front().age < age - kTrailSeconds) stops_.pop_front();
}

glm::vec3 Trail::Back(float age) const {
  // Finds the first stop later than `age`. With none, the object is where it is now, and the
  // offset is zero; before the oldest stop, that one stands in. Example: stops at ages 1, 1.5 and
  // 2 with x = 0, 2 and 5. Age 1.25 lies halfway between the first two, at x = 1, so the result is
  // -4.
  const auto next = std::ranges::upper_bound(stops_, age, {}, &Stop::age);
  if (next == stops_.end()) return glm::vec3(0);
  if (next == stops_.begin()) return next->position - stops_.back().position;
  const Stop& last = *std::prev(next);
  return glm::mix(last.position, next->position, (age - last.age) / (next->age - last.age)) -
         stops_.back().position;
}

void SketchEffect(const engine::Effect& effect, Trail& trail, Atlas& atlas, const FigureSource& figures,
                  Frame& frame) {
  const glm::mat4 placement = Placement(effect.object(), effect.joint);
  // This must come before the pieces are placed, as Back measures from the newest stop.
  trail.Note(effect.age(), placement[3]);
  for (const EffectLayer& layer : engine::Loaded<EffectRecipe>(effect.recipe()).layers) {
    const glm::mat4 space = placement * layer.placement;
    for (const Piece& piece : Piece::Alive(layer, effect.run(), effect.age())) {
      PieceSketch(layer, piece, space, trail, effect.tint, frame).Draw(atlas, figures);
    }
  }
}

}  // namespace desktop
