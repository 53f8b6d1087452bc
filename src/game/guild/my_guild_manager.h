#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/characters/level/level_limit_item.h"
#include "game/guild/directory/guild_manager.h"
#include "game/shell/hub/main_menu.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
class Cell;
}  // namespace backend

namespace game {

// What a guild's level gives its members, per mille.
struct GuildBenefitAbility {
  std::int64_t expValue = 0;
  std::int64_t mainValue = 0;
};

// The player's role in the guild. `pickedmember` is never given.
enum class GuildStatus { none = 0, member = 1, pickedmember = 2, viceMaster = 3, master = 4 };

// One line of the benefits view: what a level gives. Its texts are greyed until the guild reaches it.
class GuildBenefit : public ui::Panel {
 public:
  GuildBenefit(ui::Widget& parent, std::string name);

  // Lit for a level the guild has reached.
  void SetOn(bool on);

  ui::Text t_Level{*this, "t_Level"};
  ui::Text t_Shop{*this, "t_Shop"};
  ui::Text t_Member{*this, "t_Member"};
  ui::Text t_Ability{*this, "t_Ability"};
  ui::Image icon{*this, "icon"};
};

// The player's own guild: whether the account belongs to one, its columns, fame and level, and the player's
// role, read again from the guild service after every action that may change them. Nothing of it is saved:
// each start of the main scene asks the service. guild/MyGuild.qml lays out its page, the guild window's
// first tab.
class MyGuildManager : public engine::Manager<MyGuildManager> {
 public:
  MyGuildManager();
  ~MyGuildManager() override;

  // Reads the whole guild again; `loading` shows the busy overlay meanwhile. When the service answers that
  // the player is no member (412) after having been one, it calls `ChatManager::GuildLost` with the old name.
  // `then` runs once the answer has been taken in.
  void GetMyGuild(bool loading, std::function<void()> then = {});
  // Fame, league points, level, benefits and capacity.
  void GetMyGuildGoods();
  // The guild's place on the guild ranking board.
  void GetMyGuildRank();
  // The guild menu's dots.
  void NotifyCheck();

  // The main menu's guild button: the guild window, which shows the directory without a guild.
  void EntryButton();
  // The guild window on this page, its first tab; closing closes the window.
  void Open();
  void Close();
  bool IsOpen() const;
  void BenefitOpen();
  void BenefitClose();

  // The page's buttons, each opening its window over the guild window, or another tab of it.
  void SettingsButton();
  void NoticeButton();
  void IntroduceButton();
  void DonationButton();
  void AttendButton();
  void RewardButton();

  // The applicant list, loaded for a master or vice master by every refresh; the quit button, and leaving
  // once confirmed. members/guild_membership.cpp.
  void GetGuildRequest();
  void GuildQuitButton();
  void GuildQuit();

  // The level that `fame` has reached by `levels` (entry i: the fame at which level i + 1 begins), and how
  // far it is into that level, 0 to 1. Past the table's last entry the level is the table's length, the bar
  // full.
  struct LevelOfFame {
    int level = 0;
    double fill = 0;
  };
  static LevelOfFame LevelFromFame(const std::vector<int>& levels, std::int64_t fame);

  // By guild level. Row 0 is for a player without a guild.
  std::vector<GuildBenefitAbility> guildBenefitAbilitys{{}};

  bool userGuildExist = false;
  std::string myGuildIndate;
  std::string myGuildName;
  // "memberCount" as the service sent it.
  std::string myGuildMemeberCount;
  int myGuildLevel = 0;
  // Fame, the guild's goods 1, and its league points, goods 3.
  std::int64_t guild_Goods = 0;
  std::int64_t guild_Goods3 = 0;
  int levelLimit = 0;
  std::int64_t combaPowerLimit = 0;
  int joinMethod = 0;
  std::string guildMasterIndate;
  std::vector<std::string> viceMaster_indates;
  // The player's role; `GuildStatus` as a number, which the profile view compares.
  int mystatus = static_cast<int>(GuildStatus::none);
  std::string rewardLog;
  std::string rewardTime;

  // Donations a day of each kind, and the master reward's lock; read by the donation window.
  const int limitofDay;
  const int rewardLockTime;
  const std::string rewardSaveKey;
  // The board of the guilds' fame.
  const std::string rankingUUID;

  MenuEntry entry{"guild", [this] { EntryButton(); }};
  // The gate of the guild's windows.
  LevelLimitItem levelLimitItem;

  // The guild window's first tab.
  ui::Panel popup;
  ui::Image symbol{popup, "symbol"};
  ui::Text t_Rank{popup, "t_Rank"};
  ui::Text t_GuildName{popup, "t_GuildName"};
  ui::Text t_Master{popup, "t_Master"};
  ui::Text t_Level{popup, "t_Level"};
  ui::Image expBar{popup, "expBar"};
  ui::Text t_Exp{popup, "t_Exp"};
  ui::Text t_MemberCount{popup, "t_MemberCount"};
  ui::Text t_Fame{popup, "t_Fame"};
  ui::Text t_Notice{popup, "t_Notice"};
  ui::Text t_Introduce{popup, "t_Introduce"};
  ui::Text t_GuildLog{popup, "t_GuildLog"};
  ui::Text t_RewardLog{popup, "t_RewardLog"};

  // The applicant dot, on the applicant tab.
  ui::Panel& requsetAlert = GuildManager::instance().applicantsTab.alert;
  ui::Button settingButton{popup, "settings", [this] { SettingsButton(); }};
  ui::Button noticeButton{popup, "notice", [this] { NoticeButton(); }};
  ui::Button introduceButton{popup, "introduce", [this] { IntroduceButton(); }};
  ui::Button donationButton{popup, "donation", [this] { DonationButton(); }};
  ui::Button attendButton{popup, "attend", [this] { AttendButton(); }};
  // The attendance dot.
  ui::Panel notify{attendButton, "alert", ui::kHidden};
  ui::Button benefitButton{popup, "benefits", [this] { BenefitOpen(); }};
  ui::Button rewardButton{popup, "reward", [this] { RewardButton(); }};
  ui::Button rewardLockButton{popup, "rewardLock", {}, ui::kHidden};
  ui::Text t_RewardLockTime{rewardLockButton, "t_Time"};
  ui::Button quitButton{popup, "quit", [this] { GuildQuitButton(); }};
  ui::Text t_Quit{quitButton, "t_Label"};

  // The benefits view.
  ui::Panel benefitPopup;
  ui::Button benefitClose{benefitPopup, "close", [this] { BenefitClose(); }};
  ui::List<GuildBenefit> guildBenefits{benefitPopup, "rows"};

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnMyGuild(const backend::Reply& reply, bool loading);
  void OnGuildLost();
  void ShowGuild(const backend::Cell& guild);
  void ShowRole();
  void ShowLevel();
  void ShowBenefits();
  // Which of the guild window's two panels a player of this standing sees.
  void SwitchWindows(bool inGuild);

  bool benefitOn_ = false;
};

}  // namespace game
