// UNBUILT: neutral bodies, so that the callers can be written.
#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/characters/level/level_system.h"
#include "game/characters/staged_growth/pog_manager.h"
#include "game/characters/stats/status_manager.h"
#include "game/characters/talents/sky_force_manager.h"
#include "game/characters/theme_growth/fog_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/character_info_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/shell/widgets/combat_power_animation.h"
#include "game/tables/items/item_db.h"
#include "platform/storage/storage.h"

namespace game {

// The info manager is added to this manager's own object during construction, so it is there
// before any other method of the manager can run.
AbilityManager::AbilityManager()
    : playerInfoManager(object().Add<CharacterInfoManager>("characterInfo", "CharacterInfo_Title")) {}
void AbilityManager::SetAll() {}
void AbilityManager::SetEquipItemAbility(Ability&) const {}
// The empty braces set every total to zero; an array declared without them would hold
// indeterminate numbers.
Totals AbilityManager::GetAbilitys(const StatPoints&) const { return {}; }
// Passes zeros for the last two arguments and so shares one lookup with GetAbilityValueChange. The
// item's table entry is dereferenced unchecked, so item_Info must be set.
std::int64_t AbilityManager::GetAbility(const Item& item, int number) const {
  return GetAbilityValueChange(*item.item_Info, number, 0, 0);
}
// Reads the standard value of one main ability. `number` is a position in the item's own list, not
// an ability kind, and at() throws std::out_of_range when the item has fewer entries.
std::int64_t AbilityManager::GetAbilityValueChange(const Item_info& item, int number, int, int) const {
  return item.mainAbilitys.at(number).Standard_Ability;
}

// The header only declares Hud and holds it in a unique_ptr, which needs the complete type to
// delete it. The struct therefore has to be defined ahead of the destructor, and the destructor
// cannot move into the header.
struct CombatPowerManager::Hud {};
CombatPowerManager::CombatPowerManager() = default;
CombatPowerManager::~CombatPowerManager() = default;
std::int64_t CombatPowerManager::GetCombatPower(std::span<const std::int64_t>) { return 0; }
std::int64_t CombatPowerManager::GetAbilityCombatPower(int, std::int64_t, std::int64_t) { return 0; }
double CombatPowerManager::GetAbilityCombatPowerWithDouble(int, double, double) { return 0; }
CombatPowerManager::ItemParts CombatPowerManager::GetItemCombatPower(const Item&) { return {}; }
void CombatPowerManager::SetMyCombatPower(const Ability&) {}
void CombatPowerManager::RefreshCombatPowerUI() {}

struct LevelSystem::Hud {};
LevelSystem::LevelSystem() = default;
LevelSystem::~LevelSystem() = default;
void LevelSystem::OnEnemyKilled(std::int64_t amount) { exp += amount; }
void LevelSystem::DecreaseExp(float) {}
void LevelSystem::UpdateXP() {}
void LevelSystem::LevelRefresh() {}
void LevelSystem::AllRefresh() { RefreshLimits(); }
// The limit is inclusive: at level 30 a limit of 30 is met, one of 31 is not. One type tests this
// character's level and the other the total level kept by DataManager; any further type counts as
// not met.
bool LevelSystem::LevelLimitCheck(LimitLevelType type, int limit) const {
  if (type == LimitLevelType::레벨) return level >= limit;
  return type == LimitLevelType::가문레벨 && DataManager::instance().totalLevel >= limit;
}
// Returned by reference because RefreshLimits erases through one call and walks the result of the
// next; both must reach the same list.
std::vector<engine::Handle<LevelLimitItem>>& LevelSystem::levelLimits() {
  return engine::Use<std::vector<engine::Handle<LevelLimitItem>>>();
}
void LevelSystem::RefreshLimits() {
  // Entries equal to null have to go before the loop, which dereferences each handle without a
  // check.
  std::erase(levelLimits(), nullptr);
  for (const auto& gate : levelLimits()) gate->Refresh();
}
// Reads the level from the current character's save file, with 1 as the fallback for a character
// without a saved level. The gates are refreshed in OnFirstFrame, so they compare against the
// loaded level.
void LevelSystem::OnCreated() {
  level = storage::Load(DataManager::instance().characterSaveFile, "Level", 1);
}
void LevelSystem::OnFirstFrame() { RefreshLimits(); }
void LevelSystem::OnLateFrame() {}

struct BuffCouponManager::Coupons {};
BuffCouponManager::BuffCouponManager() = default;
BuffCouponManager::~BuffCouponManager() = default;
void BuffCouponManager::ExpCouponUse(int) {}
void BuffCouponManager::DropCouponUse(int) {}
// 1 is the neutral factor, so a caller can multiply without asking whether a coupon runs: 100
// experience becomes 200 with the coupon on and stays 100 without it.
double BuffCouponManager::KillExpMultiplier() const { return expCouponOn ? 2 : 1; }
void BuffCouponManager::OnFirstFrame() {}
void BuffCouponManager::OnResumed() {}

struct CubeOriginBlessManager::Widgets {};
CubeOriginBlessManager::CubeOriginBlessManager() = default;
CubeOriginBlessManager::~CubeOriginBlessManager() = default;
void CubeOriginBlessManager::IconRefresh() {}
void CubeOriginBlessManager::OnCreated() {}

class StatusWindow {};
StatusManager::StatusManager() = default;
StatusManager::~StatusManager() = default;
void StatusManager::StatusCheck() {}
void StatusManager::OnCreated() {}

class SkyForceWindow {};
SkyForceManager::SkyForceManager() = default;
SkyForceManager::~SkyForceManager() = default;
void SkyForceManager::Close() {}
void SkyForceManager::AlertRefresh() {}
void SkyForceManager::OnCreated() {}
void SkyForceManager::OnFirstFrame() {}
void SkyForceManager::OnPaused() {}
void SkyForceManager::OnQuit() {}

class POGWindow {};
POGManager::POGManager() = default;
POGManager::~POGManager() = default;
void POGManager::Open() {}
void POGManager::AllRefresh() {}
void POGManager::AlertRefresh() {}
int POGManager::TotalLevel() const { return 0; }
void POGManager::OnCreated() {}
void POGManager::OnFirstFrame() {}

class FOGWindow {};
FOGManager::FOGManager() = default;
FOGManager::~FOGManager() = default;
void FOGManager::Remove_Item(Item&) {}
void FOGManager::OnFirstFrame() {}

class ArtifactWindow {};
ArtifactManager::ArtifactManager() : saveDelay(3) {}
ArtifactManager::~ArtifactManager() = default;
void ArtifactManager::OnCreated() {}

}  // namespace game
