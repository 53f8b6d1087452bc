/*
 * Holds a fixed table that pairs each feature's name with a gate, a function that reads the
 * managers, the settings or a red dot afresh on every call and stores nothing. The simulation
 * walks the table about once a minute in the main scene and adds up how long each gate was found
 * open, while a lookup by name serves callers that want a single gate. The names are also keys:
 * they are matched against the uses that the player records, so a name spelled differently there
 * would count as never used.
 */
#include "sim/uses.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/characters/level/level_system.h"
#include "game/characters/pets/pet_manager.h"
#include "game/equipment_growth/crafting/making_item.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/shop/ad_product.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "platform/content/content.h"
#include "platform/ui/screen.h"

namespace sim {
namespace {

using namespace game;

bool Lit(const char* path) {
  // A path that finds no widget counts as an unlit dot, so the gate reads as closed instead of
  // failing.
  const ui::Widget* dot = ui::TheScreen().Find(path);
  return dot && dot->active();
}
bool Held(EtcItems item) { return InventoryManager::instance().GetEtcItemCount(item) > 0; }
// The family's level and the character's own are separate limits; the guild's gate asks for this
// one, the modes' gates for the other.
bool FamilyLevel(int limit) {
  return LevelSystem::instance().LevelLimitCheck(LimitLevelType::가문레벨, limit);
}
bool Level(int limit) { return LevelSystem::instance().LevelLimitCheck(LimitLevelType::레벨, limit); }
// Whether the character has reached the level that a scene's settings name for its gate.
bool LevelOf(const char* settings) { return Level(content::Settings(settings)["levelLimit"].AsInt()); }

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// the table. The simulation credits a gate with at most 60 seconds per check, so it takes sixty
// checks that find it open to reach the hour after which it must have been used.
constexpr std::array kFeatures{
    // The modes that take a ticket are open while one is held.
    Feature{"boss raid", [] { return LevelOf("boss") && Held(EtcItems::보스초대장); }},
    Feature{"trials", [] { return LevelOf("trials"); }},
    Feature{"illusion", [] { return LevelOf("illusion") && Held(EtcItems::그림자전장열쇠); }},
    Feature{"weekly dungeon", [] { return LevelOf("weekly") && Held(EtcItems::던전초대장); }},
    Feature{"exp dungeon",
            [] {
              // The opening quest's own index already passes, and the manager's entry check is
              // asked only once it does.
              return QuestManager::instance().currentMainQuest >= ExpDungeonManager::kOpeningQuest &&
                     ExpDungeonManager::instance().EnterCheck();
            }},
    Feature{"farming field", [] { return LevelOf("farming"); }},
    // Left on for the night.
    Feature{"farming ai mode",
            [] { return LevelOf("farming") && ServerTimeManager::DeviceTimeInKorea().Hour() == 23; }},
    // Whatever comes by mail or an event is claimed once its dot lights.
    Feature{"mail", [] { return Lit("mainMenu/entries/mailbox/alert"); }},
    Feature{"events", [] { return Lit("mainMenu/entries/events/alert"); }},
    // Its own window, once it has joined or founded one; then the day's attendance and donations.
    Feature{"guild", [] { return FamilyLevel(content::Settings("guild_gdir")["familyLevelLimit"].AsInt()); }},
    Feature{"guild attendance", [] { return MyGuildManager::instance().userGuildExist; }},
    Feature{"guild donation", [] { return MyGuildManager::instance().userGuildExist; }},
    Feature{"guild war", [] { return MyGuildManager::instance().userGuildExist; }},
    Feature{
        "guild league",
        [] { return MyGuildManager::instance().userGuildExist && Level(GuildPVPManager::kFighterLevel); }},
    Feature{"arena", [] { return LevelOf("arena"); }},
    Feature{"reinforcement", [] { return SmithWorkOpen("reinforcement"); }},
    Feature{"promotion", [] { return SmithWorkOpen("promotion"); }},
    Feature{"magic grant", [] { return SmithWorkOpen("magic grant"); }},
    Feature{"property", [] { return SmithWorkOpen("property"); }},
    Feature{"potential", [] { return SmithWorkOpen("potential"); }},
    Feature{"runes", [] { return SmithWorkOpen("runes"); }},
    Feature{"level-up", [] { return SmithWorkOpen("level-up"); }},
    Feature{"level-up boxes", BoxesToUse},
    Feature{"decomposition",
            [] {
              const InventoryManager& bag = InventoryManager::instance();
              // Open when the bag is more than half full: with a limit of 50, 25 items give 50 and
              // stay closed, 26 give 52 and open it.
              return 2 * static_cast<int>(bag.items.size()) > bag.GetInventoryOnlyLimit();
            }},
    Feature{"crafting",
            [] {
              // Empty entries are skipped, and one lit alert is enough.
              return std::ranges::any_of(MakingManager::instance().MakingItems,
                                         [](const auto& entry) { return entry && entry->alert.active(); });
            }},
    Feature{"pet options",
            [] { return Held(EtcItems::소환수의서) && !PetManager::instance().havePetList.empty(); }},
    Feature{"pet synthesis", PetsToSynthesize},
    Feature{"collection", [] { return Lit("mainMenu/entries/collection/alert"); }},
    Feature{"shop", [] { return true; }},
    Feature{"ads",
            [] {
              for (const engine::Handle<AdProduct>& row : AdProducts::instance().rows) {
                // A single row past its unlock time opens the gate; at that exact moment it is
                // still closed.
                if (row && ServerTimeManager::DeviceTimeInKorea() > row->UnlockTime()) return true;
              }
              return false;
            }},
    Feature{"token exchange", [] { return ExchangeManager::instance().mainAlert.active(); }},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Feature> Features() { return kFeatures; }

bool Opened(std::string_view feature) {
  // The projection compares the names by their text, not by pointer.
  const auto found = std::ranges::find(kFeatures, feature, &Feature::name);
  // Throwing keeps a misspelled name from passing for a closed gate.
  if (found == kFeatures.end()) throw std::out_of_range("no such feature: " + std::string(feature));
  return found->open();
}

}  // namespace sim
