"""The secondary popups: settings, quit, notification, rating and the no-connection
overlay, with their pictures (boards, slider, switch, stars, arrows, icons). Every text
on them carries its key of the text table, so the game fills it in the player's language.

    python3 tools/content/make_popups.py
"""

import os

from artkit import palette as P
from artkit.salon import ellipse, path, rect, svg
from artkit.ui_nodes import button, group, image, node, stretch, text, write_json, write_text
from artkit.ui_nodes import rect as place

RES = os.path.join(os.path.dirname(__file__), "..", "..", "resources")
WHITE = "#FFFFFF"
SHADOW = P.darker(P.DEEP_ROSE, 0.3)


def ui(name):
    return f"Sprites/UI/{name}.svg"


# --- pictures ---------------------------------------------------------------------------

def board(w, h, header=150):
    """A cream board with a rose header band and a soft drop shadow."""
    return svg(w, h,
               rect(6, 24, w - 12, h - 30, SHADOW, rx=70, opacity=0.3)
               + rect(6, 6, w - 12, h - 30, P.CREAM, rx=70)
               + (rect(6, 6, w - 12, header, P.ROSE, rx=70) + rect(6, header - 60, w - 12, 66, P.ROSE)
                  if header else "")
               + rect(34, header + 24 if header else 34, w - 68, h - (header + 88 if header else 98), "none",
                      rx=44).replace('fill="none"', f'fill="none" stroke="{P.lighter(P.ROSE, 0.3)}" stroke-width="5"'))


def pill(w, h, fill, shine=True):
    r = h / 2
    body = rect(2, 8, w - 4, h - 10, SHADOW, rx=r - 4, opacity=0.3) + rect(2, 2, w - 4, h - 10, fill, rx=r - 4)
    if shine:
        body += rect(r * 0.6, 10, w - r * 1.2, h * 0.22, WHITE, rx=h * 0.11, opacity=0.35)
    return svg(w, h, body)


def slider_track():
    return svg(560, 44, rect(2, 6, 556, 34, P.darker(P.ROSE, 0.1), rx=17, opacity=0.35)
               + rect(2, 2, 556, 34, P.lighter(P.LILAC, 0.45), rx=17))


def knob(fill, r=44):
    s = 2 * r + 8
    return svg(s, s, ellipse(s / 2, s / 2 + 4, r, r, SHADOW, 0.3) + ellipse(s / 2, s / 2, r, r, WHITE)
               + ellipse(s / 2, s / 2, r - 10, r - 10, fill) + ellipse(s / 2 - r * 0.25, s / 2 - r * 0.3, r * 0.3,
                                                                       r * 0.18, WHITE, 0.45))


def toggle_track():
    return svg(200, 104, rect(2, 8, 196, 92, SHADOW, rx=46, opacity=0.25) + rect(2, 2, 196, 92, P.lighter(P.LILAC, 0.3),
                                                                                  rx=46))


def star(fill, edge):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 78 if i % 2 == 0 else 34
        pts.append(f"{90 + r * math.cos(a):.1f} {92 + r * math.sin(a):.1f}")
    d = "M" + " L".join(pts) + " Z"
    return svg(180, 180, path(d, SHADOW, 0.25).replace("<path", '<path transform="translate(0 6)"')
               + path(d, fill, stroke=edge, width=8))


def arrow(direction):
    tip = "M70 40 L44 75 L70 110" if direction == "left" else "M80 40 L106 75 L80 110"
    return svg(150, 150, ellipse(75, 80, 70, 70, SHADOW, 0.35) + ellipse(75, 73, 70, 70, P.DEEP_ROSE)
               + path(tip, "none", stroke=WHITE, width=16))


def icon_circle(body, fill=P.lighter(P.LILAC, 0.35)):
    return svg(120, 120, ellipse(60, 64, 56, 56, SHADOW, 0.2) + ellipse(60, 60, 56, 56, fill) + body)


def icon_music():
    return icon_circle(path("M48 84 L48 36 L84 28 L84 76", "none", stroke=P.DEEP_ROSE, width=8)
                       + ellipse(40, 86, 12, 9, P.DEEP_ROSE) + ellipse(76, 78, 12, 9, P.DEEP_ROSE)
                       + path("M48 44 L84 36", "none", stroke=P.DEEP_ROSE, width=8))


def icon_sound():
    return icon_circle(path("M30 50 L44 50 L62 34 L62 86 L44 70 L30 70 Z", P.DEEP_ROSE)
                       + path("M74 46 Q84 60 74 74", "none", stroke=P.DEEP_ROSE, width=7)
                       + path("M84 38 Q100 60 84 82", "none", stroke=P.DEEP_ROSE, width=7))


