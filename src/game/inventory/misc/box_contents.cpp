/*
 * Opens material, draw and gold boxes and works out what they give. The two `InventoryManager`
 * methods first settle the result, then change the bag or the gold, and last pass the same result
 * list to the reveal view and, where it applies, to the log.
 */
#include "game/inventory/misc/box_contents.h"

#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/inventory/tally.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/engine/random.h"

namespace game {
namespace {

int DrawOne(const std::vector<ErcItem_info*>& rows) {
  return rows.at(engine::RandomInt(0, static_cast<int>(rows.size())))->code;
}

// The last threshold above the roll wins, so the loop must not stop at the first. With {1000, 300,
// 50} a roll of 700 gives tier 0, 200 gives tier 1 and 20 gives tier 2. Tier 0 is also the result
// when no threshold exceeds the roll.
int DrawJerathTier(const std::vector<int>& thresholds) {
  const int roll = engine::RandomInt(0, 1000);
  int tier = 0;
  for (int entry = 0; entry < std::ssize(thresholds); ++entry) {
    if (roll < thresholds[entry]) tier = entry;
  }
  return tier;
}

void LogOpening(const ErcItem_info& box, int count, const std::vector<Materials>& results) {
  backend::Params values{{"총 사용 갯수", count}};
  for (const Materials& entry : results) {
    values.Add(EtcItemDB::instance().etcItems_info.at(entry.code).name, entry.count);
  }
  LogManager::InsertLog(box.localizeKey + " 사용", std::move(values));
}

}  // namespace

const std::vector<ErcItem_info*>& MaterialsOf(const ErcItem_info& box) {
  return EtcItemDB::instance().etcItembyGrade.at(Code(box.grade)).Etcitems;
}

std::vector<ErcItem_info*> JerathPrizes(int tier) {
  using enum EtcItems;
  EtcItemDB& table = EtcItemDB::instance();
  switch (tier) {
    case 0:
      return {&table.Row(제라스의무기승급석), &table.Row(제라스의방어구승급석),
              &table.Row(제라스의장신구승급석)};
    case 1:
      return {&table.Row(고급재료상자)};
    case 2:
      return {&table.Row(최고급재료상자)};
    default:
      return {};
  }
}

// The factor grows by 0.025 a step and is squared: step 0 gives 1000 gold, and step 40 has factor
// 2 and gives 4000.
std::int64_t GoldPerBox(int guideStep) {
  const float factor = static_cast<float>(guideStep) * 0.25f * 0.1f + 1;
  return engine::Saturate<std::int64_t>(1000 * factor * factor);
}

void InventoryManager::EtcItemAddByBox(ErcItem_info& box, int count) {
  const bool drawBox = box.localizeKey == "제라스 뽑기 상자";
  std::vector<Materials> results;
  for (int opened = 0; opened < count; ++opened) {
    if (!drawBox) {
      // Each box is drawn separately, so one batch can give several materials. A draw box whose
      // tier has no prizes adds nothing but is still used up.
      Tally(results, DrawOne(MaterialsOf(box)));
    } else if (const auto prizes = JerathPrizes(DrawJerathTier(jerath_Probability)); !prizes.empty()) {
      Tally(results, DrawOne(prizes));
    }
  }

  EtcItemChangeQuietly(box, -count, false);
  for (const Materials& entry : results) {
    EtcItemChangeQuietly(EtcItemDB::instance().etcItems_info.at(entry.code), entry.count, false);
  }
  // The changes above go through the quiet call, and one sync follows them all.
  FrequentDataManager::ItemSync();
  BoxItemManager::instance().AddEtcItemView(EtcBoxType::재료상자, results, &box);
  if (drawBox || box.localizeKey == "최고급 재료 상자") LogOpening(box, count, results);
}

void InventoryManager::EtcItemAddByFateBox(ErcItem_info& box, int count) {
  const std::int64_t total = GoldPerBox(GuideQuestManager::instance().currentQuest) * count;
  // This entry serves the view and the log; the gold itself is credited through `GoodsManager`.
  const std::vector<Materials> results = {{Code(EtcItems::골드), total}};
  EtcItem_Decerease(box._enum, count, true);
  GoodsManager::instance().Goods_Increase(Goods::Gold, total, true);
  BoxItemManager::instance().AddEtcItemView(EtcBoxType::재료상자, results, &box);
  LogOpening(box, count, results);
}

}  // namespace game
