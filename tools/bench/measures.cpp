/*
 * Puts a running game into known states and prints figures of its speed, memory and processor use
 * as JSON. The probes either build a driver::Game and lead it to the scene they need, or hand a
 * whole run to sim::Simulate and hook into it. Those that draw create a Display first, because Qt
 * windows need its application, and then show the game in a Screen or run it in a GameLoop. Where
 * a probe owns its game, the order of its locals matters: the window goes first, then the game,
 * then the display. Several probes turn the faults that the game collected into an exception
 * before printing, so that such a run gives no figure.
 */
#include "bench/measures.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sched.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>

#include "desktop/window/game_loop.h"
#include "desktop/window/game_window.h"
#include "driver/fights.h"
#include "driver/game.h"
#include "driver/pieces.h"
#include "driver/story.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/scenes/scenes.h"
#include "game/shell/hub.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/maps/map_manager.h"
#include "platform/device/device.h"
#include "platform/engine/scenes.h"
#include "sim/player.h"
#include "sim/simulation.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 30;
constexpr double kFightSeconds = 120;
constexpr double kFrameRateSeconds = 10;
constexpr double kPowerSaveSeconds = 10;
constexpr double kWarmUpSeconds = 3;
constexpr int kSoakHours = 8;
// In the hour of play, every window of the main menu is opened once in each of so many rounds, the first at
// the start and the others at even stretches of game time after it. Each stays open for so many pictures.
constexpr int kMenuRounds = 6;
// 3,600,000 ms / 6 = 600,000 ms, so the rounds fall due 0, 10, 20, 30, 40 and 50 minutes into the
// hour.
constexpr std::int64_t kMillisecondsBetweenRounds = 3600 * 1000 / kMenuRounds;
constexpr int kPicturesPerWindow = 10;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Of the whole process, all its threads.
double ProcessCpuSeconds() {
  // User and system time are added, so that work done in the kernel for the game counts too. With
  // several busy threads this grows faster than the wall clock.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// "VmHWM" is the peak, "VmRSS" the present.
double MemoryMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field)) continue;
    // The line reads like "VmRSS:   204800 kB". The +1 skips the colon, std::stod passes over the
    // blanks and stops at the unit, and 204800 / 1024 gives 200 megabytes.
    return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error(fmt::format("/proc/self/status has no {}", field));
}

// Doubled braces are literal ones to fmt: the key "field_fps" with 59.876 comes out as
// {"field_fps": 59.88}. The key is written as it is, without escaping, so it must hold no quotes.
void Print(std::string_view key, double value) { fmt::print("{{\"{}\": {:.2f}}}\n", key, value); }

// Faults gather in the app without stopping the game, so a probe has to ask for them. Only the
// first is reported, since later ones may follow from it.
void ThrowOnFaults(driver::Game& game) {
  if (!game.app().faults.empty()) throw std::runtime_error(game.app().faults.front());
}

// The busiest fight of the first field: the character and a companion fight by themselves with a pet beside
// them, among 30 enemies that return as they fall.
void PrepareFight(driver::Game& game) {
  game.EnterMainScene();
  driver::AddRelative(game, 1, 1, 30);
  driver::GoToField(game, 1);
  game::SoldierManager::instance().CharacterSelect(1);
  game::SoldierManager::instance().Participation();

  game::PetManager& pets = game::PetManager::instance();
  const int pet = game::PetDB::instance().pets.front().id;
  pets.PetAddWithCode(pet);
  pets.currentViewCode = pet;
  pets.PetSpawn(true);

  game::Spawner& spawner = game::Spawner::instance();
  if (spawner.UseList.empty()) throw std::runtime_error("the field has no enemies");
  const engine::Vec3 centre = game::PlayerController::instance().object().position();
  // The numbering goes on from the enemies that the field already has, and stops at 30. Nothing is
  // placed if the field has that many by itself.
  for (int number = std::ssize(spawner.UseList); number < kEnemies; ++number) {
    game::Enemy& kind = *spawner.UseList.at(number % 2)->info;
    // Each number turns a further 137.5 degrees around the player, at a distance of 4 to 10, so
    // that neighbours in number do not stand in one spot. Number 8 turns 1,100 degrees, which is
    // 20 past three full turns, and stands 4 + 8 % 7 = 5 away.
    const engine::Vec3 offset = engine::Euler({0, 137.5f * number, 0}) * engine::Vec3(0, 0, 4 + number % 7);
    spawner.Place(kind, number, centre + offset);
  }
  if (!game::PlayerController::instance().autoCombat) game.Tap("actions/auto");
  game.Wait(1);
  ThrowOnFaults(game);
}

