/*
 * Keeps one hero's gender, face, garments and costume, and turns them into model parts and
 * colours. Changes of hair, head, clothes or costume are stored first and then drawn by Redraw
 * from that state, while weapons and wings are child models that are switched directly. Style
 * counts and part names depend on the gender, so defaultSkinCheck runs ahead of whatever needs it.
 * Dress lays down the base look first and puts the worn pieces over it.
 */
#include "game/characters/looks/character_skin_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/inventory/item_record.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"
#include "platform/engine/model.h"

namespace game {
namespace {

struct ArmourPart {
  ItemPart part;
  // The model's group of parts, and its colour slot.
  const char* name;
};
// An entry's position here is also its index in garments_, so the two must keep the same length
// and order.
constexpr std::array<ArmourPart, 4> kArmour = {{{ItemPart::상의, "top"},
                                                {ItemPart::하의, "pants"},
                                                {ItemPart::장갑, "gloves"},
                                                {ItemPart::신발, "shoes"}}};

struct WeaponSet {
  const char* model;
  bool inRightHand, inLeftHand;
};
constexpr std::array<WeaponSet, kMemberCount<PlayerClass>> kWeaponSets = {
    {{"Katana", true, false}, {"Dagger", true, true}, {"Staff", true, false}, {"Bow", false, true}}};

struct Tints {
  Tints() {
    const json::Value settings = content::Settings("looks");
    for (const json::Value& look : settings["armourTints"].items()) armour.push_back(Read(look));
    weapon = Read(settings["weaponTints"]);
  }

  static std::vector<engine::Color> Read(const json::Value& list) {
    std::vector<engine::Color> colors;
    for (const json::Value& color : list.items()) colors.push_back(engine::Color::Parse(color.AsText()));
    return colors;
  }

