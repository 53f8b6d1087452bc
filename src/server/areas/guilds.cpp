#include "server/areas/areas.h"

namespace server {

std::optional<std::string> GuildOf(Database& /*database*/, AccountId /*account*/) {
  return std::nullopt;  // UNBUILT
}

}  // namespace server
