/*
 * Builds the shop's tabs and rows, opens and fades its window, and carries a purchase for a
 * currency from a row to the inventory. The constructor makes the pages and lists, and
 * `Initialized` then fills them from the product table. A purchase runs through `BuyKeypadOpen`,
 * `Buy` and `BuyOK`, which share `currentProduct` and the number in `countPad`; nothing is paid or
 * counted before `BuyOK`. Opening takes over the music, the effect volume and the main screen, and
 * `Close` gives them back.
 */
#include "game/progression/shop/shop_manager.h"

#include <fmt/core.h>

#include "game/characters/costumes/costume_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/combat/skills/skill_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/shop/basic_product.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/progression/shop/purchase_product.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/settings/audio_volume_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/sheet_row.h"
#include "game/tables/shop/shop_db.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/sound.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr const char* kMusic = "music_shop";

ErcItem_info& RowOf(EtcItems code) { return EtcItemDB::instance().Row(code); }

// The count passes through a double, which holds every whole number exactly up to 2^53, about 9
// quadrillion; a larger one may show rounded.
std::string Amount(std::int64_t count) { return GameSystem::Comma_Set(static_cast<double>(count)); }

// What each tab shows: the page of a category, or one of the pages of its own.
struct TabPlace {
  const char* name;
  int category;  // -1 for a page of its own
};
// The order is that of the tab constants in the class, since the constructor uses the index as the
// tab number: "passes" comes sixth, at 5, which is `kPassTab`. Moving a line without its constant
// would make links select another tab.
constexpr TabPlace kTabPlaces[] = {{"packages", -1},
                                   {"diamonds", Code(ShopCategory::다이아몬드)},
                                   {"gold", Code(ShopCategory::골드)},
                                   {"convenience", Code(ShopCategory::편의성)},
                                   {"pets", Code(ShopCategory::소환수)},
                                   {"passes", -1},
                                   {"battle", Code(ShopCategory::게임_전투)},
                                   {"equipment", Code(ShopCategory::장비_재료)},
                                   {"free", -1},
                                   {"mileage", Code(ShopCategory::마일리지)},
                                   {"guild", Code(ShopCategory::길드)},
                                   {"arena", Code(ShopCategory::PVP)}};
// In the order of `packageContents`: position 2 serves detail category 3.
constexpr const char* kPackageTabNames[] = {"recommended", "character", "pets", "equipment"};

// A limited product's period may have ended: it starts anew before the purchase is counted. The server's date
// is read once, before anything changes; without it nothing is bought, and the player is told.
bool ReadPurchaseDay(const ProductInfo& product, text::DateTime& today) {
  // A lifetime limit never starts anew, so neither it nor an unlimited product asks the server;
  // `today` then keeps the caller's value.
  if (!product.Limited() || product.limitType == LimitType::평생) return true;
  return WithServerTime([&] { today = ServerTimeManager::instance().GetServerTimeToday(); });
}

}  // namespace