// The counts add up over the character's life and not over a measurement, so a caller takes the
// difference between two readings.
int Kills() {
  int kills = 0;
  for (const game::Enemy& enemy : game::EnemyDB::instance().enemys) kills += enemy.kill_Count;
  return kills;
}

// A window of the usual size that shows `game`, drawn as the player's loop would.
struct Screen {
  Screen() : window({1280, 720}) {}

  void Show(driver::Game& game) {
    window.Watch(&game.app());
    window.ShowAndWait();
  }
  // One step of the game and one picture of the result. The scope is held over both, and `seconds`
  // is game time, which need not match the time that the call takes.
  void Frame(driver::Game& game, double seconds = engine::kStep) {
    const engine::App::Scope scope(game.app());
    game.app().Advance(seconds);
    Picture();
  }
  // Of the game as it stands.
  void Picture() {
    window.Sync();
    window.Draw();
    QCoreApplication::processEvents();
  }
  // Steps by the time that each picture took, as the player's loop does, until `done` holds.
  void PlayUntil(driver::Game& game, const std::function<bool()>& done, double limitSeconds = 60) {
    const Clock::time_point start = Clock::now();
    double step = engine::kStep, previous = 0;
    while (!done()) {
      if (SecondsSince(start) > limitSeconds) throw std::runtime_error("waited in vain");
      Frame(game, step);
      const double now = SecondsSince(start);
      // The exchange stores the new time and hands back the old one. If pictures end at 0.020 s
      // and 0.050 s, the next steps are 0.020 and 0.030. The very first step has no picture before
      // it to go by, and takes engine::kStep.
      step = now - std::exchange(previous, now);
    }
  }
  // Detaches the window while the game can still be reached, which holds when the game is declared
  // before the Screen. HourMemory has it the other way round, and detaches in beforeAppEnds.
  ~Screen() { window.Watch(nullptr); }

  desktop::GameWindow window;
};

// The Qt application that a window needs.
struct Display {
  bool prepared = (desktop::GameWindow::PrepareProcess(), true);
  int count = 1;
  char name[17] = "hearthline-bench";
  char* arguments[2] = {name, nullptr};
  QGuiApplication application{count, arguments};
};

// Runs `work` that many seconds after the event loop starts.
void After(double seconds, std::function<void()> work) {
  QTimer::singleShot(std::chrono::milliseconds(static_cast<int>(seconds * 1000)), std::move(work));
}

// Searches depth first and returns the first grid found. An invisible item ends the search of its
// whole branch, so grids in closed windows are passed over. The class is matched by name, because
// Qt has no public C++ header for it.
QQuickItem* ShownGrid(QQuickItem& item) {
  if (!item.isVisible()) return nullptr;
  if (item.inherits("QQuickGridView")) return &item;
  for (QQuickItem* child : item.childItems()) {
    if (QQuickItem* grid = ShownGrid(*child)) return grid;
  }
  return nullptr;
}

}  // namespace

// Reads the processor clock of the calling thread before and after. Time spent asleep or waiting
// is left out, and so is what other threads do on behalf of `work`.
double ThreadMilliseconds(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

// The runs follow one another and their effects add up, which the scrolling measurement relies on.
// `runs` must be at least 1. An odd number has a true middle, such as index 10 of 21; an even one
// gives the upper of the two middle times.
double MedianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  while (std::ssize(times) < runs) times.push_back(ThreadMilliseconds(work));
  std::ranges::sort(times);
  return times[times.size() / 2];
}

