/*
 * Lays one piece out on its card. Fill is the way in: it draws the header, stops there for a
 * level-up piece, and otherwise runs the private Fill steps, each of which writes its own part of
 * the card. Sections that do not apply to the piece are hidden and keep their old contents. Set
 * bonuses are judged against the outfit of whoever is being viewed, not against the piece alone.
 * Fill sets the lock picture itself but leaves the lead arrow as it was, so an owner that compares
 * cards calls ShowLead as well.
 */
#include "game/inventory/details/item_detail_ui.h"

#include <algorithm>

#include "game/combat/companion/soldier_manager.h"
#include "game/equipment_growth/runes/rune_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/social/profile/other_player_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/options/potencial_db.h"
#include "game/tables/options/set_option_db.h"
#include "platform/content/content.h"

namespace game {
namespace {

using engine::Color;

constexpr Color kClassFits{0.8584906f, 0.7827791f, 0.4737896f, 1};
constexpr Color kClassMisfits{0.8584906f, 0.06884123f, 0.06884123f, 1};
constexpr Color kUnlocked{0.5f, 0.5f, 0.5f, 1};
constexpr Color kLocked{0, 1, 0, 1};
// Each step of magicGrant adds this share of the first main ability's Standard_Ability.
constexpr float kMagicGrantShare = 0.2f;
// The first line of a set needs this many worn pieces, and each further line one more.
constexpr int kSmallestSet = 2;

// The "details" block of the inventory settings. It holds pictures, colours and text keys by name;
// the second Text overload picks one entry of a list.
struct CardStyle {
  CardStyle() : settings(content::Settings("inventory")["details"]) {}
  const std::string& Text(std::string_view name) const { return settings[name].AsText(); }
  const std::string& Text(std::string_view name, int index) const { return settings[name][index].AsText(); }

