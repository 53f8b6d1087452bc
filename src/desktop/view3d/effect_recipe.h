#pragma once

#include <QString>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace desktop {

// One layer of an effect. tools/content/particles.py explains each value.
struct EffectLayer {
  enum class Form { Sprite, Streak, Decal, Ring, Arc, Pillar, Bolt, Ribbon, Solid };

  Form form;
  QString picture;
  float start, over, life;
  int count;
  bool loop, world;
  glm::mat4 placement;  // `at` and `tilt`
  float radius, fan, area, jitter;
  glm::vec3 march, velocity;
  float outward, scatter, gravity, drag, orbit, bob, spin, vary, nearer, shine;
  std::vector<float> size, alpha;
  std::vector<glm::vec3> color;
  // What only some forms have.
  float length, width, begin, end;
  glm::vec3 to;
};

struct EffectRecipe {
  static EffectRecipe Load(std::string_view name);

  std::vector<EffectLayer> layers;
};

}  // namespace desktop
