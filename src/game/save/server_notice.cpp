/*
 * Shows a blocking message on a canvas of its own; Freeze also halts game time, and the quit
 * button flushes the cached save data before it asks the app to quit.
 */
#include "game/save/server_notice.h"

#include "game/save/frequent_data_manager.h"

namespace game {
namespace {

constexpr int kCanvasOrder = 95;

}  // namespace

ServerNotice::ServerNotice() : canvas_("serverNotice", kCanvasOrder) { serverNotification.blocking = true; }

void ServerNotice::Show(std::string content) {
  t_ServerNotification.text = std::move(content);
  serverNotification.Show();
}

void ServerNotice::Freeze(std::string content) {
  Show(std::move(content));
  frozen_ = true;
  engine::SetTimeScale(0);
}

void ServerNotice::InspectionOK() {
  FrequentDataManager::SyncAll();
  engine::App::Current().RequestQuit();
}

}  // namespace game
