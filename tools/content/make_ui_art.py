"""The screens' own pictures: the loading and curtain backdrop, the logo badge, the coin
counter, the end screen's card and buttons, the home screen's round buttons, confetti and
the before/after slider's handle. Plain SVG in the salon colours (artkit/palette.py),
drawn with what the game's loader rasterises (no text, filters or masks).

    python3 tools/content/make_ui_art.py
"""

from artkit import palette as P
from artkit.sprite_file import stops, write


def backdrop():
    """1080 x 1920: the pink salon wall the loading screen and the curtain share."""
    w, h = 1080, 1920
    defs = (f'    <linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
            f'{stops((0, P.lighter(P.ROSE, 0.45)), (0.6, P.ROSE), (1, P.DEEP_ROSE))}</linearGradient>\n'
            f'    <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="540" cy="760" r="620">'
            f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>\n')
    body = f'  <rect width="{w}" height="{h}" fill="url(#wall)"/>\n'
    for i, x in enumerate(range(60, w, 160)):
        body += f'  <rect x="{x}" y="0" width="26" height="{h}" fill="#FFFFFF" opacity="{0.10 if i % 2 else 0.16}"/>\n'
    body += f'  <rect width="{w}" height="{h}" fill="url(#glow)"/>\n'
    # Scattered hearts and sparkles.
    for (x, y, s, o) in [(170, 300, 1.0, 0.5), (900, 420, 0.8, 0.45), (140, 1350, 0.7, 0.4), (930, 1500, 1.1, 0.5),
                         (520, 180, 0.6, 0.35), (300, 1700, 0.9, 0.4), (800, 1080, 0.6, 0.35)]:
        body += (f'  <path transform="translate({x} {y}) scale({s})" d="M0 18 C-30 -8 -18 -36 0 -20 '
                 f'C18 -36 30 -8 0 18 Z" fill="#FFFFFF" opacity="{o}"/>\n')
    for (x, y, r) in [(260, 560, 10), (840, 760, 12), (420, 1520, 9), (700, 300, 8), (600, 1800, 10)]:
        body += (f'  <path d="M{x} {y - r * 3} L{x + r * 0.7} {y - r * 0.7} L{x + r * 3} {y} L{x + r * 0.7} '
                 f'{y + r * 0.7} L{x} {y + r * 3} L{x - r * 0.7} {y + r * 0.7} L{x - r * 3} {y} '
                 f'L{x - r * 0.7} {y - r * 0.7} Z" fill="#FFFFFF" opacity="0.7"/>\n')
    write("UI/backdrop_pink.svg", w, h, body, defs)


def logo_badge():
    """420 x 420: the round badge with a lipstick and a mirror, the game's emblem."""
    s = 420
    defs = (f'    <radialGradient id="disc" gradientUnits="userSpaceOnUse" cx="170" cy="150" r="260">'
            f'{stops((0, P.CREAM), (1, P.lighter(P.ROSE, 0.2)))}</radialGradient>\n'
            f'    <linearGradient id="gold" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{s}">'
            f'{stops((0, P.lighter(P.GOLD, 0.3)), (1, P.darker(P.GOLD, 0.15)))}</linearGradient>\n')
    body = (f'  <circle cx="210" cy="218" r="200" fill="{P.darker(P.DEEP_ROSE, 0.3)}" opacity="0.35"/>\n'
            f'  <circle cx="210" cy="210" r="200" fill="url(#gold)"/>\n'
            f'  <circle cx="210" cy="210" r="178" fill="url(#disc)"/>\n'
            # Mirror.
            f'  <ellipse cx="150" cy="190" rx="70" ry="88" fill="url(#gold)"/>\n'
            f'  <ellipse cx="150" cy="190" rx="56" ry="74" fill="{P.MINT}"/>\n'
            f'  <path d="M118 150 Q130 128 152 124" stroke="#FFFFFF" stroke-width="10" fill="none" '
            f'stroke-linecap="round" opacity="0.8"/>\n'
            f'  <rect x="142" y="276" width="16" height="56" rx="8" fill="url(#gold)"/>\n'
            f'  <ellipse cx="150" cy="334" rx="40" ry="10" fill="url(#gold)"/>\n'
            # Lipstick.
            f'  <rect x="236" y="226" width="74" height="110" rx="12" fill="url(#gold)"/>\n'
            f'  <rect x="246" y="172" width="54" height="62" rx="8" fill="{P.darker(P.GOLD, 0.2)}"/>\n'
            f'  <path d="M252 176 L252 110 Q276 82 294 100 L294 176 Z" fill="{P.DEEP_ROSE}"/>\n'
            f'  <path d="M262 170 L262 118 Q270 104 278 104" stroke="#FFFFFF" stroke-width="7" fill="none" '
            f'stroke-linecap="round" opacity="0.55"/>\n')
    write("UI/logo_badge.svg", s, s, body, defs)


def coin_pill():
    """320 x 110: the counter's pill the coin and the number sit on."""
    body = (f'  <rect x="4" y="14" width="312" height="90" rx="45" fill="{P.darker(P.DEEP_ROSE, 0.3)}" opacity="0.35"/>\n'
            f'  <rect x="4" y="6" width="312" height="90" rx="45" fill="{P.CREAM}"/>\n'
            f'  <rect x="10" y="12" width="300" height="78" rx="39" fill="none" stroke="{P.ROSE}" stroke-width="6"/>\n')
    write("UI/coin_pill.svg", 320, 110, body)


def end_card():
    """1000 x 640: the end screen's card under the photo."""
    w, h = 1000, 640
    defs = (f'    <linearGradient id="card" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
            f'{stops((0, "#FFFFFF"), (1, P.CREAM))}</linearGradient>\n')
    body = (f'  <rect x="6" y="20" width="{w - 12}" height="{h - 26}" rx="70" fill="{P.darker(P.DEEP_ROSE, 0.3)}" '
            f'opacity="0.3"/>\n'
            f'  <rect x="6" y="6" width="{w - 12}" height="{h - 26}" rx="70" fill="url(#card)"/>\n'
            f'  <rect x="26" y="26" width="{w - 52}" height="{h - 66}" rx="54" fill="none" stroke="{P.ROSE}" '
            f'stroke-width="8" stroke-dasharray="2 22" stroke-linecap="round"/>\n')
    write("UI/end_card.svg", w, h, body, defs)


def ribbon():
    """900 x 220: the title ribbon over the end screen."""
    w, h = 900, 220
    defs = (f'    <linearGradient id="rib" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
            f'{stops((0, P.lighter(P.DEEP_ROSE, 0.25)), (1, P.DEEP_ROSE))}</linearGradient>\n')
    dark = P.darker(P.DEEP_ROSE, 0.3)
    body = (f'  <path d="M40 70 L150 70 L150 190 L40 190 L90 130 Z" fill="{dark}"/>\n'
            f'  <path d="M860 70 L750 70 L750 190 L860 190 L810 130 Z" fill="{dark}"/>\n'
            f'  <path d="M120 30 Q450 -10 780 30 L780 170 Q450 130 120 170 Z" fill="url(#rib)"/>\n'
            f'  <path d="M150 48 Q450 14 750 48" stroke="#FFFFFF" stroke-width="8" fill="none" opacity="0.35"/>\n')
    write("UI/ribbon.svg", w, h, body, defs)


def round_button(name, icon):
    """150 x 150: a cream round button with a rose rim and a glyph."""
    body = (f'  <circle cx="75" cy="80" r="70" fill="{P.darker(P.DEEP_ROSE, 0.3)}" opacity="0.35"/>\n'
            f'  <circle cx="75" cy="73" r="70" fill="{P.CREAM}"/>\n'
            f'  <circle cx="75" cy="73" r="62" fill="none" stroke="{P.ROSE}" stroke-width="7"/>\n'
            + icon)
    write(f"UI/{name}.svg", 150, 150, body)


def home_buttons():
    c = P.DEEP_ROSE
    round_button("button_story",
                 f'  <path d="M40 50 Q58 42 73 50 L73 104 Q58 96 40 104 Z" fill="{c}"/>\n'
                 f'  <path d="M77 50 Q92 42 110 50 L110 104 Q92 96 77 104 Z" fill="{c}"/>\n'
                 f'  <path d="M48 62 Q58 58 66 62 M48 74 Q58 70 66 74 M84 62 Q94 58 102 62" stroke="#FFFFFF" '
                 f'stroke-width="4" fill="none" stroke-linecap="round"/>\n')
    round_button("button_album",
                 f'  <rect x="38" y="46" width="74" height="58" rx="10" fill="{c}"/>\n'
                 f'  <circle cx="75" cy="75" r="17" fill="#FFFFFF"/>\n'
                 f'  <circle cx="75" cy="75" r="10" fill="{c}"/>\n'
                 f'  <rect x="50" y="38" width="22" height="12" rx="4" fill="{c}"/>\n')
    round_button("button_decor",
                 f'  <rect x="40" y="70" width="70" height="26" rx="10" fill="{c}"/>\n'
                 f'  <rect x="48" y="50" width="54" height="28" rx="10" fill="{c}"/>\n'
                 f'  <rect x="44" y="94" width="8" height="14" rx="3" fill="{c}"/>\n'
                 f'  <rect x="98" y="94" width="8" height="14" rx="3" fill="{c}"/>\n')


def video_button():
    """520 x 160: the green doubling button with a play glyph."""
    green = "#6CC59A"
    defs = (f'    <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="160">'
            f'{stops((0, P.lighter(green, 0.35)), (1, green))}</linearGradient>\n')
    body = (f'  <rect x="4" y="12" width="512" height="144" rx="72" fill="{P.darker(green, 0.35)}" opacity="0.5"/>\n'
            f'  <rect x="4" y="4" width="512" height="144" rx="72" fill="url(#g)"/>\n'
            f'  <rect x="40" y="18" width="440" height="40" rx="20" fill="#FFFFFF" opacity="0.35"/>\n'
            f'  <rect x="44" y="40" width="96" height="72" rx="14" fill="#FFFFFF"/>\n'
            f'  <path d="M80 58 L108 76 L80 94 Z" fill="{green}"/>\n')
    write("UI/button_video.svg", 520, 160, body, defs)


def confetti():
    """24 x 14: one confetto, tinted by the emitter."""
    write("Effects/confetti.svg", 24, 14, '  <rect x="1" y="1" width="22" height="12" rx="4" fill="#FFFFFF"/>\n')


def slider_handle():
    """120 x 3840: the before/after split line with its grip in the middle (a world sprite,
    centred on the line)."""
    w, h = 120, 3840
    mid = h // 2
    body = (f'  <rect x="54" y="0" width="12" height="{h}" fill="#FFFFFF" opacity="0.95"/>\n'
            f'  <circle cx="60" cy="{mid + 6}" r="54" fill="{P.darker(P.DEEP_ROSE, 0.3)}" opacity="0.35"/>\n'
            f'  <circle cx="60" cy="{mid}" r="54" fill="#FFFFFF"/>\n'
            f'  <circle cx="60" cy="{mid}" r="44" fill="{P.DEEP_ROSE}"/>\n'
            f'  <path d="M48 {mid - 18} L26 {mid} L48 {mid + 18} Z M72 {mid - 18} L94 {mid} L72 {mid + 18} Z" '
            f'fill="#FFFFFF"/>\n')
    write("Effects/slider_handle.svg", w, h, body)


def slider_mask():
    """64 x 64 white square: the slider's mask, scaled over the photo's side of the line."""
    write("Effects/mask_square.svg", 64, 64, '  <rect width="64" height="64" fill="#FFFFFF"/>\n')


def main():
    backdrop()
    logo_badge()
    coin_pill()
    end_card()
    ribbon()
    home_buttons()
    video_button()
    confetti()
    slider_handle()
    slider_mask()


if __name__ == "__main__":
    main()