ShopManager::ShopManager()
    : popup(Windows(), "shop", "progression/shop/Shop.qml", ui::kHidden),
      buyKeypadPopup(Windows(), "shopKeypad", "progression/shop/ShopKeypad.qml"),
      buyPopup(Windows(), "shopConfirm", "progression/shop/ShopConfirm.qml") {
  // A tab added to the table without a slot in `tabs_` fails to compile instead of writing past
  // the array.
  static_assert(std::size(kTabPlaces) == std::tuple_size_v<decltype(tabs_)>);
  for (int tab = 0; tab < static_cast<int>(std::size(kTabPlaces)); ++tab) {
    const TabPlace& place = kTabPlaces[tab];
    ui::Widget* page = nullptr;
    if (place.category >= 0) {
      auto& made = categoryPages_[place.category] = std::make_unique<ShopPage>(pages, place.name);
      productContents.at(place.category) = &made->rows;
      page = &made->page;
    } else if (tab == kPackageTab) {
      page = &packagePage;
    } else if (tab == kPassTab) {
      page = &passPage;
    } else {
      page = &freePage;
    }
    tabs_[tab] = std::make_unique<TapMenu>(tap, place.name, page, [this, tab] { ShowBalancesOf(tab); });
  }
  for (int detail = 0; detail < kPackageTabs; ++detail) {
    // `packageRows_` owns the lists; `packageContents` only lends them to the code that adds rows.
    packageRows_[detail] = std::make_unique<ShopRows>(packagePage, kPackageTabNames[detail]);
    packageRows_[detail]->Hide();
    packageContents[detail] = packageRows_[detail].get();
    packageTabs_[detail] =
        std::make_unique<TapMenu>(packageTap, kPackageTabNames[detail], packageRows_[detail].get());
  }
  // Rows of the package category that sell for a currency stand among the recommended packages.
  productContents.at(Code(ShopCategory::패키지)) = packageContents[0];
  // The keypad says the amount in words of its own.
  buy_item_icon.t_Count.Hide();
  packageTabs_[0]->function = {};
  // Replaces the callback from the loop above, so it has to repeat the balances call. Selecting
  // the first detail tab as well makes the packages start at the recommended ones whenever this
  // tab is chosen.
  tabs_[kPackageTab]->function = [this] {
    ShowBalancesOf(kPackageTab);
    packageTap.TapSelect(packageTap[0]);
  };
}

ShopManager::~ShopManager() = default;

void ShopManager::OnCreated() {
  // Silent until `ShowWindow` plays it. It belongs to the BGM group, so silencing the effects
  // leaves it audible.
  bgm_Source = &object().Add<engine::SoundSource>(engine::MixerGroup::BGM, kMusic);
  bgm_Source->loop = true;
  bgm_Source->Stop();
}

void ShopManager::Initialized() {
  // Before the shop's own rows, which the records then point at.
  EventManager::instance().BindHolidayProducts();
  ShopDB& table = ShopDB::instance();
  // The price decides the kind of row: won gives a `PurchaseProduct`, other items a
  // `BasicProduct`. The rows and `allList` point at these records, so `table.products` must not be
  // rebuilt or moved afterwards.
  for (ProductInfo& product : table.products) {
    if (!product.available) continue;
    if (product.consomeItem.type == EtcItems::KRW) {
      if (product.category == Code(ShopCategory::패키지)) {
        // The sheet counts detail categories from 1, so 1 to 4 become 0 to 3. A 0 or a 5 gives -1
        // or 4, and the product is logged and left out, of `allList` too.
        const int detail = product.detailCategory - 1;
        if (detail < 0 || detail >= kPackageTabs) {
          Debug::LogError(fmt::format("{}: no package tab {}", product.name, product.detailCategory));
          continue;
        }
        PurchaseProduct& row = packageContents.at(detail)->Add<PurchaseProduct>();
        row.Initialized(product);
        // A second package of the same name still gets its row, but `emplace` keeps the first
        // entry, so a link by that name leads to the first.
        packageList.emplace(product.name, &row);
      } else {
        PurchaseProduct& row = productContents.at(product.category)->Add<PurchaseProduct>();
        row.Initialized(product);
      }
    } else {
      productContents.at(product.category)->Add<BasicProduct>().Initialized(product);
    }
    if (product.product_slug != kNone) allList.emplace(product.name, &product);
  }
  // A pass of its own, since a package may name one that comes later in the table. The link runs
  // one way: if A names B, only A's row points at B's, unless B names A as well. A name without a
  // package row is passed over.
  for (auto& [name, row] : packageList) {
    if (!row || !row->info || row->info->connectProduct == kNone) continue;
    if (const auto linked = packageList.find(row->info->connectProduct); linked != packageList.end()) {
      row->linkProduct = linked->second;
    }
  }
}

// ---- Opening and closing

