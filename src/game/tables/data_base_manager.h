#pragma once

#include "platform/engine/object.h"

namespace game {

// Marks the scene that holds the tables. Each table loads itself, so this has nothing to do.
class DataBaseManager : public engine::Manager<DataBaseManager> {};

}  // namespace game
