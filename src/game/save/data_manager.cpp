/*
 * Decides where the save files lie and reads the settings, the summaries of the character slots
 * and the family's points. `OnCreated` picks the save directory that the slot paths are built
 * from, so it has to run before they are asked for. `LoadSummaries` then fills `characters`, and
 * `ChooseSlot` takes the gender from there and points the file names at the chosen character.
 */
#include "game/save/data_manager.h"

#include "game/characters/looks/look.h"
#include "game/save/debug.h"
#include "game/save/server_restore.h"
#include "game/shell/hub.h"
#include "game/tables/chart_store.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"
#include "platform/storage/store.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr const char* kSaveRoot = "LocalData";
constexpr const char* kTestSaveRoot = "TestData";
constexpr double kTokenRefreshSeconds = 8 * 3600;

DataManager::Character_Info ReadSummary(const DataManager& data, int slot) {
  // For a character whose row has no id, which would tell when it was made.
  constexpr int kAssumedAgeHours = 16;
  const text::DateTime now = text::DateTime::FromUnixMilliseconds(engine::UtcMilliseconds());
  const std::string file = data.SlotPath(slot, SlotFile::Character);
  const std::string extras = data.SlotPath(slot, SlotFile::CharacterSub);

  // A missing key yields its default. Without a row id the creation time is put 16 hours back: at
  // 20:00 it becomes 04:00 of the same day.
  DataManager::Character_Info summary{
      .name = storage::Load(file, "Nickname", ""),
      .gender = storage::Load(file, "Gender", 0),
      ._class = storage::Load(file, "Class", 0),
      .level = storage::Load(file, "Level", 1),
      .combatpower = storage::Load<std::int64_t>(file, "CombatPower", 0),
      .mapName = storage::Load(file, "CurrentMapName", "Map_0"),
      .wingView = storage::Load(extras, "WingView", 0),
      .hairCode = storage::Load(file, "HairCode", 0),
      .hairColor = ReadHairColor(storage::Load(file, "HairColor", "0.725/0.725/0.725")),
      .headCode = storage::Load(file, "HeadCode", 0),
      .costumeCode = storage::Load(extras, "EquipCostume", -1),
      .createDate = storage::Load(file, kRowIdKey, now.AddHours(-kAssumedAgeHours).ToIso()),
  };
  const std::string abilities = data.SlotPath(slot, SlotFile::Ability);
  for (std::size_t index = 0; index < summary.abilitys.size(); ++index) {
    summary.abilitys[index] = storage::Load<std::int64_t>(abilities, "Ability_" + std::to_string(index), 0);
  }
  return summary;
}

}  // namespace

DataManager::DataManager() {
  const json::Value settings = content::Settings("save");
  testMode = settings["testMode"].AsBool();
  // The points in the family file follow the order of these lines, so a new line belongs at the
  // end; inserted earlier, it would take over the points of another.
  for (const json::Value& line : settings["familyStatus"].items()) {
    familyStatus.push_back(
        {.abilityType = MemberNamed<Item_Ability_Type>(line["abilityType"].AsText()).value(),
         .growValue = line["growValue"].AsFloat(),
         .abilityIcon = line["abilityIcon"].AsText(),
         .s_abilityType = line["s_abilityType"].AsText()});
  }
}

void DataManager::OnCreated() {
  saveDirectory = testMode ? kTestSaveRoot : kSaveRoot;
  familySaveFile = saveDirectory + "/Family";
  rankingSaveFile = saveDirectory + "/Ranking";

  device::Display& display = device::display();
  if (display.targetFrameRate != engine::kFramesPerSecond) display.UseFullQuality();
  display.neverSleep = true;

  // Test saves last until the next start outside test mode.
  if (!testMode) storage::DeleteDirectory(kTestSaveRoot);
  // An interrupted restore is undone first, so that the damage check below sees the files as they
  // are after it.
  ServerRestore::UndoInterrupted(saveDirectory);
  for (const std::string& error : engine::Use<storage::Store>().DamageIn(saveDirectory))
    Debug::LogError(error);
  Every(kTokenRefreshSeconds, [this] { TokenRefresh(); });
  Start(WarnOfDiskTrouble());
}

engine::Routine DataManager::WarnOfDiskTrouble() {
  constexpr double kSecondsBetweenWarnings = 20;
  // Looks once a second. After a warning at least 21 seconds pass before the next: 20 at the end
  // of the loop and 1 at its start.
  while (true) {
    co_await engine::RealSeconds(1);
    if (engine::Use<storage::Store>().WriteError().empty()) continue;
    Toast("Save_DiskTrouble");
    co_await engine::RealSeconds(kSecondsBetweenWarnings);
  }
}