void ShopManager::Open() {
  // The wish to open is kept in `initWaiting`, and `CatalogueLoaded` or `CatalogueFailed` acts on
  // it. Further tries meanwhile set the same flag again, so the window opens once.
  if (catalogue == Catalogue::Loading) {
    Toast("상점을 불러오는중입니다 잠시만 기다려주세요");
    LoadingManager::instance().Loading_On();
    initWaiting = true;
    return;
  }
  ShowWindow();
}

void ShopManager::CatalogueLoaded() {
  catalogue = Catalogue::Loaded;
  // Reads and clears the wish in one step, so a later report of the catalogue doesn't open the
  // shop by itself.
  if (!std::exchange(initWaiting, false)) return;
  ShowWindow();
  LoadingManager::instance().Loading_Off();
}

void ShopManager::CatalogueFailed() {
  catalogue = Catalogue::Failed;
  if (!std::exchange(initWaiting, false)) return;
  LoadingManager::instance().Loading_Off();
  ShowWindow();
}

void ShopManager::ShowWindow() {
  MusicManager::instance().audioSource.Pause();
  bgm_Source->Play();
  engine::Use<engine::Mixer>().SetDecibels(engine::MixerGroup::SFX, engine::Mixer::kSilentDecibels);
  SettingManager::instance().gameSetting.mute = true;

  CloseMainMenu();
  // `on_` still holds the old state here: showing an open shop again must not put a second `Close`
  // on the back stack.
  if (!IsOpen()) BackStack::PushBackStack(this, &ShopManager::Close);
  ShowMainScreen(false);

  on_ = true;
  SelectTab(kPackageTab);
  // A closing fade may still be running, and its end calls `CloseWindow`, which hides the popup
  // and lets it take taps again. It has to finish before `Show`, or it would hide the window just
  // opened.
  fade_.Complete();
  popup.Show();
  material.alpha = 0;
  material.tint = engine::Color{};
  // Real time keeps the fade going while the game's own clock is slowed or stopped.
  fade_ = popup.To(material.alpha, 1, kFadeSeconds).RealTime();
}

void ShopManager::Close() {
  // A second call, during the fade for example, must not give back the sound and the cameras
  // twice.
  if (!IsOpen()) return;
  on_ = false;
  MusicManager::instance().audioSource.Resume();
  bgm_Source->Stop();
  // `ShowWindow` overwrote the mixer's level, so the player's stored volume has to be applied
  // again.
  AudioVolumeManager::ApplyStoredVolume(engine::MixerGroup::SFX);
  SettingManager::instance().gameSetting.mute = false;

  GameSystem& hub = GameSystem::instance();
  // A camera goes back only to a window that is still open. With `isSubCamera` set but the pet,
  // boss and costume windows all closed, the flag drops and, if no skill camera was lent either,
  // the main screen returns.
  isSubCamera = isSubCamera && SubCameraWindowOpen();
  isSkillCamera = isSkillCamera && SkillCameraWindowOpen();
  if (isSubCamera) {
    hub.menuCanvas_B.enabled = true;
    hub.subCamera.SetEnabled(true);
    hub.mainCamera.SetEnabled(false);
    hub.uiCamera.SetEnabled(false);
    isSubCamera = false;
  } else if (isSkillCamera) {
    hub.menuCanvas_B.enabled = true;
    hub.skillCamera.SetEnabled(true);
    hub.mainCamera.SetEnabled(false);
    hub.uiCamera.SetEnabled(false);
    isSkillCamera = false;
  } else {
    ShowMainScreen(true);
  }
  // The window no longer takes taps while it fades.
  popup.inert = true;
  fade_.Complete();
  fade_ = popup.To(material.alpha, 0, kFadeSeconds).RealTime().OnComplete([this] { CloseWindow(); });
  BackStack::NormalPopBackStack(this, &ShopManager::Close);
}

bool ShopManager::SubCameraWindowOpen() {
  return PetManager::instance().IsOpen() || BossManager::instance().IsOpen() ||
         CostumeManager::instance().IsOpen();
}

