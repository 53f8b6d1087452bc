/*
 * Manages the choice of a companion, its window and its presence in the field. CharacterSelect
 * only changes which slot the window shows; Participation and UnParticipation change the companion
 * itself, save it through Choose and apply it through SoliderSet. Qualifies guards selection and
 * joining, because a slot may be empty, too low in level or the one being played. On the first
 * frame the saved choice is checked again before it is put into the field.
 */
#include "game/combat/companion/soldier_manager.h"

#include "game/characters/level/level_limit_item.h"
#include "game/characters/looks/character_skin_controller.h"
#include "game/combat/companion/soldier_slot.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/player/player_view_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/widgets/soft_bar.h"
#include "game/social/profile/other_item_slot.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr const char* kSaveKey = "ParticipationSoldier";
const engine::Vec3 kBesidePlayer{0, 0, -1.5f};
constexpr float kFirstYaw = 70;
// When the same character is selected again, by class.
constexpr std::array<std::optional<float>, kMemberCount<PlayerClass>> kRepeatYaw{73.0f, std::nullopt, 62.0f,
                                                                                 62.0f};

// Returns a reference into DataManager, so what CharacterSelect writes through it changes the
// shared summary. at() throws on a bad slot, so callers check the range first.
DataManager::Character_Info& Summary(int slot) { return DataManager::instance().characters.at(slot); }

PlayerClass ClassOf(int slot) { return static_cast<PlayerClass>(Summary(slot)._class); }

// A character that has never been played has no saved totals.
void TakeTotals(Ability& ability, const DataManager::Character_Info& summary) {
  using enum Item_Ability_Type;
  ability.total_Ability = summary.abilitys;
  // Zero vitality marks totals that were never saved. The array is then cleared before the
  // starting values go in, so nothing from the summary mixes with them.
  if (ability.Total(체력) != 0) return;
  ability.total_Ability = {};
  ability.total_Ability[Code(공격력)] = 100;
  ability.total_Ability[Code(체력)] = 1000;
  ability.total_Ability[Code(마나)] = 1000;
  ability.total_Ability[Code(치명확률)] = 50;
  ability.total_Ability[Code(치명공격력)] = 1000;
  ability.attack_Speed = 1;
}

}  // namespace

// Holds the window, its preview and the health bars. Members are initialised in the order they are
// declared, and later ones take earlier ones as parents or arguments: `manager` before `preview`,
// `entry` before `levelLimit`, `window` before its children. Reordering them would hand out
// references to widgets not yet built.
struct SoldierManager::Screens {
  explicit Screens(SoldierManager& manager) : manager(manager) {
    for (int slot = 0; slot < kSlotCount; ++slot) soldierSlots.Add(slot);
    t_SoldierNickname.markup = false;
    healthBar.blinks = true;
    window.blocking = true;
    preview.ShowIn(viewport);
    preview.model.SetActive(false);
  }

  SoldierManager& manager;
  PlayerViewManager& preview = manager.object().AddChildWith<PlayerViewManager>("SoldierView");

  MenuEntry entry{"soldier", [this] { manager.Open(); }};
  LevelLimitItem levelLimit{entry, LimitLevelType::레벨, CombatSettings("companion")["levelLimit"].AsInt()};

  ui::Panel window{GameSystem::instance().soldierCanvas, "soldier", "combat/Companion.qml", ui::kHidden};
  ui::Button closeButton{window, "close", [this] { manager.Close(); }};
  ui::List<SoldierSlot> soldierSlots{window, "slots"};
  ui::Text notCharacter{window, "notCharacter"};
  ui::Panel beCharacter{window, "beCharacter"};
  ui::Viewport viewport{beCharacter, "view"};
  OtherEquipment equipItems{beCharacter, "equipment"};
  ui::Text t_CombatPower{beCharacter, "t_CombatPower"};
  ui::Button participationButton{beCharacter, "join", [this] { manager.Participation(); }};
  ui::Button unpartiButton{beCharacter, "leave", [this] { manager.UnParticipation(); }};

