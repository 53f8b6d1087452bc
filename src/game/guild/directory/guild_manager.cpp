/*
 * Opens and closes the guild window, swaps its two panels, and runs the directory's requests for
 * listing, searching, founding and joining guilds. The flag `on` is set by OpenWindow and cleared
 * by Close; the tab checks, ShowPanels and the list's loading overlay go by it. A directory row is
 * added hidden, filled by Read, and shown by the reply to its own GetFame. Founding and joining
 * first check what the client knows, then ask the service, and on success reload the player's
 * guild and enter its chat channel.
 */
#include "game/guild/directory/guild_manager.h"

#include "game/guild/donation/guild_donation_manager.h"
#include "game/guild/members/guild_appoint.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/settings/guild_notice.h"
#include "game/guild/settings/guild_setting.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/chat/chat_script.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/text/number.h"
#include "platform/text/text.h"

namespace game {
namespace {

using backend::Reply;
namespace status = backend::status;

constexpr float kFadeSeconds = 0.2f;
// Founded guilds belong to the Korean service, whichever language the client speaks.
constexpr char kCountry[] = "KR";

const json::Value& Settings() {
  static const json::Value settings = content::Settings("guild_gdir");
  return settings;
}

LoadingManager& Loading() { return LoadingManager::instance(); }

bool IsNameCharacter(char32_t c, LanguageCode language) {
  if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  // The precomposed Hangul syllables. A lone jamo such as U+3131 lies outside the range, so a name
  // with a half-typed syllable is refused.
  if (c >= 0xAC00 && c <= 0xD7A3) return true;
  // With any language code other than KR the check goes on to the ideographs, not with the Chinese
  // ones alone.
  if (language == LanguageCode::KR) return false;
  return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFAD9);
}

// The sum of the levels of the account's six character slots.
int AccountLevel() {
  int total = 0;
  for (const DataManager::Character_Info& character : DataManager::instance().characters)
    total += character.level;
  return total;
}

}  // namespace

GuildManager::GuildManager()
    : symbol_Sprites(content::Settings("guild")["symbols"].AsTexts()),
      levelLimit(LimitLevelType::가문레벨, Settings()["familyLevelLimit"].AsInt()),
      popup(Windows(), "guild", "guild/Guild.qml", ui::kHidden),
      beGuild(popup, "beGuild", "guild/GuildTabs.qml", ui::kHidden),
      notGuild(popup, "notGuild", "guild/GuildDirectory.qml"),
      createPopup(Windows(), "guildCreate", "guild/GuildCreate.qml") {
  popup.blocking = true;
  // A tab shows once its page is there.
  for (TapMenu* tab : {&myGuildTab, &membersTab, &applicantsTab, &rankingTab, &warTab, &leagueTab})
    tab->Hide();
  search_GuildName.limit = content::Settings("guild")["nameLength"][1].AsInt();
  // A new guild's name is taken as typed, however long: the service says when it is too long, rather than a
  // shortened name being founded.
  t_Price.text = GameSystem::Comma_Set(static_cast<double>(kCreatePrice));
  // Uses at() on symbol 0, so settings without a single symbol throw here, in the constructor,
  // rather than at the first drawing.
  ShowSymbol();
}

// ---- The window

void GuildManager::AttachTab(int tab, ui::Widget& page, ui::Action shown, std::function<bool()> gate) {
  // The number is a value of the Tab enum, whose order is also that in which the tab members are
  // declared; a new tab needs its place in both.
  TapMenu& menu = tap[tab];
  menu.panel = &page;
  menu.function = std::move(shown);
  menu.gate = std::move(gate);
  // The page waits hidden until its tab is selected, while the tab itself, hidden since the
  // constructor, now appears.
  page.Hide();
  menu.Show();
}

// The result is of no use here: for a player without a guild OpenTab returns false, but by then it
// has opened the window on the directory.
void GuildManager::Open() { OpenTab(kMyGuildTab); }

// The window opens before the tab is looked at, so false does not mean that nothing happened: the
// window may now stand open on the directory, or on the tab that was selected before. The level
// and guild war checks run only when the window is closed, so switching tabs in an open window
// skips them.
bool GuildManager::OpenTab(int tab) {
  if (!on) {
    if (!levelLimit.Admits("Guild_10")) return false;
    if (DungeonManager::instance().currentDungeonType == DungeonType::길드대전) {
      Toast("Guild_11");
      return false;
    }
    OpenWindow();
  }
  if (!beGuild.active()) return false;
  TapMenu& menu = tap[tab];
  // A tab the player's role hides (the applicants', for a plain member) is not opened by another way either.
  if (!menu.panel || !menu.active()) return false;
  menu.Select(TapMenu::kAtOnce);
  return TabShown(tab);
}

