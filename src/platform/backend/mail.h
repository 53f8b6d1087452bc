#pragma once

#include "platform/backend/calls.h"

// The calls of the mailbox. A mail's type is admin 0, user 1, rank 2 or coupon 3. Items are written
// {"item": {"ItemCode": number}, "itemCount": number}.
namespace backend {

// Body: "postList", newest first, of the mail that the account has not received and that has not expired:
// "inDate" (its id), "expirationDate", "title", "content", "items", and on some "postTitle" with its Korean
// text under "ko".
Request GetPostList(int type, int limit);
// Body: "items". 404 when there is no such mail, or it was received before.
Request ReceivePost(int type, std::string_view inDate);
// Body: "postItems", one list of items for each mail received; empty when there was none.
Request ReceiveAllPosts(int type);

}  // namespace backend
