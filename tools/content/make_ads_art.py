"""The desktop's ad screens: the house ad's poster card (the game's own glow kit, with a
lipstick, a compact and sparkles), its round close mark, and the consent form's card.
Plain SVG in the salon colours (artkit/palette.py), no text (the templates' texts are
drawn by the game).

    python3 tools/content/make_ads_art.py
"""

from artkit import palette as P
from artkit.sprite_file import stops, write


def sparkle(x, y, r, colour="#FFFFFF", opacity=0.85):
    return (f'  <path d="M{x} {y - r * 3} L{x + r * 0.7} {y - r * 0.7} L{x + r * 3} {y} L{x + r * 0.7} '
            f'{y + r * 0.7} L{x} {y + r * 3} L{x - r * 0.7} {y + r * 0.7} L{x - r * 3} {y} '
            f'L{x - r * 0.7} {y - r * 0.7} Z" fill="{colour}" opacity="{opacity}"/>\n')


def house_ad_card():
    """880 x 1280: the poster of the house ad. The top third stays plain for the title."""
    w, h = 880, 1280
    defs = (f'    <linearGradient id="bg" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
            f'{stops((0, P.LILAC), (0.55, P.ROSE), (1, P.DEEP_ROSE))}</linearGradient>\n'
            f'    <radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="440" cy="760" r="420">'
            f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.7"/>'
            f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>\n'
            f'    <linearGradient id="gold" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
            f'{stops((0, P.lighter(P.GOLD, 0.35)), (1, P.darker(P.GOLD, 0.2)))}</linearGradient>\n'
            f'    <linearGradient id="stick" gradientUnits="userSpaceOnUse" x1="0" y1="420" x2="0" y2="700">'
            f'{stops((0, P.lighter(P.DEEP_ROSE, 0.2)), (1, P.darker(P.DEEP_ROSE, 0.25)))}</linearGradient>\n')
    body = (f'  <rect x="0" y="0" width="{w}" height="{h}" rx="64" fill="url(#gold)"/>\n'
            f'  <rect x="18" y="18" width="{w - 36}" height="{h - 36}" rx="50" fill="url(#bg)"/>\n'
            f'  <circle cx="440" cy="760" r="420" fill="url(#halo)"/>\n'
            # A podium the products stand on.
            f'  <ellipse cx="440" cy="1010" rx="330" ry="62" fill="{P.darker(P.DEEP_ROSE, 0.35)}" opacity="0.45"/>\n'
            f'  <rect x="130" y="930" width="620" height="80" rx="16" fill="{P.CREAM}"/>\n'
            f'  <ellipse cx="440" cy="930" rx="310" ry="46" fill="#FFFFFF"/>\n'
            # The lipstick, upright.
            f'  <rect x="330" y="700" width="150" height="240" rx="20" fill="url(#gold)"/>\n'
            f'  <rect x="346" y="610" width="118" height="110" rx="14" fill="{P.darker(P.GOLD, 0.25)}"/>\n'
            f'  <path d="M358 618 L358 470 Q404 400 452 440 L452 618 Z" fill="url(#stick)"/>\n'
            f'  <path d="M376 600 L376 480 Q392 452 412 448" stroke="#FFFFFF" stroke-width="14" fill="none" '
            f'stroke-linecap="round" opacity="0.5"/>\n'
            f'  <rect x="344" y="730" width="20" height="180" rx="10" fill="#FFFFFF" opacity="0.35"/>\n'
            # The compact, open, leaning on it.
            f'  <ellipse cx="610" cy="880" rx="130" ry="58" fill="url(#gold)"/>\n'
            f'  <ellipse cx="610" cy="872" rx="106" ry="42" fill="{P.lighter(P.ROSE, 0.1)}"/>\n'
            f'  <ellipse cx="590" cy="862" rx="40" ry="14" fill="#FFFFFF" opacity="0.5"/>\n'
            f'  <ellipse cx="640" cy="700" rx="124" ry="150" fill="url(#gold)"/>\n'
            f'  <ellipse cx="640" cy="700" rx="102" ry="128" fill="{P.MINT}"/>\n'
            f'  <path d="M590 628 Q610 596 650 590" stroke="#FFFFFF" stroke-width="14" fill="none" '
            f'stroke-linecap="round" opacity="0.8"/>\n'
            # A brush on the left.
            f'  <path d="M150 900 L250 620" stroke="{P.INK}" stroke-width="26" stroke-linecap="round"/>\n'
            f'  <path d="M240 650 L262 590" stroke="url(#gold)" stroke-width="34" stroke-linecap="round"/>\n'
            f'  <path d="M252 598 Q300 470 318 540 Q300 590 262 612 Z" fill="{P.darker(P.ROSE, 0.1)}"/>\n')
    for (x, y, r, o) in [(160, 470, 12, 0.9), (720, 470, 10, 0.8), (760, 1080, 9, 0.7), (120, 1120, 11, 0.7),
                         (560, 520, 7, 0.8), (250, 1060, 8, 0.6)]:
        body += sparkle(x, y, r, opacity=o)
    write("Ads/house_ad_card.svg", w, h, body, defs)


def close_round():
    """120 x 120: the round close mark of the ad."""
    s = 120
    body = (f'  <circle cx="60" cy="60" r="56" fill="{P.INK}" opacity="0.55"/>\n'
            f'  <circle cx="60" cy="60" r="56" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.8"/>\n'
            f'  <path d="M40 40 L80 80 M80 40 L40 80" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>\n')
    write("Ads/close_round.svg", s, s, body)


def consent_card():
    """900 x 1160: the consent form's card."""
    w, h = 900, 1160
    defs = (f'    <linearGradient id="card" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
            f'{stops((0, "#FFFFFF"), (1, P.CREAM))}</linearGradient>\n')
    body = (f'  <rect x="6" y="22" width="{w - 12}" height="{h - 28}" rx="70" fill="{P.darker(P.DEEP_ROSE, 0.2)}" '
            f'opacity="0.3"/>\n'
            f'  <rect x="6" y="6" width="{w - 12}" height="{h - 28}" rx="70" fill="url(#card)"/>\n'
            f'  <rect x="6" y="6" width="{w - 12}" height="{h - 28}" rx="70" fill="none" stroke="{P.ROSE}" '
            f'stroke-width="10"/>\n'
            # A shield with a heart, over the title.
            f'  <path d="M450 70 L560 110 L560 190 Q560 270 450 318 Q340 270 340 190 L340 110 Z" fill="{P.MINT}"/>\n'
            f'  <path d="M450 262 C390 220 406 168 450 196 C494 168 510 220 450 262 Z" fill="{P.DEEP_ROSE}"/>\n')
    write("Ads/consent_card.svg", w, h, body, defs)


if __name__ == "__main__":
    house_ad_card()
    close_round()
    consent_card()
