/*
 * Builds the mailbox requests by pairing a call name with its JSON arguments; nothing is sent
 * here, so the caller must pass the result on.
 */
#include "platform/backend/mail.h"

namespace backend {

Request GetPostList(int type, int limit) {
  return {call::kMailList, json::Object({{"type", type}, {"limit", limit}})};
}

Request ReceivePost(int type, std::string_view inDate) {
  return {call::kReceiveMail, json::Object({{"type", type}, {"inDate", inDate}})};
}

Request ReceiveAllPosts(int type) { return {call::kReceiveAllMail, json::Object({{"type", type}})}; }

}  // namespace backend