// A player opens the bag a second after the field has appeared at the earliest.
constexpr int kPlayBeforeOpening = 60;

// The order matters: saving is timed before the bag has ever been open, then the first opening,
// which can happen once only in a process, then scrolling, which needs the open grid, and last an
// opening with everything loaded.
BagTimes MeasureBag(driver::Game& game, desktop::GameWindow& window) {
  const auto frame = [&] {
    game.Step();
    window.Sync();
    window.Draw();
    QCoreApplication::processEvents();
  };

  // All on one panel, and with long records.
  game::InventoryManager& bag = game::InventoryManager::instance();
  // 4 codes of 750 pieces make the 3,000 that the grid is checked for below, so the panel must
  // hold no others.
  for (int code = 0; code < 4; ++code) bag.ItemAdd_Code(code, 750, true);
  for (game::Item* piece : bag.items) piece->potencialOption = {{6, 2}, {13, 0}, {11, 5}};
  for (int warmUp = 0; warmUp < kPlayBeforeOpening; ++warmUp) frame();

  BagTimes times;
  times.save = MedianMilliseconds(21, [&] { bag.Inventory_Save(); });
  const auto open = [&] {
    bag.InventoryOn();
    frame();
  };
  // This one also loads the layout, and draws its pictures and glyphs for the first time.
  times.firstOpening = ThreadMilliseconds(open);
  game.Wait(0.5);
  window.Settle();
  QQuickItem* grid = ShownGrid(*window.rootObject());
  if (!grid || grid->property("count").toInt() != 3000)
    throw std::runtime_error("the bag shows no 3,000 pieces");
  // Every run moves the content down by 100 before its picture, 6,100 over the 61 runs, so each
  // one has a new stretch of the grid to show.
  times.scrollingFrame = MedianMilliseconds(61, [&] {
    grid->setProperty("contentY", grid->property("contentY").toDouble() + 100);
    frame();
  });
  bag.InventoryOff();
  // Draws the closed bag, so that the work of closing it does not fall into the second opening's
  // time.
  frame();
  times.opening = ThreadMilliseconds(open);
  return times;
}

void SimulationSpeed() {
  // One core, as a phone would give it.
  cpu_set_t one;
  // A pid of 0 means the calling thread, and threads started later inherit its mask. That is why
  // the core is chosen before the game is built.
  CPU_ZERO(&one);
  CPU_SET(0, &one);
  sched_setaffinity(0, sizeof one, &one);

  driver::Game game;
  PrepareFight(game);
  const int killsBefore = Kills();
  const Clock::time_point start = Clock::now();
  game.Wait(kFightSeconds);
  const double seconds = SecondsSince(start);
  ThrowOnFaults(game);
  // Speed is game time over real time: 120 s of fight simulated in 4 s gives 30.00. The kills show
  // that a fight really went on meanwhile.
  fmt::print("{{\"sim_speed\": {:.2f}, \"sim_enemies\": {}, \"sim_kills\": {}}}\n", kFightSeconds / seconds,
             game::Spawner::instance().EnemyList.size(), Kills() - killsBefore);
}

void FieldFrameRate() {
  const Display display;
  driver::Game game;
  PrepareFight(game);
  // The player's own loop, with no cap: as many pictures as the machine can draw.
  device::display().targetFrameRate = 0;
  desktop::GameWindow window({1280, 720});
  int drawn = 0;
  QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++drawn; });
  desktop::GameLoop loop(game.app(), window);
  Clock::time_point start;
  double perSecond = 0;
  // Pictures of the warm-up are thrown away by setting the count back, and the clock starts at the
  // same moment.
  After(kWarmUpSeconds, [&] {
    drawn = 0;
    start = Clock::now();
  });
  After(kWarmUpSeconds + kFrameRateSeconds, [&] {
    // Divides by the time that really passed, since a timer may fire late: 601 pictures in 10.02 s
    // are 59.98 a second. Asking to quit is what makes loop.Run() return.
    perSecond = drawn / SecondsSince(start);
    game.app().RequestQuit();
  });
  loop.Run();
  ThrowOnFaults(game);
  Print("field_fps", perSecond);
}

