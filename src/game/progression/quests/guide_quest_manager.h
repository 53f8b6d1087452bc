#pragma once

#include <memory>

#include "platform/engine/object.h"

namespace ui {
class Widget;
}

namespace game {

// Use gold boxes, raise the staged growth track, use level-up boxes, kill, reach a main quest, reach a level.
enum class GuideQuestType { 골드상자사용, 신의힘, 레벨업상자사용, 몬스터처치, 메인퀘스트달성, 레벨달성 };

// The endless chain of small goals in the box at the right of the main screen.
class GuideQuestManager : public engine::Manager<GuideQuestManager> {
 public:
  GuideQuestManager();
  ~GuideQuestManager() override;

  // `CountValue`, if the current step is of that kind.
  void Report(GuideQuestType type, int count);
  // An amount for the counted kinds, and the new total for the others.
  void CountValue(int count);
  void Refresh();
  void RewardButton();
  ui::Widget& guideQuest();

  // The step, from 0.
  int currentQuest = 0;
  int currentValue = 0;
  GuideQuestType currentQuestType = GuideQuestType::몬스터처치;

 private:
  struct Box;

  void OnCreated() override;
  void OnFirstFrame() override { Refresh(); }

  const std::unique_ptr<Box> box_;
};

}  // namespace game
