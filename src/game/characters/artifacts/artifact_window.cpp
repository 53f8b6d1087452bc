/*
 * Shows the state of `ArtifactManager` and passes button presses back to it. The manager changes
 * its numbers and then calls `Refresh` or `PlayResult`, so the window holds no levels or amounts
 * of its own. Cards are made by the first `Refresh` with the popup open, and later ones rewrite
 * only the texts, tints and buttons that depend on the state.
 */
#include "game/characters/artifacts/artifact_window.h"

#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr ui::Color kNoCopy{1, 0.36f, 0.33f}, kHasCopy{0.45f, 0.9f, 0.4f};
constexpr ui::Color kConditionMet{122 / 255.f, 189 / 255.f, 233 / 255.f};
constexpr ui::Color kSynergyOn{210 / 255.f, 226 / 255.f, 226 / 255.f};
constexpr ui::Color kSynergyOff{0.46f, 0.48f, 0.58f};

}  // namespace

ArtifactCard::ArtifactCard(ui::Widget& parent, std::string name, Artifact& artifact)
    : Panel(parent, std::move(name)),
      artifact_(artifact),
      levelUpButton(*this, "levelUp", [&artifact] { ArtifactManager::instance().LevelUp(artifact); }) {
  // What does not depend on the level or the amount is set once here, and `Refresh` leaves it
  // alone.
  icon.picture = artifact.icon;
  t_Name.text = Localize(artifact.localizedKey);
  t_MaxLevel.text = GameSystem::Comma_Set(artifact.MaxLevel());
  t_Descript.text = Localize(artifact.descript);
  t_Probability.text = Localize("Reinforce_8");
}

void ArtifactCard::Refresh() {
  const bool finished = artifact_.Finished();
  // A finished artifact has no entry for its level, and `at` would throw. The factor turns per
  // mille into percent, so 250 is shown as 25.
  const float chance = finished ? 0 : static_cast<float>(artifact_.probability.at(artifact_.level)) * 0.1f;
  t_Level.text = GameSystem::Comma_Set(artifact_.level);
  t_DescriptValue.text = "<color=#FFBA00>" + GameSystem::FloatToString(artifact_.Percent()) + "%</color>";
  t_ProbabilityValue.text = "<color=#D14444>" + GameSystem::FloatToString(chance) + "%</color>";
  t_Amount.text = std::to_string(artifact_.amount) + " / 1";
  t_Amount.tint = artifact_.amount > 0 ? kHasCopy : kNoCopy;
  t_Amount.SetActive(!finished);
  levelUpButton.SetActive(!finished);
  maxButton.SetActive(finished);
}

// Hides the opposite effect first, so that quick attempts do not show a success and a failure
// together.
void ArtifactCard::PlayResult(bool success) {
  (success ? failedEffect : successEffect).Hide();
  (success ? successEffect : failedEffect).Play();
}

ArtifactWindow::ArtifactWindow(ArtifactManager& manager, std::vector<std::string> gradeIcons)
    : entry("artifacts", [&manager] { manager.Open(); }),
      popup(Windows(), "artifacts", "characters/Artifacts.qml"),
      exceedReturnButton(
          popup, "exceedReturn", [&manager] { manager.ExceedReturn(); }, ui::kHidden),
      manager_(manager),
      synergyGradeIcons(std::move(gradeIcons)),
      summonOne_(popup, "summonOne", [&manager] { manager.SpawnArtifact(0); }),
      summonEleven_(popup, "summonEleven", [&manager] { manager.SpawnArtifact(1); }),
      close_(popup, "close", [&manager] { manager.Close(); }) {}

// Cards are added in the order of `artifacts`, so a card's index is its artifact's code. Each card
// refers to its artifact in place, so that vector must not reallocate once cards exist.
void ArtifactWindow::Refresh() {
  if (!popup.on) return;
  while (cards_.size() < std::ssize(manager_.artifacts)) cards_.Add(manager_.artifacts[cards_.size()]);
  for (ArtifactCard& card : cards_) card.Refresh();
  RefreshSynergies();
}

void ArtifactWindow::RefreshSynergies() {
  int active = 0;
  // The placeholder gets no row, so row `index` shows synergy `index + 1`: five synergies make
  // four rows.
  synergies_.Resize(static_cast<int>(manager_.synergys.size()) - 1);
  for (int index = 0; index < synergies_.size(); ++index) {
    const ArtifactManager::ArtifactSynergy& synergy = manager_.synergys[index + 1];
    SynergyRow& row = synergies_[index];
    row.t_LevelCondition.text = "Lv. " + std::to_string(synergy.levelCondition);
    row.t_SynergyAbility.text =
        AbilityName(synergy.abilityType) + " " + text::Fixed(synergy.abilityValue, 0) + "%";
    row.t_LevelCondition.tint = synergy.isOn ? kConditionMet : kSynergyOff;
    row.t_SynergyAbility.tint = synergy.isOn ? kSynergyOn : kSynergyOff;
    active += synergy.isOn;
  }
  t_MaxLevel.text = GameSystem::Comma_Set(manager_.GetMaxLevel());
  t_TotalLevel.text = GameSystem::Comma_Set(manager_.GetTotalLevel());
  t_SynergyLevel.text = std::to_string(active);
  // The icons were collected along with the synergies, placeholder included, so there is one even
  // when all of them are active.
  synergyGradeIcon.picture = synergyGradeIcons.at(active);
  t_SynergyName.text = Localize("Artifact_SynergyMaster", GameSystem::RomanNumeralConversion(active));
}

void ArtifactWindow::PlayResult(const Artifact& artifact, bool success) {
  // Before the popup is first opened there are no cards to index.
  if (popup.on) cards_[artifact.artifactCode].PlayResult(success);
}

}  // namespace game