bool ShopManager::SkillCameraWindowOpen() { return SkillManager::instance().IsOpen(); }

// Runs at the end of the closing fade. It resets alpha, tint and `inert`, so the next opening
// finds a popup that takes taps.
void ShopManager::CloseWindow() {
  material.alpha = 1;
  material.tint = engine::Color{};
  popup.inert = false;
  popup.Hide();
}

void ShopManager::SelectTab(int tab) { tap.TapSelect(tap[tab]); }

// On the guild tab two guild balances replace the mileage, on the arena tab the arena points do;
// diamonds and gold aren't touched.
void ShopManager::ShowBalancesOf(int tab) {
  guildToken.SetActive(tab == kGuildTab);
  guildOrders.SetActive(tab == kGuildTab);
  arenaPoint.SetActive(tab == kArenaTab);
  mileage.SetActive(tab != kGuildTab && tab != kArenaTab);
}

// ---- Buying for a currency

void ShopManager::BuyKeypadOpen(BasicProduct& product) {
  const ProductInfo& info = *product.info;
  const ErcItem_info& price = RowOf(info.consomeItem.type);
  InventoryManager& bag = InventoryManager::instance();
  const std::int64_t held = bag.GetEtcItemCount(info.consomeItem.type);
  if (held < info.consomeItem.count) return Toast("Shop_114", price.name);

  // Set only once the price is covered, and before `ShowQuantity`, which does nothing without it.
  currentProduct = &product;
  const Etcitem_Info& given = info.giveItem.front();
  const ErcItem_info& givenRow = RowOf(given.type);
  buy_item_icon.Set(given.type, given.count);
  t_Buy_ItemName.text = givenRow.name;
  t_Buy_ItemName.tint = bag.grade_Colors.at(Code(givenRow.grade));
  consomeIcon.picture = product.consome_Icon.picture;

  // A price of 0 would divide by zero, so it counts as affordable 1000 times. With 2,500 held and
  // a price of 300, 8 are affordable; a limit of 5 with 2 used cuts that to 3. Without a limit, a
  // shop row stops at 1000, while an exchange row goes as far as the balance.
  const std::int64_t affordable = info.consomeItem.count > 0 ? held / info.consomeItem.count : kMostAtOnce;
  maxValue = affordable;
  if (info.Limited()) maxValue = std::min<std::int64_t>(affordable, info.limitCount - info.currentLimitCount);
  if (!product.exchange) maxValue = std::min<std::int64_t>(maxValue, kMostAtOnce);
  countPad.Reset(1, maxValue, 1);
  ShowQuantity(1);
  buyKeypadPopup.Open();
  BackStack::PushBackStack(this, &ShopManager::BuyKeypadClose);
}

// Both labels are the value of one unit times the quantity: with 50 given for a price of 20, a
// quantity of 3 shows 150 and 60.
void ShopManager::ShowQuantity(std::int64_t quantity) {
  if (!currentProduct) return;
  const BasicProduct& product = *currentProduct;
  const std::int64_t amount = product.UnitAmount() * quantity;
  t_Buy_Count.text =
      product.GivesGold() ? GameSystem::TranslateNumber(static_cast<double>(amount)) : Amount(amount);
  // A price in gold is shortened while the slider is dragged; the keys and the opening write it out.
  const std::int64_t price = product.UnitPrice() * quantity;
  t_BuyGoodsCount.text = product.info->consomeItem.type == EtcItems::골드 && countPad.slid()
                             ? GameSystem::TranslateNumber(static_cast<double>(price))
                             : Amount(price);
}

void ShopManager::CountSliderChange() { ShowQuantity(countPad.number()); }

void ShopManager::BuyKeypadClose() {
  if (IsKeypadOpen()) buyKeypadPopup.Close();
  // Without a product, later calls of `ShowQuantity`, `Buy` and `BuyOK` have nothing to act on.
  currentProduct = {};
  BackStack::NormalPopBackStack(this, &ShopManager::BuyKeypadClose);
}

