/*
 * Holds the widgets of the farming field's lobby, pop-ups, progress panel and buff icon, and ties
 * their buttons to `FarmingFieldManager`. Widgets take their window or panel as the first
 * argument, and members are built in the order they are declared, so a parent must stand above its
 * children. The buttons hold no logic: they call the manager through `farm`, and the manager
 * writes the results back into the texts and slots.
 */
#pragma once

#include "game/combat/enemies/enemy_slot.h"
#include "game/inventory/count_keypad.h"
#include "game/inventory/etc_item_slot.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "game/world/modes/lobby.h"

namespace game {

// The windows of the farming field.
struct FarmingFieldManager::Screens {
  Screens(FarmingFieldManager& farm, int lineUp);

  // Declared first because the callbacks below reach the manager through it. They capture `this`,
  // so the struct must stay at one address, which the manager's `unique_ptr` provides.
  FarmingFieldManager& farm;

  Lobby popup;
  TicketLabel tickets{popup, "tickets", EtcItems::수확의신전단계상승권};
  ui::Text t_Stage{popup, "t_Stage"};
  ui::Text t_Recommend_CP{popup, "t_Recommend_CP"}, t_My_CP{popup, "t_My_CP"};
  // Its length is the `lineUp` given to the constructor, and the manager sizes `enemys` by it.
  ui::List<EnemySlot> enemySlots;
  EnemySlot guardianSlot{popup, "guardian"};
  // What the stage's kills can bring.
  ui::List<EtcItemSlot> yields{popup, "yields"};
  ui::Button stageButton{popup, "stage", [this] { farm.StageChange(); }};
  ui::Button upgradeButton{popup, "upgrade", [this] { farm.UpgradeHyperLink(); }};
  ui::Button enter{popup, "enter", [this] { farm.EnterDungeon(); }};

  PopupController_Blur stageChangePopup;
  TicketLabel stageTickets{stageChangePopup, "tickets", EtcItems::수확의신전단계상승권};
  // The callback recomputes the ticket cost and both powers from the typed number.
  CountKeypad keypad{stageChangePopup, "keypad", [this] { farm.countSliderChange(); }};
  ui::Text t_ConsomeTicket{stageChangePopup, "t_ConsomeTicket"};
  ui::Text t_ChangeRecom_CP{stageChangePopup, "t_ChangeRecom_CP"},
      t_ChangeMy_CP{stageChangePopup, "t_ChangeMy_CP"};
  // This only puts the question; the pop-up closes when the change is applied or cancelled.
  ui::Button stageOk{stageChangePopup, "ok", [this] { farm.StageChangeOK(); }};
  ui::Button stageCancel{stageChangePopup, "close", [this] { farm.StageChangeCancel(); }};

  // On the main screen while a run lasts.
  ui::Panel progressPopup;
  ui::Text t_Time{progressPopup, "t_Time"};
  ui::Text t_LowMat{progressPopup, "t_LowMat"}, t_middleMat{progressPopup, "t_middleMat"};
  // The leaf and opal widgets sit in panels of their own, so that `BeginRun` can switch each group
  // with one call for stages with or without guardians.
  ui::Panel leafInfo{progressPopup, "leafInfo"}, opalInfo{progressPopup, "opalInfo"};
  ui::Text t_Leaf{leafInfo, "t_Leaf"}, t_Opal{opalInfo, "t_Opal"};
  ui::Image lowMatIcon{progressPopup, "lowMatIcon"}, middleMatIcon{progressPopup, "middleMatIcon"};
  ui::Image leafIcon{leafInfo, "leafIcon"}, opalIcon{opalInfo, "opalIcon"};
  ui::Button aiModeButton{progressPopup, "aiMode", [this] { farm.AIModeOpen(); }};

  PopupController_Blur tutorial;
  // Both buttons end in the same call, as the tutorial has nothing to accept or refuse.
  ui::Button tutorialClose{tutorial, "close", [this] { farm.TutorialClose(); }};
  ui::Button tutorialOk{tutorial, "ok", [this] { farm.TutorialClose(); }};

  PopupController_Blur aiModePopup;
  ui::Text t_AIModeDescript{aiModePopup, "t_AIModeDescript"};
  ui::Button aiModeOk{aiModePopup, "ok", [this] { farm.AIModeOK(); }};
  ui::Button aiModeCancel{aiModePopup, "close", [this] { farm.AIModeCancel(); }};
  ui::Button aiModeLink{aiModePopup, "shop", [this] { farm.AIModeHyperLink(); }};

  PopupController_Blur aiModeResultPopup;
  ui::Text t_AIModeTime{aiModeResultPopup, "t_AIModeTime"};
  ui::Panel aiModeReward{aiModeResultPopup, "reward"};
  ui::Text t_AiModeEXP{aiModeReward, "t_AiModeEXP"};
  // These slots match the material and box amounts of `OfflinePayout`, whose exp has the text
  // above.
  EtcItemSlot aiModeLowMat{aiModeReward, "lowMat"}, aiModeMiddleMat{aiModeReward, "middleMat"};
  EtcItemSlot aiModeLeaf{aiModeReward, "leaf"};
  EtcItemSlot aiModeLowItem{aiModeReward, "lowItem"}, aiModeMiddleItem{aiModeReward, "middleItem"};
  EtcItemSlot aiModeHighItem{aiModeReward, "highItem"};
  ui::Panel aiModeNoReward{aiModeResultPopup, "noReward"};
  ui::Button aiModeResultOk{aiModeResultPopup, "ok", [this] { farm.AIModeResultOK(); }};

  // The buff's icon on the main screen, with the days left.
  ui::Panel buffIcons;
  // Starts hidden, apart from its parent panel, so no buff shows until it is switched on.
  ui::Panel mat2XmainIcon{buffIcons, "material2x", ui::kHidden};
  ui::Text t_MatRemaningTime{mat2XmainIcon, "t_MatRemaningTime"};
};

}  // namespace game
