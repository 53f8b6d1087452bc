#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/controls.h"

namespace backend {
class Cell;
}

namespace game {

// How many members a guild of that level holds.
int GuildCapacity(int level);
// The "symbol" column of a guild object or list row, as `GuildManager::SymbolPicture` takes it; a symbol that
// is no number is the first one.
std::string GuildSymbol(const backend::Cell& guild);

// One guild of the directory or of the guild ranking: its symbol, name, master, level, members and
// introduction, and the button that its join method allows.
class GuildListItem : public ui::Panel {
 public:
  GuildListItem(ui::Widget& parent, std::string name);

  // Takes the columns of a guild object or a list row. Throws for a cell of the wrong kind.
  void Read(const backend::Cell& guild);
  // Draws the row; `ranking` shows its rank. A row without an id hides itself.
  void SetUI(bool ranking);
  // Asks the guild's fame, then draws the row and shows it.
  void GetFame(bool ranking);
  // Both join buttons, and the closed marker.
  void GuildJoinRequest();

  std::string indate;
  std::string symbol;
  int rank = 0;
  std::string guildName, guildMaster;
  std::string level = "1";
  int memberCount = 0;
  std::int64_t fame = 0;
  std::string introduce;
  int levelLimit = 0;
  std::int64_t combatPowerLimit = 0;
  int joinMethod = 0;
  bool isRanking = false;

  ui::Image i_Symbol{*this, "i_Symbol"};
  ui::Text t_Rank{*this, "t_Rank", ui::kHidden};
  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_Master{*this, "t_Master"};
  ui::Text t_Level{*this, "t_Level"};
  ui::Text t_MemberCount{*this, "t_MemberCount"};
  ui::Text t_Introduce{*this, "t_Introduce"};
  ui::Button directButton{*this, "directButton", [this] { GuildJoinRequest(); }, ui::kHidden};
  ui::Button requestButton{*this, "requestButton", [this] { GuildJoinRequest(); }, ui::kHidden};
  ui::Button ImpossibleButton{*this, "ImpossibleButton", [this] { GuildJoinRequest(); }, ui::kHidden};
};

}  // namespace game
