#!/usr/bin/python3
"""Draws every built-in picture into resources/pictures/ and the two contact sheets into
docs/artwork/. Run by hand when the art changes (Debian's python3 with python3-pil):

    /usr/bin/python3 tools/artwork/generate.py [--components FILE] [--candidates FILE]

The components (tools/candidates/components.tsv) give the 81 characteristic pictures; the candidate
table (engine/candidates.tsv) gives the tutorial's worked examples.
"""

import argparse
import os
import sys

from PIL import Image, ImageDraw

import bmp
import boxfont
import keypad
import layout
import screens
import sprites
import tutorial
from draw import BLACK, BLUE, SANS, WHITE, font

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PICTURES = os.path.join(ROOT, "resources", "pictures")
SHEETS = os.path.join(ROOT, "docs", "artwork")


def read_components(path):
    """(group key, characteristic key) -> the components that key stands for."""
    components = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            group, key, text, _ = line.rstrip("\n").split("\t")
            if key != "0":
                components[(int(group), int(key))] = text.split("/")
    missing = [(g, c) for g in range(1, 10) for c in range(1, 10) if (g, c) not in components]
    if missing:
        raise ValueError(f"{path} lacks the components of {missing}")
    return components


class Output:
    """Writes the pictures and keeps them for the contact sheets."""

    def __init__(self):
        self.small = []
        self.full = []
        os.makedirs(PICTURES, exist_ok=True)

    def _path(self, name):
        return os.path.join(PICTURES, name)

    def _keep(self, name, image):
        shown = image.convert("RGB")
        (self.full if shown.size[0] >= 480 else self.small).append((name, shown))

    def palettised(self, name, image):
        picture = image if image.mode == "P" else bmp.quantise(image)
        bmp.write_palettised(self._path(name), picture)
        self._keep(name, picture)

    def two_colour(self, name, image, background, foreground):
        bmp.write_two_colour(self._path(name), image, background, foreground)
        self._keep(name, image)

    def true_colour(self, name, image):
        bmp.write_true_colour(self._path(name), image)
        self._keep(name, image)


