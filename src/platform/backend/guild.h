#pragma once

#include <cstdint>
#include <string_view>

#include "platform/backend/calls.h"

// The calls of the guild service. A guild is known by its id ("inDate"), a member by the account's. Guild
// objects carry the game's own columns ("symbol", "notice", "introduce", "guildLog", "rewardBreakdown",
// "levelLimt", "combatPowerLimit", "joinMethod") beside the service's: "inDate", "guildName",
// "masterNickname", "masterInDate", "memberCount" and "viceMasterList" (a list of maps with an "inDate"). All
// are typed cells.
namespace backend {

// Body: "guild". 412 when the account belongs to no guild.
Request GetMyGuildInfo();
// Body: "goods" with "totalGoods1Amount" to "totalGoods3Amount", and "goods1UserList" to "goods3UserList",
// each a list of {"nickname", "updatedAt", "totalAmount"}. 412 without a guild.
Request GetMyGuildGoods();
// The same of any guild. 404 for an unknown one.
Request GetGuildGoodsById(std::string_view guildId);
// Body: "rows", up to `limit` guilds (newest first), each a guild object.
Request GetGuildList(int limit);
// Body: "guild". 404 for an unknown one.
Request GetGuildInfoById(std::string_view guildId);
// Body: "guildInDate". 404 when no guild has that name, also for a text that no guild may have (an empty
// one).
Request GetGuildIdByName(std::string_view name);
// `columns` are the game's columns of the guild, typed as a table row is written. 200 with "guildInDate".
// 409: the name is taken; 412 with "guildName" in the message: the name is not one a guild may have; 412
// otherwise: the caller already belongs to a guild; 403: the caller has no nickname yet.
Request CreateGuild(std::string_view name, int goodsCount, const Params& columns, std::string_view country);
// Only the master. 204; 412 without a guild; 403 for another role.
Request SetImmediateAcceptance(bool accept);
// Sets the given game columns. 204; 412 without a guild; 403 when the caller's role may not write one of
// them; 400 for a column that is not the game's.
Request ModifyGuild(const Params& columns);
// 200 with "joined" (true when accepted at once). 412: the caller belongs to a guild, or the guild is closed
// or full; 409: the caller has applied to it already; 404 for an unknown guild.
Request ApplyToGuild(std::string_view guildId);
// Gives to (adds) or spends (subtracts) one of the caller's guild's goods, and ranks the guild on `board`,
// which must rank that goods. Only the master spends (a leaving master, who empties the boards first), and
// what that master gives back, up to what was spent, is the guild's again: no share of the master's. 204; 428
// when spending more than the guild holds; 412 without a guild; 403 for a spend by another role.
Request UpdateGuildGoods(std::string_view board, int goods, bool give, std::int32_t amount);
// Body: "rows", the guild's entry: {"rank", "guildInDate", "guildName", "score"}. 404 when it has none.
Request GetGuildPlace(std::string_view board, std::string_view guildId);
// Body: "rows", `limit` entries from the `offset`th on.
Request GetGuildPage(std::string_view board, int limit, int offset);

// ---- Members, roles and applications. An account is named by its id ("inDate"). Each refuses with 412 when
// the caller belongs to no guild, and with 403 when the caller's role may not do it.

// Only the master or a vice master. Body: "rows", up to `limit` (at most 100) accounts that applied to the
// caller's guild, the earliest first, each {"inDate", "nickname"}.
Request GetGuildApplicants(int limit);
// Only the master or a vice master: the applicant becomes a member. 204; 412 also when the account no longer
// applies to the caller's guild (it was rejected, or it joined a guild meanwhile) or when the guild is full.
Request ApproveApplicant(std::string_view accountId);
// Only the master or a vice master: the application is dropped. 204; 412 also when the account does not apply
// to the caller's guild.
Request RejectApplicant(std::string_view accountId);
// Only the master: the member becomes the master, and the caller a plain member. 204; 412 also when the
// account is not a member of the caller's guild; 400 for the caller's own id.
Request NominateMaster(std::string_view accountId);
// Only the master: the member becomes a vice master. 204 (also for one who is already); 412 also when the
// account is not a member of the caller's guild or the guild has its three vice masters; 400 for the caller's
// own id.
Request NominateViceMaster(std::string_view accountId);
// Only the master: the vice master becomes a plain member. 204 (also for one who is already); 412 also when
// the account is not a member of the caller's guild; 400 for the caller's own id.
Request ReleaseViceMaster(std::string_view accountId);
// Only the master or a vice master, and only of a plain member: the member leaves the guild. 204; 412 also
// when the account is not a member of the caller's guild; 403 also for expelling the master or a vice master;
// 400 for the caller's own id.
Request ExpelMember(std::string_view accountId);
// The caller leaves the guild. A master can leave only as the last member, and that ends the guild: its name,
// its goods and its places on the boards are gone. 204; 412 without a guild; 400 for a master while other
// members remain (appoint another master first).
Request WithdrawGuild();
// Body: "rows", up to `limit` (at most 100) members of the guild: the master, the vice masters, then the
// others, each in the order in which they joined; each {"gamerInDate", "nickname", "position" ("master",
// "viceMaster" or "member"), "totalGoods1Amount" (the fame that member gave)}. 404 for an unknown guild. A
// member's characters are its public "Character" rows (`GetRowsOf("Character", gamerInDate, 6)`).
Request GetGuildMembers(std::string_view guildId, int limit);
// Body: "rows", the caller's guild's entry on `board` with up to `around` (1 to 10) entries ahead of it and
// behind it, in the board's order, each as `GetGuildPlace` gives it. 412 without a guild; 404 when the guild
// has no entry on that board.
Request GetGuildsAround(std::string_view board, int around);

}  // namespace backend
