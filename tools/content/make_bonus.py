"""The bonus challenges: three paper dolls with their option pictures and icons
(Sprites/Bonus/doll_<n>/), the opponents' avatars, the emotes, the themes' icons and
backgrounds, each challenge's option lists and quality bands (SO_DATA/Bonus/<n>/), the
dolls' templates (Templates/Bonus/Doll<n>.json), the sparkle and the bonus screen
(Templates/UI/BonusLevelPanel.json).

    python3 tools/content/make_bonus.py

Each doll lists four options per kind and the quality of each for its theme (what suits a
beach party is not what suits a prom); the bands say how many points each quality is
worth.
"""

import math
import os

from artkit import doll as D
from artkit import palette as P
from artkit import salon as S
from artkit.ui_nodes import button, group, image, label, node, picture, rect, stretch, write_json, write_text

RES = os.path.join(os.path.dirname(__file__), "..", "..", "resources")
KINDS = ["Len", "Lip", "Hair", "Shirt", "Earring", "Necklace"]  # the order of the turns
BANDS = {"bad": (5, 15), "notGood": (15, 30), "ok": (30, 50), "love": (50, 80)}
LIP = {"coral": P.tone("#F07C6C"), "berry": P.tone("#B83A63"), "nude": P.tone("#D9957F"), "plum": P.tone("#8E3B6B"),
       "rose": P.tone("#E0607E"), "peach": P.tone("#F4A283"), "red": P.tone("#D4303E"), "mauve": P.tone("#B57A95")}
CLOTH = {"mint": P.tone("#8FD3BE"), "coral": P.tone("#F28C7A"), "lilac": P.tone("#B9A2E3"), "rose": P.tone(P.ROSE),
         "navy": P.tone("#46507E"), "gold": P.tone(P.GOLD), "black": P.tone("#3E3540"), "sky": P.tone("#8CC4EA"),
         "white": P.tone("#F8F4F0", "#FFFFFF", "#D8D0CC")}
METAL = {"gold": P.tone(P.GOLD, P.lighter(P.GOLD, 0.4), P.darker(P.GOLD, 0.3)),
         "silver": P.tone("#C9CDD6", "#EEF0F4", "#8D929C"), "pearl": P.tone("#FBF5EE", "#FFFFFF", "#DCCFC4"),
         "rose": P.tone(P.DEEP_ROSE), "mint": P.tone("#6CC59A"), "ink": P.tone(P.INK)}