void StartToTitle() {
  const Display display;
  driver::Game game;
  Screen screen;
  screen.Show(game);
  game.OpenTitle();
  // The scene's first picture.
  screen.Frame(game);
  ThrowOnFaults(game);
  // An empty object, as nothing is timed in here. The line's appearance tells that the title's
  // first picture has been drawn.
  fmt::print("{{}}\n");
}

void EnterField() {
  const Display display;
  driver::Game game;
  game.SignIn();
  game.LoadCharts();
  game.CreateCharacter(0);
  game.EnterCharacterSelect();
  Screen screen;
  screen.Show(game);
  // Draws 30 pictures of the character selection first, so that its own loading is not counted as
  // part of entering the field.
  screen.PlayUntil(game, [&, frames = 0]() mutable { return ++frames > 30; });

  const Clock::time_point start = Clock::now();
  game.Tap("select/start");
  // The field shows as soon as the loading screen begins to fade.
  const auto standing = [&] {
    // Asked first, so that the map and the loading screen are looked at only once the main scene
    // exists.
    if (!engine::FindScene(game::kMainScene)) return false;
    const game::MapManager& maps = game::MapManager::instance();
    const ui::Widget& veil = game.Get("loading");
    return maps.currentMapInfo && !maps.isMapLoading && (!veil.visible() || veil.alpha < 1);
  };
  screen.PlayUntil(game, standing);
  screen.Frame(game);
  const double seconds = SecondsSince(start);
  ThrowOnFaults(game);
  Print("enter_field_ms", seconds * 1000);
}

// The entries that the open main menu shows.
std::vector<std::string> MenuEntries(driver::Game& game) {
  std::vector<std::string> entries;
  for (const ui::Widget* entry : game.Get("mainMenu/entries").children()) {
    if (entry->active()) entries.push_back(entry->name());
  }
  return entries;
}

// What the hour of play has seen of the main menu's windows.
struct MenuRounds {
  int rounds = 0;
  std::map<std::string, int, std::less<>> openings;
  std::vector<std::string> faults;
  // The resident memory after each round.
  std::vector<double> rss;

  // Opens each window of the main menu in turn, as the simulated player does, and draws it for a moment. A
  // talk, a death or a reward that comes in between costs only that opening; being stuck for any other
  // reason is a fault.
  void Open(sim::Player& player, Screen& screen) {
    driver::Game& game = player.game;
    const auto attempt = [&](std::string_view what, const std::function<void()>& act) {
      // Remembered before acting: if the count has risen by the time the player is stuck, an
      // interruption explains it and the opening is let go. Exceptions of other types are not
      // caught and end the probe.
      const int interruptions = player.interruptions;
      try {
        act();
      } catch (const driver::Stuck& stuck) {
        if (player.interruptions == interruptions)
          faults.push_back(fmt::format("{}: {}", what, stuck.what()));
      }
    };
    std::vector<std::string> entries;
    attempt("the main menu", [&] {
      player.ReturnToField();
      player.Tap("hud/top/menu/open");
      entries = MenuEntries(game);
    });
    for (const std::string& entry : entries) {
      // Enters the name with 0 before trying, so that a window which never opens still shows up in
      // the fewest openings.
      openings.try_emplace(entry, 0);
      attempt(entry, [&] {
        player.ReturnToField();
        player.OpenFromMenu(entry);
        ++openings[entry];
        for (int picture = 0; picture < kPicturesPerWindow; ++picture) screen.Frame(game);
      });
    }
    attempt("closing the windows", [&] { player.ReturnToField(); });
    ++rounds;
    // Read after the windows have been closed, so that the rounds can be compared with one
    // another. A round counts even when some of its openings failed.
    rss.push_back(MemoryMegabytes("VmRSS"));
  }
};

