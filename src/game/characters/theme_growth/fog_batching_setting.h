#pragma once

#include "game/shell/widgets/popup.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

class Item;

enum class FOGCheckBoxType {
  GradeNormal,
  GradeAdvanced,
  GradeRare,
  GradeAncient,
  GradeHeroic,
  GradeLegendary,
  GradeMythic,
  KindWeapon,
  KindArmor,
  KindAccessory,
  Enhanced,
  Enchanted
};

// Which pieces the theme growth may take as material by itself. The choice belongs to the device.
class FOGBatchingSetting : public engine::Owner {
 public:
  class CheckBox : public ui::Button {
   public:
    using Button::Button;

    void Set(bool checked);

    bool check = false;
    std::string saveKey;
    bool defaultValue = false;
    // A text key.
    std::string title;
    ui::Text label{*this, "label"};
    ui::Panel checkMark{*this, "mark", ui::kHidden};
  };

  FOGBatchingSetting();

  void Open();
  void Close();
  void Check(int num) { checkBoxes[num].Set(!checkBoxes[num].check); }
  void SettingSave();
  bool Admits(const Item& item) const;

  PopupController_Blur popup;
  // By `FOGCheckBoxType`.
  ui::List<CheckBox> checkBoxes{popup, "checkBoxes"};

 private:
  void Load();

  ui::Button save_{popup, "save", [this] { SettingSave(); }};
  ui::Button close_{popup, "close", [this] { Close(); }};
};

}  // namespace game
