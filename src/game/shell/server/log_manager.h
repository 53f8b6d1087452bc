#pragma once

#include <exception>

#include "platform/backend/params.h"
#include "platform/engine/object.h"

namespace game {

// The play log on the server. Each entry also gets the current character's nickname:
//
//   LogManager::InsertLog("강화", {{"아이템", item.name}, {"단계", level}});
class LogManager : public engine::Component {
 public:
  static void InsertLog(std::string_view title, backend::Params values);
  // Blocks until the server has it.
  static void InsertLogSync(std::string_view title, backend::Params values);
  // The usual entry for a caught exception.
  static void InsertException(const std::exception& error);

 private:
  void OnFirstFrame() override;
};

}  // namespace game
