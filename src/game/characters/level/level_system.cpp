/*
 * Holds the level and the experience and turns kills into level-ups. OnEnemyKilled and DecreaseExp
 * change `exp` and end in UpdateXP, which calls LevelUp for each threshold passed, saves the
 * experience and redraws the bar. LevelUp raises the character's and the family's level, grants
 * points, and tells the gates, the rewards and other managers. The thresholds come from expList,
 * where entry level - 1 is the total at which a level begins. AllRefresh repeats the notices and
 * redraws for the present level without granting points.
 */
#include "game/characters/level/level_system.h"

#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/characters/level/portrait.h"
#include "game/characters/stats/status_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/goods_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/progression/shop/pass_package_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/progress/level_dbs.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/engine/effect.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr int kLevelsPerPassStep = 10;
constexpr int kLastLevelOfFirstPass = 100;
constexpr int kFarmingTutorialLevel = 30;

class LevelUpBanner : public Banner {
 public:
  explicit LevelUpBanner(ui::Widget& parent) : Banner(parent, "levelUp", "characters/LevelUpBanner.qml") {}

  void Play(int level) {
    t_Level.text = "Lv. " + std::to_string(level);
    Flash(kShortStay, true);
  }

 private:
  ui::Text t_Level{*this, "t_Level"};
};

// The experience, in all, at which a level begins.
std::int64_t StartOf(int level) { return ExpDB::instance().expList.at(level - 1); }

}  // namespace

struct LevelSystem::Hud {
  ui::Panel badge{GameSystem::instance().infomationLeftBar, "level", "characters/LevelBadge.qml"};
  ui::Text t_level{badge, "t_level"};
  ui::Panel experience{MainScreen(), "experience", "characters/ExperienceBar.qml"};
  ui::Image xpBar{experience, "xpBar"};
  ui::Text t_exp{experience, "t_exp"};
  LevelUpBanner alert{GameSystem::instance().alerts};
};

LevelSystem::LevelSystem() : hud_(std::make_unique<Hud>()) { object().Add<Portrait>(hud_->badge); }

LevelSystem::~LevelSystem() = default;

void LevelSystem::OnCreated() {
  const DataManager& data = DataManager::instance();
  // Levels count from 1; a 0 would make StartOf look up entry -1.
  level = std::max(1, storage::Load(data.characterSaveFile, "Level", 1));
  exp = storage::Load<std::int64_t>(data.frequentSaveFile, "Exp", 0);
  // The level is saved at once and the experience only now and then, so a crash can leave it behind.
  if (BelowCap()) exp = std::max(exp, StartOf(level));
  levelUp_Effect = engine::AddEffect(PlayerController::instance().object(), "level_up");
  DrawBar();
  LevelRefresh();
}

void LevelSystem::OnFirstFrame() {
  AchivementManager::instance().SetLevel(level);
  Debug::Log("레벨 초기화 완료");
  RefreshLimits();
}

// One short of the table's length, so StartOf(level + 1) exists for each level below the cap: with
// 100 entries the cap is 99, and level 98 looks up entry 98.
bool LevelSystem::BelowCap() const { return level < std::ssize(ExpDB::instance().expList) - 1; }

void LevelSystem::OnEnemyKilled(std::int64_t amount) {
  // Clips the gain to the room left, as adding beyond the largest 64-bit value would overflow.
  if (BelowCap()) exp += std::min(amount, std::numeric_limits<std::int64_t>::max() - exp);
  UpdateXP();
}

void LevelSystem::DecreaseExp(float decreaseRate) {
  // A level beyond the table has no span to take a share of.
  if (level < std::ssize(ExpDB::instance().expList)) {
    const float loss = static_cast<float>(StartOf(level + 1) - StartOf(level)) * decreaseRate;
    const auto have = static_cast<float>(exp - StartOf(level));
    // The loss stops at the start of the level, so no level is lost. In a level from 1000 to 1500
    // with 1200 held, a rate of 0.1 takes 50 and leaves 1150, while 0.5 would take 250 and leaves
    // 1000.
    exp = loss < have ? exp - engine::Saturate<std::int64_t>(loss) : StartOf(level);
  }
  UpdateXP();
}

