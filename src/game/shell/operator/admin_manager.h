#pragma once

#include <cstdint>

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The hidden panel of operator accounts; for any other account its operations do nothing. It opens after ten
// taps on the account's emblem and the password in the environment variable HEARTHLINE_OPERATOR_PASSWORD, and
// never while that is not set.
class AdminManager : public engine::Component {
 public:
  // The hidden control goes on `page`.
  explicit AdminManager(ui::Widget& page);

  void OpenCount();
  // The password prompt, and its two buttons.
  void Open();
  void OK();
  void Cancel();
  void Close();

  // Each switches its mode on and the others off, or off when it was on. With none on, a code is a rune's.
  void ItemPrevention() { SwitchMode(itemPrevention); }
  void EtcItemPrevention() { SwitchMode(etcItemPrevention); }
  void RunePrevention() { SwitchMode(runePrevention); }
  void MapChangePrevention() { SwitchMode(mapPrevention); }
  // Grants by the mode, or jumps to a map.
  void AddItem();
  // Pays nothing for the levels that it skips.
  void LevelChange();

 private:
  struct Mode : ui::Button {
    using Button::Button;
    bool on() const { return checkMark.active(); }
    void Set(bool on);

    ui::Panel checkMark{*this, "mark", ui::kHidden};
    ui::Text title{*this, "label"};
  };

  void SwitchMode(Mode& chosen);
  void FilterCode();
  void GrantPieces(std::int64_t count);
  void GrantEtcItem(std::int64_t count);
  void GrantRunes(std::int64_t count);
  void ReportGrant(const std::string& name) const;

  int touchCount = 0;
  bool codeIsNumber_ = true;
  ui::Button opener;

  PopupController_Blur passwordPopup;
  ui::Input passwordInputField{passwordPopup, "password"};
  ui::Button okButton{passwordPopup, "ok", [this] { OK(); }};
  ui::Button cancelButton{passwordPopup, "cancel", [this] { Cancel(); }};

  PopupController_Blur popup;
  Mode itemPrevention{popup, "item", [this] { ItemPrevention(); }};
  Mode etcItemPrevention{popup, "etcItem", [this] { EtcItemPrevention(); }};
  Mode runePrevention{popup, "rune", [this] { RunePrevention(); }};
  Mode mapPrevention{popup, "map", [this] { MapChangePrevention(); }};
  ui::Input itemCodeField{popup, "code", [this] { FilterCode(); }};
  ui::Input itemCountField{popup, "amount"};
  ui::Button addButton{popup, "add", [this] { AddItem(); }};
  ui::Input levelField{popup, "level"};
  ui::Button levelButton{popup, "setLevel", [this] { LevelChange(); }};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
};

}  // namespace game
