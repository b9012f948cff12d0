"""The salon: the room and every level of its five objects (Sprites/Salon/), the panel's
own pictures, the objects' data (SO_DATA/Decor/) and the decor panel's template
(Templates/UI/DecorPanel.json).

    python3 tools/content/make_salon.py

Each object lists its levels as (rate, price): the rate is the share of the salon the level
stands for (the decoration percentage is the sum of the current levels' rates, 100 with
everything bought) and the price is in coins. Level 0 of the art is the room's worn look
before the first purchase.
"""

import math
import os

from artkit import palette as P
from artkit import salon
from artkit.ui_nodes import (button, group, image, label, node, picture, rect, stretch, text, write_json,
                             write_text)

RES = os.path.join(os.path.dirname(__file__), "..", "..", "resources")

# In the order of the tray's buttons (and of TypeDecor).
ORDER = ["Chair", "Table", "Mirror", "Lamp", "Shelf"]
LEVELS = {
    "Chair": [(5, 150), (12, 400), (20, 900)],
    "Table": [(4, 120), (10, 350), (20, 800)],
    "Mirror": [(5, 100), (12, 300), (20, 750)],
    "Lamp": [(3, 80), (10, 250), (20, 700)],
    "Shelf": [(3, 60), (10, 200), (20, 650)],
}
# Where each object stands in the room: x in room pixels, y as a share of the room's height
# from the bottom, and whether it hangs on the wall (pivot in its middle) or stands on the
# floor (pivot at its feet).
PLACES = {
    "Shelf": (260, 0.60, "wall"),
    "Mirror": (720, 0.63, "wall"),
    "Table": (720, 0.28, "floor"),
    "Chair": (1250, 0.25, "floor"),
    "Lamp": (1760, 0.27, "floor"),
}
# The shelf's plants make it grow a little with each level.
SCALES = {"Shelf": [1.0, 1.04, 1.08]}


def sprite(name):
    return f"Sprites/Salon/{name}.svg"


def write_art():
    write_text(RES, "Sprites/Salon/room.svg", salon.room())
    sizes = {}
    for name, draw in salon.OBJECTS.items():
        for level in range(len(LEVELS[name]) + 1):
            w, h, body = draw(level)
            write_text(RES, f"Sprites/Salon/{name.lower()}_{level}.svg", body)
            sizes[name] = (w, h)
    write_text(RES, "Sprites/Salon/tray.svg", salon.svg(1060, 380,
        salon.rect(6, 20, 1048, 354, P.darker(P.DEEP_ROSE, 0.3), rx=60, opacity=0.3)
        + salon.rect(6, 6, 1048, 354, P.CREAM, rx=60)
        + salon.rect(22, 22, 1016, 322, "none", rx=48).replace('fill="none"',
                                                                f'fill="none" stroke="{P.ROSE}" stroke-width="6"')))
    write_text(RES, "Sprites/Salon/item_card.svg", salon.svg(200, 320,
        salon.rect(4, 10, 192, 306, P.darker(P.ROSE, 0.2), rx=34, opacity=0.4)
        + salon.rect(4, 4, 192, 306, "#FFFFFF", rx=34)
        + salon.rect(16, 62, 168, 168, P.lighter(P.LILAC, 0.45), rx=26)))
    write_text(RES, "Sprites/Salon/item_dark.svg", salon.svg(200, 320,
        salon.rect(4, 4, 192, 306, P.SHADE, rx=34, opacity=0.45)))
    write_text(RES, "Sprites/Salon/button_back.svg", salon.svg(150, 150,
        salon.ellipse(75, 80, 70, 70, P.darker(P.DEEP_ROSE, 0.3), 0.35)
        + salon.ellipse(75, 73, 70, 70, P.CREAM)
        + salon.path("M88 42 L52 73 L88 104", "none", stroke=P.DEEP_ROSE, width=16)))
    write_text(RES, "Sprites/Salon/popup_board.svg", salon.svg(880, 940,
        salon.rect(6, 24, 868, 910, P.darker(P.DEEP_ROSE, 0.3), rx=70, opacity=0.3)
        + salon.rect(6, 6, 868, 910, P.CREAM, rx=70)
        + salon.rect(6, 6, 868, 150, P.ROSE, rx=70) + salon.rect(6, 90, 868, 66, P.ROSE)))
    write_text(RES, "Sprites/Salon/button_close.svg", salon.svg(120, 120,
        salon.ellipse(60, 64, 54, 54, P.darker(P.DEEP_ROSE, 0.3), 0.35)
        + salon.ellipse(60, 58, 54, 54, P.DEEP_ROSE)
        + salon.path("M40 38 L80 78 M80 38 L40 78", "none", stroke="#FFFFFF", width=12)))
    # The home screen's "an upgrade is affordable" badge on the salon button.
    write_text(RES, "Sprites/Salon/badge_upgrade.svg", salon.svg(80, 80,
        salon.ellipse(40, 40, 38, 38, "#FFFFFF")
        + salon.ellipse(40, 40, 31, 31, P.DEEP_ROSE)
        + salon.path("M40 58 L40 24 M27 36 L40 23 L53 36", "none", stroke="#FFFFFF", width=8)))
    write_text(RES, "Sprites/Effects/sparkle.svg", salon.svg(64, 64, salon.sparkle(32, 32, 30, "#FFF3B0", 1)
                                                               + salon.sparkle(32, 32, 14, "#FFFFFF", 1)))
    return sizes


