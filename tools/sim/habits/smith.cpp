#include <algorithm>
#include <array>

#include "driver/pieces.h"
#include "game/characters/level/level_system.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/filters/filter_setting.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/equipment_growth/promotion/upgrade_manager.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/count_keypad.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/misc/use_kind.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "platform/content/content.h"
#include "sim/habits.h"
#include "sim/uses.h"

namespace sim {
namespace {

using namespace game;
using enum EtcItems;

constexpr const char* kSmith = "bag/side/blacksmith/menu";

std::int64_t Held(EtcItems item) { return InventoryManager::instance().GetEtcItemCount(item); }
std::int64_t Gold() { return GoodsManager::instance().GetGoods(Goods::Gold); }

// The level at which a tab of the blacksmith opens; 0 for one without a gate.
int TabLevel(const char* tab) {
  // Kept whole: the settings are read anew, and a reference into them would outlive them.
  const json::Value settings = content::Settings("smith");
  const json::Value* level = settings["tabLevels"].Find(tab);
  return level ? level->AsInt() : 0;
}

// The worn pieces, the weapon first.
std::vector<Item*> Worn() {
  std::vector<Item*> worn;
  for (Item* piece : InventoryManager::instance().equipItems) {
    if (piece && piece->item_Info) worn.push_back(piece);
  }
  std::ranges::stable_partition(worn,
                                [](const Item* piece) { return piece->item_Info->part == ItemPart::무기; });
  return worn;
}

// Everything that a tab of the blacksmith may spend or change, to tell a refusal from an attempt.
struct Snapshot {
  ItemRecord piece;
  std::int64_t stock = 0;

