"""The seven tutorial pages. Every worked example is looked up in our candidate table, so the keys
shown are the keys that type the character."""

from PIL import Image, ImageDraw

import keypad
import layout
import mascot
from draw import (SANS_BOLD, WHITE, cjk_font, draw_text_at, draw_text_centred, fill_mask, font,
                  rounded_panel, smooth_mask, vertical_gradient)

# The lists every table of ours holds exactly as written here; used when no table file is given.
FIXED_LISTS = {
    "000": "！：；。，、—？÷",
    "10": "趙李蔣林韓楊曹華柏蘇葛范彭韋苗花袁柳薜郝皮黃蕭戴茅薰杜藍梅蔡樊胡萬支柯莫裘賁杭吉荀惠麴封芮靳松井車蓬甘束葉幸",
    "20": "秦尤戚賀姚狄成盛郁左右郗戎武咸姬桑郟戈",
    "30": "周馬鳳酆岑滕尹閔駱崔山聞閻匡闕歐殳鬫豐關",
    "40": "馮褚沈許施姜謝竇章潘郎方唐廉湯安卞齊康湛汪祁計談宋龐祝梁席麻江童顏郭高凌應宗宣洪諸龔滑榮羊於家汲糜富宓官甯袓",
    "50": "孫陳張孔陶費樂孟邵臧熊紀阮強刁經繆鄧陸羿弓隗欒司陰胥能翟習終弘隆那乜巢紅",
    "60": "吳呂嚴喻昌羅畢時貝明屈路田單巴暴景鄂屠別晏瞿易暨居國晁母",
    "70": "王雲雷于元平項賈夏霍干丁邢甄邴巫班厲貢酈琚耿鞏聶融万",
    "80": "水史常卜米婁虞盧裴卓黨申冉冀尚農柴步訾",
    "90": "錢鄭衛朱何金魏鄒奚魯俞任鮑倪殷鄔傅伍余顧和穆毛禹伏舒季危鍾徐邱昝管房解包鈕程嵇翁儲段烏焦牧谷侯全仰秋仲伊仇斜",
    "160": "者老考孝煮耆耄翥耋耇",
    "560": "也飛乙虱蝨乜丮發",
    "790": "三五王弄玉吾噩玊三",
    "165": "都",
}

GROUP_NAMES = {7: "一　橫", 8: "丨　直", 9: "丿　撇", 4: "丶　點", 5: "乙　折", 6: "口　方框",
               1: "十　交叉", 2: "乂　斜叉", 3: "冂　拱門"}

INK = (30, 40, 70)
CODE_KEY = (40, 90, 190)
PICK_KEY = (225, 110, 30)


class Table:
    """The candidate lists by key code, remembering every example that the pages teach."""

    def __init__(self, lists):
        self.lists = lists
        self.taught = []

    def get(self, code, default=""):
        return self.lists.get(code, default)

    def __getitem__(self, code):
        return self.lists[code]


def load_table(path):
    if path is None:
        return Table(dict(FIXED_LISTS))
    lists = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            code, candidates = line.rstrip("\n").split("\t")
            lists[code] = candidates
    return Table(lists)


class Example:
    """A character and the key code under which we teach it; the keys come from the table."""

    def __init__(self, table, char, code):
        candidates = table.get(code, "")
        if char not in candidates:
            raise ValueError(f"the table has no {char} under {code}: "
                             "the tutorial needs a new example")
        position = candidates.index(char)
        self.char, self.code = char, code
        self.turns = position // 9  # presses of "0" to reach the character's page
        self.pick = position % 9 + 1
        if self not in table.taught:
            table.taught.append(self)

    def __eq__(self, other):
        return (self.char, self.code) == (other.char, other.code)

    def typed(self):
        """The keys of the key code as the user presses them: a first "0" makes it "000"."""
        return "0" if self.code == "000" else self.code


def key_of_component(components, part):
    """(group key, characteristic key) of the component `part`."""
    for key, parts in sorted(components.items()):
        if part in parts:
            return key
    raise ValueError(f"no key stands for the component {part}")


