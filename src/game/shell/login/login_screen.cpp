/*
 * Connects the windows of the login scene to the steps of LoginManager. The buttons decide little
 * themselves: they close their window where needed and call the manager, except that accepting
 * either offer goes straight to the server load of DataManager. The link settings determine which
 * link buttons show and whether a document opens in the browser or in the scene.
 */
#include "game/shell/login/login_screen.h"

#include "game/shell/hub.h"
#include "game/shell/localization/localizing_manager.h"
#include "platform/content/content.h"
#include "platform/device/device.h"

namespace game {
namespace {

void Restore() { DataManager::instance().DirectServerLoad(); }

}  // namespace

LoginScreen::StopPopup::StopPopup(LoginScreen& screen, std::string name, std::string layout,
                                  std::string linkName)
    : PopupController_Blur(screen.canvas, std::move(name), std::move(layout)),
      link(*this, "link",
           [&screen, linkName] {
             // Any name other than "storePage" leads to the community.
             linkName == "storePage" ? screen.login.GoToGooglePlay() : screen.login.GoToCommunity();
           }),
      quit(*this, "quit", [&screen] { screen.login.AplicationQuit(); }) {
  // Reads the screen's links, which must therefore be built before this window.
  link.SetActive(screen.HasLink(linkName));
}

LoginScreen::Offer::Offer(ui::Widget& canvas, std::string name, std::string layout, ui::Action accept,
                          ui::Action decline)
    : PopupController_Blur(canvas, std::move(name), std::move(layout)),
      ok(*this, "ok", std::move(accept)),
      cancel(*this, "cancel", std::move(decline)) {}

LoginScreen::LoginScreen(LoginManager& login)
    : login(login),
      links(content::Settings("links")),
      serverDataLoadPopup(canvas, "restoreOffer", "login/RestoreOffer.qml", Restore,
                          [this] {
                            serverDataLoadPopup.Close();
                            // Here this-> is needed, because the constructor's parameter of the
                            // same name hides the member.
                            this->login.AgreeTermsCheck();
                          }),
      newDataPopup(canvas, "newerCopy", "login/NewerCopy.qml", Restore, [this] {
        newDataPopup.Close();
        this->login.GroupCheck();
      }) {
  SetSceneToast(noitce);
  // The logo has to be handed over before SetLogo is called.
  LocalizingManager::instance().loginLogo = logo;
  LocalizingManager::instance().SetLogo();

  // The status line may be given text that is no slug, so it is shown without markup.
  t_Login.markup = t_Detect.markup = false;
  agreeTermsPopup.blocking = true;

  constexpr float kPulseSeconds = 0.9f;
  // The pulse starts when the prompt is shown, not now while it is still hidden.
  t_PressAnyKey.onShown = [this] {
    t_PressAnyKey.To(t_PressAnyKey.alpha, 0.45f, kPulseSeconds)
        .Eased(engine::Ease::InOutSine)
        .Loops(-1, true);
  };
}

void LoginScreen::OpenLink(std::string_view name) const {
  // Without an address nothing happens, so callers need not check first.
  if (HasLink(name)) device::OpenBrowser(links[name].AsText());
}

void LoginScreen::OpenDocument(std::string_view link, std::string_view titleSlug, std::string_view textSlug) {
  if (HasLink(link)) return OpenLink(link);
  t_DocumentTitle.text = Localize(titleSlug);
  t_Document.text = Localize(textSlug);
  document.Open();
}

}  // namespace game
