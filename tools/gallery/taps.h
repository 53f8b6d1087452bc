#pragma once

#include <string>
#include <vector>

namespace desktop {
class GameWindow;
}

namespace gallery {

// Presses the middle of every tap area in sight that a finger could use, and says where a press reached
// another widget, or none. Nothing is handed to the game: the window only notes where each press would go.
std::vector<std::string> ProbeTaps(desktop::GameWindow& window);

}  // namespace gallery
