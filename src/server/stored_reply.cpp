/*
 * Keeps each reply encrypted in the table stored_replies, under a key and a lookup hash that are
 * both derived from the request's text. Seal touches no database, so a caller can gather sealed
 * replies over a batch and write them with one StoreAll. Load undoes what Seal did and does not
 * look at the expiry, so a reply can be had until DeleteExpired removes its row.
 */
#include "server/stored_reply.h"

#include <sodium.h>

#include "platform/backend/crypto.h"
#include "server/database/database.h"

namespace server {
namespace {

using backend::Bytes;
using backend::WritableBytes;

// Far longer than a client goes on sending a request.
constexpr backend::UnixMillis kLifetime = backend::kHour;

}  // namespace

StoredReply::Keys StoredReply::Keys::Of(std::string_view requestFrame) {
  Keys keys{std::string(crypto_secretbox_KEYBYTES, '\0')};
  crypto_generichash(WritableBytes(keys.key), keys.key.size(), Bytes(requestFrame), requestFrame.size(),
                     nullptr, 0);
  // The hash is taken of the key, not of the request, so one pass over the text is enough, and the
  // key cannot be computed back from what the table holds.
  keys.requestHash = backend::Sha256Hex(keys.key);
  return keys;
}

StoredReply::StoredReply(Database& database, Keys keys)
    : database_(database), key_(std::move(keys.key)), requestHash_(std::move(keys.requestHash)) {}

std::unordered_set<std::string> StoredReply::Kept(Database& database,
                                                  const std::vector<std::string>& hashes) {
  std::unordered_set<std::string> kept;
  if (hashes.empty()) return kept;
  // The first mark stands here and the loop adds the others, so three hashes give "IN (?, ?, ?)".
  // An empty list has to return earlier, as this mark would have no value.
  std::string sql = "SELECT request_hash FROM stored_replies WHERE request_hash IN (?";
  for (std::size_t i = 1; i < hashes.size(); ++i) sql += ", ?";
  sql += ")";
  for (const Database::Row& row :
       database.Query(sql.c_str(), Database::ParameterList(hashes.begin(), hashes.end())))
    kept.insert(row[0].AsText());
  return kept;
}

std::optional<std::string> StoredReply::Load() const {
  const json::Value stored =
      database_.QueryValue("SELECT sealed FROM stored_replies WHERE request_hash = ?", {requestHash_});
  if (stored.IsNull()) return std::nullopt;

  const std::string sealed = backend::FromBase64(stored.AsText()).value_or("");
  // Seal puts the nonce in front of the box. This is a view into `sealed`, which has to outlive
  // it.
  const std::string_view box = std::string_view(sealed).substr(crypto_secretbox_NONCEBYTES);
  std::string reply(box.size(), '\0');
  if (crypto_secretbox_open_easy(WritableBytes(reply), Bytes(box), box.size(), Bytes(sealed), Bytes(key_)) !=
      0) {
    throw DatabaseError("a stored reply is damaged");
  }
  // The box is longer than its text by the authentication tag: a box of 116 bytes holds a reply of
  // 100.
  reply.resize(box.size() - crypto_secretbox_MACBYTES);
  return reply;
}

void StoredReply::Store(std::string_view replyFrame, backend::UnixMillis now) const {
  StoreAll(database_, {Seal(replyFrame, now)});
}

StoredReply::Sealed StoredReply::Seal(std::string_view replyFrame, backend::UnixMillis now) const {
  std::string nonce(crypto_secretbox_NONCEBYTES, '\0');
  // The same request always yields the same key, so each sealing needs a fresh nonce: two texts
  // under one key and nonce would give each other away.
  randombytes_buf(nonce.data(), nonce.size());
  std::string box(replyFrame.size() + crypto_secretbox_MACBYTES, '\0');
  crypto_secretbox_easy(WritableBytes(box), Bytes(replyFrame), replyFrame.size(), Bytes(nonce), Bytes(key_));
  return {requestHash_, backend::ToBase64(nonce + box), now + kLifetime};
}

void StoredReply::StoreAll(Database& database, const std::vector<Sealed>& replies) {
  if (replies.empty()) return;
  std::string sql = "INSERT INTO stored_replies VALUES (?, ?, ?)";
  Database::ParameterList values;
  for (const Sealed& reply : replies) {
    // `values` is empty only at the first reply, whose marks the statement already has.
    if (!values.empty()) sql += ", (?, ?, ?)";
    values.insert(values.end(), {reply.requestHash, reply.sealed, reply.expiresAt});
  }
  database.Execute(sql.c_str(), values);
}

void StoredReply::DeleteExpired(Database& database, backend::UnixMillis now) {
  database.Execute("DELETE FROM stored_replies WHERE expires_at <= ?", {now});
}

}  // namespace server
