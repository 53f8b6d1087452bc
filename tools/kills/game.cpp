#include <fmt/core.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "child.h"
#include "desktop/network/install_backend.h"
#include "kills.h"
#include "platform/json/value.h"
#include "platform/storage/record.h"
#include "server/database/database.h"
#include "support/temp_folder.h"

namespace kills {
namespace {

namespace fs = std::filesystem;

// Long enough that a kill comes after several flushes of the cache.
constexpr double kMostPlaySeconds = 150;
constexpr double kMostStartSeconds = 60;
// The files that the write-behind cache writes; a commit that holds one is a flush.
constexpr std::array kCachedFiles = {"/Frequent\n", "/MonsterBook\n", "/Items\n", "/Achivement\n"};

// One line of the game's progress (sim/report.h).
struct Sample {
  double at = 0;
  std::int64_t clock = 0;
  bool playing = false;
  int level = 0, quest = 0;
  std::int64_t kills = 0, gold = 0;
  bool calling = false, restoring = false;
};

std::optional<Sample> Parse(const Child::Line& line) {
  std::istringstream words(line.text);
  std::string word;
  Sample sample{.at = line.at};
  if (!(words >> word) || word != "progress") return std::nullopt;
  if (!(words >> sample.clock >> sample.playing >> sample.level >> sample.quest >> sample.kills >>
        sample.gold >> sample.calling >> sample.restoring))
    return std::nullopt;
  return sample;
}

enum class Moment { Any, StoreWrite, Flush, Call, Restore };
constexpr std::array kMomentNames = {"at any moment", "in a store write", "in a flush of the cache",
                                     "in a call to the server", "in a restore"};

Moment Choose(std::mt19937_64& random, bool played) {
  const int roll = std::uniform_int_distribution(0, 99)(random);
  if (roll < 35 || !played) return Moment::Any;
  if (roll < 55) return Moment::StoreWrite;
  if (roll < 72) return Moment::Flush;
  if (roll < 88) return Moment::Call;
  return Moment::Restore;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool HoldsACachedFile(const std::string& journal) {
  return std::ranges::any_of(kCachedFiles,
                             [&](const char* name) { return journal.find(name) != std::string::npos; });
}

// The level of the server's newest copy of the character; 0 when it has none.
int LevelOnTheServer(const std::string& path) {
  if (!fs::exists(path)) return 0;
  server::Database database(path, server::Durability::Full);
  const auto row = database.QueryRow(
      "SELECT content FROM game_rows WHERE table_name = 'Character' ORDER BY updated_at DESC, id DESC LIMIT "
      "1");
  if (!row) return 0;
  const json::Value content = json::Parse(row->at(0).AsText());
  const json::Value* level = content.Find("Level");
  return level ? level->AsInt() : 0;
}

class GameKills {
 public:
  GameKills(const Options& options, bool onServer)
      : options_(options),
        kills_(onServer ? options.gameKills / 2 : options.gameKills - options.gameKills / 2),
        random_(options.seed + onServer),
        where_(onServer ? "on a server" : "service inside"),
        database_(folder_.path() + "/server/hearthline.db") {
    if (!onServer) return;
    database_ = folder_.path() + "/server.db";
    // The game signs in again at each of its starts, which come faster than a player's.
    server_.emplace(std::vector<std::string>{options.programs + "/hearthline-server", "--database", database_,
                                             "--port", "0", "--sign-ins-per-address", "1000000"});
    url_ = server_->WaitFor("listening on ");
    root_ = desktop::DataFolderForServer(folder_.path(), url_);
  }

  Outcome Run();

 private:
  // One start of the game on the folder, killed when the moment comes. False when it could not be killed.
  void StartAndKill(int run, Moment moment);
  void CheckLoaded(const Sample& loaded, int run);
  void CheckServerCopy(int run);
  void CheckFilesAreWhole(int run);
  void FinalStart();
  void Count(const std::string& what) { ++outcome_.counts[fmt::format("{} ({})", what, where_)]; }
  std::vector<std::string> Command(int run, double hours, double pace) const;

  const Options& options_;
  // Half of the kills are of a game on a real server.
  const int kills_;
  std::mt19937_64 random_;
  const char* where_;
  support::TempFolder folder_;
  // The service's database: the one inside the game's, or that of a real server.
  std::string database_;
  std::optional<Child> server_;
  // Where the game keeps its saves and journal: the folder, or its part for the server.
  std::string root_ = folder_.path();
  std::string url_;
  Outcome outcome_;
  // What the runs since the last load reported, and when the last of them was killed.
  std::vector<Sample> history_;
  double killedAt_ = 0;
  // Set when the saves were taken away: the next load comes from the server, and at least this level.
  std::optional<int> restoreFloor_;
  int mostLevel_ = 0;
};

std::vector<std::string> GameKills::Command(int run, double hours, double pace) const {
  std::vector<std::string> command = {options_.programs + "/hearthline-sim",
                                      "--data",
                                      folder_.path(),
                                      "--report",
                                      "--pace",
                                      fmt::format("{}", pace),
                                      "--hours",
                                      fmt::format("{}", hours),
                                      "--seed",
                                      std::to_string(options_.seed * 1000 + run)};
  if (server_) command.insert(command.end(), {"--server", url_});
  return command;
}

Outcome GameKills::Run() {
  for (int run = 0; run < kills_; ++run) {
    const Moment moment = Choose(random_, !history_.empty() || run > 0);
    if (moment == Moment::Restore) {
      // As on a new device: the saves are gone, and the start offers the server's copy.
      restoreFloor_ = LevelOnTheServer(database_);
      fs::remove_all(root_ + "/saves/LocalData");
    }
    StartAndKill(run, moment);
    CheckFilesAreWhole(run);
    CheckServerCopy(run);
  }
  FinalStart();
  return outcome_;
}

void GameKills::StartAndKill(int run, Moment moment) {
  const double pace = options_.pace;
  Child game(Command(run, 1000, pace));
  const double startedAt = Now();
  const double delay = std::uniform_real_distribution(0.0, 0.5 + kMostPlaySeconds / pace)(random_);
  const double hold = std::uniform_real_distribution(0.0, 0.004)(random_);
  std::optional<Sample> loaded;
  std::vector<Sample> samples;
  double armedAt = 0;  // When the moment was seen.
  const std::string journal = root_ + "/journal";

  while (true) {
    for (const Child::Line& line :
         game.Read(moment == Moment::StoreWrite || moment == Moment::Flush ? 0 : 0.002)) {
      if (line.text.starts_with("fault: "))
        outcome_.Fault(fmt::format("{}, run {}: {}", where_, run, line.text.substr(7)));
      const std::optional<Sample> sample = Parse(line);
      if (!sample) continue;
      samples.push_back(*sample);
      if (sample->playing && !loaded) {
        loaded = sample;
        CheckLoaded(*loaded, run);
      }
    }
    if (!game.Running()) {
      outcome_.Fault(
          fmt::format("{}, run {} ended by itself with {}:\n{}", where_, run, game.Wait(), game.Tail()));
      break;
    }
    const double now = Now();
    if (!loaded && now - startedAt > kMostStartSeconds) {
      outcome_.Fault(
          fmt::format("{}, run {} did not load in {} s:\n{}", where_, run, kMostStartSeconds, game.Tail()));
      break;
    }
    if (now - startedAt < delay) continue;
    bool due = false;
    switch (moment) {
      case Moment::Any:
        due = true;
        break;
      case Moment::StoreWrite:
        due = fs::exists(journal);
        break;
      case Moment::Flush:
        due = fs::exists(journal) && HoldsACachedFile(ReadWhole(journal));
        break;
      case Moment::Call:
      case Moment::Restore: {
        const bool seen = !samples.empty() &&
                          (moment == Moment::Restore ? samples.back().restoring : samples.back().calling);
        if (seen && armedAt == 0) armedAt = now;
        due = armedAt > 0 && now - armedAt >= hold;
        break;
      }
    }
    // A moment that does not come in time gives way to any moment.
    if (due || now - startedAt > delay + 3) break;
    if (moment == Moment::StoreWrite || moment == Moment::Flush)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const int status = game.Kill(SIGKILL);
  const double killedAt = Now();
  for (const Child::Line& line : game.Read(0)) {
    if (const std::optional<Sample> sample = Parse(line)) samples.push_back(*sample);
  }

  Count(fmt::format("kills {}", kMomentNames[static_cast<int>(moment)]));
  if (status != 128 + SIGKILL) return;
  if (fs::exists(journal)) {
    Count("kills that left a commit unfinished");
    if (HoldsACachedFile(ReadWhole(journal))) Count("kills that left a flush unfinished");
  }
  if (!samples.empty() && samples.back().calling) Count("kills with a call to the server unanswered");
  if (!samples.empty() && samples.back().restoring) Count("kills in a restore");
  if (!loaded) Count("kills before the main scene");
  if (options_.verbose)
    fmt::print("{}, run {}: killed {} after {:.2f} s{}\n", where_, run,
               kMomentNames[static_cast<int>(moment)], killedAt - startedAt,
               loaded ? "" : ", before the main scene");

  if (!loaded) return;  // Nothing was played: what the next start must load stays as it was.
  history_.clear();
  killedAt_ = killedAt;
  for (const Sample& sample : samples) {
    if (sample.playing) history_.push_back(sample);
  }
  for (const Sample& sample : history_) mostLevel_ = std::max(mostLevel_, sample.level);
}

// What the kill may have taken is what the game reached in the last minute of its play, and in the writer's
// last moment; everything reported before that must have been loaded again.
void GameKills::CheckLoaded(const Sample& loaded, int run) {
  const auto fault = [&](const std::string& what) {
    outcome_.Fault(fmt::format("{}, run {} loaded {}", where_, run, what));
  };
  if (restoreFloor_) {
    if (loaded.level < *restoreFloor_)
      fault(fmt::format("level {} from the server, whose copy has level {}", loaded.level, *restoreFloor_));
    restoreFloor_.reset();
    return;
  }
  if (history_.empty()) return;
  const double writerDue = killedAt_ - kWriterSeconds;
  const std::int64_t cacheDue = history_.back().clock - static_cast<std::int64_t>(kCacheSeconds * 1000);
  const Sample* direct = nullptr;
  const Sample* cached = nullptr;
  for (const Sample& sample : history_) {
    if (sample.at > writerDue) break;
    direct = &sample;
    if (sample.clock <= cacheDue) cached = &sample;
  }
  if (direct && loaded.level < direct->level)
    fault(fmt::format("level {}, where {} had been reached {:.1f} s before the kill", loaded.level,
                      direct->level, (history_.back().clock - direct->clock) / 1000.0));
  if (cached) {
    const std::int64_t leastGold =
        std::min_element(cached, std::as_const(history_).data() + history_.size(), [](auto& a, auto& b) {
          return a.gold < b.gold;
        })->gold;
    const double before = (history_.back().clock - cached->clock) / 1000.0;
    if (loaded.kills < cached->kills)
      fault(fmt::format("{} kills, where {} had been made {:.1f} s before the kill", loaded.kills,
                        cached->kills, before));
    if (loaded.quest < cached->quest)
      fault(fmt::format("main quest {}, where {} had been reached {:.1f} s before", loaded.quest,
                        cached->quest, before));
    if (loaded.gold < leastGold)
      fault(fmt::format("{} gold, where it had held at least {} since {:.1f} s before", loaded.gold,
                        leastGold, before));
  }
  // How much was lost: the game time from the newest report that the load matches to the kill.
  const auto lostSince = [&](auto matches) {
    for (auto sample = history_.rbegin(); sample != history_.rend(); ++sample) {
      if (matches(*sample)) return (history_.back().clock - sample->clock) / 1000.0;
    }
    return (history_.back().clock - history_.front().clock) / 1000.0;
  };
  outcome_.mostCacheLoss = std::max(outcome_.mostCacheLoss, lostSince([&](const Sample& sample) {
                                      return sample.kills <= loaded.kills && sample.quest <= loaded.quest;
                                    }));
  outcome_.mostDirectLoss = std::max(
      outcome_.mostDirectLoss, lostSince([&](const Sample& sample) { return sample.level <= loaded.level; }));
}

// A kill may leave a commit half applied, which the next start finishes from the journal, but each save file
// is one whole version of itself.
void GameKills::CheckFilesAreWhole(int run) {
  const fs::path saves = root_ + "/saves";
  if (!fs::exists(saves)) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(saves)) {
    if (!entry.is_regular_file()) continue;
    try {
      storage::Record::FromRaw(ReadWhole(entry.path()));
    } catch (const std::exception& error) {
      outcome_.Fault(fmt::format("{}, after run {} {} is torn: {}", where_, run,
                                 entry.path().lexically_relative(saves).string(), error.what()));
    }
  }
}

// The server's copy is never ahead of what the game reached.
void GameKills::CheckServerCopy(int run) {
  try {
    const int level = LevelOnTheServer(database_);
    if (level > mostLevel_ && mostLevel_ > 0)
      outcome_.Fault(fmt::format("{}, after run {} the server holds level {}, which the game never reached",
                                 where_, run, level));
  } catch (const std::exception& error) {
    outcome_.Fault(
        fmt::format("{}, after run {} the server's database cannot be read: {}", where_, run, error.what()));
  }
}

// After the last kill the game loads once more, plays a minute and quits by itself.
void GameKills::FinalStart() {
  Child game(Command(kills_, 1.0 / 60, options_.pace));
  std::optional<Sample> loaded;
  const double startedAt = Now();
  while (game.Running() && Now() - startedAt < kMostStartSeconds + 60 / options_.pace) {
    for (const Child::Line& line : game.Read(0.1)) {
      if (line.text.starts_with("fault: "))
        outcome_.Fault(fmt::format("{}, the last start: {}", where_, line.text.substr(7)));
      if (const std::optional<Sample> sample = Parse(line); sample && sample->playing && !loaded) {
        loaded = sample;
        CheckLoaded(*loaded, kills_);
      }
    }
  }
  const int status = game.Running() ? game.Kill(SIGKILL) : game.Wait();
  if (status != 0 || !loaded)
    outcome_.Fault(fmt::format("{}, the last start ended with {}:\n{}", where_, status, game.Tail()));
}

}  // namespace

void Outcome::Fault(std::string what) {
  fmt::print("FAULT: {}\n", what);
  std::fflush(stdout);
  faults.push_back(std::move(what));
}

void Outcome::Merge(const Outcome& other) {
  faults.insert(faults.end(), other.faults.begin(), other.faults.end());
  for (const auto& [name, count] : other.counts) counts[name] += count;
  mostCacheLoss = std::max(mostCacheLoss, other.mostCacheLoss);
  mostDirectLoss = std::max(mostDirectLoss, other.mostDirectLoss);
}

Outcome KillTheGame(const Options& options, bool onServer) { return GameKills(options, onServer).Run(); }

}  // namespace kills
