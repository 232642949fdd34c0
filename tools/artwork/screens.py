"""The window pictures: setup dialog, title, result, practice (with the mascot's face) and game."""

from PIL import Image, ImageChops, ImageDraw

import bmp
import keypad
import layout
import mascot
from draw import (SANS_BOLD, cjk_font, draw_text_at, draw_text_centred, fill_mask,
                  font, mix, rounded_panel, smooth_mask, soft_shadow, vertical_gradient)

# Where the mascot sits on the practice background: its head, in window pixels.
PRACTICE_MASCOT = ((95, 486), 50)


def _arrow(d, s, box, up):
    left, top, right, bottom = box
    cx = (left + right) / 2
    w, h = (right - left) * 0.5, (bottom - top) * 0.55
    cy = (top + bottom) / 2
    if up:
        pts = [(cx, cy - h / 2), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)]
    else:
        pts = [(cx, cy + h / 2), (cx + w / 2, cy - h / 2), (cx - w / 2, cy - h / 2)]
    d.polygon([(x * s, y * s) for x, y in pts], fill=255)


def setup_picture():
    size = layout.SETUP
    img = vertical_gradient(size, (40, 52, 112), (16, 18, 48))
    _keypad_pattern(img, (255, 255, 255), cell=40, alpha=0.07)
    d = ImageDraw.Draw(img)
    draw_text_at(d, (24, 16), "Dravik", font(SANS_BOLD, 30), (255, 255, 255))
    draw_text_at(d, (150, 28), "Vantu 九鍵輸入法 打字練習", cjk_font(16, sans=True), (170, 190, 240))
    draw_text_at(d, (40, 62), "遊戲設定", cjk_font(24, sans=True), (255, 210, 90))
    d.line([(40, 90), (440, 90)], fill=(90, 110, 180), width=1)
    label_font = cjk_font(22, sans=True)
    for label, value, up, down in layout.SETUP_ROWS:
        cy = (value[1] + value[3]) / 2
        draw_text_centred(d, (64, cy - 14, 64 + label_font.getlength(label), cy + 14), label,
                          label_font, (235, 240, 255))
        # The well behind the value, and the arrow pair under the two hot areas.
        well = (value[0] - 4, value[1] + 1, min(value[2] + 4, up[0] - 4), value[3] - 1)
        rounded_panel(img, well, 6, (8, 10, 30), (80, 96, 160), 1, shadow=False)
        pair = (up[0], up[1], up[2], down[3])
        rounded_panel(img, pair, 5, (58, 74, 140), (120, 140, 210), 1, shadow=False)
        d.line([(up[0] + 4, up[3] - 1), (up[2] - 4, up[3] - 1)], fill=(34, 44, 96))
        for box, is_up in ((up, True), (down, False)):
            arrow = smooth_mask(size, lambda dd, s, b=box, u=is_up: _arrow(dd, s, b, u))
            fill_mask(img, arrow, (255, 215, 100))
    d = ImageDraw.Draw(img)
    button_font = cjk_font(20, sans=True)
    for text, box in (("關於", layout.SETUP_ABOUT), ("完成", layout.SETUP_OK)):
        rounded_panel(img, box, 8, (58, 74, 140), (150, 170, 230), 2)
        draw_text_centred(ImageDraw.Draw(img), box, text, button_font, (255, 255, 255))
    return img


