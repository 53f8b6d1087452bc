/*
 * Keeps the list of entries and takes their pictures. Entries add themselves before main begins,
 * and a Stage then serves one run: each shot lets the game settle, saves the window and gathers
 * what the checks find, without stopping the entry.
 */
#include "gallery/gallery.h"

#include "desktop/window/game_window.h"
#include "gallery/inspection.h"
#include "gallery/taps.h"

namespace gallery {
namespace {

// Light compression: the default takes longer than drawing does.
constexpr int kPngQuality = 80;

// Goes with its App, so that an entry may restart the game between two pictures.
struct Watcher {
  desktop::GameWindow& window;
  ~Watcher() { window.Watch(nullptr); }
};

}  // namespace

Entry::Entry(const char* name, Script script) : name(name), script(script) { All().push_back(this); }

// The list is made on first use, so entries in other files can register in whatever order their
// statics are built.
std::vector<const Entry*>& Entry::All() {
  static std::vector<const Entry*> entries;
  return entries;
}

Stage::Stage(desktop::GameWindow& window, driver::Game& game, std::string entry, bool chinese,
             std::string folder)
    : window_(window), game_(game), entry_(std::move(entry)), chinese_(chinese), folder_(std::move(folder)) {}

// A restarted game has a new App without a Watcher, so the window is pointed at it before the next
// picture.
void Stage::WatchGame() {
  if (game_.app().Find<Watcher>()) return;
  game_.app().Provide(std::make_shared<Watcher>(window_));
  window_.Watch(&game_.app());
}

// Entry "shop" with the name "gold" gives shop-gold.kr.png; an empty name drops the dash as well.
void Stage::Shoot(const std::string& name, double settleSeconds) {
  const std::string file =
      fmt::format("{}{}{}.{}.png", entry_, name.empty() ? "" : "-", name, chinese_ ? "zh" : "kr");
  game_.Wait(settleSeconds);
  WatchGame();
  window_.Settle();
  if (!window_.grabWindow().save(QString::fromStdString(folder_ + "/" + file), "png", kPngQuality)) {
    faults_.push_back(file + ": cannot be saved");
  }
  for (const std::string& fault : Inspect(window_)) faults_.push_back(file + ": " + fault);
  // Taps are probed after the picture is saved, so nothing they change can show in it.
  for (const std::string& fault : ProbeTaps(window_)) faults_.push_back(file + ": " + fault);
}

}  // namespace gallery
