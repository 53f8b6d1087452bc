/*
 * Answers the guild calls, from founding and applying to officers' decisions, goods and rankings.
 * A handler reads its arguments, settles the caller's membership and role through OwnMembership,
 * OwnOfficer or OwnMaster where the call needs them, and then reads or writes the guild tables.
 * guild_goods holds one total per guild and kind of goods: UpdateGoods moves the totals, the board
 * handlers rank them and EndGuildSeason clears those of two boards. Goods 1 is also the fame that
 * sets a guild's level and so its room. Ids of guilds and accounts go out as ISO times.
 */
#include <algorithm>
#include <limits>

#include "platform/backend/cell.h"
#include "platform/backend/notifications.h"
#include "platform/content/content.h"
#include "server/areas/areas.h"
#include "server/names.h"

// Guilds, their goods and the boards that rank them. The service owns the rules: a name belongs to one guild,
// an account to one guild at most, and each caller's role is checked before a write.
namespace server {
namespace {

constexpr int kMaxListed = 100;
constexpr int kMaxViceMasters = 3;
constexpr int kMaxAround = 10;
// What a player may type as a name, before the name's own rules; longer is refused as a request.
constexpr std::size_t kMaxNameBytes = 1024;
constexpr std::size_t kMaxGuildTextBytes = 4096;
// These texts are stored in guild_members.position, compared in queries and sent in member rows,
// so a changed spelling would strand the rows already stored.
constexpr char kMaster[] = "master";
constexpr char kViceMaster[] = "viceMaster";
constexpr char kMember[] = "member";

// Read on the first call and kept for the life of the process, so references and pointers into it,
// such as the one BoardGoods looks up, stay valid. A change to the settings is seen only after a
// restart.
const json::Value& Rules() {
  static const json::Value rules = content::Settings("guild");
  return rules;
}

// The level that a guild's fame gives: the first entry of the level table above the fame, or past the end of
// the table its length.
int LevelOf(std::int64_t fame) {
  const json::Value& table = Rules()["guildExpList"];
  const int levels = static_cast<int>(table.size());
  for (int i = 0; i < levels; ++i) {
    // An entry equal to the fame has been reached already. With a table of 0, 100 and 300, say,
    // fame 150 gives 2, fame 300 gives 3 and any higher fame stays at 3.
    if (table[i].AsLong() > fame) return i;
  }
  return levels;
}

int CapacityOf(std::int64_t fame) { return LevelOf(fame) * Rules()["membersPerLevel"].AsInt(); }

bool IsGuildName(const std::string& name) {
  const json::Value& limits = Rules()["nameLength"];
  return IsName(name, limits[0].AsInt(), limits[1].AsInt());
}

// The least role that may write a column: Officer covers the master and the vice masters, Member
// everyone in the guild.
enum class Writer { Master, Officer, Member };

// `highest` bounds numbers only; texts have kMaxGuildTextBytes as their limit, which is why their
// entry is 0.
struct GameColumn {
  const char* name;
  bool number;
  std::int64_t highest;
  Writer writer;
};

// The columns that a call may send. The names are keys in the calls and in the stored JSON alike,
// so they must match exactly; a renamed one would leave stored guilds with a key that is no longer
// in the table.
constexpr GameColumn kGameColumns[] = {
    {"symbol", true, 999, Writer::Master},
    {"notice", false, 0, Writer::Officer},
    {"introduce", false, 0, Writer::Officer},
    {"guildLog", false, 0, Writer::Member},
    {"rewardBreakdown", false, 0, Writer::Master},
    {"levelLimt", true, 1'000'000, Writer::Master},
    {"combatPowerLimit", true, std::numeric_limits<std::int64_t>::max(), Writer::Master},
    {"joinMethod", true, 2, Writer::Master},
};

// One unknown name refuses the whole call, so nothing outside the table reaches the stored
// columns. The reference is to the constant table and does not expire.
const GameColumn& ColumnNamed(std::string_view name) {
  for (const GameColumn& column : kGameColumns) {
    if (name == column.name) return column;
  }
  throw Refusal(status::kBadRequest, "no such guild column");
}

// A guild's texts are written in lines (the donation log keeps one line a donation), so a line break is the
// one control character that they may hold.
const std::string& GuildText(const json::Value& sent, const std::string& name) {
  const json::Value& value = sent[name];
  // Bytes are taken as unsigned: as signed char, the bytes of UTF-8 text above 0x7F would be
  // negative and count as control characters.
  const auto isControl = [](unsigned char byte) { return byte < ' ' && byte != '\n'; };
  if (!value.IsText() || value.AsText().size() > kMaxGuildTextBytes ||
      std::ranges::any_of(value.AsText(), isControl))
    throw Refusal(status::kBadRequest, "bad " + name);
  return value.AsText();
}

// The checked values of the game's columns that the call sends.
json::Value ReadColumns(const json::Value& sent) {
  const Arguments args(sent);
  json::Value columns = json::Object();
  for (const auto& [name, value] : sent.members()) {
    const GameColumn& column = ColumnNamed(name);
    columns.Set(name, column.number ? json::Value(args.Long(name, 0, column.highest))
                                    : json::Value(GuildText(sent, name)));
  }
  return columns;
}

// Numbers start at 0 and texts empty. Create stores these, and GuildObject lays the stored values
// over them, so a guild saved without one of the columns still shows it.
json::Value DefaultColumns() {
  json::Value columns = json::Object();
  for (const GameColumn& column : kGameColumns) {
    columns.Set(column.name, column.number ? json::Value(0) : json::Value(""));
  }
  return columns;
}

// `guild` is the guild's id, which is a time in milliseconds and is written in replies as an ISO
// time.
struct Membership {
  UnixMillis guild;
  std::string position;
};

std::optional<Membership> MembershipOf(Database& database, AccountId account) {
  const auto row =
      database.QueryRow("SELECT guild_id, position FROM guild_members WHERE account_id = ?", {account});
  if (!row) return std::nullopt;
  return Membership{row->at(0).AsLong(), row->at(1).AsText()};
}

Membership OwnMembership(Call& call) {
  auto membership = MembershipOf(call.database, call.account);
  if (!membership) throw Refusal(status::kPreconditionFailed, "no guild");
  return *membership;
}

// Knows only the position text, not the guild. Member passes for any position, so the membership
// must be settled before this is asked.
bool MayWrite(const std::string& position, Writer writer) {
  switch (writer) {
    case Writer::Master:
      return position == kMaster;
    case Writer::Officer:
      return position == kMaster || position == kViceMaster;
    case Writer::Member:
      return true;
  }
  return false;
}

std::int64_t Total(Database& database, UnixMillis guild, int goods) {
  const json::Value total =
      database.QueryValue("SELECT total FROM guild_goods WHERE guild_id = ? AND goods = ?", {guild, goods});
  return total.IsNull() ? 0 : total.AsLong();
}

std::int64_t MemberCount(Database& database, UnixMillis guild) {
  return database.QueryValue("SELECT COUNT(*) FROM guild_members WHERE guild_id = ?", {guild}).AsLong();
}

// The guild as its plain columns, before they are typed; none for an unknown guild.
std::optional<json::Value> GuildObject(Database& database, UnixMillis guild) {
  const auto row = database.QueryRow("SELECT name, master_id, columns FROM guilds WHERE id = ?", {guild});
  if (!row) return std::nullopt;
  json::Value object = DefaultColumns();
  const json::Value stored = json::Parse(row->at(2).AsText());
  // Stored values replace the defaults. The fields set further down come last, so they win over a
  // stored key of the same name.
  for (const auto& [name, value] : stored.members()) object.Set(name, value);
  const AccountId master = row->at(1).AsLong();
  object.Set("inDate", backend::ToIsoTime(guild));
  object.Set("guildName", row->at(0).AsText());
  object.Set("masterInDate", backend::ToIsoTime(master));
  object.Set("masterNickname", NicknameOf(database, master));
  object.Set("memberCount", MemberCount(database, guild));
  json::Value vices = json::Array();
  for (const Database::Row& vice : database.Query(
           "SELECT account_id FROM guild_members WHERE guild_id = ? AND position = ? ORDER BY joined_at",
           {guild, kViceMaster})) {
    vices.Append(json::Object({{"inDate", backend::ToIsoTime(vice.at(0).AsLong())}}));
  }
  object.Set("viceMasterList", std::move(vices));
  return object;
}

json::Value TypedGuild(Database& database, UnixMillis guild) {
  auto object = GuildObject(database, guild);
  if (!object) throw Refusal(status::kNotFound, "no such guild");
  return backend::Cell::WriteRow(*object);
}

// Builds keys by number, such as totalGoods2Amount and goods2UserList. The shares in a list need
// not add up to the total, because the master's spending lowers the total and leaves the shares as
// they are.
json::Value GoodsOf(Database& database, UnixMillis guild) {
  json::Value goods = json::Object();
  for (int kind = 1; kind <= 3; ++kind) {
    goods.Set("totalGoods" + std::to_string(kind) + "Amount", Total(database, guild, kind));
    json::Value users = json::Array();
    for (const Database::Row& user : database.Query(
             "SELECT a.nickname, c.updated_at, c.amount FROM guild_contributions c JOIN accounts a ON a.id = "
             "c.account_id WHERE c.guild_id = ? AND c.goods = ? ORDER BY c.amount DESC, c.updated_at",
             {guild, kind})) {
      users.Append(json::Object({{"nickname", user.at(0).IsNull() ? json::Value("") : user.at(0)},
                                 {"updatedAt", backend::ToIsoTime(user.at(1).AsLong())},
                                 {"totalAmount", user.at(2).AsLong()}}));
    }
    goods.Set("goods" + std::to_string(kind) + "UserList", std::move(users));
  }
  return goods;
}

// Reads the guild from the call and makes sure it exists, so that Apply can then read its row
// without testing for it.
UnixMillis GuildArgument(Call& call) {
  const UnixMillis guild = call.args.Id("guild");
  if (!call.database.QueryRow("SELECT 1 FROM guilds WHERE id = ?", {guild})) {
    throw Refusal(status::kNotFound, "no such guild");
  }
  return guild;
}

// Refuses a guild that has all the members its level holds.
void RequireRoom(Database& database, UnixMillis guild) {
  // Goods 1 is the fame that sets the level. A guild with room for 20 takes its twentieth member
  // and refuses the one after.
  if (MemberCount(database, guild) >= CapacityOf(Total(database, guild, 1))) {
    throw Refusal(status::kPreconditionFailed, "full");
  }
}

// The account joins the guild, and its applications elsewhere are dropped.
void Enlist(Call& call, AccountId account, UnixMillis guild, const char* position) {
  // The insert itself is the test: an account that already has a membership conflicts, no row is
  // added and the call is refused.
  if (call.database.Execute("INSERT INTO guild_members VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                            {account, guild, position, call.now}) == 0) {
    throw Refusal(status::kPreconditionFailed, "the account belongs to a guild");
  }
  call.database.Execute("DELETE FROM guild_applicants WHERE account_id = ?", {account});
}

// The master and the vice masters, who hear of each application.
void TellOfficers(Call& call, UnixMillis guild, const char* event) {
  for (const Database::Row& officer :
       call.database.Query("SELECT account_id FROM guild_members WHERE guild_id = ? AND position IN (?, ?)",
                           {guild, kMaster, kViceMaster})) {
    call.pushes.push_back({officer.at(0).AsLong(), event});
  }
}

// Checks membership first and role second, so an account without a guild gets the precondition
// refusal and a plain member the forbidden one.
Membership OwnOfficer(Call& call) {
  const Membership own = OwnMembership(call);
  if (!MayWrite(own.position, Writer::Officer))
    throw Refusal(status::kForbidden, "only the master or a vice");
  return own;
}

Membership OwnMaster(Call& call) {
  const Membership own = OwnMembership(call);
  if (own.position != kMaster) throw Refusal(status::kForbidden, "only the master");
  return own;
}

// The account that the call names, which must be another member of the caller's guild.
struct Target {
  AccountId account;
  std::string position;
};

// Needs the caller's membership, which callers get from OwnOfficer or OwnMaster, so the role is
// checked before the target is looked up. A member of another guild and an account without one are
// refused alike.
Target OtherMember(Call& call, const Membership& own) {
  const AccountId account = call.args.Id("account");
  if (account == call.account) throw Refusal(status::kBadRequest, "the caller's own account");
  const auto membership = MembershipOf(call.database, account);
  if (!membership || membership->guild != own.guild) {
    throw Refusal(status::kPreconditionFailed, "not a member of the guild");
  }
  return {account, membership->position};
}

Reply OwnGuild(Call& call) {
  return Ok(json::Object({{"guild", TypedGuild(call.database, OwnMembership(call).guild)}}));
}

Reply OwnGoods(Call& call) {
  return Ok(json::Object({{"goods", GoodsOf(call.database, OwnMembership(call).guild)}}));
}

Reply GoodsById(Call& call) {
  return Ok(json::Object({{"goods", GoodsOf(call.database, GuildArgument(call))}}));
}

Reply List(Call& call) {
  json::Value rows = json::Array();
  for (const Database::Row& guild : call.database.Query("SELECT id FROM guilds ORDER BY id DESC LIMIT ?",
                                                        {call.args.Int("limit", 1, kMaxListed)})) {
    rows.Append(TypedGuild(call.database, guild.at(0).AsLong()));
  }
  return Ok(json::Object({{"rows", std::move(rows)}}));
}

Reply Info(Call& call) {
  return Ok(json::Object({{"guild", TypedGuild(call.database, GuildArgument(call))}}));
}

// What a player typed in the search: a text that no guild may have names no guild.
Reply IdByName(Call& call) {
  const std::string& name = call.args.TextOrEmpty("name", kMaxNameBytes);
  // Found by the key that Create stores with the name, so both sides must go on using NameKey.
  const json::Value id = IsGuildName(name) ? call.database.QueryValue(
                                                 "SELECT id FROM guilds WHERE name_key = ?", {NameKey(name)})
                                           : json::Value();
  if (id.IsNull()) throw Refusal(status::kNotFound, "no such guild");
  return Ok(json::Object({{"guildInDate", backend::ToIsoTime(id.AsLong())}}));
}

Reply Create(Call& call) {
  const std::string& name = call.args.Text("name", kMaxNameBytes);
  // The value is not kept; the line is there to refuse any count but the three kinds of goods
  // inserted below.
  call.args.Int("goodsCount", 3, 3);
  const std::string& country = call.args.Text("country", 16);
  json::Value columns = DefaultColumns();
  const json::Value sent = ReadColumns(call.args.Object("columns"));
  // No role is checked for these columns, since the founder becomes the master, who may write each
  // of them.
  for (const auto& [column, value] : sent.members()) columns.Set(column, value);
  if (!IsGuildName(name)) throw Refusal(status::kPreconditionFailed, "not a guildName");
  if (NicknameOf(call.database, call.account).empty()) throw Refusal(status::kForbidden, "no nickname");
  if (MembershipOf(call.database, call.account)) {
    throw Refusal(status::kPreconditionFailed, "the account belongs to a guild");
  }

  const UnixMillis guild = NewId(call, "SELECT MAX(id) FROM guilds WHERE id BETWEEN ? AND ?");
  // A taken name shows up as a conflict that adds no row, which leaves no gap between looking and
  // inserting.
  if (call.database.Execute("INSERT INTO guilds VALUES (?, ?, ?, ?, ?, 0, ?, ?) ON CONFLICT DO NOTHING",
                            {guild, name, NameKey(name), call.account, columns.Dump(), country, call.now}) ==
      0) {
    throw Refusal(status::kConflict, "the name is taken");
  }
  // UpdateGoods changes these rows and never creates one, so without them gifts would not reach
  // the total.
  for (int kind = 1; kind <= 3; ++kind) {
    call.database.Execute("INSERT INTO guild_goods (guild_id, goods, total, reached_at) VALUES (?, ?, 0, ?)",
                          {guild, kind, call.now});
  }
  Enlist(call, call.account, guild, kMaster);
  return Ok(json::Object({{"guildInDate", backend::ToIsoTime(guild)}}));
}

Reply ImmediateAcceptance(Call& call) {
  const bool accept = call.args.Bool("accept");
  const Membership own = OwnMembership(call);
  if (own.position != kMaster) throw Refusal(status::kForbidden, "only the master");
  // Apply reads this flag: 1 lets an applicant in at once, 0 puts it on the list.
  call.database.Execute("UPDATE guilds SET immediate = ? WHERE id = ?", {accept ? 1 : 0, own.guild});
  return NoContent();
}

Reply Modify(Call& call) {
  const json::Value changes = ReadColumns(call.args.Object("columns"));
  const Membership own = OwnMembership(call);
  // All roles are checked before the first write, so a call with one forbidden column changes
  // nothing.
  for (const auto& [name, value] : changes.members()) {
    if (!MayWrite(own.position, ColumnNamed(name).writer)) {
      throw Refusal(status::kForbidden, "the role may not write " + name);
    }
  }
  // The columns are one JSON text, so the changes are merged into the stored object; writing only
  // the sent ones would drop the rest.
  json::Value columns =
      json::Parse(call.database.QueryValue("SELECT columns FROM guilds WHERE id = ?", {own.guild}).AsText());
  for (const auto& [name, value] : changes.members()) columns.Set(name, value);
  call.database.Execute("UPDATE guilds SET columns = ? WHERE id = ?", {columns.Dump(), own.guild});
  return NoContent();
}

Reply Apply(Call& call) {
  const UnixMillis guild = GuildArgument(call);
  if (MembershipOf(call.database, call.account)) {
    throw Refusal(status::kPreconditionFailed, "the account belongs to a guild");
  }
  const auto row = call.database.QueryRow("SELECT columns, immediate FROM guilds WHERE id = ?", {guild});
  const json::Value columns = json::Parse(row->at(0).AsText());
  // Closed guilds are refused before room or immediate acceptance is looked at. A guild without
  // the column counts as 0 and is not closed.
  if (columns.Get("joinMethod", 0).AsLong() == 2) throw Refusal(status::kPreconditionFailed, "closed");
  RequireRoom(call.database, guild);
  if (row->at(1).AsInt() != 0) {
    Enlist(call, call.account, guild, kMember);
    return Ok(json::Object({{"joined", true}}));
  }
  // A second application conflicts with the first, which keeps its time, by which Applicants
  // sorts.
  if (call.database.Execute("INSERT INTO guild_applicants VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                            {guild, call.account, call.now}) == 0) {
    throw Refusal(status::kConflict, "applied already");
  }
  TellOfficers(call, guild, backend::notification::kGuildAppliedEvent);
  return Ok(json::Object({{"joined", false}}));
}

Reply Applicants(Call& call) {
  const int limit = call.args.Int("limit", 1, kMaxListed);
  const Membership own = OwnOfficer(call);
  json::Value rows = json::Array();
  for (const Database::Row& row : call.database.Query(
           "SELECT p.account_id, a.nickname FROM guild_applicants p JOIN accounts a ON a.id = p.account_id "
           "WHERE p.guild_id = ? ORDER BY p.applied_at, p.account_id LIMIT ?",
           {own.guild, limit})) {
    rows.Append(backend::Cell::WriteRow(
        json::Object({{"inDate", backend::ToIsoTime(row.at(0).AsLong())},
                      {"nickname", row.at(1).IsNull() ? json::Value("") : row.at(1)}})));
  }
  return Ok(json::Object({{"rows", std::move(rows)}}));
}

// Takes the application of the account that the call names out of the caller's guild's list.
AccountId TakeApplication(Call& call, const Membership& own) {
  const AccountId account = call.args.Id("account");
  // The delete doubles as the test: no row gone means that there was no application to this guild,
  // so an officer cannot decide on another guild's applicant.
  if (call.database.Execute("DELETE FROM guild_applicants WHERE guild_id = ? AND account_id = ?",
                            {own.guild, account}) == 0) {
    throw Refusal(status::kPreconditionFailed, "no such application");
  }
  return account;
}

Reply Approve(Call& call) {
  const Membership own = OwnOfficer(call);
  const AccountId account = TakeApplication(call, own);
  // Checked again here, because the guild may have filled up after the application was made.
  RequireRoom(call.database, own.guild);
  Enlist(call, account, own.guild, kMember);
  call.pushes.push_back({account, backend::notification::kGuildApprovedEvent});
  return NoContent();
}

Reply Reject(Call& call) {
  const AccountId account = TakeApplication(call, OwnOfficer(call));
  call.pushes.push_back({account, backend::notification::kGuildRejectedEvent});
  return NoContent();
}

void SetPosition(Call& call, AccountId account, const char* position) {
  call.database.Execute("UPDATE guild_members SET position = ? WHERE account_id = ?", {position, account});
}

Reply NominateMaster(Call& call) {
  const Membership own = OwnMaster(call);
  const Target target = OtherMember(call, own);
  // The old master becomes a plain member, not a vice. The role lives in two places, position for
  // the role checks and master_id for GuildObject, so the three updates belong together.
  SetPosition(call, call.account, kMember);
  SetPosition(call, target.account, kMaster);
  call.database.Execute("UPDATE guilds SET master_id = ? WHERE id = ?", {target.account, own.guild});
  return NoContent();
}

Reply NominateVice(Call& call) {
  const Membership own = OwnMaster(call);
  const Target target = OtherMember(call, own);
  // Answered before the count, so naming a vice again succeeds even when the three places are
  // taken.
  if (target.position == kViceMaster) return NoContent();
  if (call.database
          .QueryValue("SELECT COUNT(*) FROM guild_members WHERE guild_id = ? AND position = ?",
                      {own.guild, kViceMaster})
          .AsLong() >= kMaxViceMasters) {
    throw Refusal(status::kPreconditionFailed, "the guild has its vice masters");
  }
  SetPosition(call, target.account, kViceMaster);
  return NoContent();
}

Reply ReleaseVice(Call& call) {
  const Target target = OtherMember(call, OwnMaster(call));
  // A plain member named here stays one; the master cannot be named, as OtherMember refuses the
  // caller's own account.
  SetPosition(call, target.account, kMember);
  return NoContent();
}

Reply Expel(Call& call) {
  const Target target = OtherMember(call, OwnOfficer(call));
  // A vice must be released by the master before it can be expelled, which also keeps one vice
  // from expelling another.
  if (target.position != kMember) throw Refusal(status::kForbidden, "only a plain member is expelled");
  call.database.Execute("DELETE FROM guild_members WHERE account_id = ?", {target.account});
  return NoContent();
}

// A master leaves last, and the guild ends with its master: its name is free again and its goods are gone
// from the boards.
Reply Withdraw(Call& call) {
  const Membership own = OwnMembership(call);
  if (own.position == kMaster) {
    if (MemberCount(call.database, own.guild) > 1) {
      throw Refusal(status::kBadRequest, "the master leaves last");
    }
    // Rows that name the guild go before the guild itself, so none is left pointing at a missing
    // guild. With one member left, the delete from guild_members takes only the master's own row.
    for (const char* statement :
         {"DELETE FROM guild_applicants WHERE guild_id = ?",
          "DELETE FROM guild_contributions WHERE guild_id = ?", "DELETE FROM guild_goods WHERE guild_id = ?",
          "DELETE FROM guild_members WHERE guild_id = ?"}) {
      call.database.Execute(statement, {own.guild});
    }
    call.database.Execute("DELETE FROM guilds WHERE id = ?", {own.guild});
    return NoContent();
  }
  call.database.Execute("DELETE FROM guild_members WHERE account_id = ?", {call.account});
  return NoContent();
}

Reply Members(Call& call) {
  const UnixMillis guild = GuildArgument(call);
  const int limit = call.args.Int("limit", 1, kMaxListed);
  json::Value rows = json::Array();
  // The left join keeps members who gave nothing, with 0 for the amount. The CASE sorts the master
  // first, vice masters next and the rest after, so a short limit cuts plain members first.
  for (const Database::Row& row : call.database.Query(
           "SELECT m.account_id, a.nickname, m.position, COALESCE(c.amount, 0) FROM guild_members m "
           "JOIN accounts a ON a.id = m.account_id LEFT JOIN guild_contributions c ON c.guild_id = "
           "m.guild_id AND c.goods = 1 AND c.account_id = m.account_id WHERE m.guild_id = ? ORDER BY "
           "CASE m.position WHEN ? THEN 0 WHEN ? THEN 1 ELSE 2 END, m.joined_at, m.account_id LIMIT ?",
           {guild, kMaster, kViceMaster, limit})) {
    rows.Append(
        backend::Cell::WriteRow(json::Object({{"gamerInDate", backend::ToIsoTime(row.at(0).AsLong())},
                                              {"nickname", row.at(1).IsNull() ? json::Value("") : row.at(1)},
                                              {"position", row.at(2)},
                                              {"totalGoods1Amount", row.at(3).AsLong()}})));
  }
  return Ok(json::Object({{"rows", std::move(rows)}}));
}

// The goods that a guild board ranks.
int BoardGoods(Call& call) {
  const json::Value* goods = Rules()["boards"].Find(call.args.Text("board"));
  if (goods == nullptr) throw Refusal(status::kBadRequest, "no such board");
  return goods->AsInt();
}

// A master spends the guild's goods only on leaving, and gives back what was spent when the leaving is
// refused. What comes back is the guild's again, as it was: no share of the master's, and the guild keeps its
// place among equal totals. A master's give beyond what was spent is a gift like any member's.
Reply UpdateGoods(Call& call) {
  const int goods = call.args.Int("goods", 1, 3);
  if (BoardGoods(call) != goods) throw Refusal(status::kBadRequest, "the board ranks other goods");
  const bool give = call.args.Bool("give");
  const int amount = call.args.Int("amount", 0, std::numeric_limits<std::int32_t>::max());
  const Membership own = OwnMembership(call);
  if (amount == 0) return NoContent();
  const bool master = own.position == kMaster;
  if (give) {
    const std::int64_t spent =
        master ? call.database
                     .QueryValue("SELECT spent FROM guild_goods WHERE guild_id = ? AND goods = ?",
                                 {own.guild, goods})
                     .AsLong()
               : 0;
    // With 500 spent, a give of 700 splits into 500 back and 200 as a gift; a give of 300 is all
    // back, and the call ends before a gift is written. For anyone but the master spent is 0, so
    // the whole amount is a gift.
    const std::int64_t back = std::min<std::int64_t>(amount, spent), gift = amount - back;
    if (back > 0) {
      call.database.Execute(
          "UPDATE guild_goods SET total = total + ?, spent = spent - ? WHERE guild_id = ? AND goods = ?",
          {back, back, own.guild, goods});
    }
    if (gift == 0) return NoContent();
    // The new time puts the guild behind others that reached the same total earlier.
    call.database.Execute(
        "UPDATE guild_goods SET total = total + ?, reached_at = ? WHERE guild_id = ? AND goods = ?",
        {gift, call.now, own.guild, goods});
    // A first gift inserts the member's share and later ones add to it: 200 after 300 makes 500.
    call.database.Execute(
        "INSERT INTO guild_contributions VALUES (?, ?, ?, ?, ?) ON CONFLICT (guild_id, goods, account_id) DO "
        "UPDATE SET amount = guild_contributions.amount + excluded.amount, updated_at = excluded.updated_at",
        {own.guild, goods, call.account, gift, call.now});
    return NoContent();
  }
  if (!master) throw Refusal(status::kForbidden, "only the master spends");
  // The condition on total sits in the update itself, so spending cannot take it below 0: with 100
  // held, spending 150 matches no row and is refused. spent remembers the amount for a later
  // give-back.
  if (call.database.Execute(
          "UPDATE guild_goods SET total = total - ?, spent = spent + ? WHERE guild_id = ? AND goods = ? AND "
          "total >= ?",
          {amount, amount, own.guild, goods, amount}) == 0) {
    throw Refusal(status::kPreconditionRequired, "more than the guild holds");
  }
  return NoContent();
}

// Takes id, name and total from the first three columns, in the order that EntryOf and PageRows
// select them. The rank goes out as text, the score as a number.
json::Value BoardRow(const Database::Row& row, std::int64_t rank) {
  return json::Object({{"rank", std::to_string(rank)},
                       {"guildInDate", backend::ToIsoTime(row.at(0).AsLong())},
                       {"guildName", row.at(1)},
                       {"score", row.at(2).AsLong()}});
}

// A guild is on a board while it holds some of the goods that the board ranks: a new guild, one that spent
// all, and every guild after a season's end have no entry.
struct Entry {
  std::int64_t rank;
  Database::Row row;
};

std::optional<Entry> EntryOf(Database& database, int goods, UnixMillis guild) {
  const auto own = database.QueryRow(
      "SELECT g.guild_id, n.name, g.total, g.reached_at FROM guild_goods g JOIN guilds n ON n.id = "
      "g.guild_id WHERE g.guild_id = ? AND g.goods = ? AND g.total > 0",
      {guild, goods});
  if (!own) return std::nullopt;
  const std::int64_t total = own->at(2).AsLong(), reached = own->at(3).AsLong();
  // Counts the guilds ahead: a higher total, then an earlier time, then a lower id. With totals of
  // 900, 500 reached at 10 and 500 reached at 20, the last has two ahead and ranks 3. PageRows
  // sorts by the same three keys, and the two must change together.
  const std::int64_t ahead = database
                                 .QueryValue(
                                     "SELECT COUNT(*) FROM guild_goods WHERE goods = ? AND (total > ? OR "
                                     "(total = ? AND (reached_at < ? "
                                     "OR (reached_at = ? AND guild_id < ?))))",
                                     {goods, total, total, reached, reached, guild})
                                 .AsLong();
  return Entry{ahead + 1, *own};
}

json::Value PageRows(Database& database, int goods, std::int64_t limit, std::int64_t offset) {
  json::Value rows = json::Array();
  // Ranks go on from the offset: at offset 20 the first row is 21. An offset past the end gives an
  // empty list.
  std::int64_t rank = offset;
  for (const Database::Row& row : database.Query(
           "SELECT g.guild_id, n.name, g.total FROM guild_goods g JOIN guilds n ON n.id = g.guild_id WHERE "
           "g.goods = ? AND g.total > 0 ORDER BY g.total DESC, g.reached_at, g.guild_id LIMIT ? OFFSET ?",
           {goods, limit, offset})) {
    rows.Append(BoardRow(row, ++rank));
  }
  return rows;
}

// The guild is not looked up in guilds first, so an unknown one is refused as having no entry.
Reply Place(Call& call) {
  const int goods = BoardGoods(call);
  const auto entry = EntryOf(call.database, goods, call.args.Id("guild"));
  if (!entry) throw Refusal(status::kNotFound, "no entry");
  return Ok(json::Object({{"rows", json::Array({BoardRow(entry->row, entry->rank)})}}));
}

Reply Page(Call& call) {
  const int goods = BoardGoods(call);
  const int limit = call.args.Int("limit", 1, kMaxListed);
  const int offset = call.args.Int("offset", 0, std::numeric_limits<int>::max());
  return Ok(json::Object({{"rows", PageRows(call.database, goods, limit, offset)}}));
}

Reply Around(Call& call) {
  const int goods = BoardGoods(call);
  const int around = call.args.Int("around", 1, kMaxAround);
  const auto entry = EntryOf(call.database, goods, OwnMembership(call).guild);
  if (!entry) throw Refusal(status::kNotFound, "no entry");
  // Near the top the window is cut, not shifted. Rank 20 with 5 around gives first 15, limit 11
  // and offset 14, so ranks 15 to 25; rank 2 gives first 1, limit 7 and offset 0, so ranks 1 to 7.
  const std::int64_t first = std::max<std::int64_t>(1, entry->rank - around);
  return Ok(
      json::Object({{"rows", PageRows(call.database, goods, entry->rank + around - first + 1, first - 1)}}));
}

// Pushes reach a device once it has shown its token on this line, which the call does.
Reply ConnectNotifications(Call&) { return NoContent(); }

}  // namespace

// Handlers marked Reads change no table; one that starts to write has to be marked Writes.
void AddGuildRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  namespace call = backend::call;
  routes[call::kOwnGuild] = {SignedIn, Reads, OwnGuild};
  routes[call::kOwnGuildGoods] = {SignedIn, Reads, OwnGoods};
  routes[call::kGuildGoods] = {SignedIn, Reads, GoodsById};
  routes[call::kGuildList] = {SignedIn, Reads, List};
  routes[call::kGuildInfo] = {SignedIn, Reads, Info};
  routes[call::kGuildIdByName] = {SignedIn, Reads, IdByName};
  routes[call::kCreateGuild] = {SignedIn, Writes, Create};
  routes[call::kGuildImmediateAcceptance] = {SignedIn, Writes, ImmediateAcceptance};
  routes[call::kModifyGuild] = {SignedIn, Writes, Modify};
  routes[call::kApplyToGuild] = {SignedIn, Writes, Apply};
  routes[call::kUpdateGuildGoods] = {SignedIn, Writes, UpdateGoods};
  routes[call::kGuildPlace] = {SignedIn, Reads, Place};
  routes[call::kGuildPage] = {SignedIn, Reads, Page};
  routes[call::kGuildApplicants] = {SignedIn, Reads, Applicants};
  routes[call::kApproveApplicant] = {SignedIn, Writes, Approve};
  routes[call::kRejectApplicant] = {SignedIn, Writes, Reject};
  routes[call::kNominateMaster] = {SignedIn, Writes, NominateMaster};
  routes[call::kNominateViceMaster] = {SignedIn, Writes, NominateVice};
  routes[call::kReleaseViceMaster] = {SignedIn, Writes, ReleaseVice};
  routes[call::kExpelMember] = {SignedIn, Writes, Expel};
  routes[call::kWithdrawGuild] = {SignedIn, Writes, Withdraw};
  routes[call::kGuildMembers] = {SignedIn, Reads, Members};
  routes[call::kGuildsAround] = {SignedIn, Reads, Around};
  routes[call::kConnectNotifications] = {SignedIn, Reads, ConnectNotifications};
}

// Gives the id as an ISO time, not the guild's name; the chat uses this text as the name of the
// guild's channel.
std::optional<std::string> GuildOf(Database& database, AccountId account) {
  const auto membership = MembershipOf(database, account);
  if (!membership) return std::nullopt;
  return backend::ToIsoTime(membership->guild);
}

std::optional<std::string> GuildNameOf(Database& database, AccountId account) {
  const json::Value name = database.QueryValue(
      "SELECT g.name FROM guild_members m JOIN guilds g ON g.id = m.guild_id WHERE m.account_id = ?",
      {account});
  if (name.IsNull()) return std::nullopt;
  return name.AsText();
}

}  // namespace server

namespace server {

int EndGuildSeason(Database& database, UnixMillis now) {
  const json::Value& boards = Rules()["boards"];
  const int league = boards["guild-league"].AsInt(), war = boards["guild-war"].AsInt();
  // Counted before the reset, which leaves no total above 0. A guild with goods of both boards
  // counts once.
  const int guilds = static_cast<int>(
      database
          .QueryValue("SELECT COUNT(DISTINCT guild_id) FROM guild_goods WHERE goods IN (?, ?) AND total > 0",
                      {league, war})
          .AsLong());
  // spent is cleared with total, so a master cannot give back in the new season what was spent in
  // the old one.
  database.Execute("UPDATE guild_goods SET total = 0, spent = 0, reached_at = ? WHERE goods IN (?, ?)",
                   {now, league, war});
  database.Execute("DELETE FROM guild_contributions WHERE goods IN (?, ?)", {league, war});
  return guilds;
}

}  // namespace server
