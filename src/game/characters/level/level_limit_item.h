#pragma once

#include <string_view>

#include "platform/engine/handle.h"

namespace ui {
class Widget;
}

namespace game {

// The character's level, the family's, and the index of the current main quest.
enum class LimitLevelType { 레벨, 가문레벨, 퀘스트 };

// The gate of a feature. It dims the feature's button while it is closed, and redraws itself as the level
// rises:
//
//   MenuEntry entry{"tower", [this] { Open(); }};
//   LevelLimitItem levelLimit{entry, LimitLevelType::레벨, 20};
//   ...
//   if (!levelLimit.Admits()) return;
class LevelLimitItem : public engine::Tracked {
 public:
  // A gate without a button.
  LevelLimitItem(LimitLevelType type, int limitLevel);
  LevelLimitItem(ui::Widget& button, LimitLevelType type, int limitLevel);

  // Asks `LevelSystem::LevelLimitCheck`, and toasts `refusal` with the limit when that says no.
  bool Admits(std::string_view refusal = "Boss_27") const;
  void Refresh();

  LimitLevelType type;
  int limitLevel;
  // What is dimmed. A button's title goes with it; `t_Title` is for one that lies outside.
  engine::Handle<ui::Widget> icon, t_Title;
};

}  // namespace game
