#pragma once

#include "game/shell/settings/account_link.h"
#include "game/shell/support/support_portal_button.h"
#include "game/shell/widgets/sprite_animation.h"
#include "platform/engine/object.h"

namespace game {

// The account tab of the settings: who is signed in, the server's copy of the save, and the ways to support.
class AccountTools : public engine::Component {
 public:
  explicit AccountTools(ui::Widget& pages);

  void ID_Copy();
  // Each asks first.
  static void DataSave();
  static void DataLoad();
  void DataSend();
  void DataSendOK();
  static void CheckForUpdates();
  // A link that is not set has no button.
  static void GoToCommunity();
  static void GoToAgreeTerms();
  static void GoToPersonInfo();
  static void Inquiries();
  void MediaPermissionOK();

  ui::Panel page;
  // While the report mail cools down.
  bool dataSendDelay = false;

 private:
  void OnFirstFrame() override;
  engine::Routine Inquire();
  static void OpenInquiry(const backend::Reply& authorization);

  ui::Text t_AccountID{page, "t_AccountID"};
  ui::Text t_AccountServer{page, "t_AccountServer"};
  ui::Button copy{page, "copy", [this] { ID_Copy(); }};
  SpriteAnimation copied{copy, "sparkle", SparkleSprites(), 0.4f};
  AccountLink link{page};
  ui::Button save{page, "save", DataSave};
  ui::Button load{page, "load", DataLoad};
  ui::Button updates{page, "updates", CheckForUpdates};
  ui::Button send{page, "send", [this] { DataSend(); }};
  ui::Button characterSelect{page, "characterSelect"};
  ui::Button inquiry{page, "inquiry", Inquiries};
  SupportPortalButton portal{page, "portal", PortalSettings::Load()};
  ui::Button community{page, "community", GoToCommunity};
  ui::Button terms{page, "terms", GoToAgreeTerms};
  ui::Button privacy{page, "privacy", GoToPersonInfo};
};

}  // namespace game
