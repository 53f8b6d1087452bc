#pragma once

#include <string>

// The nonce of a sign-in with Apple.
namespace game {

// From the system's secure random source.
std::string GenerateRandomString(int length);
// 64 lower-case hexadecimal digits.
std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
// A fresh one, as it is sent.
std::string NewAppleNonce();

}  // namespace game
