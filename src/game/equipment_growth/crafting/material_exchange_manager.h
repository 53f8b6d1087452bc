#pragma once

#include <string>

#include "game/equipment_growth/crafting/making_manager.h"
#include "game/inventory/count_keypad.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

// One material on the exchange page: in the list to give, in the list to get, or one of the keypad's two
// previews.
class MaterialExchangeBase : public ui::Button {
 public:
  enum class MaterialType { 소모재료, 교환재료, 미리보기소모재료, 미리보기획득재료 };

  MaterialExchangeBase(ui::Widget& parent, std::string name, MaterialType type);

  void Select();
  void Set(int code);
  void Refresh();

  MaterialType type;
  int id = 0;
  ui::Image background{*this, "background"};
  ui::Image icon{*this, "image"};
  ui::Text t_ItemName{*this, "t_ItemName"};
  ui::Text t_Amount{*this, "count"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
};

// The crafting window's last page: 3 of one material for 1 of another of the same grade, n times at once.
class MaterialExchangeManager : public engine::Manager<MaterialExchangeManager> {
 public:
  static constexpr int kGiven = 3;

  MaterialExchangeManager();

  void SelectCategory(int grade);
  void MaterialSelect(MaterialExchangeBase& entry);
  void Refresh();
  void KeypadOpen();
  void KeypadRefresh();
  void KeypadClose();
  void KeyPadButtons(int code) { countPad.KeyPadButtons(code); }
  void countSliderChange();
  void ExchangeOK();
  void _MaterialExchange();

  // The stock of every entry of both lists, again.
  void RedrawAmounts();
  int number() const { return countPad.number(); }
  bool IsKeypadOpen() const { return keypad.on; }

  engine::Handle<MaterialExchangeBase> currentMaterial;
  engine::Handle<MaterialExchangeBase> targetMaterial;
  int currentCategory = -1;

  ui::Panel& page;
  ui::List<CraftTab> categoryActive{page, "grades"};
  ui::List<MaterialExchangeBase> useMaterialContent{page, "give"};
  ui::Panel exchangeMaterialBag{page, "getPanel", ui::kHidden};
  ui::List<MaterialExchangeBase> exchangeMaterialContent{exchangeMaterialBag, "get"};

  PopupController_Blur keypad;
  MaterialExchangeBase useMaterial{keypad, "given", MaterialExchangeBase::MaterialType::미리보기소모재료};
  MaterialExchangeBase exchangeMaterial{keypad, "gained",
                                        MaterialExchangeBase::MaterialType::미리보기획득재료};
  CountKeypad countPad{keypad, "keypad", [this] { countSliderChange(); }};
  ui::Button exchangeButton{keypad, "exchange", [this] { ExchangeOK(); }};
  ui::Button closeButton{keypad, "close", [this] { KeypadClose(); }};

 private:
  void Fill(ui::List<MaterialExchangeBase>& list, MaterialExchangeBase::MaterialType type, int grade);
  void ClearChoices();
  void ShowPreviews(int count);
};

}  // namespace game
