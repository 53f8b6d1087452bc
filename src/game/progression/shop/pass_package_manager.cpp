/*
 * Builds the shop's pass page and runs its claims. Window reads the four passes from the paid
 * settings when the manager is constructed, and on the first frame Init fills each pass's buy row,
 * creates its steps and loads its two counters. Claiming a step or buying the pass raises one
 * counter, saves it and calls the group's Refresh. That call redraws the steps, which light the
 * group's dot again where one can be claimed, and then has the manager carry the dots out to the
 * tabs, the shop and the main menu. The two counters are the whole saved state of a pass, so their
 * meaning must stay as it is.
 */
#include "game/progression/shop/pass_package_manager.h"

#include <algorithm>

#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

const std::string& ShopFile() { return DataManager::instance().shopSaveFile; }

// A reward is a pair of item name and count. A name that matches no misc item throws, so a
// misspelt setting stops the loading instead of dropping the reward.
Etcitem_Info ReadReward(const json::Value& value) {
  const std::string& member = value[0].AsText();
  const auto item = MemberNamed<EtcItems>(member);
  if (!item) throw std::runtime_error("paid.json: no misc item is named " + member);
  return {*item, value[1].AsInt()};
}

std::vector<Etcitem_Info> ReadRewards(const json::Value& values) {
  std::vector<Etcitem_Info> rewards;
  for (const json::Value& value : values.items()) rewards.push_back(ReadReward(value));
  return rewards;
}

PassPackageGroup::Terms ReadTerms(const json::Value& pass) {
  PassPackageGroup::Terms terms{.productId = pass["product"].AsText(),
                                .nameKey = pass["name"].AsText(),
                                .icon = pass["icon"].AsText(),
                                .saveKey = pass["saveKey"].AsText(),
                                .freeSaveKey = pass["freeSaveKey"].AsText(),
                                .scenario = pass["scenario"].AsBool(),
                                .price = pass["price"].AsInt(),
                                .goods = ReadRewards(pass["goods"]),
                                .conditions = pass["conditions"].AsInts(),
                                .freeRewards = ReadRewards(pass["free"]),
                                .paidRewards = ReadRewards(pass["paid"])};
  // Init walks the conditions and uses the same index in both reward lists, so lists of unequal
  // length would be read past their end.
  if (terms.freeRewards.size() != terms.conditions.size() ||
      terms.paidRewards.size() != terms.conditions.size())
    throw std::runtime_error("paid.json: a pass needs a free and a paid reward for each of its conditions");
  return terms;
}

// Whole-number text with separators.
std::string Count(std::int64_t count) { return GameSystem::Comma_Set(static_cast<double>(count)); }

}  // namespace

// --- One step

PassPackageItem::PassPackageItem(ui::Widget& parent, std::string name, PassPackageGroup& group, bool free,
                                 int code, int conditionLevel, Etcitem_Info reward)
    : Button(parent, std::move(name), [this] { RewardButton(); }),
      group(group),
      free_(free),
      scenario(group.terms.scenario),
      code(code),
      conditionLevel(conditionLevel),
      reward(reward) {
  // The icon and texts are members with their own initializers, so they exist by the time the
  // constructor's body draws into them.
  Start();
}

void PassPackageItem::Start() {
  icon.Set(reward.type, reward.count);
  icon.interactable = false;
  // The step writes the count itself.
  icon.t_Count.Hide();
  t_Count.text = Count(reward.count);
  t_Name.text = Localize(EtcItemDB::instance().Row(reward.type).localizeKey);
  t_Level.text = std::to_string(conditionLevel);
  // The place is written on the paid track only. A free step has the same condition, but hides the
  // text, its frame and its gauge.
  t_Level.SetActive(!free_);
  levelFrame.SetActive(!free_);
  levelGage.SetActive(!free_);
}

int PassPackageItem::Progress() const {
  return scenario ? QuestManager::instance().currentMainQuest : LevelSystem::instance().level;
}

// Free codes start at 0 and paid codes at 1, so an unbought pass, whose count is 0, matches no
// paid step.
int PassPackageItem::Counter() const { return free_ ? group.freeCount : group.count; }

