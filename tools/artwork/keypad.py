"""The keypad's pictures: group shapes, the "0" key picture, the 81 characteristic pictures, the
keypad box and the on-screen "0" and "Del" keys."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import layout
from draw import (BLACK, BLUE, SANS_BOLD, SANS_CJK, UMING, WHITE, draw_text_centred, font,
                  has_glyph, smooth_mask)

# Group shapes on a 32-unit grid, by group key: (kind, points) drawn with a round pen.
STROKE = 4.6
GROUP_SHAPES = {
    7: [("line", [(5, 16), (27, 16)])],  # a horizontal bar
    8: [("line", [(16, 5), (16, 27)])],  # a vertical bar
    9: [("line", [(8, 26), (25, 6)])],  # a slash rising to the right
    4: [("dot", [(16, 16)])],  # a dot
    5: [("line", [(7, 8), (25, 8), (7, 24), (25, 24)])],  # a Z-shaped stroke
    6: [("line", [(7, 7), (25, 7), (25, 25), (7, 25), (7, 7)])],  # a square outline
    1: [("line", [(5, 16), (27, 16)]), ("line", [(16, 5), (16, 27)])],  # a cross
    2: [("line", [(7, 7), (25, 25)]), ("line", [(25, 7), (7, 25)])],  # an X
    3: [("line", [(8, 26), (8, 8), (24, 8), (24, 26)])],  # an arch open at the bottom
}


def _component_font_path(text):
    """The sans font where it has the component, else the Ming font (which has them all)."""
    for path in (SANS_CJK, UMING):
        if has_glyph(path, text):
            return path
    raise ValueError(f"no font of ours draws the component {text}")


def paint_shape(d, s, shape, unit=1.0, offset=(0, 0), stroke=STROKE):
    """Paints one group shape (on its 32-unit grid) into a mask, scaled by `unit`."""
    ox, oy = offset
    pen = stroke * unit * s
    for kind, points in shape:
        pts = [((ox + x * unit) * s, (oy + y * unit) * s) for x, y in points]
        if kind == "dot":
            (x, y), r = pts[0], 5.5 * unit * s
            d.ellipse([x - r, y - r, x + r, y + r], fill=255)
            continue
        d.line(pts, fill=255, width=round(pen), joint="curve")
        for x, y in pts:
            d.ellipse([x - pen / 2, y - pen / 2, x + pen / 2, y + pen / 2], fill=255)


def _two_colour(mask, ink, threshold=110):
    """A picture of exactly two colours: `ink` where the mask covers, white elsewhere."""
    hard = mask.point(lambda v: 255 if v >= threshold else 0)
    picture = Image.new("RGB", mask.size, WHITE)
    picture.paste(Image.new("RGB", mask.size, ink), (0, 0), hard)
    return picture


def group_picture(group):
    mask = smooth_mask((32, 32), lambda d, s: paint_shape(d, s, GROUP_SHAPES[group]), scale=8)
    return _two_colour(mask, BLUE)


def outlined_text_mask(size, text, fnt, stroke):
    """The outline of `text`: its stroked shape with the glyph itself cut out."""
    s = 4
    big_font = font(fnt.path, fnt.size * s)
    full = Image.new("L", (size[0] * s, size[1] * s), 0)
    draw_text_centred(ImageDraw.Draw(full), (0, 0, size[0] * s, size[1] * s), text, big_font,
                      255, stroke=stroke * s, stroke_fill=255)
    inner = Image.new("L", full.size, 0)
    # Centre the plain glyph where the stroked one stands.
    left, top, right, bottom = big_font.getbbox(text, stroke_width=stroke * s)
    x = full.size[0] / 2 - (left + right) / 2
    y = full.size[1] / 2 - (top + bottom) / 2
    ImageDraw.Draw(inner).text((x, y), text, font=big_font, fill=255)
    outline = ImageChops.subtract(full, inner)
    return outline.resize(size, Image.Resampling.LANCZOS)


def zero_key_picture():
    """The "0" key's keypad picture: an outlined digit zero, blue on white."""
    return _two_colour(outlined_text_mask((32, 32), "0", font(SANS_BOLD, 30), 2), BLUE, 100)


