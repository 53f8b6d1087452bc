/*
 * Turns a press on a quest board into the next step towards its goal. AutoMove settles the cases
 * in order: the dungeon board toggles fighting, an unmet limit gives a warning, a running goal
 * away from the field opens its screen, and the rest goes to Follow and the tracker.
 */
#include "game/progression/quests/questboard_item.h"

#include "game/progression/feature_links.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/shell/hub.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/quest_dbs.h"

namespace game {
namespace {

void OpenPlaceOf(const QuestContent& goal) {
  const int code = goal.questCode;
  switch (goal.questType) {
    case Quest_Type::무기장착:
      return FeatureLinks::Piece(QuestManager::WeaponTypeCheck(code).code);
    case Quest_Type::장비장착:
      return FeatureLinks::Piece(code);
    case Quest_Type::아이템사용:
      return FeatureLinks::Consumable(static_cast<EtcItems>(code));
    case Quest_Type::스킬배우기:
      return FeatureLinks::Skill(code);
    case Quest_Type::소환수부화:
      return FeatureLinks::Eggs();
    case Quest_Type::보스토벌:
      return FeatureLinks::Boss(code);
    case Quest_Type::장비강화:
      return FeatureLinks::ReinforceWeapon();
    case Quest_Type::장비레벨업:
      return FeatureLinks::LevelUpWeapon();
    case Quest_Type::장비승급:
      return FeatureLinks::PromoteWeapon();
    default:
      // Goals with no screen of their own, such as reaching a level, only get a message.
      return Toast("Quest585");
  }
}

}  // namespace

QuestboardItem::QuestboardItem(ui::Widget& parent, std::string name, bool mainQuest, int code)
    : Button(parent, std::move(name)), mainQuest(mainQuest) {
  onClick = [this, code] { this->mainQuest ? AutoMoveButton() : AutoMove(code); };
}

void QuestboardItem::AutoMoveButton() {
  // Refuses presses only: the tracker calls AutoMove directly and is not held up by this.
  if (QuestManager::instance().fullAutoQuest) return Toast("Quest584");
  AutoMove(0);
}

void QuestboardItem::AutoMove(int code) {
  QuestManager& tracker = QuestManager::instance();
  if (code == kDungeonCode) {
    tracker.questAutoFighting = !tracker.questAutoFighting;
    return board.progressMarker.SetActive(tracker.questAutoFighting);
  }
  const Quest* quest = PressedQuest();
  if (!quest) return;

  const bool inProgress = quest->questStatus == QuestStatus::퀘스트진행중;
  if (mainQuest) {
    tracker.questTutorial.Hide();
    if (inProgress) FeatureLinks::PointAtGoal(quest->id);
  }
  if (!WithinLimits(*quest)) return Toast(LimitWarning(*quest));
  // A quest on offer or awaiting its reward passes on to Follow whatever its goal, since its next
  // step is a talk.
  if (inProgress && !IsFieldGoal(*quest)) return OpenPlaceOf(quest->questContent);
  Follow(code);
}

Quest* QuestboardItem::PressedQuest() const {
  if (mainQuest) return QuestManager::instance().CurrentMainQuest();
  return &SubQuestDB::instance().subQuestList.at(questCode);
}

void QuestboardItem::Follow(int code) {
  QuestManager& tracker = QuestManager::instance();
  // An inactive marker means that this board is not the one being followed. Any other walk is
  // stopped first, because the tracker's AutoMove would otherwise only end that walk and not begin
  // this one.
  if (!board.progressMarker.active()) tracker.StopAutoMove();
  if (!mainQuest && tracker.fullAutoQuest) tracker.AutoQuestButton();
  tracker.AutoMove(mainQuest, code);
}

}  // namespace game