def whole_example(table, components, char, part):
    """A whole character whose first part is `part`: group, characteristic, 0."""
    g, c = key_of_component(components, part)
    return Example(table, char, f"{g}{c}0")


def split_example(table, components, char, left, right, right_group):
    """A split character: the left part's group and characteristic, then the right part's group.
    The page says that `right` belongs to `right_group`, so the table must agree."""
    g, c = key_of_component(components, left)
    return Example(table, char, f"{g}{c}{right_group}"), f"{left}＋{right}，{right}屬於 {right_group}"


def _page(title, number):
    img = vertical_gradient(layout.SCREEN, (250, 252, 255), (226, 236, 250))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, 800, 66], fill=(40, 90, 180))
    d.rectangle([0, 66, 800, 70], fill=(255, 200, 80))
    draw_text_at(d, (28, 16), title, cjk_font(34, sans=True), WHITE)
    draw_text_centred(d, (700, 0, 780, 66), f"{number}／6", cjk_font(24, sans=True),
                      (200, 220, 255))
    last = number == 6
    footer = "按任意鍵或按滑鼠回到主選單" if last else "按任意鍵或按滑鼠翻頁，Esc 回到主選單"
    draw_text_centred(d, (0, 564, 800, 594), footer, cjk_font(18, sans=True), (110, 120, 150))
    return img


def _paragraph(img, xy, lines, size=22, colour=INK, gap=10):
    d = ImageDraw.Draw(img)
    fnt = cjk_font(size, sans=True)
    x, y = xy
    for line in lines:
        draw_text_at(d, (x, y), line, fnt, colour)
        y += size + gap
    return y


def _keycap(img, xy, label, colour, size=34):
    x, y = xy
    rounded_panel(img, (x, y, x + size, y + size), 7, (255, 255, 255), colour, 2, shadow=False)
    draw_text_centred(ImageDraw.Draw(img), (x, y, x + size, y + size), label,
                      font(SANS_BOLD, round(size * 0.55)), colour)


def _example_row(img, xy, example, note=""):
    """The character, its key code keys, then the page turns and the key that picks it."""
    x, y = xy
    d = ImageDraw.Draw(img)
    draw_text_centred(d, (x, y - 4, x + 44, y + 40), example.char, cjk_font(38, sans=True), INK)
    x += 56
    for key in example.typed():
        _keycap(img, (x, y), key, CODE_KEY)
        x += 40
    for _ in range(example.turns):
        _keycap(img, (x + 6, y), "0", PICK_KEY)
        x += 46
    draw_text_centred(ImageDraw.Draw(img), (x + 4, y, x + 40, y + 34), "選",
                      cjk_font(20, sans=True), (120, 120, 140))
    _keycap(img, (x + 44, y), str(example.pick), PICK_KEY)
    if note:
        draw_text_at(ImageDraw.Draw(img), (x + 94, y + 6), note, cjk_font(20, sans=True),
                     (90, 100, 130))


