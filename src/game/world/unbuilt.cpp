// UNBUILT: all of this file.
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/questboard_item.h"
#include "game/progression/quests/repeat_quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/media/camera_controller.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "game/world/maps/teleport_manager.h"
#include "game/world/npcs/npc_controller.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/storage/storage.h"

namespace game {

// Gives the teleport, NPC, quest, achievement and daily mission classes bodies that mostly do
// nothing, so calls to them pass without effect. Where a result is due, the answer is mostly null,
// false or an empty string, which callers have to take as "nothing in progress". The constructors
// still create the panels that other code reaches by reference, nearly all of them hidden.
// QuestManager::OnFirstFrame is the exception that acts: it brings the player to the saved map.
TeleportManager::TeleportManager() : panel(MainScreen(), "teleport", ui::kHidden) {}
void TeleportManager::TeleportPopup(int, MapChangeType, int) {}
void TeleportManager::Teleport() {}
void TeleportManager::TakeOfferAutomatically() {}

void NpcSetting::Set(engine::Object&, int) {}
// Has to be complete before the constructor and destructor of NpcManager, since its unique_ptr
// creates and deletes one there.
class DialogueWindow : public ui::Panel {
  using Panel::Panel;
};
// speakWindow refers to the object that window_ owns. This holds because window_ is declared first
// and so is initialized first.
NpcManager::NpcManager()
    : window_(std::make_unique<DialogueWindow>(Windows(), "dialogue", ui::kHidden)), speakWindow(*window_) {}
// Defined here and not in the header, where DialogueWindow is only declared and could not be
// deleted.
NpcManager::~NpcManager() = default;
void NpcManager::InteractionOff() {}
void NpcManager::InteractionButton(bool, const Quest*) {}
void NpcManager::CloseNpcDetails() {}

void EnemyDB::KillCount_Incerease(int) {}

QuestboardItem::QuestboardItem(ui::Widget& parent, std::string name, bool mainQuest, int)
    : Button(parent, std::move(name)), mainQuest(mainQuest) {}
void QuestboardItem::AutoMove(int) {}
class QuestBoards : public ui::Panel {
 public:
  using Panel::Panel;
  // Must stay ahead of `hint`, which takes it as its parent when it is constructed.
  QuestboardItem main{*this, "main", true, 0};
  ui::Panel hint{main, "pointer", ui::kHidden};
};
class QuestCompleteWindow {};
// The other three members refer into the object that `boards` owns, so `boards` must be declared
// ahead of them in the class and must not be replaced while they are in use.
QuestManager::QuestManager()
    : boards(std::make_unique<QuestBoards>(MainScreen(), "quests", ui::kHidden)),
      dashBoard(*boards),
      mainQuesBoardItem(boards->main),
      questTutorial(boards->hint) {}
QuestManager::~QuestManager() = default;
void QuestManager::OnCreated() {}
// Map code 0 is used when the character's save holds no "CurrentMap". Without this call the saved
// map would not be entered from here.
void QuestManager::OnFirstFrame() {
  MapManager::instance().MapChangeWithCode(
      storage::Load(DataManager::instance().characterSaveFile, "CurrentMap", 0));
}
// Null stands for having no main quest, so callers must check before they follow the pointer.
Quest* QuestManager::CurrentMainQuest() const { return nullptr; }
bool QuestManager::MainQuestInProgress(int) const { return false; }
// Looks among the katanas alone, so the code must be one of theirs. The result refers to the
// database's own entry, not to a copy.
Item_info& QuestManager::WeaponTypeCheck(int code) { return *ItemDB::instance().katanas.at(code); }
void QuestManager::DashboardRefresh() {}
void QuestManager::PossibleSubQuestCheck() {}
void QuestManager::NpcMainQuestScan() {}
void QuestManager::AutoMove(bool, int) {}
void QuestManager::StopAutoMove() {}
void QuestManager::AutoMoveRefresh() {}
void QuestManager::AutoQuestButton() {}
void QuestManager::StopAutomation() {}

void QuestCount::Equip(int) {}
void QuestCount::Level(int) {}
void QuestCount::Kill(const Enemy&) {}
void QuestCount::ItemUse(int, int) {}
void QuestCount::ItemGain(int) {}
bool QuestCount::SkillLevelUp(const Skill&) { return false; }
void QuestCount::Hatch(int, int) {}
void QuestCount::Visit(int) {}

RepeatQuestManager::RepeatQuestManager()
    : conditionValue(0), repeatQuestGO(MainScreen(), "repeat", ui::kHidden) {}
void RepeatQuestManager::Refresh() {}
void RepeatQuestManager::KillCount() {}
std::string RepeatQuestManager::TokenReward() { return {}; }
void RepeatQuestManager::AutoMove() {}

// Completed ahead of the constructor and destructor below, which create and delete it through
// box_.
struct GuideQuestManager::Box {
  ui::Panel panel{MainScreen(), "guide", ui::kHidden};
};
GuideQuestManager::GuideQuestManager() : box_(std::make_unique<Box>()) {}
GuideQuestManager::~GuideQuestManager() = default;
void GuideQuestManager::OnCreated() {}
void GuideQuestManager::Report(GuideQuestType, int) {}
void GuideQuestManager::CountValue(int) {}
void GuideQuestManager::Refresh() {}
// The reference lasts as long as box_, that is, as long as the manager.
ui::Widget& GuideQuestManager::guideQuest() { return box_->panel; }

class AchivementWindow {};
AchivementManager::AchivementManager() = default;
AchivementManager::~AchivementManager() = default;
void AchivementManager::OnCreated() {}
void AchivementManager::OnFirstFrame() {}
void AchivementManager::AchivementCount(AchivementCategorie, std::int64_t, bool) {}
void AchivementManager::AchivementDirectValue(AchivementCategorie, std::int64_t) {}
void AchivementManager::SetLevel(int) {}

struct DailyMissionManager::Window {};
DailyMissionManager::DailyMissionManager() = default;
DailyMissionManager::~DailyMissionManager() = default;
void DailyMissionManager::OnCreated() {}
void DailyMissionManager::OnFirstFrame() {}
void DailyMissionManager::DailyMissionCount(DailyMissionType, int) {}
void DailyMissionManager::LimitLevelCheck() {}

}  // namespace game
