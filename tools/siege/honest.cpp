#include "siege/honest.h"

#include <fmt/core.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/backend/calls.h"
#include "platform/backend/cell.h"
#include "platform/backend/chat.h"
#include "platform/backend/crypto.h"

namespace siege {
namespace {

using backend::Reply;
using backend::Request;
using bench::Clock;
using bench::SecondsSince;

constexpr double kSaveSeconds = 1;
constexpr int kTicksPerLine = 2;
constexpr char kChannel[] = "siege";
// How long the calls still in flight at the end may take to be answered.
constexpr double kSettleSeconds = 15;
constexpr std::size_t kFailuresKept = 5;
// The column that each save changes, so that reading it back shows which save the rows hold.
constexpr char kTickColumn[] = "SaveTick";

}  // namespace

double HonestOutcome::Percentile(std::vector<double> millis, double share) {
  if (millis.empty()) return 0;
  std::ranges::sort(millis);
  const auto place = static_cast<std::size_t>(std::ceil(share * millis.size())) - 1;
  return millis[std::min(place, millis.size() - 1)];
}

HonestPlayer::HonestPlayer(bench::SlotSave save)
    : save_(std::move(save)),
      id_("guest-" + backend::RandomHex(16)),
      secret_(backend::RandomHex(32)),
      nickname_("honest" + backend::RandomHex(1)) {}

Request HonestPlayer::SaveOf(int tick, const std::string& owner) const {
  bench::SlotSave save = save_;
  save.rows.front().second.Set(kTickColumn, tick);
  return bench::UpdateOf(save, rows_, owner);
}

void HonestPlayer::Prepare(const QUrl& url) {
  bench::Line line(url);
  bench::RunUntil([&] { return line.connected(); }, 60, "connecting");
  Request signIn = backend::GuestSignIn("siege");
  signIn.args.Set("id", id_);
  signIn.args.Set("secret", secret_);
  line.Learn(bench::Succeeded(line.Call(signIn)));
  bench::Succeeded(line.Call(backend::CreateNickname(nickname_)));
  rows_ = backend::InsertedRowIds(bench::Succeeded(line.Call(bench::InsertOf(save_))));
}

HonestOutcome HonestPlayer::Play(const QUrl& url, double seconds) {
  HonestOutcome outcome;
  int inFlight = 0;
  const auto fail = [&](const std::string& what) {
    ++outcome.failed;
    if (outcome.failures.size() < kFailuresKept) outcome.failures.push_back(what);
  };
  bench::Line line(url);
  // Each call is timed from its sending to its reply, and counted as failed unless it succeeds.
  const auto call = [&](Request request, std::function<void(const Reply&)> then, std::vector<double>* also) {
    ++outcome.calls;
    ++inFlight;
    const std::string name = request.call;
    line.Call(std::move(request), [&, name, then, also, sent = Clock::now()](const Reply& reply) {
      --inFlight;
      const double millis = 1000 * SecondsSince(sent);
      outcome.callMillis.push_back(millis);
      if (also) also->push_back(millis);
      if (!reply.IsSuccess()) return fail(fmt::format("{}: {}", name, reply.ToString()));
      if (then) then(reply);
    });
  };

  bench::RunUntil([&] { return line.connected() || line.closed(); }, 60, "connecting");
  if (!line.connected()) {
    fail("the connection was not let in");
    return outcome;
  }
  Request signIn = backend::GuestSignIn("siege");
  signIn.args.Set("id", id_);
  signIn.args.Set("secret", secret_);
  bool signedIn = false;
  int number = 0;
  call(
      signIn, [&](const Reply& reply) { line.Learn(reply), signedIn = true; }, nullptr);
  bench::RunUntil([&] { return inFlight == 0; }, 60, "signing in");
  if (!signedIn) return outcome;
  call(
      backend::JoinChatChannel(backend::chat::kWorldGroup, kChannel),
      [&](const Reply& reply) { number = reply.body["number"].AsInt(); }, nullptr);
  bench::RunUntil([&] { return inFlight == 0; }, 60, "joining the chat");

  std::set<std::string> said, heard;
  line.onEvent = [&](const backend::ServiceFrame& frame) {
    if (frame.event == backend::chat::kMessageEvent) heard.insert(frame.reply.body["text"].AsText());
  };
  int lastSaved = -1;
  bool saving = false;
  const Clock::time_point start = Clock::now();
  for (int tick = 0; SecondsSince(start) < seconds; ++tick) {
    // A save waits for the last one's answer, as the game's queue does.
    if (!saving) {
      saving = true;
      ++outcome.saves;
      call(
          SaveOf(tick, line.account()), [&, tick](const Reply&) { lastSaved = tick; }, &outcome.saveMillis);
    }
    if (tick % kTicksPerLine == 0 && number != 0) {
      const std::string text = fmt::format("{} says hello {}", nickname_, tick);
      ++outcome.linesSaid;
      call(
          backend::SendChat(backend::chat::kWorldGroup, kChannel, number, text),
          [&, text](const Reply&) { said.insert(text); }, nullptr);
    }
    const Clock::time_point next = start + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>((tick + 1) * kSaveSeconds));
    while (Clock::now() < next) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
      // Answered, whether or not it succeeded.
      if (saving && outcome.saveMillis.size() == static_cast<std::size_t>(outcome.saves)) saving = false;
    }
  }
  const Clock::time_point end = Clock::now();
  while ((inFlight > 0 || !std::ranges::includes(heard, said)) && SecondsSince(end) < kSettleSeconds) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  for (int left = 0; left < inFlight; ++left) fail("a call had no answer in time");
  outcome.linesHeard =
      static_cast<int>(std::ranges::count_if(said, [&](const auto& text) { return heard.contains(text); }));
  for (const std::string& text : said) {
    if (!heard.contains(text)) outcome.losses.push_back(fmt::format("the line \"{}\" was never heard", text));
  }
  if (lastSaved < 0) {
    outcome.losses.push_back("no save was answered");
    return outcome;
  }

  // What the rows hold must be the last save that was answered, column by column.
  std::vector<backend::RowKey> keys;
  for (const auto& [table, columns] : save_.rows) keys.push_back({table, rows_.at(table), line.account()});
  const Reply read = line.Call(backend::ReadRows(keys));
  if (!read.IsSuccess()) {
    outcome.losses.push_back("the slot could not be read back: " + read.ToString());
    return outcome;
  }
  bench::SlotSave expected = save_;
  expected.rows.front().second.Set(kTickColumn, lastSaved);
  for (int place = 0; place < std::ssize(expected.rows); ++place) {
    const auto& [table, columns] = expected.rows[place];
    const json::Value& stored = read.body["Responses"][place];
    for (const json::Member& column : columns.members()) {
      ++outcome.columnsCompared;
      const json::Value* found = stored.Find(column.name);
      if (!found || found->Dump() != backend::Cell::Write(column.value).Dump())
        outcome.losses.push_back(fmt::format("{}.{} is not what was saved last", table, column.name));
    }
  }
  return outcome;
}

}  // namespace siege
