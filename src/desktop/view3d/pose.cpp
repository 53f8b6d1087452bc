/*
 * Turns animation clips and the object tree into matrices that carry a model's joints into the
 * world. For a model, `Pose` picks the animator, gets the object's place from `Placement`, and
 * passes both to the other `Pose`, which samples the clips and chains the joints. `Placement` in
 * turn asks for the pose of the model above when the object hangs on a joint, so the two recurse
 * up the tree.
 */
#include "desktop/view3d/pose.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/animator.h"
#include "platform/engine/model.h"

namespace desktop {
namespace {

using engine::ClipTrack;

struct JointPose {
  glm::vec3 turn{0}, move{0}, size{1};
};

float Eased(ClipTrack::Ease ease, float t) {
  switch (ease) {
    case ClipTrack::Ease::Smooth:
      return t * t * (3 - 2 * t);
    case ClipTrack::Ease::In:
      return t * t;
    case ClipTrack::Ease::Out:
      return t * (2 - t);
    default:
      return t;
  }
}

// The keys must be sorted by time, with at least one. Outside their span the end value holds. As
// `next` lies strictly after `time`, keys at equal times cannot cause a division by zero. The ease
// is that of the key ahead: between keys at 0 and 2, time 0.5 gives 0.25, which Smooth makes
// 0.156.
glm::vec3 Sample(const ClipTrack& track, float time) {
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &ClipTrack::Key::at);
  if (next == track.keys.end()) return track.keys.back().value;
  if (next == track.keys.begin()) return next->value;
  const ClipTrack::Key& last = *std::prev(next);
  return glm::mix(last.value, next->value, Eased(next->ease, (time - last.at) / (next->at - last.at)));
}

std::vector<JointPose> Sample(const engine::ModelOutline& outline, const engine::Animator::Cursor& cursor) {
  std::vector<JointPose> poses(outline.joints.size());
  if (!cursor.state) return poses;
  for (const ClipTrack& track : cursor.state->tracks) {
    const int joint = outline.FindJoint(track.joint);
    if (joint < 0) continue;
    const glm::vec3 value = Sample(track, static_cast<float>(cursor.time));
    // Tracks that share a joint and channel combine; turns are summed as angles, before any
    // becomes a rotation.
    if (track.channel == ClipTrack::Channel::Turn) poses[joint].turn += value;
    if (track.channel == ClipTrack::Channel::Move) poses[joint].move += value;
    if (track.channel == ClipTrack::Channel::Size) poses[joint].size *= value;
  }
  return poses;
}

glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  glm::mat4 matrix = glm::scale(glm::mat4_cast(rotation), scale);
  matrix[3] = glm::vec4(position, 1);
  return matrix;
}

// From the object's space to that of `above`, or to the world.
glm::mat4 Within(const engine::Object& object, const engine::Object* above) {
  // The topmost object's own transform is left out, as is that of `above`.
  if (&object == above || !object.parent()) return glm::mat4(1);
  return Within(*object.parent(), above) *
         Compose(object.localPosition, object.localRotation, object.localScale);
}

}  // namespace

std::vector<glm::mat4> Pose(const engine::ModelOutline& outline, const engine::Animator* animator,
                            const glm::mat4& placement) {
  const float fading = animator ? animator->previousWeight() : 0;
  const auto now = Sample(outline, animator ? animator->current() : engine::Animator::Cursor{});
  const auto before = fading > 0 ? Sample(outline, animator->previous()) : now;
  const glm::mat4 base = glm::scale(placement, glm::vec3(outline.scale));

  std::vector<glm::mat4> joints;
  joints.reserve(now.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    const auto& [name, parent, pivot] = outline.joints[i];
    glm::quat rotation = engine::Euler(now[i].turn);
    if (fading > 0) rotation = engine::Slerp(rotation, engine::Euler(before[i].turn), fading);
    // The pivot stays put under turn and size: with it at height 1 and a size of 2, height 2 goes
    // to (2 - 1) * 2 + 1 = 3.
    const glm::mat4 moved = Compose(pivot + glm::mix(now[i].move, before[i].move, fading), rotation,
                                    glm::mix(now[i].size, before[i].size, fading));
    // A parent must precede its children in the outline, as its finished matrix is read here.
    joints.push_back((parent < 0 ? base : joints[parent]) * glm::translate(moved, -pivot));
  }
  return joints;
}

std::vector<glm::mat4> Pose(const engine::Model& model) {
  const engine::Object& object = model.object();
  // What hangs on a joint already moves with the clip above it.
  const engine::Animator* animator = model.joint.empty() ? engine::FindAtOrAbove<engine::Animator>(&object)
                                                         : object.Find<engine::Animator>();
  return Pose(model.outline(), animator, Placement(object, model.joint));
}

glm::mat4 Placement(const engine::Object& object, const std::string& joint) {
  // The search starts at the parent, or a model would find itself as its host.
  const auto* host = joint.empty() ? nullptr : engine::FindAtOrAbove<engine::Model>(object.parent());
  const int index = host ? host->outline().FindJoint(joint) : -1;
  if (index < 0) return Within(object, nullptr);
  // The step to the pivot puts the object's origin there, not at the mesh's origin. The host's
  // outline scale is in the joint's matrix, so it applies here too.
  return glm::translate(Pose(*host)[index], host->outline().joints[index].pivot) *
         Within(object, &host->object());
}

}  // namespace desktop
