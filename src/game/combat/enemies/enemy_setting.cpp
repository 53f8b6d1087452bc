/*
 * Builds a complete enemy on an empty object from the name of its model. The controller comes
 * first and then gets pointers to the figure, animator, collider, agent, bar and effects, which
 * sit on the same object. `info` and health are left for the caller to set.
 */
#include "game/combat/enemies/enemy_setting.h"

#include <algorithm>

#include "game/combat/enemies/enemy_controller.h"
#include "game/tables/world/enemy.h"
#include "platform/engine/animator.h"
#include "platform/engine/effect.h"
#include "platform/engine/model.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/overhead.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

constexpr const char* kTag = "Enemy";
constexpr float kBarClearance = 0.3f;

}  // namespace

EnemyController& EnemySetting::Set(engine::Object& object, std::string_view model) {
  object.name = model;
  engine::Model& figure = engine::AddFigure(object, model);
  auto& enemy = object.Add<EnemyController>();
  enemy.attackDistance = 2.5f;
  enemy.moveRange = 1000;
  enemy.walkSpeed = enemy.runSpeed = 3.5f;
  enemy.rotSpeed = 5;
  enemy.renderers = {&figure};

  auto* animator = object.Find<engine::Animator>();
  // The figure may have brought its own animator. One with an "Idle" state is driven by flags; any
  // other serves as the plain player.
  if (!animator) animator = &object.Add<engine::Animator>();
  (animator->HasState("Idle") ? enemy.anim : enemy.animation) = animator;
  enemy.mainCollider = &object.Add<engine::CapsuleTrigger>(kTag, engine::Vec3{0, 1, 0}, 1.0f, 4.6f);
  enemy.navAgent = &object.Add<engine::NavAgent>();

  // The bar reads as full until `info` is set.
  enemy.healthBar = &object.Add<engine::WorldBar>(
      [&enemy] { return enemy.info ? enemy.currentHp / enemy.info->maxHealth : 1; });
  // Raises the bar over tall figures: a height of 4 puts it at 4.3 or higher.
  enemy.healthBar->height = std::max(enemy.healthBar->height, figure.outline().height + kBarClearance);
  enemy.hitEffect = &engine::AddEffect(object, "hit");
  enemy.hitEffect->name = "HitEffect";
  enemy.targetUI = &engine::AddEffect(object, "target_marker");
  enemy.targetUI->localScale = engine::Vec3(std::max(1.0f, figure.outline().shadowRadius));

  // Comes last because only children that exist by now get the tag.
  object.tag = kTag;
  for (const auto& child : object.children()) child->tag = kTag;
  return enemy;
}

}  // namespace game
