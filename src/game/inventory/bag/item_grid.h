#pragma once

#include <cstdint>
#include <vector>

#include "game/inventory/item_tile.h"
#include "platform/ui/list.h"

// The bag's lists. They hold no state of their own: while one is on screen it is told each frame what to
// list, and redraws the tiles that differ.
namespace game {

class EtcItem;

class PieceTile : public ItemTile {
 public:
  PieceTile(ui::Widget& parent, std::string name);
  void Follow(Item& piece);

  engine::Handle<Item> item;

 private:
  int revision_ = 0;
};

class MiscTile : public ui::Button {
 public:
  MiscTile(ui::Widget& parent, std::string name);
  void Follow(EtcItem& entry);

  engine::Handle<EtcItem> item;

 private:
  std::int64_t count_ = 0;

  ui::Image background{*this, "background"};
  ui::Image item_Icon{*this, "image"};
  ui::Text t_Count{*this, "count"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
  ui::Panel useAlert{*this, "alert", ui::kHidden};
  ui::Panel equipMark{*this, "worn", ui::kHidden};
};

// Gives the grid one tile for each entry that `listed` accepts. A full bag gets its tiles over several
// frames, while the screen slides in.
template <class Tile, class Entry, class Filter>
void FollowEntries(ui::List<Tile>& grid, const std::vector<Entry*>& entries, Filter listed) {
  constexpr int kNewTilesAtOnce = 250;
  const int limit = grid.size() + kNewTilesAtOnce;
  int place = 0;
  for (Entry* entry : entries) {
    if (!listed(*entry)) continue;
    (place < grid.size() ? grid[place] : grid.Add()).Follow(*entry);
    if (++place == limit) break;
  }
  grid.Resize(place);
}

}  // namespace game