  ui::Panel soldierBars{GameSystem::instance().infomationLeftBar, "companion", "combat/CompanionBars.qml",
                        ui::kHidden};
  ui::Text t_SoldierNickname{soldierBars, "t_SoldierNickname"};
  SoftBar healthBar{soldierBars, "health"};
  SoftBar manaBar{soldierBars, "mana"};
};

// The bars inside Screens are passed to the soldier, so screens_ must be declared before `soldier`
// in the header; the order of this list alone would not ensure it. The soldier starts switched off
// until SoliderSet finds a participant.
SoldierManager::SoldierManager()
    : screens_(std::make_unique<Screens>(*this)),
      limitLevel(CombatSettings("companion")["limitLevel"].AsInt()),
      soldier(object().AddChildWith<SoldierController>("Soldier", screens_->healthBar, screens_->manaBar)) {
  soldier.object().SetActive(false);
  PlayerController::instance().soldier = soldier;
  GameSystem::instance().soldierCanvas.enabled = false;
}

SoldierManager::~SoldierManager() = default;

// The range test comes first because Summary throws on a slot outside the list. The level limit is
// inclusive.
bool SoldierManager::Qualifies(int slot) const {
  return slot >= 0 && slot < kSlotCount && slot != DataManager::instance().currentSlotNumber &&
         !Summary(slot).name.empty() && Summary(slot).level >= limitLevel;
}

void SoldierManager::OnFirstFrame() {
  for (SoldierSlot& entry : screens_->soldierSlots) {
    const bool offered = Qualifies(entry.slotNumber);
    entry.Set(offered ? Summary(entry.slotNumber) : DataManager::Character_Info{});
    // The last qualifying slot wins: if 0 and 2 qualify, 2 is selected. If none does,
    // currentSoldier keeps its earlier value, which is why it is tested again below.
    if (offered) currentSoldier = entry.slotNumber;
  }
  screens_->notCharacter.text = Localize("Combat_NoCompanion", limitLevel);
  screens_->notCharacter.SetActive(!Qualifies(currentSoldier));
  screens_->beCharacter.SetActive(Qualifies(currentSoldier));

  const DataManager& data = DataManager::instance();
  participationSoldier = storage::Load(data.characterSubSaveFile, kSaveKey, kNobody);
  // A saved companion may no longer count, for instance when it is the character now being played.
  // The choice is then cleared in the save as well, so it does not come back at the next start.
  if (Qualifies(participationSoldier) && data.SlotExists(participationSoldier)) {
    currentSoldier = participationSoldier;
  } else if (participationSoldier != kNobody) {
    Choose(kNobody);
  }
  // Returns without effect when no slot qualifies. SoliderSet still runs afterwards and refreshes
  // the marks in that case.
  CharacterSelect(currentSoldier);
  SoliderSet();
}

void SoldierManager::Open() {
  // Opening twice would push a second Close onto the back stack, so an open window is left alone.
  if (on || !screens_->levelLimit.Admits()) return;
  CloseMainMenu();
  SwitchToWindow(true);
  CharacterSelect(currentSoldier);
  BackStack::PushBackStack(this, &SoldierManager::Close);
}

void SoldierManager::Close() {
  SwitchToWindow(false);
  BackStack::NormalPopBackStack(this, &SoldierManager::Close);
}

void SoldierManager::SwitchToWindow(bool open) {
  on = open;
  SwitchWholeScreen(GameSystem::instance().soldierCanvas, open);
  screens_->window.SetActive(open);
  screens_->preview.model.SetActive(open);
}

