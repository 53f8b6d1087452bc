/*
 * Turns an effect's JSON file into the layers that SketchEffect draws. Load has ReadLayer make one
 * EffectLayer of each entry and keeps the file's order, which is also the order of drawing, so
 * later layers lie over earlier ones. Many values have a default, so an entry can leave out what
 * its form does not use.
 */
#include "desktop/view3d/effect_recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/content.h"
#include "platform/engine/maths.h"

namespace desktop {
namespace {

// In the order of `EffectLayer::Form`.
constexpr std::array<std::string_view, 9> kForms{"sprite", "streak", "decal",  "ring", "arc",
                                                 "pillar", "bolt",   "ribbon", "solid"};

glm::vec3 ReadVector(const json::Value& list) {
  return {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat()};
}

EffectLayer ReadLayer(const json::Value& entry) {
  // A number that is left out is 0, and so is each part of a vector, which makes a missing `at` or
  // `tilt` change nothing.
  const auto number = [&](std::string_view name) { return entry.Get(name, 0).AsFloat(); };
  const auto vector = [&](std::string_view name) {
    return ReadVector(entry.Get(name, json::Array({0, 0, 0})));
  };
  // The word's index in kForms is cast to the enum: "decal" is at 2, which is Form::Decal. The
  // placement tilts first and then moves to `at`, so the tilt does not swing that offset round.
  EffectLayer layer{
      .form =
          static_cast<EffectLayer::Form>(std::ranges::find(kForms, entry["form"].AsText()) - kForms.begin()),
      .picture = QString::fromStdString(entry.Get("picture", "").AsText()),
      .start = number("start"),
      .over = number("over"),
      .life = number("life"),
      .count = entry["count"].AsInt(),
      .loop = entry["loop"].AsBool(),
      .world = entry["world"].AsBool(),
      .placement = glm::translate(glm::mat4(1), vector("at")) * glm::mat4_cast(engine::Euler(vector("tilt"))),
      .radius = number("radius"),
      .fan = number("fan"),
      .area = number("area"),
      .jitter = number("jitter"),
      .march = vector("march"),
      .velocity = vector("velocity"),
      .outward = number("outward"),
      .scatter = number("scatter"),
      .gravity = number("gravity"),
      .drag = number("drag"),
      .orbit = number("orbit"),
      .bob = number("bob"),
      .spin = number("spin"),
      .vary = number("vary"),
      .nearer = number("nearer"),
      .shine = number("shine"),
      .size = entry["size"].AsFloats(),
      .alpha = entry["alpha"].AsFloats(),
      .length = number("length"),
      .width = number("width"),
      .begin = number("begin"),
      .end = number("end"),
      .to = vector("to"),
  };
  // The key in the file is "colour", and each of its entries is a list of three numbers.
  for (const json::Value& color : entry["colour"].items()) layer.color.push_back(ReadVector(color));
  return layer;
}

}  // namespace

EffectRecipe EffectRecipe::Load(std::string_view name) {
  const json::Value file = content::ReadJson(fmt::format("effects/{}.json", name));
  EffectRecipe recipe;
  for (const json::Value& layer : file.items()) recipe.layers.push_back(ReadLayer(layer));
  return recipe;
}

}  // namespace desktop
