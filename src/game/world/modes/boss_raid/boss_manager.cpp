/*
 * Runs the boss raid from the lobby through the fight to its rewards, and the sweep, which pays
 * out rounds without a fight. Select makes an entry the current boss and scales it to the
 * difficulty; EnterDungeon, RewardProvide and Restart then work on that choice, while the fight
 * itself belongs to the BossMap_Info that DungeonManager holds. A sweep goes from SweepButton
 * through the keypad to Sweep and PaySweep. Some bosses have a daily limit: their fights are
 * counted when they begin, and they cannot be swept.
 */
#include "game/world/modes/boss_raid/boss_manager.h"

#include <algorithm>

#include "game/combat/enemies/enemy_details.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/world/modes/boss_raid/boss_map_info.h"
#include "game/world/modes/boss_raid/boss_screens.h"
#include "platform/content/content.h"
#include "platform/engine/random.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using boss_raid::kDailyLimits;
using Row = BossMonsterDB::BossMonster;

constexpr const char* kIntroSkipKey = "BossIntroSkip";
// The recommended power is a hundredth of the scaled boss's combat power: 50,000 gives 500.
constexpr double kRecommendedShare = 0.01;
constexpr int kRewards = 5;
// A roll from 0 to 100, both included.
constexpr int kRollEnd = 101;

const std::string& Record() { return DataManager::instance().playrecordSaveFile; }
std::vector<Row>& Rows() { return BossMonsterDB::instance().bossMonsters; }
InventoryManager& Bag() { return InventoryManager::instance(); }
std::int64_t Held(EtcItems item) { return EtcItemDB::instance().Row(item).count; }

// `k` runs from 1 to kRewards, as in the names of the row's fields; any other value would read
// outside the array.
const Etcitem_Info& RewardOf(const Row& row, int k) {
  const Etcitem_Info* rewards[kRewards] = {&row.reward_1, &row.reward_2, &row.reward_3, &row.reward_4,
                                           &row.reward_5};
  return *rewards[k - 1];
}

std::string LogText(EtcItems item, std::int64_t count) {
  return std::string(NameOf(item)) + " " + std::to_string(count);
}

}  // namespace

BossManager::BossManager() : screens_(std::make_unique<Screens>(*this)) {
  DungeonManager::DefineMode<BossMap_Info>(DungeonType::보스토벌);
}

// Defined here, where Screens is a complete type, as its unique_ptr needs in order to delete it.
BossManager::~BossManager() = default;

void BossManager::OnCreated() {
  const json::Value settings = content::Settings("boss");
  currentBossCode = settings["currentBossCode"].AsInt();
  currentDifficulty = settings["currentDifficulty"].AsInt();
  for (const Row& row : Rows()) screens_->bossList.Add().Set(row.bossCode);

  introSkip = storage::Load(storage::kPreferences, kIntroSkipKey, false);
  screens_->introSkipCheck.SetActive(introSkip);
  for (int limit = 0; limit < boss_raid::kLimitedBosses; ++limit) {
    boss_raid::DailyCount& counter = dailyCounts[limit];
    counter.count = storage::Load(Record(), kDailyLimits[limit].countKey, 0);
    // Remembers whether a reset date was ever stored, because `initTime` is loaded only if there
    // is one.
    counter.dated = storage::KeyExists(Record(), kDailyLimits[limit].resetKey);
    if (counter.dated)
      counter.initTime = storage::Load<text::DateTime>(Record(), kDailyLimits[limit].resetKey);
  }
  // With no rows the upper bound of the clamp would be -1, below the lower one, and there would be
  // no row to scale. With 12 rows, a configured code of 20 becomes 11.
  if (!Rows().empty()) {
    currentBossCode = std::clamp(currentBossCode, 0, bossCount() - 1);
    boss_raid::Scale(currentBoss, currentRow(), currentDifficulty);
  }
}

const BossMonsterDB::BossMonster& BossManager::currentRow() const { return Rows().at(currentBossCode); }

int BossManager::bossCount() const { return screens_->bossList.size(); }

ui::Text& BossManager::t_AutoStart() const { return screens_->t_AutoStart; }

BossMap_Info* BossManager::Run() const {
  // Null when no mode is running and also when the run belongs to another mode, so callers must
  // test it.
  return dynamic_cast<BossMap_Info*>(DungeonManager::instance().run.get());
}