def write_data():
    for name, levels in LEVELS.items():
        entries = [{"spriteObject": sprite(f"{name.lower()}_{i + 1}"), "icon": sprite(f"{name.lower()}_{i + 1}"),
                    "rate": rate, "money": money} for i, (rate, money) in enumerate(levels)]
        write_json(RES, f"SO_DATA/Decor/Data/{name}.json", {"typeDecor": name, "dataOfTypeDecor": entries})
        write_json(RES, f"SO_DATA/Decor/Pos/{name}.json", {"PosLocalsDecor": [[0, 0] for _ in levels]})
    for name, scales in SCALES.items():
        write_json(RES, f"SO_DATA/Decor/Scale/{name}.json", {"ScalesDecor": scales})
    write_json(RES, "SO_DATA/Decor/OrderDecorItem.json", {"OrderDecorItem": ORDER})


def sparkles(name, radius, count=6):
    """A hidden UpgradeEffect whose sparkles end on a ring."""
    kids = []
    for i in range(count):
        a = 2 * math.pi * i / count + 0.3
        size = 70 if i % 2 else 50
        kids.append(picture(f"Spark{i}", "Sprites/Effects/sparkle.svg",
                            (round(radius * math.cos(a)), round(radius * math.sin(a))), (size, size)))
    return node(name, rect(size=(10, 10)), [{"type": "UpgradeEffect"}], kids, active=False)


def room_object(name, size):
    x, y, where = PLACES[name]
    pivot = (0.5, 0.5) if where == "wall" else (0.5, 0)
    kind = "ScaleObjectDecor" if name in SCALES else "ObjectDecor"
    decor = {"type": kind, "_typeDecorObject": name, "posDecor": f"SO_DATA/Decor/Pos/{name}",
             "effectUpgrade": f"Room/{name}/Effect", "image": f"Room/{name}/Image", "duration": 0.35}
    if name in SCALES:
        decor["scaleDecor"] = f"SO_DATA/Decor/Scale/{name}"
    return node(name, rect((x / salon.ROOM_W, y), (0, 0), size, pivot), [decor], [
        node("Image", rect((0.5, pivot[1]), (0, 0), size, pivot),
             [image(sprite(f"{name.lower()}_0"), raycast=False)]),
        node("Effect", rect((0.5, 0.5 if where == "wall" else 0.0), (0, size[1] / 2 if where == "floor" else 0),
                            (10, 10)), [{"type": "UpgradeEffect"}], sparkles("Ring", max(size) * 0.45)["children"],
             active=False),
    ])


def item(i):
    path = f"Controls/Tray/Item{i}"
    return node(f"Item{i}", rect((0.5, 0.5), (-424 + 212 * i, 0), (200, 320)), [
        image("Sprites/Salon/item_card.svg"),
        {"type": "ItemDecor", "icon": f"{path}/Icon", "textLevel": f"{path}/Level", "textRate": f"{path}/Rate",
         "textMoney": f"{path}/Price/Money", "blackFrame": f"{path}/Dark", "effectUpgrade": f"{path}/Effect"},
    ] + button(), [
        label("Level", "Level 1", (0, 128), (190, 50), 34, bold=True),
        picture("Icon", None, (0, 14), (150, 150), preserve=True),
        label("Rate", "0 %", (0, -84), (190, 50), 36, color="#1E7C5D", bold=True),
        node("Price", rect((0.5, 0.5), (0, -130), (190, 50)), [], [
            picture("Coin", "Sprites/UI/coin.svg", (-52, 0), (42, 42)),
            label("Money", "0", (38, 0), (116, 50), 36, bold=True, align="MiddleLeft"),
        ]),
        node("Dark", rect((0.5, 0.5), (0, 0), (200, 320)), [image("Sprites/Salon/item_dark.svg", raycast=False)],
             active=False),
        sparkles("Effect", 110),
    ])


