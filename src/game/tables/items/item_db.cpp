/*
 * Loads the equipment sheet, files each record into lists by detail type, part and grade, and
 * turns ability values into display text. The lists hold pointers into items_info, so that vector
 * must not be resized once they are filled. A record is read completely before it is filed,
 * because its type, part and grade pick the lists.
 */
#include "game/tables/items/item_db.h"

#include "game/inventory/item.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/csv_reader.h"
#include "game/tables/options/set_option_db.h"
#include "platform/text/number.h"

namespace game {
namespace {

// Matched by text and not by enumeration member, so a name that Item_Ability_Type lacks, such as
// the last one, can have a label too. Names without an entry, such as 공격력, are shown as they are.
constexpr std::pair<std::string_view, std::string_view> kOptionLabels[] = {
    {"마나소모", "마나 소모량 감소"},
    {"치명확률", "치명타 확률"},
    {"치명공격력", "치명타 데미지"},
    {"체력회복", "5초당 체력 회복"},
    {"마나회복", "5초당 마나 회복"},
    {"방어관통력", "적 방어 무시(Max.95%)"},
    {"보스데미지", "보스 대상 데미지"},
    {"피해감소", "모든 피해 감소(Max.80%)"},
    {"회피율", "회피율(Max.80%)"},
    {"경험치증가", "경험치 획득량"},
    {"드랍율증가", "드랍율 증가"},
    {"흡혈", "공격시 흡혈"},
    {"슬로우", "적 공격시 슬로우"},
    {"스킬데미지", "스킬 데미지"},
    {"스킬쿨타임", "스킬 재사용 대기시간"},
    {"물약회복량", "물약 회복량"},
    {"일반마물데미지", "일반 마물 대상 데미지"},
    {"부관데미지", "부관 데미지"},
};

void Read(Item_info& item, const SheetRow& row) {
  item.type = row.Enum<Item_Type>("아이템 타입");
  item.part = row.Enum<ItemPart>("아이템 부위");
  item.detailType = row.Enum<Detail_Type>("상세 타입");
  item.grade = row.Enum<ItemGrade>("등급");
  item.set_Type = row.Enum<item_Set_Type>("세트");
  item.magicGrantType = row.Enum<Item_Ability_Type>("마력부여 능력치");
  item.lookCode = row.Int("외형 코드");
  item.lookDetailCode = row.Int("외형 상세 코드");
  item.upgradeCode = row.Int("승급 아이템 코드");
  item.detail_Code = row.Int("디테일 코드");
  item.gradeCode = row.Int("등급 코드");
  ReadCode(item, row);
  for (const Entry& entry : row.List("메인 능력치")) {
    item.mainAbilitys.push_back({entry.Enum<Item_Ability_Type>(0), entry.Long(1)});
  }
  item.job_limit = row.Enum<Job_limit>("직업 조건");
  item.levelLimit = row.Int("레벨 조건");
  item.making_Recipe = ReadRecipe(row);
  item.making_Cost = row.Int("제작 가격");
  item.decom_Cost = row.Int("분해 가격");
}

}  // namespace

ItemDB::GradeLists::GradeLists() {
  // Names the lists at construction, so a grade without items still has its name.
  for (int grade = 0; grade < kMemberCount<ItemGrade>; ++grade) at(grade).name = NameOf(ItemGrade{grade});
}

void ItemDB::OnCreated() {
  LoadTable(itemDB, items_info, [this](Item_info& item, const SheetRow& row) {
    ReadNameAndImage(item, row, image_Directory);
    Read(item, row);
    File(item);
  });
}

void ItemDB::File(Item_info& item) {
  // Indexed by the number of the detail type, so the order must match Detail_Type. A member added
  // there needs a list here, or at() throws for its items.
  const std::array byDetailType = {&staff,  &bows,  &shields, &daggers, &katanas, &pants, &armors,
                                   &gloves, &boots, &necks,   &rings,   &wings,   &orbs,  &levelUp};
  byDetailType.at(Code(item.detailType))->push_back(&item);

  const int grade = Code(item.grade);
  using enum Detail_Type;
  if (item.detailType != 보조무기 && item.detailType != 단검 && item.detailType != 레벨업) {
    g_Items.at(grade).items.push_back(&item);
  }
  if (GradeLists* lists = ListsOfPart(item)) lists->at(grade).items.push_back(&item);
}

ItemDB::GradeLists* ItemDB::ListsOfPart(const Item_info& item) {
  // The part alone cannot tell weapons apart, so the detail type decides. The array covers its
  // first five members; a weapon of a later type gets null and enters no list by part.
  if (item.part == ItemPart::무기) {
    const std::array byDetailType = {&g_Staff, &g_bow, &g_Shield, &g_Daggers, &g_Katanas};
    return Code(item.detailType) < std::ssize(byDetailType) ? byDetailType[Code(item.detailType)] : nullptr;
  }
  // In the order of ItemPart. The null for weapons is never reached, as they return above; the
  // other two belong to the second ring and second force scroll, whose items File then leaves out
  // of these lists.
  const std::array<GradeLists*, kMemberCount<ItemPart>> byPart = {
      &g_Pants, &g_Necks, nullptr, &g_SubWeapon, &g_Armors, &g_Gloves, &g_Boots,
      &g_Wings, &g_Rings, nullptr, &g_Scroll,    nullptr,   &g_LevelUp};
  return byPart.at(Code(item.part));
}

std::string ItemDB::OptionLocalization(std::string_view optionType) {
  for (const auto& [name, label] : kOptionLabels) {
    if (name == optionType) return std::string(label);
  }
  return std::string(optionType);
}

std::string ItemDB::OptionValueLocalization(int optionTypeCode, double value) {
  if (PercentCheck(optionTypeCode)) {
    // Widened from float, this lies slightly above 0.1, and the products do too. So 121 leaves a
    // remainder just over the threshold and shows as 12.1%, while 120 leaves almost nothing and
    // shows as 12%.
    constexpr double kTenth = 0.1f;
    const double percent = value * kTenth;
    return text::Fixed(percent, std::fmod(percent, 1) >= kTenth ? 1 : 0) + "%";
  }
  // Codes 1 to 4. Per-mille kinds have returned above, so only 없음 and codes outside the
  // enumeration get the comma form.
  const bool isFlat =
      optionTypeCode >= Code(Item_Ability_Type::공격력) && optionTypeCode <= Code(Item_Ability_Type::마나);
  return isFlat ? GameSystem::TranslateNumber(value) : GameSystem::Comma_Set(value);
}

bool ItemDB::PercentCheck(int abilityCode) {
  return abilityCode >= Code(Item_Ability_Type::마나소모) && abilityCode < kMemberCount<Item_Ability_Type>;
}

std::string ItemDB::AddOptionValueLocalization(int /*optionTypeCode*/, std::int64_t value) {
  // Whole numbers allow an exact test for the decimal: 125 gives 12.5% and 120 gives 12%.
  return text::Fixed(static_cast<double>(value) / 10, value % 10 != 0 ? 1 : 0) + "%";
}

std::int64_t ItemDB::GetPropertyValue(const Item& item) {
  const SetOptionDB::Option& option = SetOptionDB::instance().propertyOptions.at(item.property);
  // The lowest grade has code 0 and gets the default alone. With a default of 10 and a growth of
  // 5, grade A, code 2, gives 20.
  return option.defaultValue + option.growValue * Code(item.item_Info->grade);
}

}  // namespace game
