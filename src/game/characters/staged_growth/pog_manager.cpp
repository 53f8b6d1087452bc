/*
 * Runs the staged growth track: loads its lines from settings and the save file, sells levels for
 * gold and moves to the next stage when the lines are full. A line's price is cached in
 * consomeGold and depends on its level, the stage and the chosen multiple, so a change to any of
 * these has to be followed by AllRefresh. AlertRefresh reads those cached prices and therefore
 * comes after it. Drawing is left to POGWindow.
 */
#include "game/characters/staged_growth/pog_manager.h"

#include "game/characters/staged_growth/pog_window.h"
#include "game/characters/totals/ability_manager.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kStageKey = "POGStage";
constexpr std::int64_t kFirstPrice = 100, kPriceRise = 10;
// A stage starts at the price that so many levels of the one before would have reached.
constexpr std::int64_t kPricedLevelsPerStage = 5000;

const std::string& SaveFile() { return DataManager::instance().playrecordSaveFile; }

// Of `count` levels, starting with the step up from `level`.
std::int64_t Price(int stage, int level, std::int64_t count) {
  // Each level costs 10 more than the one before. At stage 0 and level 0 the first costs 100 and
  // ten cost 10 * 100 + 10 * 10 * 9 / 2 = 1450; at stage 1 the first already costs 50100.
  const std::int64_t first = (level + kPricedLevelsPerStage * stage) * kPriceRise + kFirstPrice;
  return count * first + kPriceRise * count * (count - 1) / 2;
}

}  // namespace

std::int64_t POG::Bonus(int stage) const {
  // Widened before multiplying, so the product is formed in 64 bits. With growth values 2 and 3, a
  // first stage of 100 levels and level 5 in the second, the bonus is 15 + 200 = 215.
  std::int64_t bonus = std::int64_t{stageGrowValues.at(stage)} * level;
  for (int finished = 0; finished < stage; ++finished)
    bonus += std::int64_t{stageGrowValues[finished]} * stageMaxLevel.at(finished);
  return bonus;
}

POGManager::POGManager() {
  const json::Value settings = content::Settings("staged_growth");
  maxStage = settings["maxStage"].AsInt();
  for (const json::Value& line : settings["pogs"].items()) {
    // An ability name that the enum does not know throws here, at startup.
    pogs.push_back({.ability_Type = MemberNamed<Item_Ability_Type>(line["ability_Type"].AsText()).value(),
                    .stageGrowValues = line["stageGrowValues"].AsInts(),
                    .stageMaxLevel = line["stageMaxLevel"].AsInts(),
                    .saveKey = line["saveKey"].AsText()});
  }
  // Comes after the lines are filled, because the window's rows keep references to the elements of
  // `pogs`. Adding or removing lines later could leave those references dangling.
  window_ = std::make_unique<POGWindow>(*this, settings["multiples"].AsInts());
}

// Defined here, where POGWindow is a complete type, since the unique_ptr has to delete it.
POGManager::~POGManager() = default;

void POGManager::OnCreated() {
  // The stage indexes the per-stage lists of the lines, so a stored value is held between 0 and
  // maxStage, and those lists need an entry for each stage in that range.
  stage = std::clamp(storage::Load(SaveFile(), kStageKey, 0), 0, maxStage);
  for (POG& line : pogs) line.level = storage::Load(SaveFile(), line.saveKey, 0);
}

void POGManager::OnFirstFrame() {
  // The loaded levels need prices before the alert can be judged. MaxLevelCheck then catches a
  // save in which the lines were already full.
  AllRefresh();
  MaxLevelCheck();
  AlertRefresh();
}

void POGManager::Open() {
  if (window_->popup.on) return;
  CloseMainMenu();
  // The whole bag is closed, since its canvas alone would leave the main screen switched off.
  if (InventoryManager& bag = InventoryManager::instance(); bag.IsOpen()) bag.InventoryOff();
  ShowFieldCamera(false);
  window_->popup.Open();
  // Has to follow the opening, because the window skips its redraw while the popup is closed.
  AllRefresh();
  BackStack::PushBackStack(this, &POGManager::Close);
}

void POGManager::Close() {
  if (!window_->popup.on) return;
  // With the bag open, the field camera stays off and the UI camera is disabled instead.
  if (InventoryManager::instance().IsOpen()) {
    GameSystem::instance().uiCamera.SetEnabled(false);
  } else {
    ShowFieldCamera(true);
  }
  window_->popup.Close();
  BackStack::NormalPopBackStack(this, &POGManager::Close);
}

int POGManager::LevelsToBuy(const POG& line) const {
  // Caps a purchase at the end of the stage: at level 95 of 100 a multiple of 10 buys 5. A line at
  // or above its limit gets 0.
  return std::clamp(line.stageMaxLevel.at(stage) - line.level, 0, levelUpMultiple);
}

void POGManager::LevelUp(POG& line) {
  GoodsManager& wallet = GoodsManager::instance();
  if (IsFull(line) || !wallet.Goods_Compare(Goods::Gold, line.consomeGold)) return;

  wallet.Goods_Decrease(Goods::Gold, line.consomeGold, true);
  // The gold spent above was priced from the same level and multiple, so LevelsToBuy still yields
  // the count that was paid for. Changing the level before paying would break that match.
  line.level += LevelsToBuy(line);
  Save(line);
  AllRefresh();
  MaxLevelCheck();
  AbilityManager::instance().SetAll();
  SoundManager::instance().Play(BlackSmithsManager::successSound);
  GuideQuestManager::instance().Report(GuideQuestType::신의힘, TotalLevel());
  // Finds the row by the line's position in `pogs`, so `line` must be an element of that vector
  // and not a copy.
  window_->lines[static_cast<int>(&line - pogs.data())].levelUpEffect.Play();
  AlertRefresh();
}

void POGManager::MultipleTap(int multiple) {
  levelUpMultiple = multiple;
  AllRefresh();
  AlertRefresh();
}

void POGManager::MaxLevelCheck() {
  if (stage >= maxStage || !std::ranges::all_of(pogs, [this](const POG& line) { return IsFull(line); }))
    return;
  // Does nothing on the last stage, where full lines simply stay full. Resetting the levels loses
  // no bonus, because Bonus and TotalLevel count a finished stage in full.
  storage::Save(SaveFile(), kStageKey, ++stage);
  for (POG& line : pogs) {
    line.level = 0;
    Save(line);
  }
  AllRefresh();
  window_->stageUpEffect.Play();
  AlertRefresh();
}

void POGManager::AllRefresh() {
  // A full line has 0 levels to buy and so a price of 0, which any wallet can pay. That is why
  // LevelUp and AlertRefresh test IsFull separately.
  for (POG& line : pogs) line.consomeGold = Price(stage, line.level, LevelsToBuy(line));
  window_->Refresh();
}

void POGManager::AlertRefresh() {
  window_->entry.SetAlert(std::ranges::any_of(pogs, [this](const POG& line) {
    return !IsFull(line) && GoodsManager::instance().Goods_Compare(Goods::Gold, line.consomeGold);
  }));
}

int POGManager::TotalLevel() const {
  int total = 0;
  for (const POG& line : pogs) {
    total += line.level;
    for (int finished = 0; finished < stage; ++finished) total += line.stageMaxLevel.at(finished);
  }
  return total;
}

void POGManager::Save(const POG& line) const { storage::Save(SaveFile(), line.saveKey, line.level); }

}  // namespace game
