/*
 * Photographs the creation of a character and the choice among saved ones. The selection entry
 * writes its characters straight into the slots' save files, with level, power, costume and worn
 * equipment, and only then enters the scene that reads them. Names follow the language of the
 * stage.
 */
#include "gallery/gallery.h"
#include "game/characters/select/new_character.h"
#include "game/inventory/item_record.h"
#include "game/save/data_manager.h"
#include "platform/storage/storage.h"

namespace {

using namespace game;

void AddVeteran(int slot, std::string name, const Look& look, int level, std::int64_t combatPower) {
  // The new character is saved first, so that the level, power and costume below are the last
  // values written to its slot.
  NewCharacter{slot, std::move(name), look}.Save();
  const DataManager& data = DataManager::instance();
  const std::string file = data.SlotPath(slot, SlotFile::Character);
  storage::Save(file, "Level", level);
  storage::Save(file, "CombatPower", combatPower);
  storage::Save(data.SlotPath(slot, SlotFile::CharacterSub), "EquipCostume", look.costumeCode);
}

}  // namespace

GALLERY(character_create) {
  game.EnterCharacterSelect();
  stage.Shoot("warrior", 3);
  game.Tap("create/classes/1");
  stage.Shoot("assassin", 3);
  game.Tap("create/classes/3");
  game.Tap("create/genders/1");
  stage.Shoot("hunter", 3);
  game.Tap("create/classes/2");
  // The hair is changed before its colour, with a second's wait in between.
  game.Tap("create/nextHair");
  game.Wait(1);
  game.Tap("create/hairColor");
  game.Get<ui::ColorPicker>("create/picker/color").Pick({0.93f, 0.5f, 0.66f});
  stage.Shoot("hair-color", 2);
  game.Tap("create/create");
  game.Type("nickname/input", stage.chinese() ? "星火" : "별빛");
  stage.Shoot("name");
}

GALLERY(character_select) {
  game.LoadCharts();
  game.CreateCharacter(3, 3);
  const bool zh = stage.chinese();
  // Only the hair colour is given, so the rest of the look keeps its defaults; the next character
  // sets nearly all of it.
  AddVeteran(0, zh ? "赤焰" : "붉은노을", {.hairColor = {0.75f, 0.3f, 0.2f}}, 128, 4'812'330);
  AddVeteran(
      1, zh ? "星火" : "별빛",
      {.gender = 1, .playerClass = 2, .hairCode = 1, .hairColor = {0.95f, 0.85f, 0.6f}, .costumeCode = 18},
      64, 391'204);
  ItemRecordWriter worn;
  // The bases lie 28 apart and the same 16 is added to each, which gives codes 154, 182, 210 and
  // 238.
  for (const int code : {138 + 16, 166 + 16, 194 + 16, 222 + 16})
    worn.Add({.itemCode = code, .equip_status = true});
  storage::Save(DataManager::instance().SlotPath(0, SlotFile::Inventory), "EquipItemData", worn.Finish());
  // Slot 1 alone gets its row id by hand. The "too-young" picture is taken before that slot is
  // chosen, and "delete" after it, so the two show different answers to the same button.
  storage::Save(DataManager::instance().SlotPath(1, SlotFile::Character), kRowIdKey,
                "2026-10-01T00:00:00.000Z");
  game.EnterCharacterSelect();
  stage.Shoot("slots");
  game.Tap("select/delete");
  stage.Shoot("too-young");
  game.Tap("select/slots/1");
  game.Tap("select/family");
  game.Tap("family/stats/0/plus");
  stage.Shoot("family", 2);
  game.Back();
  game.Tap("select/delete");
  stage.Shoot("delete");
}
