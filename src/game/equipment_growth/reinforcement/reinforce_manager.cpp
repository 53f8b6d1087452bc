/*
 * Draws the blacksmith's reinforcement tab and raises pieces, either by paid attempts at a chance
 * or, through AutoReinforce(), straight to a given step for the summed price. An attempt passes
 * its refusals first, then pays, rolls and changes the piece, so a refusal costs nothing.
 * ScrollsAt() and GoldAt() serve both the drawing and the charge, which keeps the two in
 * agreement. The step itself lives in the piece; the manager holds the chance table and the
 * delayed save, whose pending state also lets MayReach() skip the token check.
 */
#include "game/equipment_growth/reinforcement/reinforce_manager.h"

#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/looks/character_skin_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/piece_change.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/social/chat/chat_script.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/engine/random.h"

namespace game {
namespace {

constexpr double kSaveDelaySeconds = 1.5;
constexpr int kHighestRoll = 100;
// Above this step an attempt is worth a server save, and a success a line in the play log.
constexpr int kValuableAbove = 5;
constexpr int kBroadcastFrom = 15;
// Written in Korean as it stands; its Chinese is kept under the Korean text.
constexpr std::string_view kAtMaximum = "최대 강화에 도달한 장비입니다";

// Adds the code of the piece's type to that of the weapon scroll, so the scrolls must follow one
// another in EtcItems in the order of the item types: type code 2 gives the entry two after
// 무기강화주문서.
EtcItems ScrollOf(const Item& piece) {
  return EtcItems{Code(EtcItems::무기강화주문서) + Code(piece.item_Info->type)};
}
// Prices go by the step before the attempt: at +0 they are 1 scroll and 1000 gold, at +5 they are
// 6 scrolls and 6000 gold. A safe attempt takes ScrollsAt() safe scrolls in place of the gold.
std::int64_t ScrollsAt(int step) { return step + 1; }
std::int64_t GoldAt(int step) { return step * 1000LL + 1000; }

std::string OptionText(Item_Ability_Type kind, std::int64_t value) {
  return Localize(NameOf(kind)) + " " +
         ItemDB::OptionValueLocalization(Code(kind), static_cast<double>(value));
}

// The models show the step of the worn weapon.
void RefreshWeaponEffect(const Item& piece) {
  // A piece that is not worn, or is no weapon, leaves the models alone. The step is read from the
  // piece, so callers set it before they call.
  if (!piece.equipSlot || piece.item_Info->part != ItemPart::무기) return;
  const int playerClass = DataManager::instance().currentCharacter()._class;
  for (const auto& model : CharacterSkinManager::instance().skinControllers) {
    if (model) model->EffectRefresh(playerClass, piece.reinforce);
  }
}

void LogSuccess(const Item& piece, bool safe) {
  LogManager::InsertLog("장비 강화 성공",
                        {{"장비 이름", piece.item_Info->localizeKey + " +" + std::to_string(piece.reinforce)},
                         {"장비 코드", piece.item_Info->code},
                         {"안전 강화", safe ? "O" : "X"}});
}

}  // namespace

// The class declares `page` ahead of the widgets built on it, so the reference is bound before
// their initialisers use it; keep that order.
ReinforceManager::ReinforceManager()
    : probability(content::Settings("smith")["reinforceProbability"].AsInts()),
      saveDelay(kSaveDelaySeconds),
      page(BlackSmithsManager::instance().reinforcePage) {}

void ReinforceManager::Refresh() {
  const Item* piece = BlackSmithsManager::instance().item.get();
  header.Show(piece);
  if (!piece) {
    cost.Clear("MagicGrant_1");
    arrows.Hide();
    for (SmithOptionRow& row : options) row.Hide();
    t_SafeScroll.text = "0";
    t_Gold.text = "0";
    t_ProbabilityValue.text = "0%";
  }
  // What the player holds, whether a piece is chosen or not.
  const InventoryManager& bag = InventoryManager::instance();
  t_SafeScrollCount.text =
      GameSystem::Comma_Set(static_cast<double>(bag.GetEtcItemCount(EtcItems::안전강화주문서)));
  if (!piece) return;
  const int step = piece->reinforce;
  arrows.Show();
  cost.Show(ScrollOf(*piece), ScrollsAt(step));
  t_SafeScroll.text = std::to_string(ScrollsAt(step));
  t_Gold.text = GameSystem::TranslateNumber(static_cast<double>(GoldAt(step)));

  // The highest step has no next value to show, so this leaves before step + 1 is looked up. With
  // 16 entries in `probability`, the highest step is +15.
  if (step >= maxReinforce()) {
    for (SmithOptionRow& row : options) row.Hide();
    arrows.Hide();
    t_ProbabilityValue.text = Localize(kAtMaximum);
    return;
  }
  const Item_info& info = *piece->item_Info;
  for (int index = 0; index < options.size(); ++index) {
    SmithOptionRow& row = options[index];
    // Rows beyond the piece's main abilities are hidden. One index serves the row, mainAbilitys
    // and applyAbilitys, so the last two must keep the same order.
    row.SetActive(index < std::ssize(info.mainAbilitys));
    if (!row.active()) continue;
    const Item_Ability_Type kind = info.mainAbilitys[index].ability_Type;
    row.prevIcon.picture = row.nextIcon.picture = AbilityIcon(kind);
    row.t_Prev.text = OptionText(kind, piece->applyAbilitys.at(index));
    row.t_Next.text = OptionText(
        kind, AbilityManager::instance().GetAbilityValueChange(info, index, step + 1, piece->level));
  }
  t_ProbabilityValue.text = std::to_string(probability.at(step)) + "%";
}

bool ReinforceManager::MayReach() const {
  if (!device::InternetReachable()) {
    Toast("Potencial_4");
    return false;
  }
  // A pending save means that the token was checked a moment ago.
  if (GetSaveChecking()) return true;
  Debug::Log("토큰 체크");
  return DataManager::instance().TokenCheck();
}

void ReinforceManager::Reinforce(int type) {
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  Item* piece = smith.item.get();
  if (!piece) return Toast("Reinforce_5");
  const int step = piece->reinforce;
  if (step >= maxReinforce()) return Toast(kAtMaximum);
  const bool safe = type == kSafe;
  // The lock bars a normal attempt because a failure there can take a step away; a safe attempt
  // leaves the step unchanged at worst.
  if (!safe && piece->isLock) return Toast("Additional_325");
  if (!MayReach()) return;

  InventoryManager& bag = InventoryManager::instance();
  GoodsManager& wallet = GoodsManager::instance();
  const EtcItems scroll = ScrollOf(*piece);
  if (bag.GetEtcItemCount(scroll) < ScrollsAt(step)) return Toast("Reinforce_4");
  if (!safe && !wallet.Goods_Compare(Goods::Gold, GoldAt(step))) return Toast("FOG_18");
  if (safe && bag.GetEtcItemCount(EtcItems::안전강화주문서) < ScrollsAt(step)) return Toast("Reinforce_0");

  // The reinforcement scrolls are spent in both modes, whatever the roll brings. The amounts use
  // the saved `step`, since the piece's own step changes further down.
  bag.EtcItem_Decerease(scroll, ScrollsAt(step), true);
  if (safe) {
    bag.EtcItem_Decerease(EtcItems::안전강화주문서, ScrollsAt(step), true);
  } else {
    wallet.Goods_Decrease(Goods::Gold, GoldAt(step), true);
  }

  AchivementManager& achievements = AchivementManager::instance();
  const bool success = engine::RandomInt(0, kHighestRoll + 1) <= probability.at(step);
  if (success) {
    // The change of step stands between the making of the PieceChange and its Done(); the failure
    // branch and AutoReinforce() do the same.
    PieceChange change(*piece);
    piece->reinforce = step + 1;
    change.Done();
    smith.EffectOn(true, Localize("Reinforce_3"));
    RefreshWeaponEffect(*piece);
    achievements.AchivementCount(AchivementCategorie::장비강화성공, 1, true);
    if (piece->reinforce >= kBroadcastFrom) ChatScript::ReinforceAlert(*piece);
  } else {
    // A failed normal attempt at +7 leaves the piece at +6. At +0 the step stays, so it cannot
    // fall below zero.
    if (!safe && step > 0) {
      PieceChange change(*piece);
      piece->reinforce = step - 1;
      change.Done();
      RefreshWeaponEffect(*piece);
    }
    smith.EffectOn(false, Localize(safe ? "Reinforce_2" : "Reinforce_1"));
    achievements.AchivementCount(AchivementCategorie::장비강화실패, 1, true);
  }
  Refresh();
  QuestCount::Reinforce();
  // This tests the step after the attempt: a success at +5 makes it 6 and asks for a save, while
  // one at +4 makes it 5 and does not.
  if (piece->reinforce > kValuableAbove) {
    saveDelay.Request();
    if (success) LogSuccess(*piece, safe);
  }
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::장비강화);
}