  explicit Snapshot(const Item& worked) : piece(worked) {
    for (const ErcItem_info& row : EtcItemDB::instance().etcItems_info) stock += row.count;
    for (const Rune_info& row : RuneDB::instance().runes_info) stock += row.count;
  }
  bool operator==(const Snapshot&) const = default;
};

// A kind of work on a worn piece: the tab, its button, and when a sensible player asks for it.
struct Work {
  const char* feature;
  const char* tab;
  const char* button;
  int attemptsAVisit;
  bool (*worth)(const Item& piece);
};

bool WorthReinforcing(const Item& piece) {
  const std::vector<int>& chances = ReinforceManager::instance().probability;
  // While the chance is good; below that a failure costs a step as often as not.
  constexpr int kLeastChance = 50;
  return piece.reinforce < static_cast<int>(chances.size()) - 1 &&
         chances.at(piece.reinforce) >= kLeastChance;
}

// The first rune that is held.
const Rune_info* HeldRune() {
  const std::vector<Rune_info>& runes = RuneDB::instance().runes_info;
  const auto held = std::ranges::find_if(runes, [](const Rune_info& row) { return row.count > 0; });
  return held == runes.end() ? nullptr : &*held;
}

// A rune goes into an open cell; with none open, the diamonds that a summons would not miss open the next.
constexpr std::int64_t kDiamondsKeptFromCells = 1000;
bool WorthARune(const Item& piece) {
  if (!HeldRune()) return false;
  if (std::ranges::count(piece.rune, ItemRecord::kOpenCell) > 0) return true;
  return std::ranges::count(piece.rune, ItemRecord::kLockedCell) > 0 &&
         GoodsManager::instance().GetGoods(Goods::Diamond) >= kDiamondsKeptFromCells;
}

// Whether the level-up's batch would find material for the piece: its own rules, as its settings stand.
bool WorthLevellingUp(const Item& target) {
  if (target.level >= target.maxLevel()) return false;
  const LevelUpBatchSetting& filter = LevelUpManager::instance().batchSetting;
  const auto sub = [](const Item& piece) { return piece.item_Info->part == ItemPart::보조무기; };
  return std::ranges::any_of(InventoryManager::instance().items, [&](const Item* piece) {
    const Item_info& row = *piece->item_Info;
    const int grade = Code(row.grade);
    if (piece == &target || piece->isLock || piece->equip_status || grade >= LevelUpBatchSetting::kCount ||
        !filter.Checked(grade))
      return false;
    if (piece->reinforce != 0 && !filter.Checked(Code(LUCheckBoxType::강화장비))) return false;
    if (piece->magicGrant != 0 && !filter.Checked(Code(LUCheckBoxType::마력부여장비))) return false;
    if (piece->IsLevelUpPiece()) return true;
    return sub(target) ? sub(*piece) : row.type == target.item_Info->type;
  });
}

// At the top of its level, with the stones and the gold that it takes.
bool WorthPromoting(const Item& piece) {
  const Item_info& row = *piece.item_Info;
  if (row.upgradeCode == 0 || piece.level < piece.maxLevel()) return false;
  const PromotionStones stones = PromotionCost(row);
  return Held(stones.code) >= stones.count && Gold() >= PromotionGold(row);
}

// The level first, which the promotion waits for.
constexpr std::array kWorks{
    Work{"level-up", "levelUp", nullptr, 1, WorthLevellingUp},
    Work{"reinforcement", "reinforce", "pages/reinforce/normal", 10, WorthReinforcing},
    Work{"promotion", "promotion", "pages/promotion/upgrade", 1, WorthPromoting},
    Work{"magic grant", "magicGrant", "pages/magicGrant/grant", 1,
         [](const Item& piece) {
           return Held(제라스의마법서) > 0 && piece.magicGrant < ItemRecord::kMaxMagicGrant;
         }},
    Work{"property", "property", "pages/property/grant", 1,
         [](const Item& piece) { return Held(속성부여스크롤) > 0 && piece.property == 0; }},
    Work{"potential", "potential", "pages/potential/reroll", 3,
         [](const Item&) { return Held(재설정주문서) > 0; }},
    Work{"runes", "runes", nullptr, 2, WorthARune},
};

bool Open(const Work& work, const Item& piece) {
  return LevelSystem::instance().level >= TabLevel(work.tab) && work.worth(piece);
}

std::string ButtonOf(const Work& work, const Item& piece) {
  if (work.button) return fmt::format("{}/{}", kSmith, work.button);
  const std::vector<int>& cells = piece.rune;
  if (const auto open = std::ranges::find(cells, ItemRecord::kOpenCell); open != cells.end())
    return fmt::format("{}/pages/runes/runes/{}/insert", kSmith,
                       HeldRune() - RuneDB::instance().runes_info.data());
  const auto locked = std::ranges::find(cells, ItemRecord::kLockedCell);
  return fmt::format("{}/pages/runes/slots/{}", kSmith, locked - cells.begin());
}

// The level-up picks its own material from the bag, by its batch setting.
bool LevelUp(Player& player) {
  const LevelUpManager& levelUp = LevelUpManager::instance();
  if (!player.Awaits(levelUp.autoBatchButton.Path(), 1)) return false;
  player.Tap(levelUp.autoBatchButton);
  if (levelUp.material_Items.empty()) return false;
  player.Tap(levelUp.levelUpButton);
  return true;
}

void OpenSmithOn(Player& player, const Item& piece) {
  player.ReturnToField();
  player.Tap("hud/top/bag/open");
  player.Tap(fmt::format("bag/slots/{}", Code(piece.item_Info->part)));
  player.Tap("itemDetails/actions/growth/blacksmith");
}

// Works the piece at one tab, until it is refused or the visit's attempts are spent.
void WorkOn(Player& player, Item& piece, const Work& work, std::int64_t goldKept) {
  const engine::Handle<Item> worked(piece);
  OpenSmithOn(player, piece);
  player.Tap(fmt::format("{}/tabs/{}", kSmith, work.tab));
  for (int attempt = 0; attempt < work.attemptsAVisit && worked && Open(work, *worked) && Gold() > goldKept;
       ++attempt) {
    const Snapshot before(*worked);
    if (std::string_view(work.tab) == "levelUp") {
      if (!LevelUp(player)) return;
    } else {
      const std::string button = ButtonOf(work, *worked);
      if (!player.Awaits(button, 1)) return;
      player.Tap(button);
      // A locked cell asks first.
      player.TryTap("runeSlotExtend/ok");
      player.TryTap("confirm/ok");
    }
    player.game.Wait(0.5);
    if (!worked || Snapshot(*worked) == before) return;
    player.Used(work.feature);
  }
}

}  // namespace

// Each work that is worth it on the worn pieces, the weapon first; each kind of work may spend half of the
// gold that the ones before it left.
void VisitTheBlacksmith(Player& player) {
  std::vector<engine::Handle<Item>> pieces;
  for (Item* piece : Worn()) pieces.emplace_back(*piece);
  for (const Work& work : kWorks) {
    const std::int64_t goldKept = Gold() / 2;
    for (const engine::Handle<Item>& worn : pieces) {
      if (worn && Open(work, *worn)) WorkOn(player, *worn, work, goldKept);
    }
  }
}

bool SmithWorkOpen(std::string_view feature) {
  const auto work = std::ranges::find(kWorks, feature, &Work::feature);
  return std::ranges::any_of(Worn(), [&](const Item* piece) { return Open(*work, *piece); });
}

bool BoxesToUse() {
  return std::ranges::any_of(EtcItemDB::instance().etcItems_info, [](const ErcItem_info& row) {
    return row.count > 0 && UseKindOf(row) == UseKind::LevelUpBox;
  });
}

// Each level-up box that is held goes, as many as it takes, into the first worn piece below its highest
// level that takes its kind; the panel refuses the others.
void UseLevelUpBoxes(Player& player) {
  for (const ErcItem_info& box : EtcItemDB::instance().etcItems_info) {
    if (box.count <= 0 || UseKindOf(box) != UseKind::LevelUpBox) continue;
    std::vector<engine::Handle<Item>> targets;
    for (Item* piece : Worn()) {
      if (piece->level < piece->maxLevel()) targets.emplace_back(*piece);
    }
    for (const engine::Handle<Item>& target : targets) {
      if (!target || box.count <= 0) break;
      player.ReturnToField();
      player.Tap("hud/top/bag/open");
      player.Tap("bag/list/tabs/3");
      const MiscTile* tile = nullptr;
      for (const MiscTile& shown : game::BagScreen::instance().miscGrids.front()) {
        if (shown.item->etc_Item_Info == &box) tile = &shown;
      }
      if (!tile) break;
      player.Tap(*tile);
      if (!player.Awaits("miscDetails/card/buttons/directUse", 1)) break;
      player.Tap("miscDetails/card/buttons/directUse");
      player.Tap(fmt::format("bag/list/tabs/{}", Code(target->item_Info->type)));
      player.Tap(driver::TileOf(*target));
      const std::int64_t before = box.count;
      player.Tap(fmt::format("bag/side/boxLevelUp/keypad/key/{}", CountKeypad::kMaximum));
      player.Tap("bag/side/boxLevelUp/use");
      if (box.count < before) player.Used("level-up boxes");
    }
  }
}

// The spare pieces, by the bag's own choice, once the bag is more than half full.
void DecomposeSpares(Player& player) {
  if (!Opened("decomposition")) return;
  const std::size_t before = InventoryManager::instance().items.size();
  player.Tap("hud/top/bag/open");
  player.Tap("bag/buttons/decompose");
  player.Tap("bag/decomButtons/decomRow/autoBatch");
  player.Tap("bag/decomButtons/decomRow/confirm");
  player.TryTap("confirm/ok");
  player.game.Wait(0.5);
  if (InventoryManager::instance().items.size() < before) player.Used("decomposition");
}

}  // namespace sim
