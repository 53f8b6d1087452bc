#include "fixtures/service_test.h"
#include "platform/backend/calls.h"
#include "platform/backend/crypto.h"

namespace {

using namespace backend;
using SignInLimits = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(SignInLimits);

constexpr char kHome[] = "198.51.100.7";
constexpr char kElsewhere[] = "203.0.113.20";

// A new guest each time, as a new device makes.
Request NewGuest() {
  Request request = GuestSignIn("");
  request.args.Set("id", "guest-" + RandomHex(16));
  request.args.Set("secret", RandomHex(32));
  return request;
}

// Calls the service from a connection of `address`, as a server's listener would.
Reply Send(server::LocalService& service, const std::string& address, const std::string& frame) {
  server::Service::Connection connection{.address = address};
  return DecodeServiceFrame(service.Handle(connection, frame))->reply;
}

std::string FrameOf(Request request) {
  return Encode(RequestFrame{RandomHex(kRequestIdLength / 2), std::move(request), ""});
}

Reply Ask(server::LocalService& service, const std::string& address, Request request) {
  return Send(service, address, FrameOf(std::move(request)));
}

int AccountCount(server::LocalService& service) {
  return service.service().database().QueryValue("SELECT COUNT(*) FROM accounts").AsInt();
}

TEST_P(SignInLimits, EachBoundRefusesTooManyTriesKeepsWhatCameBeforeAndFillsUpAgainInItsTime) {
  server::Options options = service.service().options();
  options.signInsPerAddress = {6, kMinute};
  options.newGuestsPerAddress = {3, kHour};
  options.wrongPasswordsPerAccount = {2, kHour};
  options.wrongPasswordsPerAddress = {3, kHour};
  server::LocalService bounded(options);
  const auto at = [&](const char* address, Request request) { return Ask(bounded, address, request).status; };
  const UnixMillis start = bounded.Now();

  // New guests: three from one address, then no more; signing in again as one of them is not a new guest.
  const Request first = NewGuest();
  const std::string firstFrame = FrameOf(first);
  const Reply made = Send(bounded, kHome, firstFrame);
  EXPECT_EQ(made.status, 201);
  EXPECT_EQ(at(kHome, NewGuest()), 201);
  EXPECT_EQ(at(kHome, NewGuest()), 201);
  const Reply refused = Ask(bounded, kHome, NewGuest());
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.errorCode, "TooManyRequests");
  EXPECT_EQ(at(kHome, first), 200);
  EXPECT_EQ(at(kElsewhere, NewGuest()), 201);
  EXPECT_EQ(AccountCount(bounded), 4) << "what was made before the refusal stays";

  // Sign-ins of every kind: the sixth from one address is its last in that minute.
  EXPECT_EQ(at(kHome, CustomSignIn("nobody", "a secret word")), 401);
  EXPECT_EQ(at(kHome, first), 429);
  EXPECT_EQ(Send(bounded, kHome, firstFrame).ToString(), made.ToString())
      << "a request that was answered is answered the same when it comes again";
  EXPECT_EQ(at(kHome, CustomSignUp("mira", "a secret word")), 429);
  EXPECT_EQ(at(kElsewhere, CustomSignUp("mira", "a secret word")), 201);
  bounded.SetTime(start + kMinute);
  EXPECT_EQ(at(kHome, first), 200);
  EXPECT_EQ(at(kHome, NewGuest()), 429) << "a new guest still waits for its hour";

  // Wrong passwords, by the id that they were tried on: then not even the right one is checked, from
  // anywhere.
  EXPECT_EQ(at(kElsewhere, CustomSignIn("mira", "a wrong word")), 401);
  EXPECT_EQ(at(kElsewhere, CustomSignIn("mira", "a wrong word")), 401);
  EXPECT_EQ(at(kHome, CustomSignIn("mira", "a secret word")), 429);
  EXPECT_EQ(at(kElsewhere, CustomSignIn("jun", "a wrong word")), 401);
  EXPECT_EQ(at(kElsewhere, CustomSignIn("ana", "a wrong word")), 429) << "and by the address";
  bounded.SetTime(start + 2 * kMinute);
  EXPECT_EQ(at("192.0.2.1", CustomSignIn("jun", "a wrong word")), 401);

