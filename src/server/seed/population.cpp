#include "server/seed/population.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "platform/backend/private_file.h"
#include "platform/content/content.h"
#include "platform/engine/maths.h"
#include "server/areas/areas.h"
#include "server/first_start.h"
#include "server/names.h"

namespace server {
namespace {

constexpr char kSeededSetting[] = "seeded_population";
// Written in the accounts' memo, so that an operator can tell them.
constexpr char kMemo[] = "made up";
// One history, whatever the machine.
constexpr std::uint32_t kRandomSeed = 20261229;
constexpr int kClasses = 4;
constexpr int kMaxCharacters = 4;
constexpr int kAbilityKinds = 22;
constexpr int kShortcutSlots = 5;
constexpr int kStartingLeaguePoints = 1000;
constexpr int kArenaLevel = 50;

// By `PlayerClass`: the skill sheet, and the class as the item sheet names it.
constexpr std::array<const char*, kClasses> kSkillSheets = {"SamuraiSkill_DB.csv", "AssasinSkill_DB.csv",
                                                            "MagicianSkill_DB.csv", "HunterSkill_DB.csv"};
constexpr std::array<const char*, kClasses> kClassNames = {"전사", "암살자", "마법사", "헌터"};
constexpr std::array<const char*, 9> kGrades = {"C", "B", "A", "R", "S", "SR", "SS", "SSR", "SSS"};

constexpr std::array<const char*, 16> kFamilyFirst = {"하늘", "바람", "달빛", "별빛", "은빛", "검은",
                                                      "불꽃", "서리", "푸른", "붉은", "황금", "새벽",
                                                      "노을", "천둥", "고요", "그늘"};
constexpr std::array<const char*, 14> kFamilyLast = {"늑대", "매",   "여우", "호랑이", "검객", "기사", "방패",
                                                     "창",   "날개", "눈꽃", "숲",     "강",   "산",   "비"};
constexpr std::array<const char*, 18> kSyllables = {"아", "린", "하", "준", "서", "윤", "도", "연", "민",
                                                    "지", "예", "은", "수", "호", "태", "빈", "유", "현"};
// The rival guilds of the made-up accounts, with what their masters wrote.
constexpr std::array<const char*, Population::kGuilds> kGuildNames = {
    "새벽의맹세", "붉은달",   "검은서리", "황금사자", "은빛바람", "푸른방패",
    "천둥매",     "달빛기사", "노을여우", "서리늑대", "별빛창",   "고요한숲"};
constexpr std::array<const char*, 4> kNotices = {"매일 출석 부탁드려요", "길드전 참여 필수!",
                                                 "리그 포인트 모읍시다", "즐겁게 함께해요"};
constexpr std::array<const char*, 4> kIntroductions = {"초보 환영, 함께 성장해요",
                                                       "상위권을 노리는 길드입니다", "느긋하게 즐기는 길드",
                                                       "매일 접속하는 분 환영"};
constexpr char kSeededGuildsSetting[] = "seeded_guilds";
constexpr int kMinGuildMembers = 3;
constexpr int kMaxGuildMembers = 8;
// Of each guild's members, at least this many are of the level the league asks, where there are enough.
constexpr std::size_t kLeagueReadyPerGuild = 2;

using Rng = std::mt19937;

int Roll(Rng& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

// A sheet built with this program, as rows of named cells. Its cells hold no commas.
std::vector<std::map<std::string, std::string>> ReadSheet(const std::string& name) {
  const std::string path = (std::filesystem::path(BuiltInAssetFolder()) / name).string();
  const std::optional<std::string> text = backend::ReadFileIfPresent(path);
  if (!text) throw std::runtime_error("the sheet " + name + " has not been built");
  std::vector<std::vector<std::string>> lines;
  std::string line;
  for (std::size_t at = 0; at <= text->size(); ++at) {
    if (at == text->size() || (*text)[at] == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) {
        std::vector<std::string> cells(1);
        for (const char c : line) {
          if (c == ',') {
            cells.emplace_back();
          } else {
            cells.back().push_back(c);
          }
        }
        lines.push_back(std::move(cells));
      }
      line.clear();
    } else {
      line.push_back((*text)[at]);
    }
  }
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::map<std::string, std::string>& row = rows.emplace_back();
    for (std::size_t c = 0; c < lines[0].size() && c < lines[i].size(); ++c) row[lines[0][c]] = lines[i][c];
  }
  return rows;
}

struct SkillRow {
  int id;
  int grade;
  bool passive;
  int maxLevel;
  std::string saveKey;
};

// What the sheets offer the population.
struct Catalogue {
  // By class, then by grade: the first code of each series of the class's weapons.
  std::array<std::vector<std::vector<int>>, kClasses> weapons;
  // By part name, then by grade.
  std::map<std::string, std::vector<std::vector<int>>> pieces;
  std::array<std::vector<SkillRow>, kClasses> skills;
  int pets = 0;
  // What one point of each ability kind weighs in combat power, by kind.
  std::vector<double> weights;