// Checks the number and shows the confirmation. The keypad stays open beneath it, and `BuyOK`
// reads the number from there again.
void ShopManager::Buy() {
  if (!currentProduct) return BuyKeypadClose();
  const int quantity = countPad.number();
  if (quantity <= 0) return Toast("Shop_118");
  const BasicProduct& product = *currentProduct;
  if (product.info->giveItem.front().type == EtcItems::그림자전장열쇠) {
    const std::int64_t keys = RowOf(EtcItems::그림자전장열쇠).count;
    // With 28 keys held, 2 more reach the cap of 30 and pass, while 3 are refused.
    if (keys + quantity > kMostKeys) return Toast("Shop_116", keys);
  }
  t_BuyDescript.text = product.t_Name.text + " " + Localize("Shop_117", quantity);
  consome_Icon.picture = product.consome_Icon.picture;
  t_Consome_Count.text = Amount(product.UnitPrice() * quantity);
  buyPopup.Open();
  BackStack::PushBackStack(this, &ShopManager::BuyCancel);
}

// Closes just the confirmation: the product and the number stay, so the player can change the
// number and try again.
void ShopManager::BuyCancel() {
  if (IsConfirmOpen()) buyPopup.Close();
  BackStack::NormalPopBackStack(this, &ShopManager::BuyCancel);
}

void ShopManager::BuyOK() {
  const std::int64_t quantity = countPad.number();
  if (currentProduct && quantity > 0) {
    BasicProduct& product = *currentProduct;
    ProductInfo& info = *product.info;
    const ErcItem_info& price = RowOf(info.consomeItem.type);
    InventoryManager& bag = InventoryManager::instance();
    const std::int64_t total = product.UnitPrice() * quantity;
    text::DateTime today;
    // The balance is compared with the whole total once more, as it may have changed since the
    // keypad opened. The date is asked for only when the price is covered.
    if (bag.GetEtcItemCount(info.consomeItem.type) < total) {
      Toast("Shop_114", price.name);
    } else if (!ReadPurchaseDay(info, today)) {
      // Refused, and said so.
    } else {
      if (info.Limited()) {
        // The other way round, a reset would wipe the purchase just counted. For a lifetime limit
        // `today` is still the default date here.
        info.TimeCheckForBuy(today);
        info.currentLimitCount += static_cast<int>(quantity);
        info.LimitCountSave();
        info.LimitTimeCheck(today);
      }
      bag.EtcItem_Decerease(info.consomeItem.type, total, true);
      const Etcitem_Info& given = info.giveItem.front();
      bag.EtcItem_Incerease(given.type, product.UnitAmount() * quantity, true);

      // Windows that may be open beneath the shop can show what this purchase changed, so they are
      // brought up to date.
      if (product.exchange) ExchangeManager::instance().TokenRefresh();
      if (PetManager& pets = PetManager::instance(); pets.IsOpen()) pets.Refresh();
      if (BossManager& boss = BossManager::instance(); boss.IsOpen()) boss.TicketRefresh();
      Toast("Shop_119");
      if (info.consomeItem.type == EtcItems::마일리지) {
        LogManager::InsertLog(
            "마일리지 사용",
            {{"구매 아이템", info.name}, {"수량", std::to_string(quantity)}, {"총 결제 마일리지", total}});
      } else {
        LogManager::InsertLog("상점 이용", {{"구매 아이템", fmt::format("{} {}개", info.name, quantity)},
                                            {"사용 재화", fmt::format("{} {}", total, price.localizeKey)}});
      }
    }
  } else {
    Toast("Shop_118");
  }
  // Reached by every outcome, refusals included. The confirmation lies above the keypad, so it
  // leaves the back stack first.
  BuyCancel();
  BuyKeypadClose();
}

}  // namespace game
