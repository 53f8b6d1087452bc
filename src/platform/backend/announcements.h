#pragma once

#include "platform/backend/calls.h"

namespace backend {

// `Reply::Rows()`: the operator's `limit` newest announcements, the oldest of them first, each with the "S"
// cells "inDate", "title", "content", "startDate" and "endDate" (ISO 8601 with an offset, as the operator
// wrote them) and "isPublic" ("y" or "n").
Request GetAnnouncementList(int limit);

}  // namespace backend
