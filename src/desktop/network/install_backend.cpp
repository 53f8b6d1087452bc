/*
 * Connects the App to a remote server or to one inside the process, depending on whether the URL
 * is empty, and works out a separate data folder for each remote host and port.
 */
#include "desktop/network/install_backend.h"

#include <QUrl>

#include "platform/backend/client.h"
#include "server/local/local_service.h"

namespace desktop {

void InstallBackend(engine::App& app, const std::string& dataFolder, const ServerAddress& address) {
  if (!address.url.empty()) {
    backend::Client::Install(app, std::make_unique<WebSocketTransport>(address), dataFolder);
    return;
  }
  auto& service =
      app.Provide(std::make_shared<server::LocalService>(server::LocalService::ForPlay(dataFolder)));
  backend::Client::Install(app, service.Connect(dataFolder), dataFolder);
}

std::string DataFolderForServer(const std::string& dataFolder, const std::string& url) {
  if (url.empty()) return dataFolder;
  const QUrl address(QString::fromStdString(url));
  // Host `alpha` with port 9000 becomes servers/alpha_9000, and without a port servers/alpha_0.
  // Percent-encoding turns the colons of an IPv6 host into %3A.
  const QString name = QString("%1_%2").arg(address.host()).arg(address.port(0));
  return dataFolder + "/servers/" + QUrl::toPercentEncoding(name).toStdString();
}

}  // namespace desktop
