/*
 * Reads a model's description from its JSON file into plain lists and answers lookups by name. The
 * mesh is not opened: only its path is put together, next to the description. `Load` and `Exists`
 * build the path the same way, so they agree on which file a name means.
 */
#include "platform/engine/model_outline.h"

#include <algorithm>

#include "platform/content/content.h"

namespace engine {
namespace {

std::string PathOf(std::string_view name) {
  // "sword" becomes "models/sword", while "maps/Field_3" already has a folder and stays as it is.
  return (name.find('/') == std::string_view::npos ? "models/" : "") + std::string(name);
}

glm::vec3 ReadVector(const json::Value& list) {
  return {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat()};
}

template <typename Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  // A linear search; of several entries with the same name the first is found.
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

ModelOutline ModelOutline::Load(std::string_view name) {
  const json::Value file = content::ReadJson(PathOf(name) + ".model");
  // The portrait is one list of four numbers: the centre's x, y and z, then the radius.
  ModelOutline outline{
      .name = std::string(name),
      .meshPath = PathOf(name) + ".mesh",
      .animator = file["animator"].AsText(),
      .scenery = file["scenery"].AsBool(),
      .scale = file["scale"].AsFloat(),
      .height = file["height"].AsFloat(),
      .radius = file["radius"].AsFloat(),
      .shadowRadius = file["shadow"].AsFloat(),
      .portraitCenter = ReadVector(file["portrait"]),
      .portraitRadius = file["portrait"][3].AsFloat(),
  };
  // Joints keep the file's order, because `parent` is an index into this same list; sorting or
  // skipping entries would attach them to the wrong joint.
  for (const json::Value& joint : file["joints"].items()) {
    outline.joints.push_back({joint["name"].AsText(), joint["parent"].AsInt(), ReadVector(joint["at"])});
  }
  for (const auto& [part, shown] : file["parts"].members()) outline.parts.push_back({part, shown.AsBool()});
  for (const auto& [slot, color] : file["slots"].members())
    outline.slots.push_back({slot, ReadVector(color)});
  return outline;
}

bool ModelOutline::Exists(std::string_view name) { return content::Exists(PathOf(name) + ".model"); }

int ModelOutline::FindJoint(std::string_view joint) const { return IndexOf(joints, joint); }
int ModelOutline::FindPart(std::string_view part) const { return IndexOf(parts, part); }
int ModelOutline::FindSlot(std::string_view slot) const { return IndexOf(slots, slot); }

}  // namespace engine