void PeakMemory() {
  const Display display;
  driver::Game game;
  game.EnterMainScene();
  Screen screen;
  screen.Show(game);
  const auto settle = [&] { screen.PlayUntil(game, [&, frames = 0]() mutable { return ++frames > 20; }); };
  settle();

  game.Tap("hud/top/menu/open");
  const std::vector<std::string> entries = MenuEntries(game);
  game.Back();
  for (const std::string& entry : entries) {
    game.Tap("hud/top/menu/open");
    // An entry that was shown at the start may be out of reach by now, and is then passed over.
    if (game.Reachable("mainMenu/entries/" + entry)) game.Tap("mainMenu/entries/" + entry);
    settle();
    while (game::BackStack::Count() > 0) game.Back();
    settle();
  }
  ThrowOnFaults(game);
  // The peak is kept by the kernel for the whole process, so one reading at the end covers every
  // window opened before.
  fmt::print("{{\"peak_rss_mb\": {:.2f}, \"windows_opened\": {}}}\n", MemoryMegabytes("VmHWM"),
             entries.size());
}

void PowerSaveCpu() {
  const Display display;
  driver::Game game;
  PrepareFight(game);
  game::SaveModeManager::instance().SaveModeOn();
  game.Wait(1);

  desktop::GameWindow window({1280, 720});
  desktop::GameLoop loop(game.app(), window);
  double cpuAtStart = 0;
  Clock::time_point start;
  After(kWarmUpSeconds, [&] {
    cpuAtStart = ProcessCpuSeconds();
    start = Clock::now();
  });
  double percent = 0;
  bool saving = false;
  After(kWarmUpSeconds + kPowerSaveSeconds, [&] {
    // A share of one core: 0.5 s of processor time in 10 s is 5 percent, and several busy threads
    // can pass 100.
    percent = 100 * (ProcessCpuSeconds() - cpuAtStart) / SecondsSince(start);
    const engine::App::Scope scope(game.app());
    // Noted before quitting. If the mode has ended by itself, the figure would describe the
    // ordinary game, so the probe throws instead.
    saving = game::SaveModeManager::instance().on;
    game.app().RequestQuit();
  });
  loop.Run();
  if (!saving) throw std::runtime_error("the power-save screen went away");
  Print("power_save_cpu_percent", percent);
}

void Bag() {
  const Display display;
  driver::Game game;
  game.EnterMainScene();
  Screen screen;
  screen.Show(game);
  const BagTimes times = MeasureBag(game, screen.window);
  fmt::print("{{\"bag_open_ms\": {:.2f}, \"bag_first_open_ms\": {:.2f}, \"inventory_save_ms\": {:.2f}}}\n",
             times.opening, times.firstOpening, times.save);
}

void TotalsCost() {
  driver::Game game;
  game.EnterMainScene();
  driver::ReachLevel(300);
  // The best of everything the character can wear, with all potential lines and rune cells full.
  using enum game::Detail_Type;
  for (const game::Detail_Type kind : {검, 보조무기, 하의, 상의, 장갑, 신발, 목걸이, 반지, 날개}) {
    game::ItemRecord record{.itemCode = driver::PieceCode(kind, game::ItemGrade::SSS), .level = 99};
    record.reinforce = 15;
    record.magicGrant = game::ItemRecord::kMaxMagicGrant;
    for (int line = 0; line < game::ItemRecord::kMaxPotentialLines; ++line)
      record.potencialOption.push_back({line, 6});
    record.rune.assign(game::ItemRecord::kRuneCells, game::ItemRecord::kFirstRune);
    game::InventoryManager::instance().Equip(driver::GivePiece(record), true, false);
  }
  std::vector<game::Materials> pets;
  for (const auto& pet : game::PetDB::instance().pets) pets.push_back({pet.id, 1});
  game::PetManager::instance().PetAddWithList(pets);
  game.Wait(1);
  ThrowOnFaults(game);
  // Only the recalculation is timed; equipping and the second of play come before it. The combat
  // power printed beside the time tells whether two runs totalled the same character.
  const double median = MedianMilliseconds(201, [] { game::AbilityManager::instance().SetAll(); });
  fmt::print("{{\"set_all_ms\": {:.3f}, \"set_all_combat_power\": {}}}\n", median,
             game::CombatPowerManager::instance().combatPower);
}

