/*
 * Fills and animates the panel that lists ability totals. `Open`, `OtherPlayerOpen` and
 * `OpenAllPercent` differ in who fills the rows, and all end in `SlideIn`; `Close` runs the way
 * back and hides the panel at the end of its slide. Each direction first settles the other's
 * tween, so the panel can be reopened in the middle of closing.
 */
#include "game/characters/totals/character_info_manager.h"

#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/fighters/ability.h"
#include "game/combat/player/player_controller.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;
const ui::Vec2 kAside{-500, 0};

}  // namespace

CharacterInfoManager::CharacterInfoManager(std::string name, std::string titleSlug)
    : popup(Overlays(), std::move(name), "characters/CharacterInfo.qml", ui::kHidden),
      titleSlug_(std::move(titleSlug)) {
  popup.blocking = true;
}

void CharacterInfoManager::Open() {
  Refresh();
  SlideIn();
}

void CharacterInfoManager::Refresh() {
  t_CombatPower.text =
      GameSystem::TranslateNumber(static_cast<double>(CombatPowerManager::instance().combatPower));
  const Totals& totals = PlayerController::instance().ability.total_Ability;
  for (int row = 0; row < abilitys.size(); ++row) abilitys[row].SetOwnTotal(totals, row + 1, true);
}

void CharacterInfoManager::OtherPlayerOpen() { SlideIn(); }

void CharacterInfoManager::OpenAllPercent(std::span<const std::int64_t> totals) {
  bool any = false;
  for (int row = 0; row < abilitys.size(); ++row) {
    abilitys[row].AllPercentSet(totals, row + 1);
    any = any || abilitys[row].active();
  }
  t_Nothing.SetActive(!any);
  SlideIn();
}

void CharacterInfoManager::SlideIn() {
  // Finishing a running close hides the panel at once, so the check below lets it open again.
  // Otherwise this call would return and the close would still hide the panel.
  closeAnim.Complete();
  if (popup.active()) return;
  title_.text = Localize(titleSlug_);
  popup.inert = false;
  popup.Show();
  blur.OnBlur(kSlideSeconds);
  // The closing fade takes 0.5 seconds but the panel is hidden after 0.2, so a fade may be left
  // halfway. It is stopped and the alpha set back to 1 before the new fade starts.
  fade_.Kill();
  popupTransform.alpha = 1;
  fade_ = From(popupTransform.alpha, 0, kFadeSeconds).RealTime();
  openAnim = From(popupTransform.offset, kAside, kSlideSeconds).RealTime();
  BackStack::PushBackStack(this, &CharacterInfoManager::Close);
}

void CharacterInfoManager::Close() {
  // A second call during the slide out does nothing, so the back stack entry is taken off only
  // once.
  if (!popup.active() || closeAnim) return;
  openAnim.Complete();
  popup.inert = true;
  blur.OffBlur(kSlideSeconds);
  fade_.Kill();
  fade_ = To(popupTransform.alpha, 0, kFadeSeconds).RealTime();
  closeAnim = To(popupTransform.offset, kAside, kSlideSeconds).RealTime().OnComplete([this] {
    popupTransform.offset = {};
    popup.Hide();
  });
  BackStack::NormalPopBackStack(this, &CharacterInfoManager::Close);
}

}  // namespace game
