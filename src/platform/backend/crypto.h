#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

inline constexpr std::size_t kSha256HexLength = 64;

// Must run before libsodium is used directly; the functions here call it themselves.
void StartSodium();

// `bytes` bytes from the system's secure source, as lower-case hexadecimal.
std::string RandomHex(std::size_t bytes);
std::string Sha256Hex(std::string_view data);

// True for exactly `length` lower-case hexadecimal digits.
bool IsHex(std::string_view text, std::size_t length);
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

// Base64 with the URL alphabet and no padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// A string's bytes as libsodium takes them.
inline const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
inline unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace backend
