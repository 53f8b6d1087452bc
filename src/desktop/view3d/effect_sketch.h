#pragma once

#include <deque>
#include <functional>

#include "desktop/view3d/frame.h"

namespace engine {
class Effect;
}

namespace desktop {

class Atlas;

// Where an effect's object has lately been, for ribbons and for pieces that stay behind.
class Trail {
 public:
  void Note(float age, glm::vec3 position);
  // From where the object is now to where it was at `age`.
  glm::vec3 Back(float age) const;

 private:
  struct Stop {
    float age;
    glm::vec3 position;
  };
  std::deque<Stop> stops_;
};

// Gives a model at rest, with its own parts and colours.
using FigureSource = std::function<Figure(const std::string& model, const glm::mat4& placement)>;

// Adds what `effect` shows at its present age to `frame`.
void SketchEffect(const engine::Effect& effect, Trail& trail, Atlas& atlas, const FigureSource& figures,
                  Frame& frame);

}  // namespace desktop
