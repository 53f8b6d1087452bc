/*
 * Loads the skill sheet of each class into its own table and finds the table for a given class.
 * The class-specific managers call the shared Load when they are created, which merges the sheet's
 * values with the levels saved for the current slot.
 */
#include "game/tables/skills/skill_db.h"

#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// The sheets hold tenths.
SkillValue ReadValue(const SheetRow& row, std::string_view valueColumn, std::string_view growthColumn) {
  // A cell of 15 becomes 1.5. Both cells must be whole numbers, as Int refuses a decimal.
  return {static_cast<float>(row.Int(valueColumn)) * 0.1f, static_cast<float>(row.Int(growthColumn)) * 0.1f};
}

}  // namespace

SkillTable& SkillTable::Of(PlayerClass playerClass) {
  // The position in this array is the numeric value of PlayerClass, so the order must follow that
  // enumeration. A class added there without an entry here would yield a null pointer.
  const std::array<SkillTable*, kMemberCount<PlayerClass>> byClass = {
      &SamuraiSkillDB::instance(), &AssasinSkillDB::instance(), &magicianSkillDB::instance(),
      &HunterSkillDB::instance()};
  return *byClass.at(Code(playerClass));
}

void SkillTable::Load(std::string_view sheet) {
  LoadTable(sheet, skill_info, [this](Skill& skill, const SheetRow& row) {
    skill.id = row.index();
    skill.name = row.Localized("스킬 이름");
    skill.descript = row.Localized("설명");
    const int grade = row.Int("전직");
    // Valid grades are 0 to 5; a 6 is refused along with negative numbers.
    if (grade < 0 || grade >= kGrades) row.Fail("전직", "there is no such class grade");
    skill.grade = grade;
    skill.consomePoint = row.Int("소모 포인트");
    skill.property = row.Enum<SkillProperty>("특성");
    skill.ability = row.Enum<SkillAbility>("능력치");
    skill.maxLevel = row.Int("최대 레벨");
    skill.abilityValue = ReadValue(row, "능력치 값", "능력치 증가 값");
    skill.mpValue = ReadValue(row, "필요MP", "필요MP 증가 값");
    skill.cooltimeValue = ReadValue(row, "쿨타임", "쿨타임 감소 값");
    skill.durationValue = ReadValue(row, "지속 시간", "지속 시간 증가 값");
    skill.motionCode = row.Int("모션 코드");
    skill.image = row.Resource(image_Directory, "이미지 경로");
    skill.saveKey = row.Text("저장 키");
    skill.available = true;
    // Skills of grade 0 are at level 1 from the start and their saved level is not consulted.
    // Others are at 0, unless a level is stored under the key read above.
    skill.level =
        skill.grade == 0 ? 1 : storage::Load(DataManager::instance().skillSaveFile, skill.saveKey, 0);
  });
}

}  // namespace game
