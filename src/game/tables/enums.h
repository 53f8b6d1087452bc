#pragma once

#include "game/tables/named_enum.h"

// The enumerations that the sheets and the whole game share. Save files hold their numbers, so members are
// only ever added at the end.
namespace game {

// --- Characters ---

// Warrior, assassin, magician, hunter.
NAMED_ENUM(PlayerClass, 전사, 암살자, 마법사, 헌터)
// None; attack, defence, health and mana (whole numbers); then, all per mille: mana cost, critical chance,
// critical damage, health and mana regeneration, penetration, boss damage, damage reduction, evasion,
// experience, drop rate, life steal, slow, skill damage, skill cool-down, potion recovery, damage to normal
// monsters.
NAMED_ENUM(Item_Ability_Type, 없음, 공격력, 방어력, 체력, 마나, 마나소모, 치명확률, 치명공격력, 체력회복,
           마나회복, 방어관통력, 보스데미지, 피해감소, 회피율, 경험치증가, 드랍율증가, 흡혈, 슬로우,
           스킬데미지, 스킬쿨타임, 물약회복량, 일반마물데미지)
// None, strength, agility, luck, intelligence.
NAMED_ENUM(Status_Limit, 없음, 힘, 민첩, 행운, 지력)
// The seven grades: common, uncommon, rare, ancient, heroic, legendary, mythic.
NAMED_ENUM(CostumeGrade, 일반, 고급, 희귀, 고대, 영웅, 전설, 신화)
NAMED_ENUM(PetGrade, 일반, 고급, 희귀, 고대, 영웅, 전설, 신화)
NAMED_ENUM(EggGrade, 일반, 고급, 희귀, 고대, 영웅, 전설, 신화)
NAMED_ENUM(Rune_Grade, 일반, 고급, 희귀, 고대, 영웅, 전설, 신화)

// --- Equipment ---

NAMED_ENUM(ItemGrade, C, B, A, R, S, SR, SS, SSR, SSS)
// Weapon, armour, accessory.
NAMED_ENUM(Item_Type, 무기, 방어구, 장신구)
// Trousers, necklace, weapon, secondary weapon, top, gloves, shoes, wings, two rings, two force scrolls, and
// the pieces that only feed a level-up.
NAMED_ENUM(ItemPart, 하의, 목걸이, 무기, 보조무기, 상의, 장갑, 신발, 날개, 반지, 반지2, 포스스크롤,
           포스스크롤2, 레벨업)
// Staff, bow, secondary weapon, dagger, sword, trousers, top, gloves, shoes, necklace, ring, wings, force
// scroll, level-up piece.
NAMED_ENUM(Detail_Type, 스태프, 활, 보조무기, 단검, 검, 하의, 상의, 장갑, 신발, 목걸이, 반지, 날개,
           포스스크롤, 레벨업)
// Anyone, then the four classes, then the knight.
NAMED_ENUM(Job_limit, 없음, 전사, 암살자, 마법사, 헌터, 기사)
// Lowest, low, middle, high, highest, masterpiece.
NAMED_ENUM(Item_Quality, 최하급, 하급, 중급, 상급, 최상급, 명품)
// None, transcendence, moon shadow, dragon king, divine.
NAMED_ENUM(Appearance, 없음, 초월, 월영, 용왕, 신의)
// None; the four appearances in each of the seven grades; three named sets.
NAMED_ENUM(item_Set_Type, 없음, 일반초월, 일반월영, 일반용왕, 일반신의, 고급초월, 고급월영, 고급용왕,
           고급신의, 희귀초월, 희귀월영, 희귀용왕, 희귀신의, 고대초월, 고대월영, 고대용왕, 고대신의, 영웅초월,
           영웅월영, 영웅용왕, 영웅신의, 전설초월, 전설월영, 전설용왕, 전설신의, 신화초월, 신화월영, 신화용왕,
           신화신의, 룩스, rez, 제라스)
// None, experience, magic, toughness, leadership.
NAMED_ENUM(item_Property, 없음, 경험, 마법, 강인, 통솔)
// Common, rare, epic, unique, legendary, divine.
NAMED_ENUM(PotencialGrade, 일반, 레어, 에픽, 유니크, 레전드리, 신)
// Base, property, potential, magic grant, rune.
NAMED_ENUM(ItemCombatPowerType, 기본, 속성, 잠재력, 마력부여, 룬)

// --- Misc items ---

// Consumable, material, other, rune, currency.
NAMED_ENUM(EtcItem_Type, 소모품, 재료, 기타, 룬, 재화)
// Common, intermediate, advanced, top.
NAMED_ENUM(EtcItem_Grade, 일반, 중급, 고급, 최고급)
// Whether an item offers a jump to where it is obtained.
NAMED_ENUM(Hyper_Link, 없음, 이동)
// The misc-item code: the row of the misc-item sheet. The first nine are the currencies; KRW is the price
// item of what is sold for real money.
NAMED_ENUM(EtcItems, 골드, 다이아, 스킬포인트, 비상의돌, 길드포인트, 길드증표, 길드지령서, 아레나포인트,
           마일리지, 하급체력포션, 나뭇잎, 최하급철, 재설정주문서, 무기강화주문서, 방어구강화주문서,
           장신구강화주문서, 무기승급석, 방어구승급석, 장신구승급석, 안전강화주문서, 소환수의서, 부화기, 가방,
           하급마나포션, 상급체력포션, 상급마나포션, 최상급체력포션, 최상급마나포션, 고급장비상자,
           희귀장비상자, 고대장비상자, 순간이동스크롤, 하급재료상자, 영웅장비상자, 전설장비상자, 전쟁기여도,
           던전초대장, 제라스의마법서, 일반장비상자, 신화장비상자, 일반무기상자, 고급무기상자, 희귀무기상자,
           고대무기상자, 영웅무기상자, 전설무기상자, 신화무기상자, 일반방어구상자, 고급방어구상자,
           희귀방어구상자, 고대방어구상자, 영웅방어구상자, 전설방어구상자, 신화방어구상자, 일반장신구상자,
           고급장신구상자, 희귀장신구상자, 고대장신구상자, 영웅장신구상자, 전설장신구상자, 신화장신구상자,
           비상의탑초대장, 일반큐브조각, 그린큐브조각, 블루큐브조각, 퍼플큐브조각, 레드큐브조각, 블랙큐브조각,
           보스초대장, 보스소탕권, 중급재료상자, 고급재료상자, 최고급재료상자, 하급재료제작스크롤,
           찢어진양피지, 단단한삼나무, 황동나사, 유리조각, 거친가죽, 낡은천, 룬연금비법서, 룬조각,
           중급재료제작스크롤, 질좋은체스판, 프리즘, 에테르의정수, 천둥깃털, 불의에센스, 큐브설계도,
           시간의큐브핵, 다차원큐브핵, 퀸의마법석, 마법이깃든불꽃, 시간의큐브, 다차원큐브, 영원의불꽃,
           대군주의심장, 대군주의체스판, 경험치쿠폰, 드랍율쿠폰, 일반알상자, 고급알상자, 최고급알상자,
           속성부여스크롤, 제라스스톤, 제라스의무기승급석, 제라스의방어구승급석, 제라스의장신구승급석,
           경험치쿠폰7일, 드랍율쿠폰7일, 희귀레벨업상자, 고대레벨업상자, 영웅레벨업상자, 전설레벨업상자,
           신화레벨업상자, 수확의신전단계상승권, KRW, 장비뽑기상자, 장비외형변경스크롤, 영웅알상자,
           전설알상자, 신화알상자, 제라스뽑기상자, 그림자전장열쇠, 보조무기승급석, 천상의무기승급석,
           천상의방어구승급석, 천상의장신구승급석, 스노우볼, 천상큐브조각, 떡국_OLD, 리미트리스큐브조각,
           하급재료선택상자, 중급재료선택상자, 고급재료선택상자, 최고급재료선택상자, 신의전령,
           천신의무기승급석, 천신의방어구승급석, 천신의장신구승급석, 송편, 복주머니, 골드상자, 장비소환권,
           사탕바구니, 떡국, 천상레벨업상자, 천신레벨업상자)

// --- World ---

// Normal, boss.
NAMED_ENUM(EnemyType, 일반, 보스)
// The running mode: none (a field), Sky Tower, boss raid, weekly dungeon, farming field, Illusion barrier,
// arena, guild war, Tower of Trials, guild league, EXP dungeon.
NAMED_ENUM(DungeonType, 없음, 천공의탑, 보스토벌, 던전, 파밍필드, 허상의결계, PVP, 길드대전, 선택의탑,
           길드PVP, 경험치던전)
// Where a map change puts the player: by the direction of travel, beside an NPC, at the monsters, at the far
// end.
NAMED_ENUM(MapChangeType, 기본, 순간이동_NPC, 순간이동_몬스터, 마지막)

// --- Quests and achievements ---

// Not accepted, in progress, reward pending, cleared.
NAMED_ENUM(QuestStatus, 퀘스트, 퀘스트진행중, 퀘스트완료, 클리어)
// Equip a weapon, equip gear, reach a level, kill, use an item, talk, collect misc items, learn a skill,
// hatch a pet, go to a map, collect items, defeat a raid boss, reinforce, level up and promote equipment.
NAMED_ENUM(Quest_Type, 무기장착, 장비장착, 레벨달성, 몬스터처치, 아이템사용, 말걸기, 기타아이템수집,
           스킬배우기, 소환수부화, 이동하기, 아이템수집, 보스토벌, 장비강화, 장비레벨업, 장비승급)
// Gold, experience, skill points, misc item, weapon, equipment, pet egg, class grades 2 to 5.
NAMED_ENUM(Reward_Type, 골드, 경험치, 스킬포인트, 아이템, 무기, 장비, 소환수알, 전직2, 전직3, 전직4, 전직5)
// Log in, use an item, summon, reinforce, magic grant, enter the Illusion barrier, enter the farming field,
// arena, boss raid, take a free product.
NAMED_ENUM(DailyMissionType, 일일접속, 아이템사용, 장비소환, 장비강화, 장비마력부여, 그림자전장입장,
           수확의신전입장, PVP도전, 보스토벌, 무료상점이용)
// General, growth, equipment, combat.
NAMED_ENUM(AchivementType, 일반, 육성, 장비, 전투)
// The achievement counters, which are also the rows of the achievement sheet.
NAMED_ENUM(AchivementCategorie, 아이템판매, 체력포션사용, 마나포션사용, 사망, 소환수부화, 누적골드획득,
           광고시청, 누적전쟁기여도, 장비상자, 데메테르반복임무, 로부르반복임무, 우스터반복임무,
           오마하반복임무, 카슨반복임무, 도버반복임무, 새크라멘토반복임무, 루인스반복임무, 네레우스반복임무,
           메이슨반복임무, 데메테르마물조사, 로부르마물조사, 우스터마물조사, 오마하마물조사, 카슨마물조사,
           도버마물조사, 새크라멘토마물조사, 루인스마물조사, 네레우스마물조사, 메이슨마물조사, 누적스킬포인트,
           누적천공의돌, 전직2, 전직3, 전직4, 레벨10, 레벨30, 레벨50, 레벨80, 레벨100, 레벨120, 레벨140,
           레벨160, 레벨180, 레벨200, 레벨210, 레벨220, 레벨230, 레벨240, 레벨250, 레벨260, 레벨270, 레벨280,
           레벨290, 레벨300, 장비분해, 장비레벨업, 신의힘, 장비강화성공, 장비강화실패, 잠재력레어, 잠재력에픽,
           잠재력유니크, 잠재력레전드리, 마력부여시도, 천공의탑클리어, 도스토벌, 바톤토벌, 렘토벌, 라툼토벌,
           리버스토벌, 가네샤토벌, 데스사이드토벌, 보스소탕진행, 던전클리어, 아레나누적승리, 아레나누적패배,
           아레나연승, 잠재력신, rez토벌, 경험치던전클리어)

// --- Shop and events ---

// Diamonds, gold, convenience, pets, equipment and materials, game and combat, mileage, guild, packages,
// arena.
NAMED_ENUM(ShopCategory, 다이아몬드, 골드, 편의성, 소환수, 장비_재료, 게임_전투, 마일리지, 길드, 패키지, PVP)
// None, recommended, character, pet, equipment.
NAMED_ENUM(DetailCategorie, 없음, 추천, 캐릭터, 소환수, 장비)
// One counter for each of the eight cube fragments, then war contribution and events.
NAMED_ENUM(ExchnageCategory, 일반큐브조각교환소, 그린큐브조각교환소, 블루큐브조각교환소, 퍼플큐브조각교환소,
           레드큐브조각교환소, 블랙큐브조각교환소, 천상큐브조각교환소, 리미트리스큐브조각교환소,
           전쟁기여도교환소, 이벤트교환소)
// None, daily, weekly, monthly, lifetime.
NAMED_ENUM(LimitType, 없음, 일간, 주간, 월간, 평생)
// Attendance, level reward, one-off grant, cumulative purchase.
NAMED_ENUM(GameEventType, 출석체크, 레벨보상, 단발성지급, 누적결제)
// One-time, repeating.
NAMED_ENUM(CountType, 일회성, 반복)

}  // namespace game
