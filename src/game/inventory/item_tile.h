#pragma once

#include "platform/ui/controls.h"

namespace game {

class Item;

// One piece of equipment, with its level, reinforcement and marks. inventory/ItemTile.qml shows it. What a
// tap does is up to its owner.
class ItemTile : public ui::Button {
 public:
  using Button::Button;

  // All but the marks.
  void Draw(const Item& item);
  // An empty slot.
  void Clear();

  ui::Image background{*this, "background"};
  // The glow of a property.
  ui::Image outline{*this, "outline"};
  ui::Image item_Icon{*this, "image"};
  ui::Image magicGrantIcon{*this, "magicGrant"};
  ui::Text t_Level{*this, "count"};
  ui::Text t_Reinforce{*this, "corner"};

  ui::Panel lock_Mark{*this, "lock", ui::kHidden};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel noti{*this, "alert", ui::kHidden};
  ui::Panel unwearableAlert{*this, "unwearable", ui::kHidden};
  ui::Panel equipMark{*this, "worn", ui::kHidden};
};

}  // namespace game
