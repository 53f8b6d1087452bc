/*
 * Builds each pet from its sheet row and the character's save, then files a pointer to it under
 * its grade and its map theme.
 */
#include "game/tables/pets/pet_db.h"

#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "game/tables/world/map_db.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"

namespace game {
namespace {

// Gives nullopt if the key was never saved, which differs from a list without lines. "3_5/4_2"
// gives type 3 with value 5, then type 4 with value 2. A broken entry throws and names the file
// and key.
std::optional<std::vector<PetOption>> LoadOptions(const std::string& file, const std::string& key) {
  if (!storage::KeyExists(file, key)) return std::nullopt;
  const auto saved = storage::Load<std::string>(file, key);
  std::vector<PetOption> options;
  for (std::string_view entry : SplitAt(saved, '/')) {
    const std::vector<std::string_view> parts = SplitAt(entry, '_');
    // front() is valid because SplitAt returns at least one piece, even for empty text. Parts
    // after the second are ignored.
    const auto type = text::TryParseInt(parts.front());
    const auto value = parts.size() > 1 ? text::TryParseLong(parts[1]) : std::nullopt;
    if (!type || !value)
      throw text::FormatError(fmt::format("{}, {}: \"{}\" is no pet option", file, key, entry));
    options.push_back({*type, *value});
  }
  return options;
}

}  // namespace

void PetDB::OnCreated() {
  const std::string& file = DataManager::instance().petSaveFile;
  LoadTable(petDB, pets, [&](Pet& pet, const SheetRow& row) {
    pet.id = row.index();
    pet.name = row.Localized("이름");
    pet.themeCode = row.Int("테마");
    pet.grade = row.Enum<PetGrade>("등급");
    pet.countSaveKey = row.Text("카운트 저장 키");
    pet.spawnOptionSaveKey = row.Text("소환 옵션 저장 키");
    pet.haveOptionSaveKey = row.Text("보유 옵션 저장 키");
    pet.image = row.Resource(Image_Directory, "이미지 경로");
    pet.prefab = row.Resource(prefab_Directory, "프리팹 경로");
    pet.count = storage::Load(file, pet.countSaveKey, 0);
    pet.spawnOptions = LoadOptions(file, pet.spawnOptionSaveKey);
    pet.haveOptions = LoadOptions(file, pet.haveOptionSaveKey);
    // Grade and theme lists hold addresses of elements of `pets`, so that vector must not grow or
    // be reordered afterwards.
    g_Pets.at(Code(pet.grade)).pets.push_back(&pet);
    std::vector<mapTheme>& themes = MapDB::instance().mapThemes;
    // Checked before indexing, because operator[] on the vector does no range check.
    if (pet.themeCode < 0 || pet.themeCode >= std::ssize(themes)) row.Fail("테마", "there is no such theme");
    themes[pet.themeCode].petList.push_back(&pet);
  });
}

}  // namespace game
