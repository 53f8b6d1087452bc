/*
 * Decides between two country codes by comparing the device's address with a table of address
 * ranges. The address comes from the echo server if one is set and answers, otherwise from the
 * device itself.
 */
#include "game/save/debug.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/tables/csv_reader.h"
#include "platform/device/device.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr int kAddressParts = 4;

// A failed or blank answer falls through to the device's own address. If that is empty as well it
// throws, and GetCountryCode passes the error on to its caller.
std::string DeviceAddress(const std::string& echoServer) {
  const device::Host& host = device::Current().host;
  if (!echoServer.empty()) {
    const device::WebResponse response = host.webGet(echoServer + "/GetIP.php");
    const std::string address = response.failed ? "" : text::Trim(response.body);
    Debug::ForceLog(address);
    if (!address.empty()) return address;
  }
  const std::string address = host.ownAddress();
  if (address.empty()) throw std::runtime_error("NetworkError");
  Debug::ForceLog(address);
  return address;
}

// Each part is compared by itself, and the first must be the start's.
bool InRange(const std::vector<std::string>& address, const LocalizingManager::IpBandwidth& range) {
  const std::vector<std::string> start = text::Split(range.start, '.');
  const std::vector<std::string> end = text::Split(range.end, '.');
  // Compared as text, and the first part of the range's end plays no role.
  if (address.at(0) != start.at(0)) return false;
  for (int part = 1; part < kAddressParts; ++part) {
    const int number = text::ParseInt(address.at(part));
    // Both bounds are included: with a second part from 20 to 29, 29 passes and 30 rejects the
    // address.
    if (number < text::ParseInt(start.at(part)) || number > text::ParseInt(end.at(part))) return false;
  }
  return true;
}

}  // namespace

// One matching range is enough for TW. No match, or an empty table, gives KR.
LocalizingManager::CountryCode LocalizingManager::GetCountryCode() {
  std::vector<IpBandwidth> ipBandwidthList;
  LoadTable(ipListDirectory, ipBandwidthList, [](IpBandwidth& range, const SheetRow& row) {
    range = {row.Text("Start"), row.Text("End")};
  });
  const std::vector<std::string> address = text::Split(DeviceAddress(addressEchoServer), '.');
  const bool inTaiwan = std::ranges::any_of(
      ipBandwidthList, [&address](const IpBandwidth& range) { return InRange(address, range); });
  Debug::ForceLog(inTaiwan ? "접속 국가 : 대만" : "접속 국가 : 대만 외");
  return inTaiwan ? CountryCode::TW : CountryCode::KR;
}

}  // namespace game