bool GuildManager::TabShown(int tab) const {
  const TapMenu& menu = tap[tab];
  // `on` is tested as well because the panels stay active while the window fades out, and a page
  // must not count as in sight then.
  return on && beGuild.active() && menu.panel && menu.on && menu.panel->active();
}

void GuildManager::OpenWindow() {
  CloseMainMenu();
  MyGuildManager& guild = MyGuildManager::instance();
  // Only the master has the reward countdown. It is started here and stopped in Close.
  if (guild.mystatus == static_cast<int>(GuildStatus::master))
    GuildDonationManager::instance().RewardTimeRefresh();
  GameSystem& hub = GameSystem::instance();
  for (ui::Canvas* canvas : {&hub.mainCanvas, &hub.healthBarCanvas, &hub.menuCanvas_B})
    canvas->enabled = false;
  hub.mainCamera.SetEnabled(false);
  hub.uiCamera.SetEnabled(true);
  BackStack::PushBackStack(this, &GuildManager::Close);
  on = true;
  // Ends a closing fade that is still running. Its completion hides the popup, so it has to happen
  // before Show; left running, it would hide the window that has just been reopened.
  fade_.Complete();
  popup.inert = false;
  popup.Show();
  material.alpha = 0;
  fade_ = popup.To(material.alpha, 1, kFadeSeconds).RealTime();
}

void GuildManager::Close() {
  if (!on) return;
  // Cleared first, so that a second Close returns at once and TabShown is already false during the
  // fade.
  on = false;
  // The founding window was pushed on the back stack after this one, so its entry is taken off
  // before this window's own at the end.
  if (createPopup.on) CreateClose();
  MyGuildManager& guild = MyGuildManager::instance();
  guild.BenefitClose();
  ShowMainScreen(true);
  if (guild.mystatus == static_cast<int>(GuildStatus::master))
    GuildDonationManager::instance().RewardTimeCountEnd();
  // The popup stays visible until the fade ends but is inert from now on; OpenWindow lifts that
  // again.
  popup.inert = true;
  // An opening fade may still be under way. Completing it brings alpha to 1, and the closing fade
  // then starts from there with no other tween on the same value.
  fade_.Complete();
  fade_ = popup.To(material.alpha, 0, kFadeSeconds).RealTime().OnComplete([this] {
    material.alpha = 1;
    popup.Hide();
  });
  BackStack::NormalPopBackStack(this, &GuildManager::Close);
}

void GuildManager::DirectClose() {
  // Close starts the fade and the next line finishes it at once, which hides the popup. If the
  // window was already closing, Close returns early and the next line still cuts the running fade
  // short.
  Close();
  fade_.Complete();
}

void GuildManager::ShowPanels(bool inGuild) {
  // Taken before the panels change, as beGuild.active() would afterwards just repeat inGuild. A
  // refresh that finds the player still in the guild gives false here, so the tab being read is
  // not switched away.
  const bool joined = inGuild && !beGuild.active();
  // Only on the change from a guild to none; a refresh for a player who had no guild closes
  // nothing.
  if (!inGuild && beGuild.active()) CloseGuildPopups();
  notGuild.SetActive(!inGuild);
  beGuild.SetActive(inGuild);
  // Founded or joined while the directory was open: the player's guild takes its place, on its first tab.
  if (joined && on && myGuildTab.panel) myGuildTab.Select(TapMenu::kAtOnce);
}

void GuildManager::CloseGuildPopups() {
  // Left, expelled or disbanded: what was open over the guild's pages acts for a guild that is no longer the
  // player's.
  MyGuildManager::instance().BenefitClose();
  GuildSetting::instance().Close();
  GuildNotice& editors = GuildNotice::instance();
  editors.NoticeClose();
  editors.IntroduceClose();
  GuildDonationManager& donation = GuildDonationManager::instance();
  // DonationClose and AttendClose take an entry off the back stack without checking that their
  // popup is open, so the check is made here.
  if (donation.donationPopup.on) donation.DonationClose();
  if (donation.attendPopup.on) donation.AttendClose();
  GuildAppoint::instance().Close();
}

