#include <algorithm>
#include <vector>

#include "driver/pieces.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/equipment_growth/promotion/upgrade_manager.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/progress/quest.h"
#include "sim/habits/quests.h"
#include "sim/player.h"

// The blacksmith's errands: a reinforcement, a level-up fed with spare pieces, and a promotion. Each works on
// whatever piece it can afford, through the bag, the piece's details and the blacksmith's pages.
namespace sim {
namespace {

using namespace game;

constexpr const char* kSmithPages = "bag/side/blacksmith/menu/pages/";
// Too precious to be eaten, as the blacksmith judges it.
constexpr int kHighestMaterialGrade = 6;
// A reinforcement costs one scroll more and a thousand gold more at each step.
constexpr std::int64_t kGoldPerStep = 1000;

InventoryManager& Bag() { return InventoryManager::instance(); }
std::int64_t Gold() { return GoodsManager::instance().GetGoods(Goods::Gold); }
int Grade(const Item& piece) { return Code(piece.item_Info->grade); }

bool Grows(const Item& piece) { return !piece.IsLevelUpPiece() && piece.level < piece.maxLevel(); }
std::int64_t ExpToTop(const Item& piece) {
  return ItemExpDB::instance().LastExp(Grade(piece)) - std::int64_t{piece.exp};
}

// As the level-up tab accepts it.
bool Feeds(const Item& target, const Item& piece, const Item* kept) {
  if (&piece == &target || &piece == kept || piece.equip_status || piece.isLock || piece.safeBox)
    return false;
  if (piece.IsLevelUpPiece()) return true;
  if (Grade(piece) > kHighestMaterialGrade || piece.item_Info->type != target.item_Info->type) return false;
  return (target.item_Info->part == ItemPart::보조무기) == (piece.item_Info->part == ItemPart::보조무기);
}

// The cheapest food first: level-up pieces, then the lowest grades, and never more than the piece can take.
std::vector<Item*> Meal(const Item& target, std::int64_t mostPieces, const Item* kept) {
  std::vector<Item*> food;
  for (Item* piece : Bag().items) {
    if (Feeds(target, *piece, kept)) food.push_back(piece);
  }
  std::ranges::sort(food, {}, [](const Item* piece) {
    return std::tuple(!piece->IsLevelUpPiece(), Grade(*piece), piece->totalCP);
  });
  std::vector<Item*> meal;
  std::int64_t exp = 0, gold = 0;
  for (Item* piece : food) {
    if (std::ssize(meal) == mostPieces || exp >= ExpToTop(target)) break;
    gold += LevelUpManager::MaterialGold(*piece);
    if (gold > Gold()) break;
    exp += ItemExpDB::instance().GetMaterialExp(*piece);
    meal.push_back(piece);
  }
  return meal;
}

std::int64_t MealExp(const std::vector<Item*>& meal) {
  std::int64_t exp = 0;
  for (const Item* piece : meal) exp += ItemExpDB::instance().GetMaterialExp(*piece);
  return exp;
}

// Opens the details of a piece, worn or in the bag.
void Inspect(Player& player, const Item& piece) {
  player.ReturnToField();
  player.Tap("hud/top/bag/open");
  if (piece.equipSlot) return player.Tap(*piece.equipSlot);
  player.Tap(fmt::format("bag/list/tabs/{}", Code(piece.item_Info->type)));
  player.Tap(driver::TileOf(piece));
}

void Feed(Player& player, Item& target, const std::vector<Item*>& meal) {
  const engine::Handle<Item> fed(target);
  std::vector<engine::Handle<Item>> food(meal.begin(), meal.end());
  Inspect(player, target);
  player.Tap("itemDetails/actions/growth/levelUp");
  for (const engine::Handle<Item>& piece : food) {
    if (!piece || !fed) return;
    player.Tap(fmt::format("bag/list/tabs/{}", Code(piece->item_Info->type)));
    player.Tap(driver::TileOf(*piece));
  }
  player.Tap("bag/levelUpButtons/levelUpRow/levelUp");
}

// A worn piece that grows and the spare pieces that it may eat now: the weapon first.
std::pair<Item*, std::vector<Item*>> WornMeal(std::int64_t mostPieces, const Item* kept) {
  std::vector<Item*> worn = Bag().equipItems;
  std::ranges::stable_sort(worn, {},
                           [](const Item* piece) { return piece->item_Info->part != ItemPart::무기; });
  for (Item* piece : worn) {
    if (!Grows(*piece)) continue;
    if (std::vector<Item*> meal = Meal(*piece, mostPieces, kept); !meal.empty())
      return {piece, std::move(meal)};
  }
  return {};
}

// The piece that can be promoted soonest with the stones and gold held: one at its top level, or one that
// the spare pieces can take there.
Item* PromotionCandidate() {
  Item* best = nullptr;
  std::int64_t bestMissing = 0;
  const auto consider = [&](Item* piece) {
    const Item_info& row = *piece->item_Info;
    if (piece->IsLevelUpPiece() || piece->isLock || piece->safeBox || row.upgradeCode == 0) return;
    const PromotionStones stones = PromotionCost(row);
    if (Bag().GetEtcItemCount(stones.code) < stones.count || Gold() < PromotionGold(row)) return;
    const std::int64_t missing = piece->level == piece->maxLevel() ? 0 : ExpToTop(*piece);
    if (missing > 0 && MealExp(Meal(*piece, INT64_MAX, nullptr)) < missing) return;
    if (!best || missing < bestMissing) best = piece, bestMissing = missing;
  };
  for (Item* piece : Bag().equipItems) consider(piece);
  for (Item* piece : Bag().items) consider(piece);
  return best;
}

// A worn piece whose next reinforcement is paid for: the weapon first, then the lowest step.
Item* ReinforcementCandidate() {
  const ReinforceManager& smith = ReinforceManager::instance();
  Item* best = nullptr;
  for (Item* piece : Bag().equipItems) {
    const int step = piece->reinforce;
    const auto scroll = static_cast<EtcItems>(Code(EtcItems::무기강화주문서) + Code(piece->item_Info->type));
    if (piece->IsLevelUpPiece() || piece->isLock || step >= smith.maxReinforce()) continue;
    if (Bag().GetEtcItemCount(scroll) < step + 1 || Gold() < (step + 1) * kGoldPerStep) continue;
    const auto rank = [](const Item* one) {
      return std::pair(one->item_Info->part != ItemPart::무기, one->reinforce);
    };
    if (!best || rank(piece) < rank(best)) best = piece;
  }
  return best;
}

std::int64_t Missing(const Quest& quest) { return quest.questContent.conditionValue - quest.questCount; }

}  // namespace

bool CanReinforce(const Quest&) { return ReinforcementCandidate() != nullptr; }

void Reinforce(Player& player, const Quest&) {
  const Item* piece = ReinforcementCandidate();
  if (!piece) return;
  Inspect(player, *piece);
  player.Tap("itemDetails/actions/growth/blacksmith");
  player.Tap(fmt::format("{}reinforce/normal", kSmithPages));
}

bool CanFeedEquipment(const Quest& quest) { return WornMeal(Missing(quest), PromotionCandidate()).first; }

void FeedEquipment(Player& player, const Quest& quest) {
  const auto [target, meal] = WornMeal(Missing(quest), PromotionCandidate());
  if (target) Feed(player, *target, meal);
}

bool CanPromote(const Quest&) { return PromotionCandidate() != nullptr; }

void Promote(Player& player, const Quest&) {
  Item* piece = PromotionCandidate();
  if (!piece) return;
  if (piece->level < piece->maxLevel()) return Feed(player, *piece, Meal(*piece, INT64_MAX, nullptr));
  Inspect(player, *piece);
  player.Tap("itemDetails/actions/growth/upgrade");
  player.Tap(fmt::format("{}promotion/upgrade", kSmithPages));
}

}  // namespace sim
