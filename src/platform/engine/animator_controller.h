#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace json {
class Value;
}

namespace engine {

// A moment of a clip that the logic acts on. A number is given in both its forms.
struct ClipEvent {
  float at = 0;  // fraction of the clip
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string text;
};

// How one joint turns, moves or grows over a clip. Only the view reads tracks.
struct ClipTrack {
  enum class Channel { Turn, Move, Size };
  enum class Ease { Smooth, Linear, In, Out };
  struct Key {
    float at = 0;
    glm::vec3 value{0};
    Ease ease = Ease::Smooth;  // of the way to this key
  };

  std::string joint;
  Channel channel = Channel::Turn;
  std::vector<Key> keys;
};

struct AnimatorState {
  std::string name;
  float seconds = 1;
  bool loop = false;
  std::string speedParameter;     // multiplies the rate; empty for none
  std::vector<ClipEvent> events;  // in order of time
  std::vector<ClipTrack> tracks;
};

struct AnimatorParameter {
  std::string name;
  float value = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;
  int to = 0;
  float after = 0;  // above 0: taken only as the clip passes this fraction
  float fade = 0;
  std::vector<AnimatorParameter> conditions;
};

// A state machine of clips, as built from content/clips.
struct AnimatorController {
  // Throws when there is no such controller.
  static AnimatorController Load(std::string_view name);
  static AnimatorController FromJson(std::string_view name, const json::Value& file);

  // -1 for an unknown name.
  int FindState(std::string_view state) const;

  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;  // it starts in the first
  std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
