"""The nine group shapes and the 81 components of the candidate table.

Each component is reached from a character in one of two ways:
- its radicals (Kangxi numbers, as Unihan's kRSUnicode writes them) confirmed by the start of the
  character's Cangjie code (one of the prefixes), or
- the longest Cangjie prefix among all components, when the radical is not confirmed.

"side" components (side True, or a list of the radicals for which they are) are forms that never stand as a character of their own in the table (扌, 氵, 亻
...): a character that starts with one is always split into it and the rest. The other components
are characters themselves; a character starting with one of them is split only when it stands to
the left of the rest (see classify.py).
"""

# Group key -> (shape, description of the group picture).
GROUPS = {
    1: ("十", "cross"),
    2: ("乂", "X"),
    3: ("冂", "arch open at the bottom"),
    4: ("丶", "dot"),
    5: ("乙", "Z-shaped stroke"),
    6: ("口", "square outline"),
    7: ("一", "horizontal bar"),
    8: ("丨", "vertical bar"),
    9: ("丿", "slash rising to the right"),
}

# (group, characteristic, shown form, English description, radicals, Cangjie prefixes, side)
COMPONENTS = [
    (1, 1, "艹", "grass on top", [140], ["T"], True),
    (1, 2, "木", "tree", [75], ["D"], False),
    (1, 3, "扌", "hand at the left", [64], ["Q"], True),
    (1, 4, "十", "ten", [24], ["J"], False),
    (1, 5, "走", "walk", [156], ["GO", "GYO"], False),
    (1, 6, "耂", "old-age top", [125], ["JK", "JP", "JA"], False),
    (1, 7, "車", "cart", [159], ["JWJ", "JJ"], False),
    (1, 8, "廿/革", "twenty, leather", [55, 177], ["TJ", "T"], False),
    (1, 9, "土/士", "earth, scholar", [32, 33], ["G", "JM"], False),

    (2, 1, "乂/爻", "crossed strokes", [89], ["KK"], False),
    (2, 2, "夕", "evening", [36], ["NI"], False),
    (2, 3, "又", "right hand", [29], ["E", "NK"], False),
    (2, 4, "戈", "halberd", [62], ["I"], False),
    (2, 5, "女", "woman", [38], ["V"], False),
    (2, 6, "大", "big", [37], ["K", "QK", "QO"], False),
    (2, 7, "力", "strength", [19], ["KS"], False),
    (2, 8, "歹", "bad bone", [78], ["MNI", "MN"], False),
    (2, 9, "犭", "dog at the left", [94], ["KH"], True),

    (3, 1, "馬", "horse", [187], ["SQ", "SF"], False),
    (3, 2, "舟", "boat", [137], ["HY", "HBY"], False),
    (3, 3, "山", "mountain", [46], ["U"], False),
    (3, 4, "骨", "bone", [188], ["BB"], False),
    (3, 5, "冂/冖", "down box, cover", [13, 14], ["B"], False),
    (3, 6, "門", "gate", [169], ["AN"], False),
    (3, 7, "几/殳", "table, weapon", [16, 79], ["HN"], False),
    (3, 8, "匚", "box open at the right", [22, 23], ["S", "MV"], False),
    (3, 9, "月", "moon, flesh", [74, 130], ["B"], False),

    (4, 1, "氵", "water at the left", [85, 15], ["E", "IM"], True),
    (4, 2, "宀/穴", "roof, cave", [40, 116], ["J"], True),
    (4, 3, "忄", "heart at the left", [61], ["P"], True),
    (4, 4, "言", "speech", [149], ["YMMR", "YMR", "YR"], False),
    (4, 5, "亠/立/辶", "lid, stand, walk", [8, 117, 162], ["Y"], [162]),
    (4, 6, "广/疒", "shelter, sickness", [53, 104], ["I", "K"], True),
    (4, 7, "丷/羊", "two dots, sheep", [123], ["TQ", "TG"], False),
    (4, 8, "礻/衤", "altar, clothes at the left", [113, 145], ["IF", "LH", "L"], True),
    (4, 9, "火", "fire", [86], ["FF", "F"], False),

    (5, 1, "厶", "private", [28], ["I"], False),
    (5, 2, "子", "child", [39], ["ND"], False),
    (5, 3, "糸", "silk", [120], ["VF", "VI"], False),
    (5, 4, "阝", "mound at the left", [170], ["NL"], True),
    (5, 5, "弓", "bow", [57], ["N"], False),
    (5, 6, "乙/癶", "hook, footsteps", [5, 105], ["N", "P"], False),
    (5, 7, "羽", "feather", [124], ["SM"], False),
    (5, 8, "己", "self", [49], ["SU"], False),
    (5, 9, "刀", "knife", [18], ["SH"], False),

    (6, 1, "日", "sun", [72, 73], ["A"], False),
    (6, 2, "目", "eye", [109], ["BU"], False),
    (6, 3, "田", "field", [102], ["W"], False),
    (6, 4, "囗/罒", "enclosure, net", [31, 122], ["W"], False),
    (6, 5, "尸", "corpse", [44], ["S"], False),
    (6, 6, "足", "foot", [157], ["RM", "RYO"], False),
    (6, 7, "口", "mouth", [30], ["R"], False),
    (6, 8, "貝/見", "shell, see", [154, 147], ["BUC", "BUHU", "BU", "BC"], False),
    (6, 9, "虫", "insect", [142], ["LI", "LMI"], False),

    (7, 1, "耳", "ear", [128], ["SJ", "S"], False),
    (7, 2, "雨", "rain", [173], ["MB", "MLB"], False),
    (7, 3, "豆", "bean", [151], ["MRT"], False),
    (7, 4, "石", "stone", [112], ["MR"], False),
    (7, 5, "厂", "cliff", [27], ["MH"], False),
    (7, 6, "酉/西", "wine jar, west", [164, 146], ["MCW", "MW"], False),
    (7, 7, "一/兀", "one, high", [1, 7, 10], ["M"], False),
    (7, 8, "工", "work", [48], ["M"], False),
    (7, 9, "王/三", "king, three", [96], ["MG", "MM"], False),

    (8, 1, "丨/中", "stick, middle", [2], ["L"], False),
    (8, 2, "水", "water", [85], ["E"], False),
    (8, 3, "曲", "bent", [73], ["TW"], False),
    (8, 4, "非/北", "wrong, north", [175, 21], ["LM"], False),
    (8, 5, "米", "rice", [119], ["FD"], False),
    (8, 6, "巾", "cloth", [50], ["LB"], False),
    (8, 7, "⺌", "small on top", [42], ["F"], False),
    (8, 8, "卜/虍", "divining rod, tiger", [25, 141], ["Y"], False),
    (8, 9, "止", "stop", [77], ["YL", "YM"], False),

    (9, 1, "金", "metal", [167], ["C"], False),
    (9, 2, "禾", "grain", [115], ["HD"], False),
    (9, 3, "⺮", "bamboo on top", [118], ["H"], True),
    (9, 4, "人/八", "person, eight", [9, 12], ["O", "C"], False),
    (9, 5, "魚/角", "fish, horn", [195, 148], ["NW", "NB", "NF"], False),
    (9, 6, "牛/生", "ox, life", [93, 100], ["HQ"], False),
    (9, 7, "食", "food", [184], ["OI"], False),
    (9, 8, "亻/彳", "person, step at the left", [9, 60], ["O", "HO"], True),
    (9, 9, "丿/白/自", "slash, white, self", [4, 106, 132], ["H", "HA", "HBU"], False),
]
