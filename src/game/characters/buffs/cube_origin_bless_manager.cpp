/*
 * Sells two paid blessings by level band and tracks which are owned. IconRefresh finds the offer
 * on sale from the level, the ownership and the store's listing, sets the two icons and opens a
 * new offer once by itself. A purchase goes from the buy button through Purchase to the store and
 * comes back through Grant, which records the ownership. Each Offer works on the manager's own
 * flags by reference.
 */
#include "game/characters/buffs/cube_origin_bless_manager.h"

#include "game/characters/level/level_system.h"
#include "game/progression/shop/iap_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

struct Terms {
  std::string_view product;
  const char *ownedKey, *shownKey;
  // The band: from its first level to just below `endLevel`.
  int firstLevel, endLevel;
  const char *path, *layout;
};

constexpr Terms kFirst{
    CubeOriginBlessManager::kFirstProduct, "CubeOriginBless", "CubeOriginBlessPopup", 100, 200, "blessing",
    "characters/FirstBlessing.qml"};
constexpr Terms kSecond{CubeOriginBlessManager::kSecondProduct,
                        "CubeOriginBless2",
                        "CubeOriginBless2Popup",
                        200,
                        300,
                        "blessing2",
                        "characters/SecondBlessing.qml"};

int Level() { return LevelSystem::instance().level; }
bool LoadFlag(const char* key) {
  return storage::Load(DataManager::instance().playrecordSaveFile, key, 0) == 1;
}
void SaveFlag(const char* key) { storage::Save(DataManager::instance().playrecordSaveFile, key, 1); }

}  // namespace

// One blessing, and the pop-up that sells it.
struct CubeOriginBlessManager::Offer : PopupController_Blur {
  Offer(const Terms& terms, bool& owned)
      : PopupController_Blur(Windows(), terms.path, terms.layout), terms(terms), owned(owned) {}

  // The end level is excluded: 199 is in the first band, 200 in the second and 300 in neither.
  bool InBand() const { return Level() >= terms.firstLevel && Level() < terms.endLevel; }
  bool InEffect() const { return owned && InBand(); }
  // An offer that the store cannot sell waits, and keeps its one showing for when it can.
  bool OnSale() const { return !owned && InBand() && IAPManager::instance().GetProduct(terms.product); }

  void Present() {
    // A second call while the pop-up is open would push Dismiss onto the back stack again, though
    // Dismiss pops it once.
    if (on) return;
    Open();
    BackStack::PushBackStack(this, &Offer::Dismiss);
  }

  void Dismiss() {
    Close();
    BackStack::NormalPopBackStack(this, &Offer::Dismiss);
  }

  const Terms& terms;
  // Refers to cubeOriginBless or cubeOriginBless2, so loading and granting here change what
  // FirstApplies and SecondApplies read.
  bool& owned;
  // Whether it has opened by itself.
  bool shown = false;
  ui::Button buy{*this, "buy", [this] { instance().Purchase(terms.product); }};
  ui::Text price{buy, "label"};
  ui::Button close{*this, "close", [this] { Dismiss(); }};
};

struct CubeOriginBlessManager::Widgets {
  explicit Widgets(CubeOriginBlessManager& manager)
      : offers{{kFirst, manager.cubeOriginBless}, {kSecond, manager.cubeOriginBless2}} {}

  // The bands do not overlap, so there is at most one.
  Offer* OnSale() {
    Offer* found = std::ranges::find_if(offers, &Offer::OnSale);
    return found == std::end(offers) ? nullptr : found;
  }

  Offer offers[2];
  ui::Panel icons{MainScreen(), "blessings", "characters/BlessingIcons.qml"};
  ui::Button cubeOriginBlessIcon{icons, "offer", [] { instance().Open(); }, ui::kHidden};
  ui::Button cubeOriginBlessBuffIcon{icons, "buff", [] { instance().InfomationOpen(); }, ui::kHidden};
};

CubeOriginBlessManager::CubeOriginBlessManager() : widgets_(std::make_unique<Widgets>(*this)) {}

CubeOriginBlessManager::~CubeOriginBlessManager() = default;

void CubeOriginBlessManager::OnCreated() {
  for (Offer& offer : widgets_->offers) {
    offer.owned = LoadFlag(offer.terms.ownedKey);
    offer.shown = LoadFlag(offer.terms.shownKey);
  }
}

// Tests just the upper edge: an owner gets true at level 199 and false at 200.
bool CubeOriginBlessManager::FirstApplies() const { return cubeOriginBless && Level() < kFirst.endLevel; }

bool CubeOriginBlessManager::SecondApplies() const { return cubeOriginBless2 && Level() < kSecond.endLevel; }

void CubeOriginBlessManager::IconRefresh() {
  Offer* offer = widgets_->OnSale();
  widgets_->cubeOriginBlessIcon.SetActive(offer != nullptr);
  widgets_->cubeOriginBlessBuffIcon.SetActive(std::ranges::any_of(widgets_->offers, &Offer::InEffect));
  // The icon stays while the offer is on sale, but the pop-up opens by itself once; the saved flag
  // carries that over to later runs.
  if (!offer || offer->shown) return;
  offer->Present();
  offer->shown = true;
  SaveFlag(offer->terms.shownKey);
}

void CubeOriginBlessManager::Open() {
  if (Offer* offer = widgets_->OnSale()) offer->Present();
}

void CubeOriginBlessManager::CloseOffer() {
  for (Offer& offer : widgets_->offers) {
    if (offer.on) offer.Dismiss();
  }
}

void CubeOriginBlessManager::PriceRefresh() {
  for (Offer& offer : widgets_->offers) {
    if (const auto* product = IAPManager::instance().GetProduct(offer.terms.product)) {
      offer.price.text =
          Localize("Blessing_Price", GameSystem::Comma_Set_decimal(product->price), product->currencyCode);
    }
  }
  // OnSale needs the product from the store, so an offer held back until now can appear here, with
  // its price already set.
  IconRefresh();
}

void CubeOriginBlessManager::Purchase(std::string_view key) {
  const Offer* offer = widgets_->OnSale();
  // A pop-up left open while the level leaves its band, say from 199 to 200, no longer matches the
  // offer on sale, and its button buys nothing.
  if (offer && offer->terms.product == key) IAPManager::instance().OnPurchase(key);
}

void CubeOriginBlessManager::Grant(std::string_view key) {
  for (Offer& offer : widgets_->offers) {
    if (offer.terms.product != key) continue;
    // Set before IconRefresh, which reads it to take the offer's icon away and show the buff's.
    // The level is not asked, so a payment that arrives after the band has passed still counts.
    offer.owned = true;
    SaveFlag(offer.terms.ownedKey);
    IconRefresh();
    offer.Dismiss();
  }
}

}  // namespace game
