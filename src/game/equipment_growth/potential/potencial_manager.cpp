/*
 * Rerolls the ability lines of the blacksmith's worked piece, once per press or over and over
 * towards a target, and draws the tab. A press enters through `PotencialBreak` and a run through
 * `AutoStart` and `AutoBreak`; both check the connection and the token, then leave each reroll to
 * `_PotencialBraek`. That draws the lines, takes one material and redraws through `Refresh`. The
 * three share `jerathStoneOn`, which steers the material, the weights and the growth past four
 * lines. `Refresh` turns it off for a piece with fewer lines, so it has to run when the worked
 * piece changes.
 */
#include "game/equipment_growth/potential/potencial_manager.h"

#include <algorithm>
#include <cmath>

#include "game/characters/totals/ability_text.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/piece_change.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/named_enum.h"
#include "game/tables/options/potencial_db.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/engine/maths.h"
#include "platform/engine/random.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr double kAutoSeconds = 0.25;
// A press within this long of the last one skips the token check.
constexpr double kTokenWindowSeconds = 3;
constexpr int kHighestGrowthRoll = 1000;
// From so many lines the Jerath switch is offered.
constexpr int kJerathFrom = 4;
// Also the index of the dropdown's first entry, so the dropdown's value can be compared with a
// line's code as it is.
constexpr int kAnyAbility = 0;

// The upper bound of `RandomInt` is exclusive, so the added 1 lets the result reach 1.0 itself.
float DrawUnit() {
  constexpr int kSteps = PotencialManager::kUnitSteps;
  return static_cast<float>(engine::RandomInt(0, kSteps + 1)) / static_cast<float>(kSteps);
}

// The achievement for reaching so many lines, from one to five.
AchivementCategorie GrowthAchievement(int lines) {
  using enum AchivementCategorie;
  // Indexed by lines - 1: a piece that reaches 3 lines takes the third entry. The clamp keeps a
  // count outside 1 to 5 within the array.
  constexpr AchivementCategorie kByLines[] = {잠재력레어, 잠재력에픽, 잠재력유니크, 잠재력레전드리, 잠재력신};
  return kByLines[std::clamp(lines, 1, 5) - 1];
}

const ErcItem_info& MiscRow(EtcItems code) { return EtcItemDB::instance().etcItems_info.at(Code(code)); }

}  // namespace

int TierDraw(float unit, int total) {
  return static_cast<int>(engine::RoundHalfToEven(unit * static_cast<float>(total)));
}

// With weights 50, 30, 20 the running sums are 50, 80, 100: draw 49 gives tier 0, draw 50 tier 1,
// draw 80 tier 2, and draw 100 falls through to `previous`.
int TierOf(std::span<const int> weights, int draw, int previous) {
  int sum = 0;
  for (int tier = 0; tier < std::ssize(weights); ++tier) {
    sum += weights[tier];
    // The strict comparison keeps a tier of weight 0 from being drawn, since it leaves the sum
    // where the tier before it had already failed.
    if (draw < sum) return tier;
  }
  return previous;
}

// The fraction is cut, not rounded: 5 gives "0.5%", 10 gives "1%" and 55 gives "5%".
std::string ChanceText(int perMille) {
  const float percent = static_cast<float>(perMille) * 0.1f;
  const float whole = std::trunc(percent);
  if (whole < 1) return text::Fixed(percent, 1) + "%";
  return std::to_string(static_cast<int>(whole)) + "%";
}

// A line's `value` is its tier, not the amount it adds. For tiers 2, 4 and 5, any kind and a
// lowest tier of 4, the count is 2.
int CountMatches(const std::vector<ItemRecord::Option>& lines, int kind, int lowestTier) {
  return static_cast<int>(std::ranges::count_if(lines, [&](const ItemRecord::Option& line) {
    return (kind == kAnyAbility || line.code == kind) && line.value >= lowestTier;
  }));
}

// The first toggle starts on, so `count` must be at least 1.
PotentialChoice::PotentialChoice(ui::Widget& parent, std::string name, int count)
    : List(parent, std::move(name)) {
  for (int index = 0; index < count; ++index) group_.Add(Add());
  (*this)[0].SetSilently(true);
}

