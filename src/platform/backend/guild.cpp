/*
 * Builds requests for the guild service, each a call name with a JSON body; nothing is sent until
 * the caller hands one to Client's Call, Enqueue or Send. Arguments are not checked here, so a bad
 * limit, role or id shows only in the reply. Calls on the caller's own guild name no guild in the
 * body, while "account" names the other player concerned.
 */
#include "platform/backend/guild.h"

namespace backend {

Request GetMyGuildInfo() { return {call::kOwnGuild, json::Object()}; }
Request GetMyGuildGoods() { return {call::kOwnGuildGoods, json::Object()}; }

Request GetGuildGoodsById(std::string_view guildId) {
  return {call::kGuildGoods, json::Object({{"guild", guildId}})};
}

Request GetGuildList(int limit) { return {call::kGuildList, json::Object({{"limit", limit}})}; }

Request GetGuildInfoById(std::string_view guildId) {
  return {call::kGuildInfo, json::Object({{"guild", guildId}})};
}

// The reply's "guildInDate" is the id that GetGuildInfoById and ApplyToGuild take, so finding a
// guild by name takes two calls.
Request GetGuildIdByName(std::string_view name) {
  return {call::kGuildIdByName, json::Object({{"name", name}})};
}

// The game's columns are nested under their own key, so one called "name" or "country" cannot
// clash with the service's fields.
Request CreateGuild(std::string_view name, int goodsCount, const Params& columns, std::string_view country) {
  return {
      call::kCreateGuild,
      json::Object(
          {{"name", name}, {"goodsCount", goodsCount}, {"columns", columns.values()}, {"country", country}})};
}

Request SetImmediateAcceptance(bool accept) {
  return {call::kGuildImmediateAcceptance, json::Object({{"accept", accept}})};
}

Request ModifyGuild(const Params& columns) {
  return {call::kModifyGuild, json::Object({{"columns", columns.values()}})};
}

Request ApplyToGuild(std::string_view guildId) {
  return {call::kApplyToGuild, json::Object({{"guild", guildId}})};
}

// `give` carries the direction, not the sign of `amount`: spending 50 is false with 50.
Request UpdateGuildGoods(std::string_view board, int goods, bool give, std::int32_t amount) {
  return {call::kUpdateGuildGoods,
          json::Object({{"board", board}, {"goods", goods}, {"give", give}, {"amount", amount}})};
}

Request GetGuildPlace(std::string_view board, std::string_view guildId) {
  return {call::kGuildPlace, json::Object({{"board", board}, {"guild", guildId}})};
}

// `offset` counts entries, not pages: with a limit of 20, the next page adds 20.
Request GetGuildPage(std::string_view board, int limit, int offset) {
  return {call::kGuildPage, json::Object({{"board", board}, {"limit", limit}, {"offset", offset}})};
}

Request GetGuildApplicants(int limit) { return {call::kGuildApplicants, json::Object({{"limit", limit}})}; }

Request ApproveApplicant(std::string_view accountId) {
  return {call::kApproveApplicant, json::Object({{"account", accountId}})};
}

Request RejectApplicant(std::string_view accountId) {
  return {call::kRejectApplicant, json::Object({{"account", accountId}})};
}

Request NominateMaster(std::string_view accountId) {
  return {call::kNominateMaster, json::Object({{"account", accountId}})};
}

Request NominateViceMaster(std::string_view accountId) {
  return {call::kNominateViceMaster, json::Object({{"account", accountId}})};
}

Request ReleaseViceMaster(std::string_view accountId) {
  return {call::kReleaseViceMaster, json::Object({{"account", accountId}})};
}

Request ExpelMember(std::string_view accountId) {
  return {call::kExpelMember, json::Object({{"account", accountId}})};
}

// Carries no account, so it can only remove the caller; ExpelMember is for others.
Request WithdrawGuild() { return {call::kWithdrawGuild, json::Object()}; }

Request GetGuildMembers(std::string_view guildId, int limit) {
  return {call::kGuildMembers, json::Object({{"guild", guildId}, {"limit", limit}})};
}

// `around` counts on each side: 3 gives up to seven rows, the guild's own included.
Request GetGuildsAround(std::string_view board, int around) {
  return {call::kGuildsAround, json::Object({{"board", board}, {"around", around}})};
}

}  // namespace backend