def _component_mask(text, box, size=(32, 32)):
    """Coverage of one component glyph drawn in its own em square, which fills the height of
    `box` (left, top, right, bottom): a component keeps the place it has in a character (the hand
    at the left, grass on top)."""
    s = 8
    path = _component_font_path(text)
    em = (box[3] - box[1]) * s
    big = font(path, em)
    glyph = Image.new("L", (em, em), 0)
    ascent, descent = big.getmetrics()
    ImageDraw.Draw(glyph).text((0, (em - ascent - descent) / 2), text, font=big, fill=255)
    canvas = Image.new("L", (size[0] * s, size[1] * s), 0)
    bw = (box[2] - box[0]) * s
    canvas.paste(glyph, (round(box[0] * s + (bw - glyph.width) / 2), box[1] * s))
    # A slight thickening keeps thin strokes alive at 32 pixels.
    canvas = canvas.filter(ImageFilter.MaxFilter(5))
    return canvas.resize(size, Image.Resampling.LANCZOS)


def characteristic_picture(components):
    """One to three components, black on white: one fills the square, more share it."""
    if len(components) == 1:
        mask = _component_mask(components[0], (1, 1, 31, 31))
    else:
        mask = Image.new("L", (32, 32), 0)
        # Side by side they would read as one character, so they stand apart diagonally.
        places = {2: [(0, 0, 20, 20), (15, 15, 32, 32)],
                  3: [(0, 0, 16, 16), (16, 0, 32, 16), (8, 16, 24, 32)]}
        for text, box in zip(components, places[len(components)]):
            mask = ImageChops.lighter(mask, _component_mask(text, box))
    return _two_colour(mask, BLACK, 120)


# The keypad box: a grey frame with white cells under the squares and the two keys.
CELL_MARGIN = 4
FRAME = (150, 156, 168)
FRAME_LIGHT = (205, 210, 220)
FRAME_DARK = (96, 102, 116)


def keypad_cells():
    """The white cells of the keypad box, relative to the box."""
    bx, by = layout.KEYPAD_BOX_AT
    m = CELL_MARGIN
    cells = []
    for q in range(9):
        x, y = layout.square_at(q)
        cells.append((x - bx - m, y - by - m, x - bx + layout.SQUARE + m,
                      y - by + layout.SQUARE + m))
    for (x, y), (w, h) in ((layout.KEY_OK_AT, layout.KEY_OK), (layout.KEY_DEL_AT, layout.KEY_DEL)):
        cells.append((x - bx - m, y - by - m, x - bx + w + m, y - by + h + m))
    return cells


def keypad_box():
    w, h = layout.KEYPAD_BOX
    box = Image.new("RGB", (w, h), FRAME)
    d = ImageDraw.Draw(box)
    # A bevel on the frame's outer edge.
    d.rectangle([0, 0, w - 1, h - 1], outline=FRAME_DARK)
    d.line([(1, 1), (w - 2, 1)], fill=FRAME_LIGHT, width=2)
    d.line([(1, 1), (1, h - 2)], fill=FRAME_LIGHT, width=2)
    d.line([(2, h - 2), (w - 2, h - 2)], fill=FRAME_DARK)
    d.line([(w - 2, 2), (w - 2, h - 2)], fill=FRAME_DARK)
    for left, top, right, bottom in keypad_cells():
        # Sunken cells: dark edge above and left, light edge below and right.
        d.rectangle([left - 2, top - 2, right + 1, bottom + 1], fill=FRAME_LIGHT)
        d.rectangle([left - 2, top - 2, right - 1, bottom - 1], fill=FRAME_DARK)
        d.rectangle([left, top, right - 1, bottom - 1], fill=WHITE)
    return box


def key_ok_picture():
    """The on-screen "0" key: a blue outlined zero on white."""
    size = layout.KEY_OK
    return _two_colour(outlined_text_mask(size, "0", font(SANS_BOLD, 46), 2), BLUE, 100)


def key_del_picture():
    """The on-screen cancel key: the abbreviation Del in blue outlined letters on white."""
    size = layout.KEY_DEL
    return _two_colour(outlined_text_mask(size, "Del", font(SANS_BOLD, 19), 1), BLUE, 90)
