#pragma once

#include "game/shell/hub.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace backend {
struct Reply;
}

namespace game {

// The master's appoint pop-up and the expel button of the profile view. Both act on the member whose row
// opened the profile (`OtherPlayerManager::currentGuildMember`). guild/GuildAppoint.qml lays it out.
class GuildAppoint : public engine::Manager<GuildAppoint> {
 public:
  // A guild has at most this many vice masters.
  static constexpr int kMaxViceMasters = 3;

  GuildAppoint();

  void Open();
  void AppointLeft();
  void AppointRight();
  void AppointButton();
  void ExpulsionButton();
  void Close();
  // Run by the confirm dialogs' OK.
  void Appoint();
  void Expulsion();

  // The role chosen: 1 member, 2 vice master, 3 master.
  int grade = 1;

  PopupController_Blur popup{Overlays(), "guildAppoint", "guild/GuildAppoint.qml"};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
  ui::Text t_Name{popup, "t_Name"};
  ui::Text t_Role{popup, "t_Role"};
  ui::Button leftButton{popup, "left", [this] { AppointLeft(); }};
  ui::Button rightButton{popup, "right", [this] { AppointRight(); }};
  ui::Button appointButton{popup, "appoint", [this] { AppointButton(); }};

 private:
  void OnCreated() override;
  void ShowRole();
  void OnAppointed(const backend::Reply& reply, int chosen);
  void OnExpelled(const backend::Reply& reply);
};

}  // namespace game
