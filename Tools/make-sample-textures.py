#!/usr/bin/env python3
"""Draws the sample game folder's textures (the native inventory, skill window and weight bar's with --item-windows alone, the pawn viewer's with --viewers alone; the login screen's background, logo, panel, fields
and footer, the game screen's frames, buttons, check boxes, the warning dialog, the system dialog box with its keypad and time bar, two item icons, the edit box and page multi-line edit frame pieces, the scroll bars' arrows and thumb, the
drag icon and the three digit textures of the drawing device) and writes them as PNG files under
Data/Sample/Textures/<Package>/<Group>/<Name>.png, so that the texture "Package.Group.Name" finds
them. Each window texture is drawn at the size of the window that uses it in
Data/Sample/Interface, since a frame window draws its texture texel for texel below its title bar
(a smaller texture repeats with a seam, a larger one is cut). Only the standard library is used."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Data", "Sample", "Textures")


class Image:
    def __init__(self, w, h, rgba=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(rgba) for _ in range(w * h)]

    def set(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(rgba)

    def rect(self, x0, y0, x1, y1, rgba):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = list(rgba)

    def border(self, width, rgba):
        self.rect(0, 0, self.w, width, rgba)
        self.rect(0, self.h - width, self.w, self.h, rgba)
        self.rect(0, 0, width, self.h, rgba)
        self.rect(self.w - width, 0, self.w, self.h, rgba)

    def vgradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = [round(a + (b - a) * t) for a, b in zip(top, bottom)]
            self.rect(0, y, self.w, y + 1, c)

    def save(self, name):
        parts = name.split(".")
        path = os.path.join(ROOT, *parts[:-1], parts[-1] + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        pngfile.write(path, self.w, self.h,
                      (bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p) for y in range(self.h)))


def panel(w, h, top=(34, 42, 58, 255), bottom=(20, 26, 38, 255)):
    """A window back: an opaque vertical gradient, a light edge and a highlight under the top edge."""
    img = Image(w, h)
    img.vgradient(top, bottom)
    img.border(1, (120, 140, 170, 255))
    img.rect(1, 1, w - 1, 2, (170, 190, 220, 255))
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        img.set(x, y, (0, 0, 0, 0))
    return img


def title_bar(w, h):
    img = Image(w, h)
    img.vgradient((70, 92, 130, 255), (40, 54, 80, 255))
    img.rect(0, h - 1, w, h, (120, 140, 170, 255))
    # A small gem at each end.
    for cx in (8, w - 9):
        for y in range(h):
            for x in range(cx - 4, cx + 5):
                if abs(x - cx) + abs(y - h // 2) <= 4:
                    img.set(x, y, (230, 200, 110, 255))
    return img


def gauge(w, h, top, bottom):
    """A gauge part: a vertical gradient with a darker bottom line."""
    img = Image(w, h)
    img.vgradient(top, bottom)
    img.rect(0, h - 1, w, h, tuple(max(0, c - 40) if i < 3 else c for i, c in enumerate(bottom)))
    return img


def button(w, h, top, bottom, edge):
    img = Image(w, h)
    img.vgradient(top, bottom)
    img.border(1, edge)
    img.rect(2, 2, w - 2, 3, (255, 255, 255, 60))
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        img.set(x, y, (0, 0, 0, 0))
    return img


def check_box(checked, disabled):
    """A 12 x 12 check box: a sunken square, with a tick when checked; greyed when disabled."""
    img = Image(12, 12, (10, 14, 22, 235))
    edge = (90, 96, 108, 255) if disabled else (150, 170, 210, 255)
    img.border(1, edge)
    if checked:
        tick = (120, 124, 130, 255) if disabled else (230, 200, 110, 255)
        for i in range(3):
            img.rect(3 + i, 5 + i, 4 + i, 7 + i, tick)
        for i in range(4):
            img.rect(6 + i, 6 - i, 7 + i, 8 - i, tick)
    return img


def warning_icon():
    """A 24 x 24 warning sign: an amber triangle with a dark bar and dot."""
    img = Image(24, 24)
    for y in range(2, 22):
        half = (y - 2) * 11 // 19
        img.rect(12 - half - 1, y, 12 + half + 1, y + 1, (230, 180, 60, 255))
    img.rect(11, 8, 13, 15, (40, 30, 10, 255))
    img.rect(11, 17, 13, 19, (40, 30, 10, 255))
    return img


def field(w, h):
    """The frame of a text field: dark inside, a sunken edge."""
    img = Image(w, h, (10, 14, 22, 235))
    img.rect(0, 0, w, 1, (60, 66, 80, 255))
    img.rect(0, 0, 1, h, (60, 66, 80, 255))
    img.rect(0, h - 1, w, h, (150, 170, 210, 255))
    img.rect(w - 1, 0, w, h, (150, 170, 210, 255))
    return img


def footer(w, h):
    img = Image(w, h)
    img.vgradient((10, 14, 24, 150), (10, 14, 24, 230))
    img.rect(0, 0, w, 1, (120, 140, 170, 200))
    return img


def login_back(w=1024, h=768):
    img = Image(w, h)
    img.vgradient((18, 30, 64, 255), (110, 140, 170, 255))
    # Stars in the upper sky, the same every run.
    seed = 7
    for _ in range(160):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % w
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % (h // 3)
        img.set(x, y, (220, 225, 240, 255))
    # A moon, then three rows of hills, the nearest darkest.
    for y in range(90, 170):
        for x in range(760, 840):
            d = math.hypot(x - 800, y - 130)
            if d <= 36:
                img.set(x, y, (235, 230, 205, 255))
    for x in range(w):
        far = int(h * 0.58 + 30 * math.sin(x / 90.0) + 16 * math.sin(x / 37.0))
        mid = int(h * 0.70 + 22 * math.sin(x / 120.0 + 1.3) + 9 * math.sin(x / 41.0))
        near = int(h * 0.82 + 14 * math.sin(x / 150.0 + 2.1))
        img.rect(x, far, x + 1, h, (52, 70, 88, 255))
        img.rect(x, mid, x + 1, h, (38, 54, 64, 255))
        img.rect(x, near, x + 1, h, (24, 34, 38, 255))
    return img


def logo(w, h):
    img = Image(w, h)
    cx, cy, r = w // 2, h // 2, min(w, h) // 2 - 2
    for y in range(h):
        for x in range(w):
            d = abs(x - cx) / (r * 1.6) + abs(y - cy) / r  # a wide diamond
            if d <= 1.0:
                edge = d > 0.86
                img.set(x, y, (230, 200, 110, 255) if edge else (60, 90, 150, 235))
    # A star in the middle.
    for y in range(h):
        for x in range(w):
            dx, dy = abs(x - cx), abs(y - cy)
            if dx * dy <= r * r / 40 and dx < r * 0.9 and dy < r * 0.7:
                img.set(x, y, (245, 225, 150, 255))
    return img


def drag_icon():
    """The icon that follows the cursor while every item of a stack is dragged."""
    img = Image(32, 32)
    for i, (x, y) in enumerate(((6, 14), (11, 9), (16, 4))):
        img.rect(x, y, x + 12, y + 14, (120, 90, 30, 255))
        img.rect(x + 1, y + 1, x + 11, y + 13, (225, 185, 60, 255))
    return img


def coin():
    img = Image(32, 32)
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 15.5, y - 15.5)
            if d <= 13:
                img.set(x, y, (150, 110, 20, 255) if d > 11 else (225, 185, 60, 255))
    img.rect(14, 9, 18, 23, (150, 110, 20, 255))
    return img


def sword():
    img = Image(32, 32)
    for i in range(4, 24):
        for w in range(-1, 2):
            img.set(i + w, 27 - i, (210, 215, 225, 255))
    for i in range(-4, 5):
        img.set(7 + i, 20 + i, (120, 80, 40, 255))
        img.set(8 + i, 20 + i, (120, 80, 40, 255))
    for i in range(0, 5):
        img.set(3 + i, 28 - i, (90, 60, 30, 255))
    return img


def item_slot():
    """The background of one item cell."""
    img = Image(34, 34, (12, 14, 20, 230))
    img.border(1, (70, 80, 100, 255))
    return img


def item_frame(rgba, width=2):
    """A frame drawn over a cell: the selection, the outlines."""
    img = Image(34, 34)
    img.border(width, rgba)
    return img


def potion():
    img = Image(32, 32)
    for y in range(32):
        for x in range(32):
            if math.hypot(x - 15.5, y - 19.5) <= 10:
                img.set(x, y, (200, 40, 60, 255))
    img.rect(13, 4, 19, 11, (180, 200, 220, 255))
    img.rect(12, 2, 20, 5, (120, 80, 40, 255))
    return img


def ember():
    """A skill icon: a flame on a dark red ground."""
    img = Image(32, 32, (60, 20, 16, 255))
    img.border(1, (150, 70, 40, 255))
    for y in range(6, 28):
        half = int((y - 6) * 0.45) if y < 20 else int((28 - y) * 1.1)
        for x in range(16 - half, 16 + half + 1):
            inner = abs(x - 16) < half / 2 and y > 14
            img.set(x, y, (250, 220, 90, 255) if inner else (235, 110, 30, 255))
    return img


def sit_icon():
    """An action icon: a seated figure on a dark green ground."""
    img = Image(32, 32, (20, 50, 36, 255))
    img.border(1, (90, 160, 110, 255))
    pale = (225, 235, 220, 255)
    img.rect(13, 5, 19, 11, pale)   # head
    img.rect(12, 12, 18, 20, pale)  # body
    img.rect(12, 19, 24, 22, pale)  # thighs
    img.rect(21, 22, 24, 28, pale)  # shins
    img.rect(6, 25, 26, 27, (120, 90, 60, 255))  # the ground
    return img


def macro_icon():
    """The first macro icon: a page with three lines of steps."""
    img = Image(32, 32, (30, 50, 80, 255))
    img.border(1, (120, 150, 200, 255))
    img.rect(7, 5, 25, 27, (225, 225, 205, 255))
    for y in (10, 15, 20):
        img.rect(10, y, 22, y + 2, (60, 70, 90, 255))
    return img


def buff_icon(rgba, mark):
    """A buff icon: a coloured square with a pale mark."""
    img = Image(24, 24, rgba)
    img.border(1, (240, 240, 240, 255))
    for x0, y0, x1, y1 in mark:
        img.rect(x0, y0, x1, y1, (245, 245, 230, 255))
    return img


def cooltime_rotation(index):
    """Cool-time overlay: what is still to wait darkens the icon, sweeping clockwise from the top."""
    img = Image(32, 32)
    passed = index / 360.0
    for y in range(32):
        for x in range(32):
            angle = (math.atan2(x - 15.5, 15.5 - y) / (2 * math.pi)) % 1.0
            if angle >= passed:
                img.set(x, y, (0, 0, 0, 150))
    return img


def cooltime_end(index):
    """The end of a cool time: a bright ring that widens and fades."""
    img = Image(32, 32)
    radius = 4 + index * 1.5
    alpha = max(40, 255 - index * 24)
    for y in range(32):
        for x in range(32):
            if abs(math.hypot(x - 15.5, y - 15.5) - radius) <= 1.5:
                img.set(x, y, (255, 255, 255, alpha))
    return img


def input_piece(part, focused):
    """One of the three 8 x 17 pieces (left, middle, right) of an edit box's frame."""
    img = Image(8, 17, (12, 16, 24, 230) if focused else (24, 26, 30, 200))
    edge = (150, 170, 210, 255) if focused else (90, 96, 108, 255)
    img.rect(0, 0, 8, 1, edge)
    img.rect(0, 16, 8, 17, edge)
    if part == 0:
        img.rect(0, 0, 1, 17, edge)
    if part == 2:
        img.rect(7, 0, 8, 17, edge)
    return img


