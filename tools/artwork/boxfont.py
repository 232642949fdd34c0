"""The message boxes' own small font: printable ASCII in fixed cells, for the boxes' text when no
font at all is installed (the program then still says why it cannot run)."""

from PIL import Image, ImageDraw

from draw import BLACK, SANS, WHITE, font

FIRST, LAST = 32, 126  # printable ASCII
COLUMNS, ROWS = 16, 6
SIZE = 12  # pixels per em, near the boxes' 10-point text
ORIGIN_X = 1  # a glyph reaching left of its origin ("j") keeps its ink
CELL = (14, 16)  # the last row of a cell holds the advance bar


def box_font_picture():
    """Character c stands in cell c - 32, 16 to a row; its origin one pixel into the cell and its
    baseline the font's ascent below the cell's top. The cell's bottom row is inked from the
    origin for as many pixels as the character's advance."""
    fnt = font(SANS, SIZE)
    ascent, descent = fnt.getmetrics()
    if ascent + descent > CELL[1] - 1:
        raise ValueError("the box font's glyphs do not fit their cells")
    picture = Image.new("RGB", (COLUMNS * CELL[0], ROWS * CELL[1]), WHITE)
    d = ImageDraw.Draw(picture)
    d.fontmode = "1"  # monochrome, as the boxes draw every text
    for code in range(FIRST, LAST + 1):
        index = code - FIRST
        left = (index % COLUMNS) * CELL[0]
        top = (index // COLUMNS) * CELL[1]
        char = chr(code)
        right = fnt.getbbox(char)[2]
        advance = round(fnt.getlength(char))
        if ORIGIN_X + max(right, advance) > CELL[0]:
            raise ValueError(f"{char!r} does not fit its cell")
        d.text((left + ORIGIN_X, top + ascent), char, font=fnt, fill=BLACK, anchor="ls")
        d.line([(left + ORIGIN_X, top + CELL[1] - 1), (left + ORIGIN_X + advance - 1, top + CELL[1] - 1)],
               fill=BLACK)
    return picture
