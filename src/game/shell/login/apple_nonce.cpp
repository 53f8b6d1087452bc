/*
 * Draws a random text letter by letter and returns its SHA-256 hash as the nonce.
 */
#include "game/shell/login/apple_nonce.h"

#include "platform/backend/crypto.h"

namespace game {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
constexpr std::size_t kBytesPerDraw = 16;
constexpr int kRawNonceLength = 32;

}  // namespace

std::string GenerateRandomString(int length) {
  std::string result;
  while (std::ssize(result) < length) {
    const std::string bytes = backend::FromHex(backend::RandomHex(kBytesPerDraw)).value();
    for (const unsigned char byte : bytes) {
      // Bytes of 64 and above are dropped, so the 64 letters stay equally likely. About 4 of 16
      // bytes are usable, so 32 letters take some 8 draws.
      if (byte < kAlphabet.size() && std::ssize(result) < length) result += kAlphabet[byte];
    }
  }
  return result;
}

std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
  return backend::Sha256Hex(rawNonce);
}

std::string NewAppleNonce() { return GenerateSHA256NonceFromRawNonce(GenerateRandomString(kRawNonceLength)); }

}  // namespace game
