/*
 * Keeps the eggs of each map theme, hatches them into pets and opens egg boxes. Each change of a
 * count here goes through ChangeEggs, which brings the theme's record, the list of held themes,
 * the save file, the tile and the alert into step. Hatching and AllHatching check the quest, the
 * incubators and the eggs, then share Hatch, which spends both and adds the pets. currentViewCode
 * is the theme that the page shows and that hatching works on.
 */
#include "game/characters/pets/egg_manager.h"

#include <algorithm>

#include "game/characters/pets/egg_boxes.h"
#include "game/characters/pets/egg_page.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_stage.h"
#include "game/characters/pets/pet_window.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/quests/quest_count.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/world/map_db.h"
#include "platform/engine/random.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// A reference into the shared map table, so a write to eggCount through it changes the one record
// that all readers here use.
mapTheme& ThemeOf(int code) { return MapDB::instance().mapThemes.at(code); }

const ErcItem_info& Incubators() { return EtcItemDB::instance().Row(EtcItems::부화기); }

PetWindow& Window() { return *PetManager::instance().window; }

void DrawEgg(PetCard& card, const mapTheme& theme) {
  card.Draw(Code(theme.eggGrade), theme.egg_Icon, Localize("Pet_1", theme.name));
  card.t_Count.text = HeldText(theme.eggCount);
}

// Until the quest that teaches it has been accepted.
bool HatchingLocked() {
  return MainQuestDB::instance().mainQuestList.at(QuestManager::kPetQuest).questStatus == QuestStatus::퀘스트;
}

}  // namespace

// The code is stored first, because Refresh finds the theme's record by it.
void EggSlot::Set(const mapTheme& theme) {
  mapThemeCode = theme.theme_id;
  Refresh();
}

void EggSlot::Refresh() {
  DrawEgg(card, ThemeOf(mapThemeCode));
  SetActive(ThemeOf(mapThemeCode).eggCount > 0);
}

void EggSlot::Selected() {
  EggManager::instance().ViewChange(mapThemeCode);
  // ViewChange moves only the frame, the code and the stage, so the details must be drawn
  // afterwards from the new code.
  EggManager::instance().Refresh();
}

// The page is laid over the pet window, so PetManager and its window must exist before this
// manager is made.
EggManager::EggManager() : page_(new EggPage{Window().eggPage, Overlays()}) {
  page_->hatchButton.onClick = [this] { Hatching(); };
  page_->hatchAllButton.onClick = [this] { AllHatching(); };
  page_->incubators.onClick = [] { GoodsManager::instance().HyperLink(EtcItems::부화기); };
  page_->detailCloseButton.onClick = [this] { CloseDetails(); };
}

// Defined here, where EggPage is a complete type, as its unique_ptr needs in order to delete it.
EggManager::~EggManager() = default;

void EggManager::OnCreated() {
  for (const mapTheme& theme : MapDB::instance().mapThemes) {
    EggSlot& slot = page_->egg_Bag.Add();
    // Each new tile goes to the front, so the bag shows the last theme first. eggList keeps the
    // table's order, since it is indexed by theme code.
    page_->egg_Bag.Move(page_->egg_Bag.size() - 1, 0);
    slot.Set(theme);
    eggList.push_back(&slot);
    if (theme.eggCount > 0) haveEggList.push_back(&slot);
  }
  eggCount = static_cast<int>(haveEggList.size());
}

void EggManager::ChangeEggs(int code, int change) {
  mapTheme& theme = ThemeOf(code);
  EggSlot* slot = eggList.at(code);
  // Tested before the change, so a theme joins the list only when it had no eggs: 0 + 3 adds it, 2
  // + 1 leaves the list alone, and 3 - 3 removes it below.
  if (theme.eggCount <= 0) haveEggList.push_back(slot);
  theme.eggCount += change;
  if (theme.eggCount <= 0) std::erase(haveEggList, slot);
  eggCount = static_cast<int>(haveEggList.size());
  storage::Save(DataManager::instance().petSaveFile, "Egg_" + std::to_string(code), theme.eggCount);
  slot->Refresh();
  // Comes last, as the alert depends on the new eggCount.
  AlertRefresh();
}

void EggManager::EggAddWithCode(int eggCode, int count) { ChangeEggs(eggCode, count); }

void EggManager::EggAdd() { ChangeEggs(engine::RandomInt(0, static_cast<int>(eggList.size())), 1); }

void EggManager::EggAddByBox(const ErcItem_info& box, int count) {
  const std::vector<Materials> eggs = DrawEggs(box, count);
  // The eggs are already drawn but not yet given, so an item that is no egg box costs nothing, and
  // boxes that cannot be taken yield nothing.
  if (eggs.empty() || !InventoryManager::instance().EtcItem_Decerease(box._enum, count, true)) return;
  for (const Materials& entry : eggs) ChangeEggs(entry.code, static_cast<int>(entry.count));
  BoxItemManager::instance().AddEggView(EtcBoxType::재료상자, eggs, &box);
}

