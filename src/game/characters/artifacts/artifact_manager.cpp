/*
 * Loads the artifact table from the settings and the player's levels and copies from the save
 * file, then spends copies on random level-ups, draws new ones for diamonds and takes spare ones
 * back. An action makes its checks first, then changes the numbers, stores them and updates the
 * window. Summons, and attempts that end above `kValuableAbove`, also request the delayed save,
 * and while that is pending `MayAct` skips the token check. The sum of all levels decides which
 * synergies are on.
 */
#include "game/characters/artifacts/artifact_manager.h"

#include <algorithm>

#include "game/characters/artifacts/artifact_window.h"
#include "game/characters/totals/ability_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/materials.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/inventory/tally.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/engine/random.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Above this level an attempt is worth a token check, a log entry and a save on the server.
constexpr int kValuableAbove = 20;
// From this level on, copies can be returned.
constexpr int kTopLevel = 200;
constexpr int kDiamondsPerReturnedCopy = 500;
// Rolls run from 0 to this number, so a chance of 1000 cannot fail.
constexpr int kHighestRoll = 1000;
constexpr double kSaveDelaySeconds = 3;

struct Summon {
  int diamonds, count;
  const char* question;
};
// The index is the `code` given to `SpawnArtifact`. Eleven copies cost as much as ten single
// summons.
constexpr std::array<Summon, 2> kSummons{{{500, 1, "Artifact_5"}, {5000, 11, "Artifact_6"}}};

const std::string& SaveFile() { return DataManager::instance().playrecordSaveFile; }

void SaveAmount(const Artifact& artifact) {
  storage::Save(SaveFile(), artifact.amountSaveKey, artifact.amount);
}

// Goes by `kTopLevel`, whereas `Finished` goes by the number of chances in the settings. The two
// agree only while the settings give exactly 200 chances.
bool HasSpareCopies(const Artifact& artifact) { return artifact.level >= kTopLevel && artifact.amount > 0; }

Item_Ability_Type KindOf(const json::Value& name) {
  return MemberNamed<Item_Ability_Type>(name.AsText()).value();
}

// The settings give one chance for each band of levels.
std::vector<int> ChancesFrom(const json::Value& bands) {
  std::vector<int> chances;
  // `resize` fills only the new places, so each band covers the levels from the end of the
  // previous one up to its own `below`. Bands below 3 with 900 and below 5 with 500 give 900, 900,
  // 900, 500, 500. The bands must ascend, since a smaller `below` would cut the list short.
  for (const json::Value& band : bands.items()) chances.resize(band["below"].AsInt(), band["chance"].AsInt());
  return chances;
}

}  // namespace

ArtifactManager::ArtifactManager() : saveDelay(kSaveDelaySeconds) {
  const json::Value settings = content::Settings("artifacts");
  const std::vector<int> chances = ChancesFrom(settings["probability"]);
  for (const json::Value& entry : settings["artifacts"].items()) {
    // The place in the settings becomes the code, and the code names the save keys. Moving an
    // entry, or inserting one before it, would give its saved level and copies to another
    // artifact.
    const int code = static_cast<int>(artifacts.size());
    artifacts.push_back({.name = entry["name"].AsText(),
                         .localizedKey = entry["localizedKey"].AsText(),
                         .descript = entry["AbilityType"].AsText(),
                         .icon = entry["icon"].AsText(),
                         .AbilityType = KindOf(entry["AbilityType"]),
                         .growValue = entry["growValue"].AsFloat(),
                         .probability = chances,
                         .levelSaveKey = "ArtifactLevel_" + std::to_string(code),
                         .amountSaveKey = "ArtifactAmount_" + std::to_string(code),
                         .artifactCode = code});
  }
  std::vector<std::string> gradeIcons;
  for (const json::Value& entry : settings["synergys"].items()) {
    synergys.push_back(
        {KindOf(entry["abilityType"]), entry["abilityValue"].AsDouble(), entry["levelCondition"].AsInt()});
    gradeIcons.push_back(entry["gradeIcon"].AsText());
  }
  window_ = std::make_unique<ArtifactWindow>(*this, std::move(gradeIcons));
}

