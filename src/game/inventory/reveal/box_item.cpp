/*
 * Fills one reveal tile and turns it from transparent to fully drawn. A setter records what the
 * tile holds and hands grade, picture, name and count to the shared Draw; Select later reads those
 * records to pick the details window. The setters do not reset each other's records, so they count
 * on a freshly added tile. Animation runs the timed reveal, and AnimationExit jumps to its end
 * state from wherever it stands.
 */
#include "game/inventory/reveal/box_item.h"

#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/pets/egg_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/world/map_db.h"

namespace game {
namespace {

constexpr const char* itemSound = "ui_coin";
constexpr const char* kRareSound = "drop_rare";
constexpr int kLowestRareGrade = 3;

constexpr float kFadeInSeconds = 0.2f;
constexpr float kFlashAlpha = 0.9f;
constexpr float kShineSeconds = 0.5f;
constexpr float kFlashOutSeconds = 0.2985f;
constexpr float kPunch = -0.025f;

}  // namespace

Box_Item::Box_Item(ui::Widget& parent, std::string name)
    : Button(
          parent, std::move(name), [this] { Select(); }, ui::kHidden) {
  // Showing the tile is not enough to see it: the list can make it active early, yet its face
  // stays transparent until TurnUp or AnimationExit raises the alpha.
  for (ui::Widget* part : Face()) part->alpha = 0;
  effect.alpha = 0;
  effect.fill = 0;
}

// The grade indexes the palette and also names the skins: grade 3 takes "skin/glow/grade3" and has
// its rays switched on, grade 2 has them off. An empty count hides the label, as for single
// pieces.
void Box_Item::Draw(int grade, const std::string& icon, const std::string& itemName, std::string count) {
  const ItemPalette& palette = InventoryManager::instance();
  background.picture = palette.background_Images.at(grade);
  item_Image.picture = icon;
  t_Name.text = itemName;
  t_Name.tint = palette.grade_Colors.at(grade);
  t_Count.SetActive(!count.empty());
  t_Count.text = std::move(count);
  effect.picture = "skin/glow/grade" + std::to_string(grade);
  rays.picture = "skin/rays/grade" + std::to_string(grade);
  rays.SetActive(grade >= kLowestRareGrade);
}

void Box_Item::Set(Item& piece) {
  item = &piece;
  Draw(Code(piece.item_Info->grade), piece.icon(), piece.item_Info->name, "");
}

void Box_Item::Set_Etc(ErcItem_info& row, std::int64_t count) {
  etcItem = &row;
  const bool gold = row._enum == EtcItems::골드;
  Draw(Code(row.grade), row.image, row.name,
       gold ? GameSystem::TranslateNumber(static_cast<double>(count)) : std::to_string(count));
}

void Box_Item::Set_Egg(int code, std::int64_t count) {
  const mapTheme& theme = MapDB::instance().mapThemes.at(code);
  // The flag marks the egg, not the code: `eggCode` is 0 on other tiles too, and 0 may be a real
  // code.
  egg = true;
  eggCode = code;
  Draw(Code(theme.eggGrade), theme.egg_Icon, Localize("Pet_1", theme.name), std::to_string(count));
}

void Box_Item::Set_Pet(int code, std::int64_t count) {
  const Pet& kind = PetDB::instance().pets.at(code);
  pet = true;
  petCode = code;
  Draw(Code(kind.grade), kind.image, kind.name, std::to_string(count));
}

void Box_Item::Set_Artifact(int code, std::int64_t count) {
  const Artifact& artifact = ArtifactManager::instance().artifacts.at(code);
  artifactCode = code;
  Draw(Code(ItemGrade::SSS), artifact.icon, Localize(artifact.localizedKey), std::to_string(count));
}

void Box_Item::Select() {
  if (egg) {
    EggManager::instance().OpenDetails(eggCode);
  } else if (pet) {
    PetManager::instance().OpenDetails(petCode);
  } else if (item) {
    ItemDetails::instance().Overlay_Open_Detail(*item);
  } else if (etcItem && !etcItem->name.empty()) {
    EtcItemDetails::instance().Overlay_Open_Detail(EtcItem(*etcItem));
  }
}

void Box_Item::Animation() { anim = Start(TurnUp()); }

// The tweens are not awaited, so they overlap the waits. The punch starts at 0.1 s, the sound
// plays at 0.115 s, and the flash begins to fade at 0.215 s, just after its 0.2 s rise has ended.
engine::Routine Box_Item::TurnUp() {
  for (ui::Widget* part : Face()) To(part->alpha, 1, kFadeInSeconds).RealTime();
  To(effect.alpha, kFlashAlpha, kFadeInSeconds).RealTime();
  To(effect.fill, 1, kShineSeconds).RealTime();
  co_await engine::Seconds(0.1);
  Punch(scale, {kPunch, kPunch}, kFadeInSeconds).RealTime();
  co_await engine::Seconds(0.015);
  AudioManager::instance().AudioPlay(itemSound);
  if (rays.active()) SoundManager::instance().Play(kRareSound);
  co_await engine::Seconds(0.1);
  To(effect.alpha, 0, kFlashOutSeconds).RealTime();
}

void Box_Item::AnimationExit() {
  // The routine stops before the tweens are killed; still running, it could start new ones
  // afterwards. Setting the end values by hand also serves tiles whose animation never began.
  anim.Stop();
  KillTweens();
  scale = {1, 1};
  for (ui::Widget* part : Face()) part->alpha = 1;
  effect.Hide();
}

}  // namespace game