def icon_vibration():
    return icon_circle(rect(44, 28, 32, 64, P.DEEP_ROSE, rx=8) + rect(50, 36, 20, 42, WHITE, rx=3, opacity=0.8)
                       + path("M32 44 L26 52 L32 60 L26 68 L32 76", "none", stroke=P.DEEP_ROSE, width=5)
                       + path("M88 44 L94 52 L88 60 L94 68 L88 76", "none", stroke=P.DEEP_ROSE, width=5))


def icon_language():
    stroke = P.DEEP_ROSE
    return icon_circle(ellipse(60, 60, 34, 34, "none").replace('fill="none"', f'fill="none" stroke="{stroke}" '
                                                                             f'stroke-width="6"')
                       + ellipse(60, 60, 14, 34, "none").replace('fill="none"', f'fill="none" stroke="{stroke}" '
                                                                                f'stroke-width="5"')
                       + path("M26 60 L94 60 M32 44 L88 44 M32 76 L88 76", "none", stroke=stroke, width=5))


def icon_no_network():
    c = P.DEEP_ROSE
    arcs = "".join(path(f"M{60 - r} {82 - r * 0.55} Q60 {82 - r * 1.35} {60 + r} {82 - r * 0.55}", "none",
                        stroke=c, width=9) for r in (18, 36, 54))
    body = (ellipse(110, 116, 100, 100, SHADOW, 0.2) + ellipse(110, 110, 100, 100, P.lighter(P.LILAC, 0.35))
            + f'  <g transform="translate(50 40)">\n{arcs}{ellipse(60, 84, 9, 9, c)}  </g>\n'
            + path("M50 170 L170 50", "none", stroke=P.CREAM, width=22) + path("M50 170 L170 50", "none",
                                                                                stroke=c, width=12))
    return svg(220, 220, body)


def icon_leave():
    """The quit popup's picture: a little hand mirror with a tear, the level left behind."""
    gold = P.GOLD
    return svg(240, 240,
               ellipse(120, 124, 110, 110, SHADOW, 0.2) + ellipse(120, 118, 110, 110, P.lighter(P.LILAC, 0.35))
               + rect(110, 150, 20, 62, gold, rx=10) + ellipse(120, 96, 62, 72, gold)
               + ellipse(120, 96, 50, 60, P.MINT) + path("M96 70 Q104 58 118 56", "none", stroke=WHITE, width=8)
               + path("M150 120 Q160 136 150 146 Q140 136 150 120 Z", "#8FC9E8"))


def write_art():
    write_text(RES, ui("popup_board_settings"), board(900, 1340))
    write_text(RES, ui("popup_board_small"), board(880, 820))
    write_text(RES, ui("popup_board_rate"), board(900, 980))
    write_text(RES, ui("noti_board"), pill(860, 220, P.CREAM, shine=False))
    write_text(RES, ui("language_pill"), pill(480, 120, WHITE, shine=False))
    write_text(RES, ui("button_cream"), pill(520, 160, P.lighter(P.LILAC, 0.45)))
    write_text(RES, ui("slider_track"), slider_track())
    write_text(RES, ui("slider_cap"), svg(34, 34, ellipse(17, 17, 17, 17, P.DEEP_ROSE)))
    write_text(RES, ui("slider_knob"), knob(P.DEEP_ROSE))
    write_text(RES, ui("toggle_track"), toggle_track())
    write_text(RES, ui("toggle_knob_on"), knob("#5DBB94", 40))
    write_text(RES, ui("toggle_knob_off"), knob("#B9AFBD", 40))
    write_text(RES, ui("star_on"), star(P.GOLD, P.darker(P.GOLD, 0.15)))
    write_text(RES, ui("star_gray"), star("#D9D2DC", "#BDB3C2"))
    write_text(RES, ui("arrow_left"), arrow("left"))
    write_text(RES, ui("arrow_right"), arrow("right"))
    write_text(RES, ui("icon_music"), icon_music())
    write_text(RES, ui("icon_sound"), icon_sound())
    write_text(RES, ui("icon_vibration"), icon_vibration())
    write_text(RES, ui("icon_language"), icon_language())
    write_text(RES, ui("icon_no_network"), icon_no_network())
    write_text(RES, ui("icon_leave"), icon_leave())


# --- templates --------------------------------------------------------------------------

