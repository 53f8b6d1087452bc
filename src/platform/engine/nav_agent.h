#pragma once

#include <vector>

#include "platform/engine/nav_mesh.h"

namespace engine {

// Plans the way for an actor that moves and turns itself, and after each frame's logic puts it back on
// walkable ground. Switch it off to place the actor; a jump of several metres also counts as a placement.
// While it is off, or no mesh is loaded, it holds nothing back and every way is straight.
class NavAgent final : public Component {
 public:
  void SetDestination(Vec3 destination);
  // Resumes and sets the destination, unless it is already on its way to within 0.1 of there. Cheap enough
  // for every frame.
  void GoTo(Vec3 destination);
  void ResetPath();

  bool onMesh() const { return live() && NavMesh::find(); }
  bool hasPath() const { return !corners_.empty(); }
  // Without a path these three are the actor's own position, and the distance is 0.
  Vec3 destination() const { return hasPath() ? destination_ : object().position(); }
  Vec3 pathEnd() const { return hasPath() ? corners_.back() : object().position(); }
  // The point to head for now.
  Vec3 steeringTarget();
  float remainingDistance();

  // Only a note for the actor: a stopped agent keeps its path, and still keeps the actor on the ground.
  bool isStopped = false;

 private:
  void OnLateFrame() override { KeepOnGround(); }
  void OnDisabled() override;
  // The mesh that the actor now stands on, or null.
  const NavMesh* KeepOnGround();
  void Plan();
  void UpdatePath();

  Handle<NavMesh> mesh_;
  NavMesh::Place place_, end_;
  Vec3 destination_{};
  std::vector<Vec3> corners_;
  Vec3 checkedFrom_{}, plannedTo_{};
  std::int64_t plannedFrame_ = 0;
  bool heldBack_ = false;
};

}  // namespace engine