// ---- The lobby

bool BossManager::IsOpen() const { return screens_->panel.on; }

void BossManager::Open() {
  Screens& screens = *screens_;
  if (!screens.panel.Admits() || screens.bossList.size() == 0) return;
  TicketRefresh();
  for (BossListBase& entry : screens.bossList) entry.LevelLimitRefresh();
  // Before the first boss is shown, so that its daily line is today's.
  DailyReset();
  screens.stage.Open();
  screens.bossList[0].Select();
  screens.panel.Open();
}

void BossManager::DailyReset() {
  text::DateTime today;
  // Without the server's date the counts stay as they are, and so do the limits.
  if (!WithServerTime([&] { today = ServerTimeManager::instance().GetServerTimeNow().Date(); })) return;
  for (int limit = 0; limit < boss_raid::kLimitedBosses; ++limit) {
    boss_raid::DailyCount& counter = dailyCounts[limit];
    // Kept to tell whether the reset altered the count. The date is saved on every reset, the
    // count only if it changed.
    const int before = counter.count;
    if (!boss_raid::DailyReset(counter, today)) continue;
    if (before != counter.count) storage::Save(Record(), kDailyLimits[limit].countKey, counter.count);
    storage::Save(Record(), kDailyLimits[limit].resetKey, counter.initTime);
  }
}

void BossManager::Close() { screens_->panel.Close(); }

void BossManager::DirectClose() {
  screens_->stage.Close();
  screens_->panel.DirectClose();
}

void BossManager::AlertRefresh() { screens_->panel.entry.SetAlert(Held(EtcItems::보스초대장) > 0); }

void BossManager::TicketRefresh() {
  Screens& screens = *screens_;
  screens.tickets.Refresh();
  screens.sweepScrolls.Refresh();
  // Copied from the counters' own texts, so both must be refreshed first.
  screens.t_HeldInvitations.text = screens.tickets.value.text;
  screens.t_HeldScrolls.text = screens.sweepScrolls.value.text;
}

void BossManager::IntroSkip() {
  introSkip = !introSkip;
  screens_->introSkipCheck.SetActive(introSkip);
  storage::Save(storage::kPreferences, kIntroSkipKey, introSkip);
}

void BossManager::SelectBoss(int position) {
  // A position outside the list is ignored, and the choice stays as it was.
  if (position >= 0 && position < bossCount()) screens_->bossList[position].Select();
}

void BossManager::DifficultyChange(int difficulty) {
  currentDifficulty = difficulty;
  // Selecting the same boss again rescales it and redraws the powers and rewards that depend on
  // the difficulty.
  SelectBoss(currentBossCode);
}

void BossManager::Select(BossListBase& entry) {
  if (!Lobby::OutsideAnyMode()) return;
  Screens& screens = *screens_;
  for (BossListBase& other : screens.bossList) other.selectFrame.SetActive(&other == &entry);
  // Must be set before currentRow is called below, which looks the row up by this code.
  currentBossCode = entry.bossCode;
  screens.stage.View(currentBossCode);
  const Row& row = currentRow();
  screens.t_Name.text = row.name;
  screens.t_Descript.text = row.descript;
  ShowOwnPower(screens.t_My_CP);
  boss_raid::Scale(currentBoss, row, currentDifficulty);
  screens.ShowDifficulty(currentDifficulty);

  const std::optional<int> limit = currentLimit();
  if (limit == boss_raid::kBelgross) {
    screens.t_Recommend_CP.text = "∞";
    screens.t_Recommend_CP.tint = engine::kWhite;
  } else {
    ShowRecommendedPower(screens.t_Recommend_CP,
                         EnemyDetails::GetCombatPower(currentBoss) * kRecommendedShare);
  }
  screens.enemySlot.Set(currentBoss, true);
  // Only the first reward grows with the difficulty; the others show the fixed count of their row.
  screens.rewards[1].Set(row.reward_1.type, boss_raid::FirstRewardCount(row, currentDifficulty));
  for (int k = 2; k <= kRewards; ++k) screens.rewards[k].Set(RewardOf(row, k).type, RewardOf(row, k).count);

  // A boss without a daily limit shows exactly one of these two buttons, depending on whether it
  // was ever beaten. A limited boss shows neither.
  screens.sweepButton.SetActive(!limit && row.clear);
  screens.sweepLockButton.SetActive(!limit && !row.clear);
  ShowDailyLines();
}

