#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/characters/level/level_limit_item.h"
#include "game/guild/directory/guild_list_item.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/widgets/popup.h"
#include "game/shell/widgets/tap_menu.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

// The guild window, one whole screen: for a member the guild's tabs (its own page first, the war's fifth),
// each page its manager's; for a player without a guild the directory: the guilds to join, the search by
// name, founding a guild with its symbol, and the join buttons of each row. It also keeps the guild symbols
// that every guild view shows. guild/Guild.qml, guild/GuildTabs.qml, guild/GuildDirectory.qml and
// guild/GuildCreate.qml lay it out.
class GuildManager : public engine::Manager<GuildManager> {
 public:
  static constexpr int kListCount = 10;
  static constexpr std::int64_t kCreatePrice = 500;
  static constexpr int kGoodsCount = 3;
  static constexpr int kMinNameLength = 2;

  // The tabs of the in-guild panel, in the strip's order.
  enum Tab { kMyGuildTab, kMembersTab, kApplicantsTab, kRankingTab, kWarTab, kLeagueTab, kTabCount };

  GuildManager();

  // Opens the guild window on its first tab, when the player's level allows it and no guild war runs: the
  // player's guild with one, else the directory.
  void Open();
  // Opens the window as Open does, then selects that tab of the in-guild panel. Returns whether the tab
  // shows.
  bool OpenTab(int tab);
  void Close();
  // Closes it without its fade, for a run that has begun behind it.
  void DirectClose();
  bool IsOpen() const { return on; }
  // Whether that tab's page is the one in sight.
  bool TabShown(int tab) const;
  // A tab's page, a panel of `pages` made by its manager, what the manager shows when the tab is chosen, and
  // the gate of a tab that is not always open.
  void AttachTab(int tab, ui::Widget& page, ui::Action shown, std::function<bool()> gate = {});
  // The my-guild refresh decides which of the two panels shows: the player's guild, or the directory. A
  // player who loses the guild also loses the popups opened over its pages.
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
  // The in-guild panel: the strip of tabs and their pages. A tab shows once its manager has given it a page.
  ui::Panel beGuild;
  TapMenuGroup tap{beGuild, "tap"};
  ui::Panel pages{beGuild, "pages"};
  TapMenu myGuildTab{tap, "myGuild", nullptr};
  TapMenu membersTab{tap, "members", nullptr};
  TapMenu applicantsTab{tap, "applicants", nullptr};
  TapMenu rankingTab{tap, "ranking", nullptr};
  TapMenu warTab{tap, "war", nullptr};
  TapMenu leagueTab{tap, "league", nullptr};
  // The no-guild panel: the directory.
  ui::Panel notGuild;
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
  void OpenWindow();
  void CloseGuildPopups();
  void ShowSymbol();
  void CreateFailed(const backend::Reply& reply);
  void Founded();
  void Apply(const std::string& guildId, const std::string& guildName, int joinMethod);

  engine::Tween fade_;
};

}  // namespace game
