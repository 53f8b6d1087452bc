/*
 * Drives the farming field's lobby, its stage changes, and the entry, panel and end of a run.
 * `Refresh` is the centre: from `currentStage` it builds the line-up and the guardian that the
 * lobby shows and that the run later spawns. A stage change goes from the keypad through a check
 * and a question to `StageChangeApply`, which saves the stage, takes the tickets and refreshes the
 * lobby. `EnterDungeon` loads the map, after which the run object calls `BeginRun` and `EndRun`
 * and keeps the time up to date. The stage and the highest stage are kept in the play record file.
 */
#include "game/world/modes/farming_field/farming_field_manager.h"

#include <algorithm>

#include "game/combat/player/player_controller.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/farming_field/farming_field_info.h"
#include "game/world/modes/farming_field/farming_field_screens.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr EtcItems kTicket = EtcItems::수확의신전단계상승권;

std::int64_t TicketsHeld() { return EtcItemDB::instance().Row(kTicket).count; }

}  // namespace

// The members set here are those that need a run-time value or a parent window from outside; the
// others are set where they are declared. The callback only keeps the reference to `farm`, which
// is still under construction at this point.
FarmingFieldManager::Screens::Screens(FarmingFieldManager& farm, int lineUp)
    : farm(farm),
      popup("farmingField", "modes/FarmingField.qml", content::Settings("farming")["levelLimit"].AsInt(),
            [&farm] { farm.Open(); }),
      enemySlots(popup, "enemySlots", lineUp),
      stageChangePopup(Windows(), "farmingStage", "modes/FarmingStage.qml"),
      progressPopup(MainScreen(), "farmingProgress", "modes/FarmingProgress.qml", ui::kHidden),
      tutorial(Windows(), "farmingTutorial", "modes/FarmingTutorial.qml"),
      aiModePopup(Windows(), "aiModeStart", "modes/AIModeStart.qml"),
      aiModeResultPopup(Overlays(), "aiModeResult", "modes/AIModeResult.qml"),
      buffIcons(MainScreen(), "farmingBuff", "modes/FarmingBuff.qml") {
  // Stages run into the thousands.
  keypad.AddThousands();
}

FarmingFieldManager::FarmingFieldManager()
    : screens_(std::make_unique<Screens>(*this, content::Settings("farming")["lineUp"].AsInt())) {
  DungeonManager::DefineMode<FarmingField_Info>(DungeonType::파밍필드);
  // One enemy for each slot on the screen: `Refresh` uses the same index for both, so the two
  // sizes must stay equal.
  enemys.resize(screens_->enemySlots.size());
}

// Defined here because `Screens` is only declared in the header, and the `unique_ptr` needs the
// whole type to delete it.
FarmingFieldManager::~FarmingFieldManager() = default;

void FarmingFieldManager::OnCreated() {
  SaveModeManager::instance().aiModeButton = screens_->aiModeButton;
  const std::string& file = DataManager::instance().playrecordSaveFile;
  currentStage = storage::Load(file, "FarmingFieldStage", 1);
  // The stage just loaded is the default, so a record with stage 40 and no highest stage starts
  // with 40 as its highest.
  maxStage = storage::Load(file, "FarmingFieldMaxStage", currentStage);
  LoadMaterial2X();
}

// ---- The lobby

void FarmingFieldManager::Open() {
  if (!screens_->popup.Admits()) return;
  Refresh();
  screens_->popup.Open();
}

void FarmingFieldManager::Close() { screens_->popup.Close(); }

void FarmingFieldManager::DirectClose() { screens_->popup.DirectClose(); }

void FarmingFieldManager::TicketRefresh() {
  screens_->tickets.Refresh();
  screens_->stageTickets.Refresh();
}

