/*
 * Runs the wardrobe window: Init builds a button for each table row, loads which costumes are
 * owned and puts on the saved one. Selecting a costume tries it on in a separate preview model and
 * decides which button shows. Equip and UnEquip go through Wear, which dresses the character, and
 * then SaveWorn. Paying ends in Grant, which marks the row owned and saves that. Ownership and
 * wearing live in the table rows as `have` and `equip`, and the buttons are redrawn from there.
 * Init has to come before the other calls, because ButtonRefresh dereferences the selected
 * costume.
 */
#include "game/characters/costumes/costume_manager.h"

#include "game/characters/costumes/costume.h"
#include "game/characters/looks/character_skin_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/player/player_view_manager.h"
#include "game/inventory/currency_label.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/shop/iap_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/hub/whole_screen.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/engine/animator.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr const char* kOwnedKey = "Costumes";
constexpr const char* kWornKey = "EquipCostume";
// The table begins with four costumes for men, then four for women.
constexpr int kRowsPerGender = 4;
constexpr float kFadeSeconds = 0.2f;

// A costume that was sold for the goods of an event.
struct EventSale {
  std::string_view slug;
  EtcItems goods;
  const char* tooFew;
};
constexpr EventSale kHarvestMoon{"costume_21", EtcItems::송편, "송편이 부족합니다"};
constexpr EventSale kHalloween{"costume_22", EtcItems::사탕바구니, "사탕 바구니가 부족합니다"};

// Null means that the costume has no event price and is sold for diamonds or in the store.
const EventSale* EventSaleOf(const Costume_info& costume) {
  if (costume.slug == kHarvestMoon.slug) return &kHarvestMoon;
  return costume.slug == kHalloween.slug ? &kHalloween : nullptr;
}

const std::string& IconOf(EtcItems item) { return EtcItemDB::instance().etcItems_info.at(Code(item)).image; }

// `models` is one dresser, or the manager of all that show the character.
void PutOn(auto& models, const Costume_info& costume) {
  const DataManager::Character_Info& character = DataManager::instance().currentCharacter();
  models.CostumeChange(costume.id, character.hairCode, character.headCode, character.hairColor);
}

// Auto combat counts as fighting even between skills.
bool IsFighting() {
  const PlayerController& player = PlayerController::instance();
  return player.autoCombat || player.skillOn;
}

}  // namespace

struct CostumeManager::Window {
  explicit Window(CostumeManager& wardrobe) : wardrobe(wardrobe) {}

  CostumeManager& wardrobe;
  // A model of its own for the preview, so trying a costume on leaves the character as it is.
  PlayerViewManager& costumeView = wardrobe.object().AddChildWith<PlayerViewManager>("costumeView");
  MenuEntry entry{"costumes", [this] { wardrobe.Open(); }};

  ui::Panel costumePanel{Windows(), "costumes", "costumes/Wardrobe.qml", ui::kHidden};
  ui::Button closeButton{costumePanel, "close", [this] { wardrobe.Close(); }};
  CurrencyLabel diamonds{costumePanel, "diamonds", Goods::Diamond};
  ui::Panel eventGoods{costumePanel, "eventGoods"};
  ui::Image eventGoodsIcon{eventGoods, "image"};
  ui::Text t_EventGoodsAmount{eventGoods, "value"};
  ui::List<Costume> costumeContent{costumePanel, "list"};
  // Hidden but still filled: with these rows left out, a place in costumeList would no longer
  // equal the costume's id.
  ui::List<Costume> ofOtherGender{costumePanel, "ofOtherGender"};
  ui::Viewport view{costumePanel, "view"};

  ui::Text t_Name{costumePanel, "t_Name"};
  ui::Image abilityIcon{costumePanel, "abilityIcon"};
  ui::Text t_AbilityName{costumePanel, "t_AbilityName"};
  ui::Text t_AbilityValue{costumePanel, "t_AbilityValue"};
  ui::Panel limitedEditionBanner{costumePanel, "limitedEditionBanner"};
  ui::Panel halloweenLEBanner{costumePanel, "halloweenLEBanner"};

  ui::Button equipButton{costumePanel, "equip", [this] { wardrobe.Equip(); }};
  ui::Button unEquipButton{costumePanel, "unEquip", [this] { wardrobe.UnEquip(); }};
  ui::Button diaBuyButton{costumePanel, "diaBuy", [this] { wardrobe.Buy(); }};
  ui::Text t_DiaCost{diaBuyButton, "label"};
  ui::Button krwBuyButton{costumePanel, "krwBuy", [this] { wardrobe.Buy(); }};
  ui::Text t_KRWCost{krwBuyButton, "label"};
  ui::Button endButton{costumePanel, "saleEnded"};
  ui::Panel eventCost{costumePanel, "eventCost"};
  ui::Image eventCostIcon{eventCost, "image"};
  ui::Text t_EventCost{eventCost, "value"};
};

