/*
 * Gives the rest of the game short functions for looking up texts and filling their placeholders,
 * and leaves the work to LocalizingManager and the text library.
 */
#include "game/shell/localization/localize.h"

#include "game/shell/localization/localizing_manager.h"
#include "platform/text/text.h"

namespace game {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
  std::vector<std::string> values;
  // Order matters: the first argument fills {0}.
  for (const TextArgument& argument : arguments) values.push_back(argument.text);
  return text::FillPlaces(pattern, values);
}

std::string Localize(std::string_view slug) { return LocalizingManager::instance().GetLocalizeString(slug); }

}  // namespace game