  Catalogue() {
    for (auto& byGrade : weapons) byGrade.resize(kGrades.size());
    for (const auto& row : ReadSheet("Item_DB.csv")) {
      const auto grade = std::ranges::find(kGrades, row.at("등급")) - kGrades.begin();
      if (grade >= std::ssize(kGrades)) continue;
      const int code = std::stoi(row.at("아이템 코드"));
      const std::string& part = row.at("아이템 부위");
      if (part == "무기") {
        const auto playerClass = std::ranges::find(kClassNames, row.at("직업 조건")) - kClassNames.begin();
        if (playerClass < kClasses) weapons[playerClass][grade].push_back(code);
      } else {
        auto& byGrade = pieces[part];
        byGrade.resize(kGrades.size());
        byGrade[grade].push_back(code);
      }
    }
    pets = static_cast<int>(ReadSheet("Pet_DB.csv").size());
    for (const auto& row : ReadSheet("StandardCP_DB.csv")) weights.push_back(std::stod(row.at("기준 값")));
    if (std::ssize(weights) != kAbilityKinds) throw std::runtime_error("the combat power sheet lacks a kind");
    for (int playerClass = 0; playerClass < kClasses; ++playerClass) {
      int id = 0;
      for (const auto& row : ReadSheet(kSkillSheets[playerClass])) {
        skills[playerClass].push_back({id++, std::stoi(row.at("전직")), row.at("특성") == "패시브",
                                       std::stoi(row.at("최대 레벨")), row.at("저장 키")});
      }
    }
  }
};

std::string Record(int code, int reinforce) {
  return fmt::format("{},1,0,0,0,0,{},0,0,0_0_0_0,,0", code, reinforce);
}

// One code of the series of that grade, or none.
std::optional<int> Pick(Rng& rng, const std::vector<std::vector<int>>& byGrade, int grade) {
  if (grade >= std::ssize(byGrade) || byGrade[grade].empty()) return std::nullopt;
  return byGrade[grade][Roll(rng, 0, std::ssize(byGrade[grade]) - 1)];
}

int GradeOfLevel(int level) { return std::min(level / 14, 6); }

// The main quests promote at these levels.
int ClassGradeOf(int level) {
  constexpr std::array<int, 4> kPromotions = {26, 67, 111, 167};
  return 1 + static_cast<int>(std::ranges::count_if(kPromotions, [&](int at) { return level >= at; }));
}

// What a character that plays without paying has at these levels, in the order of the ability kinds from
// attack: attack, defence, health and mana. Taken from characters played so, as the middle of the classes.
struct Growth {
  int level;
  std::array<int, 4> main;
};
constexpr std::array<Growth, 20> kGrowth = {{
    {1, {100, 0, 3000, 1000}},           {10, {240, 120, 4000, 1150}},
    {20, {360, 500, 5300, 1200}},        {30, {480, 570, 5700, 1200}},
    {40, {540, 640, 6000, 1200}},        {50, {580, 730, 6400, 1200}},
    {60, {620, 800, 6800, 1200}},        {70, {1080, 1150, 9500, 1580}},
    {80, {1800, 2250, 14800, 1900}},     {90, {2900, 3650, 21500, 2200}},
    {100, {4100, 6600, 30000, 2550}},    {120, {6200, 9000, 45000, 3200}},
    {140, {10000, 13700, 71500, 4600}},  {160, {13600, 19600, 92000, 6200}},
    {180, {15300, 20900, 105000, 6700}}, {200, {18500, 21800, 114000, 7200}},
    {220, {19700, 25000, 122000, 7300}}, {240, {27600, 30700, 140000, 8000}},
    {260, {40000, 32200, 144000, 8400}}, {280, {55000, 39500, 190000, 10500}},
}};
constexpr int kTopLevel = kGrowth.back().level;
constexpr int kFirstMainKind = 1;
// The kinds from mana cost on are per mille.
constexpr int kFirstPerMilleKind = 5;
// Of each of those: what a new character has, and what one of the top level has.
constexpr std::array<std::pair<int, int>, kAbilityKinds - kFirstPerMilleKind> kSecondary = {{
    {0, 0},        // mana cost
    {50, 165},     // critical chance
    {1000, 1950},  // critical damage
    {0, 650},      // health recovery
    {0, 300},      // mana recovery
    {0, 120},      // penetration
    {0, 600},      // boss damage
    {0, 60},       // damage reduction
    {0, 40},       // evasion
    {0, 150},      // experience
    {0, 100},      // drops
    {0, 35},       // life steal
    {0, 100},      // slow
    {0, 650},      // skill damage
    {0, 20},       // cooldown
    {0, 150},      // potions
    {0, 420},      // damage to common monsters
}};

// Between two rows of the growth, as a steady rate: the figures grow by a share each level, not by a sum.
std::array<double, 4> MainAt(int level) {
  const auto above = std::ranges::find_if(kGrowth, [&](const Growth& row) { return row.level >= level; });
  if (above == kGrowth.begin())
    return {1.0 * above->main[0], 1.0 * above->main[1], 1.0 * above->main[2], 1.0 * above->main[3]};
  const Growth& high = above == kGrowth.end() ? kGrowth.back() : *above;
  const Growth& low = *(above == kGrowth.end() ? above - 2 : above - 1);
  const double t = static_cast<double>(level - low.level) / (high.level - low.level);
  std::array<double, 4> at{};
  for (std::size_t i = 0; i < at.size(); ++i) {
    const double from = std::max(low.main[i], 1), to = std::max(high.main[i], 1);
    at[i] = from * std::pow(to / from, t);
  }
  return at;
}

// A character's totals, somewhat below or about those of one who plays well, each kind a little apart.
std::array<std::int64_t, kAbilityKinds> AbilitiesOf(Rng& rng, int level) {
  std::array<std::int64_t, kAbilityKinds> abilities{};
  const double strength = Roll(rng, 70, 105) / 100.0;
  const std::array<double, 4> main = MainAt(level);
  for (std::size_t i = 0; i < main.size(); ++i)
    abilities[kFirstMainKind + i] = std::llround(main[i] * strength * Roll(rng, 92, 108) / 100.0);
  const double share = std::clamp(static_cast<double>(level - 1) / (kTopLevel - 1), 0.0, 1.0);
  for (std::size_t i = 0; i < kSecondary.size(); ++i) {
    const auto [low, high] = kSecondary[i];
    abilities[kFirstPerMilleKind + i] = low + std::llround((high - low) * share * Roll(rng, 60, 120) / 100.0);
  }
  return abilities;
}

// What the game shows for those totals: each kind by its weight of the sheet, and those counted in per
// mille in proportion to a fifth of the four main ones.
std::int64_t CombatPowerOf(const std::array<std::int64_t, kAbilityKinds>& abilities,
                           const std::vector<double>& weights) {
  constexpr double kPercentFactor = 0.005f;
  constexpr int kMainDivisor = 5;
  std::int64_t main = 0;
  for (int kind = kFirstMainKind; kind < kFirstPerMilleKind; ++kind) main += abilities[kind];
  main /= kMainDivisor;
  std::int64_t power = 0;
  for (int kind = 0; kind < kAbilityKinds; ++kind) {
    const double weighted = weights[kind] * static_cast<double>(abilities[kind]);
    power += engine::Saturate<std::int64_t>(
        kind < kFirstPerMilleKind ? weighted : weighted * kPercentFactor * static_cast<double>(main));
  }
  return power;
}

struct Character {
  json::Value row;
  json::Value skills;
  std::string name;
  int level;
  std::int64_t combatPower, attack, defence, health;
};

Character MakeCharacter(Rng& rng, const Catalogue& catalogue, const std::string& family,
                        const std::string& name, int slot, int playerClass, int level) {
  const int grade = GradeOfLevel(level);
  const int reinforce = Roll(rng, 0, std::min(level / 8, 12));
  std::vector<std::string> worn;
  if (const auto weapon = Pick(rng, catalogue.weapons[playerClass], grade))
    worn.push_back(Record(*weapon, reinforce));
  for (const char* part : {"보조무기", "상의", "하의", "장갑", "신발", "목걸이", "반지", "반지"}) {
    const auto found = catalogue.pieces.find(part);
    if (found == catalogue.pieces.end()) continue;
    if (const auto code = Pick(rng, found->second, std::max(grade - Roll(rng, 0, 1), 0)))
      worn.push_back(Record(*code, Roll(rng, 0, reinforce)));
  }
  if (level >= 60) {
    const auto wings = catalogue.pieces.find("날개");
    if (wings != catalogue.pieces.end()) {
      if (const auto code = Pick(rng, wings->second, grade - 2)) worn.push_back(Record(*code, 0));
    }
  }
  std::string items;
  for (const std::string& record : worn) items += (items.empty() ? "" : "/") + record;

  const std::array<std::int64_t, kAbilityKinds> abilities = AbilitiesOf(rng, level);
  const std::int64_t combatPower = CombatPowerOf(abilities, catalogue.weights);

  json::Value row =
      json::Object({{"Nickname", name},
                    {"FamilyName", family},
                    {"SlotNumber", slot},
                    {"Gender", Roll(rng, 0, 1)},
                    {"Class", playerClass},
                    {"ClassGrade", ClassGradeOf(level)},
                    {"Level", level},
                    {"CombatPower", combatPower},
                    {"HairCode", Roll(rng, 0, 2)},
                    {"HairColor", fmt::format("{:.2f}/{:.2f}/{:.2f}", Roll(rng, 10, 100) / 100.0,
                                              Roll(rng, 10, 100) / 100.0, Roll(rng, 10, 100) / 100.0)},
                    {"HeadCode", Roll(rng, 0, 2)},
                    {"EquipItemData", items},
                    {"WingView", Roll(rng, 0, 4) == 0 ? 1 : 0},
                    {"EquipCostume", -1}});
  for (int kind = 0; kind < kAbilityKinds; ++kind)
    row.AddNew(fmt::format("Ability_{}", kind), abilities[kind]);
  // Most of those past the first levels have a pet out.
  if (catalogue.pets > 0 && level >= 20 && Roll(rng, 0, 2) > 0)
    row.AddNew("CurrentPet", Roll(rng, 0, std::min(catalogue.pets - 1, level / 2)));

  // Skills of the grades it has reached, and the newest of those that are used, attacks and buffs, on its
  // bar.
  json::Value skills = json::Object({{"Nickname", name}, {"SlotNumber", slot}});
  std::vector<std::string> shortcuts;
  const int classGrade = ClassGradeOf(level);
  for (const SkillRow& skill : catalogue.skills[playerClass]) {
    if (skill.saveKey.empty() || skill.grade > classGrade) continue;
    const int skillLevel = std::clamp(Roll(rng, level / 4, level / 2), 1, skill.maxLevel);
    skills.AddNew(skill.saveKey, skillLevel);
    if (!skill.passive) shortcuts.push_back(std::to_string(skill.id));
  }
  if (std::ssize(shortcuts) > kShortcutSlots)
    shortcuts.erase(shortcuts.begin(), shortcuts.end() - kShortcutSlots);
  while (std::ssize(shortcuts) < kShortcutSlots) shortcuts.push_back("X");
  std::string bar;
  for (const std::string& item : shortcuts) bar += (bar.empty() ? "" : "/") + item;
  skills.AddNew("SkillShortcuts", bar);

  return {std::move(row), std::move(skills), name,         level,
          combatPower,    abilities[1],      abilities[2], abilities[3]};
}

// Levels across the bands: a third low, a third middle, the rest able to fight in the arena, half of those
// near where the arena begins and half up to the top.
int LevelOf(Rng& rng, int account, int slot) {
  constexpr int kNearTheArena = 120;
  const int band = (account + slot) % 3;
  if (band == 0) return Roll(rng, 1, 29);
  if (band == 1) return Roll(rng, 30, 49);
  return Roll(rng, 0, 1) ? Roll(rng, kArenaLevel, kNearTheArena) : Roll(rng, kNearTheArena, kTopLevel);
}

// An id of that table not yet taken, at or after `from`. Ids are times, so made-up ones lie in the past.
backend::UnixMillis FreeId(Database& database, const char* taken, backend::UnixMillis from) {
  while (!database.QueryValue(taken, {from}).IsNull()) ++from;
  return from;
}

std::string Iso(backend::UnixMillis time) { return backend::ToIsoTime(time); }

// Each goods of a guild, shared out among its members as their contributions.
void GiveGoods(Database& database, Rng& rng, backend::UnixMillis guild, int goods, std::int64_t total,
               const std::vector<backend::UnixMillis>& members, backend::UnixMillis now) {
  database.Execute("INSERT INTO guild_goods (guild_id, goods, total, reached_at) VALUES (?, ?, ?, ?)",
                   {guild, goods, total, now - Roll(rng, 1, 72) * backend::kHour});
  std::vector<std::int64_t> shares(members.size(), 0);
  for (std::int64_t left = total; left > 0;) {
    const std::int64_t part = std::min<std::int64_t>(left, Roll(rng, 1, 1 + static_cast<int>(total / 8)));
    shares[Roll(rng, 0, static_cast<int>(members.size()) - 1)] += part;
    left -= part;
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (shares[i] == 0) continue;
    database.Execute("INSERT INTO guild_contributions VALUES (?, ?, ?, ?, ?)",
                     {guild, goods, members[i], shares[i], now - Roll(rng, 1, 72) * backend::kHour});
  }
}

// The rival guilds, of made-up accounts that belong to none. Returns how many it founded.
int SeedGuilds(Database& database, backend::UnixMillis now) {
  if (!ReadSetting(database, kSeededGuildsSetting).empty()) return 0;
  Rng rng(kRandomSeed + 1);
  struct Candidate {
    backend::UnixMillis id;
    int level;
  };
  std::vector<Candidate> free;
  for (const Database::Row& row : database.Query(
           "SELECT a.id, r.content FROM accounts a JOIN game_rows r ON r.owner_id = a.id AND r.table_name = "
           "'Ranking' WHERE a.memo = ? AND NOT EXISTS (SELECT 1 FROM guild_members m WHERE m.account_id = "
           "a.id) ORDER BY a.id",
           {kMemo})) {
    free.push_back({row[0].AsLong(), json::Parse(row[1].AsText()).Get("CharacterLevel", 1).AsInt()});
  }
  std::ranges::stable_sort(free, std::ranges::greater(), &Candidate::level);
  const auto firstBelowTheArena =
      std::ranges::find_if(free, [](const Candidate& candidate) { return candidate.level < kArenaLevel; });
  const std::vector<Candidate> ready(free.begin(), firstBelowTheArena),
      others(firstBelowTheArena, free.end());

  // The guilds stand in tiers, the first the strongest: each takes the accounts next in strength, and has
  // league points to match, so that neighbours on the league board are a match for each other. The newest,
  // which the directory shows first, are the weakest. Each leaves enough of those who can fight in the
  // league for the guilds after it to have two, and fills its other places from those below.
  std::vector<std::vector<backend::UnixMillis>> members(kGuildNames.size());
  std::vector<int> sizes;
  for (std::size_t g = 0; g < kGuildNames.size(); ++g)
    sizes.push_back(Roll(rng, kMinGuildMembers, kMaxGuildMembers));
  std::size_t nextReady = 0, nextOther = 0;
  for (std::size_t g = 0; g < kGuildNames.size(); ++g) {
    const std::size_t kept =
        std::min(ready.size() - nextReady, kLeagueReadyPerGuild * (kGuildNames.size() - 1 - g));
    while (std::ssize(members[g]) < sizes[g] && nextReady < ready.size() - kept)
      members[g].push_back(ready[nextReady++].id);
    while (std::ssize(members[g]) < sizes[g] && nextOther < others.size())
      members[g].push_back(others[nextOther++].id);
  }

  const json::Value rules = content::Settings("guild");
  const json::Value& levels = rules["guildExpList"];
  const int perLevel = rules["membersPerLevel"].AsInt();
  int founded = 0;
  backend::UnixMillis id = now - 60 * backend::kDay;
  for (std::size_t g = 0; g < kGuildNames.size(); ++g) {
    const std::string name = kGuildNames[g];
    // A player may have taken the name.
    if (members[g].empty() || database.QueryRow("SELECT 1 FROM guilds WHERE name_key = ?", {NameKey(name)}))
      continue;
    id = FreeId(database, "SELECT 1 FROM guilds WHERE id = ?", id + Roll(rng, 1, 48) * backend::kHour);
    // Open, by approval, or closed; a master lets the open ones in at once.
    const int joinMethod = g == kGuildNames.size() - 1 ? 2 : g % 4 == 3 ? 1 : 0;
    const json::Value columns =
        json::Object({{"symbol", Roll(rng, 0, 4)},
                      {"notice", kNotices[Roll(rng, 0, kNotices.size() - 1)]},
                      {"introduce", kIntroductions[Roll(rng, 0, kIntroductions.size() - 1)]},
                      {"guildLog", ""},
                      {"rewardBreakdown", ""},
                      {"levelLimt", 0},
                      {"combatPowerLimit", 0},
                      {"joinMethod", joinMethod}});
    database.Execute(
        "INSERT INTO guilds VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {id, name, NameKey(name), members[g][0], columns.Dump(), joinMethod == 0 ? 1 : 0, "KR", id});
    for (std::size_t m = 0; m < members[g].size(); ++m) {
      const char* position = m == 0 ? "master" : m <= members[g].size() / 4 ? "viceMaster" : "member";
      database.Execute(
          "INSERT INTO guild_members VALUES (?, ?, ?, ?)",
          {members[g][m], id, position, id + static_cast<backend::UnixMillis>(m) * backend::kHour});
    }
    // Fame enough for its members, and a level or a few more.
    const int needed = (static_cast<int>(members[g].size()) + perLevel - 1) / perLevel;
    const int level = std::min<int>(static_cast<int>(levels.size()), needed + Roll(rng, 0, 4));
    const std::int64_t floor = levels[level - 1].AsLong();
    const std::int64_t ceiling =
        level < static_cast<int>(levels.size()) ? levels[level].AsLong() - 1 : floor + 5000;
    GiveGoods(database, rng, id, 1, floor + Roll(rng, 0, static_cast<int>(ceiling - floor)), members[g], now);
    GiveGoods(database, rng, id, 2, Roll(rng, 200, 6000), members[g], now);
    const int tiersBelow = static_cast<int>(kGuildNames.size() - 1 - g);
    GiveGoods(database, rng, id, 3, 5 * (40 + 30 * tiersBelow + Roll(rng, 0, 25)), members[g], now);
    ++founded;
  }
  WriteSetting(database, kSeededGuildsSetting, std::to_string(founded));
  return founded;
}

}  // namespace

bool Population::IsSeeded(Database& database) { return !ReadSetting(database, kSeededSetting).empty(); }

int Population::Seed(Database& database, backend::UnixMillis now) {
  // A population seeded before it had guilds gets them now.
  if (IsSeeded(database)) {
    SeedGuilds(database, now);
    return 0;
  }
  const Catalogue catalogue;
  Rng rng(kRandomSeed);

  std::vector<std::string> families;
  for (const char* first : kFamilyFirst)
    for (const char* last : kFamilyLast) families.push_back(std::string(first) + last);
  std::ranges::shuffle(families, rng);

  struct Honour {
    std::int64_t combatPower;
    std::string family, account, row;
  };
  std::vector<Honour> honours;
  std::vector<std::string> usedNames;
  backend::UnixMillis next = now - 90 * backend::kDay;
  int made = 0;
  for (int account = 0; account < kAccounts && account < std::ssize(families); ++account) {
    const std::string& family = families[account];
    if (IsNicknameTaken(database, family)) continue;
    next =
        FreeId(database, "SELECT 1 FROM accounts WHERE id = ?", next + Roll(rng, 1, 60) * backend::kMinute);
    const backend::UnixMillis id = next;
    // Once the guild it named beside the account; the draw stays, so that the rest of the history does.
    Roll(rng, 0, 5);
    database.Execute("INSERT INTO accounts (id, memo, nickname, nickname_key) VALUES (?, ?, ?, ?)",
                     {id, kMemo, family, NameKey(family)});
    ++made;

    const int characters = Roll(rng, 1, kMaxCharacters);
    const int firstClass = Roll(rng, 0, kClasses - 1);
    std::vector<Character> made_characters;
    const backend::UnixMillis updated = now - Roll(rng, 1, 14 * 24) * backend::kHour;
    for (int slot = 0; slot < characters; ++slot) {
      std::string name;
      do {
        name.clear();
        for (int s = 0; s < 3; ++s) name += kSyllables[Roll(rng, 0, kSyllables.size() - 1)];
      } while (std::ranges::find(usedNames, name) != usedNames.end());
      usedNames.push_back(name);
      Character character = MakeCharacter(rng, catalogue, family, name, slot, (firstClass + slot) % kClasses,
                                          LevelOf(rng, account, slot));
      for (const auto& [table, columns] :
           {std::pair{"Character", &character.row}, {"Skill", &character.skills}}) {
        const backend::UnixMillis row = FreeId(database, "SELECT 1 FROM game_rows WHERE id = ?", id + 1);
        database.Execute("INSERT INTO game_rows VALUES (?, ?, ?, ?, ?, ?)",
                         {row, table, id, updated, Iso(updated), columns->Dump()});
        if (std::string_view(table) == "Character") character.row.AddNew("inDate", Iso(row));
      }
      made_characters.push_back(std::move(character));
    }

    // The account's scores, as the game's upload writes them.
    const auto best = [&](auto field) { return *std::ranges::max_element(made_characters, {}, field); };
    std::int64_t levels = 0, power = 0;
    for (const Character& character : made_characters) {
      levels += character.level;
      power += character.combatPower;
    }
    const Character& strongest = best(&Character::combatPower);
    json::Value ranking = json::Object({
        {"Level", levels},
        {"CombatPower", power},
        {"CharacterLevel", best(&Character::level).level},
        {"LevelNickname", best(&Character::level).name},
        {"CharacterCombatPower", strongest.combatPower},
        {"CombatPowerNickname", strongest.name},
        {"CharacterATK", best(&Character::attack).attack},
        {"ATKNickname", best(&Character::attack).name},
        {"CharacterDEF", best(&Character::defence).defence},
        {"DEFNickname", best(&Character::defence).name},
        {"CharacterHP", best(&Character::health).health},
        {"HPNickname", best(&Character::health).name},
        {"SkyTowerMaxFloor", Roll(rng, 1, best(&Character::level).level)},
    });
    // The stronger have won more, so that neighbours on the board are matched fairly.
    if (const int top = best(&Character::level).level; top >= kArenaLevel)
      ranking.AddNew("LeaguePoint", kStartingLeaguePoints + (top - kArenaLevel) * 2 + Roll(rng, -40, 40));
    const backend::UnixMillis rankingRow = FreeId(database, "SELECT 1 FROM game_rows WHERE id = ?", id + 1);
    database.Execute("INSERT INTO game_rows VALUES (?, ?, ?, ?, ?, ?)",
                     {rankingRow, "Ranking", id, updated, Iso(updated), ranking.Dump()});
    EnterOnBoards(database, id, "Ranking", ranking, updated);
    honours.push_back({strongest.combatPower, family, Iso(id), strongest.row["inDate"].AsText()});
  }

  // The strongest are honoured, unless the operators keep a hall of fame of their own.
  const std::optional<json::Value> hall = ReadChart(database, kHallOfFameChart);
  if (!hall || hall->size() == 0) {
    std::ranges::sort(honours, std::ranges::greater(), &Honour::combatPower);
    json::Value rows = json::Array();
    honours.resize(std::min<std::size_t>(honours.size(), kHallOfFamePlaces));
    for (const Honour& honour : honours) {
      rows.Append(json::Object(
          {{"Nickname", honour.family}, {"GamerIndate", honour.account}, {"CharacterIndate", honour.row}}));
    }
    WriteChart(database, kHallOfFameChart, rows);
  }
  WriteSetting(database, kSeededSetting, std::to_string(made));
  SeedGuilds(database, now);
  return made;
}

}  // namespace server