// ---- The list and the search

void GuildManager::GetGuildList() {
  // The list is also loaded behind the scenes, when the player turns out to have no guild; only a player who
  // looks at it waits for it.
  const bool loading = on;
  // The value is kept in a local and captured by the reply, because the window may open or close
  // in the meantime. Testing `on` again there could leave the overlay on, or switch off one that
  // this call never switched on.
  if (loading) Loading().Loading_On();
  // The old rows go before the request is sent, so a failed request leaves an empty list rather
  // than an outdated one.
  RemoveGuildList();
  backend::Client::instance().Enqueue(backend::GetGuildList(kListCount), this,
                                      [this, loading](const Reply& reply) {
                                        if (!reply.IsSuccess()) {
                                          DataManager::instance().ErrorCodeCheck(reply);
                                        } else {
                                          try {
                                            for (const backend::Cell& guild : reply.Rows()) {
                                              GuildListItem& row = guildListContent.Add();
                                              // Hidden until GetFame has its reply, as the level
                                              // and capacity cannot be drawn without the fame.
                                              row.Hide();
                                              try {
                                                row.Read(guild);
                                              } catch (const std::exception& error) {
                                                // A guild that does not read is left out, and the rest
                                                // still shows.
                                                Debug::Log(error.what());
                                                // The row was added last in this same pass, so the
                                                // last index is the one to remove.
                                                guildListContent.RemoveAt(guildListContent.size() - 1);
                                                continue;
                                              }
                                              // One request for each row that was read: a list of
                                              // 10 guilds takes 11 requests in all. The rows
                                              // appear one by one as their replies come.
                                              row.GetFame(false);
                                            }
                                          } catch (const std::exception& error) {
                                            // The rows read so far stay.
                                            Debug::Log(error.what());
                                          }
                                        }
                                        // The overlay waits for the list only, not for the fame of
                                        // the rows.
                                        if (loading) Loading().Loading_Off();
                                      });
}

void GuildManager::RemoveGuildList() { guildListContent.Clear(); }

// The search takes two requests, from the name to the guild's id and from the id to its columns.
// The overlay goes on here and stays on between them.
void GuildManager::GuildSearch() {
  Loading().Loading_On();
  backend::Client::instance().Enqueue(
      backend::GetGuildIdByName(search_GuildName.text), this, [this](const Reply& found) {
        // Tested before the general failure, since a name that no guild bears is an ordinary
        // answer. This overlay goes off first; GetGuildList then puts on its own if the window is
        // open, and shows the usual list in place of a result.
        if (found.status == status::kNotFound) {
          Loading().Loading_Off();
          Toast("Guild_20");
          return GetGuildList();
        }
        if (!found.IsSuccess()) return DataManager::instance().ErrorCodeCheck(found);
        std::string id;
        try {
          id = found.body["guildInDate"].AsText();
        } catch (const std::exception& error) {
          Debug::Log(error.what());
          return Loading().Loading_Off();
        }
        backend::Client::instance().Enqueue(backend::GetGuildInfoById(id), this, [this](const Reply& info) {
          if (!info.IsSuccess()) return DataManager::instance().ErrorCodeCheck(info);
          // The rows shown so far stay until the guild has actually been read, so a search that
          // fails on the way does not empty the list.
          RemoveGuildList();
          try {
            GuildListItem& row = guildListContent.Add();
            row.Hide();
            row.Read(backend::Cell::ReadRow(info.body["guild"]));
            row.GetFame(false);
          } catch (const std::exception& error) {
            Debug::Log(error.what());
          }
          Loading().Loading_Off();
        });
      });
}

// ---- Founding

void GuildManager::CreateOpen() {
  // Pushed only when the window is not open yet. A second entry would outlive the one pop in
  // CreateClose and use up a press of the back button.
  if (!createPopup.on) BackStack::PushBackStack(this, &GuildManager::CreateClose);
  ShowSymbol();
  createPopup.Open();
}

void GuildManager::CreateClose() {
  // Founded and Close may both get here, so a closed window has to leave the back stack alone.
  if (!createPopup.on) return;
  createPopup.Close();
  BackStack::NormalPopBackStack(this, &GuildManager::CreateClose);
}

