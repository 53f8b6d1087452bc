#pragma once

#include "game/inventory/count_keypad.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"

namespace game {

struct ErcItem_info;

// One material on offer.
class ChoiceBoxMaterial : public ui::Button {
 public:
  ChoiceBoxMaterial(ui::Widget& parent, std::string name, int itemCode);

  void Refresh();
  void Select();

  const int itemCode;
  ui::Panel selectFrame{*this, "mark", ui::kHidden};

 private:
  ui::Image background{*this, "background"};
  ui::Image item_Icon{*this, "image"};
  ui::Text t_ItemName{*this, "t_ItemName"};
};

// Lets the player pick the material that choice boxes give, and how many boxes to spend on it.
class ChoiceBoxManager : public engine::Manager<ChoiceBoxManager> {
 public:
  ChoiceBoxManager();

  void Open(const ErcItem_info& box);
  void Close();
  void Select(ChoiceBoxMaterial& entry);
  void KeypadOpen();
  void KeypadClose();
  void ChoiceOK();
  void _Choice();

  // 0 while it is closed.
  int currentBoxCode = 0;
  engine::Handle<ChoiceBoxMaterial> currentMaterial;

 private:
  void Deselect();

  PopupController_Blur popup;
  ui::Text t_Title{popup, "title"};
  ui::Button close_{popup, "close", [this] { Close(); }};
  ui::List<ChoiceBoxMaterial> materialContent{popup, "materials"};

  // It stands beside the materials, which stay free for the next tap.
  ui::Panel keypad{popup, "amount", ui::kHidden};
  CountKeypad count_{keypad, "keypad"};
  ui::Button ok_{keypad, "ok", [this] { ChoiceOK(); }};
};

}  // namespace game
