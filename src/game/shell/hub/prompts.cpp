/*
 * Opens and closes the hub's review, check-in and exit windows and sends links to the browser.
 * Each window pushes its own close method on the back stack when it opens, and that method pops
 * the same entry, so buttons and the back key share one way out. A new window needs both halves of
 * the pair.
 */
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/hub_screens.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"

// The hub's own small windows, and its outbound links.
namespace game {

void GameSystem::EnjoyRequestOpen() {
  if (reviewComplete) return;
  screens_->enjoyRequest.Open();
  BackStack::PushBackStack(this, &GameSystem::EnjoyRequestClose);
}

void GameSystem::EnjoyRequestClose() {
  screens_->enjoyRequest.Close();
  BackStack::NormalPopBackStack(this, &GameSystem::EnjoyRequestClose);
  // Closing counts as an answer whichever way it happens, so yes, no and the back key all keep
  // EnjoyRequestOpen from asking again. The saved flag sits in the family save file.
  reviewComplete = true;
  storage::Save(DataManager::instance().familySaveFile, "ReviewComplete", true);
}

void GameSystem::ReviewOK() {
  // The first window removes its back entry before the second adds one.
  EnjoyRequestClose();
  ReviewRequestOpen();
}

void GameSystem::ReviewRequestOpen() {
  screens_->reviewRequest.Open();
  BackStack::PushBackStack(this, &GameSystem::ReviewRequestClose);
}

void GameSystem::ReviewRequestClose() {
  screens_->reviewRequest.Close();
  BackStack::NormalPopBackStack(this, &GameSystem::ReviewRequestClose);
}

void GameSystem::GoToGooglePlay() {
  ReviewRequestClose();
  GoToEventLink(screens_->Link("storePage"));
}

void GameSystem::GoToProbability() { GoToEventLink(screens_->Link("probability")); }

void GameSystem::GoToEventLink(const std::string& link) {
  if (!link.empty()) device::OpenBrowser(link);
}

void GameSystem::OpenCheckInEvent() {
  CloseMainMenu();
  // Set at each opening, so the banner follows the current language.
  screens_->checkInEventBanner.text = Localize("Hub_CheckInBanner");
  screens_->checkInEventPopup.Open();
  screens_->checkInVideo.PlayVideo();
  BackStack::PushBackStack(this, &GameSystem::CloseCheckInEvent);
}

void GameSystem::CloseCheckInEvent() {
  screens_->checkInVideo.StopVideo();
  screens_->checkInEventPopup.Close();
  BackStack::NormalPopBackStack(this, &GameSystem::CloseCheckInEvent);
}

void GameSystem::ExitOpen() {
  CloseMainMenu();
  screens_->exitGamePanel.Open();
  // The back key is registered as a cancel; only the ok button quits.
  BackStack::PushBackStack(this, &GameSystem::ExitCancel);
}

void GameSystem::ExitOK() {
  Debug::Log("게임 종료");
  engine::App::Current().RequestQuit();
}

void GameSystem::ExitCancel() {
  screens_->exitGamePanel.Close();
  BackStack::NormalPopBackStack(this, &GameSystem::ExitCancel);
}

}  // namespace game
