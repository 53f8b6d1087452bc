#pragma once

#include <string>
#include <vector>

#include "game/guild/directory/guild_list_item.h"
#include "game/guild/ranking/guild_info.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

// The guilds ranked by fame, ten a page for 25 pages, and the place of one guild found by its name. Its rows
// are the directory's, so a guild can be joined from here too. It is the guild window's ranking tab;
// guild/GuildRanking.qml lays out its page.
class GuildRankingManager : public engine::Manager<GuildRankingManager> {
 public:
  static constexpr int kPerPage = 10;
  static constexpr int kLastPage = 24;

  GuildRankingManager();
  ~GuildRankingManager() override;

  // The guild window on the ranking tab, which starts on the first page.
  void Open();
  void PageInit();
  // The current page; `pageRefresh` after the next-page button, so that an empty page steps back.
  void GetGuildRanking(bool pageRefresh);
  void PrevButton();
  void NextButton();
  void GuildSearch();
  // The rows of the page whose guilds have all been read.
  void CompleteLoad();

  // The board of the guilds' fame, goods 1 of content/settings/guild.json; the league's search asks it too.
  static std::string FameBoard();
  const std::string rankingUUID;
  int page = 0;
  std::vector<GuildInfo> guildInfos;

  ui::Panel popup;
  ui::Input search_GuildName{popup, "search"};
  ui::Button searchButton{popup, "searchButton", [this] { GuildSearch(); }};
  ui::Text t_Page{popup, "t_Page"};
  ui::List<GuildListItem> guildRanking{popup, "rows"};
  // The guild that a search found.
  ui::List<GuildListItem> found{popup, "found"};
  ui::Button prevButton{popup, "prev", [this] { PrevButton(); }};
  ui::Button nextButton{popup, "next", [this] { NextButton(); }};

 private:
  // Whatever is shown is replaced: a later load or search makes the replies of this one count for nothing.
  int NewLoad();
  void RemoveRows();
  void OnPage(int load, bool pageRefresh, const backend::Reply& reply);
  void OnGuildInfo(int load, const backend::Reply& reply);
  void OnFound(int load, const backend::Reply& reply);

  int load_ = 0;
  int replies_ = 0;
};

}  // namespace game
