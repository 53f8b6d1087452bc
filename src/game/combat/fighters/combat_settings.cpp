/*
 * Reads the combat settings into a SettingsFile held by the engine and hands out references into
 * it, not copies.
 */
#include "game/combat/fighters/combat_settings.h"

#include "platform/content/content.h"
#include "platform/engine/app.h"

namespace game {
namespace {

struct SettingsFile {
  json::Value sections = content::Settings("combat");
};

}  // namespace

const json::Value& CombatSettings(std::string_view section) {
  return engine::Use<SettingsFile>().sections[section];
}

}  // namespace game