def tooltip_piece(index):
    """Piece index (0 to 8: top-left, top, top-right, left, centre, right, bottom-left, bottom,
    bottom-right) of the 8 x 8 pieces of the tooltip frame: a dark fill with a light edge on the
    piece's outer sides."""
    img = Image(8, 8, (20, 24, 34, 230))
    edge = (170, 180, 200, 255)
    row, col = divmod(index, 3)
    if row == 0:
        img.rect(0, 0, 8, 1, edge)
    if row == 2:
        img.rect(0, 7, 8, 8, edge)
    if col == 0:
        img.rect(0, 0, 1, 8, edge)
    if col == 2:
        img.rect(7, 0, 8, 8, edge)
    return img


def multiedit_piece(index, focused):
    """Piece index (0 to 8: top-left, top, top-right, left, centre, right, bottom-left, bottom,
    bottom-right) of the 4 x 4 pieces of a page's multi-line edit border: a dark fill with an edge
    on the piece's outer sides, lighter while the edit has the focus."""
    img = Image(4, 4, (12, 16, 24, 230) if focused else (24, 26, 30, 200))
    edge = (150, 170, 210, 255) if focused else (90, 96, 108, 255)
    row, col = divmod(index, 3)
    if row == 0:
        img.rect(0, 0, 4, 1, edge)
    if row == 2:
        img.rect(0, 3, 4, 4, edge)
    if col == 0:
        img.rect(0, 0, 1, 4, edge)
    if col == 2:
        img.rect(3, 0, 4, 4, edge)
    return img


# Digits 0 to 9 on a 3 x 5 grid, one string per row.
def list_tab(part, pressed):
    """An 8 x 19 piece of a list header: 0 left edge, 1 middle, 2 right edge; darker when pressed."""
    img = Image(8, 19)
    if pressed:
        img.vgradient((30, 38, 58, 255), (50, 64, 96, 255))
    else:
        img.vgradient((60, 76, 110, 255), (36, 46, 70, 255))
    img.rect(0, 0, 8, 1, (150, 170, 210, 255))
    img.rect(0, 18, 8, 19, (20, 26, 38, 255))
    if part == 0:
        img.rect(0, 0, 1, 19, (150, 170, 210, 255))
    if part == 2:
        img.rect(7, 0, 8, 19, (20, 26, 38, 255))
    return img


def list_band(w, h, rgba):
    """A plain band of the list rows: the selection (16 x 13 and its 32 x 13 end) and the stripe."""
    return Image(w, h, rgba)