def words(name, key, english, pos, size, font, color=P.INK, bold=False, align="MiddleCenter", **extra):
    """A text of the table: its English words until the language is applied."""
    return node(name, place((0.5, 0.5), pos, size),
                [text(english, font, color, align, bold, resizeTextForBestFit=True, resizeTextMaxSize=font,
                      resizeTextMinSize=max(18, font // 2), **extra),
                 {"type": "TMProLocalized", "_localizationKey": key}])


def picture(name, sprite, pos, size, raycast=False):
    return node(name, place((0.5, 0.5), pos, size), [image(sprite, raycast=raycast)])


def tap(name, sprite, pos, size, children=()):
    return node(name, place((0.5, 0.5), pos, size), [image(ui(sprite))] + button(), children)


def backdrop(clickable=False):
    return node("Black", stretch(), [image(None, color="#00000000")] + ([{"type": "Button"}] if clickable else []))


def popup_root(name, fields, children):
    return node(name, stretch(), [group(), dict({"type": name, "board": "Board", "blackBG": "Black"}, **fields)],
                children, active=False)


def slider(name, path_, pos, value=1):
    """A volume slider: a rounded track, a flat fill from its left cap to the knob."""
    fill = P.DEEP_ROSE + "FF"
    return node(name, place((0.5, 0.5), pos, (560, 90)), [
        image(None, color="#00000000"),
        {"type": "Slider", "fillRect": f"{path_}/Track/FillArea/Fill", "handleRect": f"{path_}/HandleArea/Handle",
         "value": value},
    ], [
        node("Track", place((0.5, 0.5), (0, 0), (560, 44)), [image(ui("slider_track"), raycast=False)], [
            node("Cap", place((0, 0.5), (19, 2), (34, 34)), [image(ui("slider_cap"), raycast=False)]),
            node("FillArea", place((0, 0), (0, 2), (-38, -10), anchor_max=(1, 1)), [], [
                node("Fill", stretch(), [image(None, color=fill, raycast=False)]),
            ]),
        ]),
        node("HandleArea", place((0, 0), (0, 0), (-40, 0), anchor_max=(1, 1)), [], [
            node("Handle", place((1, 0.5), (0, 0), (92, 92)), [image(ui("slider_knob"), raycast=False)]),
        ]),
    ])


def setting_panel():
    p = "SettingPanel"
    b = "Board"
    rows = [("Music", "Music", "icon_music", 400), ("Sound", "Sound", "icon_sound", 180)]
    kids = [words("Title", "Settings", "Settings", (0, 590), (760, 110), 64, WHITE, bold=True)]
    for name, key, icon, y in rows:
        kids += [picture(f"{name}Icon", ui(icon), (-330, y), (120, 120)),
                 words(f"{name}Label", key, name, (70, y + 52), (560, 64), 44, bold=True, align="MiddleLeft"),
                 slider(f"Slider{name}", f"{b}/Slider{name}", (70, y - 24))]
    kids += [
        picture("VibrationIcon", ui("icon_vibration"), (-330, -40), (120, 120)),
        words("VibrationLabel", "Vibration", "Vibration", (-20, -40), (380, 90), 44, bold=True, align="MiddleLeft"),
        node("ToggleVibration", place((0.5, 0.5), (265, -40), (200, 104)), [
            image(ui("toggle_track")),
            {"type": "ToogleSetting", "noteGreen": f"{b}/ToggleVibration/KnobOn",
             "noteGray": f"{b}/ToggleVibration/KnobOff"},
        ] + button(), [
            picture("KnobOff", ui("toggle_knob_off"), (-45, 0), (88, 88)),
            picture("KnobOn", ui("toggle_knob_on"), (45, 0), (88, 88)),
        ]),
        picture("LanguageIcon", ui("icon_language"), (-330, -220), (120, 120)),
        words("LanguageLabel", "Language", "Language", (70, -220), (560, 90), 44, bold=True, align="MiddleLeft"),
        node("Language", place((0.5, 0.5), (0, -350), (760, 130)), [
            {"type": "LanguageSwitcher", "buttonL": f"{b}/Language/Left", "buttonR": f"{b}/Language/Right",
             "curLanuage": f"{b}/Language/Pill/Name"},
        ], [
            tap("Left", "arrow_left", (-305, 0), (130, 130)),
            node("Pill", place((0.5, 0.5), (0, 0), (460, 116)), [image(ui("language_pill"), raycast=False)], [
                node("Name", place((0.5, 0.5), (0, 4), (400, 90)),
                     [text("English", 48, P.INK, "MiddleCenter", True, resizeTextForBestFit=True,
                           resizeTextMaxSize=48, resizeTextMinSize=24)]),
            ]),
            tap("Right", "arrow_right", (305, 0), (130, 130)),
        ]),
        tap("OK", "button_rose", (0, -515), (440, 140),
            [words("Label", "OK", "OK", (0, 4), (380, 100), 56, WHITE, bold=True)]),
    ]
    return popup_root(p, {"sliderMusic": f"{b}/SliderMusic", "sliderSound": f"{b}/SliderSound",
                          "toogleVibration": f"{b}/ToggleVibration", "buttonBG": "Black",
                          "buttonOK": f"{b}/OK"}, [
        backdrop(clickable=True),
        node("Board", place((0.5, 0.5), (0, 0), (900, 1340)), [image(ui("popup_board_settings"))], kids),
    ])


def close_button(path_):
    return node("Exit", place((1, 1), (-44, -44), (120, 120)), [image("Sprites/Salon/button_close.svg")] + button())


def quit_panel():
    p = "QuitPanel"
    b = "Board"
    return popup_root(p, {"buttonExit": f"{b}/Exit", "buttonCancel": f"{b}/Cancel", "buttonQuit": f"{b}/Quit"}, [
        backdrop(),
        node("Board", place((0.5, 0.5), (0, 0), (880, 820)), [image(ui("popup_board_small"))], [
            words("Title", "QuitTitle", "Leave this makeover?", (0, 330), (700, 110), 56, WHITE, bold=True),
            picture("Picture", ui("icon_leave"), (0, 150), (200, 200)),
            words("Message", "QuitMessage", "Your progress is saved: you can finish her look later.",
                  (0, -20), (720, 130), 40),
            tap("Quit", "button_rose", (0, -170), (500, 140),
                [words("Label", "QuitLeave", "Leave", (0, 4), (440, 100), 52, WHITE, bold=True)]),
            tap("Cancel", "button_cream", (0, -320), (500, 140),
                [words("Label", "QuitStay", "Keep going", (0, 4), (440, 100), 48, P.INK, bold=True)]),
            close_button(b),
        ]),
    ])


def noti_panel():
    p = "NotiPanel"
    return popup_root(p, {"text": "Board/Text"}, [
        backdrop(),
        node("Board", place((0.5, 0.5), (0, 0), (860, 220)), [image(ui("noti_board"))], [
            node("Text", place((0.5, 0.5), (0, 4), (760, 170)),
                 [text("", 50, P.INK, "MiddleCenter", True, resizeTextForBestFit=True, resizeTextMaxSize=50,
                       resizeTextMinSize=26)]),
        ]),
    ])


def rate_panel():
    p = "RatePanel"
    b = "Board"
    stars = []
    for i in range(5):
        x = -300 + 150 * i
        stars.append(node(f"Star{i}", place((0.5, 0.5), (x, 130), (140, 140)), [
            image(ui("star_on")), {"type": "StarRate", "grayStar": f"{b}/Stars/Star{i}/Gray"}] + button(), [
            picture("Gray", ui("star_gray"), (0, 0), (140, 140)),
        ]))
    return popup_root(p, {"btnExit": f"{b}/Exit", "btnRate": f"{b}/Rate", "starNeedToRate": 4}, [
        backdrop(),
        node("Board", place((0.5, 0.5), (0, 0), (900, 980)), [image(ui("popup_board_rate"))], [
            words("Title", "RateTitle", "Enjoying Rouge Parlor?", (0, 410), (720, 110), 56, WHITE, bold=True),
            words("Message", "RateMessage", "Tell us how we are doing: tap a star to rate the salon.",
                  (0, 260), (740, 130), 42),
            node("Stars", place((0.5, 0.5), (0, -40), (800, 200)), [], stars),
            tap("Rate", "button_rose", (0, -300), (500, 150),
                [words("Label", "Rate", "Rate", (0, 4), (440, 100), 56, WHITE, bold=True)]),
            close_button(b),
        ]),
    ])


def no_internet_panel():
    p = "NoInternetPanel"
    return node(p, stretch(), [
        group(0, False, False),
        {"type": "NoInternetPanel", "_connectBtn": "Board/Connect", "_timeToCheckNetwork": 2,
         "SHOW_POPUP_NO_INTERNET": True},
    ], [
        node("Black", stretch(), [image(None, color="#000000B3")]),
        node("Board", place((0.5, 0.5), (0, 0), (880, 820)), [image(ui("popup_board_small"))], [
            words("Title", "NoInternetTitle", "No connection", (0, 330), (700, 110), 56, WHITE, bold=True),
            picture("Picture", ui("icon_no_network"), (0, 140), (220, 220)),
            words("Message", "NoInternetMessage", "Check your internet connection. The game goes on once you are "
                  "back online.", (0, -40), (740, 150), 40),
            tap("Connect", "button_rose", (0, -230), (560, 150),
                [words("Label", "NoInternetButton", "Network settings", (0, 4), (500, 100), 46, WHITE, bold=True)]),
        ]),
    ])


def write_templates():
    for name, tree in [("SettingPanel", setting_panel()), ("QuitPanel", quit_panel()), ("NotiPanel", noti_panel()),
                       ("RatePanel", rate_panel()), ("NoInternetPanel", no_internet_panel())]:
        write_json(RES, f"Templates/UI/{name}.json", tree)


def main():
    write_art()
    write_templates()


if __name__ == "__main__":
    main()
