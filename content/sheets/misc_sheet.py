"""The misc-item sheet: the catalogue, with the places where each item can be had."""
import curves
import shop
from equipment import GRADES
from misc_items import ITEMS, MATERIAL
from sheetkit import NONE, entries, text

MOST_SOURCES = 4  # The lines of the detail popup.


def _sources(item):
    found = item.sources + ["Crafting"] * bool(item.recipe)
    found += [place for place, members in shop.GIVEN.items() if item.member in members]
    assert found, f"nothing gives {item.kr}"
    return "/".join(f"Source_{place}" for place in found[:MOST_SOURCES])


def _row(item):
    return {
        "아이템 코드": item.code, "이름": text(item.kr, item.kr, item.zh), "이미지 파일명": item.icon,
        "아이템 타입": item.type, "등급": GRADES[item.grade], "설명": text(f"EtcItem_About{item.code}", *item.about),
        "획득처": _sources(item), "판매 가격": item.price, "저장 키": item.save_key, "제작": entries(item.recipe),
        "제작 기준 수량": 1, "제작 가격": curves.misc_crafting_gold(item.grade) if item.recipe else 0,
        "교환 가능 여부": item.type == MATERIAL, "이동": "이동" if item.link else NONE,
    }


def sheets():
    return {"EtcItem_DB": [_row(item) for item in ITEMS]}
