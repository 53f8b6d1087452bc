#pragma once

#include <cstdint>
#include <string>

#include "game/social/profile/other_character.h"
#include "platform/ui/controls.h"

namespace backend {
struct Reply;
}

namespace game {

// How long ago an account was last active, as a row shows it.
struct LastActivity {
  // 1 recently active, 0 away: the entry of the connection pictures.
  int picture = 0;
  std::string slug;
  // The number put into the text; none for "just now".
  int number = 0;
  // Grey text for anything but "just now".
  bool grey = false;
};
LastActivity LastActivityOf(std::int64_t elapsedMilliseconds);

// The rank that a member list's "position" gives: 3 master, 2 vice master, 1 member; nothing for other text.
int GradeOfPosition(const std::string& position);
// The text of a role by grade (1 to 3).
std::string RoleSlug(int grade);

// What a member row and an applicant row both show of an account: its family name, the sum of its
// characters' levels and combat power, and how long ago it was last active. The characters are read by the
// public row reader that the profile uses, so a row's profile shows the body, wings and costume it has.
class GuildAccountRow : public ui::Button {
 public:
  GuildAccountRow(ui::Widget& parent, std::string name, ui::Action click);

  // Reads the account's character rows; the row is drawn and shown whatever the reply.
  void DataLoad();

  OtherUser user;

  ui::Text t_FamilyName{*this, "t_FamilyName"};
  ui::Text t_Level{*this, "t_Level"};
  ui::Text t_CombatPower{*this, "t_CombatPower"};
  ui::Image connectPicture{*this, "connectPicture"};
  ui::Text t_Connection{*this, "t_Connection"};

 protected:
  // Draws the shared parts.
  void SetAccount();
  virtual void SetUI() = 0;

 private:
  void OnCharacters(const backend::Reply& reply);
};

// One member of the player's guild.
class GuildMemberItem : public GuildAccountRow {
 public:
  GuildMemberItem(ui::Widget& parent, std::string name);

  void SetUI() override;
  // The row's click: the account's profile, with the appoint and expel buttons the player's role allows.
  void Infomation();

  ui::Image rolePicture{*this, "rolePicture"};
  ui::Text t_Role{*this, "t_Role"};
  ui::Text t_Contribution{*this, "t_Contribution"};
};

// One account that asked to join.
class GuildRequestItem : public GuildAccountRow {
 public:
  GuildRequestItem(ui::Widget& parent, std::string name);

  void SetUI() override;
  // The row's click: the account's profile, without the guild's buttons.
  void Infomation();
  void Accept();
  void Refusal();

  ui::Button acceptButton{*this, "accept", [this] { Accept(); }};
  ui::Button refusalButton{*this, "refuse", [this] { Refusal(); }};
};

}  // namespace game
