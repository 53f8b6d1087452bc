/*
 * Wraps libsodium's randomness, hashing and text encodings in std::string, which holds raw bytes
 * as well as text here. The decoders answer malformed text with an empty optional instead of
 * throwing.
 */
#include "platform/backend/crypto.h"

#include <sodium.h>

#include <stdexcept>

namespace backend {
namespace {

constexpr int kBase64Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

}  // namespace

void StartSodium() {
  // sodium_init returns 1 when it has already run, so only a negative result is a failure and
  // repeated calls do no harm.
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

std::string RandomHex(std::size_t bytes) {
  StartSodium();
  std::string random(bytes, '\0');
  randombytes_buf(random.data(), random.size());
  return ToHex(random);
}

std::string Sha256Hex(std::string_view data) {
  std::string hash(crypto_hash_sha256_BYTES, '\0');
  crypto_hash_sha256(WritableBytes(hash), Bytes(data), data.size());
  return ToHex(hash);
}

bool IsHex(std::string_view text, std::size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string ToHex(std::string_view bytes) {
  // One character more for the terminating zero that libsodium writes: 32 bytes take 65, and
  // pop_back leaves 64.
  std::string text(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), Bytes(bytes), bytes.size());
  text.pop_back();
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  std::string bytes(text.size() / 2, '\0');
  // An odd number of digits fails, as does any other character; upper-case digits pass here,
  // though IsHex refuses them.
  if (sodium_hex2bin(WritableBytes(bytes), bytes.size(), text.data(), text.size(), nullptr, nullptr,
                     nullptr) != 0) {
    return std::nullopt;
  }
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  // This length counts the terminating zero, which pop_back removes.
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64Variant), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kBase64Variant);
  text.pop_back();
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Decoding never lengthens the text, so its size is enough room; four characters give three
  // bytes, and `length` trims the rest.
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  if (sodium_base642bin(WritableBytes(bytes), bytes.size(), text.data(), text.size(), nullptr, &length,
                        nullptr, kBase64Variant) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace backend
