#pragma once

#include <memory>

#include "platform/engine/object.h"

namespace game {

class EtcItem;
class EtcItemDetailsUI;
struct ErcItem_info;
struct Rune_info;

// The details of a misc item. The main pop-up stands in the bag and acts on its item; the overlay opens over
// any window, and also shows runes.
class EtcItemDetails : public engine::Manager<EtcItemDetails> {
 public:
  EtcItemDetails();
  ~EtcItemDetails() override;

  void Open_Detail(EtcItem& tile);
  void Overlay_Open_Detail(const EtcItem& tile);
  void Open_Rune_Detail(Rune_info& row);
  // Each does nothing unless its pop-up is open.
  void Close_Detail();
  void Overay_Close_Detail();

  void Refresh(EtcItemDetailsUI& ui, const EtcItem& tile) const;
  void RuneRefresh(EtcItemDetailsUI& ui, const Rune_info& row) const;

  // The buttons.
  void Use();
  void Sell();
  void HyperLink();
  void SetShortcuts();
  void Making_Link();
  void Ovelay_Making_Link(bool isRune);
  void BoxDirectUse();

  // What the main pop-up shows, and what the overlay showed last.
  engine::Handle<EtcItem> item;
  Rune_info* rune = nullptr;
  int Overlay_ItemCode = 0;

 private:
  struct Popups;

  void OpenOverlay();

  const std::unique_ptr<Popups> popups_;
};

}  // namespace game
