"""Drawing helpers shared by the picture modules: fonts, smooth shapes, gradients, text boxes."""

from functools import lru_cache

from PIL import Image, ImageDraw, ImageFilter, ImageFont

UMING = "/usr/share/fonts/truetype/arphic/uming.ttc"  # Ming (serif) traditional Chinese
SANS_CJK = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"  # bold-looking sans CJK
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

# Supersampling factor for smooth shapes.
SMOOTH = 4

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
BLUE = (0, 0, 255)
MAGENTA = (255, 0, 255)


@lru_cache(maxsize=None)
def font(path, size):
    return ImageFont.truetype(path, size)


@lru_cache(maxsize=None)
def has_glyph(path, text):
    """False when the font would draw its "missing glyph" box for `text`."""
    probe = font(path, 40)
    return bytes(probe.getmask(text)) != bytes(probe.getmask("\uffff"))


class Mixed:
    """A font pair for text that mixes Latin letters and Chinese: the Chinese sans font has no
    Latin letters, so runs of Latin text are drawn in the Latin font on the same baseline."""

    def __init__(self, size, latin=SANS, cjk=SANS_CJK):
        self.size = size
        self.latin = font(latin, size)
        self.cjk = font(cjk, size)
        self.cjk_path = cjk
        self.ming = font(UMING, size)  # for the few components the sans face lacks
        self.ascent = max(self.latin.getmetrics()[0], self.cjk.getmetrics()[0])

    def _runs(self, text):
        runs = []
        for char in text:
            if ord(char) < 0x2E80:
                fnt = self.latin
            else:
                fnt = self.cjk if has_glyph(self.cjk_path, char) else self.ming
            if runs and runs[-1][0] is fnt:
                runs[-1][1] += char
            else:
                runs.append([fnt, char])
        return runs

    def getbbox(self, text, stroke_width=0):
        x, box = 0.0, None
        for fnt, run in self._runs(text):
            left, top, right, bottom = fnt.getbbox(run, anchor="ls", stroke_width=stroke_width)
            part = (x + left, self.ascent + top, x + right, self.ascent + bottom)
            box = part if box is None else (min(box[0], part[0]), min(box[1], part[1]),
                                            max(box[2], part[2]), max(box[3], part[3]))
            x += fnt.getlength(run)
        return box or (0, 0, 0, 0)

    def getlength(self, text):
        return sum(fnt.getlength(run) for fnt, run in self._runs(text))

    def draw(self, draw, xy, text, fill, stroke_width=0, stroke_fill=None):
        x, y = xy
        for fnt, run in self._runs(text):
            draw.text((x, y + self.ascent), run, font=fnt, anchor="ls", fill=fill,
                      stroke_width=stroke_width, stroke_fill=stroke_fill)
            x += fnt.getlength(run)


def cjk_font(size, sans=False):
    """Chinese text; the sans face comes with Latin letters of its own kind (see `Mixed`)."""
    return Mixed(size) if sans else font(UMING, size)


def _put_text(draw, xy, text, fnt, fill, stroke, stroke_fill):
    if isinstance(fnt, Mixed):
        fnt.draw(draw, xy, text, fill, stroke, stroke_fill)
    else:
        draw.text(xy, text, font=fnt, fill=fill, stroke_width=stroke, stroke_fill=stroke_fill)


def smooth_mask(size, paint, scale=SMOOTH):
    """A greyscale coverage mask of `size`, painted by `paint(draw, s)` at `scale` times the size.

    `s` is the scale, so the painter writes coordinates as `x * s`.
    """
    big = Image.new("L", (size[0] * scale, size[1] * scale), 0)
    paint(ImageDraw.Draw(big), scale)
    return big.resize(size, Image.Resampling.LANCZOS)


def fill_mask(image, mask, colour, offset=(0, 0)):
    """Paints `colour` into `image` through a coverage mask placed at `offset`."""
    layer = Image.new("RGB", mask.size, colour)
    image.paste(layer, offset, mask)


def vertical_gradient(size, top, bottom):
    width, height = size
    column = Image.new("RGB", (1, height))
    for y in range(height):
        t = y / max(1, height - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return column.resize(size, Image.Resampling.NEAREST)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def text_size(text, fnt, stroke=0):
    left, top, right, bottom = fnt.getbbox(text, stroke_width=stroke)
    return right - left, bottom - top


def draw_text_centred(draw, box, text, fnt, fill, stroke=0, stroke_fill=None):
    """Centres the ink of `text` in `box` (left, top, right, bottom)."""
    left, top, right, bottom = fnt.getbbox(text, stroke_width=stroke)
    x = (box[0] + box[2]) / 2 - (left + right) / 2
    y = (box[1] + box[3]) / 2 - (top + bottom) / 2
    _put_text(draw, (x, y), text, fnt, fill, stroke, stroke_fill)


def draw_text_at(draw, xy, text, fnt, fill, stroke=0, stroke_fill=None):
    """Draws `text` with the top-left of its ink at `xy`."""
    left, top, _, _ = fnt.getbbox(text, stroke_width=stroke)
    _put_text(draw, (xy[0] - left, xy[1] - top), text, fnt, fill, stroke, stroke_fill)


def soft_shadow(image, mask, offset=(3, 3), blur=4, strength=110, colour=(0, 0, 0)):
    """Darkens `image` under a blurred copy of a coverage mask, for lifted panels and words."""
    shadow = Image.new("L", image.size, 0)
    shadow.paste(mask, offset)
    shadow = shadow.filter(ImageFilter.GaussianBlur(blur)).point(lambda v: v * strength // 255)
    image.paste(Image.new("RGB", image.size, colour), (0, 0), shadow)


def rounded_panel(image, box, radius, fill, outline=None, width=0, shadow=True):
    """A smooth rounded rectangle with an optional outline and a soft shadow."""
    size = image.size

    def outer(d, s):
        d.rounded_rectangle([c * s for c in box], radius * s, fill=255)

    def inner(d, s):
        b = (box[0] + width, box[1] + width, box[2] - width, box[3] - width)
        d.rounded_rectangle([c * s for c in b], max(0, radius - width) * s, fill=255)

    outer_mask = smooth_mask(size, outer)
    if shadow:
        soft_shadow(image, outer_mask)
    if outline is not None and width > 0:
        fill_mask(image, outer_mask, outline)
        fill_mask(image, smooth_mask(size, inner), fill)
    else:
        fill_mask(image, outer_mask, fill)


# A 5 x 7 pixel capital font for tiny print (the mascot's name on its shirt).
TINY_GLYPHS = {
    "P": ["1110", "1001", "1001", "1110", "1000", "1000", "1000"],
    "I": ["111", "010", "010", "010", "010", "010", "111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "O": ["0110", "1001", "1001", "1001", "1001", "1001", "0110"],
    "K": ["1001", "1010", "1100", "1100", "1010", "1001", "1001"],
}


def tiny_text_width(text):
    return sum(len(TINY_GLYPHS[c][0]) + 1 for c in text) - 1


def draw_tiny_text(image, xy, text, colour):
    x, y = xy
    for char in text:
        glyph = TINY_GLYPHS[char]
        for dy, row in enumerate(glyph):
            for dx, bit in enumerate(row):
                if bit == "1":
                    image.putpixel((x + dx, y + dy), colour)
        x += len(glyph[0]) + 1
