#pragma once

#include <curl/curl.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace device {

using Curl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// A transfer that gives up after a while, and may run on any thread.
inline Curl NewTransfer(const std::string& address, const char* protocols) {
  constexpr long kConnectSeconds = 10;
  constexpr long kTotalSeconds = 30;
  Curl curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) throw std::runtime_error("cannot start libcurl");
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTotalSeconds);
  return curl;
}

}  // namespace device