void BossManager::ShowDailyLines() {
  const std::optional<int> limit = currentLimit();
  for (DailyLine* line : {&screens_->luciferCountGO, &screens_->clearLuciferCount}) {
    line->SetActive(limit.has_value());
    // Shows what is left, not what is used: with a cap of 3 and a count of 1, the line reads 2 of
    // 3.
    if (limit) line->Show(kDailyLimits[*limit].cap - dailyCounts[*limit].count, kDailyLimits[*limit].cap);
  }
}

void BossManager::CountFight(int limit) {
  // The count is raised before it is saved, so the stored number already includes the fight that
  // is about to begin.
  storage::Save(Record(), kDailyLimits[limit].countKey, ++dailyCounts[limit].count);
  ShowDailyLines();
}

// ---- The raid

void BossManager::EnterDungeon() {
  Screens& screens = *screens_;
  const Row& row = currentRow();
  if (!screens.panel.levelLimit.Admits()) return;
  if (!LevelLimitItem(LimitLevelType::레벨, row.levelLimit).Admits()) return;
  if (!Lobby::OutsideAnyMode()) return;
  if (!screens.tickets.Covers("Boss_33")) return;
  if (PlayerController::instance().fighting) return Toast("Boss_32");
  const std::optional<int> limit = currentLimit();
  // The last test before anything is counted or spent, so a refusal up to here costs neither an
  // invitation nor a daily fight.
  if (limit && dailyCounts[*limit].count >= kDailyLimits[*limit].cap)
    return Toast(kDailyLimits[*limit].entryRefusal);

  if (limit) CountFight(*limit);
  DungeonManager::instance().DungeonMapLoad(DungeonType::보스토벌);
  screens.tickets.Spend();
  TicketRefresh();
  // Counted on entry, whatever the outcome of the fight.
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::보스토벌);
  LogManager::InsertLog("보스 토벌 입장", {{"보스 이름", row.localizeKey}});
}

void BossManager::RewardProvide() {
  Screens& screens = *screens_;
  const int code = currentBossCode;
  Row& row = Rows().at(code);
  // Only the first victory writes the clear mark, which is also what opens the sweep for a boss
  // without a daily limit.
  if (!row.clear) {
    row.clear = true;
    BossMonsterDB::instance().ClearSave(code);
  }

  const int firstCount = boss_raid::FirstRewardCount(row, currentDifficulty);
  Bag().EtcItem_Incerease(row.reward_1.type, firstCount, false);
  screens.clearRewards[1].Set(row.reward_1.type, firstCount);
  screens.clearRewards[1].Show();
  std::string log = LogText(row.reward_1.type, firstCount);

  const bool lucifer = currentLimit() == boss_raid::kLucifer;
  for (int k = 2; k <= kRewards; ++k) {
    const Etcitem_Info& reward = RewardOf(row, k);
    // Each further reward has a roll of its own, so one victory may bring none of them or all
    // four. A chance of 30 wins on the rolls 0 to 29.
    const bool won = engine::RandomInt(0, kRollEnd) < boss_raid::RewardChance(lucifer, code, k);
    screens.clearRewards[k].SetActive(won);
    if (!won) continue;
    Bag().EtcItem_Incerease(reward.type, reward.count, false);
    screens.clearRewards[k].Set(reward.type, reward.count);
    log += "/" + LogText(reward.type, reward.count);
  }
  // Synced once, after the last reward has been added to the bag.
  FrequentDataManager::ItemSync();

  // The fight was already counted when it began, so this only refreshes the lines before the popup
  // opens.
  ShowDailyLines();
  screens.t_ClearTitle.text = Localize("Boss_63", currentBoss.name);
  screens.OpenClearPopup(true);
  AudioManager::instance().AudioPlay("ui_reward");

  QuestCount::BossRaid(code);
  if (const auto achievement = boss_raid::ClearAchievement(code))
    AchivementManager::instance().AchivementCount(*achievement, 1, true);
  LogManager::InsertLog("보스 토벌 완료", {{"보스 이름", row.localizeKey}, {"획득 보상", log}});
}

