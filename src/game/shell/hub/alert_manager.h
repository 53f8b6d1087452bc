#pragma once

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The one-button alert and the two-button confirm dialog.
class AlertManager : public engine::Component {
 public:
  explicit AlertManager(ui::Widget& canvas) : canvas_(canvas) {}

  void Alert(std::string content);
  void AlertOK();

  // `name` is not shown: it tells a caller whether the open dialog is still its own. Either action may be
  // empty.
  void ButtonAlert(std::string name, engine::Action cancel, engine::Action ok, std::string content);
  void OK() { Answer(okMethod); }
  void Cancel() { Answer(cancelMethod); }

  std::string alertName;
  bool buttonAlert_on = false;

 private:
  void Answer(engine::Action action);

  ui::Widget& canvas_;
  engine::Action okMethod, cancelMethod;

  PopupController_Blur alertPopup{canvas_, "alert", "shell/Alert.qml"};
  ui::Text t_Content{alertPopup, "t_Content"};
  ui::Button alertOk{alertPopup, "ok", [this] { AlertOK(); }};

  PopupController_Blur buttonAlertPopup{canvas_, "confirm", "shell/Confirm.qml"};
  ui::Text t_ButtonContent{buttonAlertPopup, "t_ButtonContent"};
  ui::Button okButton{buttonAlertPopup, "ok", [this] { OK(); }};
  ui::Button cancelButton{buttonAlertPopup, "cancel", [this] { Cancel(); }};
};

}  // namespace game
