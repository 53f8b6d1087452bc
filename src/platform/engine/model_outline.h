#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the logic knows of a built model: everything but its triangles.
struct ModelOutline {
  struct Joint {
    std::string name;
    int parent = -1;  // always earlier in the list
    glm::vec3 pivot{0};
  };
  struct Part {
    std::string name;
    bool shown = true;
  };
  struct Slot {
    std::string name;
    glm::vec3 color{1};
  };

  // A name without a folder is looked for in "models". Throws when there is no such model.
  static ModelOutline Load(std::string_view name);
  static bool Exists(std::string_view name);

  // Each is -1 for an unknown name.
  int FindJoint(std::string_view joint) const;
  int FindPart(std::string_view part) const;
  int FindSlot(std::string_view slot) const;

  std::string name;
  std::string meshPath;
  std::string animator;  // the controller it is made for, or empty
  bool scenery = false;
  float scale = 1;
  // In metres, `scale` included.
  float height = 0;
  float radius = 0;
  float shadowRadius = 0;
  // What a portrait shows, before `scale`; a radius of 0 means the whole model.
  glm::vec3 portraitCenter{0};
  float portraitRadius = 0;
  std::vector<Joint> joints;
  std::vector<Part> parts;
  std::vector<Slot> slots;
};

}  // namespace engine
