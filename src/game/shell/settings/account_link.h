#pragma once

#include "platform/ui/controls.h"

namespace backend {
struct Reply;
}

namespace game {

// The kind of the account, and the buttons that turn a guest's into a Google or an Apple one.
class AccountLink : public engine::Owner {
 public:
  explicit AccountLink(ui::Widget& page) : page_(page) {}

  void Refresh();
  // The first shows the server's answer in an alert, the second in a toast.
  void GoogleInterlock();
  void AppleInterlock();

 private:
  void OnGoogleReply(const backend::Reply& reply);
  void OnAppleToken(const std::string& token);
  void OnAppleReply(const backend::Reply& reply);
  void ForgetGuest();

  ui::Widget& page_;
  ui::Text t_AcctountStatus{page_, "t_AcctountStatus"};
  ui::Button googleButton{page_, "google", [this] { GoogleInterlock(); }, ui::kHidden};
  ui::Button appleButton{page_, "apple", [this] { AppleInterlock(); }, ui::kHidden};
};

}  // namespace game
