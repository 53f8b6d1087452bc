/*
 * Takes a pop-up through its reveal, the finished view and the fade-out. Play shows the panel and
 * starts the Reveal routine, which turns up the tiles in order; `animationing` is set while that
 * runs and `closing` while the fade does, and Close chooses what to do from the two. Clear is the
 * reset at both ends, before new content and after the fade.
 */
#include "game/inventory/reveal/reward_reveal.h"

#include <algorithm>

#include "game/inventory/inventory_manager.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"

namespace game {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kVeilSeconds = 0.15f;
constexpr double kLeadSeconds = 0.2;
constexpr double kTileSeconds = 0.215;
constexpr int kTilesAtOnce = 5;

}  // namespace

RewardReveal::RewardReveal(std::string name, std::string revealingSlug, std::string revealedSlug,
                           ui::Action close)
    : Panel(Overlays(), std::move(name), "inventory/Reveal.qml", ui::kHidden),
      revealingSlug_(std::move(revealingSlug)),
      revealedSlug_(std::move(revealedSlug)),
      close_(*this, "close", std::move(close)) {
  blocking = true;
}

void RewardReveal::Clear() {
  anim.Stop();
  // A new reveal can arrive during a fade-out, whose completion calls Clear; left alive, that
  // tween would wipe the new tiles.
  material.KillTweens();
  animationing = closing = false;
  box_Items.Clear();
  OffEffect();
  Hide();
}

void RewardReveal::SetHeader(int grade, std::string icon, std::string title) {
  const ItemPalette& palette = InventoryManager::instance();
  boxBackground.picture = palette.background_Images.at(grade);
  box_Icon.picture = std::move(icon);
  t_Box_Name.text = std::move(title);
  t_Box_Name.tint = palette.grade_Colors.at(grade);
  topBarEffect.picture = grade > 0 ? "skin/rays/grade" + std::to_string(grade) : "skin/rays/gold";
}

void RewardReveal::OnEffect() {
  topBarEffect.Show();
  emblem.KillTweens();
  emblem.scale = {0.3f, 0.3f};
  emblem.To(emblem.scale, {1, 1}, kFadeInSeconds).Eased(engine::Ease::OutBack).RealTime();
}

void RewardReveal::Play(std::string_view sound) {
  t_Descript.text = Localize(revealingSlug_);
  OnEffect();
  material.alpha = 0;
  material.To(material.alpha, 1, kFadeInSeconds).RealTime();
  Show();
  blur.OnBlur(kVeilSeconds);
  SoundManager::instance().Play(sound);
  // Set before the routine starts, because Finish clears it at the routine's end.
  animationing = true;
  anim = Start(Reveal());
}

// Tiles are made active in batches, ahead of their own animation: with 12 tiles, index 0 shows 0
// to 9 and index 10 shows 10 and 11. The waits add up to 0.2 + 12 * 0.215 = 2.78 s. An empty list
// goes to Finish after the lead.
engine::Routine RewardReveal::Reveal() {
  co_await engine::Seconds(kLeadSeconds);
  for (int index = 0; index < box_Items.size(); ++index) {
    if (index % kTilesAtOnce == 0) ShowTiles(index, index == 0 ? 2 * kTilesAtOnce : kTilesAtOnce);
    box_Items.ScrollTo(index);
    box_Items[index].Animation();
    co_await engine::Seconds(kTileSeconds);
  }
  Finish();
}

void RewardReveal::ShowTiles(int first, int count) {
  for (int index = first; index < std::min(first + count, box_Items.size()); ++index) box_Items[index].Show();
}

void RewardReveal::Finish() {
  animationing = false;
  t_Descript.text = Localize(revealedSlug_);
}

bool RewardReveal::Close() {
  if (animationing) {
    // Stopped first, so the routine cannot go on turning up tiles that are about to be set to
    // their end state. The tiles it had not reached are still hidden and need showing.
    anim.Stop();
    ShowTiles(0, box_Items.size());
    for (Box_Item& tile : box_Items) tile.AnimationExit();
    Finish();
    return false;
  }
  if (closing) return false;

  closing = true;
  blur.OffBlur(kVeilSeconds);
  // The fade-in lasts 0.5 s and may still be running after a quick skip; both tweens would then
  // drive the same alpha.
  material.KillTweens();
  material.To(material.alpha, 0, kFadeOutSeconds).RealTime().OnComplete([this] { Clear(); });
  return true;
}

}  // namespace game
