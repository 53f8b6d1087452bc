#pragma once

#include "platform/engine/object.h"

namespace engine {

struct Light {
  Color color{1, 0.95f, 0.84f};
  float intensity = 1;
};

// A gradient from straight down, over the horizon, to straight up.
struct Sky {
  Color below{0.72f, 0.85f, 0.95f};
  Color horizon{0.80f, 0.90f, 0.97f};
  Color top{0.30f, 0.56f, 0.92f};
  bool stars = false;
};

struct Fog {
  bool enabled = false;
  Color color{0.80f, 0.90f, 0.97f};
  float start = 25;  // metres from the camera
  float end = 70;
};

// How a place is lit. The open world's is `Use<Environment>()`; a `Stage` has its own. With white light of
// intensity 1 and the default ambient, level ground shows about the colour it was painted.
struct Environment {
  Light keyLight;
  Color ambient{0.60f, 0.62f, 0.72f};
  Sky sky;
  Fog fog;
};

// Makes its object, with everything below, a little world of its own: only the cameras on the stage see it,
// and they see nothing else. This is what a window's 3D preview stands on.
class Stage : public Component {
 public:
  Environment environment;
};

// The player's choices of picture quality: `Use<Graphics>()`.
struct Graphics {
  bool groundShadows = true;
  float renderScale = 1;  // the share of the window's width and height at which the world is drawn
  int textureLimit = 0;   // how many times a map's shadow texture is halved
};

}  // namespace engine
