/*
 * Turns each table of the game's content into a flat list of cells, then lays the cells out on
 * sheets and shoots them page by page. The collectors read the loaded tables, except for the menu
 * icons, which are picked out of the layout files' text. Position carries meaning on the equipment
 * sheets: a row is a name followed by one cell per grade, so a missing piece must still take up a
 * cell.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "gallery/gallery.h"
#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/skills/skill_db.h"
#include "platform/content/content.h"
#include "platform/ui/list.h"
#include "platform/ui/screen.h"

// Contact sheets of every icon the game uses, by kind, on the backgrounds that the game gives them. They hold
// no translated text, so they are shot in one language.
namespace {

using namespace game;

constexpr int kAboveTheGame = 1000;
// Equipment depends on this width: a row is one name and kColumns - 1 = 9 grades. A wider sheet
// would also run past the nine grade letters, where at() throws.
constexpr int kColumns = 10;
constexpr int kRowsAShot = 5;
constexpr std::array kGradeLetters{"C", "B", "A", "R", "S", "SR", "SS", "SSR", "SSS"};

// One cell: an icon on a background, or a row's name on an empty slot.
struct Cell {
  std::string icon;
  // At -1 the tile sets no background picture; real grades start at 0.
  int grade = -1;
  std::string corner;
  std::string label;
};

struct Tile : ui::Button {
  Tile(ui::Widget& parent, std::string name, const Cell& cell) : Button(parent, std::move(name)) {
    // Held to the nine backgrounds 0 to 8, so a grade of 9 would be drawn on grade/8.
    if (cell.grade >= 0) background.picture = fmt::format("grade/{}", std::clamp(cell.grade, 0, 8));
    image.picture = cell.icon;
    corner.text = cell.corner;
    label.text = cell.label;
  }

  ui::Image background{*this, "background"}, image{*this, "image"};
  ui::Text corner{*this, "corner"}, label{*this, "label"};
};

struct Sheet : ui::Panel {
  explicit Sheet(ui::Widget& canvas) : Panel(canvas, "Icons", "kit/samples/Icons.qml") {}

  ui::Text title{*this, "title"};
  ui::List<Tile> tiles{*this, "tiles"};
};

// Shoots `cells` as so many pictures of at most five rows, named <name>-<first row>.
void Shoot(gallery::Stage& stage, ui::Canvas& canvas, const std::string& name, const std::string& title,
           const std::vector<Cell>& cells) {
  constexpr std::size_t kAShot = kColumns * kRowsAShot;
  // An empty list shoots nothing, and up to 50 cells give one picture under the plain name. With
  // 120 cells the sheets start at cells 0, 50 and 100: they are named name-0, name-5 and name-10
  // after their first row, and titled (1), (2) and (3).
  for (std::size_t first = 0; first < cells.size(); first += kAShot) {
    // Made anew for each page, so no tiles carry over from the page before.
    Sheet sheet(canvas);
    sheet.title.text = cells.size() > kAShot ? fmt::format("{} ({})", title, first / kAShot + 1) : title;
    for (std::size_t index = first; index < std::min(cells.size(), first + kAShot); ++index)
      sheet.tiles.Add(cells[index]);
    stage.Shoot(cells.size() > kAShot ? fmt::format("{}-{}", name, first / kColumns) : name);
    sheet.Hide();
  }
}

// A row for each detail type: its name, then its piece of each grade in that line, or the first of a kind
// that comes in no lines.
std::vector<Cell> Equipment(const std::vector<std::vector<Item_info*>*>& kinds, int line = 0) {
  std::vector<Cell> cells;
  for (const std::vector<Item_info*>* kind : kinds) {
    // Reads the first item for the name, so each kind passed in must hold at least one item.
    cells.push_back({.label = std::string(NameOf(kind->front()->detailType))});
    for (int grade = 0; grade < kColumns - 1; ++grade) {
      // Gives the first piece of this grade with the given gradeCode, or end() when there is none.
      const auto of = [&](int code) {
        return std::ranges::find_if(*kind, [grade, code](const Item_info* item) {
          return Code(item->grade) == grade && item->gradeCode == code;
        });
      };
      auto piece = of(line);
      if (piece == kind->end()) piece = of(0);
      if (piece == kind->end()) {
        // The empty cell keeps the later grades in their own columns.
        cells.push_back({});
      } else {
        cells.push_back({.icon = (*piece)->image, .grade = grade, .corner = kGradeLetters.at(grade)});
      }
    }
  }
  return cells;
}

// Keeps the table's order, so the sheet is sorted by grade only if the table is.
std::vector<Cell> MiscItems(EtcItem_Type type) {
  std::vector<Cell> cells;
  for (const ErcItem_info& item : EtcItemDB::instance().etcItems_info) {
    if (item.type == type) cells.push_back({.icon = item.image, .grade = Code(item.grade)});
  }
  return cells;
}

// The icons named in the menu's and the shortcuts' layouts.
std::vector<Cell> MenuEntries() {
  std::vector<Cell> cells;
  // Captures the quoted path of a literal icon property: icon: "icon/bag" gives icon/bag. An icon
  // set by an expression that does not start with such a literal is not found.
  const std::regex named(R"re(icon: "(icon/[^"]+)")re");
  for (const char* file : {"shell/MainMenu.qml", "inventory/BagShortcut.qml",
                           "combat/skills/SkillShortcut.qml", "inventory/SummonShortcut.qml"}) {
    std::ifstream layout(content::ProgramFolder() + "/qml/" + file);
    // Stops the entry, because an unreadable layout would otherwise just leave its icons off the
    // sheet unnoticed.
    if (!layout) throw std::runtime_error(fmt::format("No layout {}", file));
    // Kept in a named variable because the regex iterators point into the string and need it alive
    // throughout the loop.
    const std::string text = (std::ostringstream() << layout.rdbuf()).str();
    for (std::sregex_iterator match(text.begin(), text.end(), named), end; match != end; ++match) {
      // Names starting with icon/ui- are left out; an icon named several times appears as many
      // times.
      if (!(*match)[1].str().starts_with("icon/ui-")) cells.push_back({.icon = (*match)[1].str()});
    }
  }
  return cells;
}

}  // namespace

GALLERY(icons) {
  if (stage.chinese()) return;
  game.EnterMainScene();
  for (ui::Canvas* canvas : ui::TheScreen().canvases()) canvas->enabled = false;
  // Created after the loop above, so that the loop cannot switch it off with the others.
  ui::Canvas canvas("icons", kAboveTheGame);

  ItemDB& items = ItemDB::instance();
  // Eight kinds make 8 * 10 = 80 cells, so this comes out as weapons-0 with five rows and
  // weapons-5 with the other three.
  Shoot(stage, canvas, "weapons", "무기 · 보조무기 · 날개 · 포스스크롤 · 레벨업 (C → SSS)",
        Equipment({&items.katanas, &items.daggers, &items.staff, &items.bows, &items.shields, &items.wings,
                   &items.orbs, &items.levelUp}));
  Shoot(stage, canvas, "armour", "방어구 · 장신구 (C → SSS)",
        Equipment({&items.armors, &items.pants, &items.gloves, &items.boots, &items.necks, &items.rings}));

  std::vector<Cell> lines;
  for (std::vector<Item_info*>* kind : {&items.katanas, &items.armors}) {
    // Two kinds of four lines give eight rows, so the second kind's first line ends the first
    // sheet and its other three go on the next.
    for (int line = 0; line < 4; ++line)
      std::ranges::copy(Equipment({kind}, line), std::back_inserter(lines));
  }
  Shoot(stage, canvas, "lines", "장비의 네 계열 (C → SSS)", lines);

  Shoot(stage, canvas, "currencies", "재화", MiscItems(EtcItem_Type::재화));
  Shoot(stage, canvas, "consumables", "소모품", MiscItems(EtcItem_Type::소모품));
  Shoot(stage, canvas, "materials", "재료", MiscItems(EtcItem_Type::재료));
  Shoot(stage, canvas, "others", "기타", MiscItems(EtcItem_Type::기타));
  std::vector<Cell> runes;
  for (const Rune_info& rune : RuneDB::instance().runes_info)
    runes.push_back({.icon = rune.image, .grade = Code(rune.grade)});
  Shoot(stage, canvas, "runes", "룬", runes);

  std::vector<Cell> costumes;
  for (const Costume_info& costume : CostumeDB::instance().costumes_info)
    costumes.push_back({.icon = costume.icon, .grade = Code(costume.grade)});
  Shoot(stage, canvas, "costumes", "코스튬", costumes);
  std::vector<Cell> artifacts;
  for (const Artifact& artifact : ArtifactManager::instance().artifacts)
    artifacts.push_back({.icon = artifact.icon});
  Shoot(stage, canvas, "artifacts", "아티팩트", artifacts);

  // The class's number goes into the picture's name and its own name into the title.
  for (int playerClass = 0; playerClass < kMemberCount<PlayerClass>; ++playerClass) {
    std::vector<Cell> skills;
    for (const Skill& skill : SkillTable::Of(static_cast<PlayerClass>(playerClass)).skill_info)
      skills.push_back({.icon = skill.image, .grade = skill.grade});
    const std::string name(NameOf(static_cast<PlayerClass>(playerClass)));
    Shoot(stage, canvas, fmt::format("skills-{}", playerClass), "스킬 · " + name, skills);
  }

  std::vector<Cell> abilities;
  // Casts the numbers from 0 up, so it relies on the enumerators being numbered without gaps.
  for (int kind = 0; kind < kMemberCount<Item_Ability_Type>; ++kind)
    abilities.push_back({.icon = AbilityIcon(static_cast<Item_Ability_Type>(kind))});
  Shoot(stage, canvas, "abilities", "능력치", abilities);
  Shoot(stage, canvas, "menu", "메뉴", MenuEntries());
}