def write_lines(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        for row in rows:
            f.write("\t".join(row) + "\n")


def draw_keypad_pictures(out, components):
    for q, key in enumerate(layout.KEY_ON_SQUARE):
        out.two_colour(f"KEYPIC{q:02d}.BMP", keypad.group_picture(key), WHITE, BLUE)
    out.two_colour("KEYPIC09.BMP", keypad.zero_key_picture(), WHITE, BLUE)
    for group in range(1, 10):
        for q, key in enumerate(layout.KEY_ON_SQUARE):
            picture = keypad.characteristic_picture(components[(group, key)])
            out.two_colour(f"KEYPIC{10 * group + q:02d}.BMP", picture, WHITE, BLACK)
    # What the pictures show, so a test can hold it against the components file.
    write_lines(os.path.join(ROOT, "resources", "keypad-components.tsv"),
                [(str(g), str(c), "/".join(components[(g, c)]))
                 for g in range(1, 10) for c in range(1, 10)])
    out.palettised("VANTUBOX.BMP", keypad.keypad_box())
    out.two_colour("KEYOK.BMP", keypad.key_ok_picture(), WHITE, BLUE)
    out.two_colour("KEYDEL.BMP", keypad.key_del_picture(), WHITE, BLUE)


def draw_sprite(out, name, mask_name, sprite):
    reduced = sprites.palettised_sprite(sprite)
    out.palettised(name, reduced)
    out.two_colour(mask_name, sprites.mask_of(reduced.convert("RGB")), WHITE, BLACK)


def draw_sprites(out):
    for i in range(3):
        draw_sprite(out, f"MSG{i}.BMP", f"MSGMASK{i}.BMP", sprites.message_sprite(i))
    for d in range(10):
        draw_sprite(out, f"DIGIT{d}.BMP", f"DIGITMASK{d}.BMP", sprites.digit_sprite(d))
    draw_sprite(out, "FINGER.BMP", "FINGERMASK.BMP", sprites.finger_sprite())
    out.true_colour("CURSOR.BMP", sprites.cursor_picture())
    out.true_colour("ICON.BMP", sprites.icon_picture())
    out.true_colour("MSGINFO.BMP", sprites.information_icon())
    out.true_colour("MSGEXCL.BMP", sprites.exclamation_icon())
    out.two_colour("MSGFONT.BMP", boxfont.box_font_picture(), WHITE, BLACK)


def draw_screens(out, table, components):
    out.palettised("SETUP.BMP", screens.setup_picture())
    out.palettised("TITLE.BMP", screens.title_picture())
    out.palettised("RESULT.BMP", screens.result_picture())
    background, face = screens.practice_and_face()
    out.palettised("PRACTISE.BMP", background)
    out.palettised("FACE.BMP", face)
    out.palettised("GAME.BMP", screens.game_picture())
    for number, page in enumerate(tutorial.pages(table, components)):
        out.palettised(f"TUTOR{number}.BMP", page)
    # What the pages teach, so a test can hold it against the candidate table.
    write_lines(os.path.join(ROOT, "resources", "tutorial-examples.tsv"),
                [(e.char, e.code, "0" * e.turns + str(e.pick)) for e in table.taught])


def contact_sheet(entries, columns, cell, scale):
    """The pictures on a grey ground, each with its name underneath."""
    label_font = font(SANS, 11)
    rows = (len(entries) + columns - 1) // columns
    sheet = Image.new("RGB", (columns * cell[0], rows * cell[1]), (128, 128, 128))
    d = ImageDraw.Draw(sheet)
    for i, entry in enumerate(entries):
        if entry is None:
            continue
        name, image = entry
        x, y = (i % columns) * cell[0], (i // columns) * cell[1]
        shown = image.resize((round(image.width * scale), round(image.height * scale)),
                             Image.Resampling.NEAREST if scale >= 1 else Image.Resampling.LANCZOS)
        sheet.paste(shown, (x + (cell[0] - shown.width) // 2, y + 4))
        d.text((x + cell[0] / 2, y + shown.height + 18), name, font=label_font, fill=WHITE,
               anchor="ms")
    return sheet


def stacked(*sheets):
    width = max(s.width for s in sheets)
    whole = Image.new("RGB", (width, sum(s.height for s in sheets)), (128, 128, 128))
    y = 0
    for s in sheets:
        whole.paste(s, (0, y))
        y += s.height
    return whole


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--components", default=os.path.join(ROOT, "tools", "candidates",
                                                             "components.tsv"))
    parser.add_argument("--candidates", default=os.path.join(ROOT, "engine", "candidates.tsv"))
    args = parser.parse_args()
    components = read_components(args.components)
    table = tutorial.load_table(args.candidates if os.path.exists(args.candidates) else None)

    out = Output()
    draw_keypad_pictures(out, components)
    draw_sprites(out)
    draw_screens(out, table, components)

    os.makedirs(SHEETS, exist_ok=True)
    small = dict(out.small)
    # Keypad pictures a group to a row: 00 to 09, then 10g to 10g + 8.
    keypics = [(f"{i:02d}", small.pop(f"KEYPIC{i:02d}.BMP")) for i in range(10)]
    for group in range(1, 10):
        keypics += [(f"{10 * group + q}", small.pop(f"KEYPIC{10 * group + q}.BMP"))
                    for q in range(9)] + [None]
    messages = [(n, small.pop(n)) for n in sorted(small) if n.startswith("MSG")]
    rest = sorted(small.items())
    stacked(contact_sheet(keypics, 10, (72, 88), 2),
            contact_sheet(messages, 6, (410, 230), 1),
            contact_sheet(rest, 13, (210, 262), 1)).save(
                os.path.join(SHEETS, "small-pictures.png"))
    contact_sheet(out.full, 4, (410, 330), 0.5).save(
        os.path.join(SHEETS, "full-window-pictures.png"))
    print(f"{len(out.small) + len(out.full)} pictures written to {PICTURES}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
