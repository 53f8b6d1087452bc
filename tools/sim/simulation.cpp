#include "sim/simulation.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "game/characters/level/level_system.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/server_notice.h"
#include "game/scenes/scenes.h"
#include "game/social/arena/pvp_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/backend/client.h"
#include "platform/engine/scenes.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "sim/digest.h"
#include "sim/flaky.h"
#include "sim/habits.h"
#include "sim/habits/quests.h"
#include "sim/monkey.h"
#include "sim/report.h"
#include "sim/uses.h"

namespace sim {
namespace {

using namespace game;

constexpr double kBlockedQuestSeconds = 10 * 60;
constexpr int kMonkeyActsPerRound = 150;
// A feature that has been open this long in all must have been used.
constexpr double kSecondsToUseAFeature = 3600;
constexpr double kSecondsBetweenGateChecks = 60;
constexpr int kFlakyMails = 10;
// Requests that wait in the queue behind one another may each run into the time-out.
constexpr int kTimeOutsToSettle = 10;
// The match's own clock, its result, and the search's slowest replies.
constexpr double kLongestMatchSeconds = 600;
constexpr std::int64_t kFlakyMailDays = 30;

// A game that is played on must not find its clock set back.
std::string ClockFile(const std::string& dataFolder) { return dataFolder + "/simulated_clock"; }

// Written ahead of the game, since a killed game does not write it as it ends.
void WriteClock(const std::string& dataFolder, std::int64_t clock) {
  const std::string path = ClockFile(dataFolder);
  std::ofstream(path + ".new") << clock;
  std::rename((path + ".new").c_str(), path.c_str());
}

driver::Game::Options GameOptions(const Options& options) {
  driver::Game::Options game{.dataFolder = options.dataFolder,
                             .seed = options.seed,
                             .transport = options.transport,
                             .pace = options.pace > 0 ? options.pace : 1};
  if (std::int64_t clock; !game.dataFolder.empty() && std::ifstream(ClockFile(game.dataFolder)) >> clock)
    game.utcMilliseconds = clock;
  return game;
}

class Simulation {
 public:
  explicit Simulation(const Options& options) : options_(options), game_(GameOptions(options)) {
    StartReporting();
  }

  Outcome Run();

 private:
  double Now() const { return static_cast<double>(game_.utcMilliseconds() - startedAt_) / 1000; }
  bool Over() const {
    if (options_.monkey && options_.taps > 0) return outcome_.taps >= options_.taps;
    return Now() >= options_.hours * 3600 || (options_.stopAtChainEnd && outcome_.chainEndAt);
  }
  bool InMainScene() { return game_.app(), engine::FindScene(kMainScene) != nullptr; }

  void PlaySensibly();
  void Practise(const Habit& habit);
  void PlayLikeAMonkey();
  void StartAgain();
  void Restart() {
    if (options_.beforeAppEnds) options_.beforeAppEnds();
    game_.Restart();
  }
  void StartReporting();
  void WriteClockAhead();
  void StartFlakiness();
  void SettleTheLine();
  void SitOutAMatch();

  void Observe();
  void CheckStock();
  void CheckQuestMoves();
  void NoteOpenings();
  void ComeBackLater();
  // Each hour that has ended, once, however long the habit was that passed it.
  void TellTheHours() {
    for (; hoursTold_ < static_cast<int>(Now() / 3600); ++hoursTold_) {
      outcome_.levelByHour.push_back(outcome_.level);
      if (options_.everyHour) options_.everyHour(hoursTold_ + 1);
    }
  }
  void CheckEverythingUsed();
  void Fault(const std::string& what);
  void Trace(const std::string& what) const;

