/*
 * Adds up what makes the current character stronger and turns it into one total per ability kind.
 * `SumAbilities` passes one `Sum` through a function per group of sources, and these read their
 * managers and tables and add whole numbers to the base or the rate of a kind. The order of the
 * sources does not matter, but `Combine` has to come last, because it applies the complete rate to
 * the complete base.
 */
#include "game/characters/totals/ability_sum.h"

#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/level/level_system.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_slot.h"
#include "game/characters/staged_growth/pog_manager.h"
#include "game/characters/talents/sky_force_manager.h"
#include "game/characters/totals/item_bonuses.h"
#include "game/characters/totals/table_lookup.h"
#include "game/combat/skills/skill_operator.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/options/set_option_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/pets/pet_option_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"

namespace game {
namespace {

using enum Item_Ability_Type;
using engine::Saturate;

// These go in as bases, so the rates from other sources raise them too.
constexpr std::pair<Item_Ability_Type, int> kBareCharacter[] = {
    {공격력, 100}, {체력, 3000}, {마나, 1000}, {치명확률, 50}, {치명공격력, 1000}};

// The base that each kind of passive skill raises.
constexpr std::pair<SkillAbility, Item_Ability_Type> kPassiveBases[] = {
    {SkillAbility::경험치, 경험치증가},
    {SkillAbility::공격력, 공격력},
    {SkillAbility::회피율, 회피율},
    {SkillAbility::피해감소, 피해감소},
    {SkillAbility::치명확률, 치명확률},
    {SkillAbility::방어력감소, 방어관통력},
    {SkillAbility::슬로우, 슬로우},
    {SkillAbility::일반몬스터추가피해, 일반마물데미지},
    {SkillAbility::보스몬스터추가피해, 보스데미지},
    {SkillAbility::흡혈, 흡혈},
    {SkillAbility::스킬데미지, 스킬데미지},
    {SkillAbility::치명타데미지, 치명공격력}};

// A set's first line needs this many pieces, and each further line one more.
constexpr int kSmallestSet = 2;
// A theme below this level gives nothing, even if its sheet has a row for it.
constexpr int kFirstGrowthLevel = 2;
// Artifact and synergy values are percentages, while rates are per mille: 12.5 becomes 125.
constexpr int kPerMillePerPercent = 10;

// Every source adds to the base of a kind, or to its rate in per mille.
class Sum {
 public:
  void AddBase(Item_Ability_Type kind, std::int64_t value) { base_.at(Code(kind)) += value; }
  void AddRate(Item_Ability_Type kind, std::int64_t value) { rate_.at(Code(kind)) += value; }
  void AddMainRates(std::int64_t value) {
    for (const Item_Ability_Type kind : {공격력, 방어력, 체력, 마나}) AddRate(kind, value);
  }

  Totals Combine() const {
    Totals totals;
    for (int kind = 0; kind < std::ssize(totals); ++kind) {
      // Saved totals and the rankings rely on the rounding of single precision.
      const auto base = static_cast<float>(base_[kind]), rate = static_cast<float>(rate_[kind]);
      // Kinds that pass `PercentCheck` just add both parts: 50 and 30 make 80. For the others the
      // rate scales the base: 1000 with a rate of 250 becomes 1250, and a base of 0 stays 0
      // however high its rate.
      totals[kind] = ItemDB::PercentCheck(kind) ? base_[kind] + rate_[kind]
                                                : Saturate<std::int64_t>(rate * 0.001f * base + base);
    }
    if (totals[Code(공격력)] == 0) totals[Code(공격력)] = 1;
    return totals;
  }