// The length counts UTF-16 units, the characters are checked by code point. Two Hangul syllables
// are 2 units and pass, one letter is too short, and "A b" fails at the space. There is no upper
// limit here.
bool GuildManager::CheckGuildname(std::string_view name, LanguageCode language) {
  if (text::Utf16Length(name) < kMinNameLength) return false;
  for (const char32_t c : text::CodePoints(name)) {
    if (!IsNameCharacter(c, language)) return false;
  }
  return true;
}

void GuildManager::CreateGuild() {
  // The price is only compared here and taken in Founded, so a refusal by the service costs
  // nothing.
  if (!GoodsManager::instance().Goods_Compare(Goods::Diamond, kCreatePrice)) return Toast("Guild_19");
  const std::string name = guildCreateInput.text;
  if (!CheckGuildname(name, LocalizingManager::instance().languageCode)) return Toast("Guild_18");

  Loading().Loading_On();
  // GuildListItem::Read and Join read several of these columns back by the same keys, and they
  // throw for a cell of the wrong kind, so keys and kinds must agree on both sides. A joinMethod
  // of 0 means joining at once, which Founded also sets at the service.
  const backend::Params columns{{"symbol", currentSymbol},
                                {"notice", Localize("Guild_12")},
                                {"introduce", Localize("Guild_13")},
                                {"guildLog", ""},
                                {"rewardBreakdown", ""},
                                {"levelLimt", 0},
                                {"combatPowerLimit", 0},
                                {"joinMethod", 0}};
  backend::Client::instance().Enqueue(backend::CreateGuild(name, kGoodsCount, columns, kCountry), this,
                                      [this](const Reply& reply) {
                                        if (!reply.IsSuccess()) return CreateFailed(reply);
                                        Founded();
                                      });
}

void GuildManager::CreateFailed(const Reply& reply) {
  // Done before the status is looked at, so that no kind of refusal leaves the screen covered.
  Loading().Loading_Off();
  switch (reply.status) {
    case status::kConflict:
      return Toast("Guild_15");
    case status::kPreconditionFailed:
      // One status covers two refusals, and only the message tells them apart: it either names
      // guildName or it does not.
      return Toast(reply.MessageContains("guildName") ? "Additional_382" : "Guild_16");
    case status::kForbidden:
      // A blocked account is frozen by the central check; any other refusal is the missing nickname.
      if (reply.MessageContains(backend::kBlockedUser)) return DataManager::instance().ErrorCodeCheck(reply);
      return Toast("Guild_17");
    default:
      return DataManager::instance().ErrorCodeCheck(reply);
  }
}

// The guild exists from here on, whatever else fails: it is paid for, loaded, talked in and saved.
void GuildManager::Founded() {
  GoodsManager::instance().Goods_Decrease(Goods::Diamond, kCreatePrice, true);
  CreateClose();
  Toast("Guild_14");
  // The guild's joinMethod column says 0 already, but the service keeps a setting of its own. If
  // this call fails, the guild stays founded and paid for, and the player is told with a longer
  // toast.
  backend::Client::instance().Enqueue(backend::SetImmediateAcceptance(true), this, [](const Reply& reply) {
    if (reply.IsSuccess()) return;
    DataManager::instance().ErrorCodeCheck(reply);
    LongToast("GuildDirectory_OpenFailed");
  });
  MyGuildManager::instance().GetMyGuild(true);
  ChatScript::instance().JoinGuildChannel();
  DataManager::instance().CurrentCharacterSave(true);
}

void GuildManager::SymbolInit() {
  currentSymbol = 0;
  ShowSymbol();
}

void GuildManager::SymbolPrevButton() {
  const int count = static_cast<int>(symbol_Sprites.size());
  // Wraps round at the first symbol: with 8 symbols, 0 goes to 7 and 7 to 6. Together with
  // SymbolNextButton this keeps currentSymbol inside the list, which ShowSymbol needs because at()
  // throws outside it.
  currentSymbol = currentSymbol <= 0 ? count - 1 : currentSymbol - 1;
  ShowSymbol();
}

void GuildManager::SymbolNextButton() {
  const int count = static_cast<int>(symbol_Sprites.size());
  currentSymbol = currentSymbol >= count - 1 ? 0 : currentSymbol + 1;
  ShowSymbol();
}

void GuildManager::ShowSymbol() { createSymbol.picture = symbol_Sprites.at(currentSymbol); }

