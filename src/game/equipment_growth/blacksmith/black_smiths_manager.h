#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/inventory/etc_item_slot.h"
#include "game/inventory/item_tile.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"

namespace game {

class Item;

// The piece at the top of a tab: its tile and its name, or the prompt to choose one.
struct SmithPieceHeader {
  SmithPieceHeader(ui::Widget& page, std::string_view emptySlug);
  void Show(const Item* piece);

  ItemTile tile;
  ui::Text t_ItemName;
  std::string emptySlug;
};

// What a tab asks for: the material's tile, and its name with the count held over the count needed.
struct SmithCostLine {
  explicit SmithCostLine(ui::Widget& page);
  void Show(EtcItems code, std::int64_t needed);
  // No material, and the text of `slug`, or none.
  void Clear(std::string_view slug);

  EtcItemSlot mat;
  ui::Text t_MatName;
};

// The blacksmith's window, which stands beside the bag's list. Its nine tabs share the worked piece; a tap on
// a piece of the bag makes it the worked piece while the window is open.
class BlackSmithsManager : public engine::Manager<BlackSmithsManager> {
 public:
  static constexpr const char *successSound = "success", *failedSound = "failure";

  // The tabs, as `SelectTab` and `IsOpenOn` know them.
  static constexpr int kReinforceTab = 0, kMagicGrantTab = 1, kPromotionTab = 2, kPotentialTab = 3,
                       kPropertyTab = 4, kRuneTab = 5, kAppearanceTab = 6, kLevelUpTab = 7,
                       kRuneExchangeTab = 8, kTabCount = 9;

  BlackSmithsManager();

  // On the reinforcement tab, with the piece of the details pop-up if it shows one.
  void BlackSmithOpen();
  // Through the tab's gates.
  void SelectTab(int tab, int animationCode = TapMenu::kFade);
  void ItemSelect(Item& piece);
  bool IsOpenOn(int tab) const;
  void Close();
  // The sound and effect of an attempt, and `alert` as a toast unless it is empty.
  void EffectOn(bool success, const std::string& alert);
  TapMenu& Tab(int tab);
  // From see-through to opaque, as a tab that slides or fades in asks; the tab may be another window's.
  void FadeInPages();

  bool on = false;
  // The worked piece.
  engine::Handle<Item> item;

  ui::Panel popup;
  ui::Panel menuTransform{popup, "menu"};
  ui::Button closeButton{menuTransform, "close", [this] { Close(); }};
  ui::Panel pages{menuTransform, "pages"};
  // The look that all its pages share.
  ui::Panel& BSMaterial = pages;
  ui::Panel reinforcePage{pages, "reinforce", "equipment_growth/SmithReinforce.qml", ui::kHidden};
  ui::Panel promotionPage{pages, "promotion", "equipment_growth/SmithPromotion.qml", ui::kHidden};
  ui::Panel levelUpPage{pages, "levelUp", "equipment_growth/SmithLevelUp.qml", ui::kHidden};
  ui::Panel magicGrantPage{pages, "magicGrant", "equipment_growth/SmithMagicGrant.qml", ui::kHidden};
  ui::Panel propertyPage{pages, "property", "equipment_growth/SmithProperty.qml", ui::kHidden};
  ui::Panel appearancePage{pages, "appearance", "equipment_growth/SmithAppearance.qml", ui::kHidden};
  ui::Panel runePage{pages, "runes", "equipment_growth/SmithRunes.qml", ui::kHidden};
  ui::Panel runeExchangePage{pages, "runeExchange", "equipment_growth/SmithRuneExchange.qml", ui::kHidden};
  ui::Panel potentialPage{pages, "potential", "equipment_growth/SmithPotential.qml", ui::kHidden};
  ui::Panel successEffect{menuTransform, "successEffect", ui::kHidden};
  ui::Panel failedEffect{menuTransform, "failedEffect", ui::kHidden};

  TapMenuGroup tap{menuTransform, "tabs"};
  TapMenu reinforceTab{tap, "reinforce", &reinforcePage};
  TapMenu magicGrantTab{tap, "magicGrant", &magicGrantPage};
  TapMenu propertyTab{tap, "property", &propertyPage};
  TapMenu appearanceTab{tap, "appearance", &appearancePage};
  TapMenu potentialTab{tap, "potential", &potentialPage};
  TapMenu runeTab{tap, "runes", &runePage};
  TapMenu runeExchangeTab{tap, "runeExchange", &runeExchangePage};
  TapMenu levelUpTab{tap, "levelUp", &levelUpPage};
  TapMenu promotionTab{tap, "promotion", &promotionPage};

 private:
  void RefreshOpenTab();
  void ShowWornPieces(bool shown);

  TapMenu* tabs_[kTabCount] = {};
  engine::Tween closing_, effect_, pagesFade_;
};

}  // namespace game
