"""The photo screen and the album: their pictures (Sprites/UI/album_*, camera and
viewfinder) and templates (Templates/UI/TakePhotoPanel.json, AlbumPanel.json,
AlbumItem.json).

    python3 tools/content/make_album.py
"""

import os

from artkit import palette as P
from artkit import salon as S
from artkit.ui_nodes import button, group, image, label, node, picture, rect, stretch, write_json, write_text

RES = os.path.join(os.path.dirname(__file__), "..", "..", "resources")
# The photos keep the screen's 9:16.
PHOTO_W, PHOTO_H = 640, 1138


def write_art():
    shade = P.darker(P.DEEP_ROSE, 0.3)
    # The viewfinder: four rounded corner brackets and a small focus ring.
    w, h = 1000, 1700
    corner = 140
    body = ""
    for (x, y, dx, dy) in [(30, 30, 1, 1), (w - 30, 30, -1, 1), (30, h - 30, 1, -1), (w - 30, h - 30, -1, -1)]:
        body += S.path(f"M{x} {y + dy * corner} L{x} {y} L{x + dx * corner} {y}", "none", stroke="#FFFFFF", width=14)
    body += S.path(f"M{w / 2 - 40} {h / 2} L{w / 2 + 40} {h / 2} M{w / 2} {h / 2 - 40} L{w / 2} {h / 2 + 40}",
                   "none", stroke="#FFFFFF", width=6, opacity=0.8)
    write_text(RES, "Sprites/UI/viewfinder.svg", S.svg(w, h, body))
    # The camera button.
    body = (S.ellipse(120, 128, 110, 110, shade, 0.35) + S.ellipse(120, 118, 110, 110, "#FFFFFF")
            + S.ellipse(120, 118, 94, 94, P.DEEP_ROSE)
            + S.rect(62, 86, 116, 80, "#FFFFFF", rx=16) + S.rect(94, 70, 52, 24, "#FFFFFF", rx=8)
            + S.ellipse(120, 126, 28, 28, P.DEEP_ROSE) + S.ellipse(120, 126, 16, 16, P.lighter(P.ROSE, 0.4)))
    write_text(RES, "Sprites/UI/button_camera.svg", S.svg(240, 240, body))
    # The polaroid frame around the photo just taken: a white border with an open middle.
    fw, fh = PHOTO_W + 60, PHOTO_H + 160
    body = (f'  <path fill-rule="evenodd" fill="#FFFFFF" d="M0 24 Q0 0 24 0 L{fw - 24} 0 Q{fw} 0 {fw} 24 '
            f'L{fw} {fh - 24} Q{fw} {fh} {fw - 24} {fh} L24 {fh} Q0 {fh} 0 {fh - 24} Z '
            f'M30 30 L{fw - 30} 30 L{fw - 30} {30 + PHOTO_H} L30 {30 + PHOTO_H} Z"/>\n'
            + S.ellipse(fw / 2, fh - 64, 26, 22, P.DEEP_ROSE) + S.ellipse(fw / 2 - 16, fh - 76, 18, 16, P.DEEP_ROSE)
            + S.ellipse(fw / 2 + 16, fh - 76, 18, 16, P.DEEP_ROSE))
    write_text(RES, "Sprites/UI/photo_border.svg", S.svg(fw, fh, body))
    # The album's wall, header and cards.
    body = S.rect(0, 0, 1080, 1920, P.CREAM)
    for i, (x, y) in enumerate([(x, y) for y in range(120, 1920, 240) for x in range(90 + (y // 240 % 2) * 120, 1080, 240)]):
        body += S.path(f"M{x} {y + 14} C{x - 24} {y - 6} {x - 14} {y - 28} {x} {y - 16} C{x + 14} {y - 28} {x + 24} "
                       f"{y - 6} {x} {y + 14} Z", P.ROSE, 0.25)
    write_text(RES, "Sprites/UI/album_wall.svg", S.svg(1080, 1920, body))
    body = (S.rect(0, 0, 1080, 400, P.ROSE) + S.rect(0, 360, 1080, 40, P.DEEP_ROSE, opacity=0.35)
            + "".join(S.ellipse(x, 400, 46, 34, P.ROSE) for x in range(0, 1140, 90)))
    write_text(RES, "Sprites/UI/album_header.svg", S.svg(1080, 440, body))
    body = (S.rect(6, 14, 308, 550, shade, rx=20, opacity=0.25) + S.rect(6, 6, 308, 550, "#FFFFFF", rx=20))
    write_text(RES, "Sprites/UI/album_card.svg", S.svg(320, 570, body))
    body = (S.rect(0, 0, 296, 500, P.lighter(P.LILAC, 0.5), rx=12)
            + S.ellipse(148, 200, 70, 70, P.LILAC) + S.ellipse(148, 420, 120, 110, P.LILAC))
    write_text(RES, "Sprites/UI/album_placeholder.svg", S.svg(296, 500, body))
    body = (S.rect(6, 6, 308, 550, "none", rx=20).replace('fill="none"',
                                                          f'fill="none" stroke="{P.ROSE}" stroke-width="8" '
                                                          f'stroke-dasharray="24 18"')
            + S.ellipse(160, 250, 70, 70, P.ROSE, 0.5)
            + S.path("M160 210 L160 290 M120 250 L200 250", "none", stroke="#FFFFFF", width=16))
    write_text(RES, "Sprites/UI/album_filler.svg", S.svg(320, 570, body))
    body = (S.ellipse(60, 64, 54, 54, shade, 0.35) + S.ellipse(60, 58, 54, 54, "#6CC59A")
            + S.path("M60 30 L60 76 M40 58 L60 78 L80 58 M36 88 L84 88", "none", stroke="#FFFFFF", width=10))
    write_text(RES, "Sprites/UI/button_download.svg", S.svg(120, 120, body))


def take_photo_panel():
    p = "TakePhotoPanel"
    return node(p, stretch(), [
        {"type": "TakePhotoPanel", "photo": "Photo", "flash": "Flash", "buttonTakePhoto": "Controls/Camera",
         "groupPhoto": "Controls"},
    ], [
        node("Controls", stretch(), [group()], [
            node("Viewfinder", rect((0.5, 0.5), (0, 60), (1000, 1700)),
                 [image("Sprites/UI/viewfinder.svg", raycast=False)]),
            label("Hint", "Say cheese!", (0, -250), (900, 110), 64, color="#FFFFFF", bold=True, anchor=(0.5, 1),
                  key="SayCheese"),
            node("Camera", rect((0.5, 0), (0, 230), (240, 240)), [
                image("Sprites/UI/button_camera.svg"),
                {"type": "AnimUI", "offset": [0, -600], "duration": 0.5}] + button()),
        ]),
        node("Photo", rect((0.5, 0.5), (0, 60), (PHOTO_W, PHOTO_H)), [image(None, raycast=False)], [
            node("Border", rect((0.5, 1), (0, 30), (PHOTO_W + 60, PHOTO_H + 160), (0.5, 1)),
                 [image("Sprites/UI/photo_border.svg", raycast=False)]),
        ], active=False),
        node("Flash", stretch(), [image(None, color="#FFFFFF", raycast=False)], active=False),
    ], active=False)


def album_item():
    return node("AlbumItem", rect(size=(320, 570)), [
        image("Sprites/UI/album_card.svg"),
        {"type": "ItemAlbum", "photo": "Frame/Photo", "frame": "Frame"},
    ] + button(), [
        node("Frame", rect((0.5, 0.5), (0, 0), (296, 526)), [{"type": "RectMask2D"}], [
            node("Photo", rect(size=(296, 526)), [image("Sprites/UI/album_placeholder.svg", raycast=False)]),
        ]),
    ])


def album_panel():
    p = "AlbumPanel"
    show = f"{p}/AlbumShow"
    return node(p, stretch(), [
        group(),
        {"type": "AlbumPanel", "_itemAlbum": "Templates/UI/AlbumItem", "_content": "Scroll/Content",
         "buttonBack": "Back", "albumShow": "AlbumShow", "tile": "Header", "scrollView": "Scroll", "group": "",
         "itemFake": "Scroll/Content/Filler", "columns": 3, "cellSize": [320, 570], "spacing": [24, 24],
         "padding": 24},
    ], [
        node("Wall", stretch(), [image("Sprites/UI/album_wall.svg")]),
        node("Scroll", rect((0, 1), (0, -420), (0, 1700), (0.5, 1), anchor_max=(1, 1)), [
            image(None, color="#FFFFFF00"), {"type": "RectMask2D"},
            {"type": "ScrollRect", "content": "Scroll/Content", "horizontal": False, "vertical": True}], [
            node("Content", rect((0, 1), (0, 0), (0, 600), (0.5, 1), anchor_max=(1, 1)), [], [
                node("Filler", rect((0, 1), (0, 0), (320, 570), (0, 1)), [image("Sprites/UI/album_filler.svg",
                                                                                raycast=False)]),
            ]),
        ]),
        node("Header", rect((0.5, 1), (0, 0), (1080, 420), (0.5, 1)), [image("Sprites/UI/album_header.svg")], [
            label("Title", "My Album", (0, -40), (700, 120), 72, color="#FFFFFF", bold=True, anchor=(0.5, 0.5),
                  key="AlbumTitle"),
        ]),
        node("Back", rect((0, 1), (110, -300), (150, 150)), [image("Sprites/Salon/button_back.svg")] + button()),
        node("AlbumShow", stretch(), [
            group(),
            {"type": "AlbumShowPopup", "canvasGroup": "AlbumShow", "board": "AlbumShow/Board",
             "blackBG": "AlbumShow/Black", "photo": "AlbumShow/Board/Frame/Photo", "frame": "AlbumShow/Board/Frame",
             "buttonDownload": "AlbumShow/Board/Download", "buttonBack": "AlbumShow/Board/Close"},
        ], [
            node("Black", stretch(), [image(None, color="#00000000")]),
            node("Board", rect((0.5, 0.5), (0, 40), (PHOTO_W + 60, PHOTO_H + 160)),
                 [image("Sprites/UI/photo_border.svg")], [
                     node("Frame", rect((0.5, 1), (0, -30), (PHOTO_W, PHOTO_H), (0.5, 1)), [{"type": "RectMask2D"}], [
                         node("Photo", rect(size=(PHOTO_W, PHOTO_H)), [image("Sprites/UI/album_placeholder.svg",
                                                                               raycast=False)]),
                     ]),
                     node("Download", rect((1, 0), (-80, 66), (120, 120)),
                          [image("Sprites/UI/button_download.svg")] + button()),
                     node("Close", rect((1, 1), (-10, -10), (120, 120)),
                          [image("Sprites/Salon/button_close.svg")] + button()),
                 ]),
        ], active=False),
    ], active=False)


def main():
    write_art()
    write_json(RES, "Templates/UI/TakePhotoPanel.json", take_photo_panel())
    write_json(RES, "Templates/UI/AlbumItem.json", album_item())
    write_json(RES, "Templates/UI/AlbumPanel.json", album_panel())


if __name__ == "__main__":
    main()