// Outside test mode, slot 2 gives "LocalData/Character_2". A slot below 0 or from `kSlotCount` on
// throws, so no path is made for it.
std::string DataManager::SlotFolder(int slot) const {
  if (slot < 0 || slot >= kSlotCount)
    throw std::out_of_range("there is no character slot " + std::to_string(slot));
  return saveDirectory + "/Character_" + std::to_string(slot);
}

std::string DataManager::SlotPath(int slot, SlotFile file) const {
  return SlotFolder(slot) + "/" + std::string(kSlotFileNames.at(Code(file)));
}

// The character file alone decides; other files in the folder don't make a slot count as taken.
bool DataManager::SlotExists(int slot) const {
  return storage::FileExists(SlotPath(slot, SlotFile::Character));
}

void DataManager::ChooseSlot(int slot) {
  // `at` throws on a bad slot before any field has changed. The gender comes from the summary, so
  // `LoadSummaries` must have run.
  gender = characters.at(slot).gender;
  currentSlotNumber = slot;
  frequentSaveFile = SlotPath(slot, SlotFile::Frequent);
  characterSaveFile = SlotPath(slot, SlotFile::Character);
  abilitySaveFile = SlotPath(slot, SlotFile::Ability);
  inventorySaveFile = SlotPath(slot, SlotFile::Inventory);
  itemSaveFile = SlotPath(slot, SlotFile::Items);
  skillSaveFile = SlotPath(slot, SlotFile::Skill);
  petSaveFile = SlotPath(slot, SlotFile::Pet);
  achivementSaveFile = SlotPath(slot, SlotFile::Achivement);
  monsterbookSaveFile = SlotPath(slot, SlotFile::MonsterBook);
  characterSubSaveFile = SlotPath(slot, SlotFile::CharacterSub);
  playrecordSaveFile = SlotPath(slot, SlotFile::PlayRecord);
  shopSaveFile = SlotPath(slot, SlotFile::Shop);
  itemCollect = SlotPath(slot, SlotFile::ItemCollect);
}

void DataManager::LoadSummaries() {
  totalLevel = 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // An empty slot is reset, so nothing of an earlier summary remains, and its default level goes
    // into the total as well.
    characters[slot] = SlotExists(slot) ? ReadSummary(*this, slot) : Character_Info();
    totalLevel += characters[slot].level;
  }
}

// With three lines, a stored "3/0/5/2" gives them 3, 0 and 5 and returns 8; the 2 has no line
// here, so it is kept as text and not counted. A shorter "3/1" becomes 3, 1 and 0.
int DataManager::LoadFamilyStatus() {
  const std::string stored = storage::Load(familySaveFile, "FamilyStatus", "0");
  std::vector<int> points = text::SplitInts(stored, '/');
  keptFamilyStatus.Clear();
  const std::vector<std::string> entries = text::Split(stored, '/');
  for (std::size_t line = familyStatus.size(); line < entries.size(); ++line)
    keptFamilyStatus.Keep(entries[line]);
  points.resize(familyStatus.size());  // A line that was added since has none.
  int sum = 0;
  for (std::size_t line = 0; line < points.size(); ++line) sum += familyStatus[line].status = points[line];
  return sum;
}

// Puts the kept entries back after the known ones, so 3, 0 and 5 are written as "3/0/5/2" again.
// Saving before `LoadFamilyStatus` has run would lose them.
void DataManager::SaveFamilyStatus() const {
  std::vector<std::string> points;
  for (const FamilyStatus& line : familyStatus) points.push_back(std::to_string(line.status));
  storage::Save(familySaveFile, "FamilyStatus", keptFamilyStatus.JoinedAfter(std::move(points), "/"));
}

void DataManager::ChartLoad() { ChartStore::instance().ChartLoad(); }

bool DataManager::chartSuccess() const { return ChartStore::instance().chartSuccess; }

bool DataManager::IsGameManager() const {
  const backend::Client& client = backend::Client::instance();
  return gmIndates.contains(client.nickname()) &&
         std::ranges::any_of(gmIndates,
                             [&client](const auto& entry) { return entry.second == client.accountId(); });
}

// Takes the whole directory: the slots together with the family and ranking files. The path fields
// keep their values.
void DataManager::DeleteSaveFile() { storage::DeleteDirectory(saveDirectory); }

}  // namespace game