// No roll is made here. The loop adds up the price of each step, so going from +0 to +3 costs 1 +
// 2 + 3 = 6 scrolls and 6000 gold, and both totals are checked before either is taken. The target
// should lie above the present step and no higher than maxReinforce().
bool ReinforceManager::AutoReinforce(Item& piece, int reinforce) {
  if (!MayReach()) return false;
  std::int64_t scrolls = 0, gold = 0;
  for (int step = piece.reinforce; step < reinforce; ++step) {
    scrolls += ScrollsAt(step);
    gold += GoldAt(step);
  }
  InventoryManager& bag = InventoryManager::instance();
  GoodsManager& wallet = GoodsManager::instance();
  const EtcItems scroll = ScrollOf(piece);
  if (bag.GetEtcItemCount(scroll) < scrolls) {
    Toast("Reinforce_4");
    return false;
  }
  if (!wallet.Goods_Compare(Goods::Gold, gold)) {
    Toast("FOG_18");
    return false;
  }
  bag.EtcItem_Decerease(scroll, scrolls, true);
  wallet.Goods_Decrease(Goods::Gold, gold, true);
  PieceChange change(piece);
  piece.reinforce = reinforce;
  change.Done();
  // One success is counted however many steps were bought. The weapon models are not refreshed,
  // which relies on the piece being unworn.
  AchivementManager::instance().AchivementCount(AchivementCategorie::장비강화성공, 1, true);
  Refresh();
  if (piece.reinforce > kValuableAbove) {
    saveDelay.Request();
    LogSuccess(piece, false);
  }
  return true;
}

}  // namespace game
