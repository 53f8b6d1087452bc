/*
 * Handles the chat calls: entering and leaving channels, sending lines, whispering, blocking and
 * reporting. A handler reads its arguments, stamps the caller in chat_sessions through
 * MarkPresent, makes its checks and then writes the tables. Channels exist only as rows of
 * chat_members; a sent line goes through Store into chat_lines and is queued in call.pushes for
 * the members found there, and History reads the same lines back on entry. Blocks match by
 * nickname and filter both the history and the pushes.
 */
#include "platform/backend/chat.h"

#include <limits>

#include "platform/backend/crypto.h"
#include "server/areas/areas.h"

// The chat keeps its channels' members, their lines and the blocks and reports in the database, so that a
// line sent to one server reaches the members that are connected to another.
namespace server {
namespace {

namespace chat = backend::chat;
using backend::ChatError;

constexpr int kChannelCapacity = 100;
constexpr int kHistoryLines = 20;
// Bounds both the numbers that Enter gives out and those that Leave and Send accept, so the two
// must stay equal.
constexpr int kHighestChannelNumber = 100000;
constexpr std::size_t kMaxNameBytes = 64;
// Bytes enough for the longest text in any script.
constexpr std::size_t kMaxTextBytes = chat::kMaxTextUnits * 4;
constexpr std::size_t kMaxReasonBytes = 200;
// Report looks a line up by id and tag together, so an id alone finds nothing.
constexpr std::size_t kTagBytes = 8;
// A device that has made no chat call for this long counts as away for whispers. The game's chat calls in
// more often than this.
constexpr UnixMillis kPresenceMillis = 10 * backend::kMinute;
constexpr char kCountryChannel[] = "KR";
constexpr char kToPrefix[] = "To.";

// Throws a refusal that carries the chat error twice, its name as the message and its number as
// text in errorCode. Callers rely on it not returning: Whisper dereferences the recipient right
// after it.
[[noreturn]] void Refuse(ChatError error, int status = status::kBadRequest) {
  Refusal refusal(status, std::string(backend::ChatErrorName(error)));
  refusal.reply.errorCode = std::to_string(static_cast<int>(error));
  throw refusal;
}

// Counts the UTF-16 units that UTF-8 text would take, without decoding it. Continuation bytes
// (10xxxxxx) add nothing, each other byte adds one, and a lead byte from 0xF0 up adds a second for
// the surrogate pair: "a" gives 1, a three-byte Hangul syllable 1 and a four-byte emoji 2.
int Utf16Units(std::string_view text) {
  int units = 0;
  for (const unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

// Nothing but spaces, ideographic ones too.
bool IsBlank(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  // Empty text never enters the loop and counts as blank. Removing the whole ideographic space at
  // once keeps the view on a character boundary.
  while (!text.empty()) {
    if (text.front() == ' ') {
      text.remove_prefix(1);
    } else if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
    } else {
      return false;
    }
  }
  return true;
}

// The caller's name, which every line carries as its sender, whatever the call said.
std::string Sender(Call& call) {
  // A nickname is required before anything is said or joined, because lines, blocks and whispers
  // know people by it.
  std::string nickname = NicknameOf(call.database, call.account);
  if (nickname.empty()) throw Refusal(status::kForbidden, "the account has no nickname");
  return nickname;
}

// Updates first and inserts only when no row was there, so an account keeps one row. Whisper reads
// seen_at to tell who is present.
void MarkPresent(Call& call) {
  if (call.database.Execute("UPDATE chat_sessions SET seen_at = ? WHERE account_id = ?",
                            {call.now, call.account}) == 0) {
    call.database.Execute("INSERT INTO chat_sessions VALUES (?, ?)", {call.account, call.now});
  }
}

// One numbered room of a named channel within a group. An account is in at most one channel per
// group, since Enter removes the old row.
struct Channel {
  std::string group;
  std::string name;
  int number = 0;
};

json::Value Record(const Channel& channel) {
  return json::Object({{"group", channel.group}, {"name", channel.name}, {"number", channel.number}});
}

// Reads columns by position, so the row must be selected as type, group, sender, text, id and tag.
// Store builds the same keys by hand, and the two must agree.
json::Value Message(const Database::Row& line) {
  return json::Object({{"type", line.at(0)},
                       {"group", line.at(1)},
                       {"sender", line.at(2)},
                       {"text", line.at(3)},
                       {"index", line.at(4)},
                       {"tag", line.at(5)}});
}

std::vector<std::string> BlockedBy(Database& database, AccountId account) {
  std::vector<std::string> names;
  for (const Database::Row& row :
       database.Query("SELECT nickname FROM chat_blocks WHERE account_id = ? ORDER BY nickname", {account})) {
    names.push_back(row.at(0).AsText());
  }
  return names;
}

json::Value BlockList(Database& database, AccountId account) {
  json::Value list = json::Array();
  for (std::string& name : BlockedBy(database, account)) list.Append(std::move(name));
  return json::Object({{"blocked", std::move(list)}});
}

// The latest lines of the channel, oldest first, without those of senders that the caller blocked.
json::Value History(Call& call, const Channel& channel) {
  json::Value messages = json::Array();
  // The newest lines are picked with a descending limit and then walked backwards to restore the
  // order. Whispers share the table and are kept out by the null recipient.
  const std::vector<Database::Row> lines = call.database.Query(
      "SELECT type, group_name, sender_name, text, id, tag FROM chat_lines "
      "WHERE group_name = ? AND channel_name = ? AND number = ? AND recipient_id IS NULL "
      "AND sender_name NOT IN (SELECT nickname FROM chat_blocks WHERE account_id = ?) "
      "ORDER BY id DESC LIMIT ?",
      {channel.group, channel.name, channel.number, call.account, kHistoryLines});
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) messages.Append(Message(*line));
  return messages;
}

// The account's channel of that name: the one it is in, or the first with room.
Channel Enter(Call& call, const std::string& group, const std::string& name) {
  const auto member = call.database.QueryRow(
      "SELECT channel_name, number FROM chat_members WHERE account_id = ? AND group_name = ?",
      {call.account, group});
  if (member && member->at(0).AsText() == name) return {group, name, member->at(1).AsInt()};

  int number = 1;
  // Finds the lowest number with room. A gap means an empty channel: with 1 and 2 full and 4 in
  // use, the candidate is 3, and row 4 is above it, so the walk stops at 3. With no rows the
  // number stays 1.
  for (const Database::Row& row : call.database.Query(
           "SELECT number, COUNT(*) FROM chat_members WHERE group_name = ? AND channel_name = ? "
           "GROUP BY number ORDER BY number",
           {group, name})) {
    if (row.at(0).AsInt() > number || row.at(1).AsInt() < kChannelCapacity) break;
    number = row.at(0).AsInt() + 1;
  }
  if (number > kHighestChannelNumber) throw Refusal(status::kUnavailable, "every channel is full");
  // The refusal comes before this delete, so a caller that finds no room stays where it was.
  // Deleting by group alone clears the old channel whatever its name.
  call.database.Execute("DELETE FROM chat_members WHERE account_id = ? AND group_name = ?",
                        {call.account, group});
  call.database.Execute("INSERT INTO chat_members VALUES (?, ?, ?, ?)", {call.account, group, name, number});
  return {group, name, number};
}

json::Value Joined(Call& call, const Channel& channel) {
  json::Value record = Record(channel);
  record.Set("messages", History(call, channel));
  return record;
}

// Refused with `Spam` when the account has sent too much of late.
void CheckRate(Call& call) {
  // Channel lines and whispers count together, as both are stored under the sender's id. The check
  // runs before Store, so a refused line is not counted against the sender.
  const int recent = call.database
                         .QueryValue("SELECT COUNT(*) FROM chat_lines WHERE sender_id = ? AND sent_at > ?",
                                     {call.account, call.now - chat::kSpamWindowMillis})
                         .AsInt();
  if (recent >= chat::kMaxLinesPerWindow) Refuse(ChatError::Spam, status::kForbidden);
}

const std::string& CheckedText(Call& call) {
  const std::string& text = call.args.TextOrEmpty("text", kMaxTextBytes + 1);
  if (Utf16Units(text) > chat::kMaxTextUnits || text.size() > kMaxTextBytes)
    Refuse(ChatError::MessageTooLong);
  if (IsBlank(text)) Refuse(ChatError::MessageTooShort);
  return text;
}

// Stores a line and returns its message.
json::Value Store(Call& call, const Channel& channel, std::optional<AccountId> recipient,
                  const std::string& sender, const std::string& text) {
  const std::string tag = backend::RandomHex(kTagBytes);
  // A null recipient marks a channel line; History and Report tell whispers apart by this column.
  const json::Value to = recipient ? json::Value(*recipient) : json::Value();
  const json::Value id = call.database.QueryValue(
      "INSERT INTO chat_lines (group_name, channel_name, number, recipient_id, sender_id, sender_name, text, "
      "type, tag, sent_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
      {channel.group, channel.name, channel.number, to, call.account, sender, text, chat::kNormalMessage, tag,
       call.now});
  return json::Object({{"type", chat::kNormalMessage},
                       {"group", channel.group},
                       {"sender", sender},
                       {"text", text},
                       {"index", id},
                       {"tag", tag}});
}

bool Blocks(Database& database, AccountId account, const std::string& nickname) {
  return !database
              .QueryValue("SELECT 1 FROM chat_blocks WHERE account_id = ? AND nickname = ?",
                          {account, nickname})
              .IsNull();
}

// A guild's channel is for the guild's members. One who has left the guild or was expelled from it is taken
// out of its channel, whatever that device still asks for: it neither reads nor says anything there.
bool InItsGuild(Database& database, AccountId account, const Channel& channel) {
  // Groups other than the guild group pass without a look-up. GuildOf gives the guild's id as an
  // ISO time, the same text that JoinGuild used as the channel's name; an account with no guild
  // compares unequal.
  if (channel.group != chat::kGuildGroup || GuildOf(database, account) == channel.name) return true;
  database.Execute("DELETE FROM chat_members WHERE account_id = ? AND group_name = ?",
                   {account, chat::kGuildGroup});
  return false;
}

Reply Connect(Call& call) {
  Sender(call);
  MarkPresent(call);
  call.pushes.push_back(
      {call.account, chat::kJoinedEvent, Joined(call, Enter(call, chat::kCountryGroup, kCountryChannel))});
  return Ok(BlockList(call.database, call.account));
}

Reply Join(Call& call) {
  const std::string& group = call.args.Text("group", kMaxNameBytes);
  // The other groups have their own way in: Connect enters the country channel, and JoinGuild
  // picks the guild from the database rather than from the call.
  if (group != chat::kWorldGroup) throw Refusal(status::kBadRequest, "bad group");
  Sender(call);
  MarkPresent(call);
  return Ok(Joined(call, Enter(call, group, call.args.Text("name", kMaxNameBytes))));
}

Reply JoinGuild(Call& call) {
  Sender(call);
  MarkPresent(call);
  const std::optional<std::string> guild = GuildOf(call.database, call.account);
  if (!guild) {
    call.database.Execute("DELETE FROM chat_members WHERE account_id = ? AND group_name = ?",
                          {call.account, chat::kGuildGroup});
    return NoContent();
  }
  return Ok(Joined(call, Enter(call, chat::kGuildGroup, *guild)));
}

Reply Leave(Call& call) {
  const Channel channel{call.args.Text("group", kMaxNameBytes), call.args.Text("name", kMaxNameBytes),
                        call.args.Int("number", 1, kHighestChannelNumber)};
  MarkPresent(call);
  call.database.Execute(
      "DELETE FROM chat_members WHERE account_id = ? AND group_name = ? AND channel_name = ? AND number = ?",
      {call.account, channel.group, channel.name, channel.number});
  return Ok(Record(channel));
}

Reply Send(Call& call) {
  const Channel channel{call.args.Text("group", kMaxNameBytes), call.args.Text("name", kMaxNameBytes),
                        call.args.Int("number", 1, kHighestChannelNumber)};
  const std::string& text = CheckedText(call);
  const std::string sender = Sender(call);
  MarkPresent(call);
  // Membership comes from chat_members, not from the call's word. The rate check and Store follow,
  // so a caller outside the channel leaves no line.
  if (call.database
          .QueryValue(
              "SELECT 1 FROM chat_members WHERE account_id = ? AND group_name = ? AND channel_name = ? "
              "AND number = ?",
              {call.account, channel.group, channel.name, channel.number})
          .IsNull()) {
    throw Refusal(status::kNotFound, "not in that channel");
  }
  if (!InItsGuild(call.database, call.account, channel))
    throw Refusal(status::kNotFound, "not in that channel");
  CheckRate(call);
  const json::Value message = Store(call, channel, std::nullopt, sender, text);
  // The sender is a member too and gets its own line back by this push. Members who blocked the
  // sender's nickname are left out in the query; InItsGuild drops those who have left the guild
  // since they entered.
  for (const Database::Row& member : call.database.Query(
           "SELECT account_id FROM chat_members WHERE group_name = ? AND channel_name = ? AND number = ? "
           "AND account_id NOT IN (SELECT account_id FROM chat_blocks WHERE nickname = ?)",
           {channel.group, channel.name, channel.number, sender})) {
    const AccountId account = member.at(0).AsLong();
    if (InItsGuild(call.database, account, channel))
      call.pushes.push_back({account, chat::kMessageEvent, message});
  }
  return NoContent();
}

Reply Whisper(Call& call) {
  const std::string& nickname = call.args.Text("nickname", kMaxNameBytes);
  const std::string& text = CheckedText(call);
  const std::string sender = Sender(call);
  MarkPresent(call);
  const std::optional<AccountId> recipient = FindByNickname(call.database, nickname);
  const bool present = recipient && *recipient != call.account &&
                       !call.database
                            .QueryValue("SELECT 1 FROM chat_sessions WHERE account_id = ? AND seen_at > ?",
                                        {*recipient, call.now - kPresenceMillis})
                            .IsNull();
  if (!present) Refuse(ChatError::WhisperTargetOffline, status::kNotFound);
  CheckRate(call);
  // A whisper has no channel, so its group is the literal "whisper" with number 0, and no
  // chat_members row is consulted.
  json::Value message = Store(call, {"whisper", "", 0}, recipient, sender, text);
  // Whoever blocked the sender does not hear of it, and the sender is not told.
  if (!Blocks(call.database, *recipient, sender))
    call.pushes.push_back({*recipient, chat::kWhisperEvent, message});
  // Changed only after the recipient's push was queued: the recipient sees the sender's name, the
  // sender sees whom it was for.
  message.Set("sender", kToPrefix + nickname);
  call.pushes.push_back({call.account, chat::kWhisperEvent, std::move(message)});
  return NoContent();
}

Reply Block(Call& call) {
  const std::string& nickname = call.args.Text("nickname", kMaxNameBytes);
  const bool block = call.args.Bool("block");
  MarkPresent(call);
  if (!block) {
    // The delete's count tells whether there was such a block. An unblock does not look the
    // nickname up, so a block can be lifted even when no account has that nickname any more.
    if (call.database.Execute("DELETE FROM chat_blocks WHERE account_id = ? AND nickname = ?",
                              {call.account, nickname}) == 0) {
      Refuse(ChatError::UnblockFailed, status::kNotFound);
    }
    return Ok(BlockList(call.database, call.account));
  }
  if (Blocks(call.database, call.account, nickname)) Refuse(ChatError::AlreadyBlocked, status::kConflict);
  const std::optional<AccountId> blocked = FindByNickname(call.database, nickname);
  const int count =
      call.database.QueryValue("SELECT COUNT(*) FROM chat_blocks WHERE account_id = ?", {call.account})
          .AsInt();
  if (!blocked || *blocked == call.account || count >= chat::kMaxBlocked) Refuse(ChatError::BlockFailed);
  call.database.Execute("INSERT INTO chat_blocks VALUES (?, ?)", {call.account, nickname});
  return Ok(BlockList(call.database, call.account));
}

Reply Report(Call& call) {
  const std::int64_t index = call.args.Long("index", 0, std::numeric_limits<std::int64_t>::max());
  const std::string& tag = call.args.TextOrEmpty("tag", kMaxNameBytes);
  const std::string& reason = call.args.TextOrEmpty("reason", kMaxReasonBytes);
  const std::string& details = call.args.TextOrEmpty("details", chat::kMaxReportDetailsBytes);
  MarkPresent(call);
  const auto line = call.database.QueryRow(
      "SELECT sender_id, sender_name, text, sent_at, recipient_id, group_name FROM chat_lines WHERE id = ? "
      "AND tag = ?",
      {index, tag});
  // A line that is missing, has another tag or is too old gets one answer, and so does a whisper
  // that the caller did not receive, so the reply does not tell them apart.
  if (!line || line->at(3).AsLong() < call.now - chat::kReportableMillis)
    Refuse(ChatError::MessageTooOld, status::kNotFound);
  // A whisper can be reported only by the one who received it.
  if (!line->at(4).IsNull() && line->at(4).AsLong() != call.account)
    Refuse(ChatError::MessageTooOld, status::kNotFound);
  if (line->at(0).AsLong() == call.account) Refuse(ChatError::ReportingSelf);
  // Rounds down to a multiple of kDay since the epoch, so the daily allowance starts anew at
  // midnight UTC, not 24 hours after the first report.
  const UnixMillis dayStart = call.now - call.now % backend::kDay;
  if (call.database
          .QueryValue("SELECT COUNT(*) FROM chat_reports WHERE reporter_id = ? AND reported_at >= ?",
                      {call.account, dayStart})
          .AsInt() >= chat::kMaxReportsPerDay) {
    Refuse(ChatError::ReportLimitReached, status::kForbidden);
  }
  // The report copies the line's sender and text, so it still reads in full after
  // DeleteOldChatLines has removed the line.
  call.database.Execute(
      "INSERT INTO chat_reports (reporter_id, line_id, sender_id, sender_name, text, group_name, reason, "
      "details, "
      "reported_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {call.account, index, line->at(0), line->at(1), line->at(2), line->at(5), reason, details, call.now});
  return NoContent();
}

}  // namespace

// Each handler calls MarkPresent, which writes, so each is marked Writes.
void AddChatRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  routes[backend::call::kChatConnect] = {SignedIn, Writes, Connect};
  routes[backend::call::kChatJoin] = {SignedIn, Writes, Join};
  routes[backend::call::kChatJoinGuild] = {SignedIn, Writes, JoinGuild};
  routes[backend::call::kChatLeave] = {SignedIn, Writes, Leave};
  routes[backend::call::kChatSend] = {SignedIn, Writes, Send};
  routes[backend::call::kChatWhisper] = {SignedIn, Writes, Whisper};
  routes[backend::call::kChatBlock] = {SignedIn, Writes, Block};
  routes[backend::call::kChatReport] = {SignedIn, Writes, Report};
}

// Uses the same age as Report, so a line goes only once it can no longer be reported. History
// loses it at the same time.
void DeleteOldChatLines(Database& database, UnixMillis now) {
  database.Execute("DELETE FROM chat_lines WHERE sent_at < ?", {now - chat::kReportableMillis});
}

std::vector<json::Value> ChatReports(Database& database, int limit) {
  std::vector<json::Value> reports;
  // The left join keeps a report whose reporter has no account row any more; its reporter is then
  // null. The newest reports come first.
  for (const Database::Row& row :
       database.Query("SELECT r.id, r.reported_at, a.nickname, r.sender_id, r.sender_name, r.group_name, "
                      "r.text, r.reason, "
                      "r.details, r.line_id FROM chat_reports r LEFT JOIN accounts a ON a.id = r.reporter_id "
                      "ORDER BY r.id DESC LIMIT ?",
                      {limit})) {
    reports.push_back(json::Object({{"id", row.at(0)},
                                    {"time", backend::ToIsoTime(row.at(1).AsLong())},
                                    {"reporter", row.at(2)},
                                    {"senderId", backend::ToIsoTime(row.at(3).AsLong())},
                                    {"sender", row.at(4)},
                                    {"channel", row.at(5)},
                                    {"text", row.at(6)},
                                    {"reason", row.at(7)},
                                    {"details", row.at(8)},
                                    {"line", row.at(9)}}));
  }
  return reports;
}

}  // namespace server
