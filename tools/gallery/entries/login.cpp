/*
 * Walks the start of the game, from the title screen to the choice of a group, and shoots each
 * screen on the way. What the server will answer is arranged through its operator or through the
 * save, and then the title is opened and its controls are tapped by path. The scenes differ in
 * that preparation: a first start, a start that is refused, a start with a copy to restore, and
 * the question about notifications.
 */
#include "gallery/gallery.h"
#include "game/save/data_manager.h"
#include "game/shell/push/permission_manager.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"

namespace {

void WaitFor(driver::Game& game, const char* path) {
  game.WaitUntil([&] { return game.Reachable(path); }, 30, path);
}

// Each name goes in twice, as a group of the server and as a row of the chart, so the two must
// agree. Only Aurora gets the "O" of a recommended group. Call it before the title opens.
void OfferThreeGroups(driver::Game& game) {
  json::Value rows = json::Array();
  for (const std::string name : {"Ember", "Cinder", "Aurora"}) {
    game.server().Operate().AddGroup(name);
    rows.Append(json::Object({{"ServerName", name},
                              {"GroupName", name},
                              {"ChatChannelName", name},
                              {"ServerType", "라이브"},
                              {"RecommendedServer", name == "Aurora" ? "O" : "X"}}));
  }
  game.server().Operate().SetChart("151521", rows);
}

}  // namespace

GALLERY(login_first_start) {
  OfferThreeGroups(game);
  game.OpenTitle();
  stage.Shoot("download");
  // The delay has to be in place before the tap that starts the download, and keeps it running
  // long enough to be shot.
  game.network().On(backend::call::kAssetChunk).After(12).Delay(2);
  game.Tap("download/downloadCheck/ok");
  stage.Shoot("downloading", 1);
  WaitFor(game, "signIn/guest");
  stage.Shoot("sign-in", 2.5);
  game.Tap("signIn/guest");
  stage.Shoot("guest");
  game.Tap("guestLogin/ok");
  game.Tap("terms/agreeTerms");
  stage.Shoot("terms");
  for (const char* button : {"readTerms", "readPersonInfo"}) {
    game.Tap(std::string("terms/") + button);
    stage.Shoot(button);
    game.Tap("document/ok");
  }
  game.Tap("terms/acceptAll");
  stage.Shoot("permission");
  game.Tap("permission/ok");
  game.Tap("standIn/complete");
  game.Type("familyName/input", stage.chinese() ? "炉火世家" : "화롯가");
  stage.Shoot("family-name");
  game.Tap("familyName/ok");
  stage.Shoot("groups", 2.5);
  game.Tap("groupChoice/ok");
  stage.Shoot("group-check");
  game.Tap("groupChoiceCheck/ok");
  stage.Shoot("title", 3.6);
}

// Nothing is undone between pictures: the block still holds when the version is raised, and both
// hold when the status changes. The order therefore relies on each later stop showing ahead of the
// earlier ones.
GALLERY(login_stops) {
  const auto shootStart = [&](const char* name) {
    game.Restart();
    game.OpenTitle();
    stage.Shoot(name, 1);
  };
  server::Operator operate = game.server().Operate();
  game.LoadCharts();
  // The block below goes by nickname, so the character has to exist first.
  game.CreateCharacter(0);
  operate.Block(backend::Client::instance().nickname(),
                stage.chinese() ? "使用非法程序" : "비인가 프로그램 사용");
  shootStart("refused");
  operate.SetLatestVersion("99.0.0", true);
  shootStart("update");
  operate.SetStatus(server::ServerStatus::Offline);
  shootStart("offline");
  operate.SetStatus(server::ServerStatus::Maintenance);
  shootStart("maintenance");
}

GALLERY(login_offers) {
  game.EnterMainScene();
  game::DataManager::instance().CurrentCharacterSaveSync(false);
  game.Restart();
  // With the local file gone after a save, the sign-in has a copy to offer back.
  game::DataManager::instance().DeleteSaveFile();
  game.OpenTitle();
  game.Tap("signIn/guest");
  game.Tap("guestLogin/ok");
  stage.Shoot("restore");
  game.Tap("restoreOffer/cancel");
  // Ticked one by one, because accepting everything would also ask for notifications.
  for (const char* control : {"terms/agreeTerms", "terms/personInfo", "terms/acceptTicked"})
    game.Tap(control);
  stage.Shoot("newer-copy");
  game::PermissionManager::instance().MediaPermissionCheck();
  stage.Shoot("media-permission");
}

// Accepting everything asks for notifications while the family name is being chosen.
GALLERY(login_push) {
  game.OpenTitle();
  game.Tap("download/downloadCheck/ok");
  WaitFor(game, "signIn/guest");
  game.Tap("signIn/guest");
  game.Tap("guestLogin/ok");
  game.Tap("terms/acceptAll");
  stage.Shoot("push-permission");
}
