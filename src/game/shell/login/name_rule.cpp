/*
 * Accepts a name of 2 to 8 UTF-16 units made up of allowed letters, with ideographs let in for
 * every language but Korean.
 */
#include "game/shell/login/name_rule.h"

#include "game/shell/localization/localizing_manager.h"
#include "platform/text/text.h"

namespace game {

bool IsValidName(std::string_view name) {
  constexpr int kShortest = 2, kLongest = 8;
  const bool withIdeographs = LocalizingManager::instance().languageCode != LanguageCode::KR;
  const auto isAllowed = [withIdeographs](char32_t letter) {
    return text::IsNameLetter(letter, withIdeographs);
  };
  // A character outside the basic plane counts as two.
  const int length = text::Utf16Length(name);
  return length >= kShortest && length <= kLongest && std::ranges::all_of(text::CodePoints(name), isAllowed);
}

}  // namespace game