// Relies on the group's Refresh having hidden the dot first: a step only ever lights it. Both
// frames start hidden, and an unreached step leaves them as they are.
void PassPackageItem::Refresh() {
  const bool reached = Progress() >= conditionLevel;
  if (!reached) {
    icon.tint = t_Count.tint = t_Name.tint = kGrey;
    if (!free_) {
      t_Level.tint = levelFrame.tint = kGrey;
      levelGage.Hide();
    }
  } else {
    if (!free_) {
      t_Level.tint = levelFrame.tint = engine::kWhite;
      levelGage.Show();
    }
    // With freeCount 2, the free steps 0 and 1 are claimed and step 2 is next. With count 3, the
    // paid codes 1 and 2 are claimed and 3 is next.
    if (code == Counter()) {
      icon.tint = t_Count.tint = t_Name.tint = engine::kWhite;
      rewardFrame.Show();
      clearFrame.Hide();
      group.alert.Show();
    } else {
      // Reached but not next: either claimed already, which shows the clear frame, or waiting for
      // an earlier step, which shows no frame at all.
      icon.tint = t_Count.tint = t_Name.tint = kGrey;
      rewardFrame.Hide();
      clearFrame.SetActive(code < Counter());
    }
  }
  if (!free_) lockMark.SetActive(group.count <= 0);
}

// Steps are claimed strictly in order. Any step but the next one, a step not reached yet, and each
// paid step of an unbought pass only open the item's details.
void PassPackageItem::RewardButton() {
  if (Counter() != code || Progress() < conditionLevel) return icon.DetailOpen();
  GameSystem::instance().EnjoyRequestOpen();
  InventoryManager::instance().EtcItem_Incerease(reward.type, reward.count, true);
  // A reference, so that the increment changes the group's own counter. The save key below must be
  // picked by the same test, or one track would overwrite the other's progress.
  int& counter = free_ ? group.freeCount : group.count;
  ++counter;
  storage::Save(ShopFile(), free_ ? group.terms.freeSaveKey : group.terms.saveKey, counter);
  // The whole group is redrawn, since the claim changes this step and may make the following one
  // claimable.
  group.Refresh();
  Toast(scenario ? "Shop_98" : "Shop_99", conditionLevel);
  LogManager::InsertLog(scenario ? "시나리오 패스 보상" : "성장 패스 보상",
                        {{scenario ? "조건 시나리오" : "조건 레벨", conditionLevel},
                         {"아이템", EtcItemDB::instance().Row(reward.type).localizeKey},
                         {"아이템 수량", reward.count}});
}

// --- One pass

PassPackageGroup::PassPackageGroup(ui::Widget& parent, std::string name, Terms terms)
    : Panel(parent, std::move(name), ui::kHidden), terms(std::move(terms)) {}

// Has to run before the pass can be sold, as Buy mails the goods of the record that is filled
// here.
void PassPackageGroup::Init() {
  // The misc items are there by now, which the steps' pictures and names need.
  record.name = Localize(terms.nameKey);
  record.localizeName = record.name;
  record.available = true;
  record.giveItem = terms.goods;
  record.icon = terms.icon;
  record.consomeItem = {EtcItems::KRW, terms.price};
  // The buy row looks up its price and starts the purchase by limitSaveKey, so this has to be the
  // store's product id.
  record.limitSaveKey = terms.productId;
  record.product_slug = terms.productId;
  // Emptied first, so that a second call does not add the steps twice.
  freePassItems.Clear();
  passItems.Clear();
  for (int step = 0; step < static_cast<int>(terms.conditions.size()); ++step) {
    const int condition = terms.conditions[step];
    freePassItems.Add(*this, true, step, condition, terms.freeRewards[step]);
    // The paid codes are one higher than the free ones because the purchase itself takes count
    // from 0 to 1, which makes the first paid step the next one.
    passItems.Add(*this, false, step + 1, condition, terms.paidRewards[step]);
  }

  // A counter above 0 is kept as it stands in memory. A key that was never saved reads as 0,
  // meaning not bought or nothing claimed.
  if (count == 0) count = storage::Load(ShopFile(), terms.saveKey, 0);
  if (freeCount == 0) freeCount = storage::Load(ShopFile(), terms.freeSaveKey, 0);
  // A pass is bought once, which its own marker shows.
  product.t_Limit.Hide();
  // The row keeps a pointer to the record and draws from it at once, so the record is filled
  // before this call. It leaves a hidden limit text alone, which is why that text is hidden first.
  product.Initialized(record);
  Refresh();
}

void PassPackageGroup::Refresh() {
  // Put out before the steps are redrawn, because they can only light it. Without this the dot
  // would stay on after the last claim.
  alert.Hide();
  if (count > 0 && product.buyButton.active()) {
    product.buyButton.Hide();
    lockButton.Show();
  }
  for (PassPackageItem& step : passItems) step.Refresh();
  for (PassPackageItem& step : freePassItems) step.Refresh();
  PassPackageManager::instance().AlertRefresh();
}