def _keypad(img, xy, contents, cell=52, title=None, bottom_keys=True):
    """A keypad figure: square q shows contents[q] (a 32 x 32 picture or a character), with the key
    number small in its corner, and the "0" and "." keys below."""
    x0, y0 = xy
    width = cell * 3 + 16
    height = cell * 3 + 16 + (cell if bottom_keys else 0)
    rounded_panel(img, (x0, y0, x0 + width, y0 + height), 10, keypad.FRAME, keypad.FRAME_DARK, 2)
    for q in range(9):
        x = x0 + 8 + cell * (q % 3)
        y = y0 + 8 + cell * (q // 3)
        rounded_panel(img, (x + 3, y + 3, x + cell - 3, y + cell - 3), 5, WHITE, keypad.FRAME_DARK,
                      1, shadow=False)
        item = contents[q]
        if isinstance(item, Image.Image):
            big = item.resize((cell - 18, cell - 18), Image.Resampling.NEAREST) if cell >= 60 \
                else item
            img.paste(big, (x + (cell - big.width) // 2, y + (cell - big.height) // 2))
        elif item:
            draw_text_centred(ImageDraw.Draw(img), (x + 3, y + 5, x + cell - 3, y + cell - 1),
                              item, cjk_font(round(cell * 0.55), sans=True), INK)
        draw_text_at(ImageDraw.Draw(img), (x + 6, y + 5), str(layout.KEY_ON_SQUARE[q]),
                     font(SANS_BOLD, 10), (150, 150, 170))
    if bottom_keys:
        y = y0 + 8 + cell * 3
        for label, left, right in (("0", 0, 2 * cell), ("Del", 2 * cell, 3 * cell)):
            box = (x0 + 8 + left + 3, y + 3, x0 + 8 + right - 3, y + cell - 3)
            rounded_panel(img, box, 5, WHITE, keypad.FRAME_DARK, 1, shadow=False)
            draw_text_centred(ImageDraw.Draw(img), box, label, font(SANS_BOLD, 18), (0, 0, 255))
    if title:
        draw_text_centred(ImageDraw.Draw(img), (x0 - 40, y0 + height + 6, x0 + width + 40,
                                                y0 + height + 32), title,
                          cjk_font(18, sans=True), (90, 100, 130))


def _candidates_on_squares(candidates, page=0):
    """What the squares show for a list's page: key m carries candidate 9 x page + m."""
    shown = []
    for q in range(9):
        n = 9 * page + layout.KEY_ON_SQUARE[q] - 1
        shown.append(candidates[n] if n < len(candidates) else "")
    return shown


def _group_shape_picture(key, size):
    m = smooth_mask((size, size), lambda d, s: keypad.paint_shape(
        d, s, keypad.GROUP_SHAPES[key], unit=size / 32))
    pic = Image.new("RGB", (size, size), WHITE)
    fill_mask(pic, m, (0, 0, 255))
    return pic


def page_0():
    img = vertical_gradient(layout.SCREEN, (255, 246, 214), (214, 234, 255))
    # Sun rays behind the name.
    rays = Image.new("L", layout.SCREEN, 0)
    rd = ImageDraw.Draw(rays)
    for k in range(18):
        rd.pieslice([-400, -600, 1000, 700], k * 20, k * 20 + 9, fill=26)
    fill_mask(img, rays, (255, 255, 255))
    d = ImageDraw.Draw(img)
    draw_text_centred(d, (0, 60, 800, 200), "Vantu 輸入法", cjk_font(96, sans=True),
                      (30, 70, 170), stroke=3, stroke_fill=WHITE)
    draw_text_centred(d, (0, 210, 800, 260), "九個數字鍵，打出上萬個中文字", cjk_font(40, sans=True),
                      (220, 90, 30))
    draw_text_at(d, (60, 330), "Dravik 教學", cjk_font(30, sans=True), (40, 80, 160))
    _paragraph(img, (60, 380), ["看字形，按群組；", "最多三個鍵選出候選字，", "再按一個鍵選字。"], 26,
               (60, 70, 110), 14)
    draw_text_centred(d, (0, 564, 800, 594), "按任意鍵或按滑鼠翻頁，Esc 回到主選單",
                      cjk_font(18, sans=True), (110, 120, 150))
    # PIMOKO, with its name on the shirt where a press shows the farewell message.
    rounded_panel(img, (410, 300, 614, 360), 24, WHITE, (220, 90, 30), 3)
    tail = smooth_mask(layout.SCREEN, lambda dd, sc: dd.polygon(
        [(596 * sc, 330 * sc), (640 * sc, 372 * sc), (604 * sc, 345 * sc)], fill=255))
    fill_mask(img, tail, (220, 90, 30))
    draw_text_centred(ImageDraw.Draw(img), (410, 300, 614, 360), "一起來練習吧！",
                      cjk_font(24, sans=True), (220, 90, 30))
    centre, radius = (705, 457), 70
    mascot.draw_mascot(img, centre, radius, "laugh")
    x, y = mascot.name_patch(centre, radius)
    left, top, right, bottom = layout.MASCOT_NAME_AREA
    if not (x >= left and y >= top and x + mascot.name_width() - 1 <= right and
            y + mascot.NAME_HEIGHT - 1 <= bottom):
        raise ValueError("the mascot's name must lie inside its press area")
    return img


def page_1(components):
    img = _page("第一步：群組鍵", 1)
    claims = {"女": 2, "言": 4, "木": 1}
    for part, group in claims.items():
        if key_of_component(components, part)[0] != group:
            raise ValueError(f"page 1 says that {part} belongs to group {group}")
    y = _paragraph(img, (40, 90), [
        "每個字先看它的第一部分（左邊或上面），",
        "按這部分所屬的「群組鍵」。九個群組就是九種字形，",
        "排在數字鍵盤上，和鍵盤一樣是 7 8 9 / 4 5 6 / 1 2 3。"])
    contents = [_group_shape_picture(k, 36) for k in layout.KEY_ON_SQUARE]
    _keypad(img, (60, y + 14), contents, cell=64, title="開始時九個方格的圖")
    for i, key in enumerate((7, 8, 9, 4, 5, 6, 1, 2, 3)):
        col, row = i % 3, i // 3
        x, yy = 330 + col * 150, y + 24 + row * 70
        _keycap(img, (x, yy), str(key), CODE_KEY)
        img.paste(_group_shape_picture(key, 32), (x + 42, yy + 1))
        draw_text_at(ImageDraw.Draw(img), (x + 80, yy + 6), GROUP_NAMES[key].split("　")[1],
                     cjk_font(20, sans=True), INK)
    _paragraph(img, (330, y + 240), [
        "同一群組的部件都含有那個字形：",
        "「女」有交叉的斜筆，屬於 2；",
        "「言」上面是點，屬於 4；「木」有十字，屬於 1。"], 20, (60, 70, 110), 8)
    _paragraph(img, (40, 520), [
        "練習時的提示「選擇字型特徵」，就是要你按群組鍵；「符號按零」見第六步。"], 20,
        (60, 70, 110))
    return img


def page_2(table, components):
    img = _page("第二步：特徵鍵", 2)
    _paragraph(img, (40, 84), [
        "按了群組鍵，九個方格換成這一群組的九個部件。",
        "再按字的第一部分所在的鍵。下表是全部部件：左邊是群組鍵，上面是特徵鍵。"], 20, INK, 6)
    cell = 40
    x0, y0 = 140, 140
    d = ImageDraw.Draw(img)
    for c in range(1, 10):
        _keycap(img, (x0 + cell * c + 5, y0 + 4), str(c), PICK_KEY, 30)
    for g in range(1, 10):
        y = y0 + cell * g
        _keycap(img, (x0 - 40, y + 5), str(g), CODE_KEY, 30)
        img.paste(_group_shape_picture(g, 32), (x0 + 4, y + 4))
        for c in range(1, 10):
            x = x0 + cell * c
            d.rectangle([x + 2, y + 2, x + 37, y + 37], outline=(190, 200, 220), fill=WHITE)
            img.paste(keypad.characteristic_picture(components[(g, c)]), (x + 4, y + 4))
    group, characteristic = key_of_component(components, "女")
    _paragraph(img, (570, 200), ["例：「好」", "左邊是「女」，", f"在第 {group} 群組",
                                 f"的鍵 {characteristic}：", f"先按 {group}，",
                                 f"再按 {characteristic}。"], 22, (60, 70, 110), 10)
    _paragraph(img, (570, 430), ["練習時的提示", "「選擇字型部首」，", "就是要你按特徵鍵。"], 20,
               (60, 70, 110), 8)
    return img


def page_3(table, components):
    img = _page("第三步：整體字按零", 3)
    y = _paragraph(img, (40, 90), [
        "不分左右兩部分的字是「整體字」；部件在上面或外面的也算，",
        "例如「者」是耂在日上。按群組鍵、特徵鍵，再按 0，",
        "九個方格就列出候選字，按字所在的鍵選字。"])
    examples = [whole_example(table, components, char, part)
                for char, part in (("三", "王"), ("是", "日"), ("者", "耂"))]
    for example in examples:
        if example.code[-1] != "0":
            raise ValueError(f"{example.char} is no whole character")
    for i, example in enumerate(examples):
        g, c = int(example.code[0]), int(example.code[1])
        note = f"{GROUP_NAMES[g].split('　')[0]} 群組，「{'／'.join(components[(g, c)])}」部件"
        _example_row(img, (40, y + 24 + 58 * i), example, note)
    first = examples[0]
    _keypad(img, (560, y + 14), _candidates_on_squares(table[first.code]), cell=56,
            title=f"按 {' '.join(first.code)} 後的方格")
    _paragraph(img, (40, y + 210), [
        "候選字按 1 到 9 的鍵排列：1 在左下，9 在右上。",
        f"「{first.char}」在鍵 {first.pick}，按 {first.pick} 就打出來了。",
        "",
        "練習時，按了特徵鍵以後提示會說「整體字按零」。"], 20, (60, 70, 110), 8)
    return img


def page_4(table, components):
    img = _page("第四步：分體字", 4)
    y = _paragraph(img, (40, 90), [
        "分成左右兩部分的字是「分體字」：群組鍵和特徵鍵看左半部，",
        "第三鍵按右半部所屬的群組，然後選字。"])
    examples = [split_example(table, components, *parts) for parts in (
        ("好", "女", "子", 5), ("林", "木", "木", 1), ("請", "言", "青", 1),
        ("他", "亻", "也", 5), ("著", "艹", "者", 1), ("都", "耂", "阝", 5))]
    for i, (example, note) in enumerate(examples):
        _example_row(img, (40, y + 16 + 52 * i), example, note)
    first = examples[0][0]
    _keypad(img, (570, y + 20), _candidates_on_squares(table[first.code]), cell=56,
            title=f"按 {' '.join(first.code)} 後的方格")
    _paragraph(img, (40, y + 336), [
        "艹、扌、氵、亻、宀、⺮ 等部件總是分體，它下面或旁邊的部分就算右半部。",
        "練習時的提示「分體字選右特徵」，就是要你按右半部的群組。"], 18, (60, 70, 110), 10)
    return img


def page_5(table):
    img = _page("第五步：姓氏與翻頁", 5)
    y = _paragraph(img, (40, 90), [
        "常見的姓氏：按群組鍵再按 0，就是這一群組的姓氏表。"])
    for i, example in enumerate([Example(table, "王", "70"), Example(table, "陳", "50"),
                                 Example(table, "李", "10")]):
        _example_row(img, (40, y + 16 + 56 * i), example)
    y2 = _paragraph(img, (40, y + 190), [
        "一頁只有九個字。按 0 翻到下一頁，",
        "最後一頁之後又回到第一頁。"])
    for i, example in enumerate([Example(table, "明", "60"), Example(table, "耇", "160")]):
        _example_row(img, (40, y2 + 10 + 56 * i), example, f"第{'一二三四五六'[example.turns]}頁")
    _keypad(img, (570, y + 10), _candidates_on_squares(table["10"]), cell=56,
            title="按 1 0 後的第一頁")
    _paragraph(img, (40, y2 + 140), [
        "練習時的提示「姓氏按零」、「下頁按零」，說的就是這兩件事。"], 20, (60, 70, 110))
    return img


def page_6(table):
    img = _page("第六步：符號、取消與練習", 6)
    y = _paragraph(img, (40, 90), ["第一個鍵按 0，就是符號表："])
    _keypad(img, (40, y + 10), _candidates_on_squares(table["000"]), cell=56, title="按 0 後的方格")
    _example_row(img, (300, y + 20), Example(table, "。", "000"))
    _example_row(img, (300, y + 76), Example(table, "，", "000"))
    _paragraph(img, (300, y + 150), [
        "按錯了？按「.」（Del 鍵）取消",
        "已經按的鍵，重新再來。",
        "",
        "練習：每個鍵都先檢查；按錯了，",
        "該按的鍵會在鍵盤上閃動。",
        "測驗：限時打字，算每分鐘打對幾個字。",
        "空白鍵跳過一個字，倒退鍵在同一行",
        "退回一個字，Esc 離開。"], 22, INK, 8)
    return img


def pages(table, components):
    return [page_0(), page_1(components), page_2(table, components), page_3(table, components),
            page_4(table, components), page_5(table), page_6(table)]
