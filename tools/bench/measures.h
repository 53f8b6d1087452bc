#pragma once

#include <functional>
#include <string>

namespace desktop {
class GameWindow;
}

namespace driver {
class Game;
}

// What a player feels of the game's speed, each as one figure. Each runs in a process of its own, so that
// one figure's memory and warm caches do not flatter another's.
namespace bench {

// The time that this thread worked, which other programs on the machine do not add to.
double ThreadMilliseconds(const std::function<void()>& work);
double MedianMilliseconds(int runs, const std::function<void()>& work);

struct BagTimes {
  double save = 0, firstOpening = 0, opening = 0, scrollingFrame = 0;
};
// With 3,000 pieces of long records in the bag of a character in the main scene, drawn in `window`.
BagTimes MeasureBag(driver::Game& game, desktop::GameWindow& window);

// The probes. Each prints one line of JSON, {"key": value, ...}; those that draw the game need a display.
void SimulationSpeed();
void FieldFrameRate();
void StartToTitle();
void EnterField();
void PeakMemory();
// After an hour of play in a window, with every window of the main menu opened in each of several rounds.
void HourMemory();
void PowerSaveCpu();
void Bag();
void TotalsCost();
void Soak();
// Against a real server on loopback, on SQLite and on PostgreSQL.
void ServerSqlite();
void ServerPostgres();

}  // namespace bench
