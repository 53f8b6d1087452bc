#pragma once

#include "platform/engine/object.h"
#include "platform/storage/storage.h"

namespace game {

// The write-behind cache. While the main scene runs it holds the current slot's four busiest files, and
// writes them every minute, on pause, when the scene ends and when asked. Every tenth minute it saves the
// slot to the server.
//
//   FrequentDataManager::Save("Exp", exp, FrequentDataManager::frequentSaveFile());
//
// Whatever is saved to one of these files by other means is lost at its next flush.
class FrequentDataManager : public engine::Manager<FrequentDataManager> {
 public:
  // Opens the copies, so it is the first thing in the main scene.
  FrequentDataManager();
  // Being first, it is deleted last, and so flushes what the others saved as the scene ended.
  ~FrequentDataManager() override;

  // Outside the main scene they are closed.
  static storage::CachedFile& frequentSaveFile();
  static storage::CachedFile& monsterBookSaveFile();
  static storage::CachedFile& itemSaveFile();
  static storage::CachedFile& AchivementSaveFile();

  // For the "Frequent" and the "MonsterBook" copy. `DirectSave` also flushes them.
  static void Save(std::string_view key, storage::Value value, storage::CachedFile& file);
  static void DirectSave(std::string_view key, storage::Value value, storage::CachedFile& file);
  static void DeleteKey(std::string_view key, storage::CachedFile& file);
  static void ItemSave(std::string_view key, std::int64_t value);
  static void AchivementSave(std::string_view key, storage::Value value);

  // Each writes its group if that has changed: "Frequent" with "MonsterBook", "Items", "Achivement". None
  // throws.
  static void Sync();
  static void ItemSync();
  static void AchivementSync();
  static void SyncAll();

  // Saves into the file at once, and also into the copy if the cache is open on that very file.
  static void SaveThrough(const std::string& path, std::string_view key, storage::Value value);

 private:
  void OnCreated() override;
  void OnPaused() override { SyncAll(); }
  void OnDestroyed() override { sceneEnded_ = true; }
  engine::Routine AutoSave();

  // Minutes since the last server save.
  int timeCount = 0;
  bool sceneEnded_ = false;
};

}  // namespace game
