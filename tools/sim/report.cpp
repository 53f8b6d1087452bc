/*
 * Samples the managers into one line of text at the end of a frame, prints it when it differs from
 * the last one or a second of game time has passed, then sleeps until real time has caught up with
 * the pace. The counters stay at zero until play is announced, which also forces a fresh line.
 */
#include "sim/report.h"

#include <fmt/core.h>

#include <thread>

#include "game/characters/level/level_system.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/sync_state.h"
#include "game/scenes/scenes.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/world/enemy_db.h"
#include "platform/backend/client.h"
#include "platform/engine/scenes.h"

namespace sim {

using namespace game;

void Reporter::StartPlaying() {
  playing_ = true;
  last_.clear();
  EndFrame();
}

std::string Reporter::Line() const {
  const SyncState& sync = SyncState::instance();
  const bool calling = sync.unansweredSaves > 0 || !backend::Client::instance().IsIdle();
  const auto flags = fmt::format("{} {}", calling ? 1 : 0, sync.restoring ? 1 : 0);
  // The flags are taken before this check, so calls and restores still show outside the main
  // scene.
  if (!playing_ || engine::FindScene(kMainScene) == nullptr || !LevelSystem::find() || !QuestManager::find())
    return fmt::format("0 0 0 0 0 {}", flags);
  std::int64_t kills = 0;
  for (const Enemy& enemy : EnemyDB::instance().enemys) kills += enemy.kill_Count;
  return fmt::format("1 {} {} {} {} {}", LevelSystem::instance().level,
                     QuestManager::instance().currentMainQuest, kills,
                     EtcItemDB::instance().Row(EtcItems::골드).count, flags);
}

void Reporter::EndFrame() {
  const std::int64_t now = engine::UtcMilliseconds();
  std::string line;
  try {
    line = Line();
  } catch (const std::exception&) {
    // This skips the pace too; the next good frame makes up for it, as deadlines count from the
    // first paced frame.
    return;  // A scene on its way in or out.
  }
  if (line != last_ || now - lastAt_ >= 1000) {
    fmt::print("progress {} {}\n", now, line);
    std::fflush(stdout);
    last_ = std::move(line);
    lastAt_ = now;
  }
  KeepPace();
}

void Reporter::KeepPace() {
  if (pace_ <= 0) return;
  const std::int64_t now = engine::UtcMilliseconds();
  if (startedAt_ < 0) {
    startedAt_ = now;
    startedReally_ = std::chrono::steady_clock::now();
  }
  // At a pace of 4, 2000 ms of game time fall due 500 ms after the start.
  const auto due = startedReally_ + std::chrono::duration<double, std::milli>((now - startedAt_) / pace_);
  std::this_thread::sleep_until(due);
}

}  // namespace sim
