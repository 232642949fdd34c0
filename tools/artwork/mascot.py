"""PIMOKO, our mascot: a round little creature in a blue shirt with its name on the chest.

The same drawing gives the laughing mascot of the practice background and the embarrassed one of
the face picture; only the mouth and a drop of sweat differ, so both pictures match elsewhere.
"""

import math

from PIL import Image, ImageDraw

from draw import SMOOTH, draw_tiny_text, tiny_text_width

OUTLINE = (92, 58, 40)
SKIN = (255, 224, 184)
EAR_INNER = (250, 170, 170)
CHEEK = (255, 160, 160)
SHIRT = (70, 150, 225)
SHIRT_DARK = (45, 110, 185)
PATCH = (255, 255, 255)
NAME_INK = (20, 40, 120)
MOUTH = (150, 30, 45)
TONGUE = (240, 120, 130)
SWEAT = (130, 200, 255)
SWEAT_LINE = (40, 110, 200)

NAME = "PIMOKO"
NAME_HEIGHT = 7  # the tiny font's height


def name_width():
    return tiny_text_width(NAME)


def _ellipse(d, s, cx, cy, rx, ry, fill, outline=None, width=0):
    d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], fill=fill,
              outline=outline, width=round(width * s) if outline else 0)


def head_box(centre, radius):
    """The box around the head and ears, where the two expressions may differ."""
    cx, cy = centre
    r = radius
    return (math.floor(cx - 1.1 * r), math.floor(cy - 1.1 * r),
            math.ceil(cx + 1.1 * r), math.ceil(cy + 0.8 * r))


def name_patch(centre, radius):
    """Top-left of the name print on the shirt."""
    cx, cy = centre
    return round(cx - tiny_text_width(NAME) / 2), round(cy + 1.15 * radius)


def draw_mascot(image, centre, radius, expression="laugh"):
    """Draws PIMOKO onto an RGB picture; `centre` is the head's centre, `radius` its size."""
    s = SMOOTH
    w, h = image.size
    layer = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    cx, cy = centre
    r = radius
    line = max(1.5, r * 0.05)

    # Feet, body and arms first, so the head overlaps them.
    for side in (-1, 1):
        _ellipse(d, s, cx + side * 0.42 * r, cy + 1.95 * r, 0.3 * r, 0.16 * r, SHIRT_DARK,
                 OUTLINE, line)
    d.rounded_rectangle([(cx - 0.8 * r) * s, (cy + 0.55 * r) * s, (cx + 0.8 * r) * s,
                         (cy + 1.98 * r) * s], radius=0.5 * r * s, fill=SHIRT, outline=OUTLINE,
                        width=round(line * s))
    for side in (-1, 1):
        _ellipse(d, s, cx + side * 0.86 * r, cy + 1.15 * r, 0.18 * r, 0.36 * r, SHIRT,
                 OUTLINE, line)
        _ellipse(d, s, cx + side * 0.9 * r, cy + 1.5 * r, 0.15 * r, 0.13 * r, SKIN,
                 OUTLINE, line)

    # Ears, then the head.
    for side in (-1, 1):
        _ellipse(d, s, cx + side * 0.7 * r, cy - 0.72 * r, 0.32 * r, 0.32 * r, SKIN,
                 OUTLINE, line)
        _ellipse(d, s, cx + side * 0.7 * r, cy - 0.72 * r, 0.17 * r, 0.17 * r, EAR_INNER)
    _ellipse(d, s, cx, cy, r, 0.92 * r, SKIN, OUTLINE, line)

    # Eyes with a highlight, and rosy cheeks.
    for side in (-1, 1):
        ex, ey = cx + side * 0.36 * r, cy - 0.08 * r
        _ellipse(d, s, ex, ey, 0.11 * r, 0.16 * r, (30, 20, 20))
        _ellipse(d, s, ex + 0.035 * r, ey - 0.06 * r, 0.045 * r, 0.05 * r, (255, 255, 255))
        _ellipse(d, s, cx + side * 0.62 * r, cy + 0.22 * r, 0.17 * r, 0.1 * r, CHEEK)

    if expression == "laugh":
        box = [(cx - 0.26 * r) * s, (cy + 0.04 * r) * s, (cx + 0.26 * r) * s,
               (cy + 0.56 * r) * s]
        d.chord(box, 0, 180, fill=MOUTH, outline=OUTLINE, width=round(line * s))
        _ellipse(d, s, cx, cy + 0.43 * r, 0.12 * r, 0.07 * r, TONGUE)
    else:
        # A small wavy closed mouth.
        points = []
        for i in range(41):
            t = i / 40
            points.append(((cx - 0.2 * r + 0.4 * r * t) * s,
                           (cy + 0.36 * r + 0.05 * r * math.sin(t * 4 * math.pi)) * s))
        d.line(points, fill=OUTLINE, width=round(line * 1.2 * s), joint="curve")
        # A drop of sweat at the side of the head.
        dx, dy = cx + 0.62 * r, cy - 0.42 * r
        drop = [(dx * s, (dy - 0.3 * r) * s), ((dx - 0.14 * r) * s, (dy - 0.02 * r) * s),
                ((dx + 0.14 * r) * s, (dy - 0.02 * r) * s)]
        d.polygon(drop, fill=SWEAT, outline=SWEAT_LINE)
        _ellipse(d, s, dx, dy, 0.14 * r, 0.13 * r, SWEAT, SWEAT_LINE, line * 0.7)
        d.polygon([(dx * s, (dy - 0.27 * r) * s), ((dx - 0.11 * r) * s, (dy - 0.03 * r) * s),
                   ((dx + 0.11 * r) * s, (dy - 0.03 * r) * s)], fill=SWEAT)
        _ellipse(d, s, dx - 0.05 * r, dy - 0.02 * r, 0.035 * r, 0.05 * r, (255, 255, 255))

    small = layer.resize((w, h), Image.Resampling.LANCZOS)
    image.paste(small, (0, 0), small)

    # The name, printed small and crisp on a white patch on the chest.
    nx, ny = name_patch(centre, radius)
    patch = Image.new("RGB", (tiny_text_width(NAME) + 6, 11), PATCH)
    image.paste(patch, (nx - 3, ny - 2))
    draw_tiny_text(image, (nx, ny), NAME, NAME_INK)
