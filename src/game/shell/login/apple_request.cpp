/*
 * Builds the request for a sign-in with Apple around a hashed random nonce, and sorts its errors
 * into those to report and those to pass over.
 */
#include "game/shell/login/apple_request.h"

#include "platform/backend/crypto.h"

namespace game {

std::string GenerateRandomString(int length) {
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  constexpr std::size_t kBytesPerDraw = 16;
  std::string drawn;
  while (std::ssize(drawn) < length) {
    const std::string bytes = backend::FromHex(backend::RandomHex(kBytesPerDraw)).value();
    for (const unsigned char byte : bytes) {
      // The first test keeps the index inside the alphabet; the second stops the last draw from
      // overshooting the length.
      if (byte < kAlphabet.size() && std::ssize(drawn) < length) drawn += kAlphabet[byte];
    }
  }
  return drawn;
}

std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
  return backend::Sha256Hex(rawNonce);
}

device::AppleSignIn::Request NewAppleRequest() {
  constexpr int kRawNonceLength = 32;
  return {.fullName = true,
          .email = true,
          .nonce = GenerateSHA256NonceFromRawNonce(GenerateRandomString(kRawNonceLength))};
}

bool IsAppleFailure(const device::AppleSignIn::Error& error) {
  using Error = device::AppleSignIn::Error;
  // The range relies on the order of the error codes; a code outside it is not reported.
  return error.code >= Error::kUnknown && error.code <= Error::kFailed && error.code != Error::kCancelled;
}

}  // namespace game
