#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace device {

struct MailError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SmtpRelay {
  std::string host;
  int port = 587;
  std::string account;
  std::string password;
  // A PEM file with the authorities to trust in place of the system's, for a private relay.
  std::string authorities;
};

struct Mail {
  struct Attachment {
    std::string name;
    std::string content;
  };

  std::string sender;
  std::string recipient;
  std::string subject;
  std::string body;
  std::vector<Attachment> attachments;
};

// Sends it through the current App's device, and blocks until the relay has taken it. Throws `MailError`.
void SendMail(const SmtpRelay& relay, const Mail& mail);

// The real form. Neither the password nor the mail is sent before TLS is up and the relay's certificate,
// chain and host name, has been validated.
void SendOverSmtp(const SmtpRelay& relay, const Mail& mail);

}  // namespace device
