#pragma once

#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The blocking notice, in every scene, for when play cannot go on. Its only button quits.
class ServerNotice : public engine::Manager<ServerNotice> {
 public:
  ServerNotice();

  // Leaves the time scale alone.
  void Show(std::string content);
  // Shows it and stops game time for good.
  void Freeze(std::string content);
  bool frozen() const { return frozen_; }

 private:
  static void InspectionOK();

  bool frozen_ = false;

  ui::Canvas canvas_;
  ui::Panel serverNotification{canvas_, "serverNotification", "save/ServerNotice.qml", ui::kHidden};
  ui::Text t_ServerNotification{serverNotification, "t_ServerNotification"};
  ui::Button quit_{serverNotification, "quit", InspectionOK};
};

}  // namespace game
