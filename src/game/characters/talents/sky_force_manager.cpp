/*
 * Runs the talent tree: levels are bought with sky stones, saved per node, and given back by a
 * paid reset. The window's buttons call in here, and each change is drawn through the window's
 * `Refresh`. A tap spends, saves and recomputes the totals at once; a hold repeats only the
 * spending and leaves the rest to `AutoLevelUpStop`. Stones and levels are stored separately, so
 * `BugFix` compares them with the tower floor after the start and rebuilds both if they disagree.
 */
#include "game/characters/talents/sky_force_manager.h"

#include "game/characters/talents/sky_force_window.h"
#include "game/characters/totals/ability_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/media/sound_players.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "platform/content/content.h"

namespace game {
namespace {

constexpr double kRepairDelay = 1;
constexpr const char *kConfirmSound = "ui_equip", *kErrorSound = "ui_refuse";

std::int64_t StonesHeld() { return GoodsManager::instance().GetGoods(Goods::SkyStone); }
// The current floor is not yet cleared: on floor 8, seven stones have been earned.
std::int64_t StonesEarned() { return LimitTowerManager::instance().currentFloor - 1; }
// What the levels hold, worked out without adding them up: 7 earned and 2 held leave 5 to return.
std::int64_t StonesToReturn() { return StonesEarned() - StonesHeld(); }

// Only the level is saved; the rest of a node is read from the settings at each start.
void LevelSave(const SkyForceBase& node) {
  storage::Save(DataManager::instance().characterSubSaveFile, node.saveKey, node.level);
}

// Each branch is a chain: a node needs the one before it.
std::vector<SkyForceBase> NodesFrom(const json::Value& branches) {
  // `code` restarts at 0 in each branch, while the vector holds the branches one after another.
  std::vector<SkyForceBase> nodes;
  for (const json::Value& branch : branches.items()) {
    int code = 0;
    for (const json::Value& node : branch["nodes"].items()) {
      nodes.push_back(
          {.type = MemberNamed<SkyForceType>(branch["type"].AsText()).value(),
           .code = code,
           .grade = code,
           .maxLevel = node["maxLevel"].AsInt(),
           .ability_type = MemberNamed<Item_Ability_Type>(branch["ability_type"].AsText()).value(),
           .abilityValue = node["abilityValue"].AsInt(),
           .conditionLevel = node.Get("conditionLevel", 0).AsInt(),
           .icon = node["icon"].AsText(),
           .saveKey = node["saveKey"].AsText()});
      ++code;
    }
  }
  // The links are set only once the vector is complete, because growing it would move the nodes
  // and leave earlier pointers dangling. The first node of a branch has code 0 and gets no link,
  // so `&node - 1` stays within the branch. For the same reason `skyForces` must not be resized or
  // copied elsewhere later.
  for (SkyForceBase& node : nodes) {
    if (node.code > 0) node.conditionSkyForce = &node - 1;
  }
  return nodes;
}

}  // namespace

SkyForceManager::SkyForceManager() {
  const json::Value settings = content::Settings("talents");
  skyForces = NodesFrom(settings["branches"]);
  window_ = std::make_unique<SkyForceWindow>(*this, settings["limitLevel"].AsInt());
}

SkyForceManager::~SkyForceManager() = default;

// A node that was never saved starts at level 0.
void SkyForceManager::OnCreated() {
  for (SkyForceBase& node : skyForces)
    node.level = storage::Load(DataManager::instance().characterSubSaveFile, node.saveKey, 0);
}

void SkyForceManager::OnFirstFrame() {
  AlertRefresh();
  // The repair empties the tree on any mismatch, so the stones and the tower floor must have been
  // loaded by the time it runs.
  After(kRepairDelay, [this] { BugFix(); });
}

// The stones of a hold reach the disk with the cache. Were its levels not saved with them, the next repair
// would empty the tree.
void SkyForceManager::OnPaused() { window_->levelUpButton.EndHold(); }

void SkyForceManager::OnQuit() { window_->levelUpButton.EndHold(); }

void SkyForceManager::Open() {
  if (window_->popup.on || !window_->levelLimit.Admits()) return;
  CloseMainMenu();
  ShowMainScreen(false);
  window_->popup.Open();
  // Comes after the popup has opened, since `Refresh` draws nothing while it is closed.
  Select(skyForces.at(0));
  BackStack::PushBackStack(this, &SkyForceManager::Close);
}

void SkyForceManager::Close() {
  if (!window_->popup.on) return;
  window_->levelUpButton.EndHold();
  ShowMainScreen(true);
  window_->popup.Close();
  BackStack::NormalPopBackStack(this, &SkyForceManager::Close);
}

void SkyForceManager::Select(SkyForceBase& node) {
  // The hold must end before the selection moves: `AutoLevelUpStop` saves only the current node,
  // so the levels just bought would otherwise go unsaved.
  window_->levelUpButton.EndHold();
  currentSkyForce = &node;
  window_->Refresh();
  window_->SlideDetailIn();
}

// Needs a selected node. The prerequisite is not tested here; the window hides the button while a
// node is locked.
bool SkyForceManager::CanRaise() const {
  if (!window_->levelLimit.Admits()) return false;
  if (currentSkyForce->level >= currentSkyForce->maxLevel) {
    Toast("Skill_154");
    return false;
  }
  if (StonesHeld() < 1) {
    AudioManager::instance().AudioPlay(kErrorSound);
    Toast("SkyForce_6");
    return false;
  }
  return true;
}

// Stone and level change together, which keeps their sum: 3 stones and level 4 become 2 stones and
// level 5. Saving the level and recomputing the totals are left to `AutoLevelUpStop`.
void SkyForceManager::RaiseSelected(bool sync) {
  GoodsManager::instance().Goods_Decrease(Goods::SkyStone, 1, sync);
  ++currentSkyForce->level;
  AlertRefresh();
  window_->Refresh();
}

// A tap is a hold of one step, so it runs the closing work itself.
bool SkyForceManager::LevelUp() {
  if (!CanRaise()) return false;
  RaiseSelected(true);
  AutoLevelUpStop();
  return true;
}

// The totals lag behind the levels until the hold ends, which spares recomputing and saving at
// each repeat.
bool SkyForceManager::AutoLevelUp() {
  if (!CanRaise()) return false;
  RaiseSelected(false);
  return true;
}

// Writes stones and level in one go, so that the saved pair still adds up. Saving one node is
// enough, because a hold cannot outlast its selection.
void SkyForceManager::AutoLevelUpStop() {
  FrequentDataManager::ItemSync();
  LevelSave(*currentSkyForce);
  AbilityManager::instance().SetAll();
  AudioManager::instance().AudioPlay(kConfirmSound);
}

void SkyForceManager::Init_Open() {
  if (StonesToReturn() <= 0) return Toast("SkyForce_7");
  window_->t_Init_SkyStone.text = GameSystem::Comma_Set(static_cast<double>(StonesToReturn()));
  window_->initPopup.Open();
  BackStack::PushBackStack(this, &SkyForceManager::Init_Close);
}

// The diamonds are taken only after it is certain that stones will come back, so an empty tree
// costs nothing. With 7 earned and 2 held, 5 return and the wallet ends at 7.
void SkyForceManager::Initialize() {
  GoodsManager& wallet = GoodsManager::instance();
  if (!wallet.Goods_Compare(Goods::Diamond, kResetDiamonds)) return Toast("Artifact_8");
  const std::int64_t returned = StonesToReturn();
  if (returned <= 0) return;

  wallet.Goods_Decrease(Goods::Diamond, kResetDiamonds, true);
  EmptyTree();
  wallet.Goods_Increase(Goods::SkyStone, returned, true);
  AlertRefresh();
  Init_Close();
  Toast("SkyForce_8");
}

void SkyForceManager::Init_Close() {
  window_->initPopup.Close();
  BackStack::NormalPopBackStack(this, &SkyForceManager::Init_Close);
}

// Clears the levels only; both callers settle the stones afterwards. Nodes already at 0 are not
// saved again.
void SkyForceManager::EmptyTree() {
  AudioManager::instance().AudioPlay(kConfirmSound);
  for (SkyForceBase& node : skyForces) {
    if (node.level <= 0) continue;
    node.level = 0;
    LevelSave(node);
  }
  AbilityManager::instance().SetAll();
  window_->Refresh();
}

void SkyForceManager::AlertRefresh() { window_->entry.SetAlert(StonesHeld() > 0); }

// A negative saved level counts as nothing. With 2 stones held, 4 levels and 7 earned, the sum is
// 6 and the tree is reset.
void SkyForceManager::BugFix() {
  std::int64_t spent = 0;
  for (const SkyForceBase& node : skyForces) spent += std::max(0, node.level);
  if (StonesHeld() + spent != StonesEarned()) ForceInitialize();
}

// The free counterpart of `Initialize`. It does not trust the held amount: whatever is there is
// removed and the earned number put in, so 2 held and 7 earned end at 7. Without a cleared floor
// it changes nothing.
void SkyForceManager::ForceInitialize() {
  if (StonesEarned() <= 0) return;
  EmptyTree();
  GoodsManager& wallet = GoodsManager::instance();
  wallet.Goods_Decrease(Goods::SkyStone, StonesHeld(), false);
  wallet.Goods_Increase(Goods::SkyStone, StonesEarned(), true);
  AlertRefresh();
}

}  // namespace game