void BossManager::Exit() {
  const BossMap_Info* run = Run();
  // Asks only during a raid whose run allows it; otherwise the request is dropped without a
  // message.
  if (!run || !run->MayAskToLeave()) return;
  Confirm(Localize("Boss_34"), Localize("Boss_35"), [this] { ExitOK(); });
}

void BossManager::ExitOK() {
  // A death has its own way out. Leaving ahead of it would take it along to the field.
  if (!PlayerController::instance().deathOn) LeaveDungeon(false);
}

void BossManager::LeaveDungeon(bool death) {
  CloseClearPopup();
  DungeonManager::instance().Leave(death);
}

void BossManager::CloseClearPopup() { screens_->CloseClearPopup(); }

void BossManager::ShowIntro(bool shown) {
  Screens& screens = *screens_;
  screens.t_IntroName.text = currentBoss.name;
  screens.t_IntroSubName.text = currentRow().sub_Name;
  screens.intro.SetActive(shown);
}

void BossManager::Restart() {
  BossMap_Info* run = Run();
  // A continuation is accepted only while the run waits for one and no departure has begun, so a
  // repeated tap cannot pay for a second round.
  if (!run || !run->AwaitsContinuation() || DungeonManager::instance().leaving()) return;
  // Tested before the daily count is raised, so that a round that cannot be paid for is not
  // counted. Lacking an invitation here also ends the raid, rather than leaving the character in
  // an empty arena.
  if (Held(EtcItems::보스초대장) <= 0) {
    Toast("Boss_42");
    return LeaveDungeon(false);
  }
  if (const std::optional<int> limit = currentLimit()) {
    if (dailyCounts[*limit].count >= kDailyLimits[*limit].cap) {
      Toast(kDailyLimits[*limit].reentryRefusal);
      return LeaveDungeon(false);
    }
    // Each further round is a fight of its own for the daily limit and costs another invitation.
    CountFight(*limit);
  }
  CloseClearPopup();
  run->Restart();
  screens_->tickets.Spend();
  TicketRefresh();
}

// ---- The sweep

void BossManager::SweepButton() {
  if (currentLimit()) return;
  if (Held(EtcItems::보스소탕권) <= 0) return Toast("Boss_NoSweepTicket");
  if (Held(EtcItems::보스초대장) <= 0) return Toast("Boss_NoInvitation");
  if (!currentRow().clear) return Toast("Boss_36");
  SweepKeypadOpen();
}

void BossManager::SweepKeypadOpen() {
  if (currentLimit()) return;
  Screens& screens = *screens_;
  // A round costs one of each item, so the scarcer one sets the bound: 7 invitations and 4 sweep
  // scrolls allow 4 rounds.
  screens.keypad.Reset(0, std::min(Held(EtcItems::보스초대장), Held(EtcItems::보스소탕권)));
  screens.keypad.KeyPadButtons(CountKeypad::kClear);
  TicketRefresh();
  // Registered only if the keypad was closed, so that opening it again does not leave a second
  // entry on the back stack.
  if (!screens.sweepKeypad.on) BackStack::PushBackStack(this, &BossManager::SweepKeypadClose);
  screens.sweepKeypad.Open();
}

void BossManager::KeyPadButtons(int code) { screens_->keypad.KeyPadButtons(code); }

void BossManager::countSliderChange() {
  Screens& screens = *screens_;
  // One number serves both texts, since the two items are spent in equal amounts.
  screens.t_SweepInvitations.text = screens.t_SweepScrolls.text = std::to_string(screens.keypad.number());
}

void BossManager::SweepKeypadOK() {
  const int count = screens_->keypad.number();
  if (count <= 0) return Toast("Boss_43");
  // The holdings are tested here as well, apart from the bound the keypad was given when it
  // opened.
  if (Held(EtcItems::보스초대장) < count) return Toast("Boss_40");
  if (Held(EtcItems::보스소탕권) < count) return Toast("Boss_39");
  Sweep(count);
  SweepKeypadDirectClose();
}

void BossManager::SweepKeypadClose() {
  screens_->sweepKeypad.Close();
  BackStack::NormalPopBackStack(this, &BossManager::SweepKeypadClose);
}

