/*
 * Looks up how a skill is cast, by class and skill id, in a fixed table of exceptions. The same id
 * can stand for different plans in different classes, so both must match. A pair without a row
 * gets the default plan.
 */
#include "game/combat/skills/cast_plan.h"

namespace game {
namespace {

using enum CastPlan::Form;
using enum PlayerClass;

// A row that names only a flag keeps the Animation form, as 전사 18 does with invincible.
struct Row {
  PlayerClass playerClass;
  int skillId;
  CastPlan plan;
};

// Every other skill is a plain animation.
constexpr Row kPlans[] = {
    {전사, 4, {Timed, 9}},
    {전사, 10, {Timed, 10}},
    {전사, 12, {Timed, 7}},
    {전사, 16, {.form = Timed, .effect = 11, .costsHealth = true}},
    {전사, 18, {.invincible = true}},
    {전사, 22, {Timed, 12}},
    {전사, 23, {RestartedTimed, 3}},
    {전사, 24, {Instant, 8}},
    {전사, 27, {Instant, 14}},

    {암살자, 4, {Timed, 19}},
    {암살자, 10, {Timed, 20}},
    {암살자, 16, {Timed, 21}},
    {암살자, 17, {.invincible = true}},
    {암살자, 18, {RestartedTimed, 2}},
    {암살자, 22, {Timed, 22}},

    {마법사, 4, {Timed, 8}},
    {마법사, 10, {Timed, 9}},
    {마법사, 11, {Instant, 2}},
    {마법사, 16, {Timed, 10}},
    {마법사, 17, {Instant, 4}},
    {마법사, 22, {Timed, 11}},
    {마법사, 23, {Instant, 6}},
    {마법사, 27, {RestartedTimed, 12}},

    {헌터, 4, {Timed, 15}},
    {헌터, 10, {Timed, 16}},
    {헌터, 16, {Timed, 17}},
    {헌터, 22, {Timed, 18}},
    {헌터, 27, {Instant, 19}},
};

}  // namespace

CastPlan CastPlan::Of(PlayerClass playerClass, int skillId) {
  for (const Row& row : kPlans) {
    if (row.playerClass == playerClass && row.skillId == skillId) return row.plan;
  }
  // For example, 전사 4 is Timed with effect 9, while 전사 5 has no row and ends here as an Animation
  // without flags.
  return {};
}

}  // namespace game
