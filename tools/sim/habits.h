/*
 * Declares the habits as free functions over a Player and gathers them in one constexpr table,
 * each with a name and a period in seconds. A caller can walk the table and run a habit through
 * its pointer without knowing which one it is. A declaration alone does not put a habit in the
 * table; it needs a row there too.
 */
#pragma once

#include <array>

#include "sim/player.h"

// What the sensible player does, one habit a feature. A habit starts on the main screen, returns at once when
// it has nothing to do, and may leave its windows open.
namespace sim {

void FollowQuests(Player& player);
void TakeTeleport(Player& player);
void WearTheBest(Player& player);
void UseWhatIsHeld(Player& player);
void ChoosePotions(Player& player);
void SummonEquipment(Player& player);
void SpendStatPoints(Player& player);
void BuyStagedGrowth(Player& player);
void LearnSkills(Player& player);
void FillSkillBar(Player& player);
void HatchEggs(Player& player);
void SummonBestPet(Player& player);
void ClaimGuideQuest(Player& player);
void ClaimGoals(Player& player);
void ClimbSkyTower(Player& player);
void RaidBoss(Player& player);
void ClimbTrials(Player& player);
void CrossIllusion(Player& player);
void RunWeeklyDungeon(Player& player);
void RunExpDungeon(Player& player);
void FarmTheField(Player& player);
// Counts as used only when the menu's dot has gone out after the claims, so mail left waiting
// keeps it from counting.
void ClaimMail(Player& player);
// Walks the tabs by number up to the first that is not shown. A row counts only when its trail is
// gone after the tap and the prompts.
void ClaimEvents(Player& player);
void BuyInTheShop(Player& player);
void WatchShopAds(Player& player);
void ExchangeTokens(Player& player);
void KeepUpTheGuild(Player& player);
void FightInTheArena(Player& player);
void WageGuildWar(Player& player);
void FightGuildLeague(Player& player);
void VisitTheBlacksmith(Player& player);
void DecomposeSpares(Player& player);
void CraftWhatItCan(Player& player);
void RerollPetLines(Player& player);
void SynthesizePets(Player& player);
// Stops at 20 registered pieces a visit. A piece counts when the inventory has shrunk, so a
// refused one does not use up the limit.
void FillTheCollection(Player& player);
void UseLevelUpBoxes(Player& player);

struct Habit {
  const char* name;
  double everySeconds;
  // A plain function pointer, which lets the table be constexpr; a lambda with captures would not
  // fit.
  void (*act)(Player&);
};

// The size is deduced from the rows, which is why each one names its type.
inline constexpr std::array kHabits{
    Habit{"quests", 1, FollowQuests},
    Habit{"teleport", 1, TakeTeleport},
    Habit{"equipment", 45, WearTheBest},
    Habit{"items", 120, UseWhatIsHeld},
    Habit{"potions", 60, ChoosePotions},
    Habit{"summon", 300, SummonEquipment},
    Habit{"stats", 90, SpendStatPoints},
    Habit{"staged growth", 180, BuyStagedGrowth},
    Habit{"skills", 120, LearnSkills},
    Habit{"skill bar", 60, FillSkillBar},
    Habit{"eggs", 180, HatchEggs},
    Habit{"pets", 60, SummonBestPet},
    Habit{"guide quest", 30, ClaimGuideQuest},
    Habit{"goals", 300, ClaimGoals},
    Habit{"sky tower", 600, ClimbSkyTower},
    Habit{"boss raid", 1200, RaidBoss},
    Habit{"trials", 1800, ClimbTrials},
    Habit{"illusion", 1500, CrossIllusion},
    Habit{"weekly dungeon", 1300, RunWeeklyDungeon},
    Habit{"exp dungeon", 1400, RunExpDungeon},
    Habit{"farming field", 3600, FarmTheField},
    Habit{"mail", 600, ClaimMail},
    Habit{"events", 900, ClaimEvents},
    Habit{"shop", 1800, BuyInTheShop},
    Habit{"ads", 900, WatchShopAds},
    Habit{"token exchange", 1800, ExchangeTokens},
    Habit{"guild", 1800, KeepUpTheGuild},
    Habit{"arena", 2400, FightInTheArena},
    Habit{"guild war", 2700, WageGuildWar},
    Habit{"guild league", 2500, FightGuildLeague},
    Habit{"blacksmith", 900, VisitTheBlacksmith},
    Habit{"decomposition", 600, DecomposeSpares},
    Habit{"crafting", 1200, CraftWhatItCan},
    Habit{"pet options", 1500, RerollPetLines},
    Habit{"pet synthesis", 1800, SynthesizePets},
    Habit{"collection", 1200, FillTheCollection},
    Habit{"level-up boxes", 1200, UseLevelUpBoxes},
};

}  // namespace sim
