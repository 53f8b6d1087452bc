/*
 * Gives the modes' lobbies their common window, entry checks, ticket label and power labels.
 * Opening puts Close on the back stack and hides the field; Close and DirectClose both undo that
 * through Dismiss and differ in whether a fade follows. Ticket counts are read from the item table
 * at each call, so Refresh is needed for the label to follow a change.
 */
#include "game/world/modes/lobby.h"

#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/world/maps/map_manager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
const ui::Vec2 kSlideIn{500, 0};
constexpr ui::Color kGreen{0.55f, 0.91f, 0.47f};
constexpr ui::Color kRed{1, 0.48f, 0.44f};

double OwnPower() { return static_cast<double>(CombatPowerManager::instance().combatPower); }

// Returns false so that a check can toast and refuse in one expression, as in `passed ||
// Refuse(slug)`.
bool Refuse(std::string_view slug) {
  Toast(slug);
  return false;
}

}  // namespace

Lobby::Lobby(std::string name, std::string layout, int requiredLevel, ui::Action open)
    : Popup(Windows(), name, std::move(layout)),
      entry(name, std::move(open)),
      levelLimit(entry, LimitLevelType::레벨, requiredLevel) {
  // It has no veil; `popup` is the part of it that slides in.
  background.Hide();
}

bool Lobby::Admits() const {
  if (QuestManager::instance().fullAutoQuest) return Refuse("Boss_28");
  return levelLimit.Admits() && (OutsideAnyMode() || Refuse("Boss_29"));
}

void Lobby::Open(bool animated, bool slides) {
  // Opening an open lobby must not push a second entry, since Dismiss pops one.
  if (!on) BackStack::PushBackStack(this, &Lobby::Close);
  CloseMainMenu();
  BeginOpening();
  ShowField(false);
  if (!animated) return;
  alpha = 0;
  popup.offset = slides ? kSlideIn : ui::Vec2{};
  Sequence().Then(To(alpha, 1, kFadeSeconds)).With(To(popup.offset, {}, kFadeSeconds)).RealTime();
}

void Lobby::Dismiss() {
  // Tested while `on` still tells whether this lobby was open; DirectClose clears it right
  // afterwards.
  if (on) ShowField(true);
  BackStack::NormalPopBackStack(this, &Lobby::Close);
}

void Lobby::Close() {
  Dismiss();
  if (!BeginClosing()) return;
  closing_ = To(alpha, 0, kFadeSeconds).RealTime().OnComplete([this] {
    Hide();
    // Opaque again, because Open without animation leaves alpha alone and would show an invisible
    // window.
    alpha = 1;
  });
}

void Lobby::DirectClose() {
  Dismiss();
  on = false;
  Hide();
}

bool Lobby::OpenAtThisHour(std::string_view refusal) {
  bool closed = false;
  // `closed` is filled in by the callback, so it counts only when WithServerTime reports success;
  // otherwise the entry is refused.
  if (!WithServerTime([&] { closed = ServerTimeManager::instance().IsRankingCheckTime(); })) return false;
  return !closed || Refuse(refusal);
}

bool Lobby::OutsideAnyMode() { return !MapManager::instance().isDungeon; }

bool Lobby::AtPeace(std::string_view refusal) {
  const PlayerController& player = PlayerController::instance();
  return !(player.fighting || player.deathOn) || Refuse(refusal);
}

TicketLabel::TicketLabel(ui::Widget& parent, std::string name, EtcItems ticket)
    : Button(parent, std::move(name), [ticket] { GoodsManager::instance().HyperLink(ticket); }),
      ticket(ticket) {}

std::int64_t TicketLabel::held() const { return EtcItemDB::instance().Row(ticket).count; }

void TicketLabel::Refresh() {
  image.picture = EtcItemDB::instance().Row(ticket).image;
  value.text = std::to_string(held());
}

bool TicketLabel::Covers(std::string_view refusal) const {
  if (held() > 0) return true;
  Toast(refusal);
  GoodsManager::instance().HyperLink(ticket);
  return false;
}

void TicketLabel::Spend() {
  // Takes one ticket without testing the count, so Covers has to be asked beforehand.
  InventoryManager::instance().EtcItem_Decerease(ticket, 1, true);
  Refresh();
}

void ShowDifficulty(ui::Text& label, double recommended, bool dim) {
  // For a recommended 1000, an own power above 2000 is green, above 1000 up to 2000 white, and
  // 1000 or less red.
  if (OwnPower() > 2 * recommended) {
    label.text = Localize("WeekDungeon_6");
    label.tint = kGreen;
  } else if (OwnPower() > recommended) {
    label.text = Localize("WeekDungeon_7");
    label.tint = engine::kWhite;
  } else {
    label.text = Localize("WeekDungeon_8");
    label.tint = kRed;
  }
  label.alpha = dim ? 0.5f : 1;
}

void ShowRecommendedPower(ui::Text& label, double recommended) {
  label.text = GameSystem::TranslateNumber(recommended);
  // Equal power is green here, while ShowDifficulty puts it in the red band.
  label.tint = recommended > OwnPower() ? kRed : kGreen;
}

void ShowOwnPower(ui::Text& label) { label.text = GameSystem::TranslateNumber(OwnPower()); }

}  // namespace game
