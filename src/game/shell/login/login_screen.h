/*
 * Lays out the login scene as a tree of widgets and binds the buttons to the steps of
 * LoginManager. The manager owns the screen, and the screen refers back to it, so a press runs a
 * step and the step then opens or closes windows here. Members are built in the order they are
 * declared: a parent has to stand above its children, and links above the windows that look up an
 * address.
 */
#pragma once

#include "game/shell/login/group_list_item.h"
#include "game/shell/login/login_manager.h"
#include "game/shell/login/name_entry.h"
#include "game/shell/widgets/banner.h"
#include "game/shell/widgets/popup.h"
#include "platform/json/value.h"
#include "platform/ui/list.h"

namespace game {

// The widgets of the login scene, and what their buttons do.
struct LoginScreen {
  // A window at which the road ends. Its link is hidden while that has no address.
  struct StopPopup : PopupController_Blur {
    // The link name is both the key into links and the choice of what the link button does.
    StopPopup(LoginScreen& screen, std::string name, std::string layout, std::string linkName);

    ui::Button link;
    ui::Button quit;
  };

  // A question with two answers.
  struct Offer : PopupController_Blur {
    // Neither button closes the window by itself; the actions passed in have to do so.
    Offer(ui::Widget& canvas, std::string name, std::string layout, ui::Action accept, ui::Action decline);

    ui::Button ok;
    ui::Button cancel;
  };

  explicit LoginScreen(LoginManager& login);

  // An empty address counts as none. This one test hides a link button, silences OpenLink and
  // makes OpenDocument fall back on the built-in text.
  bool HasLink(std::string_view name) const { return !links[name].AsText().empty(); }
  void OpenLink(std::string_view name) const;
  // What a player is asked to accept can always be read: at its link, or without one as a built-in text.
  void OpenDocument(std::string_view link, std::string_view titleSlug, std::string_view textSlug);

  // Outlives the screen, as the manager holds it in a unique_ptr.
  LoginManager& login;
  // Has to stay above the stop windows, whose constructors call HasLink.
  const json::Value links;

  ui::Canvas canvas{"login", 20};
  ui::Canvas noticeCanvas{"notice", 80};
  NoticeAnimation noitce{noticeCanvas, "toast"};

  ui::Panel title{canvas, "title", "login/Title.qml"};
  ui::Image logo{title, "logo"};
  ui::Text t_Login{title, "t_Login"};
  // Its visibility is also a state: OnFrame accepts a touch only on a frame that finds the prompt
  // already shown.
  ui::Text t_PressAnyKey{title, "t_PressAnyKey", ui::kHidden};
  ui::Text t_Version{title, "t_Version"};

  // Of the first three, only the platform's own is shown.
  ui::Panel buttonGroup{canvas, "signIn", "login/SignIn.qml", ui::kHidden};
  ui::Button google{buttonGroup, "google", [this] { login.GoogleLogin(); }};
  ui::Button apple{buttonGroup, "apple", [this] { login.AppleLogin(); }};
  ui::Button development{buttonGroup, "development", [this] { login.BackendLogin(""); }};
  ui::Button guest{buttonGroup, "guest", [this] { login.GuestLogin(); }};
  Offer guestLoginPopup{canvas, "guestLogin", "login/GuestLogin.qml", [this] { login.GuestLoginOK(); },
                        [this] { login.GuestLoginCancel(); }};

  // ServerAdmits opens one of these three at most and then ends the road, so the link and quit are
  // the only answers left.
  StopPopup inspectionPopup{*this, "inspection", "login/Inspection.qml", "community"};
  StopPopup offlinePopup{*this, "offline", "login/Offline.qml", "community"};
  StopPopup updatePopup{*this, "update", "login/Update.qml", "storePage"};
  StopPopup DetectPopup{*this, "refused", "login/Refused.qml", "community"};
  ui::Text t_Detect{DetectPopup, "t_Detect"};

  // These two are set up in the constructor, where each decline action closes its own window
  // before it calls the next step.
  Offer serverDataLoadPopup;
  Offer newDataPopup;

  // A plain panel, so the steps use Show and Hide here and not Open and Close.
  ui::Panel agreeTermsPopup{canvas, "terms", "login/Terms.qml", ui::kHidden};
  // AgreeTermsApply insists on this toggle and the next when only the ticked items are accepted;
  // the push toggle may stay off.
  ui::Toggle agreeTermsToggle{agreeTermsPopup, "agreeTerms"};
  ui::Toggle personInfoToggle{agreeTermsPopup, "personInfo"};
  ui::Toggle pushAgreeToggle{agreeTermsPopup, "pushAgree"};
  ui::Button readTerms{agreeTermsPopup, "readTerms", [this] { login.GoToAgreeTerms(); }};
  ui::Button readPersonInfo{agreeTermsPopup, "readPersonInfo", [this] { login.GoToPersonInfo(); }};
  ui::Button acceptTicked{agreeTermsPopup, "acceptTicked", [this] { login.AgreeTermsApply(0); }};
  // With 1 the toggles are not read at all, and push is turned on too.
  ui::Button acceptAll{agreeTermsPopup, "acceptAll", [this] { login.AgreeTermsApply(1); }};

  PopupController_Blur document{canvas, "document", "login/Document.qml"};
  ui::Text t_DocumentTitle{document, "t_Title"};
  ui::Text t_Document{document, "t_Content"};
  // Opening a document does not hide the terms, so closing it leaves the player with them again.
  ui::Button closeDocument{document, "ok", [this] { document.Close(); }};

  // OK does not close this window at once; that waits until the server has created the name.
  NameEntry familyNamePopup{canvas, "familyName", "login/FamilyName.qml", [this] { login.FamilyNameOK(); },
                            [this] { login.FamilyNameCancel(); }};

  PopupController_Blur groupChoice{canvas, "groupChoice", "login/GroupChoice.qml"};
  ui::List<GroupListItem> groupContent{groupChoice, "groups"};
  ui::Button chooseGroup{groupChoice, "ok", [this] { login.GroupSelectOK(); }};
  // The second question of the group choice: the list's own button calls GroupSelectOK, and only
  // this one calls GroupSelectCheckOK.
  Offer groupChoiceCheck{canvas, "groupChoiceCheck", "login/GroupChoiceCheck.qml",
                         [this] { login.GroupSelectCheckOK(); }, [this] { login.GroupSelectCheckCancel(); }};
  ui::Text t_ChosenGroup{groupChoiceCheck, "t_ChosenGroup"};
};

}  // namespace game
