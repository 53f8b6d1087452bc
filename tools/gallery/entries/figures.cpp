/*
 * Lays out models in a grid before a camera and shoots each grid as one picture. Shoot builds a
 * scene from a Sheet and calls fill for each place to add the model and get its caption;
 * ShootNumbered is the short form for models whose names differ by a number, and AddHero dresses
 * the figures of the hero sheets. The scene must be defined, loaded and waited for, in that order,
 * before the picture is taken.
 */
#include <fmt/core.h>

#include <array>

#include "gallery/gallery.h"
#include "platform/content/content.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/model.h"
#include "platform/engine/overhead.h"
#include "platform/engine/scenes.h"
#include "platform/json/value.h"

// Contact sheets of all figures. They hold no translated text, so they are shot in one language.
namespace {

using namespace engine;

// Hero::playerClass is an index into this list, and the names become part of the animator names,
// so both order and spelling matter.
constexpr std::array kClasses{"warrior", "assassin", "magician", "hunter"};
constexpr std::array kHairColours{"#a8683c", "#383850", "#e85838", "#f0d070", "#e8e8f0", "#8868d8"};
constexpr int kStyles = kHairColours.size();
constexpr int kArmourLooks = 5;
constexpr int kWeaponRanks = 10;
constexpr int kLines = 4;

struct Sheet {
  std::string name;
  int count;
  int columns;
  float cell;        // metres
  float pitch = 25;  // degrees that the camera looks down
};

// `fill` puts figure number `index` on its place and returns its caption.
void Shoot(gallery::Stage& stage, driver::Game& game, const Sheet& sheet,
           const std::function<std::string(Object& place, int index)>& fill) {
  if (stage.chinese()) return;
  DefineScene("ContactSheet", [sheet, fill](Object& scene) {
    constexpr float kDistance = 40, kAspect = 16.0f / 9;
    // Rounded up: 7 figures in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (sheet.count + sheet.columns - 1) / sheet.columns;
    const float height = sheet.cell * rows, pitch = glm::radians(sheet.pitch);
    // At right angles to the line of sight, so a step along it moves a figure up the picture
    // without changing its depth.
    const Vec3 screenUp{-std::sin(pitch), std::cos(pitch), 0};
    Camera& camera = scene.AddChildWith<Camera>("camera");
    camera.Aim(Vec3(std::cos(pitch), std::sin(pitch), 0) * kDistance, Vec3(0));
    // Half the height times 1.04, for a small margin. Two rows of 8.2 are 16.4 high: 2 *
    // atan(8.528 / 40) is about 24 degrees.
    camera.fieldOfView = glm::degrees(2 * std::atan(height * 0.52f / kDistance));
    camera.clear = Camera::Clear::Color;
    camera.clearColor = {0.33f, 0.40f, 0.47f};

    for (int index = 0; index < sheet.count; ++index) {
      // The centre of the column as a share of the width, measured from the middle: in 4 columns,
      // -0.375, -0.125, 0.125 and 0.375. The columns divide the picture's full width, while cell
      // is the height of a row.
      const float across = ((index % sheet.columns + 0.5f) / sheet.columns - 0.5f) * height * kAspect;
      Object& place = scene.AddChild(fmt::format("figure{}", index));
      // The place's origin lies 0.8 of the way down its row, which leaves room below for the
      // caption. For two rows of 8.2 the heights are 1.64 and -6.56.
      place.localPosition =
          screenUp * (height / 2 - (index / sheet.columns + 0.8f) * sheet.cell) + Vec3(0, 0, across);
      // Set before fill runs, so that fill may turn the figure otherwise, as the motion sheet
      // does.
      place.localRotation = Euler({0, 72, 0});
      WorldLabel& caption = place.Add<WorldLabel>();
      caption.text = fill(place, index);
      caption.height = -0.17f * sheet.cell;
      caption.size = 18;
    }
  });
  LoadScene("ContactSheet");
  game.WaitForScene("ContactSheet");
  stage.Shoot(sheet.name);
}

// The models <prefix><first>, <prefix><first + 1> and so on.
void ShootNumbered(gallery::Stage& stage, driver::Game& game, const Sheet& sheet, std::string prefix,
                   int first = 0) {
  Shoot(stage, game, sheet, [=](Object& place, int index) {
    return AddFigure(place, fmt::format("{}{}", prefix, first + index)).name();
  });
}

struct Hero {
  int gender = 0;
  int playerClass = 0;
  int style = 0;
  int armour = 1;
  int rank = 0;
  int line = 0;
  int wing = 0;
  const char* controller = "_select";
};

Model& Hang(Object& hero, const std::string& name, const char* joint) {
  Model& model = AddFigure(hero.AddChild(name), name);
  model.joint = joint;
  return model;
}

Animator& AddHero(Object& place, const Hero& hero) {
  const json::Value looks = content::ReadJson("settings/looks.json");
  Model& body = place.Add<Model>(fmt::format("Hero_{}", hero.gender));
  for (const char* group : {"hair", "head"})
    body.Choose(group, fmt::format("{}_{}", hero.gender, hero.style));
  // The shift by 3 of 6 colours gives the two genders different hair in the same style: style 4
  // takes colour 4 for gender 0 and (4 + 3) % 6 = 1 for gender 1.
  body.Slot("hair") = Color::Parse(kHairColours.at((hero.style + 3 * hero.gender) % kStyles));
  for (const char* group : {"top", "pants", "gloves", "shoes"}) {
    body.Choose(group, std::to_string(hero.armour));
    body.Slot(group) = Color::Parse(looks["armourTints"][hero.armour][hero.line].AsText());
  }

  const auto arm = [&](const char* weapon, const char* hand) {
    Hang(place, fmt::format("{}_{}", weapon, hero.rank), hand).Slot("line") =
        Color::Parse(looks["weaponTints"][hero.line].AsText());
  };
  const std::string_view playerClass = kClasses.at(hero.playerClass);
  if (playerClass == "warrior") arm("Katana", "hand_r");
  if (playerClass == "assassin") {
    for (const char* hand : {"hand_r", "hand_l"}) arm("Dagger", hand);
  }
  if (playerClass == "magician") arm("Staff", "hand_r");
  if (playerClass == "hunter") arm("Bow", "hand_l");
  if (hero.wing > 0) Hang(place, fmt::format("Wing_{}", hero.wing), "back");
  // The default controller ending gives hero_warrior_select, an empty one hero_warrior.
  return place.Add<Animator>(fmt::format("hero_{}{}", playerClass, hero.controller));
}

}  // namespace