void SoldierManager::CharacterSelect(int slot) {
  if (!Qualifies(slot)) return;
  PlayerViewManager& preview = screens_->preview;
  // Compared before currentSoldier is overwritten. A new slot turns the model to 70; the same slot
  // again takes the angle of its class, and a class without one keeps the present angle.
  if (slot != currentSoldier) {
    preview.SetYaw(kFirstYaw);
  } else if (const std::optional<float> yaw = kRepeatYaw.at(Code(ClassOf(slot)))) {
    preview.SetYaw(*yaw);
  }
  currentSoldier = slot;
  RefreshMarks();

  const Look look = Look::Of(slot);
  // The summary is brought up to date with the look just read.
  Summary(slot).s_items = look.equipItemData;
  Summary(slot).wingView = look.wingView;
  EquipItemSet(look.equipItemData);
  CharacterViewSet(slot);
}

void SoldierManager::EquipItemSet(const std::string& records) {
  equipItemList = screens_->equipItems.Wear(records);
}

void SoldierManager::CharacterViewSet(int slot) {
  screens_->t_CombatPower.text = GameSystem::TranslateNumber(static_cast<double>(Summary(slot).combatpower));
  screens_->preview.skin.Dress(Look::Of(slot));
  screens_->preview.AnimSetting(ClassOf(slot));
}

void SoldierManager::SoliderViewSet(int slot) { soldier.skin.Dress(Look::Of(slot)); }

void SoldierManager::RefreshMarks() {
  for (SoldierSlot& entry : screens_->soldierSlots) {
    // currentSoldier can name a slot that does not qualify, so equality alone is not enough to
    // light it.
    entry.light_GO.SetActive(entry.slotNumber == currentSoldier && Qualifies(currentSoldier));
    entry.participationMark.SetActive(entry.slotNumber == participationSoldier);
  }
  // Exactly one of the two buttons shows: leave when the selected slot is the companion, join
  // otherwise.
  screens_->participationButton.SetActive(currentSoldier != participationSoldier);
  screens_->unpartiButton.SetActive(currentSoldier == participationSoldier);
}

void SoldierManager::Participation() {
  // Checked here too, since currentSoldier may hold a slot that never passed CharacterSelect.
  if (!screens_->levelLimit.Admits() || !Qualifies(currentSoldier)) return;
  Choose(currentSoldier);
  SoliderSet();
}

void SoldierManager::UnParticipation() {
  Spawner::instance().SoldierBackWaypoint();
  Choose(kNobody);
  SoliderSet();
}

// Keeps the value in memory and the saved one equal. It touches neither the marks nor the field,
// so a call has to be followed by SoliderSet, as all callers here do.
void SoldierManager::Choose(int slot) {
  participationSoldier = slot;
  storage::Save(DataManager::instance().characterSubSaveFile, kSaveKey, slot);
}

// Brings the bars, the marks and the soldier in line with participationSoldier. It is also called
// when the companion is unchanged, and then rebuilds and places it anew.
void SoldierManager::SoliderSet() {
  RefreshMarks();
  const bool present = participationSoldier != kNobody;
  screens_->soldierBars.SetActive(present);
  soldier.object().SetActive(present);
  // The old target is dropped and movement stopped whether the companion joins or leaves, so
  // neither carries over to the next one.
  soldier.DropTarget();
  soldier.StandStill();
  if (!present) return;

  const DataManager::Character_Info& summary = Summary(participationSoldier);
  TakeTotals(soldier.ability, summary);
  soldier.ability.DefaultInit();
  soldier.ability.SetDamage();
  SoliderViewSet(participationSoldier);
  const engine::Object& player = PlayerController::instance().object();
  // The offset is added along the world axes and does not turn with the player: from (4, 0, 10)
  // the companion is placed at (4, 0, 8.5), whichever way the player faces.
  soldier.Place(player.position() + kBesidePlayer, player.rotation());
  soldier.AnimSet(ClassOf(participationSoldier));
  screens_->t_SoldierNickname.text = Localize("Soldier_4") + summary.name;
}

}  // namespace game
