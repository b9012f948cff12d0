"""The clips of the brow, lash, mascara and shaving tools, in the game's rig format (see
SkeletonData): which part moves how, and the named moments the tools wait for. Times in
seconds, positions in world units relative to each part's setup pose."""

from . import palette


def _keys(*pairs, curve="smooth"):
    return [{"time": t, "value": v, "curve": curve} for t, v in pairs]


def _track(part, prop, *pairs, curve="smooth"):
    return {"part": part, "property": prop, "keys": _keys(*pairs, curve=curve)}


def brow_brush():
    """"open": the pan appears under the bristles, the brush dips into it and comes up
    coloured ("take_blush_event" at the dip), and the pan fades away."""
    dip = ((0, [0, 0]), (0.25, [0, 0]), (0.45, [-0.04, -0.22]), (0.7, [0, 0]))
    pan = ((0, 0), (0.2, 1), (0.8, 1), (1.1, 0))
    return {"clips": {"open": {
        "duration": 1.1,
        "events": [{"time": 0.45, "name": "take_blush_event"}],
        "tracks": [
            _track("Pan", "alpha", *pan), _track("change_color_hop", "alpha", *pan),
            _track("Handle", "position", *dip), _track("change_color", "position", *dip),
            _track("change_color", "alpha", (0, 0), (0.44, 0), (0.52, 1)),
        ]}}}


def tweezers():
    """"kepmi": the arms squeeze together over the strip ("clip" as they meet) and open."""
    squeeze = lambda a: ((0, 0), (0.2, a), (0.55, a), (0.8, 0))
    return {"clips": {"kepmi": {
        "duration": 0.9,
        "events": [{"time": 0.25, "name": "clip"}],
        "tracks": [_track("ArmUpper", "rotation", *squeeze(1.4)), _track("ArmLower", "rotation", *squeeze(-1.4))],
    }}}


def lash_brush():
    """"open": the cap slides off the fan and fades."""
    return {"clips": {"open": {
        "duration": 0.6,
        "tracks": [_track("Cap", "position", (0, [0, 0]), (0.5, [-0.35, -0.3])),
                   _track("Cap", "alpha", (0, 1), (0.15, 1), (0.55, 0))],
    }}}


def mascara_wand(colours):
    """"mas1", "mas2", ...: one clip per mascara pick. The wand comes out of its tube with the
    pick's colour on the bristles and waits ("glue") for the lid; then it strokes along the
    lashes three times and lifts away."""
    rise = [(0, [0.12, 0.1]), (0.45, [0, 0]), (0.6, [0, 0])]
    strokes = [(0.8, [0.07, 0.14]), (1.0, [0, 0]), (1.2, [0.07, 0.14]), (1.4, [0, 0]), (1.6, [0.07, 0.14]),
               (1.8, [0, 0]), (2.2, [0.3, 0.45])]
    clips = {}
    for i, colour in enumerate(colours):
        clips[f"mas{i + 1}"] = {
            "duration": 2.2,
            "events": [{"time": 0.6, "name": "glue"}],
            "tracks": [
                _track("Tube", "position", (0, [0, 0]), (0.15, [0, 0]), (0.5, [0.5, -0.45])),
                _track("Tube", "alpha", (0, 1), (0.15, 1), (0.55, 0)),
                _track("Wand", "position", *(rise + strokes)),
                _track("Bristles", "position", *(rise + strokes)),
                {"part": "Bristles", "property": "color", "keys": [{"time": 0, "value": colour, "curve": "step"}]},
            ]}
    return {"clips": clips}


def shaving_brush():
    """"open": the brush dips into its bowl and whips up the lather with a few swirls, and
    the bowl fades; "idle_brush": the lathered brush, the bowl gone."""
    down = ((0, [0, 0]), (0.3, [0, -0.45]), (1.0, [0, -0.45]), (1.15, [0, 0]))
    swirl = ((0.3, 0), (0.45, 12), (0.6, -12), (0.75, 12), (0.9, -12), (1.05, 0))
    return {"clips": {
        "open": {"duration": 1.3, "tracks": [
            _track("Bowl", "alpha", (0, 1), (1.0, 1), (1.3, 0)),
            _track("Brush", "position", *down), _track("Lather", "position", *down),
            _track("Brush", "rotation", *swirl), _track("Lather", "rotation", *swirl),
            _track("Lather", "alpha", (0, 0), (0.35, 0), (0.85, 1)),
        ]},
        "idle_brush": {"duration": 0.5, "tracks": [
            _track("Bowl", "alpha", (0, 0)), _track("Lather", "alpha", (0, 1)),
        ]},
    }}


# The mascara picks: the colour on the wand and on the lashes.
MASCARA_COLOURS = {
    "black": "#231A20",
    "brown": "#5A3424",
    "plum": "#5E2A52",
    "navy": "#23305E",
}
