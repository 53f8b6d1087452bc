#pragma once

#include <cstdint>

#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

class FamilyManager;

// One stat line of the family window.
class FamilyStatusUI : public ui::Panel {
 public:
  FamilyStatusUI(ui::Widget& parent, std::string name, FamilyManager* family);

  void Set(int newCode);
  void Refresh();

 private:
  // Into `DataManager::familyStatus`.
  int code = 0;
  ui::Image icon{*this, "icon"};
  ui::Text t_AbilityType{*this, "t_AbilityType"};
  ui::Text t_AbilityValue{*this, "t_AbilityValue"};
  ui::Text t_Status{*this, "t_Status"};
  ui::Button minus, plus, all;
};

// The family window of the select scene, and its button. The points are only stored and shown.
class FamilyManager : public engine::Component {
 public:
  FamilyManager(ui::Widget& canvas, ui::Widget& selectPanel);

  void FamilyRefresh();
  // Loads the stored points, and returns their sum.
  int StatusSet();
  void Open();
  // Only this saves.
  void Close();
  void PlusButton(int code);
  void MinusButton(int code);
  void AllButton(int code);
  void StatInitialize();
  void FamilyStatusSave();
  void AlertRefresh();

  int familyLevel = 0;
  std::int64_t familyCombatPower = 0;
  // The free points; below 0 after a character has been deleted.
  int statusPoint = 0;

 private:
  void Spend(int code, int points);

  ui::Button openButton;
  ui::Text t_ButtonName{openButton, "t_FamilyName"};
  ui::Text t_ButtonLevel{openButton, "t_FamilyLevel"};
  ui::Panel alert{openButton, "alert", ui::kHidden};

  ui::Panel popup;
  ui::Panel popupTransform{popup, "popup"};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
  ui::Text t_FamilyName{popup, "t_FamilyName"};
  ui::Text t_FamilyLevel{popup, "t_FamilyLevel"};
  ui::Text t_FamilyCP{popup, "t_FamilyCP"};
  ui::Text t_FamilyAbility{popup, "t_FamilyAbility"};
  ui::Text t_StatPoint{popup, "t_StatPoint"};
  ui::List<FamilyStatusUI> familyStatusUI{popup, "stats"};
  ui::Button resetButton{popup, "reset", [this] { StatInitialize(); }};
  engine::Tween slide_;
};

}  // namespace game
