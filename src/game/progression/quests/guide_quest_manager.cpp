/*
 * Keeps the guide quest's step index and progress value, stores both in the play record and draws
 * them in a box on the main screen. Events come in through `Report`, which drops those of another
 * kind than the current step; `CountValue` then updates and saves the value and redraws through
 * `Refresh`. `Refresh` looks the step up by its index and also sets the kind that `Report`
 * compares with, so it must run after each change of step. A press of the box ends in
 * `RewardButton`, which grants the reward and moves on if the goal is met.
 */
#include "game/progression/quests/guide_quest_manager.h"

#include <fmt/core.h>

#include <array>

#include "game/characters/level/level_system.h"
#include "game/characters/staged_growth/pog_manager.h"
#include "game/inventory/etc_item_slot.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/progression/feature_links.h"
#include "game/progression/quests/guide_step.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kStepKey = "GuideQuest";
constexpr const char* kValueKey = "GuideQuestValue";

struct StepTexts {
  const char* nameSlug;
  const char* goalSlug;
};
// By `GuideQuestType`.
constexpr std::array<StepTexts, 6> kTexts{{
    {.nameSlug = "Guide_GoldBox", .goalSlug = "Guide_GoldBoxGoal"},
    {.nameSlug = "Guide_Growth", .goalSlug = "Guide_GrowthGoal"},
    {.nameSlug = "Guide_LevelUpBox", .goalSlug = "Guide_LevelUpBoxGoal"},
    {.nameSlug = "Guide_Kill", .goalSlug = "Guide_KillGoal"},
    {.nameSlug = "Guide_MainQuest", .goalSlug = "Guide_MainQuestGoal"},
    {.nameSlug = "Guide_Level", .goalSlug = "Guide_LevelGoal"},
}};

const std::string& Record() { return DataManager::instance().playrecordSaveFile; }

// Each kind not named here falls through to the main quest's index, so this is meant only for
// kinds that are not `counted`; `Refresh` checks that before it calls.
int LiveValue(GuideQuestType type) {
  if (type == GuideQuestType::신의힘) return POGManager::instance().TotalLevel();
  if (type == GuideQuestType::레벨달성) return LevelSystem::instance().level;
  return QuestManager::instance().currentMainQuest;
}

// The other three kinds open nothing, so a press before their goal is met only redraws the box.
void OpenPlaceOf(GuideQuestType type) {
  if (type == GuideQuestType::골드상자사용) FeatureLinks::Consumable(EtcItems::골드상자);
  if (type == GuideQuestType::레벨업상자사용) FeatureLinks::Consumable(EtcItems::희귀레벨업상자);
  if (type == GuideQuestType::신의힘) FeatureLinks::StagedGrowth();
}

}  // namespace

// Members are built in this order, and the later ones take `panel` or `button` as their parent, so
// those two must stay ahead of them.
struct GuideQuestManager::Box {
  ui::Panel panel{MainScreen(), "guide", "progression/GuideQuest.qml"};
  ui::Button button{panel, "box", [] { GuideQuestManager::instance().RewardButton(); }};
  ui::Text t_QuestNumber{button, "t_QuestNumber"};
  ui::Text t_QuestName{button, "t_QuestName"};
  ui::Text t_QuestContent{button, "t_QuestContent"};
  EtcItemSlot reward{button, "reward"};
  ui::Panel alertEffect{button, "glow", ui::kHidden};
};

GuideQuestManager::GuideQuestManager() : box_(std::make_unique<Box>()) {
  // The reward is the likeliest place for a finger that wants to claim it.
  box_->reward.onClick = box_->button.onClick;
  SaveModeManager::instance().guideQuest = box_->panel;
}

GuideQuestManager::~GuideQuestManager() = default;

ui::Widget& GuideQuestManager::guideQuest() { return box_->panel; }

void GuideQuestManager::OnCreated() {
  currentQuest = storage::Load(Record(), kStepKey, 0);
  currentValue = storage::Load(Record(), kValueKey, 0);
  // Set here so that an event reported before the first `Refresh` is compared with the stored step
  // and not with the field's initial kind.
  currentQuestType = GuideStep::At(currentQuest).type;
}

void GuideQuestManager::Report(GuideQuestType type, int count) {
  if (type == currentQuestType) CountValue(count);
}

void GuideQuestManager::CountValue(int count) {
  const GuideStep step = GuideStep::At(currentQuest);
  // A counted kind adds up and stops at the target: at 18 of 20, a report of 5 gives 20. For the
  // others `count` replaces the value, and `Refresh` then reads the live total anyway.
  currentValue = step.counted() ? std::min(currentValue + count, step.target) : count;
  storage::Save(Record(), kValueKey, currentValue);
  Refresh();
}

void GuideQuestManager::Refresh() {
  const GuideStep step = GuideStep::At(currentQuest);
  currentQuestType = step.type;
  // Read afresh each time, so a level or main quest reached during earlier steps counts as soon as
  // its own step comes up.
  if (!step.counted()) currentValue = LiveValue(step.type);
  const bool met = currentValue >= step.target;

  // Main quests are shown by their number, which is one more than their index.
  const int shift = step.type == GuideQuestType::메인퀘스트달성 ? 1 : 0;
  // The enum's value is the index, so a new kind needs its row at the same position; `at` throws
  // for an index past the end.
  const StepTexts& texts = kTexts.at(static_cast<int>(step.type));
  box_->t_QuestNumber.text = Localize("Guide_Number", currentQuest + 1);
  box_->t_QuestName.text = Localize(texts.nameSlug);
  box_->t_QuestContent.text =
      fmt::format("{} <color={}>({}/{})</color>", Localize(texts.goalSlug, step.target + shift),
                  met ? "green" : "red", currentValue + shift, step.target + shift);
  box_->alertEffect.SetActive(met);
  box_->reward.Set(step.reward.type, step.reward.count);
}

void GuideQuestManager::RewardButton() {
  // Brings a live value up to date before it decides between claim and link.
  Refresh();
  const GuideStep step = GuideStep::At(currentQuest);
  if (currentValue < step.target) return OpenPlaceOf(step.type);

  InventoryManager::instance().EtcItem_Incerease(step.reward.type, step.reward.count, true);
  BoxItemManager::instance().AddEtcItemView(EtcBoxType::퀘스트,
                                            {{Code(step.reward.type), step.reward.count}});
  ++currentQuest;
  // Progress does not carry over: the 20 kills of step 0 would otherwise meet the 10 gold boxes of
  // step 1 at once. Both numbers are saved, since a new step stored with the old value would load
  // as progress.
  currentValue = 0;
  storage::Save(Record(), kStepKey, currentQuest);
  storage::Save(Record(), kValueKey, currentValue);
  Refresh();
}

}  // namespace game