ArtifactManager::~ArtifactManager() = default;

void ArtifactManager::OnCreated() {
  for (Artifact& artifact : artifacts) {
    // A garbled save must not leave a level below the first, which no chance belongs to.
    artifact.level = std::max(storage::Load(SaveFile(), artifact.levelSaveKey, 0), 0);
    artifact.amount = std::max(storage::Load(SaveFile(), artifact.amountSaveKey, 0), 0);
  }
  // Takes the loaded levels as the baseline, so that the next `SynergyRefresh` does not play the
  // effect for synergies reached in an earlier session.
  prevSynergyLevel = CountSynergies();
}

void ArtifactManager::Open() {
  if (window_->popup.on) return;
  CloseMainMenu();
  ExceedCheck();
  window_->popup.Open();
  // The window ignores `Refresh` unless its popup is on, so this has to follow `popup.Open`.
  window_->Refresh();
  BackStack::PushBackStack(this, &ArtifactManager::Close);
}

void ArtifactManager::Close() {
  window_->popup.Close();
  window_->popup.DirectClose();
  BackStack::NormalPopBackStack(this, &ArtifactManager::Close);
}

// A pending save means that the token was checked a moment ago.
bool ArtifactManager::MayAct(bool valuable) const {
  if (!device::InternetReachable()) {
    Toast("Artifact_1");
    return false;
  }
  if (!valuable || GetSaveChecking()) return true;
  Debug::Log("토큰 체크");
  return DataManager::instance().TokenCheck();
}

void ArtifactManager::LevelUp(Artifact& artifact) {
  if (artifact.Finished() || !MayAct(artifact.level > kValuableAbove)) return;
  if (artifact.amount <= 0) return Toast("Artifact_3", Localize(artifact.localizedKey));

  // The attempt costs its copy whether it succeeds or fails.
  --artifact.amount;
  // The chance is that of the level before the attempt. The `Finished` check above keeps the index
  // within the list.
  const bool success = engine::RandomInt(0, kHighestRoll + 1) <= artifact.probability.at(artifact.level);
  SoundManager::instance().Play(success ? BlackSmithsManager::successSound : BlackSmithsManager::failedSound);
  Toast(success ? "Artifact_2" : "Artifact_28");
  if (success) {
    ++artifact.level;
    // The synergies are brought up to date first, so that `SetAll` runs with a newly reached one
    // already on.
    SynergyRefresh();
    AbilityManager::instance().SetAll();
    if (artifact.level > kValuableAbove)
      LogManager::InsertLog("아티팩트 강화 성공", {{"아티팩트", artifact.name}});
    // This level may be the top one, which turns the copies still held into spare ones and brings
    // up the return button.
    ExceedCheck();
  }

  storage::Save(SaveFile(), artifact.levelSaveKey, artifact.level);
  SaveAmount(artifact);
  window_->PlayResult(artifact, success);
  window_->Refresh();
  // This looks at the level after the attempt. A success at level 20 needed no token check, but it
  // leads to 21 and so requests a save, while a failure at 20 does not.
  if (artifact.level > kValuableAbove) saveDelay.Request();
}

void ArtifactManager::SpawnArtifact(int code) {
  if (noMaxLevelArtifactsCode().empty()) return Toast("Artifact_AllFinished");
  if (code < 0 || code >= std::ssize(kSummons)) return;
  const Summon summon = kSummons[code];
  Confirm(Localize("Artifact_4"), Localize(summon.question),
          [this, summon] { _SpawnArtifact(summon.diamonds, summon.count); });
}