  const Options options_;
  driver::Game game_;
  const std::int64_t startedAt_ = game_.utcMilliseconds();
  Player player_{game_};
  Outcome outcome_;
  std::shared_ptr<Reporter> reporter_;
  std::int64_t clockWrittenAt_ = 0;
  std::tuple<int, QuestStatus, int> questState_;
  double questMovedAt_ = 0;
  int hoursTold_ = 0;
  // How long each feature's gate has been seen open, in all.
  std::map<std::string, double, std::less<>> openFor_;
  double gatesCheckedAt_ = -kSecondsBetweenGateChecks;
  std::optional<Flakiness> flaky_;
};

Outcome Simulation::Run() {
  const auto began = std::chrono::steady_clock::now();
  // A real server keeps its own record, and is seeded by its operator.
  if (!options_.transport) game_.network().keepsRequests = false;
  try {
    // Rivals for the arena, and guilds to join.
    if (!options_.transport) game_.server().Operate().SeedPopulation();
    game_.PlayFromTitle(options_.playerClass, options_.familyName);
    if (reporter_) reporter_->StartPlaying();
    StartFlakiness();
    options_.monkey ? PlayLikeAMonkey() : PlaySensibly();
  } catch (const std::exception& error) {
    Fault(error.what());
  }
  Observe();
  outcome_.uses = player_.uses;
  if (flaky_) {
    SettleTheLine();
    outcome_.flakiness = flaky_->Summary();
    flaky_.reset();
  }
  if (options_.beforeAppEnds) options_.beforeAppEnds();
  game_.app().Quit();
  for (const std::string& fault : game_.app().faults) Fault(fault);
  WriteClock(game_.dataFolder(), std::max(game_.utcMilliseconds(), clockWrittenAt_));

  outcome_.speed = Now() / std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  outcome_.digest = DigestOfSaves(game_.dataFolder());
  return outcome_;
}

void Simulation::PlaySensibly() {
  std::array<double, kHabits.size()> due{};
  for (std::size_t index = 0; index < due.size(); ++index) due[index] = Now() + kHabits[index].everySeconds;
  while (!Over()) {
    for (std::size_t index = 0; index < due.size(); ++index) {
      if (Now() < due[index]) continue;
      Practise(kHabits[index]);
      if (game_.app().quitRequested()) ComeBackLater();
      due[index] = Now() + kHabits[index].everySeconds;
      if (options_.meanwhile) options_.meanwhile(player_);
    }
    game_.Wait(1);
    if (options_.meanwhile) options_.meanwhile(player_);
    Observe();
    CheckQuestMoves();
    WriteClockAhead();
    NoteOpenings();
    TellTheHours();
  }
  // A habit may have run past the end.
  TellTheHours();
  CheckEverythingUsed();
}

void Simulation::Practise(const Habit& habit) {
  if (flaky_) SettleTheLine();
  player_.ReturnToField();
  const int interruptions = player_.interruptions;
  const double began = Now();
  const auto usesBefore = player_.uses;
  try {
    habit.act(player_);
  } catch (const driver::Stuck& stuck) {
    // After a talk or a death the habit simply waits for its next turn, and so it does when a bad line held
    // it up: the overlay must still go, and the main screen come back.
    if (flaky_) SettleTheLine();
    if (flaky_) SitOutAMatch();
    player_.ReturnToField();
    if (player_.interruptions == interruptions && !flaky_)
      Fault(fmt::format("{}: {}", habit.name, stuck.what()));
  }
  for (const auto& [feature, count] : player_.uses) {
    if (const auto was = usesBefore.find(feature); was == usesBefore.end() || was->second != count)
      Trace("used " + feature);
  }
  // Time in a mode or a window is no time that the quests stood still.
  if (habit.act != FollowQuests) questMovedAt_ += Now() - began;
}

// After each round of random input the main screen must come back, as it would for a person.
void Simulation::PlayLikeAMonkey() {
  Monkey monkey(game_, options_.seed);
  while (!Over()) {
    for (int acts = 0; acts < kMonkeyActsPerRound && !game_.app().quitRequested() && !Over(); ++acts) {
      ++outcome_.taps;
      Trace(monkey.Act());
      Observe();
    }
    try {
      if (flaky_) SettleTheLine();
      if (InMainScene()) SitOutAMatch();
      game_.Wait(3);
      if (InMainScene() && !game_.app().quitRequested()) {
        player_.ReturnToField();
        continue;
      }
    } catch (const driver::Stuck& stuck) {
      Fault(stuck.what());
    }
    StartAgain();
  }
}

void Simulation::StartAgain() {
  Trace("the game is started again");
  if (flaky_) flaky_->SetOn(false);
  Restart();
  StartReporting();
  game_.PlayFromTitle(options_.playerClass, options_.familyName);
  if (reporter_) reporter_->StartPlaying();
  if (flaky_) flaky_->SetOn(true);
}

void Simulation::StartReporting() {
  if (!options_.report) return;
  reporter_ = std::make_shared<Reporter>(options_.pace);
  game_.app().Provide(reporter_);
  WriteClockAhead();
}

void Simulation::WriteClockAhead() {
  constexpr std::int64_t kAhead = 10'000;
  if (!options_.report || game_.utcMilliseconds() < clockWrittenAt_) return;
  clockWrittenAt_ = game_.utcMilliseconds() + kAhead;
  WriteClock(game_.dataFolder(), clockWrittenAt_);
}

// From the main scene on: the title's own failures are not what this looks for.
void Simulation::StartFlakiness() {
  if (options_.flaky <= 0 || options_.transport) return;
  const auto inputs = [this] { return options_.monkey ? outcome_.taps : player_.taps; };
  flaky_.emplace(game_.network(), options_.seed, options_.flaky,
                 backend::ClientSettings::Load().timeoutSeconds, inputs);
  flaky_->SetOn(true);
  // Something for the ledger: mail that grants, as an operator sends it.
  for (int mail = 0; mail < kFlakyMails; ++mail) {
    game_.server().Operate().SendMail({.title = fmt::format("보상 {}", mail + 1),
                                       .items = {{0, 1000}, {1, 10}},
                                       .expiresAt = game_.server().Now() + kFlakyMailDays * backend::kDay});
  }
}

// An arena or league match runs until its own clock ends it: one that the monkey began before its round
// ended, or whose search a slow line held up past the habit's patience and which found its opponent
// meanwhile. It is watched to its end, as a person would, and its result left as the habits leave it.
void Simulation::SitOutAMatch() {
  const auto inAMatch = [] {
    const DungeonManager& modes = DungeonManager::instance();
    return modes.pvpMap || PVPManager::instance().isProgress || modes.guildPVPMap ||
           GuildPVPManager::instance().isProgress;
  };
  if (!inAMatch()) return;
  try {
    game_.WaitUntil(
        [&] {
          player_.TryTap("arenaResult/leave");
          player_.TryTap("guildLeagueResult/leave");
          return !inAMatch();
        },
        kLongestMatchSeconds, "the end of a match");
  } catch (const driver::Stuck& stuck) {
    Fault(stuck.what());
  }
}

// Waits out the slowest reply, then holds what the service did against what reached the game.
void Simulation::SettleTheLine() {
  try {
    game_.WaitForReplies(kTimeOutsToSettle * backend::ClientSettings::Load().timeoutSeconds);
  } catch (const driver::Stuck& stuck) {
    Fault(stuck.what());
  }
  for (const std::string& fault : flaky_->Audit()) Fault(fault);
  // Nothing on a bad line ends the session: a late token refresh is sent again, and renews it.
  if (InMainScene() && ServerNotice::instance().frozen()) {
    Fault("the game stands still behind the notice that the session is over");
    StartAgain();
  }
}

void Simulation::Observe() {
  for (const std::string& fault : std::exchange(game_.app().faults, {})) {
    if (!flaky_ || !flaky_->Excuses(fault)) Fault(fault);
  }
  if (!InMainScene()) return;
  CheckStock();

  const auto before = std::tuple(outcome_.level, outcome_.mainQuest, outcome_.deaths);
  outcome_.level = LevelSystem::instance().level;
  outcome_.mainQuest = QuestManager::instance().currentMainQuest;
  outcome_.deaths = player_.deaths;
  outcome_.kills = 0;
  for (const Enemy& enemy : EnemyDB::instance().enemys) outcome_.kills += enemy.kill_Count;
  if (before == std::tuple(outcome_.level, outcome_.mainQuest, outcome_.deaths)) return;

  Trace(fmt::format("level {}, main quest {}, {} kills, {} deaths, combat power {}", outcome_.level,
                    outcome_.mainQuest, outcome_.kills, outcome_.deaths,
                    CombatPowerManager::instance().combatPower));
  if (!outcome_.firstLevelAt && outcome_.level >= 2) outcome_.firstLevelAt = Now();
  if (!outcome_.quest20At && outcome_.mainQuest >= 20) outcome_.quest20At = Now();
  if (!outcome_.level50At && outcome_.level >= 50) outcome_.level50At = Now();
  if (!outcome_.chainEndAt && !QuestManager::instance().CurrentMainQuest()) outcome_.chainEndAt = Now();
}

// The currencies are misc items too.
void Simulation::CheckStock() {
  for (const ErcItem_info& row : EtcItemDB::instance().etcItems_info) {
    if (row.count < 0) Fault(row.name + " is below zero");
  }
  for (const Rune_info& row : RuneDB::instance().runes_info) {
    if (row.count < 0) Fault(row.name + " is below zero");
  }
}

void Simulation::CheckQuestMoves() {
  const Quest* quest = QuestManager::instance().CurrentMainQuest();
  if (!quest) return;
  const std::tuple state(quest->id, quest->questStatus, quest->questCount);
  if (std::exchange(questState_, state) != state || !CanAdvance(*quest)) questMovedAt_ = Now();
  if (Now() - questMovedAt_ > kBlockedQuestSeconds) Fault(fmt::format("main quest {} is blocked", quest->id));
}

// A habit that closed the game, as the farming field's automatic mode does, leaves it closed for a while;
// then the player opens it again and answers what it shows.
void Simulation::ComeBackLater() {
  constexpr double kSecondsAway = 2 * 3600;
  Trace("the game is closed for two hours");
  Restart();
  game_.SkipClock(kSecondsAway);
  game_.PlayFromTitle(options_.playerClass, options_.familyName);
  questMovedAt_ += kSecondsAway;
  player_.ReturnToField();
}

void Simulation::NoteOpenings() {
  if (Now() - gatesCheckedAt_ < kSecondsBetweenGateChecks || !InMainScene()) return;
  const double since = Now() - std::exchange(gatesCheckedAt_, Now());
  for (const Feature& feature : Features()) {
    if (feature.open()) openFor_[feature.name] += std::min(since, kSecondsBetweenGateChecks);
  }
}

void Simulation::CheckEverythingUsed() {
  if (options_.hours < options_.hoursToUseAll) return;
  for (const auto& [feature, seconds] : openFor_) {
    if (seconds >= kSecondsToUseAFeature && !player_.uses.contains(feature)) Fault("never used " + feature);
  }
}

void Simulation::Fault(const std::string& what) {
  if (std::ranges::count(outcome_.faults, what) > 0) return;
  outcome_.faults.push_back(what);
  Trace("FAULT: " + what);
  if (options_.report) fmt::print("fault: {}\n", what), std::fflush(stdout);
}

void Simulation::Trace(const std::string& what) const {
  const auto seconds = static_cast<int>(Now());
  if (options_.trace)
    fmt::print("{}:{:02}:{:02} {}\n", seconds / 3600, seconds / 60 % 60, seconds % 60, what);
}

std::string SecondsOrNull(std::optional<double> seconds) {
  return seconds ? fmt::format("{:.0f}", *seconds) : "null";
}

}  // namespace

std::string Outcome::ToJson() const {
  std::string used;
  for (const auto& [feature, count] : uses)
    used += fmt::format("{}\"{}\": {}", used.empty() ? "" : ", ", feature, count);
  return fmt::format(
      R"({{"level": {}, "main_quest": {}, "kills": {}, "deaths": {}, "taps": {}, "faults": {}, )"
      R"("speed": {:.0f}, "digest": "{}", "first_level_s": {}, "quest_20_s": {}, "level_50_s": {}, )"
      R"("chain_end_s": {}, "level_by_hour": [{}], "uses": {{{}}}}})",
      level, mainQuest, kills, deaths, taps, faults.size(), speed, digest, SecondsOrNull(firstLevelAt),
      SecondsOrNull(quest20At), SecondsOrNull(level50At), SecondsOrNull(chainEndAt),
      fmt::join(levelByHour, ", "), used);
}

Outcome Simulate(const Options& options) { return Simulation(options).Run(); }

}  // namespace sim
