#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/controls.h"

namespace game {

// One guild of a guild board's top list, which the war and the league show alike. It reads the guild's symbol
// and fame itself, and shows itself once they have come.
class GuildWarRanking : public ui::Panel {
 public:
  GuildWarRanking(ui::Widget& parent, std::string name);

  void Set();

  std::string indate;
  int symbol = 0;
  std::string guildName;
  // From the guild's fame, its first goods.
  int level = 0;
  int rank = 0;
  std::int64_t score = 0;

  ui::Text t_rank{*this, "t_rank"};
  ui::Text t_GuildName{*this, "t_GuildName"};
  ui::Text t_score{*this, "t_score"};
  ui::Text t_Level{*this, "t_Level"};
  ui::Image symbol_Image{*this, "symbol_Image"};

 private:
  void GetLevel();
};

// What one member has given to one of the guild's goods.
class GuildWarListBase : public ui::Panel {
 public:
  using Panel::Panel;

  void Set();

  std::string nickname;
  // Already formatted.
  std::string time;
  std::int64_t score = 0;

  ui::Text t_Nickname{*this, "t_Nickname"};
  ui::Text t_TIme{*this, "t_TIme"};
  ui::Text t_Score{*this, "t_Score"};
};

}  // namespace game
