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
    # The left part is larger than its component, and the Cangjie letters after the component
    # belong to it: the right-hand part is the one named.
    "新": "459", "親": "456", "站": "458",  # 亲 and 斤, 亲 and 見, 立 and 占
    "知": "946",  # 矢 and 口
    "動": "992",  # 重 and 力
    "數": "819",  # 婁 and 攵
    "頭": "737",  # 豆 and 頁
    "形": "779",  # 开 and 彡
    "功": "782",  # 工 and 力
    "師": "997",  # 𠂤 and 帀
    "所": "999",  # 戶 and 斤
    "制": "998",  # 𠂉 with 巾, and 刂
    "使": "987",  # 亻 and 吏
    # A slash on top of the rest, not a left part: whole characters of 丿/白/自.
    "各": "990", "先": "990", "告": "990", "升": "990", "向": "990", "身": "990", "兒": "990",
    "興": "990", "與": "990", "學": "990", "覺": "990", "包": "990", "句": "990", "留": "990",
    "鳥": "990",
    "世": "770", "長": "770",  # a top bar
    "反": "750",  # 厂 holding 又
    "部": "455",  # 咅 and 阝
    "放": "459", "於": "459", "效": "459",  # 方 and 攵, 方 and 仒, 交 and 攵
    "刻": "458",  # 亥 and 刂
    "選": "455",  # 辶 and 巽 (巳 first)
    "道": "454",  # 辶 and 首 (丷 on top)
    "想": "126",  # 相 (木 and 目) over 心
    "張": "557",  # 弓 and 長
    "項": "787", "攻": "789",  # 工 and 頁, 工 and 攵
    "列": "288",  # 歹 and 刂
    "切": "145",  # 七 and 刀
    "化": "989",  # 亻 and 匕
    "初": "485",  # 衤 and 刀
    "順": "817",  # 川 and 頁
    "須": "997", "顧": "997",  # 彡 and 頁, 雇 and 頁
    "射": "991",  # 身 and 寸
    "印": "995",  # the 𠂎-like left part and 卩
    "段": "993",  # the left part and 殳
    # Whole characters: the first part stands on top of the rest.
    "息": "990", "血": "990", "舉": "990", "質": "990", "愛": "990", "受": "990",
    "毛": "960", "看": "960", "背": "840", "貴": "810", "架": "270", "變": "530",
    "醫": "380", "壓": "750",  # 匚 and 厂 holding the rest
    # The right-hand part is the one named.
    "顯": "617",  # 㬎 and 頁
    "欣": "999",  # 斤 and 欠
    "劍": "948",  # 僉 and 刂
    "創": "948",  # 倉 and 刂
    "欲": "949",  # 谷 and 欠
    "短": "947",  # 矢 and 豆
    "盤": "323",  # 般 (舟 and 殳) over 皿
    "剩": "998",  # 乘 and 刂
    "躲": "993",  # 身 and 朵
    "甜": "991",  # 舌 and 甘
    "劃": "818",  # 畫 and 刂
    "頂": "777",  # 丁 and 頁
    "頑": "777",  # 元 and 頁
    "飄": "763",  # 票 and 風
    "刷": "658",  # 尸 holding 巾, and 刂
    "叔": "882",  # 尗 and 又
    "劇": "888",  # 豦 and 刂
    "戲": "882",  # 虛 and 戈
    "致": "779",  # 至 and 攵
    "述": "451",  # 辶 and 朮
    "族": "459",  # 方 and 𠂉
    "旅": "459",  # 方 and 𠂉
    "旗": "459",  # 方 and 𠂉
    "施": "459",  # 方 and 𠂉
    "磁": "744",  # 石 and 茲
    "爬": "996",  # 爪 and 巴
    "佛": "985",  # 亻 and 弗
    "勤": "182",  # 堇 and 力
    "鞋": "181",  # 革 and 圭
    "幕": "116",  # 艹 on top of the rest (日 first)
    "暗": "614",  # 日 and 音, which shares 日's top-right corner
    # Whole characters: the first part stands on top of the rest or around it.
    "靠": "990", "鬼": "990", "鼻": "990", "島": "990", "鼠": "990", "烏": "990", "恐": "780", "厚": "750",
    "厲": "750", "歷": "750", "烈": "280", "巨": "380", "忍": "590", "桌": "880", "督": "880", "慮": "880",
    "警": "180", "驚": "180", "典": "830", "農": "830", "井": "180", "惡": "770", "示": "770", "聖": "710",
    "悲": "840", "含": "940", "念": "940", "貨": "980", "袋": "980",
}
