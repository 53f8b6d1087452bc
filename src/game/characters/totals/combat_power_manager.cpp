/*
 * Converts ability totals and single pieces of equipment into combat power, and keeps the player's
 * own value. The whole character goes through `GetCombatPower` and a piece through
 * `GetItemCombatPower`, both with the weights per kind from `StandardCP_DB`. `SetMyCombatPower`
 * compares the new value with the last one, announces a change, saves it and updates the labels.
 * It needs totals that are already summed.
 */
#include "game/characters/totals/combat_power_manager.h"

#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/item_bonuses.h"
#include "game/combat/fighters/ability.h"
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/widgets/combat_power_animation.h"
#include "game/tables/items/item_db.h"
#include "game/tables/options/standard_cp_db.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using enum Item_Ability_Type;

// A float on purpose: ranked values depend on its last digits.
constexpr double kPercentFactor = 0.005f;
constexpr int kMainDivisor = 5;

double Weighted(Item_Ability_Type kind, double value) {
  return StandardCP_DB::instance().standardValues.at(Code(kind)).value * value;
}

// A weighted value of 20 against a main value of 820 gives about 82.
double InProportion(double weighted, double main) { return weighted * kPercentFactor * main; }

// An infinite power of either sign becomes the lowest 64-bit number, so this is checked before
// `Saturate` gets the value.
std::int64_t Whole(double power) {
  return std::isinf(power) ? std::numeric_limits<std::int64_t>::min() : engine::Saturate<std::int64_t>(power);
}

}  // namespace

struct CombatPowerManager::Hud {
  ui::Panel line{GameSystem::instance().infomationLeftBar, "combatPower", "characters/CombatPowerLine.qml"};
  ui::Text value{line, "value"};
};

// The banner lies above the windows, since most changes are made in one.
CombatPowerManager::CombatPowerManager()
    : anim(std::make_unique<CombatPowerAnimation>(GameSystem::instance().noticeCanvas, "combatPowerChange")),
      hud_(std::make_unique<Hud>()) {
  t_CombatPower.push_back(hud_->value);
}

// Destroying `hud_` needs the complete `Hud`, which is defined above, so the destructor is
// defaulted here.
CombatPowerManager::~CombatPowerManager() = default;

// The main value is a fifth of attack, defence, health and mana together: 100, 0, 3000 and 1000
// give 4100 / 5 = 820. Each kind is made whole before it is added, so summing first and converting
// once could give another result.
std::int64_t CombatPowerManager::GetCombatPower(std::span<const std::int64_t> ability) {
  std::int64_t main = 0;
  for (const Item_Ability_Type kind : {공격력, 방어력, 체력, 마나}) main += ability[Code(kind)];
  main /= kMainDivisor;

  std::int64_t power = 0;
  for (int kind = 0; kind < std::ssize(ability); ++kind)
    power += GetAbilityCombatPower(kind, main, ability[kind]);
  return power;
}

std::int64_t CombatPowerManager::GetAbilityCombatPower(int abilityType, std::int64_t mainAbility,
                                                       std::int64_t value) {
  return Whole(GetAbilityCombatPowerWithDouble(abilityType, static_cast<double>(mainAbility),
                                               static_cast<double>(value)));
}

double CombatPowerManager::GetAbilityCombatPowerWithDouble(int abilityType, double mainAbility,
                                                           double value) {
  const double weighted = Weighted(Item_Ability_Type{abilityType}, value);
  return ItemDB::PercentCheck(abilityType) ? InProportion(weighted, mainAbility) : weighted;
}

CombatPowerManager::ItemParts CombatPowerManager::GetItemCombatPower(const Item& item) {
  using Part = ItemCombatPowerType;
  const Item_info& row = *item.item_Info;
  ItemParts parts{};
  for (int number = 0; number < std::ssize(row.mainAbilitys); ++number) {
    const auto value = static_cast<double>(AbilityManager::instance().GetAbility(item, number));
    parts[Code(Part::기본)] += Whole(Weighted(row.mainAbilitys[number].ability_Type, value));
  }

  // Percentage bonuses are measured against the piece's own main abilities, not the character's.
  // `base` is taken only after the loop has completed it, and the bonuses do not raise each other.
  const auto base = static_cast<double>(parts[Code(Part::기본)]);
  const auto add = [&](Part part, const RateBonus& bonus) {
    parts[Code(part)] += Whole(InProportion(Weighted(bonus.kind, static_cast<double>(bonus.value)), base));
  };
  if (const std::optional<RateBonus> property = PropertyBonus(item)) add(Part::속성, *property);
  for (const RateBonus& line : PotentialBonuses(item)) add(Part::잠재력, line);
  for (const RateBonus& rune : RuneBonuses(item)) add(Part::룬, rune);

  // A piece without a grant keeps 0 in this part.
  if (const float grant = MagicGrantBonus(item); grant != 0) {
    const double weighted = Weighted(row.magicGrantType, grant);
    const bool perMille = ItemDB::PercentCheck(Code(row.mainAbilitys.front().ability_Type));
    parts[Code(Part::마력부여)] = Whole(perMille ? InProportion(weighted, base) : weighted);
  }
  return parts;
}

void CombatPowerManager::SetMyCombatPower(const Ability& ability) {
  const std::int64_t previous = std::exchange(combatPower, GetCombatPower(ability.total_Ability));
  DataManager& data = DataManager::instance();
  data.currentCharacter().combatpower = combatPower;
  // The first call only records the starting value: no banner plays, and the file is written only
  // if its copy differs. Later calls save each time but play the banner only on a change.
  if (std::exchange(init, true)) {
    if (combatPower != previous) anim->PlayAnimation(previous, combatPower);
    storage::Save(data.characterSaveFile, "CombatPower", combatPower);
  } else if (storage::Load<std::int64_t>(data.characterSaveFile, "CombatPower", 0) != combatPower) {
    // A new character was saved with none, and the select screen and the boards read this copy.
    storage::Save(data.characterSaveFile, "CombatPower", combatPower);
  }
  RefreshCombatPowerUI();
}

void CombatPowerManager::RefreshCombatPowerUI() {
  // Null handles are removed first because the loop writes through every one that is left.
  std::erase(t_CombatPower, nullptr);
  const std::string shown = GameSystem::TranslateNumber(static_cast<double>(combatPower));
  for (const engine::Handle<ui::Text>& label : t_CombatPower) label->text = shown;
}

}  // namespace game
