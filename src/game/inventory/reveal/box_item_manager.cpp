/*
 * Turns lists of things already granted into the tiles, header and sound of one shared pop-up. The
 * views clear it, add a tile per entry, set the header and then call Play, which starts the
 * reveal. As they share the pop-up, a new view cuts short whatever is on show. Taps beside the
 * tiles come back through Close, which may also bring up the auto-equip tutorial.
 */
#include "game/inventory/reveal/box_item_manager.h"

#include "game/characters/artifacts/artifact_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/reward_reveal.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/localization/localize.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/world/map_db.h"

namespace game {
namespace {

constexpr const char* couponSprite = "icon/ticket/gold";
constexpr const char* postSprite = "icon/envelope/bone";
constexpr const char* syntheticSprite = "icon/magic-swirl/holy";
constexpr const char* questSprite = "icon/scroll-unfurled/gold";
constexpr const char* itemSpawnSprite = "icon/magic-portal/purple";

constexpr const char* kBoxSound = "box_open";
constexpr const char* kRewardSound = "ui_reward";
constexpr const char* kSummonSound = "great_success";
constexpr const char* kHatchSound = "hatch";

using TileSetter = void (Box_Item::*)(int code, std::int64_t count);

// Eggs, pets and artifacts have setters of one signature, so a member pointer lets them share this
// loop. Clear has to come first, since it empties the list as well as ending a running reveal.
void Fill(RewardReveal& reveal, const std::vector<Materials>& entries, TileSetter set) {
  reveal.Clear();
  for (const Materials& entry : entries) (reveal.box_Items.Add().*set)(entry.code, entry.count);
}

}  // namespace

BoxItemManager::BoxItemManager()
    : popup(std::make_unique<RewardReveal>("reveal", "ItemBox_0", "ItemBox_6", [this] { Close(); })) {}

// Defined here, where RewardReveal is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
BoxItemManager::~BoxItemManager() = default;

void BoxItemManager::ShowSource(EtcBoxType type, const ErcItem_info* box) {
  switch (type) {
    case EtcBoxType::재료상자:
      // Only a material box takes its header from a row. With a null `box` the header keeps what
      // it had, as Clear does not reset it. The other sources use grade 0.
      if (box) popup->SetHeader(Code(box->grade), box->image, box->name);
      break;
    case EtcBoxType::쿠폰:
      popup->SetHeader(0, couponSprite, Localize("ItemBox_1"));
      break;
    case EtcBoxType::우편:
      popup->SetHeader(0, postSprite, Localize("ItemBox_2"));
      break;
    case EtcBoxType::퀘스트:
      popup->SetHeader(0, questSprite, Localize("신의 힘 퀘스트"));
      break;
    case EtcBoxType::미션:
      popup->SetHeader(0, questSprite, Localize("미션"));
      break;
  }
}

void BoxItemManager::AddItemView(const std::vector<Item*>& addItems, const ErcItem_info* box) {
  popup->Clear();
  for (Item* piece : addItems) popup->box_Items.Add().Set(*piece);
  if (box) {
    ShowSource(EtcBoxType::재료상자, box);
  } else {
    // A null `box` means a summon, which has its own header and, below, its own sound.
    popup->SetHeader(0, itemSpawnSprite, Localize("장비 소환"));
  }
  popup->Play(box ? kBoxSound : kSummonSound);
}

void BoxItemManager::AddEtcItemView(EtcBoxType type, const std::vector<Materials>& addItems,
                                    const ErcItem_info* box) {
  popup->Clear();
  // This must stay a reference: Set_Etc keeps the address of the row, and a tap reads it long
  // after this call has returned. `entry.code` is the index of the row.
  std::vector<ErcItem_info>& rows = EtcItemDB::instance().etcItems_info;
  for (const Materials& entry : addItems) popup->box_Items.Add().Set_Etc(rows.at(entry.code), entry.count);
  ShowSource(type, box);
  popup->Play(box ? kBoxSound : kRewardSound);
}

void BoxItemManager::AddEggView(EtcBoxType type, const std::vector<Materials>& addItems,
                                const ErcItem_info* box) {
  Fill(*popup, addItems, &Box_Item::Set_Egg);
  // The test rests on the order of the enumerators: box, coupon and mail are 0 to 2 and set a
  // header here, quest and mission are 3 and 4 and do not.
  if (type <= EtcBoxType::우편) ShowSource(type, box);
  popup->Play(box ? kBoxSound : kRewardSound);
}

void BoxItemManager::AddPetView(int eggCode, const std::vector<Materials>& addPets) {
  Fill(*popup, addPets, &Box_Item::Set_Pet);
  const mapTheme& theme = MapDB::instance().mapThemes.at(eggCode);
  popup->SetHeader(Code(theme.eggGrade), theme.egg_Icon, Localize("ItemBox_3", theme.name));
  popup->Play(kHatchSound);
}

void BoxItemManager::SyntheticPetView(const std::vector<Materials>& addPets) {
  Fill(*popup, addPets, &Box_Item::Set_Pet);
  // The first pet gives the header its grade. With an empty list `at(0)` throws, after the pop-up
  // has already been cleared.
  const Pet& first = PetDB::instance().pets.at(addPets.at(0).code);
  popup->SetHeader(Code(first.grade), syntheticSprite, Localize("ItemBox_5"));
  popup->Play(kSummonSound);
}

void BoxItemManager::AddArtifactView(const std::vector<Materials>& addArtifacts) {
  Fill(*popup, addArtifacts, &Box_Item::Set_Artifact);
  popup->SetHeader(Code(ItemGrade::SSS), ArtifactManager::artifactIcon, Localize("ItemBox_4"));
  popup->Play(kSummonSound);
}

void BoxItemManager::Close() {
  // True comes back only from the call that begins the fade. A tap that skips the reveal, or one
  // during the fade, ends here, so the tutorial is not raised early or twice for one closing.
  if (!popup->Close()) return;
  const QuestManager& quests = QuestManager::instance();
  if (quests.currentMainQuest == QuestManager::kBoxQuest &&
      quests.CurrentMainQuest()->questStatus == QuestStatus::퀘스트완료) {
    InventoryManager::instance().autoEquipTutorial.Show();
  }
}

}  // namespace game
