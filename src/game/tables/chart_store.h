#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace backend {
struct TextAsset;
}

namespace game {

// The downloaded sheets. They are kept for the whole run, and the tables parse them anew in each main scene.
class ChartStore : public engine::Manager<ChartStore> {
 public:
  ChartStore();

  // Starts loading every sheet under `chartLabel`. The old sheets stay in use until the new ones have
  // arrived. The game cannot run without its sheets, so a failure is logged and quits it.
  void ChartLoad();
  // Throws a `SheetError` when there is no such sheet.
  const std::string& Text(std::string_view key) const;

  std::string chartLabel;
  // The text of each sheet, under "DB/" and its name.
  std::map<std::string, std::string, std::less<>> charts;
  // Whether a load has ever completed.
  bool chartSuccess = false;

 private:
  void Complete(std::optional<std::vector<backend::TextAsset>> assets);
};

}  // namespace game