int PotentialChoice::chosen() const { return std::max(group_.selected(), 0); }

// Members are initialised in the order the class declares them, so `page`, `autoMark` and
// `autoPopup` must stay declared ahead of the widgets that take them as parent.
PotencialManager::PotencialManager()
    : probability(content::Settings("potential")["probability"].AsInts()),
      optionTotal(content::Settings("potential")["optionTotal"].AsInt()),
      option_Probability(content::Settings("potential")["option_Probability"].AsInts()),
      jerathOption_Probability(content::Settings("potential")["jerathOption_Probability"].AsInts()),
      page(BlackSmithsManager::instance().potentialPage),
      autoMark(BlackSmithsManager::instance().menuTransform, "potentialRun", ui::kHidden),
      autoPopup(Windows(), "potentialAuto", "equipment_growth/PotentialAuto.qml") {}

// Tiers borrow the names and colours of the item grades. A line toggle's index is its number less
// one, which `AutoStart` adds back.
void PotencialManager::OnCreated() {
  const InventoryManager& bag = InventoryManager::instance();
  for (int tier = 0; tier < autoGradeToggles.size(); ++tier) {
    autoGradeToggles[tier].label.text = Localize(NameOf(ItemGrade{tier}));
    autoGradeToggles[tier].label.tint = bag.grade_Colors.at(tier);
  }
  for (int count = 1; count <= autoLineToggles.size(); ++count)
    autoLineToggles[count - 1].label.text = std::to_string(count);
}

EtcItems PotencialManager::MaterialFor(int lines) const {
  return lines >= kJerathFrom && jerathStoneOn ? EtcItems::제라스스톤 : EtcItems::재설정주문서;
}

// Widgets keep what the last call left, so each of the early exits sets the visibility of the
// grade, the chance and the lines again.
void PotencialManager::Refresh() {
  const Item* piece = BlackSmithsManager::instance().item.get();
  const InventoryManager& bag = InventoryManager::instance();
  header.Show(piece);
  if (!piece) {
    const ErcItem_info& scroll = MiscRow(EtcItems::재설정주문서);
    cost.mat.Set(EtcItems::재설정주문서, 0);
    cost.mat.icon.Show();
    // Cleared after `Set`, so that without a piece the scroll stands there as a sample with no
    // number.
    cost.mat.t_Count.text.clear();
    cost.t_MatName.text = scroll.name;
    cost.t_MatName.tint = bag.grade_Colors.at(Code(scroll.grade));
    jerathStoneButton.Hide();
    jerathDescript.Hide();
    t_PotencialGrade.Hide();
    t_ProbabilityTitle.text = Localize("Potencial_0");
    t_ProbabilityValue.text = "0%";
    t_ProbabilityValue.Show();
    notPotencial.Show();
    potencialOptions.Hide();
    return;
  }

  const int lines = static_cast<int>(piece->potencialOption.size());
  const bool jerathOffered = lines >= kJerathFrom;
  // `_PotencialBraek` picks its weights by the switch alone, so a switch left on from another
  // piece would give this one the Jerath weights for a mere scroll.
  if (!jerathOffered) jerathStoneOn = false;
  cost.Show(MaterialFor(lines), 1);
  jerathStoneButton.SetActive(jerathOffered);
  jerathDescript.SetActive(jerathOffered);
  jerathStoneOnButton.SetActive(jerathStoneOn);
  jerathStoneOffButton.SetActive(!jerathStoneOn);

  if (lines == 0) {
    t_ProbabilityTitle.text = Localize("Potencial_0");
    t_ProbabilityValue.text = ChanceText(probability.at(0));
    t_ProbabilityValue.Show();
    t_PotencialGrade.Hide();
    notPotencial.Show();
    potencialOptions.Hide();
    return;
  }
  // At the full count nothing can grow. With 3 lines the title names grade 4 and the chance is
  // entry 3; with 4 lines and the switch off no chance is shown, because the reroll cannot add a
  // line.
  if (lines >= kLineRows) {
    t_ProbabilityTitle.text = Localize("Potencial_1");
    t_ProbabilityValue.Hide();
  } else if (lines < kJerathFrom || jerathStoneOn) {
    t_ProbabilityTitle.text = Localize("Potencial_2", Localize(NameOf(PotencialGrade{lines + 1})));
    t_ProbabilityValue.text = ChanceText(probability.at(lines));
    t_ProbabilityValue.Show();
  } else {
    t_ProbabilityTitle.text = Localize("Potencial_3");
    t_ProbabilityValue.Hide();
  }

  t_PotencialGrade.text = "[" + Localize(NameOf(PotencialGrade{lines})) + "]";
  // The colours start at one line, while the grade names count from zero lines.
  t_PotencialGrade.tint = bag.potencial_Colors.at(lines - 1);
  t_PotencialGrade.Show();
  for (int index = 0; index < options_GO.size(); ++index) {
    PotentialLine& row = options_GO[index];
    row.SetActive(index < lines);
    if (index >= lines) continue;
    // The option stores an ability code and a tier; the amount shown is looked up in the table row
    // of that code, at that tier.
    const auto [code, tier] = piece->potencialOption[index];
    const Item_Ability_Type kind{code};
    const engine::Color colour = bag.grade_Colors.at(tier);
    row.gradeIcon.picture = bag.grade_Images.at(tier);
    row.optionIcon.picture = AbilityIcon(kind);
    row.optionIcon.tint = colour;
    row.t_Option.text = Localize(NameOf(kind)) + " " +
                        ItemDB::AddOptionValueLocalization(
                            code, PotencialDB::instance().potencialOptions.at(code).values.at(tier));
    row.t_Option.tint = colour;
  }
  notPotencial.Hide();
  potencialOptions.Show();
}

