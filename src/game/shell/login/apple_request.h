#pragma once

#include "platform/device/services.h"

namespace game {

// From the system's secure source.
std::string GenerateRandomString(int length);
std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

// What Sign in with Apple is asked for, with a fresh nonce.
device::AppleSignIn::Request NewAppleRequest();
// Whether the player is told of this error: a cancellation is none.
bool IsAppleFailure(const device::AppleSignIn::Error& error);

}  // namespace game
