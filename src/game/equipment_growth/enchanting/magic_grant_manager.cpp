/*
 * Raises the worked piece's magic grant one step at a time for books and gold, with a chance of
 * failure. Refresh and MagicGrant take the price from the same two functions, so the price shown
 * is the price paid. The piece is fetched from BlackSmithsManager on each call, and its magicGrant
 * is the step it has now, which also indexes the chance table. MagicGrant checks, pays, rolls and
 * then redraws.
 */
#include "game/equipment_growth/enchanting/magic_grant_manager.h"

#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/piece_change.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"
#include "platform/engine/random.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr int kHighestRoll = 1000;
constexpr float kShareOfAStep = 0.2f;
constexpr std::string_view kAtMaximum = "MAX";

// The row of the piece's step stands out; the others are greyed.
constexpr engine::Color kCurrentGround{1, 1, 1, 0.2f}, kOtherGround{1, 1, 1, 0.05f};
constexpr engine::Color kCurrentText{1, 0.8470588f, 0, 1}, kOtherText{0.4470588f, 0.4470588f, 0.4470588f, 1};

}  // namespace

// The level is the step before the attempt: from 0 it takes 1 book and 10,000 gold, from 4 it
// takes 5 books and 50,000 gold.
std::int64_t MagicGrantBooks(int level) { return level + 1; }
std::int64_t MagicGrantGold(int level) { return level * 10000LL + 10000; }

// The cast drops the fraction: a standard of 127 at step 3 gives about 76.2, so 76.
std::int64_t MagicGrantRowValue(std::int64_t standard, int step) {
  const float value = static_cast<float>(step) * kShareOfAStep * static_cast<float>(standard);
  return static_cast<std::int64_t>(value);
}

// For example, 50 gives 5% and 5 gives 0.5%.
std::string MagicGrantChanceText(int perMille) {
  const double percent = perMille * 0.1;
  return text::Fixed(percent, percent >= 1 ? 0 : 1) + "%";
}

// The chances are read once, here. The table needs an entry for each step below kMaxLevel, as at()
// throws on a missing one.
MagicGrantManager::MagicGrantManager()
    : probability(content::Settings("enchant")["magicGrantProbability"].AsInts()),
      page(BlackSmithsManager::instance().magicGrantPage) {
  for (int index = 0; index < optionUI.size(); ++index) {
    optionUI[index].t_Title.text = Localize("MagicGrant_7", index + 1);
  }
}

void MagicGrantManager::Refresh() {
  const InventoryManager& bag = InventoryManager::instance();
  const Item* piece = BlackSmithsManager::instance().item.get();
  header.Show(piece);
  if (!piece) {
    const ErcItem_info& book = EtcItemDB::instance().Row(EtcItems::제라스의마법서);
    cost.Show(EtcItems::제라스의마법서, 0);
    cost.t_MatName.text = book.name;
    for (MagicGrantOptionUI& row : optionUI) row.Hide();
    probabilityGO.Hide();
    maxGO.Show();
    t_ConsomeGold.text = "0";
    return;
  }
  const int level = piece->magicGrant;
  if (level < kMaxLevel) {
    cost.Show(EtcItems::제라스의마법서, MagicGrantBooks(level));
  } else {
    // At the last step there is no further attempt to price, so the line shows zero books and the
    // plain name.
    cost.Show(EtcItems::제라스의마법서, 0);
    cost.t_MatName.text = EtcItemDB::instance().Row(EtcItems::제라스의마법서).name;
  }

  // The rows are all shares of this one ability, so the piece needs at least one main ability.
  const MainAbility& first = piece->item_Info->mainAbilitys.at(0);
  const Item_Ability_Type kind = first.ability_Type;
  for (int index = 0; index < optionUI.size(); ++index) {
    MagicGrantOptionUI& row = optionUI[index];
    row.Show();
    row.t_Option.text =
        Localize(NameOf(kind)) + " " +
        ItemDB::OptionValueLocalization(
            Code(kind), static_cast<double>(MagicGrantRowValue(first.Standard_Ability, index + 1)));
    // Rows beyond the last picture reuse it: with three pictures, the five rows take 0, 1, 2, 2
    // and 2.
    row.icon.picture = bag.magicGrant_Images.at(std::min<int>(index, bag.magicGrant_Images.size() - 1));
    // Step 3 lights the row at index 2; at step 0 the comparison is with -1, so no row is lit.
    const bool current = index == level - 1;
    row.background.tint = current ? kCurrentGround : kOtherGround;
    row.t_Title.tint = current ? engine::kWhite : kOtherText;
    row.icon.tint = row.t_Option.tint = current ? kCurrentText : kOtherText;
  }

  if (level < kMaxLevel) {
    // The title names the step aimed at, while the chance is looked up by the present one: a piece
    // at 2 shows step 3 with entry 2.
    t_ProbabilityTitle.text = Localize("MagicGrant_0", level + 1);
    t_Probability.text = MagicGrantChanceText(probability.at(level));
    probabilityGO.Show();
    maxGO.Hide();
    t_ConsomeGold.text = GameSystem::TranslateNumber(static_cast<double>(MagicGrantGold(level)));
  } else {
    probabilityGO.Hide();
    maxGO.Show();
    t_ConsomeGold.text = std::string(kAtMaximum);
  }
}

void MagicGrantManager::MagicGrant() {
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  Item* piece = smith.item.get();
  if (!piece) return Toast("MagicGrant_6");
  // Kept as a copy, so that both messages below can name the step aimed at as level + 1, even
  // after the piece has been raised.
  const int level = piece->magicGrant;
  if (level >= kMaxLevel) return Toast("MagicGrant_5");
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager& wallet = GoodsManager::instance();
  if (bag.GetEtcItemCount(EtcItems::제라스의마법서) < MagicGrantBooks(level)) return Toast("MagicGrant_4");
  if (wallet.GetGoods(Goods::Gold) < MagicGrantGold(level)) return Toast("FOG_18");

  // Both balances were checked above before either is touched, so a lack of gold does not cost any
  // books.
  bag.EtcItem_Decerease(EtcItems::제라스의마법서, MagicGrantBooks(level), true);
  wallet.Goods_Decrease(Goods::Gold, MagicGrantGold(level), true);

  const bool success = engine::RandomInt(0, kHighestRoll + 1) <= probability.at(level);
  std::string alert;
  if (success) {
    // Only a success changes the piece, and the new step is written between building the change
    // and Done.
    PieceChange change(*piece);
    piece->magicGrant = level + 1;
    change.Done();
    alert = Localize("MagicGrant_2", level + 1);
  } else {
    alert = Localize("MagicGrant_3", level + 1);
  }
  smith.EffectOn(success, alert);
  Refresh();
  // Counted outside the branch above, so failed attempts count as well.
  AchivementManager::instance().AchivementCount(AchivementCategorie::마력부여시도, 1, true);
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::장비마력부여);
}

}  // namespace game
