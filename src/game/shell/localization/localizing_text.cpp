/*
 * Copies a slug's text into its label, provided that both exist.
 */
#include "game/shell/localization/localizing_text.h"

#include "game/shell/localization/localizing_manager.h"

namespace game {

void LocalizingText::Set() {
  const std::string* localized = LocalizingManager::instance().Find(slug);
  if (label_ && localized) label_->text = *localized;
}

}  // namespace game