CostumeManager::CostumeManager() : window_(std::make_unique<Window>(*this)) {
  window_->costumePanel.blocking = true;
  window_->ofOtherGender.Hide();
  window_->endButton.interactable = false;
  window_->costumeView.anim.SetController("costume_preview");
  window_->costumeView.ShowIn(window_->view);
  // Stays off until ShowWardrobe turns it on together with the panel.
  window_->costumeView.object().SetActive(false);
}

CostumeManager::~CostumeManager() = default;

void CostumeManager::Init() {
  const DataManager& data = DataManager::instance();
  for (const Costume_info& row : CostumeDB::instance().costumes_info) {
    const bool fits = row.gender == Costume_info::kEitherGender || row.gender == data.gender;
    // The place in costumeList has to equal the row's id: LoadOwned reads flags by place, while
    // the worn costume is saved by id and looked up by place. So the table's ids must run 0, 1, 2
    // and so on in row order.
    costumeList.push_back(&(fits ? window_->costumeContent : window_->ofOtherGender).Add(row.id));
    costumeLibrary[row.slug] = costumeList.back();
  }
  // Comes before SelectCostume, whose ButtonRefresh chooses the buttons by `have`.
  LoadOwned();
  window_->costumeView.skin.defaultSkinCheck(data.gender);

  const int worn = storage::Load(data.characterSubSaveFile, kWornKey, Look::kNoCostume);
  // A saved code outside the list, such as one for a row that the table lacks, is not put on.
  if (worn >= 0 && worn < std::ssize(costumeList)) Wear(costumeList[worn]);
  // With nothing worn, the first costume of the character's gender is selected: place 0 for gender
  // 0, place 4 for gender 1.
  SelectCostume(equipCostume ? *equipCostume : *costumeList.at(kRowsPerGender * data.gender));
}

void CostumeManager::LoadOwned() {
  const std::vector<std::string> flags =
      text::Split(storage::Load(DataManager::instance().playrecordSaveFile, kOwnedKey, ""), '/');
  // With "1/0/1" saved and two rows in the table, row 0 is owned, row 1 is not, and the third flag
  // goes to unknownFlags_. Rows beyond the saved flags count as not owned.
  for (std::size_t id = 0; id < costumeList.size(); ++id) {
    costumeList[id]->costumeInfo.have = id < flags.size() && flags[id] == "1";
    costumeList[id]->Refresh();
  }
  unknownFlags_.Clear();
  for (std::size_t id = costumeList.size(); id < flags.size(); ++id) unknownFlags_.Keep(flags[id]);
}

void CostumeManager::CostumeSave() {
  std::vector<std::string> flags;
  for (const Costume* costume : costumeList) flags.push_back(costume->costumeInfo.have ? "1" : "0");
  // An empty list means that Init has not filled it; saving then would replace the stored flags.
  if (!flags.empty())
    storage::Save(DataManager::instance().playrecordSaveFile, kOwnedKey,
                  unknownFlags_.JoinedAfter(flags, "/"));
}

bool CostumeManager::IsOpen() const { return window_->costumePanel.active(); }

void CostumeManager::Open() {
  CloseMainMenu();
  ShowWardrobe(true);
  ui::Panel& panel = window_->costumePanel;
  panel.alpha = 0;
  panel.To(panel.alpha, 1, kFadeSeconds).RealTime();
  // The goods held and the store's listing can have changed while the window was closed.
  EventGoodsRefresh();
  ButtonRefresh();
  BackStack::PushBackStack(this, &CostumeManager::Close);
}

void CostumeManager::Close() {
  ShowWardrobe(false);
  BackStack::NormalPopBackStack(this, &CostumeManager::Close);
}

void CostumeManager::ShowWardrobe(bool shown) {
  ShowField(!shown);
  window_->costumeView.object().SetActive(shown);
  window_->costumePanel.SetActive(shown);
}

void CostumeManager::EventGoodsRefresh() {
  const std::int64_t held = InventoryManager::instance().GetEtcItemCount(kHalloween.goods);
  window_->eventGoodsIcon.picture = IconOf(kHalloween.goods);
  window_->t_EventGoodsAmount.text = GameSystem::Comma_Set(static_cast<double>(held));
}

void CostumeManager::SelectCostume(Costume& costume) {
  if (currentCostume) currentCostume->selectFrame.Hide();
  // Set before ButtonRefresh, which reads the selected costume.
  currentCostume = &costume;
  costume.selectFrame.Show();

  const Costume_info& row = costume.costumeInfo;
  Window& window = *window_;
  window.t_Name.text = row.name;
  window.abilityIcon.picture = AbilityIcon(row.abilityType);
  window.t_AbilityName.text = Localize(NameOf(row.abilityType));
  // The bonus is stored in tenths of a percent: 15 stands for 1.5%.
  window.t_AbilityValue.text = text::ToText(row.ability / 10.0) + "%";
  window.limitedEditionBanner.SetActive(row.slug == kHarvestMoon.slug);
  window.halloweenLEBanner.SetActive(row.slug == kHalloween.slug);
  PutOn(window.costumeView.skin, row);
  ButtonRefresh();
}