# The cells of a digit texture: 0 to 9, then "/", ".", "%", "+" and "-" (the host draws a digit
# text's characters from the cells in this order).
DIGIT_ROWS = ["111 010 111 111 101 111 111 111 111 111 001 000 101 000 000",
              "101 110 001 001 101 100 100 001 101 101 001 000 001 010 000",
              "101 010 111 111 111 111 111 010 111 111 010 000 010 111 111",
              "101 010 100 001 001 001 101 010 101 001 100 000 100 010 000",
              "111 111 111 111 001 111 111 010 111 111 100 010 101 000 000"]
DIGIT_CELLS = len(DIGIT_ROWS[0].split(" "))


def digits(cell_w, cell_h):
    """Cell d at u = d x cell_w, white, the 3 x 5 grid scaled into the cell."""
    img = Image(cell_w * DIGIT_CELLS, cell_h)
    gw, gh = max(1, (cell_w - 1) // 3), max(1, cell_h // 5)
    for d in range(DIGIT_CELLS):
        for r in range(5):
            row = DIGIT_ROWS[r].split(" ")[d]
            for c in range(3):
                if row[c] == "1":
                    img.rect(d * cell_w + c * gw, r * gh, d * cell_w + (c + 1) * gw, (r + 1) * gh, (255, 255, 255, 255))
    return img


def frame_piece(w, h, part):
    """A piece of a title bar or a small bar: the bar's gradient, with a rounded end on the left
    (part 0) or right (part 2) piece."""
    img = Image(w, h)
    img.vgradient((70, 92, 130, 255), (40, 54, 80, 255))
    img.rect(0, h - 1, w, h, (120, 140, 170, 255))
    if part == 0:
        img.rect(0, 0, 1, h, (120, 140, 170, 255))
    if part == 2:
        img.rect(w - 1, 0, w, h, (120, 140, 170, 255))
    return img


def small_vbar(part):
    """A piece of the small bar down a window's left side, 12 wide."""
    img = Image(12, 8)
    img.vgradient((60, 80, 116, 255), (60, 80, 116, 255))
    img.rect(11, 0, 12, 8, (120, 140, 170, 255))
    if part == 0:
        img.rect(0, 0, 12, 1, (120, 140, 170, 255))
    if part == 2:
        img.rect(0, 7, 12, 8, (120, 140, 170, 255))
    return img


def frame_button(mark, pressed):
    """A 15 x 15 frame button with a minus (mark "min") or a cross (mark "close")."""
    img = button(15, 15, *(BUTTON_DOWN if pressed else BUTTON))
    ink = (235, 225, 200, 255)
    if mark == "min":
        img.rect(4, 9, 11, 11, ink)
    else:
        for i in range(4, 11):
            img.rect(i, i, i + 1, i + 1, ink)
            img.rect(14 - i, i, 15 - i, i + 1, ink)
    return img


def expand_button(down):
    """The 11 x 13 expand button: a triangle pointing down, or up once expanded."""
    img = button(11, 13, *(BUTTON_DOWN if down else BUTTON))
    for row in range(4):
        y = (4 + row) if not down else (8 - row)
        img.rect(2 + row, y, 9 - row, y + 1, (235, 225, 200, 255))
    return img


def grip(w, h):
    """A resize grip: three light ridges."""
    img = Image(w, h)
    for i in range(3):
        if w < h:
            img.rect(2 + 2 * i, 2, 3 + 2 * i, h - 2, (170, 190, 220, 255))
        else:
            img.rect(4, 2 + 2 * i, w - 4, 3 + 2 * i, (170, 190, 220, 255))
    return img


def scroll_arrow(up, pushed):
    """A 15 x 15 arrow button of the scroll bars: a framed square with a triangle pointing up or down."""
    img = Image(15, 15)
    img.rect(0, 0, 15, 15, (70, 90, 130, 255) if pushed else (50, 64, 96, 255))
    img.border(1, (150, 170, 210, 255))
    for r in range(4):
        y = 5 + r if up else 9 - r
        img.rect(7 - r, y, 8 + r, y + 1, (230, 236, 250, 255))
    return img


def slider_piece(part):
    """A 15 x 8 piece of the scroll thumb: 0 top (rounded), 1 centre, 2 bottom (rounded)."""
    img = Image(15, 8)
    img.rect(2, 0, 13, 8, (120, 140, 180, 255))
    if part == 0:
        img.rect(3, 0, 12, 1, (190, 210, 240, 255))
        img.rect(2, 0, 3, 1, (0, 0, 0, 0))
        img.rect(12, 0, 13, 1, (0, 0, 0, 0))
    if part == 2:
        img.rect(3, 7, 12, 8, (60, 76, 110, 255))
        img.rect(2, 7, 3, 8, (0, 0, 0, 0))
        img.rect(12, 7, 13, 8, (0, 0, 0, 0))
    return img


def key_button(w, h, key, style):
    """A keypad key of the system dialog box: a button with its digit (the 3 x 5 grid, scaled by
    3) or, for the back, all and clear keys, a bar, a double bar or a cross."""
    img = button(w, h, *style)
    ink = (235, 235, 240, 255)
    if key.isdigit():
        d = int(key)
        x0, y0 = (w - 9) // 2, (h - 15) // 2
        for r in range(5):
            row = DIGIT_ROWS[r].split(" ")[d]
            for c in range(3):
                if row[c] == "1":
                    img.rect(x0 + 3 * c, y0 + 3 * r, x0 + 3 * c + 3, y0 + 3 * r + 3, ink)
    elif key == "bs":
        img.rect(w // 2 - 8, h // 2 - 1, w // 2 + 8, h // 2 + 2, ink)
        img.rect(w // 2 - 8, h // 2 - 4, w // 2 - 5, h // 2 + 5, ink)
    elif key == "all":
        img.rect(w // 2 - 12, h // 2 - 5, w // 2 + 12, h // 2 - 2, ink)
        img.rect(w // 2 - 12, h // 2 + 2, w // 2 + 12, h // 2 + 5, ink)
    else:
        for i in range(-6, 7):
            img.rect(w // 2 + i - 1, h // 2 + i - 1, w // 2 + i + 1, h // 2 + i + 1, ink)
            img.rect(w // 2 + i - 1, h // 2 - i - 1, w // 2 + i + 1, h // 2 - i + 1, ink)
    return img


def keypad_textures():
    """The 13 keys of the dialog's keypad, each normal, pushed and hovered, at their sizes."""
    sizes = dict([(str(d), (28, 28)) for d in range(10)] + [("bs", (28, 57)), ("all", (57, 28)), ("c", (28, 57))])
    out = []
    for key, (w, h) in sizes.items():
        base = "QxUI_Tz3.Calculate.Calculate1_" + key
        for suffix, style in (("", BUTTON), ("_down", BUTTON_DOWN), ("_over", BUTTON_OVER)):
            out.append((base + suffix, (lambda w=w, h=h, key=key, style=style: key_button(w, h, key, style))))
    return out


BUTTON = ((80, 100, 140, 255), (50, 64, 96, 255), (150, 170, 210, 255))
BUTTON_OVER = ((100, 126, 176, 255), (64, 82, 122, 255), (190, 210, 240, 255))
BUTTON_DOWN = ((40, 52, 80, 255), (70, 90, 130, 255), (150, 170, 210, 255))

# Window textures at the sizes of their windows in SampleScreens.xml.
TEXTURES = [
    ("QxUI_Tz3.Etc.inputbox1", lambda: input_piece(0, True)),
    ("QxUI_Tz3.Etc.inputbox2", lambda: input_piece(1, True)),
    ("QxUI_Tz3.Etc.inputbox3", lambda: input_piece(2, True)),
    ("QxUI_Tz3.Etc.inputbox1_disable", lambda: input_piece(0, False)),
    ("QxUI_Tz3.Etc.inputbox2_disable", lambda: input_piece(1, False)),
    ("QxUI_Tz3.Etc.inputbox3_disable", lambda: input_piece(2, False)),
    ("QxUI.MacroWnd.Macro_Line_HighLight", lambda: Image(193, 16, (120, 150, 210, 90))),
    ("QxUI_Tz3.InventoryWnd.totalamount_ondragicon", drag_icon),
    ("Jov.cbui13", lambda: digits(5, 5)),
    ("QxUI.KWindow.Number", lambda: digits(8, 8)),
    ("QxUI_Tz3.Etc.XLargeNumber", lambda: digits(11, 14)),
    ("SampleUI.Back.Login", login_back),
    ("SampleUI.Logo.Start", lambda: logo(256, 128)),
    ("SampleUI.Logo.MiniStart", lambda: logo(64, 32)),
    ("SampleUI.Login.Panel", lambda: panel(320, 200)),
    ("SampleUI.Login.Title", lambda: title_bar(312, 24)),
    ("SampleUI.Login.Field", lambda: field(240, 22)),
    ("SampleUI.Login.Footer", lambda: footer(1024, 24)),
    ("SampleUI.Game.Menu", lambda: panel(220, 140)),
    ("SampleUI.Game.MenuTitle", lambda: title_bar(212, 24)),
    # The chat lets the scene show through, as a chat over the world does.
    ("SampleUI.Game.Chat", lambda: panel(360, 190, (34, 42, 58, 235), (20, 26, 38, 235))),
    ("SampleUI.Game.Status", lambda: panel(200, 56, (40, 30, 30, 220), (24, 18, 20, 220))),
    ("SampleUI.Gauge.Back", lambda: gauge(120, 12, (16, 16, 20, 255), (8, 8, 10, 255))),
    ("SampleUI.Gauge.HP", lambda: gauge(120, 12, (210, 60, 60, 255), (120, 20, 24, 255))),
    ("SampleUI.Gauge.Regen", lambda: gauge(120, 12, (240, 150, 150, 255), (180, 90, 90, 255))),
    ("SampleUI.Gauge.Warn", lambda: gauge(120, 12, (250, 180, 40, 160), (200, 110, 20, 160))),
    ("SampleUI.Button.Normal", lambda: button(96, 28, *BUTTON)),
    ("SampleUI.Button.Over", lambda: button(96, 28, *BUTTON_OVER)),
    ("SampleUI.Button.Down", lambda: button(96, 28, *BUTTON_DOWN)),
    ("QxUI_Tz3.Dialog.system_back", lambda: panel(256, 108)),
    ("QxUI_Tz3.Dialog.warningicon", warning_icon),
    ("SampleUI.Lists.ServerPanel", lambda: panel(320, 120)),
    # The game screen's windows, each back at its window's size (a framed window's below its
    # 20-pixel title bar).
    ("SampleUI.Game.Purse", lambda: panel(220, 120)),
    ("SampleUI.Game.Bag", lambda: panel(214, 118)),
    ("SampleUI.Game.QuickBar", lambda: panel(240, 52)),
    ("SampleUI.Game.QuickSlots", lambda: panel(138, 52)),
    ("SampleUI.Game.Map", lambda: panel(200, 214)),
    ("SampleUI.Game.Store", lambda: panel(244, 236)),
    ("SampleUI.Game.World", lambda: panel(230, 340)),
    ("SampleUI.Game.Board", lambda: panel(380, 260)),
    ("SampleUI.Game.Tutorial", lambda: panel(300, 160)),
    ("SampleUI.Game.OptionPanel", lambda: panel(300, 200)),
    ("SampleUI.Tabs.Options", lambda: panel(360, 150)),
] + [("QxUI_Tz3.ListCtrl.tab%d%s" % (k + 1, "_down" if down else ""), (lambda k=k, down=down: list_tab(k, down)))
     for k in range(3) for down in (False, True)] + [
    ("QxUI_Tz3.ListCtrl.TextSelect", lambda: list_band(16, 13, (90, 110, 160, 200))),
    ("QxUI_Tz3.ListCtrl.TextSelect2", lambda: list_band(32, 13, (70, 90, 140, 200))),
    ("QxUI_Tz3.Etc.textbackline", lambda: list_band(8, 15, (255, 255, 255, 24))),
    ("QxUI_Tz3.Button.btn1_normal", lambda: button(76, 23, *BUTTON)),
    ("QxUI_Tz3.Button.btn1_normalon", lambda: button(76, 23, *BUTTON_DOWN)),
    ("SampleUI.Check.On", lambda: check_box(True, False)),
    ("SampleUI.Check.Off", lambda: check_box(False, False)),
    ("SampleUI.Check.OnDisabled", lambda: check_box(True, True)),
    ("SampleUI.Check.OffDisabled", lambda: check_box(False, True)),
    ("QxUI_Tz3.ScrollBar.ScrollBarUpBtn", lambda: scroll_arrow(True, False)),
    ("QxUI_Tz3.ScrollBar.ScrollBarUpOnBtn", lambda: scroll_arrow(True, True)),
    ("QxUI_Tz3.ScrollBar.ScrollBarDownBtn", lambda: scroll_arrow(False, False)),
    ("QxUI_Tz3.ScrollBar.ScrollBarDownOnBtn", lambda: scroll_arrow(False, True)),
    ("QxUI_Tz3.ScrollBar.SliderBarTop", lambda: slider_piece(0)),
    ("QxUI_Tz3.ScrollBar.SliderBarCenter", lambda: slider_piece(1)),
    ("QxUI_Tz3.ScrollBar.SliderBarBottom", lambda: slider_piece(2)),
    ("SampleIcon.coin", coin),
    ("SampleIcon.sword", sword),
    ("QxUI_Tz3.FrameCtrl.FrameBackLeft", lambda: frame_piece(16, 20, 0)),
    ("QxUI_Tz3.FrameCtrl.FrameBackMid", lambda: frame_piece(32, 20, 1)),
    ("QxUI_Tz3.FrameCtrl.FrameBackRight", lambda: frame_piece(16, 20, 2)),
    ("QxUI_Tz3.FrameCtrl.smallbar_h1", lambda: frame_piece(8, 12, 0)),
    ("QxUI_Tz3.FrameCtrl.smallbar_h2", lambda: frame_piece(8, 12, 1)),
    ("QxUI_Tz3.FrameCtrl.smallbar_h3", lambda: frame_piece(8, 12, 2)),
    ("QxUI_Tz3.FrameCtrl.smallbar1", lambda: small_vbar(0)),
    ("QxUI_Tz3.FrameCtrl.smallbar2", lambda: small_vbar(1)),
    ("QxUI_Tz3.FrameCtrl.smallbar3", lambda: small_vbar(2)),
    ("QxUI_Tz3.FrameCtrl.FrameMiniBtn", lambda: frame_button("min", False)),
    ("QxUI_Tz3.FrameCtrl.FrameMiniOnBtn", lambda: frame_button("min", True)),
    ("QxUI_Tz3.FrameCtrl.FrameCloseBtn", lambda: frame_button("close", False)),
    ("QxUI_Tz3.FrameCtrl.FrameCloseOnBtn", lambda: frame_button("close", True)),
    ("QxUI_Tz3.TargetWnd.Target_InfoButton", lambda: expand_button(False)),
    ("QxUI_Tz3.TargetWnd.Target_InfoButton_Down", lambda: expand_button(True)),
    ("QxUI_Tz3.PlayerStatusWnd.ps_sizecontrol2", lambda: grip(9, 13)),
    ("QxUI_Tz3.ChatWnd.Chatting_sizeControl", lambda: grip(24, 10)),
    ("Default.ChatBack", lambda: panel(64, 16, (10, 12, 18, 220), (10, 12, 18, 220))),
    ("QxUI_Tz3.Calculate.Calculate12_back", lambda: panel(306, 128)),
    ("QxUI_Tz3.Calculate.Calculate1_back", lambda: panel(128, 128, (28, 34, 48, 240), (16, 20, 30, 240))),
    ("QxUI_Tz3.Dialog.minibar_back", lambda: gauge(222, 6, (16, 16, 20, 255), (8, 8, 10, 255))),
    ("QxUI_Tz3.Dialog.minibar_time1", lambda: gauge(222, 6, (230, 190, 90, 255), (170, 120, 40, 255))),
    ("SampleIcon.potion", potion),
    ("SampleIcon.ember", ember),
    ("SampleIcon.sit", sit_icon),
    ("QxUI.MacroWnd.Macro_Icon1", macro_icon),
    ("SampleIcon.BuffGuard", lambda: buff_icon((40, 90, 170, 255), [(10, 5, 14, 19), (5, 10, 19, 14)])),
    ("SampleIcon.BuffSwift", lambda: buff_icon((40, 150, 70, 255), [(5, 6, 19, 9), (5, 11, 19, 14), (5, 16, 19, 19)])),
    ("SampleUI.Item.Slot", item_slot),
    ("QxUI.Tooltip.mini-tool01", lambda: Image(16, 16, (20, 24, 34, 230))),
    ("QxUI.KWindow.item_click", lambda: item_frame((250, 220, 120, 255))),
    ("QxUI_Tz3.Etc.menu_outline", lambda: item_frame((90, 100, 120, 255), 1)),
    ("QxUI_Tz3.Etc.menu_outline_down", lambda: item_frame((250, 220, 120, 255), 1)),
    ("QxUI_Tz3.ShortcutWnd.shortcut_recipeicon", lambda: item_frame((200, 160, 60, 255), 2)),
    ("QxUI_Tz3.InventoryWnd.Inventory_OutLine", lambda: item_frame((90, 100, 120, 255), 1)),
    ("QxUI_Tz3.InventoryWnd.Inventory_OutLine_down", lambda: item_frame((250, 220, 120, 255), 1)),
    ("QxUI_Tz3.TradeWnd.trade_slotlock", lambda: Image(32, 32, (0, 0, 0, 140))),
    ("QxUI_Tz3.PlayerStatusWnd.debuff", lambda: item_frame((200, 40, 40, 255), 2)),
    ("Qx_SkillTime.ToggleEffect.ToggleEffect001", lambda: item_frame((120, 200, 255, 255), 2)),
] + [("Qx_SkillTime.Rotation_Type.cooltime%d" % i, (lambda i=i: cooltime_rotation(i))) for i in range(360)] + [
    ("Qx_SkillTime.CooltimeEnd.CooltimeEnd00%d" % i, (lambda i=i: cooltime_end(i))) for i in range(1, 10)
] + [("QxUI_Tz3.Tooltip.Tooltip%d" % (i + 1), (lambda i=i: tooltip_piece(i))) for i in range(9)] + keypad_textures() + [
    ("QxUI_Tz3.Etc.textbox%d" % (k + 1), (lambda k=k: input_piece(k, True))) for k in range(3)] + [
    ("QxUI_Tz3.Etc.textbox%d_disable" % (k + 1), (lambda k=k: input_piece(k, False))) for k in range(3)] + [
    ("QxUI_Tz3.QUESTWND.QUESTWNDPANEL%d" % (k + 1), (lambda: panel(64, 8))) for k in range(3)] + [
    ("QxUI_Tz3.MultiEdit.M_inputbox0%d" % (i + 1), (lambda i=i: multiedit_piece(i, True))) for i in range(9)] + [
    ("QxUI_Tz3.MultiEdit.M_inputbox0%d_disable" % (i + 1), (lambda i=i: multiedit_piece(i, False))) for i in range(9)] + [
    ("QxUI_Tz3.Button.downbutton", lambda: scroll_arrow(False, False)),
    ("QxUI_Tz3.Button.downbutton_down", lambda: scroll_arrow(False, True)),
    ("SampleUI.Tabs.Panel", lambda: panel(360, 170)),
    ("SampleUI.Tabs.Page", lambda: panel(340, 106, (28, 34, 48, 235), (18, 22, 32, 235))),
    # The tab pages of the element reference's picture of a tab control.
    ("SampleUI.Tabs.SmallPage", lambda: panel(180, 50, (28, 34, 48, 235), (18, 22, 32, 235))),
    ("SampleUI.Tabs.Tab", lambda: button(80, 20, *BUTTON)),
    ("SampleUI.Tabs.TabDown", lambda: button(80, 20, *BUTTON_OVER)),
    ("SampleUI.Slider.Back", lambda: gauge(200, 20, (16, 16, 20, 255), (30, 34, 44, 255))),
    ("SampleUI.Slider.Off", lambda: gauge(200, 20, (40, 40, 40, 255), (30, 30, 30, 255))),
    ("SampleUI.Slider.Tick", lambda: list_band(8, 16, (150, 170, 210, 160))),
    ("SampleUI.Slider.Thumb", lambda: button(20, 16, *BUTTON)),
    ("SampleUI.Slider.ThumbDown", lambda: button(20, 16, *BUTTON_DOWN)),
    # The NPC dialogs: the dialog's picture below its title bar, the viewer's own background, and
    # the back of a page's edit field.
    ("QxUI.etcwnd.NPCHtml_BACK", lambda: panel(310, 381)),
    ("QxUI_Tz3.npcwnd.Npc1_back", lambda: panel(310, 381, (30, 26, 22, 240), (16, 14, 12, 240))),
    ("QxUI_Tz3.npcwnd.npc1_back_alpha01", lambda: panel(296, 364, (28, 34, 48, 120), (16, 20, 30, 120))),
    ("QxUI.etcwnd.Edit_Back", lambda: panel(120, 17, (12, 14, 20, 255), (12, 14, 20, 255))),
]

def save_rows(name, w, h, row):
    """Writes a large texture row by row (row(y) answers the row's RGBA bytes)."""
    parts = name.split(".")
    path = os.path.join(ROOT, *parts[:-1], parts[-1] + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pngfile.write(path, w, h, (row(y) for y in range(h)))


def world_tile(k):
    """World-map tile k (1 to 6) of 1024 x 1024: land in bands of green and sand, crossed every
    128 pixels by a darker line, so that a moved view shows."""
    col, row_index = (k - 1) % 2, (k - 1) // 2
    land = bytes((70 + 12 * col, 110 + 10 * row_index, 60, 255))
    sand = bytes((150, 140, 96, 255))
    line = bytes((40, 60, 44, 255))

    def row(y):
        gy = row_index * 1024 + y
        if gy % 128 == 0:
            return line * 1024
        band = land if (gy // 256) % 2 == 0 else sand
        cells = []
        for x in range(0, 1024, 64):
            gx = col * 1024 + x
            cells.append((line if gx % 128 == 0 else band) + band * 63)
        return b"".join(cells)
    return row


def town_map(w, h):
    water = bytes((46, 84, 130, 255))
    quay = bytes((120, 116, 104, 255))

    def row(y):
        if y > h * 2 // 3:
            return water * w
        return (quay * (w // 8) + bytes((96, 92, 84, 255)) * (w // 8)) * 4
    return row


def minimap_mark(size, rgba, ring):
    img = Image(size, size)
    c = size / 2 - 0.5
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c)
            if d <= size / 2 - 1:
                img.set(x, y, ring if d > size / 2 - 3 else rgba)
    return img


def map_button(pushed):
    img = button(26, 26, (90, 110, 150, 255) if not pushed else (60, 80, 120, 255), (40, 50, 70, 255),
                 (200, 210, 230, 255))
    img.rect(8, 12, 18, 14, (240, 240, 240, 255))
    img.rect(12, 8, 14, 18, (240, 240, 240, 255))
    return img


MINIMAP_TEXTURES = [
    ("QxUI.MinimapWnd.MinimapPos", lambda: minimap_mark(12, (250, 220, 80, 255), (60, 40, 0, 255))),
    ("QxUI.MinimapWnd.TargetPos", lambda: minimap_mark(32, (230, 60, 60, 255), (80, 0, 0, 255))),
    ("QxUI_Tz3.Minimap.MapIcon_Mark", lambda: minimap_mark(32, (90, 200, 250, 255), (0, 40, 80, 255))),
    ("QxUI_Tz3.Minimap.MapButton_ZoomIn1", lambda: map_button(False)),
    ("QxUI_Tz3.Minimap.MapButton_ZoomIn2", lambda: map_button(True)),
    ("QxUI_Tz3.Minimap.minimap_party", lambda: minimap_mark(16, (110, 230, 120, 255), (20, 70, 30, 255))),
]


def fish_effect(w, h):
    """The fishing flash: a bright band fading out to both ends."""
    img = Image(w, h)
    for y in range(h):
        for x in range(w):
            edge = min(x, w - 1 - x, y * 4, (h - 1 - y) * 4)
            a = max(0, min(220, edge * 6))
            img.set(x, y, (255, 250, 200, a))
    return img


def fish_skill_icon(rgba, arrow_up):
    """A skill hint icon: a framed square with an arrow up (pumping) or down (reeling)."""
    img = button(32, 32, rgba, tuple(max(0, c - 60) if i < 3 else c for i, c in enumerate(rgba)), (230, 230, 230, 255))
    for i in range(8):
        y = 8 + i if arrow_up else 23 - i
        img.rect(16 - i, y, 17 + i, y + 1, (255, 255, 255, 255))
    img.rect(14, 16 if arrow_up else 8, 19, 24 if arrow_up else 16, (255, 255, 255, 255))
    return img


def fish_clock():
    img = Image(12, 16)
    c = 5.5
    for y in range(2, 14):
        for x in range(12):
            d = math.hypot(x - c, y - 7.5)
            if d <= 5.5:
                img.set(x, y, (240, 240, 230, 255) if d > 4.2 else (60, 70, 90, 255))
    img.rect(5, 4, 7, 8, (240, 240, 230, 255))
    img.rect(5, 7, 9, 9, (240, 240, 230, 255))
    return img


FISHING_TEXTURES = [
    ("QxUI_Tz3.FishingWnd.fishing_back", lambda: panel(256, 270, (24, 60, 96, 235), (10, 28, 52, 235))),
    ("QxUI_Tz3.FishingWnd.fishing_clockicon", fish_clock),
    ("QxUI_Tz3.FishingWnd.fishing_bar1", lambda: gauge(8, 11, (250, 170, 60, 255), (200, 110, 20, 255))),
    ("QxUI_Tz3.FishingWnd.fishing_bar2", lambda: gauge(8, 11, (40, 50, 70, 255), (25, 30, 45, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.ps_hpbarwarn1", lambda: gauge(8, 11, (250, 70, 60, 255), (170, 20, 20, 255))),
    ("QxUI_Tz3.FishingWnd.fishing_effect", lambda: fish_effect(297, 41)),
    ("Icon.skill_i.skill1313", lambda: fish_skill_icon((70, 150, 90, 255), True)),
    ("Icon.skill_i.skill1314", lambda: fish_skill_icon((70, 110, 170, 255), False)),
]


def seal_picture(w, h):
    """The winter seal: a round stamp with a six-armed star on parchment."""
    img = panel(w, h, (228, 214, 180, 255), (200, 184, 146, 255))
    cx, cy = w / 2 - 0.5, h / 2 - 0.5
    for y in range(h):
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            if 118 <= d <= 126:
                img.set(x, y, (150, 30, 40, 255))
            elif d < 112:
                a = math.atan2(y - cy, x - cx)
                arm = abs(math.cos(3 * a))
                if d < 20 + 80 * arm ** 6:
                    img.set(x, y, (120, 170, 220, 255))
    return img


SEAL_AND_PETITION_TEXTURES = [
    ("QxUI_Tz3.PetitionWnd.petition2_back", lambda: panel(310, 392)),
    ("QxUI.MinimapWnd.MinimapBack", lambda: panel(334, 333, (60, 50, 40, 255), (40, 32, 26, 255))),
    ("SampleUI.Seal.WinterSeal", lambda: seal_picture(328, 329)),
]


def window_icon(rgba, mark):
    """A 16 x 12 window icon: a coloured plate with a light mark."""
    img = Image(16, 12)
    img.rect(1, 1, 15, 11, rgba)
    img.border(1, (30, 30, 30, 255))
    img.rect(mark[0], mark[1], mark[2], mark[3], (250, 240, 200, 255))
    return img


def drop_button(rgba, lit):
    """A 34 x 34 drop target of the inventory (trash, crystallize), brighter while an item is over it."""
    edge = (250, 230, 140, 255) if lit else (150, 160, 180, 255)
    img = button(34, 34, rgba, tuple(max(0, c - 50) if i < 3 else c for i, c in enumerate(rgba)), edge)
    img.rect(11, 11, 23, 23, (230, 230, 230, 255) if lit else (180, 180, 180, 255))
    return img


def class_mark():
    img = Image(26, 26)
    for y in range(26):
        for x in range(26):
            if abs(x - 12.5) + abs(y - 12.5) <= 11:
                img.set(x, y, (210, 170, 80, 255))
    return img


# The native inventory, equipment, skill window and weight bar textures.
ITEM_WINDOW_TEXTURES = [
    ("QxUI_Tz3.InventoryWnd.Inventory_Back", lambda: panel(256, 381)),
    ("QxUI_Tz3.InventoryWnd.Inventory_tab1", lambda: button(94, 23, (60, 74, 100, 255), (34, 42, 58, 255), (120, 140, 170, 255))),
    ("QxUI_Tz3.InventoryWnd.Inventory_tab2", lambda: button(94, 23, (90, 110, 150, 255), (50, 64, 90, 255), (200, 210, 230, 255))),
    ("QxUI_Tz3.InventoryWnd.Inventory_trash", lambda: drop_button((110, 60, 60, 255), False)),
    ("QxUI_Tz3.InventoryWnd.Inventory_trash_drag", lambda: drop_button((160, 80, 80, 255), True)),
    ("QxUI_Tz3.InventoryWnd.Inventory_recipe", lambda: drop_button((60, 90, 120, 255), False)),
    ("QxUI_Tz3.InventoryWnd.Inventory_recipe_drag", lambda: drop_button((80, 130, 170, 255), True)),
    ("QxUI_Tz3.InventoryWnd.Inventory_Mark", class_mark),
    ("QxUI.InventoryWnd.Icon_dualcap", lambda: item_frame((230, 200, 110, 160), 3)),
    ("QxUI.WindowIcon.WindowIconAdena", lambda: window_icon((200, 160, 40, 255), (6, 3, 10, 9))),
    ("QxUI.WindowIcon.Weight", lambda: window_icon((110, 110, 120, 255), (4, 7, 12, 9))),
    ("QxUI_Tz3.SkillWnd.skill_back", lambda: panel(257, 330)),
    ("QxUI_Tz3.SkillWnd.skill_tab1", lambda: button(94, 23, (60, 74, 100, 255), (34, 42, 58, 255), (120, 140, 170, 255))),
    ("QxUI_Tz3.SkillWnd.skill_tab2", lambda: button(94, 23, (90, 110, 150, 255), (50, 64, 90, 255), (200, 210, 230, 255))),
    ("QxUI.KWindow.icon_back", lambda: item_frame((90, 100, 120, 255), 1)),
    ("QxUI.KWindow.icon_click", lambda: item_frame((250, 220, 120, 255), 2)),
    ("QxUI_Tz3.MenuIcon.Menuicon2", lambda: button(32, 32, (90, 110, 150, 255), (50, 64, 90, 255), (200, 210, 230, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.PS_weightbar1", lambda: gauge(85, 12, (90, 170, 90, 255), (50, 110, 50, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.PS_weightbar2", lambda: gauge(85, 12, (170, 180, 80, 255), (110, 120, 40, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.PS_weightbar3", lambda: gauge(85, 12, (210, 160, 60, 255), (150, 100, 30, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.PS_weightbar4", lambda: gauge(85, 12, (220, 110, 50, 255), (160, 60, 20, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.PS_weightbar5", lambda: gauge(85, 12, (220, 50, 50, 255), (150, 20, 20, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.PS_mpbar", lambda: gauge(85, 12, (80, 120, 220, 255), (40, 70, 160, 255))),
]


def help_icon(pushed):
    """The 16 x 16 help mark beside the one-time-password box: a round badge with a question mark."""
    img = Image(16, 16)
    fill = (70, 110, 170, 255) if not pushed else (50, 80, 130, 255)
    for y in range(16):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56:
                img.set(x, y, fill)
    mark = (240, 240, 240, 255)
    img.rect(5, 3, 11, 5, mark)
    img.rect(9, 5, 11, 8, mark)
    img.rect(7, 7, 9, 10, mark)
    img.rect(7, 11, 9, 13, mark)
    return img


def login_panel(w, h, fields):
    """The login window's back: a panel with the frames of its fields (x, y of each 128 x 17 box)."""
    img = panel(w, h)
    for x, y in fields:
        img.rect(x - 1, y - 1, x + 129, y + 18, (120, 140, 170, 255))
        img.rect(x, y, x + 128, y + 17, (10, 14, 22, 255))
    return img


def message_bar(w, h):
    img = Image(w, h)
    img.vgradient((24, 30, 44, 230), (12, 16, 24, 230))
    img.rect(0, 0, w, 1, (120, 140, 170, 255))
    return img


def result_back(w, h):
    img = Image(w, h)
    img.vgradient((20, 36, 60, 255), (6, 10, 18, 255))
    for y in range(0, h, 48):
        img.rect(0, y, w, y + 1, (40, 60, 90, 255))
    return img


def announcement(w, h):
    img = panel(w, h)
    img.rect(40, 40, w - 40, h - 80, (60, 80, 110, 255))
    img.rect(60, 60, w - 60, 64, (230, 200, 110, 255))
    return img


def sandglass():
    img = Image(10, 12)
    for y in range(12):
        half = abs(5.5 - y) * 0.8
        img.rect(int(5 - half), y, int(5 + half) + 1, y + 1, (230, 200, 110, 255))
    return img


# The pre-game screens: login, login functions, notices, server select, message bar, benchmark.
def logo_at_top(w, h, lw, lh):
    # The logo of lw x lh at the top centre of a transparent texture of the window's size, so that
    # the window shows it once instead of repeating it at its own size.
    img = Image(w, h)
    small = logo(lw, lh)
    ox = (w - lw) // 2
    for y in range(lh):
        for x in range(lw):
            img.set(ox + x, y, small.px[y * lw + x])
    return img


PREGAME_TEXTURES = [
    # The login screen's own logo windows (256 x 256 and 232 x 120).
    ("SampleUI.Logo.Title", lambda: logo_at_top(256, 256, 256, 128)),
    ("SampleUI.Logo.TitleSmall", lambda: logo(232, 120)),
    ("QxUI_Tz3.LoginWnd.otplogon_back", lambda: login_panel(256, 128, [(84, 20), (84, 42), (84, 64)])),
    ("QxUI_Tz3.LoginWnd.logon_back", lambda: login_panel(256, 108, [(84, 20), (84, 42)])),
    ("QxUI_Tz3.LoginWnd.aboutotpicon", lambda: help_icon(False)),
    ("QxUI_Tz3.LoginWnd.aboutotpicon_down", lambda: help_icon(True)),
    ("QxUI_Tz3.Button.BigButton", lambda: button(96, 23, (70, 92, 130, 255), (40, 54, 80, 255), (150, 170, 210, 255))),
    ("QxUI_Tz3.Button.BigButton_down", lambda: button(96, 23, (40, 54, 80, 255), (30, 40, 60, 255), (150, 170, 210, 255))),
    ("QxUI_Tz3.LobbyWnd.lobby_menuback", lambda: panel(120, 138)),
    ("QxUI_Tz3.LobbyWnd.lobby3_back", lambda: panel(546, 425)),
    ("QxUI_Tz3.LobbyWnd.Announce_cn", lambda: announcement(546, 425)),
    ("QxUI_Tz3.Serverselectwnd.Serverselect_back", lambda: panel(316, 330)),
    ("QxUI_Tz3.Serverselectwnd.Serverinfo_back", lambda: panel(316, 205)),
    ("QxUI_Tz3.BenchMarkWnd.BenchMark_Result", lambda: result_back(1024, 768)),
    ("Jov.cbui141", lambda: message_bar(1024, 52)),
    ("symbol.sandglass", sandglass),
]

# The pawn viewer: its item area and panel backgrounds, its tab buttons, the character select
# window's title bar and back, the shortcut bar, and the icon of an item without one.
VIEWER_TEXTURES = [
    ("QxUI.QuestWnd.questBack3", lambda: panel(240, 185, (30, 36, 50, 240), (18, 22, 32, 240))),
    ("QxUI.etcwnd.OptionBack", lambda: panel(240, 344)),
    # A tab button draws the texels of its own size from the texture's left edge, so the texture
    # is wider than any tab (a narrower one would repeat inside a wide tab).
    ("QxUI_Tz3.TabButton.normal_tab_on", lambda: button(128, 16, *BUTTON_OVER)),
    ("QxUI_Tz3.TabButton.normal_tab", lambda: button(128, 16, *BUTTON)),
    ("Jov.cbui168", lambda: message_bar(256, 20)),
    ("Jov.cbui144", lambda: panel(256, 256)),
    ("QxUI.ShortcutWnd.Back1", lambda: panel(437, 44)),
    ("Icon.NoImage", lambda: item_frame((120, 120, 120, 255), 2)),
    # The skill effect viewer's lower back, and the reed skill's icon.
    ("QxUI.SkillWnd.SkillBack", lambda: panel(240, 300, (28, 34, 48, 240), (16, 20, 30, 240))),
    ("SampleIcon.ward", lambda: buff_icon((96, 130, 56, 255), [(11, 4, 13, 20), (7, 8, 9, 20), (15, 8, 17, 20)])),
]


def side_arrow(left, pushed, size=15):
    """A square arrow button with a triangle pointing left or right (the selectors' arrows, the
    creation screen's turn buttons)."""
    img = button(size, size, *(BUTTON_DOWN if pushed else BUTTON))
    ink = (235, 225, 200, 255)
    c = size // 2
    for d in range(size // 3 + 1):
        x = c - size // 6 + d if left else c + size // 6 - d
        img.rect(x, c - d, x + 1, c + d + 1, ink)
    return img


def zoom_button(zoom_in, pushed):
    """A 44 x 44 round-cornered button with a plus (zoom in) or a minus (zoom out)."""
    img = button(44, 44, *(BUTTON_DOWN if pushed else BUTTON))
    ink = (235, 225, 200, 255)
    img.rect(12, 20, 32, 24, ink)
    if zoom_in:
        img.rect(20, 12, 24, 32, ink)
    return img


def select_back():
    """The lobby's status panel: its back with the sunken troughs that the HP, MP and experience
    bars fill (at the places and full widths the panel draws them), so a bar's numbers stand in
    its gauge."""
    img = panel(256, 108)
    for x, y, w in ((35, 55, 85), (35, 69, 85), (35, 83, 206)):
        img.rect(x - 1, y - 1, x + w + 1, y + 13, (70, 84, 110, 255))
        img.rect(x, y, x + w, y + 12, (8, 10, 16, 255))
    return img


# The lobby and the character creation screen: the panels' backs at their panels' sizes, the
# status bars, the big start button, the selectors' arrows and the camera buttons (the big buttons
# and the menu panel's back are those of the pre-game screens).
LOBBY_TEXTURES = [
    ("QxUI_Tz3.LobbyWnd.select1_back", select_back),
    ("QxUI_Tz3.LobbyWnd.select2_back", lambda: panel(256, 205)),
    ("QxUI_Tz3.LobbyWnd.lobby_startbtnback", lambda: panel(140, 49, (40, 34, 24, 235), (22, 18, 12, 235))),
    ("QxUI_Tz3.PlayerStatusWnd.ps_hpbar", lambda: gauge(8, 12, (220, 70, 60, 255), (150, 30, 30, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.ps_mpbar", lambda: gauge(8, 12, (70, 120, 230, 255), (30, 60, 160, 255))),
    ("QxUI_Tz3.PlayerStatusWnd.ps_expbar", lambda: gauge(8, 12, (230, 200, 90, 255), (160, 130, 40, 255))),
    ("QxUI_Tz3.Button.BigButton2", lambda: button(116, 31, (150, 110, 50, 255), (100, 70, 30, 255), (230, 200, 120, 255))),
    ("QxUI_Tz3.Button.BigButton2_down", lambda: button(116, 31, (100, 70, 30, 255), (150, 110, 50, 255), (230, 200, 120, 255))),
    ("QxUI_Tz3.Button.PREV1", lambda: side_arrow(True, False)),
    ("QxUI_Tz3.Button.PREV1_down", lambda: side_arrow(True, True)),
    ("QxUI_Tz3.Button.NEXT1", lambda: side_arrow(False, False)),
    ("QxUI_Tz3.Button.NEXT1_down", lambda: side_arrow(False, True)),
    ("QxUI.LobbyWnd.left", lambda: side_arrow(True, False, 44)),
    ("QxUI.LobbyWnd.left_click", lambda: side_arrow(True, True, 44)),
    ("QxUI.LobbyWnd.right", lambda: side_arrow(False, False, 44)),
    ("QxUI.LobbyWnd.right_click", lambda: side_arrow(False, True, 44)),
    ("QxUI.LobbyWnd.zoomin", lambda: zoom_button(True, False)),
    ("QxUI.LobbyWnd.zoomin_click", lambda: zoom_button(True, True)),
    ("QxUI.LobbyWnd.zoomout", lambda: zoom_button(False, False)),
    ("QxUI.LobbyWnd.zoomout_click", lambda: zoom_button(False, True)),
]


if __name__ == "__main__":
    if sys.argv[1:] == ["--viewers"]:
        for name, draw in VIEWER_TEXTURES:
            draw().save(name)
            print("texture", name)
        sys.exit(0)
    if sys.argv[1:] == ["--item-windows"]:
        for name, draw in ITEM_WINDOW_TEXTURES:
            draw().save(name)
            print("texture", name)
        sys.exit(0)
    for name, draw in ITEM_WINDOW_TEXTURES:
        draw().save(name)
        print("texture", name)
    for name, draw in TEXTURES:
        draw().save(name)
        print("texture", name)
    for name, draw in (MINIMAP_TEXTURES + FISHING_TEXTURES + SEAL_AND_PETITION_TEXTURES + PREGAME_TEXTURES + LOBBY_TEXTURES +
                       VIEWER_TEXTURES):
        draw().save(name)
        print("texture", name)
    for k in range(1, 7):
        save_rows("QxFont.Minimap.tz4_worldmap%d" % k, 1024, 1024, world_tile(k))
        print("texture", "QxFont.Minimap.tz4_worldmap%d" % k)
    save_rows("QxFont.TownMap.sample_harbour", 512, 384, town_map(512, 384))
    print("texture", "QxFont.TownMap.sample_harbour")
    sys.exit(0)