void FarmingFieldManager::Refresh() {
  Screens& s = *screens_;
  s.t_Stage.text = Localize("MagicGrant_7", currentStage);
  TicketRefresh();
  ShowOwnPower(s.t_My_CP);

  const std::vector<Enemy>& rows = EnemyDB::instance().enemys;
  // Entries count from 1, so each stage moves the line-up one row down the table: at stage 10 the
  // third slot gets entry 3, which is row 12 as long as the table reaches that far.
  for (int i = 0; i < std::ssize(enemys); ++i) {
    enemys[i] = StageEnemy(rows, currentStage, i + 1);
    s.enemySlots[i].Set(enemys[i], false);
  }
  s.guardianSlot.SetActive(currentStage >= kGuardianStage && !enemys.empty());
  if (s.guardianSlot.active()) {
    // The guardian is a fresh copy of the last entry at each refresh. `MakeGuardian` multiplies in
    // place, so working on the old `guardiaInfo` would multiply its strength again each time.
    guardiaInfo = enemys.back();
    guardiaInfo.name = Localize("FarmingField_2");
    guardiaInfo.image = content::Settings("farming")["guardianIcon"].AsText();
    MakeGuardian(guardiaInfo);
    s.guardianSlot.Set(guardiaInfo, true);
  }
  // Measured on the ordinary last entry; the guardian's raised values don't count.
  if (!enemys.empty()) ShowRecommendedPower(s.t_Recommend_CP, RecommendedPower(enemys.back()));

  std::vector<EtcItems> yields{EtcItems::하급재료상자, EtcItems::중급재료상자, kTicket};
  if (s.guardianSlot.active())
    yields.insert(yields.end(), {EtcItems::찢어진양피지, EtcItems::중급재료선택상자});
  s.yields.Resize(static_cast<int>(yields.size()));
  for (int i = 0; i < s.yields.size(); ++i) {
    s.yields[i].Set(yields[i], 0);
    // What drops varies; only the kinds are shown.
    s.yields[i].t_Count.text.clear();
  }
}

// ---- The stage

int FarmingFieldManager::TicketsNeeded(int typed) const { return std::max(typed - maxStage, 0); }

void FarmingFieldManager::ShowStageTickets(int typed) {
  screens_->t_ConsomeTicket.text = std::to_string(TicketsNeeded(typed));
}

void FarmingFieldManager::StageChange() {
  const std::int64_t held = TicketsHeld();
  // With stage 1 as the highest and no ticket there is no other stage to choose. A player who has
  // been further may still go back without tickets.
  if (held <= 0 && maxStage == 1) return Toast("단계 상승권이 없습니다");
  Screens& s = *screens_;
  // The limit is the farthest stage that the tickets can pay for: 120 reached and 5 held make 125.
  s.keypad.Reset(currentStage, maxStage + held, static_cast<float>(currentStage));
  s.keypad.SetMinimum(1);
  s.t_ConsomeTicket.text = "0";
  TicketRefresh();
  s.stageChangePopup.Open();
  StageChangeCPRefresh(currentStage);
  BackStack::PushBackStack(this, &FarmingFieldManager::StageChangeCancel);
}

void FarmingFieldManager::StageChangeCPRefresh(int stage) {
  ShowOwnPower(screens_->t_ChangeMy_CP);
  // The last entry is the one that `Refresh` rates too, so the pop-up and the lobby show the same
  // power for the same stage. An empty line-up falls back to entry 1.
  const int lineUp = std::max(static_cast<int>(enemys.size()), 1);
  const Enemy strongest = StageEnemy(EnemyDB::instance().enemys, stage, lineUp);
  ShowRecommendedPower(screens_->t_ChangeRecom_CP, RecommendedPower(strongest));
}

void FarmingFieldManager::countSliderChange() {
  const int typed = screens_->keypad.number();
  ShowStageTickets(typed);
  StageChangeCPRefresh(typed);
}

void FarmingFieldManager::KeyPadButtons(int code) { screens_->keypad.KeyPadButtons(code); }

bool FarmingFieldManager::StageChangeRefused(int typed) const {
  // Zero and below must be refused first, since `TicketsNeeded` gives 0 for them and the ticket
  // test would let them pass.
  if (typed <= 0) {
    Toast("FarmingField_12");
  } else if (typed == currentStage) {
    Toast("FarmingField_11");
  } else if (TicketsHeld() < TicketsNeeded(typed)) {
    Toast("FarmingField_5");
  } else {
    return false;
  }
  return true;
}

void FarmingFieldManager::StageChangeOK() {
  const int typed = screens_->keypad.number();
  if (StageChangeRefused(typed)) return;
  Confirm(Localize("FarmingField_9"), Localize("FarmingField_10", typed), [this] { StageChangeApply(); });
}

void FarmingFieldManager::StageChangeApply() {
  const int typed = screens_->keypad.number();
  // The keypad is read and checked again, as the number or the tickets may have changed since the
  // question was put.
  if (StageChangeRefused(typed)) return;
  // Taken before `maxStage` goes up; afterwards the difference would be 0 and no ticket would be
  // used.
  const int need = TicketsNeeded(typed);
  const std::string& file = DataManager::instance().playrecordSaveFile;
  currentStage = typed;
  storage::Save(file, "FarmingFieldStage", currentStage);
  // The highest stage only grows here. Going back from 125 to 90 leaves it at 125, so the return
  // costs nothing.
  if (maxStage < currentStage) {
    maxStage = currentStage;
    storage::Save(file, "FarmingFieldMaxStage", maxStage);
  }
  if (need > 0) InventoryManager::instance().EtcItem_Decerease(kTicket, need, true);
  Refresh();
  Toast("FarmingField_39", currentStage);
  // Closes the pop-up after a change as well, and takes its entry off the back stack.
  StageChangeCancel();
}