# Text settings that shrink a label into its box when a language's words run long.
def SHRINKS(size):
    return {"resizeTextForBestFit": True, "resizeTextMaxSize": size, "resizeTextMinSize": size // 2}


DOLLS = [
    {"skin": "peach", "hair": "chestnut", "iris": "brown", "theme": "ThemeBeachParty",
     "sky": ("#9ED8F0", "#FFE7B8"),
     "Len": [("blue", "love"), ("green", "ok"), ("violet", "bad"), ("hazel", "notGood")],
     "Lip": [("coral", "love"), ("berry", "notGood"), ("nude", "ok"), ("plum", "bad")],
     "Hair": [(("waves", "honey_blonde"), "love"), (("ponytail", "chestnut"), "ok"), (("bob", "black"), "notGood"),
              (("curls", "chestnut"), "bad")],
     "Shirt": [(("tee", "mint"), "ok"), (("offshoulder", "coral"), "love"), (("dots", "navy"), "bad"),
               (("stripes", "sky"), "notGood")],
     "Earring": [(("studs", "pearl"), "notGood"), (("hoops", "gold"), "love"), (("drops", "mint"), "ok"),
                 (("star", "silver"), "bad")],
     "Necklace": [(("pearls", "pearl"), "bad"), (("heart", "rose"), "notGood"), (("choker", "ink"), "ok"),
                  (("gem", "mint"), "love")]},
    {"skin": "caramel", "hair": "black", "iris": "dark", "theme": "ThemePromNight",
     "sky": ("#3E2F6B", "#C98BC4"),
     "Len": [("amber", "ok"), ("gray", "notGood"), ("violet", "love"), ("green", "bad")],
     "Lip": [("red", "love"), ("peach", "bad"), ("mauve", "ok"), ("rose", "notGood")],
     "Hair": [(("curls", "black"), "ok"), (("waves", "chestnut"), "love"), (("ponytail", "honey_blonde"), "bad"),
              (("bob", "black"), "notGood")],
     "Shirt": [(("offshoulder", "black"), "love"), (("tee", "white"), "bad"), (("stripes", "navy"), "notGood"),
               (("dots", "rose"), "ok")],
     "Earring": [(("drops", "gold"), "love"), (("studs", "silver"), "ok"), (("star", "gold"), "notGood"),
                 (("hoops", "silver"), "bad")],
     "Necklace": [(("gem", "rose"), "ok"), (("pearls", "pearl"), "love"), (("choker", "ink"), "notGood"),
                  (("heart", "gold"), "bad")]},
    {"skin": "porcelain", "hair": "honey_blonde", "iris": "blue", "theme": "ThemePopStar",
     "sky": ("#FF9DC4", "#9FE3E0"),
     "Len": [("violet", "ok"), ("blue", "notGood"), ("amber", "bad"), ("green", "love")],
     "Lip": [("rose", "ok"), ("plum", "love"), ("coral", "notGood"), ("nude", "bad")],
     "Hair": [(("ponytail", "honey_blonde"), "love"), (("bob", "black"), "ok"), (("waves", "chestnut"), "notGood"),
              (("curls", "honey_blonde"), "bad")],
     "Shirt": [(("stripes", "black"), "ok"), (("dots", "lilac"), "notGood"), (("offshoulder", "gold"), "love"),
               (("tee", "sky"), "bad")],
     "Earring": [(("star", "gold"), "love"), (("hoops", "rose"), "ok"), (("studs", "pearl"), "bad"),
                 (("drops", "silver"), "notGood")],
     "Necklace": [(("choker", "rose"), "love"), (("gem", "mint"), "notGood"), (("heart", "rose"), "ok"),
                  (("pearls", "pearl"), "bad")]},
]
AVATARS = [("honey", "black", "#F6C1D1"), ("porcelain", "chestnut", "#C9E6F6"), ("cocoa", "black", "#D8C8F0"),
           ("peach", "honey_blonde", "#BFE8DC")]


def sprite(rel):
    return f"Sprites/Bonus/{rel}.svg"


def write_doll(n, d):
    """Doll n's base, its pictures and icons; returns the option lists."""
    skin, hair, iris = P.SKIN[d["skin"]], P.HAIR[d["hair"]], P.IRIS[d["iris"]]
    folder = f"doll_{n}"
    write_text(RES, f"{sprite(folder + '/base')[0:-4]}.svg", D.frame(D.base(skin, hair, iris)))
    write_text(RES, f"{sprite(folder + '/hair_own_front')[0:-4]}.svg", D.frame(D.hair_front("bob", hair)))
    write_text(RES, f"{sprite(folder + '/shirt_own')[0:-4]}.svg", D.frame(D.shirt("tee", CLOTH["white"])))
    lists = {}
    for kind in KINDS:
        picks = []
        for i, (option, _) in enumerate(d[kind]):
            name = f"{folder}/{kind.lower()}_{i}"
            right, left = [], []
            if kind == "Len":
                art = D.lens(P.IRIS[option])
                icon = D.icon(art, 2.6, *D.EYES[0])
            elif kind == "Lip":
                art = D.lips(LIP[option])
                icon = D.icon(art, 2.2, *D.MOUTH)
            elif kind == "Hair":
                style, colour = option
                art = D.hair_front(style, P.HAIR[colour])
                back = D.hair_back(style, P.HAIR[colour])
                icon = D.icon(back + art, 0.5, 300, 330)
                if back:
                    write_text(RES, f"Sprites/Bonus/{name}_back.svg", D.frame(back))
            elif kind == "Shirt":
                style, colour = option
                art = D.shirt(style, CLOTH[colour])
                icon = D.icon(art, 0.5, 300, 740)
            elif kind == "Earring":
                style, metal = option
                r, l = D.earring(style, METAL[metal])
                art = r
                icon = D.icon(r, 2.4, D.EARS[0][0], D.EARS[0][1] + 36)
                if l:
                    write_text(RES, f"Sprites/Bonus/{name}_left.svg", D.frame(l))
            else:
                style, metal = option
                art = D.necklace(style, METAL[metal])
                icon = D.icon(art, 1.3, 300, 580)
            write_text(RES, f"Sprites/Bonus/{name}.svg", D.frame(art))
            write_text(RES, f"Sprites/Bonus/{name}_icon.svg", icon)
            right = [sprite(name)]
            if kind == "Hair":
                right.append(sprite(name + "_back") if D.hair_back(option[0], P.HAIR[option[1]]) else "")
            if kind == "Earring":
                left = [sprite(name + "_left")] if D.earring(option[0], METAL[option[1]])[1] else [""]
            picks.append({"icon": sprite(name + "_icon"), "_dataRight": {"ListSprite": right},
                          "_dataLeft": {"ListSprite": left or right}})
        lists[kind] = {"typeOption": kind, "_data": picks}
    return lists


def write_data(n, d, lists):
    write_json(RES, f"SO_DATA/Bonus/{n}/DataBonus.json", {"_dataBonus": lists})
    table = {}
    for kind in KINDS:
        bands = {}
        for i, (_, quality) in enumerate(d[kind]):
            lo, hi = BANDS[quality]
            bands[quality] = {"id": i, "minPoint": lo, "maxPoint": hi}
        table[kind] = {"datasQuality": bands}
    write_json(RES, f"SO_DATA/Bonus/{n}/Quality.json", {"dataQualityItem": table})


def doll_template(n):
    f = f"doll_{n}"
    layers = [("HairBack", None, False), ("Base", sprite(f + "/base"), True), ("Dress", sprite(f + "/shirt_own"), True),
              ("Eye", None, False), ("Lip", None, False), ("NeckLace", None, False),
              ("EarringLeft", None, False), ("EarringRight", None, False),
              ("HairFront", sprite(f + "/hair_own_front"), True)]
    kids = [node(name, rect(size=(D.W, D.H)), [image(s, raycast=False)], active=None if on else False)
            for name, s, on in layers]
    return node(f"Doll{n}", rect((0.5, 0.5), (0, 0), (D.W, D.H), (0.5, 0)), [
        {"type": "CharacterBonusLevel", "container": "", "hairBack": "HairBack", "hairFront": "HairFront",
         "lip": "Lip", "earringLeft": "EarringLeft", "earringRight": "EarringRight", "dress": "Dress",
         "neckLace": "NeckLace", "eye": "Eye"},
    ], kids)


def write_ui_art():
    for n, d in enumerate(DOLLS, 1):
        top, bottom = d["sky"]
        defs = (f'    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1920">'
                f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>\n')
        body = S.rect(0, 0, 1080, 1920, "url(#sky)")
        for i in range(14):
            a = i * 0.9
            body += S.sparkle(540 + 460 * math.cos(a), 900 + 760 * math.sin(a * 1.3), 14 + (i % 3) * 8, "#FFFFFF", 0.5)
        if n == 1:
            body += S.ellipse(880, 260, 120, 120, "#FFE27A", 0.9) + S.rect(0, 1500, 1080, 420, "#F7D9A0")
            body += S.path("M0 1500 Q270 1440 540 1500 T1080 1500 L1080 1560 L0 1560 Z", "#7FD0E8", 0.8)
        elif n == 2:
            for x in range(60, 1080, 160):
                body += S.path(f"M{x} 0 L{x + 40} 0 L{x + 120} 1920 L{x + 80} 1920 Z", "#FFFFFF", 0.06)
            body += S.ellipse(540, 180, 300, 60, "#FFE9A8", 0.25)
        else:
            for x in range(0, 1080, 90):
                body += S.rect(x, 1700, 60, 220, "#FFFFFF", rx=10, opacity=0.18)
            body += S.path("M540 1700 L200 0 L320 0 Z M540 1700 L880 0 L760 0 Z", "#FFFFFF", 0.12)
        write_text(RES, sprite(f"bg_{n}")[:-4] + ".svg", S.svg(1080, 1920, body, defs))
    icons = {
        1: S.ellipse(110, 110, 100, 100, "#FFE27A") + "".join(
            S.path(f"M{110 + 70 * math.cos(a * math.pi / 4)} {110 + 70 * math.sin(a * math.pi / 4)} "
                   f"L{110 + 100 * math.cos(a * math.pi / 4)} {110 + 100 * math.sin(a * math.pi / 4)}",
                   "none", stroke="#F2A93B", width=12) for a in range(8)) + S.ellipse(110, 110, 56, 56, "#FFC94A"),
        2: S.path("M30 160 L50 60 L90 110 L110 40 L130 110 L170 60 L190 160 Z", P.GOLD)
           + S.rect(30, 150, 160, 30, P.darker(P.GOLD, 0.2), rx=10) + S.ellipse(110, 40, 14, 14, P.DEEP_ROSE)
           + S.ellipse(50, 60, 10, 10, P.LILAC) + S.ellipse(170, 60, 10, 10, P.LILAC),
        3: S.sparkle(110, 100, 90, P.GOLD, 1) + S.sparkle(110, 100, 40, "#FFFFFF", 1)
           + S.rect(98, 150, 24, 60, P.INK, rx=10),
    }
    for n, body in icons.items():
        write_text(RES, sprite(f"theme_{n}")[:-4] + ".svg", S.svg(220, 220, body))
    for i, (skin, hair, back) in enumerate(AVATARS):
        write_text(RES, sprite(f"avatar_{i}")[:-4] + ".svg", D.avatar(P.SKIN[skin], P.HAIR[hair], back))
    write_text(RES, sprite("avatar_you")[:-4] + ".svg", D.avatar(P.SKIN["peach"], P.HAIR["chestnut"], P.ROSE))
    for q in ["bad", "notGood", "ok", "love"]:
        write_text(RES, sprite(f"emote_{q}")[:-4] + ".svg", D.emote(q))
    write_text(RES, sprite("vs")[:-4] + ".svg", S.svg(260, 260, S.ellipse(130, 138, 120, 120, P.darker(P.DEEP_ROSE, 0.3), 0.4)
                                               + S.ellipse(130, 130, 120, 120, P.DEEP_ROSE)
                                               + S.ellipse(130, 130, 100, 100, P.lighter(P.DEEP_ROSE, 0.2))))
    write_text(RES, sprite("heart")[:-4] + ".svg", S.svg(100, 100, S.path(
        "M50 88 C10 60 6 30 26 18 C38 10 48 18 50 26 C52 18 62 10 74 18 C94 30 90 60 50 88 Z", P.DEEP_ROSE)))
    write_text(RES, sprite("loser")[:-4] + ".svg", S.svg(240, 120, S.rect(6, 6, 228, 108, "#FFFFFF", rx=24, opacity=0.9)
                                                  + S.rect(14, 14, 212, 92, "none", rx=18).replace(
                                                      'fill="none"', 'fill="none" stroke="#8D929C" stroke-width="8"')))
    write_text(RES, sprite("result_win")[:-4] + ".svg", S.svg(1080, 1920, S.rect(0, 0, 1080, 1920, P.lighter(P.ROSE, 0.3))
                                                       + "".join(S.path(f"M540 900 L{540 + 1400 * math.cos(a / 6 * math.pi)} "
                                                                        f"{900 + 1400 * math.sin(a / 6 * math.pi)} L"
                                                                        f"{540 + 1400 * math.cos((a + 0.5) / 6 * math.pi)} "
                                                                        f"{900 + 1400 * math.sin((a + 0.5) / 6 * math.pi)} Z",
                                                                        "#FFFFFF", 0.25) for a in range(12))))
    write_text(RES, sprite("result_lose")[:-4] + ".svg", S.svg(1080, 1920, S.rect(0, 0, 1080, 1920, "#CFC4DE")))
    write_text(RES, sprite("score_frame")[:-4] + ".svg", S.svg(420, 150, S.rect(6, 14, 408, 130, P.darker(P.DEEP_ROSE, 0.3), rx=60, opacity=0.3)
                                                        + S.rect(6, 6, 408, 130, "#FFFFFF", rx=60)))
    write_text(RES, sprite("sparkles")[:-4] + ".svg", S.svg(600, 600, "".join(
        S.sparkle(300 + 240 * math.cos(a), 300 + 240 * math.sin(a), 26 + 10 * (i % 2), "#FFF3B0", 1)
        for i, a in enumerate([k * math.pi / 5 for k in range(10)]))))


def option_button(i):
    path = f"GamePlay/Tray/Option{i}"
    return node(f"Option{i}", rect((0.5, 0.5), (-390 + 260 * i, 10), (220, 220)), [
        image("Sprites/UI/option_tile.svg"),
        {"type": "OptionModeBonus", "imageShow": f"{path}/Icon", "pick": f"{path}/Pick", "btnApply": f"{path}/Apply"},
    ] + button(), [
        picture("Icon", None, (0, 0), (180, 180), preserve=True),
        node("Pick", rect((0.5, 0.5), (80, 80), (80, 80)), [image("Sprites/UI/option_pick.svg", raycast=False)],
             active=False),
        node("Apply", rect((0.5, 0.5), (0, -150), (200, 70)), [image("Sprites/UI/button_rose.svg")] + button(),
             [label("Label", "Apply", (0, 2), (190, 60), 38, color="#FFFFFF", bold=True, key="Apply", **SHRINKS(38))],
             active=False),
    ])


def emote_slots(prefix, side):
    slots = []
    for i, kind in enumerate(KINDS):
        x, y = -110 + (i % 3) * 110, -470 - (i // 3) * 110
        slots.append(node(f"Emote{i}", rect((0.5, 0.5), (x, y), (100, 100)), [], [
            node("Face", rect(size=(100, 100)), [image(sprite("emote_ok"), raycast=False)])]))
    return slots


def score_side(name, x, bot):
    p = f"Point/{name}"
    holder = node("Holder", rect((0.5, 0.5), (0, 0), (10, 10)), [], [])
    holder["scale"] = 0.7
    kids = [holder,
            node("Pos", rect((0.5, 0.5), (0, -380), (10, 10)), [], [])]
    kids += emote_slots(p, name)
    kids += [node("Likes", rect((0.5, 0.5), (0, -720), (360, 110)), [image(sprite("score_frame"), raycast=False)], [
        picture("Heart", sprite("heart"), (-110, 0), (70, 70)),
        label("Count", "0", (40, 0), (200, 90), 60, bold=True)])]
    if bot:
        kids.append(picture("Avatar", sprite("avatar_0"), (0, 520), (180, 180)))
    else:
        kids.append(picture("Avatar", sprite("avatar_you"), (0, 520), (180, 180)))
    return node(name, rect((x, 0.5), (0, 0), (500, 1600)), [
        {"type": "EmojiController", "kinds": ["Shirt", "Len", "Lip", "Necklace", "Earring", "Hair"],
         "slots": [f"{p}/Emote{i}" for i in range(6)],
         "spriteEmojis": [sprite("emote_" + q) for q in ["bad", "notGood", "ok", "love"]],
         "textLike": f"{p}/Likes/Count", "isCharacter": not bot}], kids)


def bonus_panel():
    card = node("Challenger", stretch(), [group(0, False, False),
                                          {"type": "ChallengerPanel", "group": "Challenger", "animator": "Challenger/Card",
                                           "btnLetGo": "Challenger/Card/Go"}], [
        node("Back", stretch(), [image("Sprites/UI/backdrop_pink.svg")]),
        node("Dim", stretch(), [image(None, color="#3A1F2A66")]),
        node("Card", rect((0.5, 0.5), (0, 0), (880, 940)), [image("Sprites/Salon/popup_board.svg")], [
            label("Title", "Bonus challenge!", (0, 390), (800, 110), 64, color="#FFFFFF", bold=True, key="BonusTitle",
                  **SHRINKS(64)),
            picture("Rival", sprite("vs"), (0, 170), (220, 220)),
            label("VS", "VS", (0, 170), (200, 120), 80, color="#FFFFFF", bold=True),
            label("Text", "Dress the doll for the theme before the timer runs out, and win more likes than your rival!",
                  (0, -60), (760, 220), 42, key="BonusRules"),
            node("Go", rect((0.5, 0.5), (0, -320), (520, 160)), [image("Sprites/UI/button_rose.svg")] + button(),
                 [label("Label", "Let's go!", (0, 4), (440, 100), 56, color="#FFFFFF", bold=True, key="LetsGo")]),
        ]),
    ])
    search = node("RandomBot", stretch(), [group(0, False, False), {
        "type": "RandomBotPanel", "group": "RandomBot", "iconAvatarBot": "RandomBot/Bot/Avatar",
        "nameBot": "RandomBot/Bot/Name", "textVS": "RandomBot/VS", "parentUser": "RandomBot/User",
        "parentBot": "RandomBot/Bot", "avatarsRandom": [sprite(f"avatar_{i}") for i in range(len(AVATARS))]}], [
        node("Back", stretch(), [image(sprite("bg_2"))]),
        label("Title", "Finding a rival...", (0, -260), (900, 110), 60, color="#FFFFFF", bold=True, anchor=(0.5, 1),
              key="FindingRival"),
        node("User", rect((0.5, 0.5), (0, 380), (600, 420)), [], [
            picture("Avatar", sprite("avatar_you"), (0, 60), (300, 300)),
            label("Name", "You", (0, -150), (500, 90), 56, color="#FFFFFF", bold=True, key="You")]),
        node("VS", rect((0.5, 0.5), (0, 0), (260, 260)), [image(sprite("vs"), raycast=False)], [
            label("Label", "VS", (0, 0), (240, 140), 96, color="#FFFFFF", bold=True)]),
        node("Bot", rect((0.5, 0.5), (0, -420), (600, 420)), [], [
            picture("Avatar", sprite("avatar_0"), (0, 60), (300, 300)),
            label("Name", "???", (0, -150), (560, 90), 56, color="#FFFFFF", bold=True)]),
    ])
    play = node("GamePlay", stretch(), [group(0, False, False), {
        "type": "GamePlayBonusPanel", "iconTheme": "GamePlay/Theme/Icon", "textTheme": "GamePlay/Theme/Text",
        "holderCharacter": "GamePlay/Holder", "view": "GamePlay/View", "bg": "GamePlay/Back",
        "ListSpriteBG": [sprite(f"bg_{n}") for n in range(1, 4)],
        "ListSpriteIcon": [sprite(f"theme_{n}") for n in range(1, 4)],
        "ListstringText": [d["theme"] for d in DOLLS],  # keys of the text table
        "gamePlayController": "GamePlay/Tray", "_group": "GamePlay"}], [
        node("Back", stretch(), [image(sprite("bg_1"))]),
        node("View", rect((0.5, 0), (0, 0), (10, 496), (0.5, 0)), [], []),
        dict(node("Holder", stretch(), [], []), scale=1.25),
        node("Sparkles", rect((0.5, 0.5), (0, 200), (10, 10)), [
            {"type": "SparkleController", "ListSparkle": ["Templates/Bonus/Sparkle"]}]),
        node("Theme", rect((0.5, 1), (0, -250), (1000, 220)), [], [
            node("Icon", rect((0.5, 0.5), (-330, 0), (200, 200)), [image(sprite("theme_1"), raycast=False)]),
            picture("Plate", sprite("score_frame"), (110, 0), (640, 150)),
            label("Text", "Theme", (110, 4), (600, 130), 60, color=P.DEEP_ROSE, bold=True, **SHRINKS(60))]),
        node("Tray", rect((0.5, 0), (0, 20), (1060, 400), (0.5, 0)), [
            image("Sprites/Salon/tray.svg"), group(1, False, True),
            {"type": "GamePlayBonusController", "container": "GamePlay/Tray",
             "Options": [f"GamePlay/Tray/Option{i}" for i in range(4)], "progressTime": "GamePlay/Tray/Timer",
             "_groupOption": "GamePlay/Tray", "sparkleController": "GamePlay/Sparkles",
             "ListDataBonus": [f"SO_DATA/Bonus/{n}/DataBonus" for n in range(1, 4)],
             "ListQualityBonus": [f"SO_DATA/Bonus/{n}/Quality" for n in range(1, 4)],
             "OrderTypeAction": KINDS}], [
            node("Timer", rect((0.5, 0.5), (0, 150), (760, 72)), [
                image("Sprites/UI/progress_frame.svg", raycast=False),
                {"type": "ProgressTime", "barFill": "GamePlay/Tray/Timer/Fill", "seconds": 8, "firstTurnSeconds": 12}],
                 [node("Fill", rect(size=(748, 54)), [image("Sprites/UI/progress_fill.svg", raycast=False,
                                                            imageType="Filled", fillMethod="Horizontal", fillOrigin=0)])]),
        ] + [option_button(i) for i in range(4)]),
    ])
    point = node("Point", stretch(), [group(0, False, False), {
        "type": "PointPanel", "_group": "Point", "emojiCharacter": "Point/User", "emojiBot": "Point/Bot",
        "avatarBot": "Point/Bot/Avatar", "parentUser": "Point/User", "parentBot": "Point/Bot",
        "posUser": "Point/User/Pos", "posBot": "Point/Bot/Pos", "holderUser": "Point/User/Holder",
        "holderBot": "Point/Bot/Holder"}], [
        node("Back", stretch(), [image(sprite("bg_3"))]),
        score_side("User", 0.26, False),
        score_side("Bot", 0.74, True),
    ])
    result = node("Result", stretch(), [group(0, False, False), {
        "type": "ResultPanel", "bgWin": "Result/BgWin", "bgLose": "Result/BgLose", "frameWin": "Result/Banner/Win",
        "frameLose": "Result/Banner/Lose", "blinkWinEffect": "Result/Blink", "loser": "Result/Loser",
        "frameScoreUser": "Result/UserSide/Score", "frameScoreBot": "Result/BotSide/Score",
        "textLikeUser": "Result/UserSide/Score/Likes", "textLikeBot": "Result/BotSide/Score/Likes",
        "nameBot": "Result/BotSide/Score/Name", "textMoney": "Result/CollectHolder/Collect/Label", "avatarBot": "Result/BotSide/Score/Avatar",
        "btnCollect": "Result/CollectHolder/Collect", "btnReward": "Result/RewardHolder/Reward", "holderUserWin": "Result/Winner",
        "holderUserLose": "Result/LoserDoll", "_group": "Result"}], [
        node("BgWin", stretch(), [image(sprite("result_win"))], active=False),
        node("BgLose", stretch(), [image(sprite("result_lose"))], active=False),
        node("Blink", rect((0.5, 0.5), (-250, 150), (700, 700)), [image(sprite("sparkles"), raycast=False)], active=False),
        dict(node("Winner", rect((0.5, 0.5), (-250, -330), (10, 10)), [], []), scale=0.75),
        dict(node("LoserDoll", rect((0.5, 0.5), (270, -250), (10, 10)), [], []), scale=0.6),
        dict(node("Loser", rect((0.5, 0.5), (270, -160), (240, 120)), [image(sprite("loser"), raycast=False)], [
            label("Label", "LOSER", (0, 0), (220, 90), 44, color="#8D929C", bold=True, key="Loser", **SHRINKS(44))]),
             rotation=-8),
        node("Banner", rect((0.5, 1), (0, -250), (900, 220)), [], [
            node("Win", rect(size=(900, 220)), [image("Sprites/UI/ribbon.svg", raycast=False)], [
                label("Label", "You win!", (0, 10), (700, 120), 76, color="#FFFFFF", bold=True, key="YouWin",
                      **SHRINKS(76))]),
            node("Lose", rect(size=(900, 220)), [image("Sprites/UI/ribbon.svg", raycast=False, color="#B9AFC7")], [
                label("Label", "So close!", (0, 10), (700, 120), 76, color="#FFFFFF", bold=True, key="SoClose",
                      **SHRINKS(76))]),
        ]),
        node("UserSide", rect((0.27, 1), (0, -470), (420, 150)), [], [
            node("Score", rect(size=(420, 150)), [image(sprite("score_frame"), raycast=False)], [
                picture("Heart", sprite("heart"), (-140, 0), (70, 70)),
                label("Likes", "0 LIKES", (40, 0), (280, 90), 48, bold=True, **SHRINKS(48))])]),
        node("BotSide", rect((0.75, 1), (0, -470), (420, 150)), [], [
            node("Score", rect(size=(420, 150)), [image(sprite("score_frame"), raycast=False)], [
                picture("Avatar", sprite("avatar_0"), (-150, 0), (110, 110)),
                label("Likes", "0 LIKES", (40, -25), (300, 70), 42, bold=True, **SHRINKS(42)),
                label("Name", "???", (40, 32), (300, 60), 34)])]),
        node("CollectHolder", rect((0.5, 0), (-215, 180), (520, 160)), [], [
            node("Collect", rect(size=(520, 160)), [image("Sprites/UI/button_rose.svg")] + button(), [
                label("Label", "Collect 0", (20, 4), (440, 100), 50, color="#FFFFFF", bold=True)])]),
        node("RewardHolder", rect((0.5, 0), (275, 180), (400, 160)), [], [
            node("Reward", rect(size=(400, 160)), [image("Sprites/UI/button_video.svg")] + button(), [
                label("Label", "x2", (40, 4), (240, 100), 56, color="#FFFFFF", bold=True)])]),
    ])
    return node("BonusLevelPanel", stretch(), [
        {"type": "BonusLevelPanel", "challengerPanel": "Challenger", "randomBotPanel": "RandomBot",
         "gamePlayBonusPanel": "GamePlay", "pointPanel": "Point", "resultPanel": "Result"}],
        [card, search, play, point, result], active=False)


def main():
    for n, d in enumerate(DOLLS, 1):
        lists = write_doll(n, d)
        write_data(n, d, lists)
        write_json(RES, f"Templates/Bonus/Doll{n}.json", doll_template(n))
    write_ui_art()
    write_json(RES, "Templates/Bonus/Sparkle.json",
               node("Sparkle", rect(size=(500, 500)), [image(sprite("sparkles"), raycast=False)]))
    write_json(RES, "Templates/UI/BonusLevelPanel.json", bonus_panel())


if __name__ == "__main__":
    main()
