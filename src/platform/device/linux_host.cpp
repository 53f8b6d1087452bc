/*
 * Answers the game's questions about the machine from Linux system files and C library calls, and
 * bundles the answers into a Host. LinuxHost reads the facts once, while it builds the Host;
 * battery, network state and own address are looked up afresh at each call. Sources that cannot be
 * read lead to a fallback value and not to an exception, so the game starts on machines that lack
 * some of them.
 */
#include "platform/device/linux_host.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/crypto.h"
#include "platform/device/mail.h"
#include "platform/device/web.h"
#include "platform/text/text.h"

namespace device {
namespace {

// Empty when the file cannot be read.
std::string FirstLine(const std::string& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return text::Trim(line);
}

// The names are those that the kernel writes to a supply's status file, compared exactly. An empty
// line, as from an unreadable file, gives Unknown.
Battery::Status StatusNamed(std::string_view name) {
  if (name == "Charging") return Battery::Status::Charging;
  if (name == "Discharging") return Battery::Status::Discharging;
  if (name == "Not charging") return Battery::Status::NotCharging;
  return name == "Full" ? Battery::Status::Full : Battery::Status::Unknown;
}

bool HasNetworkAddress() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // Let the request itself find out.
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    // An interface may have no address at all, and the pointer is then null.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // One running interface with an IPv4 or IPv6 address is enough. Loopback is left out because
    // it is up on an offline machine too.
    found |= (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
             !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

std::string SystemLanguage() {
  const char* locale = std::getenv("LANG");
  // getenv returns null for an unset variable, and a string_view must not be made from null.
  const std::string_view name = locale ? locale : "";
  // Compares the start alone, since the value usually goes on with region and encoding:
  // "ko_KR.UTF-8" gives Korean, "C" gives Unknown.
  if (name.starts_with("ko")) return "Korean";
  if (name.starts_with("zh")) return "Chinese";
  return name.starts_with("en") ? "English" : "Unknown";
}

Facts ReadFacts() {
  constexpr long kMegabyte = 1 << 20;
  utsname system{};
  uname(&system);
  // Empty where the firmware gives no product name; the model is then built from the architecture,
  // as in "PC x86_64".
  const std::string product = FirstLine("/sys/class/dmi/id/product_name");
  // Memory is pages times page size: 4,194,304 pages of 4,096 bytes give 16,384 megabytes. The
  // product is computed as long, and narrowed after the division. The graphics fields keep their
  // defaults.
  return {
      // Hashed with the game's name, so that it cannot be matched with what other programs report.
      .uniqueId = backend::Sha256Hex("hearthline" + FirstLine("/etc/machine-id")).substr(0, 32),
      .model = product.empty() ? std::string("PC ") + system.machine : product,
      .operatingSystem = std::string(system.sysname) + " " + system.release,
      .systemLanguage = SystemLanguage(),
      .systemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte),
  };
}

std::string OwnAddress() {
  // Used twice, for the host name and then for the numeric address. gethostname is given one byte
  // less than the size, so a name that is cut short still ends in a zero.
  char name[NI_MAXHOST] = {};
  const addrinfo wanted{.ai_family = AF_INET};
  addrinfo* found = nullptr;
  if (gethostname(name, sizeof name - 1) != 0 || getaddrinfo(name, nullptr, &wanted, &found) != 0) return "";
  // NI_NUMERICHOST asks for the digits of the address and not for a name. The first result is the
  // one used.
  const int error =
      getnameinfo(found->ai_addr, found->ai_addrlen, name, sizeof name, nullptr, 0, NI_NUMERICHOST);
  freeaddrinfo(found);
  return error == 0 ? name : "";
}

}  // namespace

Battery ReadBattery(const std::string& powerSupplies) {
  // A missing folder ends the loop at once, and the default battery, a full one, is returned.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(powerSupplies, missing)) {
    const auto read = [&entry](const char* name) { return FirstLine(entry.path() / name); };
    const std::optional<int> percent = text::TryParseInt(read("capacity"));
    // The scope "Device" marks the battery of a mouse or a headset.
    if (read("type") != "Battery" || read("scope") == "Device" || !percent) continue;
    // A capacity of 87 gives 0.87, and a reading of 104 is held to 1.
    return {static_cast<float>(std::clamp(*percent, 0, 100)) / 100, StatusNamed(read("status"))};
  }
  return {};
}

Host LinuxHost() {
  return {
      .facts = ReadFacts(),
      .internetReachable = HasNetworkAddress,
      .battery = [] { return ReadBattery("/sys/class/power_supply"); },
      .sendMail = SendOverSmtp,
      .webGet = GetOverHttp,
      .ownAddress = OwnAddress,
  };
}

}  // namespace device
