#pragma once

namespace game {

class Item;

// The world chat.
// UNBUILT: only what others call.
struct ChatScript {
  // Tells the world channel of a piece, by its record.
  static void ReinforceAlert(const Item& /*piece*/) {}
};

}  // namespace game
