#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace game {

class EnemyController;
class Skill_Item;
struct SkillLook;

// One hit of the player's. Without a skill it deals `damagePercent` of a plain swing.
struct SkillBlow {
  void Strike(EnemyController& enemy) const;

  const Skill_Item* skill = nullptr;
  float damagePercent = 0;
  float knockBack = 0;
};

// The skill book's entry of that id.
const Skill_Item* SkillEntry(int id);

// A round effect object that knows which enemies are inside it.
class SkillArea : public engine::Component {
 public:
  // Each enemy once. Every switch-on starts with none.
  std::vector<engine::Handle<EnemyController>> targets;

 protected:
  explicit SkillArea(const SkillLook& look);

  void OnEnabled() override { targets.clear(); }
  // A living enemy has come in, or was there at the switch-on.
  virtual void OnEntered(EnemyController&) {}
  void StrikeAll(const SkillBlow& blow);
};

}  // namespace game
