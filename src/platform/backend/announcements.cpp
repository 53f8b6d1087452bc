/*
 * Builds the request for the newest announcements; the caller sends it.
 */
#include "platform/backend/announcements.h"

namespace backend {

Request GetAnnouncementList(int limit) { return {call::kAnnouncementList, json::Object({{"limit", limit}})}; }

}  // namespace backend
