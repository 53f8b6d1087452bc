/*
 * Checks names and reduces them to the keys that tell them apart. Neither function stores
 * anything, and `NameKey` doesn't check that its input passes `IsName`.
 */
#include "server/names.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

#include "platform/text/text.h"

namespace server {

bool IsName(std::string_view name, int shortest, int longest) {
  const int length = text::Utf16Length(name);
  return length >= shortest && length <= longest &&
         std::ranges::all_of(text::CodePoints(name), [](char32_t c) { return text::IsNameLetter(c, true); });
}

std::string NameKey(std::string_view name) {
  UErrorCode error = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(error);
  icu::UnicodeString key;
  if (U_SUCCESS(error)) {
    key = nfkc->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size())), error);
  }
  // Covers both ICU calls, since they report through the same error code.
  if (U_FAILURE(error))
    throw std::runtime_error(std::string("cannot normalise a name: ") + u_errorName(error));
  // Folding comes after normalising, so a full-width "Ａ" first becomes "A" and then "a".
  key.foldCase();
  std::string folded;
  return key.toUTF8String(folded);
}

}  // namespace server
