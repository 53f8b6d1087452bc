#pragma once

#include "game/shell/widgets/popup.h"
#include "platform/ui/controls.h"

namespace game {

// A pop-up that asks for a name; its layout is built on login/NameEntry.qml.
class NameEntry : public PopupController_Blur {
 public:
  NameEntry(ui::Widget& parent, std::string name, std::string layout, ui::Action onOK, ui::Action onCancel);

  void OpenEmpty();

  ui::Input input{*this, "input"};

 private:
  ui::Button ok;
  ui::Button cancel;
};

}  // namespace game
