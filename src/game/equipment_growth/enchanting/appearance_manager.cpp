/*
 * Shows and changes the look of the piece that BlackSmithsManager holds. Refresh puts up one of
 * three panels: no look yet, the present look, or a piece that cannot change. AppearanceChange
 * makes its checks before it spends a scroll, then writes the new look and calls Refresh.
 */
#include "game/equipment_growth/enchanting/appearance_manager.h"

#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/piece_change.h"
#include "game/shell/hub.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/random.h"

namespace game {
namespace {

constexpr int kFirstLook = Code(Appearance::초월), kLastLook = Code(Appearance::신의);

}  // namespace

bool ChangesLook(const Item_info& row) {
  return row.type != Item_Type::방어구 && row.type != Item_Type::장신구 && row.part != ItemPart::보조무기;
}

AppearanceManager::AppearanceManager() : page(BlackSmithsManager::instance().appearancePage) {}

void AppearanceManager::Refresh() {
  const Item* piece = BlackSmithsManager::instance().item.get();
  header.Show(piece);
  // Hidden up front because only the branch for unsuitable pieces shows it again.
  cantAppearance.Hide();
  if (!piece) {
    cost.Show(EtcItems::장비외형변경스크롤, 0);
    cost.t_MatName.text = EtcItemDB::instance().Row(EtcItems::장비외형변경스크롤).name;
    notAppearance.Show();
    beAppearance.Hide();
    return;
  }
  cost.Show(EtcItems::장비외형변경스크롤, 1);
  if (!ChangesLook(*piece->item_Info)) {
    notAppearance.Hide();
    beAppearance.Hide();
    cantAppearance.Show();
    return;
  }
  // Codes above 0 name a look. Otherwise the old text may stay, since its panel is hidden below.
  const bool looked = piece->appearance > 0;
  if (looked) t_Appearance.text = Localize(NameOf(Appearance{piece->appearance}));
  notAppearance.SetActive(!looked);
  beAppearance.SetActive(looked);
}

void AppearanceManager::AppearanceChange() {
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  Item* piece = smith.item.get();
  if (!piece) return Toast("Appearance_0");
  if (!ChangesLook(*piece->item_Info)) return Toast("Appearance_4");
  InventoryManager& bag = InventoryManager::instance();
  if (bag.GetEtcItemCount(EtcItems::장비외형변경스크롤) < 1) return Toast("Appearance_2");

  // Starting from the present look forces at least one draw, and a draw that repeats it is thrown
  // away. The loop can end only if the range holds another look.
  int look = piece->appearance;
  while (look == piece->appearance) look = engine::RandomInt(kFirstLook, kLastLook + 1);
  bag.EtcItem_Decerease(EtcItems::장비외형변경스크롤, 1, true);
  // A worn weapon is put on the models again, in its new look.
  PieceChange change(*piece);
  piece->appearance = look;
  change.Done();
  Refresh();
  smith.EffectOn(true, Localize("Appearance_1"));
}

}  // namespace game