void EggManager::Hatching() {
  if (HatchingLocked()) return Toast("Additional_330");
  if (Incubators().count <= 0) {
    Toast("Pet_5");
  } else if (ThemeOf(currentViewCode).eggCount <= 0) {
    Toast("Pet_4");
  } else {
    Hatch(1);
  }
  // Any press that gets past the quest lock moves the tutorial on, even if it hatched nothing.
  if (QuestManager::instance().currentMainQuest == QuestManager::kPetQuest) {
    PetManager::instance().hatchingTutorial.Hide();
    PetManager::instance().managementTutorial.Show();
  }
}

void EggManager::AllHatching() {
  if (HatchingLocked()) return Toast("Additional_330");
  // The scarcer of the two sets the number: 5 incubators and 8 eggs hatch 5.
  const auto count = std::min<std::int64_t>(Incubators().count, ThemeOf(currentViewCode).eggCount);
  if (count <= 0) return Toast("Pet_3");
  Hatch(static_cast<int>(count));
}

// The callers have made sure that there are at least this many incubators and eggs; it is not
// checked again here.
void EggManager::Hatch(int count) {
  const int code = currentViewCode;
  // Incubators go before the eggs, because ChangeEggs ends by refreshing the alert, which reads
  // the incubator count.
  InventoryManager::instance().EtcItem_Decerease(EtcItems::부화기, count, true);
  PetManager::instance().PetAddRandom(code, count);
  ChangeEggs(code, -count);
  QuestCount::Hatch(code, count);
  AchivementManager::instance().AchivementCount(AchivementCategorie::소환수부화, count, true);

  Window().stage.Celebrate("egg_hatch");
  HachingMachineCountRefresh();
  // The view stays while the theme has eggs. When the last one is hatched its tile is hidden, so
  // another theme has to be selected.
  if (ThemeOf(code).eggCount > 0) {
    Refresh();
  } else {
    FirstEggSelect();
  }
}

void EggManager::AlertRefresh() {
  const bool lit = Incubators().count > 0 && eggCount > 0;
  Window().eggTab.alert.SetActive(lit);
  Window().entry.SetAlert(lit);
}

void EggManager::FirstEggSelect() {
  // Searches by theme code, so the lowest theme with eggs is selected, although its tile stands
  // last among those shown.
  if (const auto first = std::ranges::find_if(eggList, &EggSlot::active); first != eggList.end()) {
    (*first)->Selected();
  } else {
    // With no eggs at all, currentViewCode keeps its old value. Refresh then hides the details and
    // shows the empty mark.
    Window().stage.ViewEgg(PetStage::kNone);
    Refresh();
  }
  HachingMachineCountRefresh();
}

void EggManager::ViewChange(int code) {
  // Hiding comes before showing, so that selecting the theme already in view leaves its frame on.
  eggList.at(currentViewCode)->selectFrame.Hide();
  eggList.at(code)->selectFrame.Show();
  currentViewCode = code;
  Window().stage.ViewEgg(code);
}

void EggManager::Refresh() {
  page_->eggDetails.SetActive(eggCount > 0);
  page_->noEggMark.SetActive(eggCount <= 0);
  const mapTheme& theme = ThemeOf(currentViewCode);
  DrawEgg(page_->viewed, theme);
  page_->t_Descript.text = Localize("Pet_0", theme.name);
}

void EggManager::HachingMachineCountRefresh() {
  page_->incubatorIcon.picture = Incubators().image;
  page_->t_HachingMachineCount.text = GameSystem::Comma_Set(static_cast<double>(Incubators().count));
}

void EggManager::OpenDetails(int eggCode) {
  const mapTheme& theme = ThemeOf(eggCode);
  DrawEgg(page_->detailCard, theme);
  // A detail pop-up has the backgrounds of the items' details.
  page_->detailCard.background.picture =
      InventoryManager::instance().background_Images.at(Code(theme.eggGrade));
  // Replaces the count text that DrawEgg has just set, so it must follow that call, as must the
  // background above.
  page_->detailCard.t_Count.text = GameSystem::Comma_Set(theme.eggCount);
  page_->d_Descript.text = Localize("Pet_2", theme.name);
  page_->detailPopup.Open();
  BackStack::PushBackStack(this, &EggManager::CloseDetails);
}

void EggManager::CloseDetails() {
  page_->detailPopup.Close();
  // Names the same object and method that OpenDetails pushed, so the two calls must be changed
  // together.
  BackStack::NormalPopBackStack(this, &EggManager::CloseDetails);
}

}  // namespace game
