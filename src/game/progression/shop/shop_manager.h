#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/inventory/count_keypad.h"
#include "game/inventory/currency_label.h"
#include "game/inventory/etc_item_slot.h"
#include "game/progression/shop/shop_rows.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/widgets/popup.h"
#include "game/shell/widgets/tap_menu.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"

namespace engine {
class SoundSource;
}

namespace game {

class BasicProduct;
class PurchaseProduct;
struct ProductInfo;

// The shop: one tab for each group of products, the count keypad and the confirmation of a purchase for a
// currency. Rows are built once, when the shop table has loaded. Other features add rows of their own kinds
// to `productContents`, `packageContents` or `adContents` (see `ShopRows`), or panels to `passPage`.
class ShopManager : public engine::Manager<ShopManager> {
 public:
  // The tabs by position: links elsewhere point at these.
  static constexpr int kPackageTab = 0, kDiamondTab = 1, kGoldTab = 2, kConvenienceTab = 3, kPetTab = 4,
                       kPassTab = 5, kBattleTab = 6, kEquipmentTab = 7, kFreeTab = 8, kMileageTab = 9,
                       kGuildTab = 10, kArenaTab = 11;
  static constexpr int kCategories = 10, kPackageTabs = 4;
  // A player holds no more keys of the Illusion barrier than this.
  static constexpr int kMostKeys = 30;
  // The keypad of the shop offers no more at once; the exchange's has no such cap.
  static constexpr int kMostAtOnce = 1000;

  // The store's catalogue, which gives the prices for money. The purchase handler sets `Loading` while it
  // loads, and reports the outcome.
  enum class Catalogue { Loaded, Loading, Failed };

  ShopManager();
  ~ShopManager() override;

  // Called by the shop table once it has loaded.
  void Initialized();
  void Open();
  void Close();
  // From the opening until the closing begins.
  bool IsOpen() const { return on_; }
  void SelectTab(int tab);

  // The store's prices are there: an opening that waited for them goes on.
  void CatalogueLoaded();
  // They will not come: the shop opens without them, and its rows for money cannot be bought.
  void CatalogueFailed();

  void BuyKeypadOpen(BasicProduct& product);
  void BuyKeypadClose();
  void CountSliderChange();
  void BuyKeyPadButtons(int code) { countPad.KeyPadButtons(code); }
  void Buy();
  void BuyOK();
  void BuyCancel();

  bool IsKeypadOpen() const { return buyKeypadPopup.on; }
  bool IsConfirmOpen() const { return buyPopup.on; }

  Catalogue catalogue = Catalogue::Loaded;
  bool initWaiting = false;
  // Which camera it gives back when it closes; the opener sets them. The window that lent it may close first.
  bool isSubCamera = false;
  bool isSkillCamera = false;
  // Whether a window that shows its own camera is open, under the shop or not.
  static bool SubCameraWindowOpen();
  static bool SkillCameraWindowOpen();

  MenuEntry entry{"shop", [this] { Open(); }};
  ui::Panel popup;
  // All that fades in.
  ui::Panel material{popup, "popup"};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
  CurrencyLabel diamonds{popup, "diamonds", Goods::Diamond};
  CurrencyLabel gold{popup, "gold", Goods::Gold};
  CurrencyLabel mileage{popup, "mileage", Goods::Mileage};
  // Only on the tabs that sell for them.
  CurrencyLabel guildToken{popup, "guildToken", Goods::GuildToken};
  CurrencyLabel guildOrders{popup, "guildOrders", Goods::GuildOrders};
  CurrencyLabel arenaPoint{popup, "arenaPoint", Goods::ArenaPoint};

  ui::Panel pages{popup, "pages"};
  TapMenuGroup tap{popup, "tabs"};
  // The packages' page, with a tab of its own for each detail category.
  ui::Panel packagePage{pages, "packages", "progression/shop/ShopPackages.qml", ui::kHidden};
  TapMenuGroup packageTap{packagePage, "tabs"};
  // The passes and the rows for watching an ad belong to the purchase handler.
  ui::Panel passPage{pages, "passes", "progression/shop/ShopPasses.qml", ui::kHidden};
  ui::Panel freePage{pages, "free", "progression/shop/ShopPage.qml", ui::kHidden};
  ShopRows adContents{freePage, "rows"};

  // By `ShopCategory`; and by `DetailCategorie` - 1.
  std::array<ShopRows*, kCategories> productContents{};
  std::array<ShopRows*, kPackageTabs> packageContents{};
  // The package rows by product name, and every product that has a slug, by name.
  std::map<std::string, engine::Handle<PurchaseProduct>, std::less<>> packageList;
  std::map<std::string, ProductInfo*, std::less<>> allList;

  // ---- The count keypad

  PopupController_Blur buyKeypadPopup;
  EtcItemSlot buy_item_icon{buyKeypadPopup, "item"};
  ui::Text t_Buy_ItemName{buyKeypadPopup, "t_Name"};
  ui::Text t_Buy_Count{buyKeypadPopup, "t_Amount"};
  CountKeypad countPad{buyKeypadPopup, "keypad", [this] { CountSliderChange(); }};
  ui::Image consomeIcon{buyKeypadPopup, "priceIcon"};
  ui::Text t_BuyGoodsCount{buyKeypadPopup, "price"};
  ui::Button keypadBuyButton{buyKeypadPopup, "buy", [this] { Buy(); }};
  ui::Button keypadCloseButton{buyKeypadPopup, "close", [this] { BuyKeypadClose(); }};
  std::int64_t maxValue = 0;
  engine::Handle<BasicProduct> currentProduct;

  // ---- The confirmation

  PopupController_Blur buyPopup;
  ui::Text t_BuyDescript{buyPopup, "t_Descript"};
  ui::Image consome_Icon{buyPopup, "priceIcon"};
  ui::Text t_Consome_Count{buyPopup, "price"};
  ui::Button okButton{buyPopup, "ok", [this] { BuyOK(); }};
  ui::Button cancelButton{buyPopup, "cancel", [this] { BuyCancel(); }};

 private:
  void OnCreated() override;
  void ShowWindow();
  void CloseWindow();
  // Amount and price of `quantity` units of the current row.
  void ShowQuantity(std::int64_t quantity);
  void ShowBalancesOf(int tab);

  std::map<int, std::unique_ptr<ShopPage>> categoryPages_;
  std::array<std::unique_ptr<TapMenu>, 12> tabs_;
  std::array<std::unique_ptr<TapMenu>, kPackageTabs> packageTabs_;
  std::array<std::unique_ptr<ShopRows>, kPackageTabs> packageRows_;
  engine::SoundSource* bgm_Source = nullptr;
  engine::Tween fade_;
  bool on_ = false;
};

}  // namespace game
