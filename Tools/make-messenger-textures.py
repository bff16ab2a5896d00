#!/usr/bin/env python3
"""Draws the textures of the sample's messenger windows (the pages' backs, the sign-in logo, the
alarm, option and dialog backs, the tabs, the status icons in their three sizes, the buttons and
check boxes the windows use) with the drawing helpers of make-sample-textures.py and writes them
under Data/Sample/Textures like that tool. Each back is drawn at the size of the window that shows
it. Only the standard library is used."""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location(
    "sample_textures", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-sample-textures.py"))
_tex = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_tex)
Image, panel, button, check_box = _tex.Image, _tex.panel, _tex.button, _tex.check_box

# The task bar's buttons (width, height).
BUTTON_SIZE = (140, 21)

# The colours of the four status kinds: online, away, busy, offline (and blocked).
STATUS = {1: (90, 200, 110, 255), 2: (230, 190, 70, 255), 3: (220, 80, 70, 255), 4: (130, 136, 148, 255),
          5: (150, 60, 60, 255), 6: (90, 150, 220, 255)}


def status_icon(size, kind):
    """A round status mark on a transparent square; the blocked mark has a bar across."""
    img = Image(size, size)
    c = (size - 1) / 2.0
    r = size / 2.0 - 1
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= r:
                img.set(x, y, STATUS[kind] if d < r - 1 else (20, 24, 30, 255))
    if kind == 5:
        img.rect(2, size // 2 - 1, size - 2, size // 2 + 1, (240, 240, 240, 255))
    return img


def logo(w, h):
    img = Image(w, h)
    img.vgradient((60, 110, 170, 255), (30, 60, 110, 255))
    img.border(1, (150, 190, 230, 255))
    for i in range(3):
        x = 8 + i * 10
        img.rect(x, 6, x + 7, h - 6, STATUS[i + 1])
    return img


def tab(w, h, pressed):
    top, bottom = ((70, 92, 130, 255), (44, 58, 86, 255)) if pressed else ((40, 48, 64, 255), (26, 32, 44, 255))
    return button(w, h, top, bottom, (120, 140, 170, 255))


def loading(w, h):
    img = Image(w, h)
    for k in range(3):
        img.rect(4 + k * 12, h - 8 - k * 6, 12 + k * 12, h - 4, STATUS[k + 1])
    return img


def main():
    for name, w, h in (("messenger_back1", 256, 353), ("msn_back0", 256, 353), ("msn_back", 276, 28),
                       ("msn_alarm", 172, 106), ("msn_optionback2", 256, 318), ("msn_optionback3", 420, 168),
                       ("msn_optionback4", 312, 145), ("msn_optionback", 340, 261)):
        panel(w, h).save("QxUI_Tz3.Msn." + name)
    logo(142, 23).save("QxUI_Tz3.Msn.msnlogo")
    loading(39, 33).save("QxUI_Tz3.Msn.msnlogin01")
    tab(114, 23, True).save("QxUI_Tz3.Msn.msn_tab1")
    tab(114, 23, False).save("QxUI_Tz3.Msn.msn_tab2")
    button(11, 11, (90, 110, 150, 255), (50, 64, 92, 255), (150, 170, 210, 255)).save("QxUI_Tz3.Msn.msnbutton2")
    for kind in range(1, 7):
        status_icon(14, kind).save("QxUI_Tz3.Msn.msnicon%d" % kind)
    for kind in range(1, 5):
        status_icon(29, kind).save("QxUI_Tz3.Msn.msnbigicon%d" % kind)
        status_icon(32, kind).save("QxUI_Tz3.Msn.msnminimumicon%d" % kind)
    status_icon(32, 5).save("QxUI_Tz3.Msn.msnminiicon5")
    normal = ((70, 90, 128, 255), (42, 54, 80, 255), (140, 160, 200, 255))
    pushed = ((42, 54, 80, 255), (70, 90, 128, 255), (140, 160, 200, 255))
    for name, w, h in (("SmallButton2", 66, 21), ("bigbutton", 96, 23), ("bigbutton3", 134, 23), ("smallbutton1", 49, 23)):
        button(w, h, *normal).save("QxUI_Tz3.Button." + name)
        button(w, h, *pushed).save("QxUI_Tz3.Button." + name + "_down")
    check_box(False, False).save("QxUI.Control.CheckBox")
    check_box(True, False).save("QxUI.Control.CheckBox_Checked")
    check_box(False, True).save("QxUI.Control.CheckBox_Unable")
    check_box(True, True).save("QxUI.Control.CheckBox_Checked_unable")
    for checked in (False, True):
        img = Image(12, 12)
        for y in range(12):
            for x in range(12):
                d = ((x - 5.5) ** 2 + (y - 5.5) ** 2) ** 0.5
                if d <= 5.5:
                    img.set(x, y, (150, 170, 210, 255) if d > 4.5 else (10, 14, 22, 235))
                if checked and d <= 2.5:
                    img.set(x, y, (230, 200, 110, 255))
        img.save("QxUI_Tz3.RadioCtrl.radiobutton%d" % (2 if checked else 1))
    # The conversation windows, their task bar and its buttons, and the trees' expand buttons.
    panel(256, 401).save("QxUI_Tz3.msn_back3")
    strip_top, strip_bottom = (34, 42, 58, 255), (20, 26, 38, 255)
    for i in (1, 2, 3):
        img = Image(180, 8)
        img.vgradient(strip_top, strip_bottom)
        img.rect(0, 0, 1, 8, (120, 140, 170, 255))
        img.rect(179, 0, 180, 8, (120, 140, 170, 255))
        if i == 1:
            img.rect(0, 0, 180, 1, (120, 140, 170, 255))
        if i == 3:
            img.rect(0, 7, 180, 8, (120, 140, 170, 255))
        img.save("QxUI_Tz3.msn6_back%d" % i)
    bw, bh = BUTTON_SIZE
    button(bw, bh, *normal).save("QxUI_Tz3.Msn.msnbutton")
    button(bw, bh, *pushed).save("QxUI_Tz3.Msn.msnbutton_down")
    button(bw, bh, (110, 130, 170, 255), (70, 90, 128, 255), (200, 210, 240, 255)).save("QxUI_Tz3.Msn.msnbutton_light")
    for name, plus in (("QuestWndPlusBtn", True), ("QuestWndMinusBtn", False)):
        img = button(15, 15, (60, 76, 108, 255), (36, 46, 68, 255), (150, 170, 210, 255))
        img.rect(4, 7, 11, 8, (230, 230, 230, 255))
        if plus:
            img.rect(7, 4, 8, 11, (230, 230, 230, 255))
        img.save("QxUI_Tz3.QUESTWND." + name)


if __name__ == "__main__":
    main()