// Each press that passes starts the window again: with presses at 0, 2 and 4 s only the first
// checks the token. The window starts even if the reroll is then refused, but not after a failed
// check.
void PotencialManager::PotencialBreak() {
  if (!device::InternetReachable()) return Toast("Potencial_4");
  if (tokenCheckDelay.running()) {
    tokenCheckDelay.Stop();
  } else {
    Debug::Log("토큰 체크");
    if (!DataManager::instance().TokenCheck()) return;
  }
  tokenCheckDelay = Start(TokenCheckDelay());
  _PotencialBraek();
}

// The routine does nothing but last; `PotencialBreak` only asks whether it is still running.
engine::Routine PotencialManager::TokenCheckDelay() { co_await engine::Seconds(kTokenWindowSeconds); }

// Both refusals come before the first change, so false means that neither the piece nor the bag
// was touched. `AutoBreak` ends its run on it.
bool PotencialManager::_PotencialBraek() {
  Item* piece = BlackSmithsManager::instance().item.get();
  if (!piece) {
    Toast("Potencial_6");
    return false;
  }
  const int lines = static_cast<int>(piece->potencialOption.size());
  const EtcItems material = MaterialFor(lines);
  InventoryManager& bag = InventoryManager::instance();
  if (bag.GetEtcItemCount(material) < 1) {
    Toast("Potencial_5");
    return false;
  }

  const std::vector<int>& weights = jerathStoneOn ? jerathOption_Probability : option_Probability;
  // Sheets that lack the last kinds draw among those they have.
  const int kinds = std::min<int>(kMemberCount<Item_Ability_Type>,
                                  static_cast<int>(PotencialDB::instance().potencialOptions.size()));
  // Kinds start at 1, as 0 stands for any ability. Lines are drawn independently, so one ability
  // can come up more than once.
  const auto drawLine = [&](ItemRecord::Option& line) {
    line.code = engine::RandomInt(1, kinds);
    line.value = TierOf(weights, TierDraw(DrawUnit(), optionTotal), line.value);
  };
  PieceChange change(*piece);
  const bool mayGrow = lines < kLineRows && (lines < kJerathFrom || jerathStoneOn);
  // The roll is 0 to 1000 and grows at or below the entry: with an entry of 50, a 50 grows and a
  // 51 does not. At the full count `mayGrow` stops the expression before `probability` is read.
  const bool grows = mayGrow && engine::RandomInt(0, kHighestGrowthRoll + 1) <= probability.at(lines);
  // Replaces the old lines with blank ones, so after a growth a draw past the weights falls back
  // to a blank line's tier, not to the old one.
  if (grows) piece->potencialOption.assign(lines + 1, {});
  for (ItemRecord::Option& line : piece->potencialOption) drawLine(line);
  if (grows) {
    AchivementManager::instance().AchivementCount(GrowthAchievement(lines + 1), 1, true);
    BlackSmithsManager::instance().EffectOn(true, Localize("Additional_323"));
  }

  // Paid whether or not a line was added. The material was settled from the count before the
  // growth, so going from 3 to 4 lines costs a scroll.
  bag.EtcItem_Decerease(material, 1, true);
  change.Done();
  Refresh();
  return true;
}

