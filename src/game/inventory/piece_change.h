#pragma once

#include <span>

#include "platform/engine/handle.h"

namespace game {

class Item;
struct Item_info;

// Adds `change` to the worn counters of a piece of that row and property: its set, and its property by grade.
void CountForSets(const Item_info& row, int property, int change);

// What follows a change to one of the bag's pieces, done in one place: the worn counters, the collection
// book's dots, the totals, the model where it is worn, and the save. Make one before the record changes,
// change the record, then call `Done`. See docs/growth.md.
class PieceChange {
 public:
  // Takes the piece's current record off the collection book.
  explicit PieceChange(Item& piece);
  PieceChange(const PieceChange&) = delete;
  PieceChange& operator=(const PieceChange&) = delete;

  // The record has changed. Binds a new code to its row, refreshes the piece, and when it is worn moves the
  // counters from the old row to the new one, redraws its slot and model, and recomputes the totals. Then the
  // collection book sees the piece again, and the bag is saved, or with `save` false only its dots redrawn.
  // Nothing happens when the piece has gone meanwhile.
  void Done(bool save = true);

 private:
  engine::Handle<Item> piece_;
  const Item_info* row_;
  int property_;
  bool worn_;
};

// Uses pieces up: each leaves the bag (taken off first when worn), the collection book recounts once, and the
// bag is saved, or with `save` false only its dots redrawn. Pieces that have gone already are skipped.
void ConsumePieces(std::span<Item* const> pieces, bool save = true);

}  // namespace game