def _keypad_pattern(img, colour, cell=40, alpha=1.0):
    """The nine group shapes repeated as a faint wallpaper."""
    w, h = img.size
    keys = layout.KEY_ON_SQUARE
    shape_mask = Image.new("L", img.size, 0)
    for row in range(h // cell + 1):
        for col in range(w // cell + 1):
            key = keys[(row * 3 + col) % 9]
            inset = (cell - 32 * 0.6) / 2
            m = smooth_mask((cell, cell), lambda d, s, k=key: keypad.paint_shape(
                d, s, keypad.GROUP_SHAPES[k], unit=0.6, offset=(inset, inset), stroke=4.0))
            shape_mask.paste(m, (col * cell, row * cell))
    fill_mask(img, shape_mask.point(lambda v: round(v * alpha)), colour)


def title_picture():
    size = layout.SCREEN
    img = vertical_gradient(size, (120, 180, 250), (236, 244, 255))
    _keypad_pattern(img, (255, 255, 255), cell=50, alpha=0.35)
    d = ImageDraw.Draw(img)
    # The program's name, large, with a lifted shadow.
    name_font = font(SANS_BOLD, 150)
    name_mask = Image.new("L", size, 0)
    draw_text_centred(ImageDraw.Draw(name_mask), (0, 90, 800, 270), "Dravik", name_font, 255,
                      stroke=6, stroke_fill=255)
    soft_shadow(img, name_mask, (6, 8), 8, 120, (20, 40, 100))
    fill_mask(img, name_mask, (20, 50, 150))
    inner = Image.new("L", size, 0)
    draw_text_centred(ImageDraw.Draw(inner), (0, 90, 800, 270), "Dravik", name_font, 255,
                      stroke=6, stroke_fill=0)
    ramp = vertical_gradient(size, (255, 255, 255), (255, 255, 255))
    for y in range(90, 280):
        ramp.paste(mix((255, 240, 120), (255, 160, 40), (y - 110) / 150), (0, y, 800, y + 1))
    img.paste(ramp, (0, 0), inner)
    d = ImageDraw.Draw(img)
    draw_text_centred(d, (0, 290, 800, 340), "九鍵輸入法　打字練習與計時遊戲", cjk_font(34, sans=True),
                      (20, 50, 150))
    draw_text_centred(d, (0, 350, 800, 380), "Vantu 輸入法：九個數字鍵打出繁體中文", cjk_font(20, sans=True),
                      (60, 90, 170))
    # A small keypad of the nine group shapes between the tagline and the menu.
    for q in range(9):
        x, y = 355 + 31 * (q % 3), 400 + 31 * (q // 3)
        rounded_panel(img, (x, y, x + 28, y + 28), 5, (255, 255, 255), (120, 150, 210), 1,
                      shadow=False)
        m = smooth_mask(size, lambda dd, s, k=layout.KEY_ON_SQUARE[q], ox=x, oy=y:
                        keypad.paint_shape(dd, s, keypad.GROUP_SHAPES[k], unit=0.75,
                                           offset=(ox + 2, oy + 2), stroke=4.5))
        fill_mask(img, m, (0, 0, 255))
    mascot.draw_mascot(img, (690, 405), 42, "laugh")
    menu_font = cjk_font(40, sans=True)
    for word, box in layout.TITLE_MENU:
        rounded_panel(img, box, 14, (255, 255, 255), (40, 80, 190), 3)
        draw_text_centred(ImageDraw.Draw(img), box, word, menu_font, (20, 50, 150))
    return img


def result_picture():
    size = layout.SCREEN
    img = vertical_gradient(size, (30, 40, 110), (80, 40, 120))
    d = ImageDraw.Draw(img)
    # Soft rings of light.
    rings = Image.new("L", size, 0)
    rd = ImageDraw.Draw(rings)
    for cx, cy, r in ((120, 120, 90), (690, 480, 140), (650, 90, 50), (160, 500, 60)):
        for k in range(6):
            rd.ellipse([cx - r - k * 14, cy - r - k * 14, cx + r + k * 14, cy + r + k * 14],
                       outline=40 - k * 6, width=3)
    fill_mask(img, rings, (255, 255, 255))
    d = ImageDraw.Draw(img)
    draw_text_centred(d, (0, 40, 800, 120), "測驗成績", cjk_font(64, sans=True), (255, 230, 120),
                      stroke=2, stroke_fill=(60, 30, 80))
    score = layout.RESULT_SCORE
    # Wide enough for a three-digit score, which is wider than the label itself.
    rounded_panel(img, (score[0] - 36, score[1] + 10, score[2] + 32, score[3] - 10), 30,
                  (50, 60, 150), (140, 150, 230), 3)
    d = ImageDraw.Draw(img)
    label = cjk_font(40, sans=True)
    cy = (score[1] + score[3]) / 2
    draw_text_centred(d, (30, cy - 60, 300, cy - 10), "每分鐘", label, (235, 240, 255))
    draw_text_centred(d, (30, cy + 10, 300, cy + 60), "打對", label, (235, 240, 255))
    draw_text_centred(d, (650, cy - 30, 770, cy + 30), "字", cjk_font(56, sans=True),
                      (235, 240, 255))
    draw_text_centred(d, (0, 500, 800, 540), "按任意鍵回到主選單", cjk_font(28, sans=True),
                      (190, 200, 240))
    return img


def _window_panes(img, fill, frame, pane=(100, 75), bar=6):
    d = ImageDraw.Draw(img)
    w, h = img.size
    d.rectangle([0, 0, w, h], fill=fill)
    for x in range(0, w + 1, pane[0]):
        d.rectangle([x - bar // 2, 0, x + bar // 2 - 1, h], fill=frame)
    for y in range(0, h + 1, pane[1]):
        d.rectangle([0, y - bar // 2, w, y + bar // 2 - 1], fill=frame)
    # A light edge inside each pane, like glass catching the light.
    edge = mix(fill, (255, 255, 255), 0.5)
    for x in range(0, w, pane[0]):
        for y in range(0, h, pane[1]):
            d.line([(x + bar // 2, y + bar // 2), (x + pane[0] - bar // 2 - 1, y + bar // 2)],
                   fill=edge)
            d.line([(x + bar // 2, y + bar // 2), (x + bar // 2, y + pane[1] - bar // 2 - 1)],
                   fill=edge)


def _offset_triangle(points, offsets):
    """The triangle whose edges lie `offsets[i]` pixels inside edge i (from point i to i + 1)."""
    lines = []
    for i, d in enumerate(offsets):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % 3]
        length = ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
        # The inward normal of a clockwise triangle on a y-down screen.
        nx, ny = -(y2 - y1) / length, (x2 - x1) / length
        lines.append(((x1 + nx * d, y1 + ny * d), (x2 - x1, y2 - y1)))
    corners = []
    for i in range(3):
        (p, r), (q, t) = lines[i - 1], lines[i]
        cross = r[0] * t[1] - r[1] * t[0]
        u = ((q[0] - p[0]) * t[1] - (q[1] - p[1]) * t[0]) / cross
        corners.append((p[0] + u * r[0], p[1] + u * r[1]))
    return corners


def _speech_bubble(img, tail_to):
    """The red-framed bubble with a tail from its left side to `tail_to`."""
    left, top, right, bottom = layout.BUBBLE
    red, white, frame = (215, 35, 40), (255, 255, 255), 5
    # Tip, then the two base corners well inside the bubble (clockwise on screen).
    tail = [tail_to, (left + 24, bottom - 92), (left + 24, bottom - 40)]
    inner_tail = _offset_triangle(tail, [frame, -30, frame])

    def outer(d, s):
        d.rounded_rectangle([left * s, top * s, right * s, bottom * s], 28 * s, fill=255)
        d.polygon([(x * s, y * s) for x, y in tail], fill=255)

    def inner(d, s):
        d.rounded_rectangle([(left + frame) * s, (top + frame) * s, (right - frame) * s,
                             (bottom - frame) * s], (28 - frame) * s, fill=255)
        d.polygon([(x * s, y * s) for x, y in inner_tail], fill=255)

    outer_mask = smooth_mask(img.size, outer)
    soft_shadow(img, outer_mask, (4, 4), 5, 90)
    fill_mask(img, outer_mask, red)
    fill_mask(img, smooth_mask(img.size, inner), white)


def practice_picture_rgb(expression="laugh"):
    size = layout.SCREEN
    img = Image.new("RGB", size)
    _window_panes(img, (222, 234, 246), (196, 212, 232))
    # A large pale character behind the article lines.
    big = Image.new("L", size, 0)
    draw_text_centred(ImageDraw.Draw(big), (180, 20, 780, 600), "練", cjk_font(560), 255)
    fill_mask(img, big.point(lambda v: v * 55 // 255), (150, 175, 215))
    d = ImageDraw.Draw(img)
    rounded_panel(img, (14, 14, 170, 74), 14, (255, 255, 255), (70, 130, 200), 3)
    draw_text_centred(ImageDraw.Draw(img), (14, 14, 170, 74), "練習", cjk_font(38, sans=True),
                      (40, 90, 170))
    draw_text_at(d, (190, 36), "按數字鍵照著打；空白鍵跳過，Esc 回主選單", cjk_font(20, sans=True),
                 (60, 90, 150))
    (cx, cy), r = PRACTICE_MASCOT
    _speech_bubble(img, (cx + 1.05 * r, cy - 0.1 * r))
    mascot.draw_mascot(img, (cx, cy), r, expression)
    return img


def practice_and_face():
    """The practice background in 256 colours and the face picture on the same palette, equal to
    the background's corner at (0, 400) everywhere but where the two faces differ."""
    laughing = practice_picture_rgb("laugh")
    background = bmp.quantise(laughing)
    fx, fy = layout.FACE_AT
    fw, fh = layout.FACE
    corner = background.crop((fx, fy, fx + fw, fy + fh))
    embarrassed = practice_picture_rgb("embarrassed").crop((fx, fy, fx + fw, fy + fh))
    changed = ImageChops.difference(embarrassed, laughing.crop((fx, fy, fx + fw, fy + fh)))
    changed = changed.convert("L").point(lambda v: 255 if v else 0)
    face = corner.copy()
    face.paste(bmp.quantise_to(embarrassed, background), (0, 0), changed)
    return background, face


def face_area():
    """Where the face picture may differ from the background's corner, in the face's pixels."""
    (cx, cy), r = PRACTICE_MASCOT
    left, top, right, bottom = mascot.head_box((cx, cy), r)
    fx, fy = layout.FACE_AT
    return left - fx, top - fy, right - fx, bottom - fy


GAME_SHAPE_COLOURS = [(250, 200, 200), (200, 230, 200), (200, 210, 250),
                      (250, 225, 180), (220, 200, 245), (190, 230, 235),
                      (245, 205, 225), (230, 235, 190), (205, 220, 240)]


def game_picture():
    size = layout.SCREEN
    img = vertical_gradient(size, (252, 246, 232), (232, 240, 252))
    # A soft pattern of dots.
    dots = Image.new("L", size, 0)
    dd = ImageDraw.Draw(dots)
    for row in range(0, 620, 30):
        for col in range(0, 820, 30):
            x = col + (15 if (row // 30) % 2 else 0)
            dd.ellipse([x - 3, row - 3, x + 3, row + 3], fill=28)
    fill_mask(img, dots, (180, 170, 200))
    # The nine group shapes, pale, as on the keypad (7 8 9 / 4 5 6 / 1 2 3).
    cell_w, cell_h = 800 / 3, 600 / 3
    for q in range(9):
        key = layout.KEY_ON_SQUARE[q]
        unit = 5.2
        ox = (q % 3) * cell_w + (cell_w - 32 * unit) / 2
        oy = (q // 3) * cell_h + (cell_h - 32 * unit) / 2
        m = smooth_mask(size, lambda d, s, k=key, o=(ox, oy): keypad.paint_shape(
            d, s, keypad.GROUP_SHAPES[k], unit=unit, offset=o, stroke=4.2), scale=2)
        fill_mask(img, m, GAME_SHAPE_COLOURS[q])
    d = ImageDraw.Draw(img)
    rounded_panel(img, (14, 14, 170, 74), 14, (255, 255, 255), (200, 110, 60), 3)
    draw_text_centred(ImageDraw.Draw(img), (14, 14, 170, 74), "測驗", cjk_font(38, sans=True),
                      (170, 80, 40))
    draw_text_at(d, (190, 36), "在時間內打對越多字越好；Esc 提早結束", cjk_font(20, sans=True),
                 (150, 100, 70))
    return img
