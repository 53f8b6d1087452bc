#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/characters/level/level_limit_item.h"
#include "game/guild/directory/guild_list_item.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

// The guild directory: the guilds to join for a player without one, the search by name, founding a guild with
// its symbol, and the join buttons of each row. It also keeps the guild symbols that every guild view shows.
// guild/GuildDirectory.qml and guild/GuildCreate.qml lay it out.
class GuildManager : public engine::Manager<GuildManager> {
 public:
  static constexpr int kListCount = 10;
  static constexpr std::int64_t kCreatePrice = 500;
  static constexpr int kGoodsCount = 3;
  static constexpr int kMinNameLength = 2;

  GuildManager();

  // Opens the guild window: the player's guild with one, else the directory, when the player's level allows
  // it and no guild war runs.
  void Open();
  void Close();
  // The my-guild refresh decides which of the two shows: the player's guild, or the directory.
  void ShowPanels(bool inGuild);
  // The first guilds of the service's list, in place of the rows shown.
  void GetGuildList();
  void RemoveGuildList();
  // The one guild of the name typed in the search field.
  void GuildSearch();

  // Founding a guild in its own window.
  void CreateOpen();
  void CreateClose();
  void CreateGuild();
  // Whether a guild may be named so: two UTF-16 units or more, of digits, Latin letters and Hangul; the
  // Chinese client also allows the CJK ideographs.
  static bool CheckGuildname(std::string_view name, LanguageCode language);
  void SymbolInit();
  void SymbolPrevButton();
  void SymbolNextButton();

  // The join buttons of a row: the refusals, a fresh look at the guild, then the application.
  void Join(GuildListItem& row);

  // The picture of a guild's symbol as a row or cell gives it; an index that is no symbol's shows the first.
  const std::string& SymbolPicture(std::string_view symbol) const;

  const std::vector<std::string> symbol_Sprites;
  int currentSymbol = 0;
  // The directory is open.
  bool on = false;

  LevelLimitItem levelLimit;
  ui::Panel popup;
  ui::Panel material{popup, "popup"};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
  ui::Panel notGuild{popup, "notGuild"};
  ui::Input search_GuildName{notGuild, "search"};
  ui::Button searchButton{notGuild, "searchButton", [this] { GuildSearch(); }};
  ui::Button refreshButton{notGuild, "refresh", [this] { GetGuildList(); }};
  ui::Button createButton{notGuild, "create", [this] { CreateOpen(); }};
  ui::List<GuildListItem> guildListContent{notGuild, "guilds"};

  PopupController_Blur createPopup;
  ui::Input guildCreateInput{createPopup, "name"};
  ui::Image createSymbol{createPopup, "createSymbol"};
  ui::Button symbolPrev{createPopup, "symbolPrev", [this] { SymbolPrevButton(); }};
  ui::Button symbolNext{createPopup, "symbolNext", [this] { SymbolNextButton(); }};
  ui::Button symbolReset{createPopup, "symbolReset", [this] { SymbolInit(); }};
  ui::Text t_Price{createPopup, "t_Price"};
  ui::Button createCancel{createPopup, "cancel", [this] { CreateClose(); }};
  ui::Button createConfirm{createPopup, "ok", [this] { CreateGuild(); }};

 private:
  void OpenDirectory();
  void ShowSymbol();
  void CreateFailed(const backend::Reply& reply);
  void Founded();
  void Apply(const std::string& guildId, const std::string& guildName, int joinMethod);

  engine::Tween fade_;
};

}  // namespace game
