/*
 * Holds the fighter settings in one shared object and returns references to its sections, so
 * callers copy nothing.
 */
#include "game/social/arena/fighter_settings.h"

#include "platform/content/content.h"
#include "platform/engine/app.h"

namespace game {
namespace {

struct SettingsFile {
  json::Value sections = content::Settings("fighters");
};

}  // namespace

const json::Value& FighterSettings(std::string_view section) {
  return engine::Use<SettingsFile>().sections[section];
}

}  // namespace game