// Exactly one of the five buttons is active: equip or unequip for an owned costume, otherwise
// store, ended sale or diamonds. A cost of 0 or less marks a costume sold in the store, and that
// is tested first, so an event costume needs a positive cost to show as one.
void CostumeManager::ButtonRefresh() {
  const Costume_info& row = currentCostume->costumeInfo;
  const bool inStore = !row.have && row.cost <= 0;
  const EventSale* sale = row.have || inStore ? nullptr : EventSaleOf(row);
  Window& window = *window_;
  window.equipButton.SetActive(row.have && !row.equip);
  window.unEquipButton.SetActive(row.have && row.equip);
  window.krwBuyButton.SetActive(inStore);
  window.endButton.SetActive(sale);
  window.eventCost.SetActive(sale);
  window.diaBuyButton.SetActive(!row.have && !inStore && !sale);

  window.t_DiaCost.text = window.t_EventCost.text = GameSystem::Comma_Set(row.cost);
  if (sale) window.eventCostIcon.picture = IconOf(sale->goods);
  if (!inStore) return;
  const auto* product = IAPManager::instance().GetProduct(row.slug);
  // Until the store lists the product, the button stays visible but cannot be pressed, and a
  // notice stands in place of the price.
  window.krwBuyButton.interactable = product != nullptr;
  window.t_KRWCost.text = product ? text::Grouped(product->price, 2) + " " + product->currencyCode
                                  : Localize("Costume_StoreClosed");
}

void CostumeManager::Buy() {
  const Costume_info& row = currentCostume->costumeInfo;
  if (row.have) return Toast("Costume_9");
  Confirm(Localize("Costume_7"), Localize("Costume_8", row.name), [this] { BuyOK(); });
}

void CostumeManager::BuyOK() {
  const Costume_info& row = currentCostume->costumeInfo;
  // Asked again, because the costume can have been granted while the question was open, and it
  // must not be paid for twice.
  if (row.have) return Toast("Costume_9");
  // The store takes over here; ownership comes later through Grant, once the product has been
  // paid.
  if (row.cost <= 0) return IAPManager::instance().OnPurchase(row.slug);

  // Each branch either takes the price or returns, so Grant below is reached with the costume paid
  // for.
  if (const EventSale* sale = EventSaleOf(row)) {
    if (!InventoryManager::instance().EtcItem_Decerease(sale->goods, row.cost, true))
      return Toast(sale->tooFew);
    EventGoodsRefresh();
  } else {
    GoodsManager& wallet = GoodsManager::instance();
    if (!wallet.Goods_Compare(Goods::Diamond, row.cost)) return Toast("Artifact_8");
    wallet.Goods_Decrease(Goods::Diamond, row.cost, true);
  }
  Grant(*currentCostume);
  Toast("Costume_10", row.name);
}

void CostumeManager::Grant(Costume& costume) {
  // Set first, because the redraws and the save after it read `have`. A costume granted by the
  // store need not be the selected one, which is the one that ButtonRefresh redraws for.
  costume.costumeInfo.have = true;
  costume.Refresh();
  ButtonRefresh();
  CostumeSave();
  AbilityManager::instance().SetAll();
}

void CostumeManager::Equip() {
  if (IsFighting() || QuestManager::instance().autoMove) return Toast("Costume_11");
  // Relies on the equip button, which shows only while the selected costume is owned and not worn.
  Wear(currentCostume);
  ButtonRefresh();
  SaveWorn();
}

void CostumeManager::UnEquip() {
  if (IsFighting()) return Toast("Costume_11");
  Wear(nullptr);
  ButtonRefresh();
  SaveWorn();
}

// Setting `equip` on every row in one pass keeps at most one costume worn. Nothing is saved here,
// because Init uses this to put on what it has just loaded; Equip and UnEquip call SaveWorn
// afterwards.
void CostumeManager::Wear(Costume* costume) {
  equipCostume = costume;
  for (Costume* listed : costumeList) {
    listed->costumeInfo.equip = listed == costume;
    listed->Refresh();
  }
  CharacterSkinManager& models = CharacterSkinManager::instance();
  const int gender = DataManager::instance().gender;
  models.DefaultSkinCheck(gender);
  costume ? PutOn(models, costume->costumeInfo) : models.CostumeRemove(gender);
}

void CostumeManager::SaveWorn() {
  DataManager& data = DataManager::instance();
  const int code = equipCostume ? equipCostume->costumeInfo.id : Look::kNoCostume;
  // The character's record and the save have to carry the same code, so both are written together.
  data.currentCharacter().costumeCode = code;
  storage::Save(data.characterSubSaveFile, kWornKey, code);
}

}  // namespace game
