#pragma once

#include <QUrl>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/wire.h"

class QWebSocket;

// Lean clients of a real server, in this process, that speak the game's own frames (backend/wire.h) over
// WebSocket on Qt's event loop, and the save that they send.
namespace bench {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start);
// Runs the event loop until `done`, or throws after `seconds`.
void RunUntil(const std::function<bool()>& done, double seconds, std::string_view what);
// Throws for a failed reply.
backend::Reply Succeeded(backend::Reply reply);

// One client's connection, with calls in flight and the events that it is pushed.
class Line {
 public:
  explicit Line(const QUrl& url);
  ~Line();

  bool connected() const;
  bool closed() const;
  const std::string& account() const { return account_; }

  void Call(backend::Request request, std::function<void(const backend::Reply&)> done);
  // Waits for the reply.
  backend::Reply Call(backend::Request request);
  // The frame of a request with this line's token, and sending it again as a new request, under an id of its
  // own: what a client spends on encoding a large request is then spent once.
  std::string Encoded(backend::Request request) const;
  void CallAgain(std::string frame, std::function<void(const backend::Reply&)> done);

  // A new guest each time, as a new device makes.
  static backend::Request GuestSignIn();
  // Takes the tokens and the account of a sign-in's reply.
  void Learn(const backend::Reply& reply);
  Line& SignIn();

  std::function<void(const backend::ServiceFrame&)> onEvent;

 private:
  void Send(const std::string& frame, std::function<void(const backend::Reply&)> done);
  void Receive(const QByteArray& message);

  std::unique_ptr<QWebSocket> socket_;
  std::map<std::string, std::function<void(const backend::Reply&)>> waiting_;
  std::string token_, account_;
};

// Opens `count` lines and waits until all are connected.
std::vector<std::unique_ptr<Line>> OpenLines(const QUrl& url, int count);

// The table and columns of each row of a slot's save, as the game sends them: those of a level-100 character
// who wears the best of everything and owns every pet.
struct SlotSave {
  std::vector<std::pair<std::string, json::Value>> rows;
  std::size_t bytes = 0;
};
SlotSave MakeSlotSave();
// Its first save, which makes its rows, and a later one, of the rows whose ids the first one's reply gave.
backend::Request InsertOf(const SlotSave& save);
backend::Request UpdateOf(const SlotSave& save, const std::map<std::string, std::string>& ids,
                          const std::string& owner);

// As many files as the system lets this process and the server, which inherits it, have open.
void RaiseFileLimit();

}  // namespace bench