void PassPackageGroup::CountSave() { storage::Save(ShopFile(), terms.saveKey, count); }

// To be called once for each purchase. Every call raises count by 1, and on a pass already bought
// that would pass over a paid step without its reward.
void PassPackageGroup::Buy() {
  PostManager& posts = PostManager::instance();
  for (const Etcitem_Info& give : record.giveItem)
    posts.AddLocalPostTransaction(record.name, Code(give.type), give.count);
  // Sent once, after all the goods have been added to the mail.
  posts.LocalPostSync();
  ++count;
  CountSave();
  Refresh();
}

// --- The window

// The passes are a page of the shop, which its pass tab shows; the main menu has a button that leads there.
struct PassPackageManager::Window {
  explicit Window(PassPackageManager& manager) : manager(manager) {
    // Reached through the shop's own tab, the page shows a pass rather than nothing.
    page.onShown = [this] {
      // Selects the first pass only if no tab is on, so a page shown again keeps the pass that was
      // last looked at.
      if (std::ranges::none_of(tabList, &TapMenu::on)) tabs.TapSelect(tabList[0]);
    };
  }

  static PassPackageGroup::Terms Pass(int index) {
    return ReadTerms(content::Settings("paid")["passes"][index]);
  }

  // The members are built in this order and depend on it: the tabs and passes need their parent
  // panels, and each entry of tabList takes the address of its pass.
  PassPackageManager& manager;
  MenuEntry entry{"passes", [this] { manager.Open(); }};
  ui::Panel page{ShopManager::instance().passPage, "book", "progression/paid/Passes.qml"};
  TapMenuGroup tabs{page, "tabs"};
  ui::Panel pages{page, "pages"};
  PassPackageGroup passes[4]{{pages, "grow1", Pass(0)},
                             {pages, "grow2", Pass(1)},
                             {pages, "grow3", Pass(2)},
                             {pages, "scenario", Pass(3)}};
  TapMenu tabList[4]{{tabs, "grow1", &passes[0]},
                     {tabs, "grow2", &passes[1]},
                     {tabs, "grow3", &passes[2]},
                     {tabs, "scenario", &passes[3]}};
};

// The public references point into the window, so window_ has to be built before them, and they
// are valid only as long as it lives.
PassPackageManager::PassPackageManager()
    : window_(std::make_unique<Window>(*this)),
      growPackage(window_->passes[0]),
      growPackage_2(window_->passes[1]),
      growPackage_3(window_->passes[2]),
      scenarioPass(window_->passes[3]),
      passMainAlert(window_->entry.alert) {}

// Defined here, where Window is a complete type, which the unique_ptr needs in order to delete it.
PassPackageManager::~PassPackageManager() = default;

void PassPackageManager::OnFirstFrame() {
  for (PassPackageGroup& pass : window_->passes) pass.Init();
}

// Null tells the caller that the id belongs to something other than a pass.
PassPackageGroup* PassPackageManager::PassOf(std::string_view productId) {
  for (PassPackageGroup& pass : window_->passes) {
    if (pass.terms.productId == productId) return &pass;
  }
  return nullptr;
}

void PassPackageManager::PriceRefresh() {
  for (PassPackageGroup& pass : window_->passes) pass.product.PriceRefresh();
}

// One claimable step in any pass lights the outer dots, while each tab's dot follows its own pass.
// The tabs and the passes must therefore keep the same order.
void PassPackageManager::AlertRefresh() {
  const bool lit = std::ranges::any_of(window_->passes, &PassPackageGroup::Alerting);
  for (int tab = 0; tab < 4; ++tab) window_->tabList[tab].alert.SetActive(window_->passes[tab].Alerting());
  ShopManager& shop = ShopManager::instance();
  shop.tap[ShopManager::kPassTab].alert.SetActive(lit);
  shop.entry.SetAlert(lit);
  window_->entry.SetAlert(lit);
}

void PassPackageManager::Open(int tab) {
  ShopManager& shop = ShopManager::instance();
  shop.Open();
  shop.SelectTab(ShopManager::kPassTab);
  // Selected last, so that the first pass, which the page may pick for itself when it is shown,
  // does not replace the one asked for. The index must be 0 to 3.
  window_->tabs.TapSelect(window_->tabList[tab]);
}

}  // namespace game