GALLERY(figures_heroes) {
  Shoot(stage, game, {"styles", 2 * kStyles, kStyles, 2.9f, 10}, [](Object& place, int index) {
    const int style = index % kStyles;
    // Gender 0 fills the first row and gender 1 the second. Style 0 wears armour 0 and the others
    // armour 1, as the comparison turns into 0 or 1.
    AddHero(place, {.gender = index / kStyles,
                    .playerClass = index % 4,
                    .style = style,
                    .armour = style > 0,
                    .rank = 1,
                    .line = index % kLines});
    return fmt::format("style {}", style);
  });
  Shoot(stage, game, {"gear", 4 * kWeaponRanks, kWeaponRanks, 3.1f}, [](Object& place, int index) {
    const int row = index / kWeaponRanks, rank = index % kWeaponRanks;
    // Armour climbs at half the pace of the weapon: rank 0 has look 0, ranks 1 and 2 look 1, ranks
    // 5 and 6 look 3, and from 7 on the cap of 4 holds.
    AddHero(place, {.gender = row % 2,
                    .playerClass = row,
                    .style = row,
                    .armour = std::min((rank + 1) / 2, kArmourLooks - 1),
                    .rank = rank,
                    .line = row});
    return fmt::format("{} {}", kClasses.at(row), rank);
  });
  Shoot(stage, game, {"wings", 6, 3, 3.4f}, [](Object& place, int index) {
    AddHero(place, {.gender = index % 2,
                    .playerClass = index % 4,
                    .style = index,
                    .armour = 2 + index / 2,
                    .rank = 4 + index,
                    .line = index % kLines,
                    .wing = index + 1});
    return fmt::format("Wing_{}", index + 1);
  });
  Shoot(stage, game, {"motion", 4 * 7, 7, 3.1f, 40}, [](Object& place, int index) {
    constexpr std::array kStates{"Idle", "Run", "Dash", "Attack1", "Attack2", "Attack3", "Death"};
    const int row = index / kStates.size();
    const std::string state = kStates.at(index % kStates.size());
    place.localRotation = Euler({0, 35, 0});
    Animator& animator = AddHero(place, {.gender = row % 2,
                                         .playerClass = row,
                                         .style = row,
                                         .armour = 2,
                                         .rank = 3,
                                         .line = row,
                                         .controller = ""});
    animator.SetBool("Move_on", state == "Run");
    animator.SetBool("Dash_on", state == "Dash");
    // Play comes before the speed, which is worked out from the state then current. A speed equal
    // to the clip's seconds plays it in one second, so an attack is halfway after half a second;
    // Idle, Run and Dash go at half that and reach a quarter.
    animator.Play(state, 0);
    // Half a second later the picture catches a swing as it lands, and the end of a fall.
    animator.speed =
        state == "Death" ? 2 : animator.current().state->seconds * (state.starts_with("Attack") ? 1 : 0.5f);
    return state;
  });
  Shoot(stage, game, {"costumes", 24, 8, 2.8f, 15}, [](Object& place, int index) {
    place.Add<Animator>("costume_preview");
    return place.Add<Model>(fmt::format("Costume_{}", index)).name();
  });
}

GALLERY(figures_enemies) {
  // The two calls cover Enemy_0 to Enemy_49 and Enemy_50 to Enemy_99; the sheets are named after
  // their first number.
  ShootNumbered(stage, game, {"0", 50, 10, 3.0f, 35}, "Enemy_");
  ShootNumbered(stage, game, {"50", 50, 10, 3.2f, 35}, "Enemy_", 50);
}

GALLERY(figures_bosses) {
  ShootNumbered(stage, game, {"raid", 8, 4, 8.2f}, "boss_");
  Shoot(stage, game, {"modes", 4, 4, 12}, [](Object& place, int index) {
    constexpr std::array kNames{"TrainingDummy", "FarmGuardian", "IllusionBoss", "GuildWarBoss"};
    return AddFigure(place, kNames.at(index)).name();
  });
}

GALLERY(figures_pets) {
  ShootNumbered(stage, game, {"pets", 70, 14, 1.7f}, "Pet_");
  ShootNumbered(stage, game, {"eggs", 10, 5, 1.9f}, "Egg_");
}

GALLERY(figures_npcs) { ShootNumbered(stage, game, {"", 40, 10, 2.8f, 20}, "Npc_"); }
