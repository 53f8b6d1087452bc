#include "game/shell/login/name_rule.h"

#include "game/shell/localization/localizing_manager.h"
#include "platform/text/text.h"

namespace game {

bool IsValidName(std::string_view name) {
  constexpr int kShortest = 2, kLongest = 8;
  const bool withIdeographs = LocalizingManager::instance().languageCode != LanguageCode::KR;
  const auto isAllowed = [withIdeographs](char32_t letter) {
    const auto in = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    return in('0', '9') || in('a', 'z') || in('A', 'Z') || in(U'가', U'힣') ||
           (withIdeographs && (in(0x4E00, 0x9FA5) || in(0xF900, 0xFAD9)));
  };
  const int length = text::Utf16Length(name);
  return length >= kShortest && length <= kLongest && std::ranges::all_of(text::CodePoints(name), isAllowed);
}

}  // namespace game