void Soak() {
  double atFirstHour = 0, atLast = 0;
  // Growth is counted from the end of the first hour, so that what the game loads early on is not
  // taken for a leak. From 400 MB to 420 MB is 5.00 percent. A reading still at 0 means that its
  // hour was never reached.
  const sim::Outcome outcome = sim::Simulate({.hours = kSoakHours, .everyHour = [&](int hour) {
                                                if (hour == 1) atFirstHour = MemoryMegabytes("VmRSS");
                                                if (hour == kSoakHours) atLast = MemoryMegabytes("VmRSS");
                                              }});
  if (!outcome.faults.empty()) throw std::runtime_error(outcome.faults.front());
  if (atFirstHour <= 0 || atLast <= 0) throw std::runtime_error("the simulation ended early");
  fmt::print("{{\"soak_growth_percent\": {:.2f}, \"rss_hour_1_mb\": {:.1f}, \"rss_hour_{}_mb\": {:.1f}}}\n",
             100 * (atLast - atFirstHour) / atFirstHour, atFirstHour, kSoakHours, atLast);
}

void HourMemory() {
  const Display display;
  Screen screen;
  const Clock::time_point start = Clock::now();
  engine::App* shown = nullptr;
  std::optional<std::int64_t> began;
  MenuRounds menu;
  // At the last moment of play, while the game still runs.
  double rss = 0;
  const sim::Outcome outcome = sim::Simulate({
      .hours = 1,
      .meanwhile =
          [&](sim::Player& player) {
            driver::Game& game = player.game;
            // Simulate makes the game itself, so the window is attached when a new app is first
            // seen. beforeAppEnds clears `shown`, because a later app could lie at the same
            // address and would pass for the old one.
            if (shown != &game.app()) {
              shown = &game.app();
              screen.Show(game);
            }
            screen.Picture();
            rss = MemoryMegabytes("VmRSS");
            if (!began) began = game.utcMilliseconds();
            // Due times are counted from `began` and not from the last round, so a late round does
            // not push back the others. After two rounds the third is due 1,200,000 ms after the
            // beginning.
            if (menu.rounds == kMenuRounds ||
                game.utcMilliseconds() < *began + menu.rounds * kMillisecondsBetweenRounds)
              return;
            menu.Open(player, screen);
          },
      .beforeAppEnds =
          [&] {
            screen.window.Watch(nullptr);
            shown = nullptr;
          },
  });
  if (!outcome.faults.empty()) throw std::runtime_error(outcome.faults.front());
  if (!menu.faults.empty()) throw std::runtime_error(menu.faults.front());
  if (menu.rounds < kMenuRounds)
    throw std::runtime_error(fmt::format("the hour ended after {} rounds of the main menu", menu.rounds));
  // Starts at the most that a window can reach, one opening a round, and falls to the least opened
  // one. An entry that the menu shows only later in the hour lowers it as well.
  int fewest = kMenuRounds, opened = 0;
  for (const auto& [entry, times] : menu.openings) {
    fewest = std::min(fewest, times);
    opened += times;
  }
  fmt::print(
      "{{\"hour_rss_mb\": {:.2f}, \"hour_peak_rss_mb\": {:.2f}, \"hour_rss_by_round_mb\": [{:.1f}], "
      "\"hour_windows\": {}, \"hour_windows_opened\": {}, \"hour_fewest_openings\": {}, \"hour_level\": {}, "
      "\"hour_seconds\": {:.1f}}}\n",
      rss, MemoryMegabytes("VmHWM"), fmt::join(menu.rss, ", "), menu.openings.size(), opened, fewest,
      outcome.level, SecondsSince(start));
}

}  // namespace bench