 private:
  Totals base_{}, rate_{};
};

void AddPassiveSkills(Sum& sum) {
  const auto& passives = SkillOperator::instance().skillAbilitys;
  for (const auto& [passive, kind] : kPassiveBases)
    sum.AddBase(kind, Saturate<std::int64_t>(passives[Code(passive)]));
  // Mana is the one passive here that raises a rate instead of a base, so it is not in the table.
  sum.AddRate(마나, Saturate<std::int64_t>(passives[Code(SkillAbility::마나)]));
}

void AddPiece(Sum& sum, const Item& item) {
  const std::vector<MainAbility>& abilities = item.item_Info->mainAbilitys;
  // `applyAbilitys` runs parallel to the main abilities of the piece's row and needs an entry for
  // each.
  for (std::size_t number = 0; number < abilities.size(); ++number)
    sum.AddBase(abilities[number].ability_Type, item.applyAbilitys.at(number));
  // The magic grant raises the kind of the first main ability, so a piece without main abilities
  // gets nothing from it.
  if (!abilities.empty())
    sum.AddBase(abilities.front().ability_Type, Saturate<std::int64_t>(MagicGrantBonus(item)));

  for (const RateBonus& line : PotentialBonuses(item)) sum.AddRate(line.kind, line.value);
  if (const std::optional<RateBonus> property = PropertyBonus(item))
    sum.AddRate(property->kind, property->value);
  for (const RateBonus& rune : RuneBonuses(item)) sum.AddRate(rune.kind, rune.value);
}

// `worn` counts the pieces of each set. A line's `growValue` is added `grade` times.
void AddSets(Sum& sum, const std::vector<SetOptionDB::SetOptions>& sets, const std::vector<int>& worn,
             int firstSet, int grade) {
  for (int set = firstSet; set < std::min(std::ssize(sets), std::ssize(worn)); ++set) {
    // Three worn pieces give the first two lines, which need 2 and 3. The third line needs 4 and
    // ends the loop.
    int piecesNeeded = kSmallestSet;
    for (const SetOptionDB::Option& line : sets[set].options) {
      if (worn[set] < piecesNeeded++) break;
      // With a default of 20 and a growth of 5, grade 3 adds 20 + 3 * 5 = 35. Main sets are passed
      // grade 0 and give the plain default.
      sum.AddRate(line.optionType, line.defaultValue + grade * line.growValue);
    }
  }
}

void AddEquipment(Sum& sum) {
  const InventoryManager& inventory = InventoryManager::instance();
  const SetOptionDB& sets = SetOptionDB::instance();
  for (const Item* item : inventory.equipItems) AddPiece(sum, *item);
  // Set 0 stands for none, whereas property 0 has a row like any other.
  for (const auto& worn : inventory.mainSetOptions) AddSets(sum, sets.mainSetOptions, worn.counts, 1, 0);
  // The position in the list is the grade, and the lines of each grade depend on that grade's own
  // counts.
  for (int grade = 0; grade < std::ssize(inventory.propertySetOptions); ++grade)
    AddSets(sum, sets.propertySetOptions, inventory.propertySetOptions[grade].counts, 0, grade);
}

// `values` selects the column to read, so owned and spawned pets share this code. `optionType`
// picks the row and `value` the entry in that column; if either is out of range, the line is
// skipped.
void AddPetLines(Sum& sum, const std::optional<std::vector<PetOption>>& lines,
                 TierValues PetOptions::*values) {
  if (!lines) return;
  const std::vector<PetOptions>& table = PetOptionDB::instance().petOptions;
  for (const PetOption& line : *lines) {
    const PetOptions* row = RowAt(table, line.optionType);
    if (const int* value = row ? RowAt(row->*values, line.value) : nullptr)
      sum.AddRate(Item_Ability_Type{row->abilityCode}, *value);
  }
}

// Every owned pet gives its `haveOptions`, and a spawned one gives its `spawnOptions` on top.
void AddPets(Sum& sum) {
  for (const PetSlot* slot : PetManager::instance().havePetList) {
    AddPetLines(sum, slot->pet_Info->haveOptions, &PetOptions::HaveValues);
    if (slot->spawning) AddPetLines(sum, slot->pet_Info->spawnOptions, &PetOptions::SpawnValues);
  }
}

void AddThemeGrowth(Sum& sum) {
  const int level = LevelSystem::instance().level;
  const auto add = [&sum](const mapTheme& theme) {
    // The row of the current level holds the whole bonus; the rows of lower levels are not added
    // to it.
    const FOG* row = RowAt(theme.fog_info, theme.level);
    if (row && theme.level >= kFirstGrowthLevel) sum.AddBase(row->ability_Type, row->abilityValue);
  };
  for (const mapTheme& theme : MapDB::instance().mapThemes) {
    // The loop ends at the first theme above the character's level, so it relies on a table in
    // rising order of `conditionLevel`: at level 60, conditions of 10, 50 and 100 let two themes
    // count.
    if (theme.conditionLevel > level) break;
    add(theme);
  }
  if (const mapTheme& extra = FOG_DB::instance().newTheme; level >= extra.conditionLevel) add(extra);
}

void AddTalents(Sum& sum) {
  for (const SkyForceBase& node : SkyForceManager::instance().skyForces) {
    // A node gives its value once per level, so 5 at level 4 adds 20. The product is formed in 64
    // bits.
    if (node.level > 0) sum.AddRate(node.ability_type, std::int64_t{node.abilityValue} * node.level);
  }
}

// The monster book, achievements, collections and costumes.
void AddCollected(Sum& sum) {
  for (const Enemy* enemy : EnemyDB::instance().bookCompleteList) sum.AddMainRates(enemy->completeOption);
  sum.AddMainRates(AchivementDB::instance().achivementPoint);
  for (const auto& collection : CollectManager::instance().CompleteCollections)
    sum.AddBase(collection->ability.ability_Type, collection->ability.Standard_Ability);
  // A costume counts as soon as it is owned, whether or not it is worn.
  for (const Costume_info& costume : CostumeDB::instance().costumes_info) {
    if (costume.have) sum.AddRate(costume.abilityType, costume.ability);
  }
}

void AddGuildBenefit(Sum& sum) {
  const MyGuildManager& guild = MyGuildManager::instance();
  const auto* benefit = RowAt(guild.guildBenefitAbilitys, guild.myGuildLevel);
  if (!benefit) return;
  sum.AddRate(경험치증가, benefit->expValue);
  sum.AddMainRates(benefit->mainValue);
}

void AddStatPoints(Sum& sum, const StatPoints& status) {
  const std::vector<StatusDB::StatAbilitys>& stats = StatusDB::instance().statAbilitys;
  for (std::size_t stat = 0; stat < stats.size(); ++stat) {
    const std::int64_t points = status.at(stat);
    for (const StatusDB::StatAbility& line : stats[stat].abilitys) {
      // Points feed both parts: 30 points on a line with 4 and 1 add 120 to the base and 30 to the
      // rate.
      sum.AddBase(line.type, line.defaultValue * points);
      sum.AddRate(line.type, line.addValue * points);
    }
  }
}

void AddArtifacts(Sum& sum) {
  const ArtifactManager& manager = ArtifactManager::instance();
  for (const Artifact& artifact : manager.artifacts)
    sum.AddRate(artifact.AbilityType, Saturate<std::int64_t>(artifact.Percent() * kPerMillePerPercent));
  for (const ArtifactManager::ArtifactSynergy& synergy : manager.synergys) {
    // An entry without a kind is passed over before its state is looked at. The first other entry
    // that is off ends the loop, so those behind it do not count even if they are on.
    if (synergy.abilityType == 없음) continue;
    if (!synergy.isOn) break;
    sum.AddRate(synergy.abilityType, Saturate<std::int64_t>(synergy.abilityValue * kPerMillePerPercent));
  }
}

void AddStagedGrowth(Sum& sum) {
  const POGManager& track = POGManager::instance();
  for (const POG& line : track.pogs) sum.AddBase(line.ability_Type, line.Bonus(track.stage));
}

}  // namespace

Totals SumAbilities(const StatPoints& status) {
  Sum sum;
  for (const auto& [kind, value] : kBareCharacter) sum.AddBase(kind, value);
  AddPassiveSkills(sum);
  AddEquipment(sum);
  AddPets(sum);
  AddThemeGrowth(sum);
  AddTalents(sum);
  AddCollected(sum);
  AddGuildBenefit(sum);
  AddStatPoints(sum, status);
  AddArtifacts(sum);
  AddStagedGrowth(sum);
  return sum.Combine();
}

}  // namespace game
