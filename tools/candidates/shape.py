"""The fixed shape of the data set: the lists that exist, the fixed rows and the figures."""

PUNCTUATION = "！：；。，、—？÷"

SURNAMES = {
    1: "趙李蔣林韓楊曹華柏蘇葛范彭韋苗花袁柳薜郝皮黃蕭戴茅薰杜藍梅蔡樊胡萬支柯莫裘賁杭吉荀惠麴封芮靳松井車蓬甘束葉幸",
    2: "秦尤戚賀姚狄成盛郁左右郗戎武咸姬桑郟戈",
    3: "周馬鳳酆岑滕尹閔駱崔山聞閻匡闕歐殳鬫豐關",
    4: "馮褚沈許施姜謝竇章潘郎方唐廉湯安卞齊康湛汪祁計談宋龐祝梁席麻江童顏郭高凌應宗宣洪諸龔滑榮羊於家汲糜富宓官甯袓",
    5: "孫陳張孔陶費樂孟邵臧熊紀阮強刁經繆鄧陸羿弓隗欒司陰胥能翟習終弘隆那乜巢紅",
    6: "吳呂嚴喻昌羅畢時貝明屈路田單巴暴景鄂屠別晏瞿易暨居國晁母",
    7: "王雲雷于元平項賈夏霍干丁邢甄邴巫班厲貢酈琚耿鞏聶融万",
    8: "水史常卜米婁虞盧裴卓黨申冉冀尚農柴步訾",
    9: "錢鄭衛朱何金魏鄒奚魯俞任鮑倪殷鄔傅伍余顧和穆毛禹伏舒季危鍾徐邱昝管房解包鈕程嵇翁儲段烏焦牧谷侯全仰秋仲伊仇斜",
}
SURNAMES_ONLY = "奚鬫"  # the two surnames that stand in no other list

EMPTY_TWO_KEY = {"290", "410", "420", "540"}
EMPTY_THIRD_KEYS = {  # pair -> third keys without a list
    "16": "1234678", "17": "6", "21": "12346789", "22": "12346", "23": "12346789", "24": "1234579",
    "26": "4", "27": "13", "28": "146", "31": "4", "32": "168", "34": "14", "35": "12345678",
    "36": "13457", "37": "248", "38": "1345679", "47": "1247", "51": "36", "52": "2", "56": "123456789",
    "57": "36", "58": "346", "64": "123467", "68": "27", "73": "123468", "75": "23467", "78": "14",
    "82": "1234567", "83": "12345678", "84": "1345679", "87": "6", "89": "1234679", "92": "3467",
}

# Lists given in full, in display order.
FULL_ROWS = {
    "160": "者老考孝煮耆耄翥耋耇",
    "560": "也飛乙虱蝨乜丮發",
    "790": "三五王弄玉吾噩玊三",
    "165": "都",
}
ROW_STARTS = {"118": "蕭菲蘋芷"}
ROW_LENGTHS = {"118": 30}
# (list, candidate number from 1, character) that must stand at that place.
FIXED_PLACES = [("770", 38, "\u5140"), ("770", 44, "\uFA0C"), ("193", 30, "\uFA0D"),
                ("193", 51, "\u55C0"), ("675", 1, "嗎"), ("675", 10, "嗎"), ("989", 6, "從"),
                ("989", 10, "從")]
EXACT_CODES = {"華": ["117", "982"]}  # characters whose two-key and three-key lists are given

# The figures of the data set.
LONGEST = 54
FULL_LISTS = {"surname": 3, "two": 13, "three": 55}
SINGLE_LISTS = {"two": 3, "three": 63}
ONE_PAGE_LISTS = 286
CANDIDATES = {"punctuation": 9, "surname": 310, "two": 1782, "three": 10399}
MEDIAN = {"two": 14, "three": 12}
LEVEL1_KEPT, LEVEL2_KEPT, DISTINCT = 5284, 6053, 11346
IN_SEVERAL_LISTS, SEVERAL_CODES = 1065, 816
# Surnames among the characters of several codes: 816 + 308 - 1065.
IN_SEVERAL_LISTS_SURNAMES = SEVERAL_CODES + 308 - IN_SEVERAL_LISTS


def TwoKeyCodes():
    return [f"{g}{c}0" for g in range(1, 10) for c in range(1, 10) if f"{g}{c}0" not in EMPTY_TWO_KEY]


def ThreeKeyCodes():
    return [f"{g}{c}{s}" for g in range(1, 10) for c in range(1, 10) for s in range(1, 10)
            if str(s) not in EMPTY_THIRD_KEYS.get(f"{g}{c}", "")]


def KeyCodeOrder(code):
    """Sort key of the key-code order: the order of the digit strings, which is the order of the
    keypad's tree ("000", "10", "110", "111" ... "119", "120" ... "199", "20" ...)."""
    return code
