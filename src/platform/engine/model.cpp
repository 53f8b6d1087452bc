/*
 * Keeps one object's own part visibility and slot colours on top of an outline shared by all
 * models of that name. Both lists run parallel to the outline's, so an index found there is valid
 * here, and `Change` has to refill them whenever it swaps the outline.
 */
#include "platform/engine/model.h"

#include <fmt/core.h>

#include "platform/engine/animator.h"

namespace engine {

Model::Model(std::string_view name) { Change(name); }

void Model::Change(std::string_view name) {
  // The pointer stays good while other models load, because a map never moves its entries.
  outline_ = &Loaded<ModelOutline>(name);
  partsShown_.clear();
  slotColors_.clear();
  for (const auto& part : outline_->parts) partsShown_.push_back(part.shown);
  for (const auto& slot : outline_->slots) slotColors_.push_back({slot.color.r, slot.color.g, slot.color.b});
}

void Model::ShowPart(std::string_view part, bool shown) {
  partsShown_[Known(outline_->FindPart(part), part)] = shown;
}

bool Model::PartShown(std::string_view part) const {
  return partsShown_[Known(outline_->FindPart(part), part)];
}

void Model::Choose(std::string_view group, std::string_view choice) {
  // The slash keeps similar groups apart: "hat" matches "hat/red" but not "hatch/red".
  const std::string prefix = fmt::format("{}/", group);
  for (std::size_t i = 0; i < partsShown_.size(); ++i) {
    const std::string_view part = outline_->parts[i].name;
    if (part.starts_with(prefix)) partsShown_[i] = part.substr(prefix.size()) == choice;
  }
}

// The reference points into the vector, so it must not be kept across `Change`, which refills it.
Color& Model::Slot(std::string_view slot) { return slotColors_[Known(outline_->FindSlot(slot), slot)]; }

float& Model::FloatProperty(std::string_view property) {
  if (property == "_DissolveClip") return material.dissolveClip;
  if (property == "_RimLightColorPower") return material.rimLightColorPower;
  throw std::invalid_argument(fmt::format("a material has no number {}", property));
}

// Turns the -1 of a failed search into an exception before it can index a vector.
int Model::Known(int index, std::string_view name) const {
  if (index < 0) throw std::invalid_argument(fmt::format("the model {} has no {}", outline_->name, name));
  return index;
}

Model& AddFigure(Object& object, std::string_view name) {
  Model& model = object.Add<Model>(name);
  if (!model.outline().animator.empty()) object.Add<Animator>(model.outline().animator);
  return model;
}

}  // namespace engine