void ArtifactManager::_SpawnArtifact(int consomeDia, int artifactCount) {
  // Draws change only the amounts, never the levels, so one pool serves the whole batch. The same
  // code can be drawn more than once.
  const std::vector<int> pool = noMaxLevelArtifactsCode();
  const auto belowTop = [](const Artifact& artifact) { return artifact.level < kTopLevel; };
  if (pool.empty() || std::ranges::none_of(artifacts, belowTop)) return Toast("Artifact_7");
  if (!MayAct(true)) return;
  GoodsManager& wallet = GoodsManager::instance();
  if (!wallet.Goods_Compare(Goods::Diamond, consomeDia)) return Toast("Artifact_8");

  // Every check that can refuse the summon stands above this line, so a refusal costs nothing.
  wallet.Goods_Decrease(Goods::Diamond, consomeDia, true);
  std::vector<Materials> drawn;
  for (int draw = 0; draw < artifactCount; ++draw) {
    const int code = pool[engine::RandomInt(0, static_cast<int>(pool.size()))];
    ++artifacts[code].amount;
    SaveAmount(artifacts[code]);
    Tally(drawn, code);
  }

  window_->Refresh();
  BoxItemManager::instance().AddArtifactView(drawn);
  LogManager::InsertLog("아티팩트 소환", {{"수량", artifactCount}});
  saveDelay.Request();
  ExceedCheck();
}

std::vector<int> ArtifactManager::noMaxLevelArtifactsCode() const {
  std::vector<int> codes;
  for (const Artifact& artifact : artifacts) {
    if (!artifact.Finished()) codes.push_back(artifact.artifactCode);
  }
  return codes;
}

std::int64_t ArtifactManager::ExceedDiamonds() const {
  // Counted in 64 bits, because at 500 diamonds each, about 4.3 million copies would already
  // overflow a 32-bit result.
  std::int64_t copies = 0;
  for (const Artifact& artifact : artifacts) {
    if (HasSpareCopies(artifact)) copies += artifact.amount;
  }
  return copies * kDiamondsPerReturnedCopy;
}

void ArtifactManager::ExceedCheck() {
  const std::int64_t diamonds = ExceedDiamonds();
  window_->t_ExceedReturn.text = GameSystem::Comma_Set(static_cast<double>(diamonds));
  window_->exceedReturnButton.SetActive(diamonds > 0);
}

void ArtifactManager::ExceedReturn() {
  // The sum must be taken before the loop, which clears the amounts that it is made from.
  const std::int64_t diamonds = ExceedDiamonds();
  if (diamonds <= 0) return Toast("Artifact_10");

  for (Artifact& artifact : artifacts) {
    if (!HasSpareCopies(artifact)) continue;
    artifact.amount = 0;
    SaveAmount(artifact);
  }
  GoodsManager::instance().Goods_Increase(Goods::Diamond, diamonds, true);
  ExceedCheck();
  LogManager::InsertLog("아티팩트 다이아 환급", {{"다이아 개수", diamonds}});
  Toast("Artifact_9");
}

// Switches on those that the levels have reached.
int ArtifactManager::CountSynergies() {
  const int total = GetTotalLevel();
  int count = 0;
  // Climbs from the placeholder at index 0 and stops at the first condition not met, which is why
  // the list must ascend. With conditions 0, 10 and 30, a total of 12 gives a count of 1. Nothing
  // is switched off here.
  while (count + 1 < std::ssize(synergys) && synergys[count + 1].levelCondition <= total)
    synergys[++count].isOn = true;
  return count;
}

void ArtifactManager::SynergyRefresh() {
  const int count = CountSynergies();
  // `exchange` stores the new count and hands back the old one, so the effect plays only when the
  // count has risen.
  if (count > std::exchange(prevSynergyLevel, count)) window_->synergyLevelUpEffect.Play();
  window_->Refresh();
}

int ArtifactManager::GetTotalLevel() const {
  int total = 0;
  for (const Artifact& artifact : artifacts) total += artifact.level;
  return total;
}

int ArtifactManager::GetMaxLevel() const {
  int total = 0;
  for (const Artifact& artifact : artifacts) total += artifact.MaxLevel();
  return total;
}

}  // namespace game
