#pragma once

#include <exception>

#include "platform/engine/object.h"

namespace backend {
struct Reply;
}

namespace game {

class GroupListItem;
struct GroupData;
struct LoginScreen;

// The road from the start of the game to character select. Each step calls the next, or waits for the player
// in a window of `LoginScreen`:
//
//   server checks, download (login_manager.cpp) -> sign-in (sign_in.cpp) -> restore offer, terms, family
//   name, newer-copy offer (account_steps.cpp) -> server group (server_groups.cpp) -> press any key
class LoginManager : public engine::Manager<LoginManager> {
 public:
  LoginManager();
  ~LoginManager() override;

  // The status line shows the text of a slug, or any other text as it is.
  void SetStatus(std::string_view slug);
  void AllComplete();
  void SceneChange();
  void GoToGooglePlay();
  void GoToCommunity();
  void AplicationQuit();

  // ---- Sign-in

  void Login();
  void GuestLogin();
  void GuestLoginCancel();
  void GuestLoginOK();
  void GoogleLogin();
  void GoogleLoginCallback(bool isSuccess, const std::string& errorMessage, const std::string& token);
  void AppleLogin();
  // With the platform's token; in the editor, with the development account.
  void BackendLogin(const std::string& idToken);
  void LoginException(const std::exception& error);

  // ---- The account

  // A failed restore returns to the first of these steps, and a completed one to the second.
  void ServerDataCheck();
  void AgreeTermsCheck();
  void ShowRestoreRunning();
  // 0 accepts the ticked items, anything else all.
  void AgreeTermsApply(int code);
  void GoToAgreeTerms();
  void GoToPersonInfo();
  void FamilyNameOpen();
  void FamilyNameOK();
  void FamilyNameCancel();
  bool CheckNickname() const;
  void LoadingComplete();

  // ---- The server group

  void GroupCheck();
  void GropupChoiceOpen();
  void GroupSelect(GroupListItem& row);
  void GroupSelectOK();
  void GroupSelectCheckCancel();
  void GroupSelectCheckOK();
  void SendErrorLog(const backend::Reply& reply);

  // The development account, from content/settings/login.json. None is set as shipped.
  std::string testID, password;
  // The road is complete, and waits for the sheets and a touch.
  bool loaded = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  // False when the road ends here.
  bool ServerAdmits();

  void ShowSignInButtons(bool shown);
  void OnSignInReply(const backend::Reply& reply);
  void OnDevelopmentReply(const backend::Reply& reply);
  void OnSignInRefused(const backend::Reply& reply);
  void OfferSignInAgain();

  void ReadOperators(const backend::Reply& chart);
  void CreateFamilyName(const std::string& name);

  void ReadGroups(const backend::Reply& chart, const backend::Reply& groups);
  void OnOwnGroup(const backend::Reply& reply);
  // Stops the road for a failed reply.
  bool GroupsAnswered(const backend::Reply& reply);

  std::unique_ptr<LoginScreen> screen_;
  bool startedByButton_ = false;
  // Whether a permission's windows lay over the title in the last frame: the tap that closes them is theirs.
  bool wasCovered_ = false;
  std::vector<std::string> groupIdsInChartOrder_;
  engine::Handle<GroupListItem> currentGruop;
};

}  // namespace game
