/*
 * Sends real mail and web requests to a Python relay on this machine. Each test starts its own
 * Servers, takes the addresses from it, and compares what the client reports with what the relay
 * wrote to its folder. The name given to Servers selects the certificate, and thereby whether a
 * TLS client should accept the relay.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "platform/backend/private_file.h"
#include "platform/device/mail.h"
#include "platform/device/web.h"
#include "platform/json/value.h"
#include "support/temp_folder.h"

namespace device {
namespace {

// A running relay.py.
class Servers {
 public:
  explicit Servers(const std::string& certificateName) {
    const std::string command = fmt::format("/usr/bin/python3 '{}/platform/device/relay.py' '{}' {}",
                                            TESTS_FOLDER, folder_.path(), certificateName);
    process_.reset(popen(command.c_str(), "w"));
    // The relay announces itself by writing its two ports to a file. The loop goes on until both
    // numbers can be read, and gives up after 3000 waits of 10 ms, about 30 seconds.
    for (int wait = 0; !(std::ifstream(folder_.path() + "/ports") >> mailPort_ >> webPort_); ++wait) {
      if (wait == 3000) throw std::runtime_error("the relay did not start");
      usleep(10'000);
    }
  }

  SmtpRelay relay() const {
    return {"localhost", mailPort_, "support@example.com", "secret", folder_.path() + "/certificate.pem"};
  }
  std::string Address(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", webPort_, path);
  }
  // Empty as long as the relay has not stored a mail, which is how a test sees that nothing was
  // delivered.
  std::optional<std::string> TakenMail() const {
    return backend::ReadFileIfPresent(folder_.path() + "/mail.json");
  }

 private:
  support::TempFolder folder_;
  // Declared after the folder so that it is destroyed first: pclose closes the relay's input and
  // waits for it to exit before the folder goes away.
  std::unique_ptr<FILE, int (*)(FILE*)> process_{nullptr, pclose};
  int mailPort_ = 0;
  int webPort_ = 0;
};

class DeviceNetworkSlow : public testing::Test {
 protected:
  // Keeps a proxy from the environment out of the way of requests to this machine.
  DeviceNetworkSlow() { setenv("no_proxy", "*", 1); }

  // Every field is awkward on purpose. The line break in the subject must not start a Bcc header,
  // the lone dot must not end the message early, and the attachment holds a zero byte, hence its
  // explicit length of 3.
  const Mail mail_{.sender = "support@example.com",
                   .recipient = "support@example.com",
                   .subject = "화롯가의모험가 세이브 파일(LOGIN_EXCEPTION)\r\nBcc: x@example.com",
                   .body = "첫 줄\n.\n끝",
                   .attachments = {{"Family", std::string("\0\xFF\n", 3)}}};
};

TEST_F(DeviceNetworkSlow, AMailArrivesWholeOverTls) {
  const Servers servers("localhost");
  SendOverSmtp(servers.relay(), mail_);
  EXPECT_EQ(json::Parse(servers.TakenMail().value()).Dump(),
            json::Object({{"to", json::Array({mail_.recipient})},
                          {"subject", mail_.subject},
                          {"body", mail_.body},
                          {"attachments", json::Object({{"Family", "00ff0a"}})}})
                .Dump());
}

TEST_F(DeviceNetworkSlow, NothingIsSentWithoutTrustOrLogin) {
  // Each case spoils one thing: the name in the certificate, the authority that vouches for it,
  // the encryption, or the password. The reason is checked too, so that a case cannot pass by
  // failing for another cause.
  const struct {
    const char* certificateName;
    void (*spoil)(SmtpRelay&);
    const char* reason;
  } cases[] = {
      {"other.example", [](SmtpRelay&) {}, "certificate"},
      {"localhost", [](SmtpRelay& relay) { relay.authorities.clear(); }, "certificate"},
      {"plain", [](SmtpRelay& relay) { relay.authorities.clear(); }, "SSL"},
      {"localhost", [](SmtpRelay& relay) { relay.password = "wrong"; }, "Login denied"},
  };
  for (const auto& refusal : cases) {
    const Servers servers(refusal.certificateName);
    SmtpRelay relay = servers.relay();
    refusal.spoil(relay);
    EXPECT_THAT([&] { SendOverSmtp(relay, mail_); },
                testing::ThrowsMessage<MailError>(testing::HasSubstr(refusal.reason)));
    EXPECT_FALSE(servers.TakenMail());
  }
}

TEST_F(DeviceNetworkSlow, AWebRequestGivesTheBodyOrFails) {
  const Servers servers("plain");
  const WebResponse found = GetOverHttp(servers.Address("/ping?av="));
  EXPECT_FALSE(found.failed);
  EXPECT_EQ(found.body, "/ping?av=");
  EXPECT_TRUE(GetOverHttp(servers.Address("/missing")).failed);
  // The scheme is what is refused here, as the file itself exists on most Linux systems.
  EXPECT_TRUE(GetOverHttp("file:///etc/hostname").failed);
}

}  // namespace
}  // namespace device
