/*
 * Builds the arena's windows from the "arena" settings and ties the ranking board's answers to the
 * arena manager's points and season record. Construction fills the tier lists, then the fighter
 * toggles, then the reward rows, and last hooks up the board. After that the board's callbacks
 * drive the flow: they write into the manager's fields and pass control on through `OnOwnEntry`,
 * or close the arena when the board is unavailable.
 */
#include "game/social/arena/pvp_screens.h"

#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/named_enum.h"
#include "platform/backend/boards.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"

namespace game {
namespace {

// An item is an array of name and amount, so ["X", 5] becomes the pair of X's code and 5. An
// unknown name throws, which stops the construction of the screens.
std::vector<TierReward> ReadTierRewards(const json::Value& rows) {
  std::vector<TierReward> rewards;
  for (const json::Value& row : rows.items()) {
    TierReward& reward = rewards.emplace_back();
    reward.tier = row["tier"].AsInt();
    for (const json::Value& item : row["items"].items()) {
      const std::string name = item.items().at(0).AsText();
      const std::optional<EtcItems> code = MemberNamed<EtcItems>(name);
      if (!code) throw std::runtime_error("the arena's rewards name no misc item " + name);
      reward.giveItems.emplace_back(Code(*code), item.items().at(1).AsLong());
    }
  }
  return rewards;
}

}  // namespace

PVPManager::Screens::Screens(PVPManager& arena)
    : arena(arena),
      settings(content::Settings("arena")),
      popup("arena", "social/arena/Arena.qml", settings["levelLimit"].AsInt(), [&arena] { arena.Open(); }),
      charSettingPopup(Windows(), "arenaFighters", "social/arena/ArenaFighters.qml"),
      characterSettings(charSettingPopup, "rows", kSlotCount),
      rewardsPopup(Windows(), "arenaRewards", "social/arena/ArenaRewards.qml"),
      autoPopup(Windows(), "arenaAuto", "social/arena/ArenaAuto.qml"),
      actionBar(GameSystem::instance().pvpCanvas),
      matchPanel(GameSystem::instance().pvpCanvas, "arenaMatch", "social/arena/ArenaMatch.qml"),
      ClearPopup(Windows(), "arenaResult", "social/arena/ArenaResult.qml") {
  // The three lists are filled together, so one index means the same tier in all of them.
  for (const json::Value& tier : settings["tiers"].items()) {
    tierConditions.push_back(tier["points"].AsInt());
    tierName.push_back(tier["name"].AsText());
    tierSprites.push_back(tier["icon"].AsText());
  }
  for (CharacterSetting& row : characterSettings) fighters.Add(row.toggle);
  fighters.allowNone = true;
  for (const TierReward& reward : ReadTierRewards(settings["tierRewards"])) {
    PVPReward& row = tierRewards.Add();
    // A copy, as the list being walked is gone after the loop.
    row.row = reward;
  }

  board.columns = [&arena] { return backend::Params{{"LeaguePoint", arena.reaguePoint}}; };
  // With `adopt` false the manager keeps its own points, yet it is still told that an entry came.
  board.onOwnEntry = [this, &arena](const backend::BoardEntry& own, bool adopt) {
    if (adopt) arena.reaguePoint = text::ParseInt(own.score);
    arena.OnOwnEntry(adopt);
  };
  // No entry: a new player, or a new season. The season's record starts again; claimed tiers stay claimed.
  board.onNoEntry = [this, &arena](bool adopt) {
    // The lobby shows the starting values in either case; only the manager's state waits for
    // `adopt`.
    board.t_Nickname.text = DataManager::instance().familyName;
    board.t_Score.text = GameSystem::Comma_Set(kStartingPoints);
    if (adopt) {
      arena.reaguePoint = kStartingPoints;
      const std::string& file = DataManager::instance().familySaveFile;
      for (auto [key, count] : {std::pair{"Victory_Season", &arena.victory_Season},
                                std::pair{"Defeat_Season", &arena.defeat_Season}}) {
        // A counter at zero needs no write: with 3 victories and 0 defeats only "Victory_Season"
        // is reset.
        if (*count <= 0) continue;
        *count = 0;
        // Overwrites a saved record but never creates the key.
        if (storage::KeyExists(file, key)) storage::Save(file, key, 0);
      }
    }
    arena.OnOwnEntry(adopt);
  };
  board.onUnavailable = [&arena] { arena.Close(); };
}

}  // namespace game
