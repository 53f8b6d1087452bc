#pragma once

#include <cstdint>

#include "game/tables/enums.h"
#include "platform/ui/controls.h"

namespace game {

// A misc item with a count, for any list of rewards or costs. A tap opens its details. The kit's GameTile
// shows it; `count: null` there lays it out without the count.
class EtcItemSlot : public ui::Button {
 public:
  EtcItemSlot(ui::Widget& parent, std::string name);

  void Set(int code, std::int64_t count);
  void Set(EtcItems code, std::int64_t count) { Set(Code(code), count); }
  void DetailOpen();

  int item_code = 0;
  ui::Image background{*this, "background"};
  ui::Image icon{*this, "image"};
  ui::Text t_Count{*this, "count"};
};

}  // namespace game