def not_enough_popup():
    p = "NotEnoughPopup"
    return node(p, stretch(), [
        group(),
        {"type": "NotEnoughPopup", "canvasGroup": p, "board": f"{p}/Board", "blackBG": f"{p}/Black",
         "btnWatchAds": f"{p}/Board/WatchAds", "btnExit": f"{p}/Board/Exit", "btnCancel": f"{p}/Board/Cancel",
         "textMoney": f"{p}/Board/WatchAds/Money"},
    ], [
        node("Black", stretch(), [image(None, color="#00000000")]),
        node("Board", rect((0.5, 0.5), (0, 40), (880, 940)), [image("Sprites/Salon/popup_board.svg")], [
            label("Title", "Not enough coins", (0, 390), (800, 110), 60, color="#FFFFFF", bold=True,
                  key="NotEnoughTitle"),
            picture("Coins", "Sprites/UI/coin.svg", (0, 210), (170, 170)),
            label("Message", "Make more looks to earn coins, or watch a video for a bag of them.", (0, 40),
                  (760, 150), 40, key="NotEnoughMessage"),
            node("WatchAds", rect((0.5, 0.5), (0, -150), (520, 160)),
                 [image("Sprites/UI/button_video.svg")] + button(), [
                     label("Money", "X 0", (50, 4), (340, 100), 52, color="#FFFFFF", bold=True),
                 ]),
            node("Cancel", rect((0.5, 0.5), (0, -330), (520, 160)), [image("Sprites/UI/button_rose.svg")] + button(),
                 [label("Label", "Cancel", (0, 4), (440, 100), 52, color="#FFFFFF", bold=True, key="Cancel")]),
            node("Exit", rect((1, 1), (-40, -40), (120, 120)), [image("Sprites/Salon/button_close.svg")] + button()),
        ]),
    ], active=False)


def write_panel(sizes):
    objects = [room_object(name, sizes[name]) for name in ["Shelf", "Mirror", "Table", "Chair", "Lamp"]]
    panel = node("DecorPanel", stretch(), [
        {"type": "DecorPanel", "ListItemsDecor": [f"Controls/Tray/Item{i}" for i in range(len(ORDER))],
         "group": "Controls", "btnBack": "Controls/Back", "orderDecorItem": "SO_DATA/Decor/OrderDecorItem",
         "notEnoughPopup": "NotEnoughPopup"},
    ], [
        node("DecorManager", rect(size=(0, 0)), [
            {"type": "DecorManager", "_dataDecor": [f"SO_DATA/Decor/Data/{name}" for name in ORDER],
             "_dataRectDecor": [f"Room/{name}" for name in ORDER]},
        ]),
        node("Room", rect((0.5, 0), (-540, 0), (salon.ROOM_W, 0), (0, 0.5), anchor_max=(0.5, 1)), [
            image(sprite("room")),
            {"type": "MoveBGDecor", "enabled": False, "timeMoveMax": 1.0},
        ], objects),
        node("Controls", stretch(), [group(0, False, False)], [
            node("Back", rect((0, 1), (110, -300), (150, 150)), [
                image("Sprites/Salon/button_back.svg"), {"type": "UIDecor"},
                {"type": "AnimUI", "offset": [-400, 0], "duration": 0.5}] + button()),
            node("Tray", rect((0.5, 0), (0, 20), (1060, 380), (0.5, 0)), [
                image("Sprites/Salon/tray.svg"), {"type": "UIDecor"},
                {"type": "AnimUI", "offset": [0, -700], "duration": 0.6}], [item(i) for i in range(len(ORDER))]),
        ]),
        not_enough_popup(),
    ], active=False)
    write_json(RES, "Templates/UI/DecorPanel.json", panel)


def main():
    sizes = write_art()
    write_data()
    write_panel(sizes)


if __name__ == "__main__":
    main()
