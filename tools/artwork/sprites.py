"""Sprites drawn over the screens through a mask (black in the sprite is see-through), the mouse
cursor and the program's icon."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import bmp
import keypad
import layout
from draw import BLACK, MAGENTA, SANS_BOLD, SANS_CJK, WHITE, font, mix, smooth_mask

SOLID = 90  # outer coverage from which a pixel belongs to the sprite


def _text_masks(size, text, fnt, stroke):
    """Coverage of the stroked word (its outline) and of the word itself, centred in `size`."""
    s = 4
    big = font(fnt.path, fnt.size * s)
    left, top, right, bottom = big.getbbox(text, stroke_width=stroke * s)
    x = size[0] * s / 2 - (left + right) / 2
    y = size[1] * s / 2 - (top + bottom) / 2
    masks = []
    for width in (stroke * s, 0):
        m = Image.new("L", (size[0] * s, size[1] * s), 0)
        ImageDraw.Draw(m).text((x, y), text, font=big, fill=255, stroke_width=width,
                               stroke_fill=255)
        masks.append(m.resize(size, Image.Resampling.LANCZOS))
    return masks


def _gradient_sprite(size, outer, inner, top, bottom, edge):
    """Black, then the edge colour where the outline covers, then a top-to-bottom gradient through
    the inner coverage. The outer edge is hard, so no near-black fringe leaks into the mask."""
    sprite = Image.new("RGB", size, BLACK)
    hard = outer.point(lambda v: 255 if v >= SOLID else 0)
    sprite.paste(Image.new("RGB", size, edge), (0, 0), hard)
    fill = Image.new("RGB", size)
    for y in range(size[1]):
        fill.paste(mix(top, bottom, y / (size[1] - 1)), (0, y, size[0], y + 1))
    sprite.paste(fill, (0, 0), inner)
    return sprite


def _solid(picture):
    """255 wherever a picture is not pure black."""
    r, g, b = picture.convert("RGB").split()
    return ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 255 if v else 0)


def mask_of(sprite):
    """The mask of a sprite: black wherever the sprite is not black, white elsewhere."""
    mask = Image.new("RGB", sprite.size, WHITE)
    mask.paste(Image.new("RGB", sprite.size, BLACK), (0, 0), _solid(sprite))
    return mask


def palettised_sprite(sprite):
    """The sprite in 256 colours. Black must stay exactly black and nothing else may become black,
    or the sprite's see-through part would change."""
    reduced = bmp.quantise(sprite)
    if ImageChops.difference(_solid(reduced), _solid(sprite)).getbbox() is not None:
        raise ValueError("reducing the colours changed which pixels are black")
    return reduced


MESSAGES = ["預備", "開始", "結束"]  # get ready, start, finished


def message_sprite(index):
    size = layout.MESSAGE
    outer, inner = _text_masks(size, MESSAGES[index], font(SANS_CJK, 150), 6)
    return _gradient_sprite(size, outer, inner, (110, 170, 255), (0, 30, 210), (10, 20, 90))


def digit_sprite(digit):
    size = layout.DIGIT
    outer, inner = _text_masks(size, str(digit), font(SANS_BOLD, 118), 4)
    return _gradient_sprite(size, outer, inner, (235, 20, 10), (255, 235, 40), (90, 10, 0))


def _paint_hand(d, s):
    """A hand pointing up with its index finger, on a 50-unit grid: the finger stands over the
    middle (x 25), the curled fingers step down to its right and the thumb lies at the left."""
    def rr(box, r):
        d.rounded_rectangle([c * s for c in box], r * s, fill=255)
    rr((20, 2, 30, 32), 5)  # index finger
    rr((16, 25, 46, 47), 7)  # back of the hand
    rr((28, 18, 36, 32), 4)  # curled middle finger
    rr((34, 20, 41, 33), 3.5)  # curled ring finger
    rr((39, 23, 46, 35), 3.5)  # curled little finger
    rr((9, 28, 22, 38), 5)  # thumb


def finger_sprite():
    size = layout.FINGER
    outer = smooth_mask(size, _paint_hand)
    # The outline: the hand grown by two pixels; inside it white, the edge dark grey.
    outline = outer.filter(ImageFilter.MaxFilter(5))
    sprite = Image.new("RGB", size, BLACK)
    sprite.paste(Image.new("RGB", size, (70, 70, 80)), (0, 0),
                 outline.point(lambda v: 255 if v >= SOLID else 0))
    sprite.paste(Image.new("RGB", size, WHITE), (0, 0), outer)
    # Creases between the curled fingers and a nail line, lightly drawn.
    d = ImageDraw.Draw(sprite)
    grey = (165, 165, 175)
    d.line([(22, 13), (28, 13)], fill=grey)
    for x in (34, 39):
        d.line([(x, 24), (x, 31)], fill=grey)
    d.line([(21, 37), (16, 37)], fill=grey)
    return sprite


