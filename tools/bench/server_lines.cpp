/*
 * Talks to a game server as many light clients in one thread, and builds the save that they send.
 * A Line writes requests as frames over its WebSocket, keeps a callback for each under the
 * request's id, and runs it when the reply with that id arrives. Nothing moves unless Qt's event
 * loop runs, which RunUntil sees to while it waits. A line has to be connected before it sends,
 * and signed in before it encodes requests that need its token. MakeSlotSave plays a real game
 * once to get the rows, which InsertOf and UpdateOf then turn into transactions.
 */
#include "bench/server_lines.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QWebSocket>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "driver/game.h"
#include "driver/pieces.h"
#include "driver/story.h"
#include "game/characters/pets/pet_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/save/save_transaction.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/shop/shop_db.h"
#include "game/tables/skills/skill_db.h"
#include "platform/backend/calls.h"
#include "platform/backend/crypto.h"
#include "platform/backend/iso_time.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

namespace bench {

using backend::Reply;
using backend::Request;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the event loop until `done`, or throws after `seconds`.
void RunUntil(const std::function<bool()>& done, double seconds, std::string_view what) {
  const Clock::time_point start = Clock::now();
  while (!done()) {
    if (SecondsSince(start) > seconds)
      throw std::runtime_error(fmt::format("{} took over {} s", what, seconds));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
}

// Hands the reply through, so that the check can stand inside another call, as in SignIn.
Reply Succeeded(Reply reply) {
  if (!reply.IsSuccess()) throw std::runtime_error(reply.ToString());
  return reply;
}

// The handler is connected before the socket opens, so no message can slip past it. It holds
// `this`, so a line must stay where it was made. Opening returns at once, and connected() turns
// true later, from the event loop.
Line::Line(const QUrl& url) : socket_(std::make_unique<QWebSocket>()) {
  QObject::connect(socket_.get(), &QWebSocket::binaryMessageReceived,
                   [this](const QByteArray& message) { Receive(message); });
  socket_->open(url);
}

// Defined here because the header only declares QWebSocket, and unique_ptr needs the whole type to
// delete it.
Line::~Line() = default;

// While the socket is still connecting or closing, neither this nor closed() holds.
bool Line::connected() const { return socket_->state() == QAbstractSocket::ConnectedState; }
bool Line::closed() const { return socket_->state() == QAbstractSocket::UnconnectedState; }

// The token and the time are fixed at this moment: a frame encoded before signing in does not gain
// the token afterwards.
std::string Line::Encoded(Request request) const {
  return backend::Encode(backend::RequestFrame{backend::RandomHex(backend::kRequestIdLength / 2),
                                               std::move(request), token_,
                                               backend::ToIsoTime(backend::SystemTime())});
}

void Line::Call(Request request, std::function<void(const Reply&)> done) {
  Send(Encoded(std::move(request)), std::move(done));
}

void Line::CallAgain(std::string frame, std::function<void(const Reply&)> done) {
  const std::string id = backend::RandomHex(backend::kRequestIdLength / 2);
  // The new id is as long as the old one, so it can be written over it without decoding the frame.
  // With an id of its own, each sending has its own entry in waiting_; the token and the time stay
  // those of the first encoding.
  frame.replace(frame.find(backend::PeekRequestId(frame)), id.size(), id);
  Send(frame, std::move(done));
}

void Line::Send(const std::string& frame, std::function<void(const Reply&)> done) {
  // The callback is stored before the frame leaves, under the id read from the frame itself. A
  // second frame with the same id would replace it.
  waiting_[backend::PeekRequestId(frame)] = std::move(done);
  socket_->sendBinaryMessage(QByteArray::fromStdString(frame));
}

// Keeps the event loop running while it waits, so callbacks of other calls and pushed events may
// run before this returns.
Reply Line::Call(Request request) {
  std::optional<Reply> reply;
  Call(std::move(request), [&](const Reply& answer) { reply = answer; });
  RunUntil([&] { return reply.has_value(); }, 60, request.call);
  return *reply;
}

Request Line::GuestSignIn() {
  Request request = backend::GuestSignIn("bench");
  // Random values take the place of the ones in the request, so that many lines in one process
  // sign in as different guests.
  request.args.Set("id", "guest-" + backend::RandomHex(16));
  request.args.Set("secret", backend::RandomHex(32));
  return request;
}

void Line::Learn(const Reply& reply) {
  token_ = reply.body["accessToken"].AsText();
  account_ = reply.body["inDate"].AsText();
}

Line& Line::SignIn() {
  // A refused sign-in throws before Learn, and leaves the token and account as they were.
  Learn(Succeeded(Call(GuestSignIn())));
  return *this;
}

void Line::Receive(const QByteArray& message) {
  std::optional<backend::ServiceFrame> frame =
      backend::DecodeServiceFrame(std::string_view(message.constData(), message.size()));
  if (!frame) throw std::runtime_error("a malformed frame from the server");
  // A frame that names an event was pushed by the server and answers no call, so it never reaches
  // waiting_.
  if (!frame->event.empty()) {
    if (onEvent) onEvent(*frame);
    return;
  }
  const auto found = waiting_.find(frame->id);
  if (found == waiting_.end()) return;
  // The callback is taken out and its entry erased before it runs, because it may send the next
  // request and so change waiting_.
  auto done = std::move(found->second);
  waiting_.erase(found);
  done(frame->reply);
}

// Opens `count` lines and waits until all are connected.
std::vector<std::unique_ptr<Line>> OpenLines(const QUrl& url, int count) {
  std::vector<std::unique_ptr<Line>> lines;
  for (int i = 0; i < count; ++i) lines.push_back(std::make_unique<Line>(url));
  // All lines start connecting before the wait begins, so the 60 seconds are for the whole group
  // and not for each.
  RunUntil([&] { return std::ranges::all_of(lines, [](const auto& line) { return line->connected(); }); }, 60,
           "connecting");
  return lines;
}

SlotSave MakeSlotSave() {
  driver::Game game;
  game.EnterMainScene();
  driver::ReachLevel(100);
  using enum game::Detail_Type;
  for (const game::Detail_Type kind : {검, 보조무기, 하의, 상의, 장갑, 신발, 목걸이, 반지, 날개}) {
    game::ItemRecord record{.itemCode = driver::PieceCode(kind, game::ItemGrade::SSS), .level = 99};
    record.reinforce = 15;
    record.rune.assign(game::ItemRecord::kRuneCells, game::ItemRecord::kFirstRune);
    game::InventoryManager::instance().Equip(driver::GivePiece(record), true, false);
  }
  std::vector<game::Materials> pets;
  for (const auto& pet : game::PetDB::instance().pets) pets.push_back({pet.id, 1});
  game::PetManager::instance().PetAddWithList(pets);
  // Learnt skills, purchases and completed collections, as a player of that level has.
  game::DataManager& data = game::DataManager::instance();
  const auto playerClass = static_cast<game::PlayerClass>(data.currentCharacter()._class);
  for (const game::Skill& skill : game::SkillTable::Of(playerClass).skill_info) {
    if (!skill.saveKey.empty()) storage::Save(data.skillSaveFile, skill.saveKey, 10);
  }
  for (const game::ProductInfo& product : game::ShopDB::instance().products) {
    if (!product.limitSaveKey.empty()) storage::Save(data.shopSaveFile, product.limitSaveKey, 1);
  }
  for (const game::Collection& collection : game::CollectManager::instance().collections) {
    // One "1" for each slot of the collection: three slots are saved as "1/1/1".
    std::vector<std::string> flags(collection.itemSlots.size(), "1");
    if (!collection.saveKey.empty())
      storage::Save(data.itemCollect, collection.saveKey, text::Join(flags, "/"));
  }
  // Skills, purchases and collections were written straight to storage. The second of play and
  // SyncAll come after them and before the transaction is made, so that it is built from the
  // finished state.
  game.Wait(1);
  game::FrequentDataManager::SyncAll();
  const Request request =
      game::SaveTransaction::OfSlot(game::DataManager::instance().currentSlotNumber, true).ToRequest();
  SlotSave save;
  for (const json::Value& operation : request.args["operations"].items()) {
    save.rows.emplace_back(operation["table"].AsText(), operation["columns"]);
  }
  // The size of the request's arguments as JSON text, without the frame around them.
  save.bytes = request.args.Dump().size();
  // Stops when the game's save no longer has the expected ten rows, and names the tables it does
  // have.
  if (save.rows.size() != 10) {
    std::string tables;
    for (const auto& [table, columns] : save.rows) tables += " " + table;
    throw std::runtime_error(fmt::format("a slot's save has only{}", tables));
  }
  return save;
}

Request InsertOf(const SlotSave& save) {
  json::Value operations = json::Array();
  for (const auto& [table, columns] : save.rows) {
    operations.Append(json::Object({{"op", "insert"}, {"table", table}, {"columns", columns}}));
  }
  return {backend::call::kTransaction, json::Object({{"operations", operations}})};
}

Request UpdateOf(const SlotSave& save, const std::map<std::string, std::string>& ids,
                 const std::string& owner) {
  json::Value operations = json::Array();
  for (const auto& [table, columns] : save.rows) {
    // Rows are found by table name, so `ids` needs an entry for each table of the save; at()
    // throws if one is lacking.
    operations.Append(json::Object({{"op", "update"},
                                    {"table", table},
                                    {"row", ids.at(table)},
                                    {"owner", owner},
                                    {"columns", columns}}));
  }
  return {backend::call::kTransaction, json::Object({{"operations", operations}})};
}

// As many files as the system lets this process and the server, which inherits it, have open.
void RaiseFileLimit() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // Raises the soft limit to the hard one, which needs no privileges: 1,024 of 524,288 becomes
  // 524,288. A child process takes the limit that holds when it starts, so this has to come before
  // the server is launched.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace bench
