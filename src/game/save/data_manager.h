#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/save/kept_entries.h"
#include "game/save/save_paths.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace backend {
class Params;
struct Reply;
}  // namespace backend

namespace game {

// A realm with its own chat channel.
struct GroupData {
  std::string serverName;
  std::string groupName;
  std::string groupUUID;
  std::string chatChannelName;
  bool isRecommended = false;
  bool isTEST = false;
};

// The account's state for the whole run: where its save files lie, a summary of each character slot, and the
// way to and from the server's copy. It is a front: the work is done in the other files of this folder (see
// docs/saves.md).
class DataManager : public engine::Manager<DataManager> {
 public:
  // An empty slot has no name and level 0.
  struct Character_Info {
    std::string name;
    int gender = 0;
    int _class = 0;
    int level = 0;
    std::int64_t combatpower = 0;
    std::string mapName;
    // The records of the worn pieces. This and `wingView` are filled when the slot becomes the companion.
    std::string s_items;
    int wingView = 0;
    std::array<std::int64_t, kMemberCount<Item_Ability_Type>> abilitys{};
    int hairCode = 0;
    engine::Color hairColor;
    int headCode = 0;
    int costumeCode = -1;
    std::string createDate;
  };

  // A stat line of the family. Only `status`, the points put into it, changes.
  struct FamilyStatus {
    Item_Ability_Type abilityType{};
    int status = 0;
    float growValue = 0;
    std::string abilityIcon;
    std::string s_abilityType;
  };

  DataManager();

  // ---- Paths

  bool testMode = false;
  std::string saveDirectory;
  std::string familySaveFile, rankingSaveFile;
  // Those of the current slot; empty until one is chosen.
  std::string frequentSaveFile, characterSaveFile, abilitySaveFile, characterSubSaveFile, inventorySaveFile,
      itemSaveFile, skillSaveFile, petSaveFile, monsterbookSaveFile, achivementSaveFile, playrecordSaveFile,
      shopSaveFile, itemCollect;

  // Both throw for a slot outside 0 to 5.
  std::string SlotFolder(int slot) const;
  std::string SlotPath(int slot, SlotFile file) const;
  bool SlotExists(int slot) const;
  // Sets `currentSlotNumber`, `gender` and the paths. It must come before the main scene is loaded.
  void ChooseSlot(int slot);

  // ---- The account and its characters

  std::array<Character_Info, kSlotCount> characters;
  std::vector<FamilyStatus> familyStatus;
  // Points saved for lines that the sheets do not hold now.
  KeptEntries keptFamilyStatus;
  int currentSlotNumber = 0;
  int totalLevel = 0;
  int gender = 0;
  std::string familyName;
  std::string nickname;
  bool loginScene = true;
  // The operators: nickname -> account row id.
  std::map<std::string, std::string> gmIndates;
  // By group id.
  std::map<std::string, GroupData> groupList;
  GroupData groupData;
  std::string AdvertisingId;

  Character_Info& currentCharacter() { return characters.at(currentSlotNumber); }
  // Fills the summaries of all slots from their files, and sums `totalLevel` again.
  void LoadSummaries();
  // Between `familyStatus` and the account file. Loading returns the sum of the points.
  int LoadFamilyStatus();
  void SaveFamilyStatus() const;
  bool IsGameManager() const;

  // ---- The sheets, which `ChartStore` keeps

  void ChartLoad();
  bool chartSuccess() const;

  // ---- Saving to the server

  // The current slot and the account row. The first returns at once, the second blocks.
  void CurrentCharacterSave(bool rankingRefresh);
  void CurrentCharacterSaveSync(bool rankingRefresh);
  // Every slot; the save button of the settings.
  void ServerDataSave();
  void InventoryAndFamilySave();
  // The safe box travels with the account row, so it needs no save of its own.
  void CurrentCharacterSave_SafeBox() {}
  // Adds the key of the file as a flat column, unless the column is there or the key is no whole number or
  // text.
  static void SetParam(backend::Params& columns, std::string_view key, const std::string& file);

  void PVPSave_Start();
  void PVPSave_End();
  void GuildPVPSave_Start();
  void GuildPVPSave_End();

  // The leaderboard uploads. The end of `RankingUpdate` turns the busy overlay off.
  void RankingUpdate();
  void RankingUpdateAsync();
  // `done` runs once the upload has ended: answered, failed or skipped.
  void DungeonRankingUpdate(int type, bool loading, std::function<void()> done = {});
  // Writes `columns` to the mode board of `type` now, once the account has its row, and hands the board's
  // answer (or the failure to insert the row) to `onReply`. The caller checks the hour.
  void DungeonRankingWrite(int type, backend::Params columns,
                           std::function<void(const backend::Reply&)> onReply);

  // ---- Restoring from the server

  // Without checks, for the offers of the login road; and with them, for the load button of the settings.
  void DirectServerLoad();
  void ServerDataLoad();
  // Deletes all save files of the account.
  void DeleteSaveFile();

  // ---- Trouble

  // For every failed reply. It turns the busy overlay off, renews the token, and freezes the game when play
  // cannot go on.
  void ErrorCodeCheck(const backend::Reply& reply);
  // Before a valuable action. False only when the game has been frozen.
  bool TokenCheck();
  void TokenRefresh();

  // Mails the save files to support, and blocks until that is done. Throws `device::MailError`.
  void DataSend(const std::string& exeption, const std::string& title);
  // Tells the ad-reward partner that this device completed an ad action.
  engine::Routine ActionTracking(std::string advertisingId);

 private:
  void OnCreated() override;
  engine::Routine WarnOfDiskTrouble();
};

}  // namespace game
