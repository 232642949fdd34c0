"""Writes Windows BMP files (bottom-up, uncompressed) at exactly the depth we ask for.

PIL's own BMP writer picks the depth from the image mode; we want 1-bit pictures with a palette of
our choosing (blue on white) and 8-bit pictures with a full 256-entry palette, so we write the
file ourselves.
"""

import struct

from PIL import Image


def _row_bytes(width, bits):
    return ((width * bits + 31) // 32) * 4


def _header(width, height, bits, palette_entries, image_size):
    offset = 14 + 40 + 4 * palette_entries
    file_header = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                              2835, 2835, palette_entries, 0)
    return file_header + info_header


def _palette_bytes(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)


def write_two_colour(path, image, background, foreground):
    """A 1-bit BMP: palette index 0 is the background colour, 1 the foreground colour.

    `image` is any PIL image; a pixel counts as foreground where it is not the background colour.
    """
    rgb = image.convert("RGB")
    width, height = rgb.size
    stride = _row_bytes(width, 1)
    pixels = rgb.load()
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            if pixels[x, y] != background:
                row[x // 8] |= 0x80 >> (x % 8)
        data += row
    with open(path, "wb") as out:
        out.write(_header(width, height, 1, 2, len(data)))
        out.write(_palette_bytes([background, foreground]))
        out.write(data)


def write_palettised(path, image):
    """An 8-bit BMP with a full 256-entry palette; `image` must be in mode "P"."""
    if image.mode != "P":
        raise ValueError("write_palettised needs a palettised image")
    width, height = image.size
    palette = image.getpalette()[:768]
    palette += [0] * (768 - len(palette))
    colours = [tuple(palette[i:i + 3]) for i in range(0, 768, 3)]
    stride = _row_bytes(width, 8)
    raw = image.tobytes()
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = raw[y * width:(y + 1) * width]
        data += row + bytes(stride - width)
    with open(path, "wb") as out:
        out.write(_header(width, height, 8, 256, len(data)))
        out.write(_palette_bytes(colours))
        out.write(data)


def write_true_colour(path, image):
    """A 24-bit BMP."""
    rgb = image.convert("RGB")
    width, height = rgb.size
    stride = _row_bytes(width, 24)
    raw = rgb.tobytes("raw", "BGR")
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = raw[y * width * 3:(y + 1) * width * 3]
        data += row + bytes(stride - width * 3)
    with open(path, "wb") as out:
        out.write(_header(width, height, 24, 0, len(data)))
        out.write(data)


def quantise(image, colours=256):
    """Reduces an RGB picture to at most `colours` colours without dithering (clean flat areas)."""
    return image.convert("RGB").quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                                         dither=Image.Dither.NONE)


def quantise_to(image, palettised):
    """Maps an RGB picture onto the palette of another palettised picture, without dithering."""
    return image.convert("RGB").quantize(palette=palettised, dither=Image.Dither.NONE)
