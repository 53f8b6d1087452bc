/*
 * Fills the rows of the character info window from an array of totals indexed by ability kind. Set
 * writes the icon, name and value; SetOwnTotal builds on it, rewriting regeneration values and
 * appending the running buff. AllPercentSet is a separate path for bonuses that may be absent. The
 * kind is used as an array index without a check, so callers must pass a valid one.
 */
#include "game/characters/totals/other_player_ability.h"

#include "game/characters/totals/ability_text.h"
#include "game/combat/skills/skill_operator.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/item_db.h"
#include "platform/text/number.h"

namespace game {
namespace {

// In percent.
float RunningBuff(Item_Ability_Type kind) {
  // The buff array is indexed by SkillAbility, not by the item kind, so the kinds are matched one
  // by one. Any other kind reports 0, which SetOwnTotal takes as no buff.
  const auto& buffs = SkillOperator::instance().buffAbilitys;
  if (kind == Item_Ability_Type::스킬데미지) return buffs[Code(SkillAbility::스킬데미지)];
  if (kind == Item_Ability_Type::회피율) return buffs[Code(SkillAbility::회피율)];
  if (kind == Item_Ability_Type::피해감소) return buffs[Code(SkillAbility::피해감소)];
  return 0;
}

}  // namespace

void AbilityLine::ShowKind(Item_Ability_Type kind) {
  icon.picture = AbilityIcon(kind);
  t_AbilityType.text = AbilityName(kind);
}

void OtherPlayerAbility::Set(std::span<const std::int64_t> totals, int kind) {
  const Item_Ability_Type type{kind};
  ShowKind(type);
  t_AbilityValue.text = IsRegeneration(type)
                            ? text::Fixed(RegeneratedAmount(totals, type), 0)
                            : ItemDB::OptionValueLocalization(kind, static_cast<double>(totals[kind]));
}

void OtherPlayerAbility::SetOwnTotal(std::span<const std::int64_t> totals, int kind, bool own) {
  const Item_Ability_Type type{kind};
  Set(totals, kind);
  // Replaces the text Set has just written, so it has to run after Set and before the buff is
  // appended. The fraction is cut, not rounded: 1234.9 is shown as 1234.
  if (IsRegeneration(type))
    t_AbilityValue.text = GameSystem::Comma_Set(std::trunc(RegeneratedAmount(totals, type)));
  if (const float buff = RunningBuff(type); own && buff > 0)
    t_AbilityValue.text += "<color=#5BD93D>(+" + text::Fixed(buff, 1) + "%)</color>";
}

void OtherPlayerAbility::AllPercentSet(std::span<const std::int64_t> totals, int kind) {
  SetActive(totals[kind] > 0);
  ShowKind(Item_Ability_Type{kind});
  // Totals here are per mille, so 125 reads as 12.5%.
  t_AbilityValue.text = text::Fixed(static_cast<double>(totals[kind]) * 0.1, 1) + "%";
}

}  // namespace game
