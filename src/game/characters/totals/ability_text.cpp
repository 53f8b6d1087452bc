/*
 * Supplies the icon, the name and the regenerated amount of an ability kind for display. Icons
 * come from a fixed table and names from the localization, both chosen by the kind.
 */
#include "game/characters/totals/ability_text.h"

#include "game/shell/localization/localize.h"

namespace game {
namespace {

using enum Item_Ability_Type;

constexpr float kRegeneratedShare = 0.02f;

// The entries follow the codes of the kinds, so a new kind needs its icon at the same position;
// one left out at the end would be a null pointer.
constexpr std::array<const char*, kMemberCount<Item_Ability_Type>> kIcons = {
    "icon/ui-star/steel",         "icon/broadsword/orange",
    "icon/checked-shield/steel",  "icon/hearts/red",
    "icon/water-drop/blue",       "icon/magic-swirl/blue",
    "icon/bullseye/yellow",       "icon/sword-wound/red",
    "icon/heart-plus/green",      "icon/droplet-splash/teal",
    "icon/pierced-body/bronze",   "icon/crowned-skull/purple",
    "icon/shield-reflect/silver", "icon/dodging/teal",
    "icon/upgrade/gold",          "icon/open-treasure-chest/gold",
    "icon/vampire-dracula/red",   "icon/snail/ice",
    "icon/fire-spell-cast/fire",  "icon/stopwatch/silver",
    "icon/health-potion/pink",    "icon/wolf-head/bone",
};

}  // namespace

std::string AbilityIcon(Item_Ability_Type kind) { return kIcons.at(Code(kind)); }

std::string AbilityName(Item_Ability_Type kind) { return Localize(NameOf(kind)); }

bool IsRegeneration(Item_Ability_Type kind) { return kind == 체력회복 || kind == 마나회복; }

// Takes 2 percent of the health or mana total and raises it by the regeneration rate in per mille:
// 3000 health at a rate of 500 gives 60 + 30 = 90. Call it only for kinds that pass
// `IsRegeneration`, since any kind but health regeneration is computed from mana.
float RegeneratedAmount(std::span<const std::int64_t> totals, Item_Ability_Type kind) {
  const float base = static_cast<float>(totals[Code(kind == 체력회복 ? 체력 : 마나)]) * kRegeneratedShare;
  return base + base * (static_cast<float>(totals[Code(kind)]) * 0.001f);
}

}  // namespace game
