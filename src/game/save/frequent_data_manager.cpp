/*
 * Keeps four save files of the current slot in memory and counts the writes that have not reached
 * the disk. The files form three groups, each with its own count, and a group whose count is zero
 * is not flushed. The copies live in one `Cache` held by the engine, which the constructor fills
 * from `DataManager`'s paths, so the slot must be chosen first. A routine flushes all groups each
 * minute and starts a server save on each tenth round.
 */
#include "game/save/frequent_data_manager.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/server/log_manager.h"

namespace game {
namespace {

constexpr double kTickSeconds = 60;
constexpr int kTicksPerServerSave = 10;

struct Cache {
  storage::CachedFile frequent, monsterBook, items, achivement;
  // The writes of each group that are not yet in its files.
  int waitingCount = 0;
  int itemWaitingCount = 0;
  int achivementWaitingCount = 0;
};

Cache& TheCache() { return engine::Use<Cache>(); }

void Write(storage::CachedFile& file, int& waitingCount, std::string_view key, storage::Value value) {
  // Throwing here keeps a value from being lost silently in a copy that has no file behind it.
  if (!file.IsOpen()) throw storage::Error("\"" + std::string(key) + "\" was saved to a closed cache");
  file.Save(key, std::move(value));
  ++waitingCount;
}

// A failure in the second file of a group leaves the count as it was, so the next flush writes the
// first file again as well. The error goes to the play log and does not reach the caller.
void Flush(std::initializer_list<const storage::CachedFile*> group, int& waitingCount,
           std::string_view line) {
  if (waitingCount <= 0) return;
  try {
    for (const storage::CachedFile* file : group) file->Sync();
    waitingCount = 0;  // Only now, so that a failed flush is repeated.
    Debug::Log(line);
  } catch (const std::exception& exception) {
    LogManager::InsertException(exception);
  }
}

}  // namespace

FrequentDataManager::FrequentDataManager() {
  const DataManager& data = DataManager::instance();
  TheCache() = {.frequent = storage::CachedFile(data.frequentSaveFile),
                .monsterBook = storage::CachedFile(data.monsterbookSaveFile),
                .items = storage::CachedFile(data.itemSaveFile),
                .achivement = storage::CachedFile(data.achivementSaveFile)};
}

FrequentDataManager::~FrequentDataManager() {
  // The flag is set by `OnDestroyed`. Without it the destructor makes no flush of its own.
  if (sceneEnded_) SyncAll();
  // Closes the copies and zeroes the counts, so a later save through `Write` throws.
  TheCache() = {};
}

storage::CachedFile& FrequentDataManager::frequentSaveFile() { return TheCache().frequent; }
storage::CachedFile& FrequentDataManager::monsterBookSaveFile() { return TheCache().monsterBook; }
storage::CachedFile& FrequentDataManager::itemSaveFile() { return TheCache().items; }
storage::CachedFile& FrequentDataManager::AchivementSaveFile() { return TheCache().achivement; }

// The count raised is that of the first group whichever file is passed, so only the "Frequent" and
// "MonsterBook" copies belong here: `Sync` would not write another one.
void FrequentDataManager::Save(std::string_view key, storage::Value value, storage::CachedFile& file) {
  Write(file, TheCache().waitingCount, key, std::move(value));
}

void FrequentDataManager::DirectSave(std::string_view key, storage::Value value, storage::CachedFile& file) {
  Save(key, std::move(value), file);
  Sync();
}

void FrequentDataManager::DeleteKey(std::string_view key, storage::CachedFile& file) {
  file.DeleteKey(key);
  // A deletion counts as a write; otherwise `Sync` could skip it and the key would stay in the
  // file.
  ++TheCache().waitingCount;
}

void FrequentDataManager::ItemSave(std::string_view key, std::int64_t value) {
  Write(itemSaveFile(), TheCache().itemWaitingCount, key, value);
}

void FrequentDataManager::AchivementSave(std::string_view key, storage::Value value) {
  Write(AchivementSaveFile(), TheCache().achivementWaitingCount, key, std::move(value));
}

void FrequentDataManager::Sync() {
  Flush({&frequentSaveFile(), &monsterBookSaveFile()}, TheCache().waitingCount, "경험치 Sync");
}

void FrequentDataManager::ItemSync() { Flush({&itemSaveFile()}, TheCache().itemWaitingCount, "아이템 Sync"); }

void FrequentDataManager::AchivementSync() {
  Flush({&AchivementSaveFile()}, TheCache().achivementWaitingCount, "업적 Sync");
}

void FrequentDataManager::SyncAll() {
  Sync();
  ItemSync();
  AchivementSync();
}

void FrequentDataManager::SaveThrough(const std::string& path, std::string_view key, storage::Value value) {
  Cache& cache = TheCache();
  // The copy takes it too, or its next flush would undo the write.
  for (storage::CachedFile* copy : {&cache.frequent, &cache.monsterBook, &cache.items, &cache.achivement}) {
    if (copy->path() == path) copy->Save(key, value);
  }
  // No waiting count is raised, because the file receives the value right here.
  storage::Save(path, key, std::move(value));
}

void FrequentDataManager::OnCreated() { Start(AutoSave()); }

engine::Routine FrequentDataManager::AutoSave() {
  Debug::ForceLog("자동 저장 시작");
  while (true) {
    co_await engine::Seconds(kTickSeconds);
    SyncAll();
    // The count goes from 9 to 10 on the tenth round, about 600 seconds after the last reset, and
    // only then does the loop go on to the server save.
    if (++timeCount < kTicksPerServerSave) continue;
    timeCount = 0;
    Debug::ForceLog("현재 캐릭터 서버 저장");
    // An exception that escaped would end the routine, and the minute flushes with it. The count
    // is already back at zero, so a failed save is tried again ten rounds later.
    try {
      DataManager::instance().CurrentCharacterSave(true);
    } catch (const std::exception& exception) {
      LogManager::InsertException(exception);
    }
  }
}

}  // namespace game
