/*
 * Draws the talent tree and the details of the selected node, and turns presses into calls on
 * `SkyForceManager`. `Refresh` reads the manager's nodes each time, making the tiles at the first
 * draw. A press on a tile goes to the manager's `Select`, which moves the selection and comes back
 * through `Refresh` and `SlideDetailIn`. Tiles and details share the same helpers for title and
 * look, so they agree on what counts as unlocked.
 */
#include "game/characters/talents/sky_force_window.h"

#include <fmt/core.h>

#include "game/characters/talents/sky_force_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/item_db.h"

namespace game {
namespace {

constexpr RepeatButton::Pace kPace{0.2, 0.05};
constexpr ui::Color noneColor{0.42f, 0.42f, 0.48f};
// Positions in the inventory's list of background pictures.
constexpr int kLockedBackground = 0, kOpenBackground = 4;
constexpr float kFadeSeconds = 0.5f, kSlideSeconds = 0.2f;
const ui::Vec2 kBelow{0, 300};

// By branch.
constexpr std::array kDescriptions{"SkyForce_0", "SkyForce_1", "SkyForce_2"};
// Both arrays follow the order of `SkyForceType`; a branch added without its texts makes `at`
// throw.
constexpr std::array kBonusTexts{"SkyForce_3", "SkyForce_4", "SkyForce_5"};

// The first node carries the branch name alone, and the numerals start with the second: code 1
// gives "II".
std::string Title(const SkyForceBase& node) {
  const std::string branch = Localize(NameOf(node.type));
  return node.code > 0 ? branch + " " + GameSystem::RomanNumeralConversion(node.code + 1) : branch;
}

// The level is a parameter so that the details can also ask for the next one. A node worth 5 for
// each level gives 15 at level 3.
std::string BonusText(const SkyForceBase& node, std::int64_t level) {
  return Localize(kBonusTexts.at(Code(node.type)),
                  ItemDB::AddOptionValueLocalization(Code(node.ability_type), node.abilityValue * level));
}

// The look depends on the prerequisite, not on the node's own level: an unlocked node at level 0
// is already drawn in full colour.
void DrawLook(const SkyForceBase& node, ui::Image& background, ui::Image& icon) {
  const bool open = node.Unlocked();
  background.picture =
      InventoryManager::instance().background_Images.at(open ? kOpenBackground : kLockedBackground);
  icon.picture = node.icon;
  background.tint = icon.tint = open ? engine::kWhite : noneColor;
}

}  // namespace

void SkyForceTile::Refresh(const SkyForceBase& node) {
  DrawLook(node, background, icon);
  t_Name.text = Title(node);
  t_Level.text = fmt::format("{}/{}", node.level, node.maxLevel);
  // Both tests are needed, because the first node of a branch counts as unlocked but has nothing
  // to be linked to.
  link.SetActive(node.conditionSkyForce && node.Unlocked());
}

// `entry`, `popup` and `detail` must stay declared ahead of the members built on them. The first
// callback of `levelUpButton` tells a tap from a repeat, and the second runs when a hold ends,
// which is where its levels are saved.
SkyForceWindow::SkyForceWindow(SkyForceManager& manager, int limitLevel)
    : entry("talents", [&manager] { manager.Open(); }),
      levelLimit(entry, LimitLevelType::레벨, limitLevel),
      popup(Windows(), "talents", "characters/Talents.qml"),
      levelUpButton(
          detail, "levelUp", kPace,
          [&manager](bool repeated) { return repeated ? manager.AutoLevelUp() : manager.LevelUp(); },
          [&manager] { manager.AutoLevelUpStop(); }),
      initPopup(Windows(), "talentsReset", "characters/TalentsReset.qml"),
      manager_(manager),
      reset_(popup, "reset", [&manager] { manager.Init_Open(); }),
      close_(popup, "close", [&manager] { manager.Close(); }),
      resetOk_(initPopup, "ok", [&manager] { manager.Initialize(); }),
      resetCancel_(initPopup, "cancel", [&manager] { manager.Init_Close(); }) {
  t_Price.text = std::to_string(SkyForceManager::kResetDiamonds);
}

void SkyForceWindow::Refresh() {
  // Nothing is selected until the manager's first `Select`.
  if (!popup.on || !manager_.currentSkyForce) return;
  for (int index = 0; index < std::ssize(manager_.skyForces); ++index) {
    SkyForceBase& node = manager_.skyForces[index];
    // True only at the first draw, when the tile does not exist yet. The callback refers to the
    // node inside the manager's vector, which therefore has to keep its size.
    if (index == nodes_.size()) nodes_.Add([this, &node] { manager_.Select(node); });
    nodes_[index].Refresh(node);
    nodes_[index].selectFrame.SetActive(&node == manager_.currentSkyForce);
  }
  DetailRefresh(*manager_.currentSkyForce);
}

void SkyForceWindow::DetailRefresh(const SkyForceBase& node) {
  DrawLook(node, background, icon);
  t_Name.text = Title(node);
  t_Descript.text = Localize(kDescriptions.at(Code(node.type)));
  t_Level.text = "Lv." + std::to_string(node.level);
  t_CurrentOption.text = BonusText(node, node.level);

  const bool finished = node.level >= node.maxLevel;
  maxLevelButton.SetActive(finished);
  nextOption.SetActive(!finished);
  // For a finished node this text goes one level past the maximum, but its panel is hidden.
  t_NextOption.text = BonusText(node, node.level + 1);
  stoneIcon_.picture = stones_.image.picture;
  t_ConsomeSkyStone.text = "1";

  // Finished takes precedence, so the two covering panels never show together. A locked node
  // always has a prerequisite, which makes the dereference below valid. If level 5 is needed and
  // the previous node has 3, the text names that node and 5.
  const bool locked = !finished && !node.Unlocked();
  conditionButton.SetActive(locked);
  levelUpButton.SetActive(!locked);
  if (locked)
    t_Condition.text = Localize("SkyForce_Needs", Title(*node.conditionSkyForce), node.conditionLevel);
}

void SkyForceWindow::SlideDetailIn() {
  // Finishing the running slide first keeps a quick second selection from starting on a
  // half-faded, shifted panel.
  slide_.Complete();
  slide_ = detail.Sequence()
               .RealTime()
               .Then(detail.From(detail.alpha, 0, kFadeSeconds))
               .With(detail.From(detail.offset, kBelow, kSlideSeconds));
}

}  // namespace game
