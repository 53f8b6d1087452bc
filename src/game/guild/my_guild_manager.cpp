/*
 * Keeps the state of the player's own guild and draws its page: identity, role, fame, level,
 * benefits, rank and alert dots. `GetMyGuild` asks for the guild; `OnMyGuild` then either clears
 * everything through `OnGuildLost` or requests the goods and lets `ShowGuild` fill the page and
 * work out the role. The level is not part of the guild's data but is derived from its fame, so
 * level, benefits and abilities follow once the goods reply is in. `mystatus` and `myGuildLevel`
 * are shared by the drawing methods and must be set before those run.
 */
#include "game/guild/my_guild_manager.h"

#include <algorithm>
#include <cstdio>

#include "game/characters/totals/ability_manager.h"
#include "game/guild/directory/guild_list_item.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/donation/guild_donation_manager.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/members/guild_member_manager.h"
#include "game/guild/members/guild_request_manager.h"
#include "game/guild/ranking/guild_ranking_manager.h"
#include "game/guild/settings/guild_notice.h"
#include "game/guild/settings/guild_setting.h"
#include "game/guild/war/guild_war_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/social/chat/chat_manager.h"
#include "game/tables/progress/level_dbs.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"

namespace game {
namespace {

using backend::Cell;
using backend::Reply;

constexpr double kFirstLoadSeconds = 0.5;
const engine::Color kOn{1, 1, 1, 1};
const engine::Color kOff{0.5f, 0.5f, 0.5f, 1};

const json::Value& Settings() {
  static const json::Value settings = content::Settings("guild_gmine");
  return settings;
}

std::string TextOf(const Cell& guild, std::string_view column) {
  // For columns a guild may lack: a missing or non-text cell gives an empty string, so one unset
  // notice does not stop the whole page from being filled.
  const Cell* cell = guild.Find(column);
  return cell && cell->IsText() ? cell->AsText() : std::string{};
}

std::string Percent(double fill) {
  char text[32];
  // Takes a fraction, not a percentage: 0.25 gives "25.00%".
  std::snprintf(text, sizeof text, "%.2f%%", fill * 100);
  return text;
}

// "+1.5%" of a value per mille.
std::string PerMille(std::int64_t value) {
  char text[32];
  // Whole percents drop the decimal: 20 gives "2", while 15 gives "1.5".
  if (value % 10 == 0) {
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value / 10));
  } else {
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value) / 10);
  }
  return text;
}

}  // namespace

