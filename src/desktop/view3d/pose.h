#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Model;
class Object;
struct ModelOutline;
}  // namespace engine

namespace desktop {

// For each joint, the matrix from the mesh to the world. Without an animator the model is at rest.
std::vector<glm::mat4> Pose(const engine::ModelOutline& outline, const engine::Animator* animator,
                            const glm::mat4& placement);
std::vector<glm::mat4> Pose(const engine::Model& model);

// From the object's space to the world; with a `joint`, as if it hung on that joint of the model above it.
glm::mat4 Placement(const engine::Object& object, const std::string& joint = {});

}  // namespace desktop
