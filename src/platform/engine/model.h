#pragma once

#include "platform/engine/listed.h"
#include "platform/engine/model_outline.h"

namespace engine {

// Draws a built model (docs/art.md) at its object, while enabled. The nearest `Animator` at or above the
// object poses it.
class Model : public Listed<Model> {
 public:
  // The values may be tweened.
  struct Material {
    Color color;
    Color dissolveEdgeColor{1, 0.6f, 0.2f};
    float dissolveClip = 0;        // 0 whole, 1 gone
    float rimLightColorPower = 0;  // the hit flash: 0 none, 3 full
    Vec2 textureOffset{0};         // shifts the shimmer of rippling faces
  };

  // Throws when there is no such model.
  explicit Model(std::string_view name);
  static bool Exists(std::string_view name) { return ModelOutline::Exists(name); }

  // Becomes another model, with that one's own parts and slot colours.
  void Change(std::string_view name);
  const std::string& name() const { return outline_->name; }
  const ModelOutline& outline() const { return *outline_; }

  // An unknown part or slot throws.
  void ShowPart(std::string_view part, bool shown = true);
  bool PartShown(std::string_view part) const;
  bool HasPart(std::string_view part) const { return outline_->FindPart(part) >= 0; }
  // Shows the part "<group>/<choice>" and hides the rest of its group; a choice it lacks hides them all.
  void Choose(std::string_view group, std::string_view choice);
  Color& Slot(std::string_view slot);

  // The material's numbers by property name: "_DissolveClip" and "_RimLightColorPower". Any other name
  // throws.
  float& FloatProperty(std::string_view property);

  // In the order of the outline's lists.
  const std::vector<bool>& partsShown() const { return partsShown_; }
  const std::vector<Color>& slotColors() const { return slotColors_; }

  Material material;
  // When set, it is drawn as if its object hung on this joint of the nearest model above: a weapon in a hand.
  std::string joint;

 private:
  int Known(int index, std::string_view name) const;

  const ModelOutline* outline_ = nullptr;
  std::vector<bool> partsShown_;
  std::vector<Color> slotColors_;
};

// Puts a model on `object`, with an animator for the controller it is made for, if it names one.
Model& AddFigure(Object& object, std::string_view name);

}  // namespace engine
