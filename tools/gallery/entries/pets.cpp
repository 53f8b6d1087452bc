/*
 * Shoots the pets window, first as a new player sees it and then with plenty to manage. The egg
 * scene goes from empty pages through hatching to the details of a pet and an egg. The other scene
 * gives pets and materials before opening the window, then summons, rerolls and synthesizes.
 */
#include "driver/story.h"
#include "gallery/gallery.h"
#include "game/characters/pets/egg_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_slot.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/tables/items/etc_item_db.h"

using namespace game;

namespace {

void OpenPets(driver::Game& game) {
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/pets");
}

}  // namespace

GALLERY(pets_eggs) {
  game.EnterMainScene();
  driver::JumpToQuest(game, 20);
  OpenPets(game);
  stage.Shoot("no-pets");
  game.Tap("pets/pages/list/bonus");
  stage.Shoot("no-bonus");
  game.Back();
  game.Tap("pets/tabs/eggs");
  stage.Shoot("none");

  // The second number falls as the theme rises: themes 0, 2, 5 and 7 get 9, 7, 4 and 2 eggs.
  for (int theme : {0, 2, 5, 7}) EggManager::instance().EggAddWithCode(theme, 9 - theme);
  InventoryManager::instance().EtcItem_Incerease(EtcItems::부화기, 6, false);
  // This tab is already open; tapping it again shows the eggs that were added behind its back.
  game.Tap("pets/tabs/eggs");
  stage.Shoot("held");
  game.Tap("pets/pages/eggs/details/hatchAll");
  stage.Shoot("hatched", 2.5);
  game.Tap("reveal/items/0");
  stage.Shoot("pet-details");
  game.Back();
  // An egg's details open from a reveal of eggs, such as an egg box's, not from the hatching's.
  for (int tap = 0; tap < 3 && game.Visible("reveal"); ++tap) game.Tap("reveal/close");
  InventoryManager::instance().EtcItem_Incerease(EtcItems::고급알상자, 1, false);
  EggManager::instance().EggAddByBox(EtcItemDB::instance().Row(EtcItems::고급알상자), 1);
  // Gives the reveal time to lay out its eggs before the first is tapped.
  game.Wait(2.5);
  game.Tap("reveal/items/0");
  stage.Shoot("egg-details");
}

GALLERY(pets_window) {
  game.EnterMainScene();
  PetManager& pets = PetManager::instance();
  // Each pair is a pet and its count. Pets 2 and 9 have to be among them, since their tiles are
  // tapped below.
  pets.PetAddWithList(
      {{0, 5}, {1, 3}, {2, 4}, {7, 2}, {9, 3}, {10, 1}, {15, 2}, {18, 1}, {23, 1}, {26, 1}, {41, 1}});
  InventoryManager::instance().EtcItem_Incerease(EtcItems::소환수의서, 240, false);
  GoodsManager::instance().Goods_Increase(Goods::Gold, 384000, false);
  OpenPets(game);
  game.Tap("pets/pages/management/details/summon");
  stage.Shoot("management", 4);
  game.Tap("pets/pages/list/bonus");
  stage.Shoot("bonus");
  game.Back();

  // The path comes from the pet itself, so the tap does not depend on how the list is sorted.
  game.Tap(pets.petList[2]->Path());
  game.Tap("pets/pages/management/details/auto");
  game.Tap("petAuto/grade/4");
  game.Tap("petAuto/lines/2");
  stage.Shoot("target");
  game.Tap("petAuto/start");
  stage.Shoot("rerolling", 4.1);
  // Rerolling goes on by itself, so it is stopped before the page is left.
  game.Tap("pets/autoMark/cancel");

  game.Tap("pets/tabs/synthesis");
  game.Tap(pets.petList[2]->Path());
  game.Tap(pets.petList[9]->Path());
  stage.Shoot("synthesis", 4);
  game.Tap("pets/tabs/book");
  game.Tap("pets/pages/book/tabs/2");
  stage.Shoot("book");
  game.Back();
  stage.Shoot("follower");
}