void BossManager::SweepKeypadDirectClose() {
  screens_->sweepKeypad.DirectClose();
  screens_->sweepKeypad.on = false;
  BackStack::NormalPopBackStack(this, &BossManager::SweepKeypadClose);
}

void BossManager::CloseSweepResult() {
  // Removes the back stack entry that PaySweep adds. The popup after a raid has no such entry and
  // is closed through CloseClearPopup alone.
  CloseClearPopup();
  BackStack::NormalPopBackStack(this, &BossManager::CloseSweepResult);
}

bool BossManager::MaySweep(int code, int count) const {
  const Row& row = Rows().at(code);
  if (boss_raid::DailyLimitOf(row) || !row.clear) return false;
  // The comma shows the message and then yields false. The refusals above, for a limited or
  // unbeaten boss, are silent.
  if (Held(EtcItems::보스초대장) < count) return Toast("Boss_40"), false;
  if (Held(EtcItems::보스소탕권) < count) return Toast("Boss_39"), false;
  return true;
}

void BossManager::Sweep(int count) {
  // The callbacks take copies of the boss, difficulty and count, so that a change of selection
  // while the progress runs does not alter what is tested and paid.
  const int code = currentBossCode, difficulty = currentDifficulty;
  screens_->sweepProgress.Start(
      Localize("Boss_37", currentBoss.name), [this, code, count] { return MaySweep(code, count); },
      [this, code, difficulty, count] { PaySweep(code, difficulty, count); });
}

void BossManager::PaySweep(int code, int difficulty, int count) {
  Screens& screens = *screens_;
  const Row& row = Rows().at(code);
  // One place more than there are rewards, so that `k` from 2 to 5 can index it directly.
  int wins[kRewards + 1] = {};
  // Tallies the wins of all rounds first, so that each reward is added to the bag once and not
  // round by round.
  for (int round = 0; round < count; ++round) {
    for (int k = 2; k <= kRewards; ++k)
      wins[k] += engine::RandomInt(0, kRollEnd) < boss_raid::RewardChance(false, code, k);
  }
  Bag().EtcItem_Decerease(EtcItems::보스초대장, count, false);
  Bag().EtcItem_Decerease(EtcItems::보스소탕권, count, false);

  // The number of rounds goes into the count, so this one amount covers the first reward of the
  // whole sweep.
  const int firstCount = boss_raid::FirstRewardCount(row, difficulty, count);
  Bag().EtcItem_Incerease(row.reward_1.type, firstCount, false);
  screens.clearRewards[1].Set(row.reward_1.type, firstCount);
  screens.clearRewards[1].Show();
  std::string log = LogText(row.reward_1.type, firstCount);
  for (int k = 2; k <= kRewards; ++k) {
    const Etcitem_Info& reward = RewardOf(row, k);
    screens.clearRewards[k].SetActive(wins[k] > 0);
    if (wins[k] == 0) continue;
    // Widened before multiplying, so that a large product does not overflow an int. A reward of 3
    // won in 4 rounds gives 12.
    const std::int64_t amount = static_cast<std::int64_t>(reward.count) * wins[k];
    Bag().EtcItem_Incerease(reward.type, amount, false);
    screens.clearRewards[k].Set(reward.type, amount);
    log += "/" + LogText(reward.type, amount);
  }
  FrequentDataManager::ItemSync();
  TicketRefresh();

  // Bosses with a daily limit are never swept, so the line left from an earlier raid must not show
  // here.
  screens.clearLuciferCount.Hide();
  screens.t_ClearTitle.text = Localize("Boss_38", count);
  // Pushed only if the popup is not open yet, which keeps one entry for the one that
  // CloseSweepResult removes.
  if (!screens.clearPopup.on) BackStack::PushBackStack(this, &BossManager::CloseSweepResult);
  screens.OpenClearPopup(false);
  AudioManager::instance().AudioPlay("ui_reward");
  LogManager::InsertLog("보스 소탕",
                        {{"보스 이름", row.localizeKey}, {"소탕 횟수", count}, {"획득 보상", log}});
  // A sweep counts once for the daily mission, however many rounds it had, while the achievement
  // below counts every round.
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::보스토벌);
  // Counted with what it pays, so that a sweep refused at its end counts nothing.
  AchivementManager::instance().AchivementCount(AchivementCategorie::보스소탕진행, count, true);
}

}  // namespace game