// The text comes from a guild's columns, so it may be no number, negative or past the end. With 8
// symbols "7" gives the last picture, while "8", "-1" and "x" give the first. The reference stays
// valid as long as the manager, since the list is const.
const std::string& GuildManager::SymbolPicture(std::string_view symbol) const {
  const std::optional<int> index = text::TryParseInt(symbol);
  if (!index || *index < 0 || *index >= static_cast<int>(symbol_Sprites.size())) return symbol_Sprites.at(0);
  return symbol_Sprites[*index];
}

// ---- Joining

void GuildManager::Join(GuildListItem& row) {
  // These two refusals need only what the row already holds, so they are made before any request.
  if (row.indate == MyGuildManager::instance().myGuildIndate) return Toast("Guild_9");
  if (row.joinMethod == 2) return Toast("Guild_8", row.guildName);

  Loading().Loading_On();
  // A refresh or a search can clear the list while the request is under way, and the row is
  // destroyed with it. The handle then tests false and the join ends without a message; a captured
  // reference would dangle.
  const engine::Handle<GuildListItem> handle(row);
  backend::Client::instance().Enqueue(
      backend::GetGuildInfoById(row.indate), this, [this, handle](const Reply& reply) {
        if (!handle) return Loading().Loading_Off();
        GuildListItem& row = *handle;
        if (!reply.IsSuccess()) {
          DataManager::instance().ErrorCodeCheck(reply);
          Toast("Guild_7");
          return Loading().Loading_Off();
        }
        try {
          const backend::Cell guild = backend::Cell::ReadRow(reply.body["guild"]);
          row.memberCount = guild["memberCount"].AsInt();
          row.levelLimit = guild["levelLimt"].AsInt();
          row.combatPowerLimit = guild["combatPowerLimit"].AsLong();
          // Its master may have closed it, or asked for approval, since the list was read.
          row.joinMethod = guild["joinMethod"].AsInt();
        } catch (const std::exception& error) {
          Debug::Log(error.what());
          Toast("Guild_7");
          return Loading().Loading_Off();
        }
        // Redrawn before the remaining checks, so that the player sees the new member count and
        // button next to the reason for a refusal.
        row.SetUI(row.isRanking);
        if (row.joinMethod == 2) {
          Loading().Loading_Off();
          return Toast("Guild_8", row.guildName);
        }
        // SetUI has just written the level, from the fame that was read with the list. At 5
        // members per level, level "3" gives 15: a guild of 15 is full, one of 14 still has room.
        // Text that is no number counts as level 0, whose capacity is 0, so the guild is taken as
        // full.
        if (row.memberCount >= GuildCapacity(text::TryParseInt(row.level).value_or(0))) {
          Loading().Loading_Off();
          return Toast("Guild_6");
        }
        // The limit is compared with the sum over the character slots, so slots of levels 30, 20
        // and 10 meet a limit of 60.
        if (AccountLevel() < row.levelLimit) {
          Loading().Loading_Off();
          return Toast("Guild_5", row.levelLimit);
        }
        // The overlay is still on here, and Apply switches it off when its own reply comes.
        Apply(row.indate, row.guildName, row.joinMethod);
      });
}

void GuildManager::Apply(const std::string& guildId, const std::string& guildName, int joinMethod) {
  // The name and the join method are captured as copies, because the row they came from may be
  // gone when the reply arrives.
  backend::Client::instance().Enqueue(backend::ApplyToGuild(guildId), this,
                                      [guildName, joinMethod](const Reply& reply) {
                                        Loading().Loading_Off();
                                        if (!reply.IsSuccess()) {
                                          switch (reply.status) {
                                            case status::kPreconditionFailed:
                                              return Toast("Guild_2");
                                            case status::kConflict:
                                              return Toast("Guild_3", guildName);
                                            default:
                                              return DataManager::instance().ErrorCodeCheck(reply);
                                          }
                                        }
                                        // The service says whether it took the player in at once; the join
                                        // method read before may be old.
                                        const json::Value* joined = reply.body.Find("joined");
                                        // A boolean "joined" decides by itself; without one the
                                        // join method does. With method 0 but "joined" false the
                                        // player is told of an application, and neither the guild
                                        // nor the chat channel is loaded.
                                        if (joined && joined->IsBool() ? joined->AsBool() : joinMethod == 0) {
                                          Toast("Guild_0", guildName);
                                          MyGuildManager::instance().GetMyGuild(false);
                                          ChatScript::instance().JoinGuildChannel();
                                        } else {
                                          Toast("Guild_1", guildName);
                                        }
                                      });
}

}  // namespace game
