/*
 * Puts credentials into outgoing sign-in and refresh calls, and takes the tokens, account id and
 * nickname out of the replies. A request has to be prepared before it is sent, and its reply
 * learned from before others see it, since learning strips the tokens. The guest's id and secret
 * are loaded at construction and written back when they are made or their use changes.
 */
#include "platform/backend/session.h"

#include <filesystem>

#include "platform/backend/crypto.h"
#include "platform/backend/private_file.h"

namespace backend {
namespace {

constexpr std::size_t kGuestIdBytes = 16;
constexpr std::size_t kGuestSecretBytes = 32;

std::string Take(json::Value& body, std::string_view name) {
  std::string text = body[name].AsText();
  body.Erase(name);
  return text;
}

}  // namespace

Session::Session(const std::string& dataFolder) : guestFile_(dataFolder + "/backend/guest.json") {
  const std::optional<std::string> text = ReadFileIfPresent(guestFile_);
  // Leaves the guest id empty, which is the sign for the first guest sign-in to make one.
  if (!text) return;
  try {
    const json::Value stored = json::Parse(*text);
    guest_ = {stored["id"].AsText(), stored["secret"].AsText(), stored["inUse"].AsBool()};
  } catch (const json::Error& error) {
    // It is the only key to a guest's account, so it is never replaced by a new one.
    throw std::runtime_error("cannot read " + guestFile_ + ": " + error.what());
  }
}

std::optional<Reply> Session::Prepare(Request& request) {
  if (request.call == call::kGuestSignIn) {
    // Stored before the account exists: no crash can leave an account without its key.
    if (guest_.id.empty()) Store({"guest-" + RandomHex(kGuestIdBytes), RandomHex(kGuestSecretBytes)});
    request.args.Set("id", guest_.id);
    request.args.Set("secret", guest_.secret);
  } else if (request.call == call::kRefreshToken) {
    if (refreshToken_.empty()) return Reply::Failure(status::kBadRequest, "not signed in");
    request.args.Set("refreshToken", refreshToken_);
  }
  return std::nullopt;
}

void Session::Learn(const std::string& callName, Reply& reply) {
  if (!reply.IsSuccess()) return;
  // Stands before the token check, so that a new nickname is kept even when the reply carries no
  // tokens.
  if (callName == call::kCreateNickname) nickname_ = reply.body["nickname"].AsText();
  if (!reply.body.Has("accessToken")) return;

  accessToken_ = Take(reply.body, "accessToken");
  refreshToken_ = Take(reply.body, "refreshToken");
  accountId_ = reply.body["inDate"].AsText();
  nickname_ = reply.body["nickname"].AsText();
  const bool asGuest = callName == call::kGuestSignIn;
  // A refresh does not tell which kind of account is in use, so it leaves the flag alone. If a
  // guest in use is followed by a federated sign-in, the flag goes from true to false and the
  // guest id is no longer reported.
  if (callName != call::kRefreshToken && !guest_.id.empty() && guest_.inUse != asGuest) {
    Store({guest_.id, guest_.secret, asGuest});
  }
}

void Session::DeleteGuest() {
  // The file goes first: if removing it throws, the credentials in memory still match it.
  std::filesystem::remove(guestFile_);
  guest_ = {};
}

void Session::Store(const Guest& guest) {
  const json::Value stored =
      json::Object({{"id", guest.id}, {"secret", guest.secret}, {"inUse", guest.inUse}});
  // Memory changes only after the write has succeeded, so a failed write leaves the former guest
  // in place.
  WritePrivateFile(guestFile_, stored.Dump(), Flush::Yes);
  guest_ = guest;
}

}  // namespace backend
