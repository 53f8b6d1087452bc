/*
 * Computes a guide step from its index alone, without a stored list: four fixed kinds of goal,
 * then a milestone that depends on the cycle.
 */
#include "game/progression/quests/guide_step.h"

namespace game {
namespace {

constexpr int kStepsPerCycle = 5;
constexpr int kGrowthLevelsPerCycle = 50;
// After so many cycles the story is over, and each further one asks for one more level.
constexpr int kStoryCycles = 205;
// Carries on from the odd cycles before it: cycle 203 asks for level 203 / 2 + 2 = 103, and cycle
// 205 for 104.
constexpr int kLevelAfterStory = 104;
constexpr Etcitem_Info kDiamonds{EtcItems::다이아, 30};

GuideStep Milestone(int cycle) {
  if (cycle >= kStoryCycles) {
    return {
        GuideQuestType::레벨달성, cycle - kStoryCycles + kLevelAfterStory, {EtcItems::안전강화주문서, 10}};
  }
  if (cycle % 2 == 1) return {GuideQuestType::레벨달성, cycle / 2 + 2, kDiamonds};
  // The target is an index, so cycle 0 asks for main quest index 1, which the box shows as 2.
  return {GuideQuestType::메인퀘스트달성, cycle + 1, kDiamonds};
}

}  // namespace

GuideStep GuideStep::At(int index) {
  // Index 7 is cycle 1, remainder 2: a growth goal of (1 + 1) * 50 = 100 levels.
  const int cycle = index / kStepsPerCycle;
  switch (index % kStepsPerCycle) {
    case 0:
      return {GuideQuestType::몬스터처치, 20, {EtcItems::골드상자, 10}};
    case 1:
      return {GuideQuestType::골드상자사용, 10, kDiamonds};
    case 2:
      return {GuideQuestType::신의힘, (cycle + 1) * kGrowthLevelsPerCycle, {EtcItems::희귀레벨업상자, 2}};
    case 3:
      return {GuideQuestType::레벨업상자사용, 2, {EtcItems::장비소환권, 1}};
    default:
      return Milestone(cycle);
  }
}

bool GuideStep::counted() const {
  return type == GuideQuestType::몬스터처치 || type == GuideQuestType::골드상자사용 ||
         type == GuideQuestType::레벨업상자사용;
}

}  // namespace game