GuildBenefit::GuildBenefit(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {}

void GuildBenefit::SetOn(bool on) {
  const engine::Color tone = on ? kOn : kOff;
  // The casts give the braced list a single element type; pointers to different widget classes
  // could not be deduced into one list.
  for (ui::Widget* line : {static_cast<ui::Widget*>(&t_Level), static_cast<ui::Widget*>(&t_Member),
                           static_cast<ui::Widget*>(&t_Ability), static_cast<ui::Widget*>(&icon)})
    line->tint = tone;
  // A gold icon only darkens under the grey; it also fades, so that a level not reached reads as such.
  icon.alpha = on ? 1.0f : 0.5f;
  // The shop line keeps its colour and only fades.
  t_Shop.alpha = on ? 1.0f : 0.5f;
}

MyGuildManager::MyGuildManager()
    : limitofDay(Settings()["limitofDay"].AsInt()),
      rewardLockTime(Settings()["rewardLockTime"].AsInt()),
      rewardSaveKey(Settings()["rewardSaveKey"].AsText()),
      rankingUUID(GuildRankingManager::FameBoard()),
      levelLimitItem(entry, LimitLevelType::가문레벨,
                     content::Settings("guild_gdir")["familyLevelLimit"].AsInt()),
      popup(GuildManager::instance().pages, "myGuild", "guild/MyGuild.qml", ui::kHidden),
      benefitPopup(Overlays(), "guildBenefits", "guild/MyGuildBenefits.qml", ui::kHidden) {
  benefitPopup.blocking = true;
  // No callback is attached: this page is filled by `GetMyGuild`, not by choosing its tab.
  GuildManager::instance().AttachTab(GuildManager::kMyGuildTab, popup, {});
  // These lines hold text that players write or names they chose, so markup in it is shown as
  // plain characters.
  for (ui::Text* player : {&t_GuildName, &t_Master, &t_Notice, &t_Introduce, &t_GuildLog, &t_RewardLog})
    player->markup = false;
  guildBenefitAbilitys.clear();
  for (const json::Value& row : Settings()["benefits"].items()) {
    guildBenefitAbilitys.push_back(
        {.expValue = row["expValue"].AsLong(), .mainValue = row["mainValue"].AsLong()});
  }
  // Entry 0 stands for having no guild, so the table must hold at least that one even when the
  // settings list no benefits.
  if (guildBenefitAbilitys.empty()) guildBenefitAbilitys.emplace_back();
}

MyGuildManager::~MyGuildManager() = default;

void MyGuildManager::OnCreated() {
  const DataManager& data = DataManager::instance();
  // Without a saved value `rewardTime` keeps its initial one.
  if (storage::KeyExists(data.familySaveFile, rewardSaveKey))
    rewardTime = storage::Load<std::string>(data.familySaveFile, rewardSaveKey);

  // A line for each level, row 0 being the guildless player's.
  const json::Value& rows = Settings()["benefits"];
  // Starts at 1, so list row 0 describes level 1; `ShowBenefits` relies on this shift.
  for (int level = 1; level < static_cast<int>(guildBenefitAbilitys.size()); ++level) {
    GuildBenefit& row = guildBenefits.Add();
    const GuildBenefitAbility& ability = guildBenefitAbilitys[level];
    row.t_Level.text = Localize("GuildMine_3", level);
    row.t_Member.text = Localize("GuildMine_4", GuildCapacity(level));
    row.t_Ability.text = Localize("GuildMine_5", PerMille(ability.mainValue), PerMille(ability.expValue));
    // The shop value is optional, and a level without one hides its line.
    const json::Value* shop = rows.items().at(level).Find("shop");
    row.t_Shop.text = shop ? Localize("GuildMine_6", shop->AsInt()) : std::string{};
    row.t_Shop.SetActive(shop != nullptr);
    row.icon.picture = Settings()["benefitIcon"].AsText();
  }
  ShowBenefits();
  ShowRole();
  t_Rank.text = Localize("Guild_40");
}

void MyGuildManager::OnFirstFrame() {
  GuildDonationManager::instance().AttendRefresh();
  // The first load comes shortly after the scene starts and asks for no busy overlay, so play is
  // not held up by it.
  After(kFirstLoadSeconds, [this] { GetMyGuild(false); });
}

// ---- Loading

void MyGuildManager::GetMyGuild(bool loading, std::function<void()> then) {
  if (loading) LoadingManager::instance().Loading_On();
  GuildManager::instance().RemoveGuildList();
  backend::Client::instance().Enqueue(backend::GetMyGuildInfo(), this,
                                      [this, loading, then = std::move(then)](const Reply& reply) {
                                        OnMyGuild(reply, loading);
                                        if (then) then();
                                      });
}

void MyGuildManager::OnMyGuild(const Reply& reply, bool loading) {
  // Any failed reply counts as having no guild for now, but only the precondition failure also
  // clears the stored guild through `OnGuildLost`.
  userGuildExist = reply.IsSuccess();
  if (!userGuildExist) {
    // No guild is the usual answer, not a fault. The central handling does nothing for it but end the busy
    // overlay, which may be another task's: the refresh half a second into the scene would end the overlay of
    // whatever the scene is still loading. It is left out for this answer.
    if (reply.status == backend::status::kPreconditionFailed) {
      OnGuildLost();
    } else {
      DataManager::instance().ErrorCodeCheck(reply);
    }
    if (loading) LoadingManager::instance().Loading_Off();
    return;
  }
  try {
    SwitchWindows(true);
    // On success the overlay is left up here, because the goods reply takes it down once the level
    // and member count can be drawn.
    GetMyGuildGoods();
    ShowGuild(Cell::ReadRow(reply.body["guild"]));
  } catch (const std::exception& error) {
    Debug::Log(error.what());
    // Filling the page broke off, so the overlay this load raised is ended here as well.
    if (loading) LoadingManager::instance().Loading_Off();
  }
}

void MyGuildManager::ShowGuild(const Cell& guild) {
  myGuildIndate = guild["inDate"].AsText();
  myGuildName = guild["guildName"].AsText();
  symbol.picture = GuildManager::instance().SymbolPicture(GuildSymbol(guild));
  // Needs `myGuildIndate`, set above, since the rank is asked for by that id.
  GetMyGuildRank();

  t_GuildName.text = myGuildName;
  t_Master.text = TextOf(guild, "masterNickname");
  t_Notice.text = TextOf(guild, "notice");
  t_Introduce.text = TextOf(guild, "introduce");
  t_GuildLog.text = TextOf(guild, "guildLog");
  rewardLog = TextOf(guild, "rewardBreakdown");
  t_RewardLog.text = rewardLog;
  // Kept as text; the places that calculate with it parse it and take 0 if it is no number.
  myGuildMemeberCount = guild["memberCount"].NumberText();

  combaPowerLimit = guild["combatPowerLimit"].AsLong();
  levelLimit = guild["levelLimt"].AsInt();
  joinMethod = guild["joinMethod"].AsInt();

  // Emptied first, or a second load would append the vice masters again.
  viceMaster_indates.clear();
  if (const Cell* vices = guild.Find("viceMasterList")) {
    for (const Cell& vice : vices->items()) viceMaster_indates.push_back(vice["inDate"].AsText());
  }
  guildMasterIndate = guild["masterInDate"].AsText();

  const std::string& own = backend::Client::instance().accountId();
  // The master is tested first, then the vice masters; an account in neither place is a plain
  // member, as the service has just confirmed that it belongs to the guild.
  if (own == guildMasterIndate) {
    mystatus = static_cast<int>(GuildStatus::master);
  } else if (std::ranges::find(viceMaster_indates, own) != viceMaster_indates.end()) {
    mystatus = static_cast<int>(GuildStatus::viceMaster);
  } else {
    mystatus = static_cast<int>(GuildStatus::member);
  }
  ShowRole();
  // Relies on the statuses being ordered, with vice master and master above member. Other members
  // do not request the applicants, since their tab is hidden from them.
  if (mystatus >= static_cast<int>(GuildStatus::viceMaster)) GetGuildRequest();
  // A member's dots are recomputed here too, or nothing would light them until the next attendance.
  NotifyCheck();
}

void MyGuildManager::OnGuildLost() {
  // Copied before the name is cleared, as it decides at the end whether a guild was really lost.
  // `GuildQuit` clears the name before its refresh, so leaving by choice arrives here with an
  // empty name and the chat is not told of a loss.
  const std::string formerName = myGuildName;
  myGuildIndate.clear();
  myGuildName.clear();
  // Abilities are recalculated only when there was a level to lose; a player who had no guild
  // skips that work. The level is zeroed first so that the recalculation no longer sees the old
  // one.
  if (myGuildLevel != 0) {
    myGuildLevel = 0;
    AbilityManager::instance().SetAll();
  }
  mystatus = static_cast<int>(GuildStatus::none);
  // Reads `mystatus`, so it has to follow the assignment above.
  ShowRole();
  SwitchWindows(false);
  GuildManager::instance().GetGuildList();
  NotifyCheck();
  if (!formerName.empty()) ChatManager::instance().GuildLost(formerName);
}

void MyGuildManager::ShowRole() {
  const GuildStatus role{mystatus};
  const bool master = role == GuildStatus::master;
  const bool officer = master || role == GuildStatus::viceMaster;
  // While the master's reward is locked, its lock stands in the button's place.
  rewardButton.SetActive(master && !rewardLockButton.active());
  if (!master) rewardLockButton.Hide();
  noticeButton.SetActive(officer);
  introduceButton.SetActive(officer);
  settingButton.SetActive(master);
  // Only the master and the vice masters see the applicants; a player who loses the right leaves their tab.
  GuildManager& window = GuildManager::instance();
  window.applicantsTab.SetActive(officer);
  // Demoted elsewhere: the applicants are no longer this player's to answer.
  if (!officer) requsetAlert.Hide();
  if (!officer && window.applicantsTab.on) window.myGuildTab.Select(TapMenu::kAtOnce);
  // The same action dissolves or leaves depending on role, so the label uses the same choice of
  // text as the confirm dialog's title in `GuildQuitButton`.
  t_Quit.text = Localize(master ? "Guild_41" : "Guild_42");
}

void MyGuildManager::GetMyGuildGoods() {
  backend::Client::instance().Enqueue(backend::GetMyGuildGoods(), this, [this](const Reply& reply) {
    if (!reply.IsSuccess()) return DataManager::instance().ErrorCodeCheck(reply);
    try {
      const json::Value& goods = reply.body["goods"];
      // Fame, from which the level is worked out; a leaving master also uses this amount and the
      // next to know what to take off the boards.
      guild_Goods = goods["totalGoods1Amount"].AsLong();
      guild_Goods3 = goods["totalGoods3Amount"].AsLong();
    } catch (const std::exception& error) {
      Debug::Log(error.what());
      return LoadingManager::instance().Loading_Off();
    }
    t_Fame.text = GameSystem::Comma_Set(static_cast<double>(guild_Goods));
    // Must come before the benefits, the abilities and the capacity below, which would otherwise
    // use the level from before this reply.
    ShowLevel();
    ShowBenefits();
    AbilityManager::instance().SetAll();
    const int members = text::TryParseInt(myGuildMemeberCount).value_or(0);
    // Shown as members over capacity, such as "12/30", and therefore drawn only once the level is
    // known.
    t_MemberCount.text = std::to_string(members) + "/" + std::to_string(GuildCapacity(myGuildLevel));
    SwitchWindows(true);
    LoadingManager::instance().Loading_Off();
  });
}

// Expects the table in ascending order, each entry being the fame at which a level starts. With
// {0, 100, 300}, a fame of 150 stops at 300, index 2: level 2, filled (150 - 100) / (300 - 100) =
// 0.25.
MyGuildManager::LevelOfFame MyGuildManager::LevelFromFame(const std::vector<int>& levels, std::int64_t fame) {
  const auto above = std::ranges::find_if(levels, [fame](int entry) { return entry > fame; });
  // No entry lies above the fame, so the last level is reached and the bar is full: 300 in that
  // table gives level 3. An empty table also ends here, with level 0.
  if (above == levels.end()) return {.level = static_cast<int>(levels.size()), .fill = 1};
  const int level = static_cast<int>(above - levels.begin());
  if (level == 0) return {.level = 0, .fill = 0};
  const double low = levels[level - 1];
  const double high = *above;
  // The divisor cannot be zero: the entry before the first one above the fame is at most the fame,
  // so `high` is greater than `low`.
  return {.level = level, .fill = (static_cast<double>(fame) - low) / (high - low)};
}

void MyGuildManager::ShowLevel() {
  const LevelOfFame reached = LevelFromFame(GuildExpDB::instance().guildExpList, guild_Goods);
  // A table whose first entry is above the fame (it should be 0) gives no level: the last one stays.
  if (reached.level == 0) return;
  myGuildLevel = reached.level;
  expBar.fill = static_cast<float>(reached.fill);
  t_Level.text = "Lv " + std::to_string(myGuildLevel);
  t_Exp.text = Percent(reached.fill);
}

void MyGuildManager::ShowBenefits() {
  // Row 0 is level 1, so at level 3 rows 0 to 2 are lit; at level 0 none are.
  for (int row = 0; row < guildBenefits.size(); ++row) guildBenefits[row].SetOn(row < myGuildLevel);
}

void MyGuildManager::GetMyGuildRank() {
  const std::string guild = myGuildIndate;
  backend::Client::instance().Send(
      backend::GetGuildPlace(rankingUUID, guild), this, [this](const Reply& reply) {
        if (!reply.IsSuccess()) {
          t_Rank.text = Localize("Guild_40");
          return DataManager::instance().ErrorCodeCheck(reply);
        }
        try {
          const std::vector<json::Value>& rows = reply.body["rows"].items();
          // A guild without a place yet is an ordinary answer and gets the same text as a failed
          // read.
          if (rows.empty()) {
            t_Rank.text = Localize("Guild_40");
            return;
          }
          // The last row supplies the place, and its rank is accepted as text or as a number.
          const json::Value& last = rows.back()["rank"];
          t_Rank.text =
              Localize("Illusion_23", last.IsText() ? last.AsText() : std::to_string(last.AsLong()));
        } catch (const std::exception& error) {
          Debug::Log(error.what());
          t_Rank.text = Localize("Guild_40");
        }
      });
}

void MyGuildManager::NotifyCheck() {
  // The entry's dot would otherwise keep pointing at a guild the player no longer has.
  if (!userGuildExist) {
    entry.SetAlert(false);
    return;
  }
  const DataManager& data = DataManager::instance();
  // A missing entry reads as 0, meaning not attended, so the dot is lit for a player who has never
  // attended.
  notify.SetActive(storage::Load(data.familySaveFile, "AttendToday", 0) == 0);
  // Uses the current state of both dots, so this has to be called again after either of them
  // changes.
  entry.SetAlert(notify.active() || requsetAlert.active());
}

// ---- The windows

void MyGuildManager::SwitchWindows(bool inGuild) { GuildManager::instance().ShowPanels(inGuild); }

void MyGuildManager::EntryButton() { GuildManager::instance().Open(); }

void MyGuildManager::Open() { GuildManager::instance().Open(); }

void MyGuildManager::Close() { GuildManager::instance().Close(); }

bool MyGuildManager::IsOpen() const { return GuildManager::instance().TabShown(GuildManager::kMyGuildTab); }

void MyGuildManager::BenefitOpen() {
  // The flag keeps the back stack balanced: a second press while the pop-up is open would push its
  // close action twice.
  if (benefitOn_) return;
  benefitOn_ = true;
  // Redrawn on opening so that the lit lines match the present level.
  ShowBenefits();
  benefitPopup.Show();
  BackStack::PushBackStack(this, &MyGuildManager::BenefitClose);
}

void MyGuildManager::BenefitClose() {
  if (!benefitOn_) return;
  benefitOn_ = false;
  benefitPopup.Hide();
  // Must name the same object and method as the push in `BenefitOpen`, as that pair is what
  // identifies the entry.
  BackStack::NormalPopBackStack(this, &MyGuildManager::BenefitClose);
}

void MyGuildManager::SettingsButton() { GuildSetting::instance().Open(); }
void MyGuildManager::NoticeButton() { GuildNotice::instance().NoticeOpen(); }
void MyGuildManager::IntroduceButton() { GuildNotice::instance().IntroduceOpen(); }
// Donation, attendance and the master's reward are all handled by `GuildDonationManager`; the
// buttons here just forward to it.
void MyGuildManager::DonationButton() { GuildDonationManager::instance().DonationOpen(); }
void MyGuildManager::AttendButton() { GuildDonationManager::instance().AttendOpen(); }
void MyGuildManager::RewardButton() { GuildDonationManager::instance().GuildReward(); }

}  // namespace game
