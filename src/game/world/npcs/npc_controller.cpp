/*
 * Builds an NPC on a map object and keeps its head mark in step with its quests. `Set` creates the
 * marks' parent, the component, the figure, the label and the trigger, in an order where each
 * finds what it needs. The trigger reports the player's coming and going to `NpcManager`, which
 * runs the talk. Whoever changes the quest lists or a quest's status has to call `Refresh`, as
 * nothing here watches them.
 */
#include "game/world/npcs/npc_controller.h"

#include <algorithm>

#include "game/progression/quests/quest_rules.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/engine/effect.h"
#include "platform/engine/model.h"
#include "platform/engine/overhead.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

const engine::Vec3 kReachCentre{0, 0.5f, 0};
constexpr float kReachRadius = 1.5f;
constexpr float kReachHeight = 3;
const engine::Vec3 kMarkPlace{0, 3.1f, 0};
const engine::Vec3 kFacingCamera{0, 90, 0};
constexpr engine::Color kNameColor{1, 0.93f, 0.7f, 1};

engine::Object& AddMark(engine::Object& marks, const std::string& name) {
  engine::Object& mark = engine::AddEffect(marks, "mark_" + name);
  mark.name = name;
  return mark;
}

}  // namespace

void NpcSetting::Set(engine::Object& object, int id) {
  object.name = "Npc_" + std::to_string(id);
  object.tag = "NPC";
  object.localRotation = engine::Euler(kFacingCamera);
  engine::Object& marks = object.AddChild("Effects");
  marks.localPosition = kMarkPlace;
  // The constructor hangs six marks under `marks`, so that child must exist first. The trigger
  // below keeps a reference to this component.
  NpcController& npc = object.Add<NpcController>(id, marks);

  if (!npc.info.npcPrefab.empty()) engine::AddFigure(object, npc.info.npcPrefab);
  auto& label = object.Add<engine::WorldLabel>();
  label.text = npc.info.name;
  label.color = kNameColor;

  object.Add<engine::CapsuleTrigger>("NPC", kReachCentre, kReachRadius, kReachHeight)
      .Watch(
          "Player", [&npc](engine::Trigger&) { NpcManager::instance().InteractionOn(npc); },
          [&npc](engine::Trigger&) {
            // Stepping straight from one NPC's reach into another's, the second may already have been met.
            NpcManager& manager = NpcManager::instance();
            if (manager.currentNpc.get() == &npc) manager.InteractionOff();
          });
}

NpcController::NpcController(int id, engine::Object& marks)
    : id(id),
      info(NpcDB::instance().npcs.at(id)),
      Dialog(AddMark(marks, "Dialog")),
      Question(AddMark(marks, "Question")),
      exclamation_ING(AddMark(marks, "Exclamation_ING")),
      exclamation_CLEAR(AddMark(marks, "Exclamation_CLEAR")),
      sub_Question(AddMark(marks, "Sub_Question")),
      sub_exclamation_CLEAR(AddMark(marks, "Sub_Exclamation_CLEAR")) {}

void NpcController::OnCreated() {
  // Kept before any talk turns the NPC, so that `LookInit` can turn it back.
  startRotation = object().rotation();
  info.npcController = this;
  MapManager::instance().npcs.emplace_back(this);
  Refresh();
}

void NpcController::Refresh() {
  const engine::Object& fitting = FittingMark();
  // All marks are siblings, and every child but the fitting one is switched off. Anything else
  // placed under the same parent would be hidden too.
  for (const auto& mark : fitting.parent()->children()) mark->SetActive(mark.get() == &fitting);
}

engine::Object& NpcController::FittingMark() const {
  const auto holdsMain = [this](QuestStatus wanted) {
    return std::ranges::any_of(mainQuests, [wanted](int index) {
      const Quest& quest = MainQuestDB::instance().mainQuestList.at(index);
      // A main quest on offer counts only while the player is within its limits; one in progress
      // or complete counts regardless.
      return quest.questStatus == wanted && (wanted != QuestStatus::퀘스트 || WithinLimits(quest));
    });
  };
  const auto holdsSide = [this](QuestStatus wanted) {
    return std::ranges::any_of(subQuests, [wanted](int index) {
      return SubQuestDB::instance().subQuestList.at(index).questStatus == wanted;
    });
  };

  // The first match wins, so the order is the priority: rewards to collect, then offers, then work
  // in progress, with main before side in the first two. An NPC with a finished side quest and a
  // new main quest therefore shows the side quest's mark.
  if (holdsMain(QuestStatus::퀘스트완료)) return exclamation_CLEAR;
  if (holdsSide(QuestStatus::퀘스트완료)) return sub_exclamation_CLEAR;
  if (holdsMain(QuestStatus::퀘스트)) return Question;
  if (holdsSide(QuestStatus::퀘스트)) return sub_Question;
  if (holdsMain(QuestStatus::퀘스트진행중) || holdsSide(QuestStatus::퀘스트진행중)) return exclamation_ING;
  return Dialog;
}

void NpcController::LookAt(engine::Vec3 position) {
  object().SetRotation(engine::LookRotation(engine::Flat(position - object().position())));
}

}  // namespace game
