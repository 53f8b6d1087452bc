#pragma once

#include <string_view>

#include "platform/backend/reply.h"

// The steps that the savers and the restore have in common.
namespace game {

// Reads the reply to a status request. When the server is offline or in maintenance, the cache is flushed and
// the game frozen; when the request failed, the player is told.
bool ConfirmServerRuns(const backend::Reply& status);

// Reads the reply to a time request, and tells the player when it failed.
bool ConfirmServerTime(const backend::Reply& time);

// Refreshes a dead access token, and leaves a refusal to the request that follows.
void RenewTokenIfDead();

// For a refused write of save data.
void ReportRefusedSave(const backend::Reply& reply);

}  // namespace game
