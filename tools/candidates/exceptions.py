"""Characters whose structure the automatic reading gets wrong, with the key code that their
structure gives. This table corrects readings only; it never moves a character to fit a list."""

EXCEPTIONS = {
    # The first part is left of 殳, which the Cangjie code writes last.
    "嗀": "193", "\uFA0D": "193",
    "了": "520",  # the top of 子
    "以": "519",  # a 厶-like left part and 人 at the right
    "前": "470",  # 丷 on top, not 廿
    # A hooked first stroke like 乙, or 癶 on top: whole characters of 乙/癶.
    "也": "560", "飛": "560", "乙": "560", "虱": "560", "蝨": "560", "乜": "560", "丮": "560",
    "發": "560",
    "五": "790", "三": "790",  # three bars: 三 itself
    "八": "940",  # the component 人/八 itself
    "到": "778",  # 至 (一 on top) and 刂, not 王
    "小": "870",  # the component ⺌ itself, not 弓
    "同": "350",  # 冂 holding 一 and 口
    "卞": "450",  # 亠 over 卜
    "武": "240",  # the frame 弋 holds 止
    "歐": "389",  # 區 (匚 holding 品) and 欠
    "邵": "595", "那": "595",  # 刀-like left part and 阝
    "費": "550",  # 弗 over 貝
    "梨": "920",  # 利 (禾 at its left) over 木
}
