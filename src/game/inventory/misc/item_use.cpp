// What using each misc item does.

#include <algorithm>
#include <limits>

#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/pets/egg_manager.h"
#include "game/combat/fighters/users.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/choice_box_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/misc/etc_item_manager.h"
#include "game/inventory/misc/use_kind.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/quest_dbs.h"
#include "platform/device/device.h"
#include "platform/text/text.h"

namespace game {
namespace {

// The most equipment pieces that the bag may hold when boxes are opened. The toast in
// OpenIntoPieces spells out the same number, so the two must change together.
constexpr int kMostPieces = 3000;

// In the order in which they are tried.
constexpr std::pair<std::string_view, UseKind> kNameParts[] = {
    {"체력 포션", UseKind::HealthPotion},
    {"마나 포션", UseKind::ManaPotion},
    {"장비 상자", UseKind::EquipmentBox},
    {"무기 상자", UseKind::EquipmentBox},
    {"방어구 상자", UseKind::EquipmentBox},
    {"장신구 상자", UseKind::EquipmentBox},
    {"장비 뽑기 상자", UseKind::EquipmentDrawBox},
    {"재료 상자", UseKind::MaterialBox},
    {"알 상자", UseKind::EggBox},
    {"레벨업 상자", UseKind::LevelUpBox},
    {"재료 선택 상자", UseKind::ChoiceBox},
    {"골드 상자", UseKind::GoldBox},
};

// One elixir, found by its whole text key. The flag chooses between the experience buff and the
// drop-rate buff.
struct Elixir {
  std::string_view key;
  bool experience;
  int seconds;
  // For the play log.
  const char* span;
};

// The seconds go to the buff and the span to the log, so both must state the same time: 30 minutes
// are 1800 seconds, 7 days are 7 x 86400 = 604800.
constexpr Elixir kElixirs[] = {
    {"경험치 비약(30분)", true, 1800, "30분"},
    {"드랍율 비약(30분)", false, 1800, "30분"},
    {"경험치 비약(7일)", true, 604800, "7일"},
    {"드랍율 비약(7일)", false, 604800, "7일"},
};

// Compares the whole key, where the box names are matched by a part of it. The result points into
// the constant table, or is null when the row is no elixir.
const Elixir* FindElixir(const ErcItem_info& row) {
  const auto found = std::ranges::find(kElixirs, row.localizeKey, &Elixir::key);
  return found == std::end(kElixirs) ? nullptr : found;
}

// These items are kept for the quest that teaches their use.
bool ReservedForQuest(const ErcItem_info& row) {
  // True only while that entry of the main quest list is in the state 퀘스트; before and after it the
  // item can be used freely. Entry 1 holds back 고급무기상자, entry 3 the item with code 162.
  const auto waitsFor = [](int quest) {
    return MainQuestDB::instance().mainQuestList.at(quest).questStatus == QuestStatus::퀘스트;
  };
  return (row._enum == EtcItems::고급무기상자 && waitsFor(1)) || (row.code == 162 && waitsFor(3));
}

// Each of these says whether it went through; if not, nothing has been taken.

bool OpenIntoPieces(const ErcItem_info& box, int count, UseKind kind) {
  InventoryManager& bag = InventoryManager::instance();
  // Reckons one piece for each box. With 2990 pieces in the bag, 10 boxes pass because 3000 is
  // still allowed, and 11 are refused.
  if (std::ssize(bag.items) + count > kMostPieces) {
    Toast("인벤토리에 장비는 최대 3000개까지만 보유 가능합니다");
    return false;
  }
  const bool valuable = kind == UseKind::EquipmentDrawBox;
  // Draw boxes need the token check before anything is opened, so that a failure leaves the boxes
  // untouched. They are also the ones after which the character is saved.
  if (valuable && !DataManager::instance().TokenCheck()) return false;

  BoxItemManager::instance().AddItemView(bag.ItemAddWithBox(box, count), &box);
  if (valuable) DataManager::instance().CurrentCharacterSave(false);
  if (kind == UseKind::LevelUpBox)
    GuideQuestManager::instance().Report(GuideQuestType::레벨업상자사용, count);
  return true;
}

bool OpenEggBoxes(const ErcItem_info& box, int count) {
  // The same frame as for draw boxes: check first, then add the eggs, then save the character.
  if (!DataManager::instance().TokenCheck()) return false;
  EggManager::instance().EggAddByBox(box, count);
  DataManager::instance().CurrentCharacterSave(false);
  return true;
}

bool DrinkElixirs(const ErcItem_info& row, int count) {
  // The dereference holds because Apply comes here only for UseKind::Elixir, which UseKindOf gives
  // only when FindElixir has found the row.
  const Elixir& elixir = *FindElixir(row);
  BuffCouponManager& buffs = BuffCouponManager::instance();
  // Summed in 64 bits, because the buffs take an int. With nothing left on the buff, 3550
  // seven-day elixirs make 2147040000 seconds and pass; 3551 make 2147644800, which is above the
  // int limit of 2147483647.
  const std::int64_t seconds = std::int64_t{count} * elixir.seconds;
  if (seconds + (elixir.experience ? buffs.ExpSeconds() : buffs.DropSeconds()) >
      std::numeric_limits<int>::max()) {
    Toast("Misc_ElixirLimit");
    return false;
  }

  // The buff comes first: it asks the server for the time, which may fail.
  if (!WithServerTime([&] {
        if (elixir.experience) {
          buffs.ExpCouponUse(static_cast<int>(seconds));
        } else {
          buffs.DropCouponUse(static_cast<int>(seconds));
        }
      })) {
    return false;
  }
  // Reached only once the buff has been granted, so a failed request for the time costs no elixir.
  InventoryManager::instance().EtcItem_Decerease(row._enum, count, true);
  LogManager::InsertLog(elixir.experience ? "경험치 비약 사용" : "드랍율 비약 사용",
                        {{"시간", elixir.span}, {"개수", count}});
  return true;
}

// The result tells Use whether to go on with its counting and refreshing. Opening boxes into
// pieces, opening egg boxes and drinking elixirs can refuse; they toast or check on their own
// before anything is taken.
bool Apply(ErcItem_info& row, int count) {
  InventoryManager& bag = InventoryManager::instance();
  switch (const UseKind kind = UseKindOf(row)) {
    case UseKind::EquipmentBox:
    case UseKind::EquipmentDrawBox:
    case UseKind::LevelUpBox:
      return OpenIntoPieces(row, count, kind);
    case UseKind::Elixir:
      return DrinkElixirs(row, count);
    case UseKind::EggBox:
      return OpenEggBoxes(row, count);
    case UseKind::Bag:
      bag.InventoryExtendCount(count);
      bag.EtcItem_Decerease(row._enum, count, true);
      break;
    case UseKind::HealthPotion:
      PotionManager::instance().HealthPotionUse(Users::플레이어, row);
      break;
    case UseKind::ManaPotion:
      PotionManager::instance().ManaPotionUse(Users::플레이어, row);
      break;
    case UseKind::MaterialBox:
      bag.EtcItemAddByBox(row, count);
      break;
    case UseKind::ChoiceBox:
      ChoiceBoxManager::instance().Open(row);
      break;
    case UseKind::GoldBox:
      bag.EtcItemAddByFateBox(row, count);
      GuideQuestManager::instance().Report(GuideQuestType::골드상자사용, count);
      break;
    case UseKind::None:
      break;
  }
  return true;
}

}  // namespace

// Goes from the exact to the loose: one code, one whole key, the elixirs' whole keys, and last the
// parts of names, where the first part found decides.
UseKind UseKindOf(const ErcItem_info& row) {
  if (row._enum == EtcItems::가방) return UseKind::Bag;
  // Needs its own line, since this key contains none of the name parts and would otherwise end as
  // None.
  if (row.localizeKey == "제라스 뽑기 상자") return UseKind::MaterialBox;
  if (FindElixir(row)) return UseKind::Elixir;
  for (const auto& [part, kind] : kNameParts) {
    if (text::Contains(row.localizeKey, part)) return kind;
  }
  return UseKind::None;
}

// Every use passes the same gates in this order: connection, stock, quest. Each gate toasts its
// own reason and returns before anything has changed. What follows Apply runs only when the use
// went through.
void EtcItemManager::Use(EtcItem& tile, int count) {
  ErcItem_info& row = *tile.etc_Item_Info;
  if (!device::InternetReachable()) return Toast("Item_194");
  if (row.count < count) return Toast("사용 할 아이템이 부족합니다");
  if (ReservedForQuest(row)) return Toast("Item_195");
  if (!Apply(row, count)) return;

  InventoryManager& bag = InventoryManager::instance();
  // Comes after Apply, so that the alerts are drawn from the counts that are left.
  bag.EtcItemAlertRefresh();
  EtcItemDetails::instance().Close_Detail();
  if (QuestManager::instance().currentMainQuest == QuestManager::kBoxQuest) bag.useButtonTutorial.Hide();
  // The quest count gets the number of items used, while the daily mission is reported once for
  // each call, whatever the number.
  QuestCount::ItemUse(row.code, count);
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::아이템사용);
}

}  // namespace game
