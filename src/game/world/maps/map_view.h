#pragma once

namespace game {

// UNBUILT
class MapView {
 public:
  void ThemeViewOpen() {}
  void ThemeViewClose() {}
};

}  // namespace game