// `Refresh` has the last word: for a piece with fewer than four lines it turns the switch off
// again.
void PotencialManager::JerathStoneSwitch() {
  jerathStoneOn = !jerathStoneOn;
  jerathStoneOnButton.SetActive(jerathStoneOn);
  jerathStoneOffButton.SetActive(!jerathStoneOn);
  Refresh();
}

void PotencialManager::AutoOpen() {
  // Filled on the first opening only. The kinds follow in the order of their codes, so an entry's
  // index is the code that `CountMatches` looks for.
  if (ui::PictureDropdown& wanted = autoOptionDropdown; wanted.options.empty()) {
    wanted.options.push_back(Localize("Additional_324"));
    // An empty picture for the first entry keeps `pictures` in step with `options`.
    wanted.pictures.emplace_back();
    for (int kind = 1; kind < kMemberCount<Item_Ability_Type>; ++kind) {
      wanted.options.push_back(Localize(NameOf(Item_Ability_Type{kind})));
      wanted.pictures.push_back(AbilityIcon(Item_Ability_Type{kind}));
    }
  }
  if (!BlackSmithsManager::instance().item) return Toast("Potencial_6");
  autoPopup.Open();
  BackStack::PushBackStack(this, &PotencialManager::AutoClose);
}

void PotencialManager::AutoClose() {
  autoPopup.Close();
  BackStack::NormalPopBackStack(this, &PotencialManager::AutoClose);
}

void PotencialManager::AutoStart() {
  if (!device::InternetReachable()) return Toast("Potencial_4");
  // Checked once for the whole run, because `AutoBreak` calls `_PotencialBraek` directly.
  if (!DataManager::instance().TokenCheck()) return;
  AutoClose();
  // A new target replaces the run that is going on.
  if (AutoRunning()) AutoCancel();
  autoBreak = Start(AutoBreak(autoGradeToggles.chosen(), autoLineToggles.chosen() + 1));
}

engine::Routine PotencialManager::AutoBreak(int grade, int line) {
  Toast("Potencial_8");
  autoMark.Show();
  autoBreakCount = 0;
  BlackSmithsManager& smith = BlackSmithsManager::instance();
  // The run stays with the piece it began on: once another is chosen, it ends.
  const engine::Handle<Item> started = smith.item;
  for (;;) {
    // With no worked piece the loop goes on to `_PotencialBraek`, which refuses and ends the run.
    // Past that call the worked piece is therefore `started`, and the handle can be dereferenced
    // below.
    if (const Item* worked = smith.item.get(); worked && worked != started.get()) break;
    if (!_PotencialBraek()) break;
    ++autoBreakCount;
    // Looked at only after a reroll, so a piece that meets the target from the outset is still
    // rerolled once.
    if (CountMatches(started->potencialOption, autoOptionDropdown.value, grade) >= line) {
      Toast("Potencial_9");
      EndAutoRun();
      co_return;
    }
    co_await engine::Seconds(kAutoSeconds);
  }
  // Reached when the piece was changed or a reroll refused; a refusal has already shown its own
  // toast.
  Toast("Potencial_10");
  EndAutoRun();
}

void PotencialManager::AutoCancel() {
  Toast("Potencial_7");
  autoBreak.Stop();
  // The stopped routine does not get to its own call, so the mark and the count are cleared here.
  EndAutoRun();
}

// Every end of a run passes here: target met, run broken off, or cancelled. The count is compared
// before it is reset; 29 rerolls ask for no save, 30 do.
void PotencialManager::EndAutoRun() {
  autoMark.Hide();
  if (autoBreakCount >= kRerollsWorthSaving) DataManager::instance().CurrentCharacterSave(false);
  autoBreakCount = 0;
}

}  // namespace game
