#pragma once

#include <string>
#include <vector>

#include "game/inventory/etc_item_slot.h"
#include "game/tables/item_count.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"
#include "platform/ui/list.h"

// The panels of the four kinds of event, each a list of rewards that are claimed one after the other. Every
// claim mails its reward as local mail; the progress belongs to the account.
namespace game {

class EventBase;
struct GameEvent;

// What every reward row has. A tap claims it when it is the next one and its requirement holds, and otherwise
// shows the reward's details.
class EventRewardRow : public ui::Button {
 public:
  EventRewardRow(ui::Widget& parent, std::string name);

  void Refresh(const Etcitem_Info& reward);
  void ShowClaimed();
  void ShowClaimable();

  Etcitem_Info reward;
  EtcItemSlot itemSlot{*this, "reward"};
  ui::Panel checkTrail{*this, "trail", ui::kHidden};
  ui::Panel completeMark{*this, "check", ui::kHidden};

 protected:
  // When the event has ended, refuses with a toast and returns false.
  static bool StillRunning(const GameEvent& event);
  // On the server's date that the caller read.
  static bool StillRunning(const GameEvent& event, text::DateTime today);
  // The mail, the toast and the play-log entry of a claim; the caller advances and saves first.
  void Deliver(const GameEvent& event, const std::string& content);
  // The row, its tab and the menu's dot, once it is claimed.
  void MarkClaimed(EventBase& tab);
};

// The panel of one kind: its title, picture and validity line above the rows.
class EventPanel {
 public:
  explicit EventPanel(std::string name);

  GameEvent& event() const;

  engine::Handle<EventBase> currentEvent;
  ui::Panel popup;
  ui::Image background{popup, "background"};
  ui::Text t_Validate{popup, "t_Validate"};
  ui::Panel titleGroup{popup, "titleGroup"};
  ui::Text t_Title{titleGroup, "t_Title"};

 protected:
  // " ~ " between the start and the end, in the language's date pattern.
  static std::string Period(const GameEvent& event);
  void Show(EventBase& tab);
};

// The rows of all four kinds go whenever any panel builds its own.
void ClearEventRows();

class AttendCheckItem : public EventRewardRow {
 public:
  AttendCheckItem(ui::Widget& parent, std::string name, int days);
  void RewardButton();

  int days = 0;
  ui::Text t_DayCount{*this, "t_Label"};
};

// One reward a server day.
class AttendCheckManager : public engine::Manager<AttendCheckManager>, public EventPanel {
 public:
  AttendCheckManager();

  void Open(EventBase& attend);
  void AttendCheck(text::DateTime todayTime);
  void Refresh(text::DateTime todayTime);

  std::vector<AttendCheckItem*> attendItems;
  ui::List<AttendCheckItem> attendContent{popup, "rows"};
};

class LevelAchieveItem : public EventRewardRow {
 public:
  LevelAchieveItem(ui::Widget& parent, std::string name, int level);
  void RewardButton();

  int level = 0;
  ui::Text t_Level{*this, "t_Label"};
};

// One reward every `standardLevel` levels of the character, above `startLevel`.
class LevelAchieveManager : public engine::Manager<LevelAchieveManager>, public EventPanel {
 public:
  LevelAchieveManager();

  void Open(EventBase& event);
  void Init();
  void Refresh();

  std::vector<LevelAchieveItem*> levelAchieveItems;
  ui::List<LevelAchieveItem> levelAchieveContent{popup, "rows"};
};

class SingleShotItem : public EventRewardRow {
 public:
  SingleShotItem(ui::Widget& parent, std::string name, int rewardID);
  void RewardButton();

  int rewardID = 0;
};

// Rewards free to claim, in order.
class SingleShotManager : public engine::Manager<SingleShotManager>, public EventPanel {
 public:
  SingleShotManager();

  void Open(EventBase& event);
  void Init();
  void Refresh();

  std::vector<SingleShotItem*> singleShotItems;
  ui::List<SingleShotItem> singleShotContent{popup, "rows"};
};

class TotalPayItem : public EventRewardRow {
 public:
  TotalPayItem(ui::Widget& parent, std::string name, int totalPay);
  void RewardButton();

  int totalPay = 0;
  ui::Text t_TotalPay{*this, "t_Label"};
};

// Rewards for the store purchases of the month, from `startLevel` won on every `standardLevel` won.
class TotalPayManager : public engine::Manager<TotalPayManager>, public EventPanel {
 public:
  TotalPayManager();

  void Open(EventBase& event);
  void Init();
  void Refresh();
  // The monthly-total line.
  void TotalPayLine(int totalPay);

  std::vector<TotalPayItem*> totalPayItems;
  ui::List<TotalPayItem> totalPayContent{popup, "rows"};
  ui::Text t_CurrentTotalPay{popup, "t_CurrentTotalPay", ui::kHidden};
};

}  // namespace game