# The mouse cursor, drawn pixel by pixel: "#" outline, "." white, anything else transparent.
CURSOR_ROWS = [
    "      ##",
    "     #..#",
    "     #..#",
    "     #..#",
    "     #..#",
    "     #..#",
    "     #..###",
    "     #..#..##",
    "     #..#..#.##",
    "  ## #..#..#.#.#",
    " #..##.......#.#",
    " #...#.........#",
    "  #..#.........#",
    "   #...........#",
    "   #...........#",
    "    #..........#",
    "    #.........#",
    "     #........#",
    "     #........#",
    "     ##########",
]
CURSOR_HOTSPOT = (6, 0)


def cursor_picture():
    picture = Image.new("RGB", (32, 32), MAGENTA)
    for y, row in enumerate(CURSOR_ROWS):
        for x, cell in enumerate(row):
            if cell == "#":
                picture.putpixel((x, y), BLACK)
            elif cell == ".":
                picture.putpixel((x, y), WHITE)
    return picture


def icon_picture():
    """64 x 64: a blue rounded tile with the nine group shapes as a little keypad."""
    size = (64, 64)
    icon = Image.new("RGB", size, MAGENTA)
    tile = smooth_mask(size, lambda d, s: d.rounded_rectangle([2 * s, 2 * s, 61 * s, 61 * s],
                                                              12 * s, fill=255))
    hard = tile.point(lambda v: 255 if v >= 128 else 0)
    body = Image.new("RGB", size)
    for y in range(64):
        body.paste(mix((60, 130, 240), (10, 40, 150), y / 63), (0, y, 64, y + 1))
    icon.paste(body, (0, 0), hard)
    d = ImageDraw.Draw(icon)
    for q in range(9):
        x, y = 7 + 17 * (q % 3), 7 + 17 * (q // 3)
        d.rounded_rectangle([x, y, x + 15, y + 15], 3, fill=WHITE)
        shape = keypad.GROUP_SHAPES[layout.KEY_ON_SQUARE[q]]
        mark = smooth_mask((16, 16), lambda dd, s, sh=shape: keypad.paint_shape(
            dd, s, sh, unit=0.5, stroke=5.0))
        icon.paste(Image.new("RGB", (16, 16), (0, 0, 255)), (x, y), mark)
    return icon


# The message boxes' ground, which the icons' soft edges are blended into.
MESSAGE_GROUND = (236, 240, 248)


def _message_icon(paint_shape, paint_mark, shape_top, shape_bottom, mark_colour, edge):
    """32 x 32: a shape in a top-to-bottom gradient with a darker edge and a mark on it, its soft
    rim blended into the message boxes' ground; pure magenta outside is transparent."""
    size = (32, 32)
    outer = smooth_mask(size, paint_shape)
    inner = smooth_mask(size, lambda d, s: paint_shape(d, s, inset=1.5))
    mark = smooth_mask(size, paint_mark)
    icon = Image.new("RGB", size, MESSAGE_GROUND)
    icon.paste(Image.new("RGB", size, edge), (0, 0), outer)
    body = Image.new("RGB", size)
    for y in range(32):
        body.paste(mix(shape_top, shape_bottom, y / 31), (0, y, 32, y + 1))
    icon.paste(body, (0, 0), inner)
    icon.paste(Image.new("RGB", size, mark_colour), (0, 0), mark)
    outside = outer.point(lambda v: 255 if v < 20 else 0)
    icon.paste(Image.new("RGB", size, MAGENTA), (0, 0), outside)
    return icon


def information_icon():
    """The information icon: a blue disc with a white "i"."""
    def disc(d, s, inset=0.0):
        d.ellipse([(1 + inset) * s, (1 + inset) * s, (31 - inset) * s, (31 - inset) * s], fill=255)

    def letter(d, s):
        d.ellipse([13.5 * s, 6 * s, 18.5 * s, 11 * s], fill=255)
        d.rounded_rectangle([13.5 * s, 13 * s, 18.5 * s, 26 * s], 1.5 * s, fill=255)

    return _message_icon(disc, letter, (90, 160, 250), (20, 60, 175), WHITE, (10, 40, 150))


def exclamation_icon():
    """The exclamation icon: a yellow warning triangle with a black "!"."""
    def triangle(d, s, inset=0.0):
        d.polygon([(16 * s, (1.5 + 1.6 * inset) * s), ((31 - inset * 1.4) * s, (29.5 - inset) * s),
                   ((1 + inset * 1.4) * s, (29.5 - inset) * s)], fill=255)

    def mark(d, s):
        d.polygon([(14 * s, 10 * s), (18 * s, 10 * s), (17.2 * s, 21 * s), (14.8 * s, 21 * s)], fill=255)
        d.ellipse([14 * s, 23 * s, 18 * s, 27 * s], fill=255)

    return _message_icon(triangle, mark, (255, 226, 90), (240, 170, 20), BLACK, (120, 80, 0))
