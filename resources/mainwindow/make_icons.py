# Draws the copy-mode icons of the set window (one-way and two-way arrows) as PNG files.
# Run from this folder: python3 make_icons.py
import struct, zlib

def png(path, size, pixel):
    rows = b""
    for y in range(size):
        rows += b"\x00" + b"".join(bytes(pixel(x, y, size)) for x in range(size))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))

BLUE = (40, 100, 200, 255)
NONE = (0, 0, 0, 0)

def arrow(x, y, s, centre, pointing_right, half):
    # A shaft of `half` thickness and a triangular head, all in a s x s square scaled from 32.
    k = s / 32.0
    x, y = x / k, y / k
    shaft = abs(y - centre) <= half
    if pointing_right:
        head_start, tip = 20, 30
        in_head = head_start <= x <= tip and abs(y - centre) <= (tip - x) * 0.8
        in_shaft = 2 <= x < head_start and shaft
    else:
        head_start, tip = 12, 2
        in_head = tip <= x <= head_start and abs(y - centre) <= (x - tip) * 0.8
        in_shaft = head_start < x <= 30 and shaft
    return in_head or in_shaft

def one_way(x, y, s):
    return BLUE if arrow(x, y, s, 16, True, 2.5) else NONE

def two_way(x, y, s):
    return BLUE if arrow(x, y, s, 10, True, 2) or arrow(x, y, s, 22, False, 2) else NONE

for size in (32, 64):
    png(f"mode-one-way-{size}.png", size, one_way)
    png(f"mode-two-way-{size}.png", size, two_way)
