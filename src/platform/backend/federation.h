#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/iso_time.h"

// A federated token is a JSON Web Token signed with Ed25519 ("EdDSA"). Its claims are "iss" (the provider's
// name), "sub" (the user's id at the provider), "aud" ("hearthline") and "exp".
namespace backend {

enum class FederationType { Google, Apple };

// "google", "apple".
std::string_view NameOf(FederationType type);

// The desktop's stand-in for Google and Apple. Its key is made on first use and kept in the data folder; only
// the service inside the game is told to trust it.
class StandInProvider {
 public:
  static constexpr UnixMillis kTokenLifetime = kHour;

  explicit StandInProvider(const std::string& dataFolder);

  // The same `subject` always signs in to the same account.
  std::string IssueToken(FederationType type, std::string_view subject, UnixMillis now) const;
  // In hexadecimal.
  std::string PublicKey() const;

 private:
  std::string publicKey_;
  std::string secretKey_;
};

// The token's subject; empty unless the holder of `publicKey` signed it for this provider and it has not
// expired.
std::optional<std::string> VerifyFederatedToken(std::string_view token, std::string_view provider,
                                                std::string_view publicKey, UnixMillis now);

}  // namespace backend
