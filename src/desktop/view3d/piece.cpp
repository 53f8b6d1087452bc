/*
 * Works out the particles of an effect layer from its age, with no state kept between frames.
 * Alive picks the births that still live, the constructor rolls their chances from run, index and
 * round, and Place, Size and the others read the layer's curves and motion. A piece points to its
 * layer, which must outlive it.
 */
#include "desktop/view3d/piece.h"

#include <algorithm>

#include "desktop/view3d/effect_recipe.h"

namespace desktop {
namespace {

constexpr float kBobRadiansPerSecond = 3.5f;

template <typename T>
T Along(const std::vector<T>& curve, float progress) {
  // The keys are evenly spaced: with three of them, a progress of 0.75 lies halfway between the
  // second and third. The curve needs at least one key.
  const float place = progress * static_cast<float>(curve.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return glm::mix(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - std::floor(place));
}

}  // namespace

Dice::Dice(int first, int second, int third)
    : state_(first * 73856093u ^ second * 19349663u ^ third * 83492791u) {}

float Dice::Share() {
  std::uint32_t mixed = state_ += 0x9e3779b9u;
  mixed = (mixed ^ mixed >> 16) * 0x21f0aaadu;
  mixed = (mixed ^ mixed >> 15) * 0x735a2d97u;
  // The upper 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>((mixed ^ mixed >> 15) >> 8) / (1 << 24);
}

glm::vec3 Dice::Direction() {
  const float rise = Signed();
  return Heading(Share() * 360) * std::sqrt(1 - rise * rise) + glm::vec3(0, rise, 0);
}

std::vector<Piece> Piece::Alive(const EffectLayer& layer, int run, float age) {
  std::vector<Piece> pieces;
  const float period = layer.over > 0 ? layer.over : layer.life;
  for (int index = 0; index < layer.count; ++index) {
    const float first = layer.start + layer.over * index / layer.count;
    if (age < first) break;
    // Goes from the newest round back and stops at the first dead one, as older ones died before
    // it. With a period of 1, a life of 2.5 and 3.2 seconds gone, rounds 3, 2 and 1 live.
    for (int round = layer.loop ? static_cast<int>((age - first) / period) : 0; round >= 0; --round) {
      const float born = first + round * period;
      if (layer.life > 0 && age - born >= layer.life) break;
      pieces.push_back(Piece(layer, run, index, round, born, std::max(0.0f, age - born)));
    }
  }
  return pieces;
}

Piece::Piece(const EffectLayer& layer, int run, int index, int round, float born, float age)
    : seed(index),
      born(born),
      age(age),
      progress(layer.life > 0 ? age / layer.life : glm::fract(age)),
      layer_(&layer) {
  // The order of the rolls matters: they are made even where a layer's number is 0, so that layers
  // keep in step. Only the turn is conditional, and it comes last.
  Dice dice(run, index, round);
  // Four pieces in a full ring stand at 0, 90, 180 and 270 degrees, and three in a fan of 90 at
  // -30, 0 and 30.
  heading_ =
      layer.fan >= 360 ? 360.0f * index / layer.count : layer.fan * ((index + 0.5f) / layer.count - 0.5f);
  const glm::vec3 inDisc = Heading(dice.Share() * 360);
  // The root spreads the pieces evenly over the disc instead of crowding its middle.
  start_ = Heading(heading_) * layer.radius + inDisc * (std::sqrt(dice.Share()) * layer.area);
  const glm::vec3 inBall = dice.Direction();
  start_ += inBall * (dice.Share() * layer.jitter);
  if (layer.count > 1) start_ += layer.march * (static_cast<float>(index) / (layer.count - 1));
  velocity_ = layer.velocity + (layer.area > 0 ? inDisc : Heading(heading_)) * layer.outward +
              dice.Direction() * layer.scatter;
  velocity_ *= 1 + dice.Signed() * layer.vary;
  scale_ = 1 + dice.Signed() * layer.vary;
  turn_ = layer.vary > 0 ? dice.Share() * 360 : 0;
}

glm::vec3 Piece::Place(float seconds) const {
  const EffectLayer& layer = *layer_;
  // Speed fades exponentially, so the way nears velocity / drag and never passes it.
  const float travel = layer.drag > 0 ? (1 - std::exp(-layer.drag * seconds)) / layer.drag : seconds;
  const glm::vec3 place = start_ + velocity_ * travel;
  const glm::vec3 ahead = Heading(layer.orbit * seconds);
  const float lift =
      layer.bob * std::sin(seconds * kBobRadiansPerSecond) - layer.gravity * seconds * seconds / 2;
  return {place.x * ahead.z + place.z * ahead.x, place.y + lift, place.z * ahead.z - place.x * ahead.x};
}

float Piece::Size() const { return Along(layer_->size, progress) * scale_; }
float Piece::Alpha() const { return Along(layer_->alpha, progress); }
glm::vec3 Piece::Color() const { return Along(layer_->color, progress); }
float Piece::Spin() const { return turn_ + layer_->spin * age; }
float Piece::Yaw() const { return Spin() + (layer_->radius > 0 ? heading_ : 0) + layer_->orbit * age; }

}  // namespace desktop