  json::Value settings;
};

const CardStyle& Style() { return engine::Use<CardStyle>(); }
// The bag manager seen as the source of the card's grade pictures and colours.
const ItemPalette& Palette() { return InventoryManager::instance(); }
std::string Number(std::int64_t value) { return GameSystem::TranslateNumber(static_cast<double>(value)); }

// For plain amounts. ShowBonus writes the same two texts but formats the value with
// AddOptionValueLocalization, so the two are not interchangeable.
void ShowAbility(ItemDetailUI::OptionLine& line, Item_Ability_Type kind, std::int64_t value) {
  line.t_Option.text = Localize(NameOf(kind));
  line.t_Value.text = ItemDB::OptionValueLocalization(Code(kind), static_cast<double>(value));
}

void ShowBonus(ItemDetailUI::OptionLine& line, Item_Ability_Type kind, std::int64_t perMille) {
  line.t_Option.text = Localize(NameOf(kind));
  line.t_Value.text = ItemDB::AddOptionValueLocalization(Code(kind), perMille);
}

// What is worn by whoever is being looked at.
const std::vector<Item*>& ViewedOutfit() {
  // The first match wins: an open companion view hides another player's outfit, and the player's
  // own outfit is the fallback. The result refers to the manager's own list, so use it at once and
  // do not keep it.
  if (const SoldierManager& companion = SoldierManager::instance(); companion.on)
    return companion.equipItemList;
  if (const OtherPlayerManager& other = OtherPlayerManager::instance(); other.on) return other.equipItemList;
  return InventoryManager::instance().equipItems;
}

// For property sets, all grades from SS on are one.
int PropertyGrade(const Item& piece) { return Code(std::min(piece.item_Info->grade, ItemGrade::SS)); }

// Fills the lines of one set from the number of matching pieces worn. The set must have an option
// for every line of the group. A bonus is its default plus growValue for each growth step: with a
// default of 10, a growth of 5 and 3 steps it comes to 25.
void ShowSet(ItemDetailUI::SetOptionUI& group, const SetOptionDB::SetOptions& set, std::ptrdiff_t worn,
             int growthSteps) {
  for (int index = 0; index < group.lines.size(); ++index) {
    ItemDetailUI::SetLine& line = group.lines[index];
    const SetOptionDB::Option& option = set.options.at(index);
    ShowBonus(line, option.optionType, option.defaultValue + option.growValue * growthSteps);
    const bool active = worn >= kSmallestSet + index;
    const Color color = Color::Parse(Style().Text("set_Colors", active ? 1 : 0));
    line.checkMark.SetActive(active);
    line.t_OptionTitle.text = Localize("Item_SetPieces", kSmallestSet + index);
    line.t_OptionTitle.tint = color;
    // An active line has only its title in the set colour, with name and value in white; an
    // inactive line is in the inactive colour throughout.
    line.t_Option.tint = line.t_Value.tint = active ? engine::kWhite : color;
  }
}

}  // namespace

ItemDetailUI::ItemDetailUI(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {
  tile.interactable = false;
  property_GO.lines.Resize(1);
  magicGrant_GO.lines.Resize(1);
  for (int cell = 0; cell < Item::kRuneCells; ++cell) runeDetails.Add(cell);
}

void ItemDetailUI::Fill(const Item& piece) {
  const Item_info& row = *piece.item_Info;
  equip_Mark.SetActive(piece.equip_status);
  tile.Draw(piece);
  // Hidden after Draw, so that this has the last word on the tile's labels.
  tile.t_Level.Hide();
  tile.t_Reinforce.Hide();
  ItemDetails::ItemNameSet(piece, t_ItemName);
  t_Grade.text =
      Localize(NameOf(row.grade)) + Localize("Item_GradeSuffix") + " " + Localize(NameOf(row.part));
  // Has to follow ItemNameSet, which is handed the name text; before it, the tint would still be
  // that of the previous piece.
  t_Grade.tint = t_ItemName.tint;
  ShowLock(piece.isLock);

  levelUpInfoGO.SetActive(piece.IsLevelUpPiece());
  allInfoGO.SetActive(!piece.IsLevelUpPiece());
  // The sections below stay as the last ordinary piece left them, which does not show because
  // allInfoGO is hidden.
  if (piece.IsLevelUpPiece()) return;

  appearance.SetActive(piece.appearance > 0);
  t_Appearance.text = Localize(NameOf(Appearance{piece.appearance}));
  // Levels count from 0 in the piece and from 1 on the card: level 0 reads "1".
  t_Level.text = std::to_string(piece.level + 1);
  FillCombatPower(piece);
  FillAbilities(piece);
  FillSpecialAbility(piece);
  FillClass(piece);
  FillPotential(piece);
  FillProperty(piece);
  FillMagicGrant(piece);
  FillRunes(piece);
  FillSets(piece);
}

// The sign chooses arrow and colour, and the number is shown without it: -250 gives the down arrow
// and 250. At 0 the arrow is hidden, so what is written to it does not matter.
void ItemDetailUI::ShowLead(std::int64_t lead) {
  up_down.SetActive(lead != 0);
  up_down_icon.picture = Style().Text(lead > 0 ? "up_icon" : "down_icon");
  t_up_down_value.text = Number(std::abs(lead));
  up_down_icon.tint = t_up_down_value.tint = Color::Parse(Style().Text(lead > 0 ? "up_Color" : "down_Color"));
}

void ItemDetailUI::ShowLock(bool locked) {
  lock_Image.picture = Style().Text("lock_Sprites", locked ? 1 : 0);
  lock_Image.tint = locked ? kLocked : kUnlocked;
}

void ItemDetailUI::FillCombatPower(const Item& piece) {
  t_TotalCP.text = Number(piece.totalCP);
  // The order here must match the order of the shares in combatPower, since they are paired by
  // index alone.
  const std::array parts = {&t_BasicCP, &t_PropertyCP, &t_PotencialCP, &t_MagicGrantCP, &t_RuneCP};
  for (std::size_t part = 0; part < parts.size(); ++part)
    parts[part]->text = Number(piece.combatPower.at(part));
}

void ItemDetailUI::FillAbilities(const Item& piece) {
  const std::vector<MainAbility>& abilities = piece.item_Info->mainAbilitys;
  mainAbilitys.Resize(static_cast<int>(abilities.size()));
  for (int index = 0; index < mainAbilitys.size(); ++index) {
    const Item_Ability_Type kind = abilities[index].ability_Type;
    // The row names the kinds and the piece holds the amounts; both lists run in the same order.
    ShowAbility(mainAbilitys[index], kind, piece.applyAbilitys.at(index));
    // Kinds count from 1 and pictures from 0, so kind 1 takes picture 0.
    mainAbilitys[index].gradeIcon.picture = Palette().status_Images.at(Code(kind) - 1);
  }
}

void ItemDetailUI::FillSpecialAbility(const Item& piece) {
  const Item_info& row = *piece.item_Info;
  const bool weapon = row.part == ItemPart::무기;
  // Only SSS weapons and SSS force scrolls have this section. Weapon texts are chosen by the row's
  // gradeCode, while all force scrolls share one title and one description.
  speicalSkill.SetActive(row.grade == ItemGrade::SSS && (weapon || row.part == ItemPart::포스스크롤));
  if (!speicalSkill.active()) return;
  const CardStyle& style = Style();
  const std::string& title =
      weapon ? style.Text("specialSkillTitles", row.gradeCode) : style.Text("scrollSpecialSkillTitles");
  // The settings hold text keys, so the title is localized first and then placed into the
  // surrounding phrase.
  t_SpeicalSkillTitle.text = Localize("Item_Special", Localize(title));
  t_SpeicalSkill.text = Localize(weapon ? style.Text("specialSkillDescripts", row.gradeCode)
                                        : style.Text("scrollSpecialSkillDescripts"));
}

void ItemDetailUI::FillClass(const Item& piece) {
  const Job_limit limit = piece.item_Info->job_limit;
  t_Job_Condition.text = limit == Job_limit::없음 ? Localize("Additional_234")
                                                  : Localize("Item_ClassOnly", Localize(NameOf(limit)));
  // The colour follows Wearable, not the limit named in the text.
  t_Job_Condition.tint = piece.Wearable() ? kClassFits : kClassMisfits;
}

void ItemDetailUI::FillPotential(const Item& piece) {
  // The number of options is itself the potential grade: three options give PotencialGrade 3 and,
  // as colours count from 0, colour 2.
  const int count = static_cast<int>(piece.potencialOption.size());
  PotencialOption_UI.SetActive(count > 0);
  PotencialOption_UI.lines.Resize(count);
  // Without options there is no grade, and count - 1 would be no valid colour index.
  if (count == 0) return;
  PotencialOption_UI.t_title.text = Localize("Item_Potential");
  t_Potencial_Grade.text = "[" + Localize(NameOf(PotencialGrade{count})) + "]";
  t_Potencial_Grade.tint = Palette().potencial_Colors.at(count - 1);
  for (int index = 0; index < count; ++index) {
    // The code selects the option and so its kind of ability; the tier selects its value, picture
    // and colour.
    const auto [code, tier] = piece.potencialOption[index];
    OptionLine& line = PotencialOption_UI.lines[index];
    ShowBonus(line, Item_Ability_Type{code},
              PotencialDB::instance().potencialOptions.at(code).values.at(tier));
    line.gradeIcon.picture = Palette().grade_Images.at(tier);
    line.t_Option.tint = Palette().grade_Colors.at(tier);
  }
}

void ItemDetailUI::FillProperty(const Item& piece) {
  property_GO.SetActive(piece.property > 0);
  // Zero stands for no property, so the table is not consulted for it.
  if (piece.property <= 0) return;
  property_GO.t_title.text = Localize("Inventory_23", Localize(NameOf(item_Property{piece.property})));
  ShowBonus(property_GO.lines[0], SetOptionDB::instance().propertyOptions.at(piece.property).optionType,
            ItemDB::GetPropertyValue(piece));
}

void ItemDetailUI::FillMagicGrant(const Item& piece) {
  magicGrant_GO.SetActive(piece.magicGrant > 0);
  if (piece.magicGrant <= 0) return;
  const MainAbility& first = piece.item_Info->mainAbilitys.at(0);
  // With magicGrant 3 and a Standard_Ability of 50 this is 3 * 0.2 * 50 = 30. It starts from the
  // row's standard value, not from the piece's applied one.
  const float bonus =
      static_cast<float>(piece.magicGrant) * kMagicGrantShare * static_cast<float>(first.Standard_Ability);
  magicGrant_GO.t_title.text = Localize("Inventory_25", piece.magicGrant);
  ShowAbility(magicGrant_GO.lines[0], first.ability_Type, engine::Saturate<std::int64_t>(bonus));
}

void ItemDetailUI::FillRunes(const Item& piece) {
  for (int index = 0; index < runeDetails.size(); ++index) {
    const int cell = piece.rune.at(index);
    RuneDetails& link = runeDetails[index];
    // A cell holds either a rune's code or a state. A known rune shows its image, a code from
    // kFirstRune on without a rune shows nothing, and the rest show the open or the locked slot.
    const Rune_info* rune = RuneInCell(cell);
    link.on = rune != nullptr;
    // Cleared along with the link, so that a card filled anew keeps no code from the piece before.
    link.runeCode = link.on ? rune->code : 0;
    if (link.on) {
      link.equip_Rune_Image.picture = rune->image;
    } else if (cell >= Item::kFirstRune) {
      link.equip_Rune_Image.picture.clear();
    } else {
      link.equip_Rune_Image.picture =
          cell == Item::kOpenCell ? RuneManager::noneSlotIcon : RuneManager::lockSlotIcon;
    }
  }
}

void ItemDetailUI::FillSets(const Item& piece) {
  const SetOptionDB& table = SetOptionDB::instance();
  const Item_info& row = *piece.item_Info;
  // Counts cover worn pieces only. A card opened from the bag does not add its own piece to the
  // count.
  const std::vector<Item*>& outfit = ViewedOutfit();
  mainSetOption_UI.grade_Image.picture = Palette().grade_Images.at(Code(row.grade));
  propertySetOption_UI.grade_Image.picture = mainSetOption_UI.grade_Image.picture;

  mainSetOption_UI.SetActive(row.set_Type != item_Set_Type::없음);
  if (mainSetOption_UI.active()) {
    const auto sameSet = [&row](const Item* worn) { return worn->item_Info->set_Type == row.set_Type; };
    const SetOptionDB::SetOptions& set = table.mainSetOptions.at(Code(row.set_Type));
    mainSetOption_UI.t_title.text = Localize("Inventory_26", Localize(set.name));
    // Main sets do not grow with grade, hence no growth steps.
    ShowSet(mainSetOption_UI, set, std::ranges::count_if(outfit, sameSet), 0);
  }

  propertySetOption_UI.SetActive(piece.property > 0);
  if (propertySetOption_UI.active()) {
    const auto sameProperty = [&piece](const Item* worn) {
      // Pieces match only if property and grade both agree, with grades above SS counted as SS. An
      // SS and an SSS piece of one property therefore count together.
      return worn->property == piece.property && PropertyGrade(*worn) == PropertyGrade(piece);
    };
    propertySetOption_UI.t_title.text =
        Localize("Inventory_26", Localize(NameOf(item_Property{piece.property})));
    // The same capped grade serves as the growth steps, so this bonus stops growing at SS.
    ShowSet(propertySetOption_UI, table.propertySetOptions.at(piece.property),
            std::ranges::count_if(outfit, sameProperty), PropertyGrade(piece));
  }
}

}  // namespace game
