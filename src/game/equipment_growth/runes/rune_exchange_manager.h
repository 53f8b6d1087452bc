#pragma once

#include "game/inventory/count_keypad.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

// One kind of rune on the exchange tab: in the list of runes held (`have`), or in the list of runes to get.
class ExchangeRune : public ui::Button {
 public:
  ExchangeRune(ui::Widget& parent, std::string name, int code, bool have);

  void Initialize();
  // The count, and whether a rune held is shown.
  void Refresh();
  void Button();

  const int code;
  const bool have;
  ui::Image background{*this, "background"};
  ui::Image rune_Image{*this, "image"};
  ui::Text rune_Name{*this, "t_Name"};
  ui::Text rune_Descript{*this, "t_Descript"};
  ui::Text rune_Count{*this, "count"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};
};

// A rune on the keypad, with how many of it change hands.
struct RunePreview : ui::Panel {
  using Panel::Panel;
  void Show(int code, int count);

  ui::Image background{*this, "background"};
  ui::Image image{*this, "image"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Text t_Count{*this, "t_Count"};
};

// The blacksmith's rune exchange tab: n runes of one kind for n of another kind of the same grade, free.
class RuneExchangeManager : public engine::Manager<RuneExchangeManager> {
 public:
  RuneExchangeManager();

  // The tab's selection: builds the lists the first time, redraws them, and forgets both choices.
  void Open();
  // Shows the runes to get once a rune to give is chosen, and the keypad once both are.
  void Refresh();
  void RuneSelect(ExchangeRune& entry);
  // Leaves the tab: forgets both choices and closes the keypad.
  void Clear();

  void KeypadOpen();
  void KeypadClose();
  void countSliderChange();
  void KeyPadButtons(int code) { countPad.KeyPadButtons(code); }
  void ExchangeOK();
  void _RuneExchange();

  int number() const { return countPad.number(); }
  bool IsKeypadOpen() const { return keypad.on; }

  engine::Handle<ExchangeRune> currentRune, targetRune;

  ui::Panel& page;
  ui::List<ExchangeRune> haveRuneContent{page, "have"};
  ui::Panel exchangeRuneBag{page, "targetPanel", ui::kHidden};
  ui::List<ExchangeRune> exchangeRuneContent{exchangeRuneBag, "targets"};

  PopupController_Blur keypad;
  RunePreview givenPreview{keypad, "given"};
  RunePreview gainedPreview{keypad, "gained"};
  CountKeypad countPad{keypad, "keypad", [this] { countSliderChange(); }};
  ui::Button exchangeButton{keypad, "exchange", [this] { ExchangeOK(); }};
  ui::Button closeButton{keypad, "close", [this] { KeypadClose(); }};

 private:
  void Build(ui::List<ExchangeRune>& list, bool have);
  void ForgetChoices();
  void ShowPreviews();
  bool built_ = false;
};

}  // namespace game
