/*
 * Issues and verifies tokens of three base64 parts, header, claims and signature, joined by dots.
 * The signature covers the encoded text before the last dot, so verification checks that exact
 * text before it decodes or parses a claim. The provider derives its key pair from a stored seed,
 * so tokens from an earlier run still verify against the same public key.
 */
#include "platform/backend/federation.h"

#include <sodium.h>

#include <stdexcept>

#include "platform/backend/crypto.h"
#include "platform/backend/private_file.h"
#include "platform/json/value.h"

namespace backend {
namespace {

constexpr std::string_view kAudience = "hearthline";

std::string LoadOrCreateSeed(const std::string& path) {
  std::optional<std::string> stored = ReadFileIfPresent(path);
  if (!stored) {
    stored = RandomHex(crypto_sign_SEEDBYTES);
    WritePrivateFile(path, *stored, Flush::No);
  }
  // The file must hold exactly 64 lower-case digits, so even a trailing newline throws. A bad file
  // is not replaced, since a new seed would change the key pair. The check also ensures that
  // FromHex has a value to dereference.
  if (!IsHex(*stored, 2 * crypto_sign_SEEDBYTES)) throw std::runtime_error(path + " holds no key");
  return *FromHex(*stored);
}

bool IsSignedBy(std::string_view content, std::string_view signatureText, std::string_view publicKeyText) {
  StartSodium();
  const std::string signature = FromBase64(signatureText).value_or("");
  const std::string publicKey = FromHex(publicKeyText).value_or("");
  // The sizes come first because libsodium reads 64 and 32 bytes through these pointers, whatever
  // the strings hold.
  return signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES &&
         crypto_sign_verify_detached(Bytes(signature), Bytes(content), content.size(), Bytes(publicKey)) == 0;
}

}  // namespace

std::string_view NameOf(FederationType type) { return type == FederationType::Google ? "google" : "apple"; }

StandInProvider::StandInProvider(const std::string& dataFolder)
    : publicKey_(crypto_sign_PUBLICKEYBYTES, '\0'), secretKey_(crypto_sign_SECRETKEYBYTES, '\0') {
  // Needed although RandomHex starts libsodium too, since that runs only when a new seed is made.
  StartSodium();
  const std::string seed = LoadOrCreateSeed(dataFolder + "/backend/provider.key");
  crypto_sign_seed_keypair(WritableBytes(publicKey_), WritableBytes(secretKey_), Bytes(seed));
}

std::string StandInProvider::IssueToken(FederationType type, std::string_view subject, UnixMillis now) const {
  // "exp" is in seconds while `now` is in milliseconds: a token issued at 5000 expires at 3605.
  const json::Value claims = json::Object({{"iss", NameOf(type)},
                                           {"sub", subject},
                                           {"aud", kAudience},
                                           {"exp", (now + kTokenLifetime) / kSecond}});
  const std::string content = ToBase64(R"({"alg":"EdDSA","typ":"JWT"})") + "." + ToBase64(claims.Dump());
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(WritableBytes(signature), nullptr, Bytes(content), content.size(), Bytes(secretKey_));
  return content + "." + ToBase64(signature);
}

std::string StandInProvider::PublicKey() const { return ToHex(publicKey_); }

// The header is not read: the algorithm is fixed, so that a token cannot choose a weaker one.
std::optional<std::string> VerifyFederatedToken(std::string_view token, std::string_view provider,
                                                std::string_view publicKey, UnixMillis now) {
  const std::size_t lastDot = token.rfind('.');
  if (lastDot == std::string_view::npos) return std::nullopt;
  const std::string_view content = token.substr(0, lastDot);
  if (!IsSignedBy(content, token.substr(lastDot + 1), publicKey)) return std::nullopt;
  try {
    const json::Value claims = json::Parse(FromBase64(content.substr(content.find('.') + 1)).value_or(""));
    // One key signs for both providers, so only "iss" keeps a Google token from passing as an
    // Apple one. The expiry is strict: with "exp" 3605, second 3604 is the last that passes.
    const bool valid = claims["iss"].AsText() == provider && claims["aud"].AsText() == kAudience &&
                       claims["exp"].AsLong() > now / kSecond && !claims["sub"].AsText().empty();
    return valid ? std::optional(claims["sub"].AsText()) : std::nullopt;
  } catch (const json::Error&) {
    // Claims that do not parse refuse the token like a bad signature does, without an exception.
    return std::nullopt;
  }
}

}  // namespace backend
