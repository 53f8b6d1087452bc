#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace desktop {

struct EffectLayer;

// Chance for the picture only: it leaves the game's own rolls alone, and one seed always gives the same
// values.
class Dice {
 public:
  Dice(int first, int second, int third = 0);

  float Share();  // 0 to 1
  float Signed() { return Share() * 2 - 1; }
  glm::vec3 Direction();

 private:
  std::uint32_t state_;
};

// The level direction that lies `degrees` to the right of +Z.
inline glm::vec3 Heading(float degrees) {
  return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

// One particle. It is worked out from the effect's age alone, so nothing is simulated from frame to frame.
class Piece {
 public:
  // The pieces that are alive at `age`. Layers of one run with the same numbers get the same chances, so a
  // ribbon stays with its sprite, and a splash lands under its raindrop.
  static std::vector<Piece> Alive(const EffectLayer& layer, int run, float age);

  // In the layer's space, when the piece was `seconds` old.
  glm::vec3 Place(float seconds) const;
  float Size() const;
  float Alpha() const;
  glm::vec3 Color() const;
  // Degrees: about itself, and that together with its way round the layer's axis.
  float Spin() const;
  float Yaw() const;

  int seed;
  float born;  // the effect's age then
  float age;
  float progress;  // through its life, 0 to 1

 private:
  Piece(const EffectLayer& layer, int run, int index, int round, float born, float age);

  const EffectLayer* layer_;
  glm::vec3 start_, velocity_;
  float heading_, turn_, scale_;
};

}  // namespace desktop
