#pragma once

#include <cstdint>
#include <string>

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

// The blacksmith's property tab: a scroll and gold give the piece another property, never the one it has.
class PropertyManager : public engine::Manager<PropertyManager> {
 public:
  static constexpr std::int64_t kGold = 1'000'000;
  static constexpr int kSetLines = 3;

  // One bonus of the property's set.
  struct SetLine : ui::Panel {
    SetLine(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {}

    ui::Text t_Pieces{*this, "t_Pieces"};
    ui::Text t_Option{*this, "t_Option"};
    ui::Text t_Value{*this, "t_Value"};
  };
  // What the worn pieces of one property and grade add together.
  struct SetOptionUI : ui::Panel {
    SetOptionUI(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {}

    ui::Image grade_Image{*this, "image"};
    ui::Text t_title{*this, "title"};
    ui::List<SetLine> lines{*this, "lines", kSetLines};
  };

  PropertyManager();

  void Refresh();
  // One grant on the worked piece.
  void PropertyGrants();

  ui::Panel& page;
  SmithPieceHeader header{page, "MagicGrant_1"};
  SmithCostLine cost{page};
  ui::Text t_Gold{page, "t_Gold"};
  ui::Panel notProperty{page, "notProperty"};
  ui::Panel beProperty{page, "beProperty", ui::kHidden};
  ui::Panel property_GO{beProperty, "property"};
  ui::Text t_PropertyTitle{property_GO, "t_Title"};
  ui::Image property_Image{property_GO, "image"};
  ui::Text t_PropertyOption{property_GO, "t_Option"};
  ui::Text t_PropertyValue{property_GO, "t_Value"};
  SetOptionUI propertySetOption_UI{beProperty, "set"};
  ui::Button grantButton{page, "grant", [this] { PropertyGrants(); }};
};

}  // namespace game