void LevelSystem::UpdateXP() {
  // Tested once before the loop, so the gain that reaches the cap is still saved. One large gain
  // can pass several levels.
  if (BelowCap()) {
    while (BelowCap() && StartOf(level + 1) <= exp) LevelUp();
    FrequentDataManager::Save("Exp", exp, FrequentDataManager::frequentSaveFile());
  }
  DrawBar();
}

void LevelSystem::LevelUp() {
  ++level;
  QuestCount::Level(level);
  if (levelUp_Effect) levelUp_Effect->Restart();
  hud_->alert.Play(level);
  SoundManager::instance().Play("level_up");

  DataManager& data = DataManager::instance();
  // Raised before RefreshLevelRewards, whose gates for the family's level compare against it.
  ++data.totalLevel;
  data.currentCharacter().level = level;
  storage::Save(data.characterSaveFile, "Level", level);
  StatusManager::instance().GrantPoint(level);
  // The skill points are looked up by the level just reached, without the - 1 that StartOf uses.
  GoodsManager::instance().Goods_Increase(Goods::SkillPoint, ExpDB::instance().skillPoints.at(level), true);

  LevelRefresh();
  RefreshLevelRewards();
  AbilityManager::instance().SetAll();
  LogManager::InsertLog("캐릭터 레벨업",
                        {{"가문 레벨 : ", data.totalLevel}, {"레벨", std::to_string(level)}});
  TellFeatures();
}

void LevelSystem::AllRefresh() {
  RefreshLevelRewards();
  TellFeatures();
  DrawBar();
  LevelRefresh();
}

// The gates, and whatever pays for reaching a level.
void LevelSystem::RefreshLevelRewards() const {
  RefreshLimits();
  AchivementManager::instance().SetLevel(level);
  // The passes are redrawn at each tenth level: 100 refreshes the first package, 110 the second,
  // and both refresh the third.
  if (level % kLevelsPerPassStep == 0) {
    PassPackageManager& passes = PassPackageManager::instance();
    (level <= kLastLevelOfFirstPass ? passes.growPackage : passes.growPackage_2).Refresh();
    passes.growPackage_3.Refresh();
  }
  EventManager& events = EventManager::instance();
  for (const auto& event : events.Events) event->AlertCheck();
  events.AlertCheck();
}

void LevelSystem::TellFeatures() const {
  // LevelUp rises one level at a time, so a gain of several levels still meets this one exactly.
  if (level == kFarmingTutorialLevel) FarmingFieldManager::instance().TutorialOpen();
  GuideQuestManager::instance().Report(GuideQuestType::레벨달성, level);
  DailyMissionManager::instance().LimitLevelCheck();
  // A new level can enter or leave a blessing's band.
  CubeOriginBlessManager::instance().IconRefresh();
}

void LevelSystem::LevelRefresh() { hud_->t_level.text = std::to_string(level); }

// exp_Percent is a share of the level, not a percentage: 1200 between 1000 and 1500 gives 0.4,
// shown as 40 percent. At the cap the bar is empty.
void LevelSystem::DrawBar() {
  exp_Percent = 0;
  if (BelowCap()) {
    const float span = static_cast<float>(StartOf(level + 1)) - static_cast<float>(StartOf(level));
    exp_Percent = static_cast<float>(exp - StartOf(level)) / span;
  }
  hud_->xpBar.fill = exp_Percent;
  hud_->t_exp.text = text::Fixed(exp_Percent * 100, 4) + "%";
}

bool LevelSystem::LevelLimitCheck(LimitLevelType type, int limit) const {
  if (type == LimitLevelType::레벨) return level >= limit;
  // A quest limit gets false here; LevelLimitItem::Refresh compares that one itself.
  return type == LimitLevelType::가문레벨 && DataManager::instance().totalLevel >= limit;
}

// The list lasts for the run, because gates are made before this manager is.
std::vector<engine::Handle<LevelLimitItem>>& LevelSystem::levelLimits() {
  return engine::Use<std::vector<engine::Handle<LevelLimitItem>>>();
}

void LevelSystem::RefreshLimits() {
  // The handle of a gate that is gone reads as null, and such entries have to leave before the
  // loop dereferences them.
  std::erase(levelLimits(), nullptr);
  for (const engine::Handle<LevelLimitItem>& gate : levelLimits()) gate->Refresh();
}

}  // namespace game
