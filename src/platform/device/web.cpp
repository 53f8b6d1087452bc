#include "platform/device/web.h"

#include <sodium.h>

#include <future>

#include "platform/backend/crypto.h"
#include "platform/device/curl.h"
#include "platform/json/value.h"

namespace device {
namespace {

// Taking less than was offered ends the transfer with an error.
std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
  constexpr std::size_t kLargestBody = 1 << 20;
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + size > kLargestBody) return 0;
  body.append(data, size);
  return size;
}

}  // namespace

struct WebRequest::Transfer {
  std::shared_future<WebResponse> response;
};

WebRequest::WebRequest(const std::string& address)
    : transfer_(new Transfer{std::async(std::launch::async, Current().host.webGet, address)}) {}

WebRequest::~WebRequest() = default;

bool WebRequest::done() const {
  return transfer_->response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const WebResponse& WebRequest::response() const { return transfer_->response.get(); }

WebResponse GetOverHttp(const std::string& address) {
  WebResponse response;
  const Curl curl = NewTransfer(address, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
  response.failed = curl_easy_perform(curl.get()) != CURLE_OK;
  return response;
}

std::string SignHs256Token(const Entries& claims, std::string_view key) {
  json::Value payload = json::Object();
  for (const auto& [name, value] : claims) payload.Set(name, value);
  const std::string content =
      backend::ToBase64(R"({"alg":"HS256","typ":"JWT"})") + "." + backend::ToBase64(payload.Dump());

  backend::StartSodium();
  std::string signature(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, backend::Bytes(key), key.size());
  crypto_auth_hmacsha256_update(&state, backend::Bytes(content), content.size());
  crypto_auth_hmacsha256_final(&state, backend::WritableBytes(signature));
  return content + "." + backend::ToBase64(signature);
}

}  // namespace device
