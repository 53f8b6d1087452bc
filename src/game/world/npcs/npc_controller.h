#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace game {

struct NPC;

// Talk, a quest on offer, in progress, complete.
enum class NpcStatus { 대화, 퀘스트, 퀘스트진행중, 퀘스트완료 };

// An NPC on the loaded map. It enters itself in `MapManager::npcs` and in its row.
class NpcController : public engine::Component {
 public:
  NpcController(int id, engine::Object& marks);

  // Shows the one head mark that fits its quests best.
  void Refresh();
  void LookInit() { object().SetRotation(startRotation); }
  void LookAt(engine::Vec3 position);

  const int id;
  NPC& info;
  int intimacy = 0;
  NpcStatus status = NpcStatus::대화;
  // The quests that it gives or takes now, written by the tracker.
  std::vector<int> mainQuests, subQuests;

  engine::Object &Dialog, &Question, &exclamation_ING, &exclamation_CLEAR, &sub_Question,
      &sub_exclamation_CLEAR;

 private:
  void OnCreated() override;
  engine::Object& FittingMark() const;

  engine::Quat startRotation{1, 0, 0, 0};
};

struct NpcSetting {
  // Makes `object` that NPC: its figure, name, head marks and reach. The map's mesh already leads round it.
  static void Set(engine::Object& object, int id);
};

}  // namespace game
