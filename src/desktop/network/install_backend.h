#pragma once

#include <string>

#include "desktop/network/web_socket_transport.h"

namespace engine {
class App;
}

namespace desktop {

// Gives the App its backend client: on the server at `address`, or, when its URL is empty, on a service
// inside this process whose database is in the data folder. Throws an error fit to show when neither can be
// set up.
void InstallBackend(engine::App& app, const std::string& dataFolder, const ServerAddress& address);

// The folder below `dataFolder` for playing on that server; `dataFolder` itself for an empty URL. Each server
// needs its own: signing in to another server's account deletes the saves on the device, and shows it the
// guest's secret.
std::string DataFolderForServer(const std::string& dataFolder, const std::string& url);

}  // namespace desktop
