#include <set>

#include "content_check.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/tables/chart_store.h"
#include "platform/engine/model_outline.h"
#include "platform/text/text.h"
#include "source_literals.h"

namespace game {
namespace {

using TextContent = ContentTest;

constexpr std::string_view kDigits = "0123456789";

// The builder refuses a text that lacks a language, so a key that is found has both.
bool IsText(std::string_view key) { return LocalizingManager::instance().Find(key) != nullptr; }

std::vector<LocalizingManager::LocalizeString> AllTexts() {
  auto texts = LocalizingManager::instance().loginLocalizeStrings();
  const auto& downloaded = LocalizingManager::instance().localizeStrings();
  texts.insert(texts.end(), downloaded.begin(), downloaded.end());
  return texts;
}

std::set<std::string> PlaceholdersOf(const std::string& text) {
  std::set<std::string> found;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    found.insert(text.substr(open, text.find('}', open) - open + 1));
  }
  return found;
}

// Bag_Title, Boss_27 or Quest584.
bool LooksLikeKey(const std::string& word) {
  const auto isKeyLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
  if (word.empty() || !std::isupper(static_cast<unsigned char>(word[0])) || word.back() == '_') return false;
  return std::ranges::all_of(word, isKeyLetter) && word.find_first_of("_0123456789") != std::string::npos;
}

// "Boss_" for Boss_27; empty for a key that does not end in a number.
std::string SeriesOf(const std::string& key) {
  const std::size_t length = key.find_last_not_of(kDigits) + 1;
  return length < key.size() ? key.substr(0, length) : "";
}

// Whether it is the first argument of a call that looks it up, or a value of something named a slug. Both
// branches of a condition count.
bool IsLookedUp(const SourceLiteral& literal) {
  int depth = 0;
  for (std::size_t length = literal.lead.size(); length > 0; --length) {
    const std::string_view lead = std::string_view(literal.lead).substr(0, length);
    if (depth == 0) {
      for (const char* mark :
           {"Localize(", "LocalizeString(", "Toast(", "slug:", "Slug:", "slug=", "Slug="}) {
        if (lead.ends_with(mark)) return true;
      }
      if (std::string_view("({[,").find(lead.back()) != std::string_view::npos) return false;
    }
    depth += (lead.back() == ')') - (lead.back() == '(');
  }
  return false;
}

// A numbered key is also recognised by its series, wherever it stands: in a constant, a table or a setting.
std::vector<std::string> MissingKeys(const std::vector<SourceLiteral>& literals) {
  std::set<std::string> series;
  for (const auto& text : AllTexts()) series.insert(SeriesOf(text.slug));
  series.erase("");

  std::vector<std::string> missing;
  for (const SourceLiteral& literal : literals) {
    if (!LooksLikeKey(literal.text) || IsText(literal.text)) continue;
    const bool numbered =
        series.contains(SeriesOf(literal.text)) && !engine::ModelOutline::Exists(literal.text);
    if (numbered || IsLookedUp(literal)) missing.push_back(literal.place + " " + literal.text);
  }
  return missing;
}

TEST_F(TextContent, BothLanguagesHaveTheSamePlaceholders) {
  for (const auto& text : AllTexts()) {
    EXPECT_EQ(PlaceholdersOf(text.strings[0]), PlaceholdersOf(text.strings[1])) << text.slug;
  }
}

// The smith's tab, the bag and the enchant window must call magic granting by one Chinese name, or a player
// cannot tell that they speak of the same thing.
TEST_F(TextContent, MagicGrantingHasOneChineseNameEverywhere) {
  int named = 0;
  for (const auto& text : AllTexts()) {
    const std::string& korean = text.strings[static_cast<int>(LanguageCode::KR)];
    const std::string& chinese = text.strings[static_cast<int>(LanguageCode::ZH)];
    const bool namesIt = std::ranges::any_of(
        std::initializer_list<std::string_view>{"마력 부여", "마력부여", "마력을 부여", "마력이 부여"},
        [&](std::string_view name) { return korean.find(name) != std::string::npos; });
    if (!namesIt) continue;
    ++named;
    EXPECT_NE(chinese.find("附魔"), std::string::npos) << text.slug << ": " << chinese;
  }
  EXPECT_GT(named, 5);
}

TEST_F(TextContent, EveryKeyInTheCodeTheQmlAndTheSettingsHasItsText) {
  for (const std::string& key : MissingKeys(ProjectLiterals())) {
    ADD_FAILURE() << key
                  << " is not in content/text (if it is no key, say \"not content\" in a comment there)";
  }
}

TEST_F(TextContent, TheSearchForKeysFindsThemAndNothingElse) {
  const std::string code = R"code(Toast(Ready(a, b) ? "No_Such" : "No_Other", Load(file, "Save_Key"));
    label.text = Localize(
        "No_Wrapped");  // Localize("No_Comment")
    const char* kTitle = "Map_9999";
    Localize("No_Prefix" + name); Localize("Map_0"); Save("Other_1", 1);
    Toast("No_Excused");  // not content)code";
  EXPECT_THAT(
      MissingKeys(LiteralsOf("a.cpp", code)),
      testing::ElementsAre("a.cpp:1 No_Such", "a.cpp:1 No_Other", "a.cpp:3 No_Wrapped", "a.cpp:4 Map_9999"));
  EXPECT_THAT(MissingKeys(LiteralsOf("a.qml", "GameText { titleSlug: \"No_Title\"\n name: \"No_Key\" }")),
              testing::ElementsAre("a.qml:1 No_Title"));
}

TEST_F(TextContent, EveryKeyInTheSheetsHasItsText) {
  const std::vector<std::string> keyColumns = text::Split(
      "이름,설명,획득처,스킬 이름,상품 식별 코드,이벤트 이름,보스 이름,보스 별명,맵 이름,직업,인삿말,"
      "퀘스트 이름,NPC 이름,NPC 직업,업적 이름,업적 설명,스테이터스",
      ',');
  constexpr std::string_view kTalkColumns[] = {"의뢰 대화 내용", "진행 중 대화", "보상 대화 내용"};
  const auto check = [](const SheetRow& row, std::string_view column, char separator) {
    if (!row.Has(column) || row.IsNone(column)) return;
    for (const std::string& key : text::Split(row.Text(column), separator)) {
      Require(IsText(key), row, column, key + " has no text");
    }
  };
  for (const auto& [sheet, csv] : ChartStore::instance().charts) {
    for (const SheetRow& row : CSVReader::Read(sheet)) {
      for (const std::string& column : keyColumns) check(row, column, '/');
      if (sheet == "DB/Exchange_DB") check(row, "상품 이름", '/');
      for (const std::string_view column : kTalkColumns)
        check(row, column, sheet == "DB/SubQuest_DB" ? '_' : '/');
    }
  }
}

}  // namespace
}  // namespace game
