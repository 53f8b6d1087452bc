#pragma once

#include <string>
#include <vector>

namespace desktop {
class GameWindow;
}

namespace gallery {

// What is wrong with the picture in the window: widgets that no item shows, keys or placeholders in place of
// texts, and texts that do not fit.
std::vector<std::string> Inspect(desktop::GameWindow& window);

}  // namespace gallery
