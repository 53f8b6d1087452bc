#pragma once

#include <optional>
#include <string>

#include "platform/backend/wire.h"

namespace backend {

// Who the client is: the signed-in account with its tokens, which live in memory only, and this device's
// guest credentials, which live in a file.
class Session {
 public:
  explicit Session(const std::string& dataFolder);

  // Adds the credentials that the call needs. Returns a refusal when it cannot be sent.
  std::optional<Reply> Prepare(Request& request);
  // Takes what a reply says about the account. The tokens are removed from it, since callers log replies.
  void Learn(const std::string& callName, Reply& reply);

  const std::string& accessToken() const { return accessToken_; }
  const std::string& refreshToken() const { return refreshToken_; }
  const std::string& accountId() const { return accountId_; }
  const std::string& nickname() const { return nickname_; }
  std::string guestId() const { return guest_.inUse ? guest_.id : ""; }
  void DeleteGuest();

 private:
  struct Guest {
    std::string id;
    std::string secret;
    // The last sign-in was as this guest. Were the id reported at other times, the next start would sign in
    // to it by itself, and take the saves of the account really in use for a stranger's.
    bool inUse = false;
  };

  void Store(const Guest& guest);

  std::string guestFile_;
  Guest guest_;
  std::string accessToken_;
  std::string refreshToken_;
  std::string accountId_;
  std::string nickname_;
};

}  // namespace backend
