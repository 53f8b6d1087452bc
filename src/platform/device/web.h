#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/device.h"

namespace device {

// A GET that runs beside the game:
//
//   const device::WebRequest request(address);
//   while (!request.done()) co_await engine::NextFrame();
class WebRequest {
 public:
  explicit WebRequest(const std::string& address);
  ~WebRequest();

  bool done() const;
  // Waits for it, when it is not done.
  const WebResponse& response() const;

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
};

// The real form. It blocks, and validates the certificate of an https address.
WebResponse GetOverHttp(const std::string& address);

// Named texts, in order.
using Entries = std::vector<std::pair<std::string, std::string>>;

// A JSON Web Token with these claims, signed with HS256 under the bytes of `key`.
std::string SignHs256Token(const Entries& claims, std::string_view key);

}  // namespace device
