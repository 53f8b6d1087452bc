#pragma once

#include <string>

#include "game/shell/widgets/popup.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// A pop-up of tick boxes that steers which pieces a batch or the drop path may take. Each box is one device
// preference, so every character on the device shares it. The readers look at `check` by position, and a
// toggle steers them at once, saved or not. The boxes come from content/settings/decom.json.
class FilterSetting : public engine::Owner {
 public:
  class CheckBox : public ui::Button {
   public:
    using Button::Button;

    void Set(bool checked);

    // A text key.
    std::string name;
    ui::Panel checkMark{*this, "mark", ui::kHidden};
    bool check = false;
    std::string saveKey;
    bool defaultValue = false;
    ui::Text label{*this, "label"};
  };

  void Open();
  void Close();
  void Check(int num);
  void SettingSave();
  // Every box from its stored preference, or its default.
  void Load();
  bool Checked(int num) const { return checkBoxes[num].check; }

  PopupController_Blur popup;
  ui::List<CheckBox> checkBoxes{popup, "checkBoxes"};

 protected:
  // `savesEachToggle`: every toggle is stored at once, and saving leaves the pop-up open.
  FilterSetting(std::string panel, std::string layout, std::string_view boxes, bool savesEachToggle);

 private:
  void Store();

  const bool savesEachToggle_;
  ui::Button save_{popup, "save", [this] { SettingSave(); }};
  ui::Button close_{popup, "close", [this] { Close(); }};
};

// Which drops feed worn pieces: by grade (0 to 6), by kind (7 + `Item_Type`), then one box a worn slot.
class AutoLevelUpSetting : public FilterSetting {
 public:
  using CheckBox = FilterSetting::CheckBox;
  static constexpr int kKindBox = 7, kWeaponSlot = 10, kTopSlot = 11, kPantsSlot = 12, kGlovesSlot = 13,
                       kShoesSlot = 14, kWingsSlot = 15, kNecklaceSlot = 16, kRingSlot = 17,
                       kSecondRingSlot = 18, kForceScrollSlot = 19, kSecondForceScrollSlot = 20,
                       kSubWeaponSlot = 21, kCount = 22;
  AutoLevelUpSetting();
};

enum class LUCheckBoxType {
  등급일반,
  등급고급,
  등급희귀,
  등급고대,
  등급영웅,
  등급전설,
  등급신화,
  강화장비,
  마력부여장비
};

// Which pieces a batch may pick as level-up material: by grade, then reinforced and magic-granted pieces.
class LevelUpBatchSetting : public FilterSetting {
 public:
  using CheckBox = FilterSetting::CheckBox;
  static constexpr int kCount = 9;
  LevelUpBatchSetting();
};

// Which drops are decomposed as they fall: by grade (0 to 6), then by kind (7 + `Item_Type`).
class AutoDecomSetting : public FilterSetting {
 public:
  using CheckBox = FilterSetting::CheckBox;
  static constexpr int kKindBox = 7, kCount = 10;
  AutoDecomSetting();
};

// Which pieces a batch may pick for decomposition: by grade, by kind, then reinforced and magic-granted
// pieces.
class DecomBatchingSetting : public FilterSetting {
 public:
  using CheckBox = FilterSetting::CheckBox;
  static constexpr int kKindBox = 7, kReinforcedBox = 10, kMagicGrantBox = 11, kCount = 12;
  DecomBatchingSetting();
};

// Whether a grade has a box of its own. The grades above them have none, and so pass no grade filter: the
// box at their number belongs to a kind.
bool HasGradeBox(int grade);

}  // namespace game
