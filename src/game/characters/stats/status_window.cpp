/*
 * Draws the stat popup and its reset dialog, and hands button presses to `StatusManager`. The
 * window keeps no points of its own: `Refresh` reads the level, the committed and pending points
 * and the totals anew, so a change shows at the next `Refresh`. While points are pending, it has
 * the totals worked out a second time as if they were committed, and marks the differences in
 * green.
 */
#include "game/characters/stats/status_window.h"

#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/level/level_system.h"
#include "game/characters/stats/status_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/fighters/ability.h"
#include "game/combat/player/player_controller.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/level_dbs.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr RepeatButton::Pace kPace{0.3, 0.025};
// Indexed by the code of the stat, so the order must follow `Status_Type`. A stat added without an
// icon would leave a null pointer at the end of the array.
constexpr std::array<const char*, kMemberCount<Status_Type>> kStatIcons = {
    "icon/biceps/orange", "icon/wingfoot/teal", "icon/spell-book/purple",
    "icon/clover/green",  "icon/hearts/red",    "icon/water-drop/blue"};

// Takes text that is already formatted: "5" becomes a green " (+5)".
std::string PendingMark(const std::string& gain) { return "<color=#22A215> (+" + gain + ")</color>"; }

// Joins the names with a dot between them, none before the first. `at` throws if the table has no
// row for the stat.
std::string NamesRaisedBy(Status_Type type) {
  std::string names;
  for (const StatusDB::StatAbility& line : StatusDB::instance().statAbilitys.at(Code(type)).abilitys)
    names += (names.empty() ? "" : " · ") + AbilityName(line.type);
  return names;
}

}  // namespace

// `kind` doubles as the index into both sets of totals. A regeneration kind shows the amount
// worked out from the totals, cut to a whole number, where the others show their own total.
void StatusAbility::Set(const Totals& totals, const Totals* preview, Item_Ability_Type kind) {
  const int code = Code(kind);
  ShowKind(kind);
  std::string& shown = t_AbilityValue.text;
  shown = IsRegeneration(kind) ? GameSystem::TranslateNumber(std::trunc(RegeneratedAmount(totals, kind)))
                               : ItemDB::OptionValueLocalization(code, static_cast<double>(totals[code]));

  // Only a rise is marked; an ability that the pending points leave alone keeps its plain text.
  if (preview && (*preview)[code] > totals[code]) {
    const auto gain = static_cast<double>((*preview)[code] - totals[code]);
    // Percentages are stored in tenths, so a gain of 25 reads "+2.5%". Other gains are written as
    // grouped whole numbers.
    shown += " <color=#22A215>(+" +
             (ItemDB::PercentCheck(code) ? text::Fixed(gain * 0.1, 1) + "%" : GameSystem::Comma_Set(gain)) +
             ")</color>";
  }
  // The coupon multiplier stands beside the experience total and is not multiplied into it. A
  // multiplier of 1 adds no text.
  if (kind != Item_Ability_Type::경험치증가) return;
  if (const double multiplier = BuffCouponManager::instance().KillExpMultiplier(); multiplier > 1)
    shown += " <color=#62E8FF>(x" + text::ToText(multiplier) + ")</color>";
}

// The buttons pass on the manager's answer, so a refused step ends the hold. A tap and a repeat
// take the same step, which is why the argument of the callback goes unused. Icon and names are
// set once here; later draws change only the points.
StatRow::StatRow(ui::Widget& parent, std::string name, Status_Type type)
    : Panel(parent, std::move(name)),
      minus(*this, "minus", kPace, [type](bool) { return StatusManager::instance().Stat_Minus(type); }),
      plus(*this, "plus", kPace, [type](bool) { return StatusManager::instance().Stat_Plus(type); }) {
  icon.picture = kStatIcons.at(Code(type));
  t_Name.text = Localize(NameOf(type));
  t_Raises.text = NamesRaisedBy(type);
}

// The callbacks keep a reference to the manager, which owns this window and so outlives them.
// `popup` and `initPopup` must stay declared ahead of the buttons and texts, which take them as
// parents during construction.
StatusWindow::StatusWindow(StatusManager& manager)
    : entry("stats", [&manager] { manager.Open(); }),
      popup(Windows(), "stats", "characters/Stats.qml"),
      initPopup(Windows(), "statsReset", "characters/StatsReset.qml"),
      manager_(manager),
      apply_(popup, "apply", [&manager] { manager.Apply(); }),
      cancel_(popup, "cancel", [&manager] { manager.Cancel(); }),
      reset_(popup, "reset", [&manager] { manager.InitStatus(); }),
      close_(popup, "close", [&manager] { manager.Close(); }),
      resetOk_(initPopup, "ok", [&manager] { manager.InitStatusOK(); }),
      resetCancel_(initPopup, "cancel", [&manager] { manager.InitStatusCancel(); }) {
  t_Price.text = std::to_string(StatusManager::kResetDiamonds);
}

// A closed popup is not drawn, so whoever opens it has to open it first and call this afterwards.
void StatusWindow::Refresh() {
  if (!popup.on) return;
  t_Level.text = "LV." + std::to_string(LevelSystem::instance().level);
  DefalutRefresh();
  AbilityRefresh();
}

// The rows are made at the first draw and then reused; row number and stat code are the same.
void StatusWindow::DefalutRefresh() {
  while (stats_.size() < kMemberCount<Status_Type>) stats_.Add(Status_Type{stats_.size()});
  for (int stat = 0; stat < stats_.size(); ++stat) {
    const int pending = manager_.grow_status[stat];
    stats_[stat].t_Status.text =
        std::to_string(manager_.status[stat]) + (pending > 0 ? PendingMark(std::to_string(pending)) : "");
  }
  // `statPoint` still contains the pending points, so they are taken off for display: 10 points
  // with 3 pending show 7.
  t_StatPoint.text = std::to_string(manager_.statPoint - manager_.use_StatPoint);
}

// Draws the current combat power first, then adds what the pending points would gain.
void StatusWindow::AbilityRefresh() {
  const std::int64_t power = CombatPowerManager::instance().combatPower;
  t_CombatPower.text =
      "<color=#5792E4>" + GameSystem::TranslateNumber(static_cast<double>(power)) + "</color>";

  std::optional<Totals> preview;
  // The points are summed in a copy, so previewing leaves the manager's state untouched: 4
  // committed and 2 pending are tried as 6. With nothing pending, `preview` stays empty and the
  // rows get a null pointer.
  if (manager_.use_StatPoint > 0) {
    StatPoints points = manager_.status;
    for (std::size_t stat = 0; stat < points.size(); ++stat) points[stat] += manager_.grow_status[stat];
    preview = AbilityManager::instance().GetAbilitys(points);
    const std::int64_t gain = CombatPowerManager::GetCombatPower(*preview) - power;
    t_CombatPower.text += PendingMark(GameSystem::TranslateNumber(static_cast<double>(gain)));
  }

  const Totals& totals = PlayerController::instance().ability.total_Ability;
  // One row fewer than there are kinds, because kind 0 has none. `preview` lives only until this
  // method returns, so a row must not keep the pointer.
  abilitys.Resize(kMemberCount<Item_Ability_Type> - 1);
  for (int row = 0; row < abilitys.size(); ++row)
    abilitys[row].Set(totals, preview ? &*preview : nullptr, Item_Ability_Type{row + 1});
}

}  // namespace game
