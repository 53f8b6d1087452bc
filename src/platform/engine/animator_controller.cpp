#include "platform/engine/animator_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/content.h"

namespace engine {
namespace {

std::vector<AnimatorParameter> ReadParameters(const json::Value& values) {
  std::vector<AnimatorParameter> parameters;
  for (const auto& [name, value] : values.members()) parameters.push_back({name, value.AsFloat()});
  return parameters;
}

ClipEvent ReadEvent(const json::Value& entry) {
  ClipEvent event{.at = entry["at"].AsFloat(), .name = entry["name"].AsText()};
  const json::Value argument = entry.Get("argument", {});
  if (argument.IsText()) event.text = argument.AsText();
  if (argument.IsNumber()) {
    event.floatValue = argument.AsFloat();
    event.intValue = static_cast<int>(argument.AsDouble());
  }
  return event;
}

ClipTrack ReadTrack(const json::Value& entry) {
  using Channel = ClipTrack::Channel;
  const std::string& channel = entry["channel"].AsText();
  ClipTrack track{.joint = entry["joint"].AsText()};
  if (channel != "turn") track.channel = channel == "move" ? Channel::Move : Channel::Size;
  for (const json::Value& key : entry["keys"].items()) {
    track.keys.push_back({key[0].AsFloat(),
                          {key[1].AsFloat(), key[2].AsFloat(), key[3].AsFloat()},
                          static_cast<ClipTrack::Ease>(key[4].AsInt())});
  }
  return track;
}

AnimatorState ReadState(const json::Value& entry) {
  AnimatorState state{entry["name"].AsText(), entry["seconds"].AsFloat(), entry["loop"].AsBool(),
                      entry["speed"].AsText()};
  for (const json::Value& event : entry["events"].items()) state.events.push_back(ReadEvent(event));
  for (const json::Value& track : entry["tracks"].items()) state.tracks.push_back(ReadTrack(track));
  return state;
}

}  // namespace

AnimatorController AnimatorController::Load(std::string_view name) {
  return FromJson(name, content::ReadJson(fmt::format("clips/{}.json", name)));
}

AnimatorController AnimatorController::FromJson(std::string_view name, const json::Value& file) {
  AnimatorController controller{std::string(name), ReadParameters(file["parameters"])};
  for (const json::Value& state : file["states"].items()) controller.states.push_back(ReadState(state));
  for (const json::Value& entry : file["transitions"].items()) {
    controller.transitions.push_back({controller.FindState(entry["from"].AsText()),
                                      controller.FindState(entry["to"].AsText()), entry["after"].AsFloat(),
                                      entry["fade"].AsFloat(), ReadParameters(entry["when"])});
  }
  return controller;
}

int AnimatorController::FindState(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &AnimatorState::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace engine
