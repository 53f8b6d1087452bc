#include "platform/engine/nav_agent.h"

namespace engine {
namespace {

constexpr float kSameGoal = 0.1f;
constexpr float kLongestStep = 4;
// Actors turn in arcs and seldom step on a corner: near one, they head for the next as soon as it is in
// sight.
constexpr float kNearCorner = 1;
constexpr float kOnCorner = 0.05f;
// How far either end may drift before the way is looked at again.
constexpr float kPlanDrift = 1.5f;
constexpr int kFramesBetweenDetours = 6;

bool Within(Vec3 a, Vec3 b, float distance) { return SquaredLength(Flat(a - b)) <= distance * distance; }

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
  const NavMesh* mesh = KeepOnGround();
  if (hasPath() && destination == destination_) return;
  destination_ = destination;
  if (!mesh) {
    corners_.assign(1, destination);
    return;
  }
  // A chased target moves a little in every frame; the end of the path just follows it.
  if (hasPath() && Within(destination, plannedTo_, kPlanDrift) && mesh->Slide(end_, destination)) {
    corners_.back() = end_.position;
    return;
  }
  end_ = mesh->Nearest(destination);
  Plan();
}

void NavAgent::GoTo(Vec3 destination) {
  if (!isStopped && hasPath() && Within(corners_.back(), destination, kSameGoal)) return;
  isStopped = false;
  SetDestination(destination);
}

void NavAgent::ResetPath() { corners_.clear(); }

Vec3 NavAgent::steeringTarget() {
  UpdatePath();
  return hasPath() ? corners_.front() : object().position();
}

float NavAgent::remainingDistance() {
  UpdatePath();
  float distance = 0;
  Vec3 from = Flat(object().position());
  for (const Vec3& corner : corners_) distance += Distance(std::exchange(from, Flat(corner)), Flat(corner));
  return distance;
}

void NavAgent::OnDisabled() {
  mesh_ = nullptr;
  ResetPath();
}

const NavMesh* NavAgent::KeepOnGround() {
  const Vec3 position = object().position();
  if (mesh_ && Flat(position) == place_.position) return mesh_.get();

  if (mesh_ && Within(position, place_.position, kLongestStep)) {
    if (mesh_->Slide(place_, position)) return mesh_.get();
    heldBack_ = true;
  } else {
    if (!onMesh()) return nullptr;
    mesh_ = NavMesh::find();
    place_ = mesh_->Nearest(position);
    ResetPath();
  }
  object().SetPosition(place_.position + kUp * position.y);
  return mesh_.get();
}

void NavAgent::Plan() {
  mesh_->FindPath(place_, end_, corners_);
  checkedFrom_ = place_.position;
  plannedTo_ = end_.position;
  plannedFrame_ = FrameCount();
  heldBack_ = false;
}

void NavAgent::UpdatePath() {
  if (!KeepOnGround() || !hasPath()) return;
  if (heldBack_ && FrameCount() - plannedFrame_ >= kFramesBetweenDetours) Plan();
  if (corners_.size() == 1) return;

  const Vec3 here = place_.position;
  const bool drifted = !Within(here, checkedFrom_, kPlanDrift);
  while (corners_.size() > 1 && (drifted || Within(here, corners_.front(), kNearCorner))) {
    if (!Within(here, corners_.front(), kOnCorner) && !mesh_->InSight(place_, corners_[1])) break;
    corners_.erase(corners_.begin());
  }
  if (!drifted) return;
  // A way that still holds is kept: between two of about the same length the actor would dither.
  checkedFrom_ = here;
  if (!mesh_->InSight(place_, corners_.front())) Plan();
}

}  // namespace engine