  // After an hour, all is as before, and the account is as it was made.
  bounded.SetTime(start + kMinute + kHour);
  EXPECT_EQ(at(kHome, CustomSignIn("mira", "a secret word")), 200);
  EXPECT_EQ(at(kHome, NewGuest()), 201);
  EXPECT_EQ(AccountCount(bounded), 6);

  // A client in the same process has no address, and makes as many guests as it likes.
  for (int guest = 0; guest < 5; ++guest) EXPECT_EQ(at("", NewGuest()), 201);
}

// An account with an id and password is as free to make as a guest, and shares its bound.
TEST_P(SignInLimits, NewAccountsWithAPasswordCountAsNewGuests) {
  server::Options options = service.service().options();
  options.newGuestsPerAddress = {2, kHour};
  server::LocalService bounded(options);
  EXPECT_EQ(Ask(bounded, kHome, NewGuest()).status, 201);
  EXPECT_EQ(Ask(bounded, kHome, CustomSignUp("mira", "a secret word")).status, 201);
  EXPECT_EQ(Ask(bounded, kHome, CustomSignUp("jun", "a secret word")).status, 429);
  EXPECT_EQ(Ask(bounded, kHome, NewGuest()).status, 429);
  EXPECT_EQ(Ask(bounded, kHome, CustomSignIn("mira", "a secret word")).status, 200)
      << "signing in is no new account";
  EXPECT_EQ(Ask(bounded, kElsewhere, CustomSignUp("jun", "a secret word")).status, 201);
  EXPECT_EQ(AccountCount(bounded), 3);
}

TEST_P(SignInLimits, AHouseholdThatSignsInAllDayNeverMeetsTheDefaults) {
  // Six devices behind one address, each a new guest, each signing in again and again within the minute; and
  // a developer who mistypes the password a few times, every hour of the day.
  std::vector<Request> devices;
  for (int device = 0; device < 6; ++device) {
    devices.push_back(NewGuest());
    EXPECT_EQ(Ask(service, kHome, devices.back()).status, 201);
  }
  EXPECT_EQ(Ask(service, kHome, CustomSignUp("developer", "a secret word")).status, 201);
  for (int hour = 0; hour < 24; ++hour) {
    service.SetTime(kStart + hour * kHour);
    for (int again = 0; again < 5; ++again) {
      for (const Request& device : devices) EXPECT_EQ(Ask(service, kHome, device).status, 200);
    }
    for (int typo = 0; typo < 4; ++typo)
      EXPECT_EQ(Ask(service, kHome, CustomSignIn("developer", "a secret wrd")).status, 401);
    EXPECT_EQ(Ask(service, kHome, CustomSignIn("developer", "a secret word")).status, 200);
    if (hour % 4 == 0) EXPECT_EQ(Ask(service, kHome, NewGuest()).status, 201) << "a new device";
  }
}

TEST_P(SignInLimits, APasswordHasAtLeastEightCharacters) {
  const std::pair<const char*, int> cases[] = {{"1234567", 400},
                                               {"비밀번호", 400},
                                               {"12345678", 201},
                                               {"한국어로된비밀번호", 201},
                                               {"密码很长的一句话", 201}};
  int account = 0;
  for (const auto& [password, status] : cases) {
    const std::string id = "id" + std::to_string(++account);
    EXPECT_EQ(Ask(service, kHome, CustomSignUp(id, password)).status, status) << password;
    if (status == 201) EXPECT_EQ(Ask(service, kHome, CustomSignIn(id, password)).status, 200) << password;
  }
}

}  // namespace