  // By look code, then detail look code; and by grade code.
  std::vector<std::vector<engine::Color>> armour;
  std::vector<engine::Color> weapon;
};

// With 4 entries, 9 becomes 3 and -2 becomes 0. The count must be at least 1, because std::clamp
// needs a lower bound that is not above the upper one.
int Within(int code, int count) { return std::clamp(code, 0, count - 1); }

const auto& Nearest(const auto& list, int index) {
  return list[Within(index, static_cast<int>(list.size()))];
}

// Probes part names upwards from 0 until one is absent, so a gender's styles must be numbered
// without gaps: with 1_0, 1_1 and 1_3 the answer is 2. A gender not yet set counts as 0.
int CountStyles(const engine::Model& body, std::string_view group, int gender) {
  int count = 0;
  while (body.HasPart(fmt::format("{}/{}_{}", group, std::max(gender, 0), count))) ++count;
  return count;
}

// Empty when there is no such costume.
std::string CostumeModel(int code) {
  if (code < 0) return "";
  if (const CostumeDB* table = CostumeDB::find()) {
    return code < std::ssize(table->costumes_info) ? table->costumes_info[code].costumePrefab : "";
  }
  // Without the costume table the name is formed from the code, and it counts only if such a model
  // exists.
  const std::string model = fmt::format("Costume_{}", code);
  return engine::Model::Exists(model) ? model : "";
}

// The object is switched off before its model is added, so nothing shows until an operation turns
// it on. The joint is compared before it is moved from.
engine::Model& AddHidden(engine::Object& parent, std::string name, std::string_view model,
                         std::string joint) {
  engine::Object& object = parent.AddChild(std::move(name));
  object.SetActive(false);
  engine::Model& added =
      joint == "back" ? engine::AddFigure(object, model) : object.Add<engine::Model>(model);
  added.joint = std::move(joint);
  return added;
}

}  // namespace

// Members are built in the order of their declaration, so body must stay declared ahead of the
// weapons and wings, which hang from its object.
CharacterSkinController::CharacterSkinController(Users user)
    : user(user),
      body(AddHidden(object(), "Body", "Hero_0", "")),
      rightWeapon(AddHidden(body.object(), "RightWeapon", "Katana_0", "hand_r")),
      leftWeapon(AddHidden(body.object(), "LeftWeapon", "Bow_0", "hand_l")),
      wings(AddHidden(body.object(), "Wings", "Wing_1", "back")) {}

void CharacterSkinController::Dress(const Look& look) {
  ObjectsAllOff();
  // This also sets the gender, so it has to precede CostumeChange, which takes none and counts
  // styles by gender_.
  WeaponEquip(true, look.gender, look.playerClass, 0, 0, 0);
  CostumeChange(look.costumeCode, look.hairCode, look.headCode, look.hairColor);
  HairChange(look.gender, look.hairCode);
  SetHairColor(look.hairColor);
  HeadChange(look.gender, look.headCode);
  for (const ArmourPart& armour : kArmour) LookChange(true, look.gender, Code(armour.part), 0, 0);
  WearPieces(look);
}

void CharacterSkinController::WearPieces(const Look& look) {
  for (const ItemRecord& piece : ReadItemRecords(look.equipItemData)) {
    const Item_info& row = ItemDB::instance().items_info.at(piece.itemCode);
    // A 보조무기 is a weapon by type but is left out, or it would replace the main weapon's model in
    // the hands.
    if (row.type == Item_Type::무기 && row.part != ItemPart::보조무기) {
      const Item_info& shown = piece.LookRow();
      WeaponEquip(false, look.gender, look.playerClass, Code(shown.grade), shown.gradeCode, piece.reinforce);
    } else if (row.type == Item_Type::방어구) {
      // A chosen appearance is stored one above its detail code, so 3 shows detail 2, and 0 falls
      // back to the detail of the item's own row.
      LookChange(false, look.gender, Code(row.part), piece.itemCode,
                 piece.appearance > 0 ? piece.appearance - 1 : row.lookDetailCode);
    } else if (row.part == ItemPart::날개 && look.wingView == 0) {
      WingEquip(piece.itemCode);
    }
  }
}

// Does nothing while the clamped gender stays the same. The first call shows the body and draws
// whatever is stored. A later change goes through ClothAllOff, so the caller has to set hair, head
// and clothes again.
void CharacterSkinController::defaultSkinCheck(int gender) {
  gender = Within(gender, 2);
  if (gender == gender_) return;
  const bool changed = gender_ != kHidden;
  gender_ = gender;
  body.object().SetActive(true);
  changed ? ClothAllOff() : Redraw();
}

void CharacterSkinController::WeaponEquip(bool isBase, int gender, int playerClass, int grade, int gradeCode,
                                          int /*reinforce*/) {
  defaultSkinCheck(gender);
  const WeaponSet& set = Nearest(kWeaponSets, playerClass);
  // 0 is kept for the base weapon, so grade 2 of the first class asks for Katana_3.
  currentWeapon = isBase ? 0 : Within(grade, kMemberCount<ItemGrade>) + 1;
  const auto hold = [&](engine::Model& hand, bool holds) {
    // A hand that the class does not use is hidden, so going from daggers to a staff clears the
    // left one.
    hand.object().SetActive(holds);
    if (!holds) return;
    hand.Change(fmt::format("{}_{}", set.model, currentWeapon));
    hand.Slot("line") = Nearest(engine::Use<Tints>().weapon, isBase ? 0 : gradeCode);
  };
  hold(rightWeapon, set.inRightHand);
  hold(leftWeapon, set.inLeftHand);
}

void CharacterSkinController::WeaponUnEquip(int gender, int /*playerClass*/, int grade) {
  defaultSkinCheck(gender);
  // currentWeapon is one above the grade, so taking off grade 2 empties the hands only if it was
  // 3.
  if (std::exchange(currentWeapon, 0) != grade + 1) return;
  rightWeapon.object().SetActive(false);
  leftWeapon.object().SetActive(false);
}

void CharacterSkinController::LookChange(bool isBase, int gender, int part, int itemCode,
                                         int lookDetailCode) {
  defaultSkinCheck(gender);
  const auto armour = std::ranges::find(kArmour, static_cast<ItemPart>(part), &ArmourPart::part);
  // Any part outside kArmour stops here, before the item table is read, and leaves the garments as
  // they were.
  if (armour == kArmour.end()) return;
  garments_[armour - kArmour.begin()] =
      isBase ? Garment() : Garment{ItemDB::instance().items_info.at(itemCode).lookCode, lookDetailCode};
  Redraw();
}

// The gender is settled first: HairCount depends on it, and a change of gender would wipe a hair
// code stored earlier.
void CharacterSkinController::HairChange(int gender, int hairCode) {
  defaultSkinCheck(gender);
  face_.hair = Within(hairCode, HairCount());
  Redraw();
}

void CharacterSkinController::HeadChange(int gender, int headCode) {
  defaultSkinCheck(gender);
  face_.head = Within(headCode, HeadCount());
  Redraw();
}

void CharacterSkinController::SetHairColor(engine::Color color) {
  face_.hairColor = color;
  Redraw();
}

void CharacterSkinController::WingEquip(int itemCode) {
  const int wing = ItemDB::instance().items_info.at(itemCode).detail_Code;
  // A detail code of 0 or less has no wing model, so the model is left alone and the wings are
  // hidden.
  if (wing > 0) wings.Change(fmt::format("Wing_{}", wing));
  wings.object().SetActive(wing > 0);
}

void CharacterSkinController::WingUnEquip() { wings.object().SetActive(false); }

void CharacterSkinController::CostumeChange(int costumeCode, int hairCode, int headCode,
                                            engine::Color hairColor) {
  // If no gender has been set, kHidden is clamped to 0 and that body appears. Otherwise this call
  // changes nothing.
  defaultSkinCheck(gender_);
  currentSkin = CostumeModel(costumeCode);
  // Kept apart from face_, so that the hero's own hair and head come back when the costume is
  // removed.
  costumeFace_ = {Within(hairCode, HairCount()), Within(headCode, HeadCount()), hairColor};
  Redraw();
}

void CharacterSkinController::CostumeRemove(int gender) {
  if (currentSkin.empty()) return;
  // Cleared first, so that a redraw caused by a change of gender already shows the hero's own
  // body.
  currentSkin.clear();
  defaultSkinCheck(gender);
  Redraw();
}

void CharacterSkinController::ObjectsAllOff() {
  for (engine::Model* held : {&rightWeapon, &leftWeapon, &wings}) held->object().SetActive(false);
}

void CharacterSkinController::ClothAllOff() {
  // Redraw then asks for names such as 1_-1, which match no style, as those are numbered from 0.
  face_.hair = face_.head = kHidden;
  garments_.fill({.lookCode = kHidden});
  Redraw();
}

int CharacterSkinController::HairCount() const { return CountStyles(body, "hair", gender_); }

int CharacterSkinController::HeadCount() const { return CountStyles(body, "head", gender_); }

void CharacterSkinController::Redraw() {
  // SetHairColor may come before any gender is known. Its colour is stored and appears with the
  // first real drawing.
  if (gender_ == kHidden) return;
  const bool inCostume = !currentSkin.empty();
  const std::string model = inCostume ? currentSkin : fmt::format("Hero_{}", gender_);
  // The model is replaced only when its name differs, and before parts and colours are set, so
  // that they go to the model that stays.
  if (body.name() != model) body.Change(model);

  const Face& face = inCostume ? costumeFace_ : face_;
  body.Choose("hair", fmt::format("{}_{}", gender_, face.hair));
  body.Choose("head", fmt::format("{}_{}", gender_, face.head));
  body.Slot("hair") = face.hairColor;
  // A costume takes only the face and hair colour. The garments remain stored and are drawn once
  // it is off.
  if (inCostume) return;

  for (std::size_t index = 0; index < kArmour.size(); ++index) {
    const Garment& garment = garments_[index];
    body.Choose(kArmour[index].name, std::to_string(garment.lookCode));
    // The look code picks the list of tints and the detail code picks the colour in it. Both are
    // clamped, so a look code of -1 uses the first list.
    body.Slot(kArmour[index].name) =
        Nearest(Nearest(engine::Use<Tints>().armour, garment.lookCode), garment.lookDetailCode);
  }
}

}  // namespace game
