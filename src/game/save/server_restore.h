#pragma once

#include "platform/engine/object.h"
#include "platform/text/date_time.h"
#include "platform/ui/controls.h"

namespace backend {
class Cell;
struct Reply;
}  // namespace backend

namespace game {

// Rebuilds the account's save files from the server's rows, one table after another. The old save waits in a
// backup folder, and is put back when a step fails or the game is killed on the way. `DataManager` has the
// entry points.
//
// Meanwhile the main scene stands still, and its paths lead to the backup: whatever it still reads or writes
// concerns the old save only.
class ServerRestore : public engine::Manager<ServerRestore> {
 public:
  ServerRestore();

  void DirectServerLoad();
  void ServerDataLoad();
  // Throws the error of the first damaged save file. Sign-in asks, so that no scene is built on such a file.
  static void ExpectSaveReadable();
  // Offers the restore after an error during sign-in, which most likely came from a damaged save file.
  void ShowLocalDataBroken(std::string lastSaveTime);

  // At the start of the game: puts the old save back if the last run ended during a restore.
  static void UndoInterrupted(const std::string& saveRoot);

 private:
  struct Step {
    std::string_view table;
    int rowLimit;
    std::function<void(const std::vector<backend::Cell>&)> restoreRows;
  };

  void LoadUnlessTooSoon(text::DateTime now);
  void Begin();
  void BackUpSaveFile();
  void TableLoad(std::size_t step);
  void OnTableLoaded(std::size_t step, const backend::Reply& reply);
  void LoadFailed();
  // Deletes what was written, puts the old save back and lets play go on.
  void Undo();
  void Finish();
  void LeaveMainScene();
  void ResumePlay() const;

  std::vector<Step> steps_;
  float timeScaleBefore_ = 1;
  // The settings window's close was taken off the back stack when the restore began.
  bool settingsUnstacked_ = false;
  // The save root has gone to the backup folder, or there was none.
  bool savedAside_ = false;

  ui::Canvas canvas_{"restore", 85};
  ui::Panel localDataBroken{canvas_, "localDataBroken", "save/LocalDataBroken.qml", ui::kHidden};
  ui::Text t_LastSaveTime{localDataBroken, "t_LastSaveTime"};
  ui::Button restore_{localDataBroken, "restore", [this] { DirectServerLoad(); }};
  ui::Button quit_{localDataBroken, "quit", [] { engine::App::Current().RequestQuit(); }};
};

}  // namespace game
