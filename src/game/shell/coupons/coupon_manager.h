#pragma once

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace backend {
struct Reply;
}

namespace game {

// The coupon window. The server decides what a code is worth; the game grants what it answers.
class CouponManager : public engine::Component {
 public:
  // Its button goes on `page`.
  explicit CouponManager(ui::Widget& page);

  void Open();
  void Close();
  void CouponApply();

 private:
  void OnReply(const backend::Reply& reply);

  ui::Button entry;
  PopupController_Blur popup;
  ui::Input couponCodeInput{popup, "code"};
  ui::Button apply{popup, "apply", [this] { CouponApply(); }};
  ui::Button close{popup, "close", [this] { Close(); }};
};

}  // namespace game