void FarmingFieldManager::StageChangeCancel() {
  screens_->stageChangePopup.Close();
  BackStack::NormalPopBackStack(this, &FarmingFieldManager::StageChangeCancel);
}

void FarmingFieldManager::UpgradeHyperLink() {
  MakingManager& crafting = MakingManager::instance();
  crafting.Open();
  crafting.SelectRecipe(EtcItemDB::instance().Row(kTicket));
}

// ---- The run

void FarmingFieldManager::EnterDungeon() {
  if (QuestManager::instance().fullAutoQuest) return Toast("Boss_28");
  if (!screens_->popup.levelLimit.Admits()) return;
  if (MapManager::instance().isDungeon) return;
  // Entry is free; only a debt of diamonds keeps one out.
  if (!GoodsManager::instance().Goods_Compare(Goods::Diamond, 0)) return Toast("Guild_19");
  if (PlayerController::instance().fighting) return Toast("GuildWar_11");

  // The run fights the line-up that the lobby shows.
  Refresh();
  DungeonManager::instance().DungeonMapLoad(DungeonType::파밍필드);
  LogManager::InsertLog("파밍 필드 입장", {{"단계", currentStage}});
  DailyMissionManager::instance().DailyMissionCount(DailyMissionType::수확의신전입장, 1);
}

// Called by the run's `Set` before its routines start. Only the manager's own counts are cleared;
// the yield windows belong to the run object.
void FarmingFieldManager::BeginRun() {
  progressTime = 0;
  lowMatCount = middleMatCount = leafCount = opalCount = 0;
  Screens& s = *screens_;
  s.progressPopup.Show();
  EtcItemDB& items = EtcItemDB::instance();
  s.lowMatIcon.picture = items.Row(EtcItems::하급재료상자).image;
  s.middleMatIcon.picture = items.Row(EtcItems::중급재료상자).image;
  s.leafIcon.picture = items.Row(EtcItems::찢어진양피지).image;
  s.opalIcon.picture = items.Row(EtcItems::중급재료선택상자).image;
  // The same limit decides whether the run starts its guardian countdown, so these two counts show
  // just where guardians can appear.
  const bool guardians = currentStage >= kGuardianStage;
  s.leafInfo.SetActive(guardians);
  s.opalInfo.SetActive(guardians);
}

void FarmingFieldManager::EndRun() {
  screens_->progressPopup.Hide();
  // The automatic mode's window is opened from the progress panel, so it must not stay open once
  // that panel is gone.
  if (screens_->aiModePopup.on) AIModeCancel();
  // Whole minutes split into hours and minutes: 135 becomes 2 and 15.
  const std::string hours =
      std::to_string(progressTime / 60) + "시간 " + std::to_string(progressTime % 60) + "분";
  LogManager::InsertLog("파밍 필드 종료", {{"단계", currentStage},
                                           {"경과 시간", hours},
                                           {"하급 재료", lowMatCount},
                                           {"중급 재료", middleMatCount}});
}

void FarmingFieldManager::Exit() {
  if (FarmingField_Info* run = FarmingField_Info::Running()) run->Exit();
}

void FarmingFieldManager::ExitOK() { LeaveDungeon(false); }

void FarmingFieldManager::LeaveDungeon(bool death) {
  // `Running` gives null once a leave has begun, so a second press or a late call does nothing.
  if (FarmingField_Info::Running()) DungeonRun::LeaveDungeon(death);
}

void FarmingFieldManager::ProgressRefresh() {
  Screens& s = *screens_;
  s.t_LowMat.text = GameSystem::Comma_Set(lowMatCount);
  s.t_middleMat.text = GameSystem::Comma_Set(middleMatCount);
  s.t_Leaf.text = GameSystem::Comma_Set(leafCount);
  s.t_Opal.text = GameSystem::Comma_Set(opalCount);
}

void FarmingFieldManager::ProgressTimeRefresh() {
  screens_->t_Time.text = Localize("FarmingField_1", progressTime / 60, progressTime % 60);
}

// ---- The tutorial, at the level that opens the field

void FarmingFieldManager::TutorialOpen() {
  screens_->tutorial.Open();
  // Each opening pushes one entry, and `TutorialClose` takes it off again, whether it is called by
  // a button or by the back stack.
  BackStack::PushBackStack(this, &FarmingFieldManager::TutorialClose);
}

void FarmingFieldManager::TutorialClose() {
  screens_->tutorial.Close();
  BackStack::NormalPopBackStack(this, &FarmingFieldManager::TutorialClose);
}

}  // namespace game
