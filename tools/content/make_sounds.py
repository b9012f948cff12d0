#!/usr/bin/env python3
"""Regenerates every sound of the game and the sound table that names them.

Run from anywhere: python3 tools/content/make_sounds.py [name ...]
Writes resources/Sounds/**/*.ogg and resources/SO_DATA/DataSound.json; the output is
committed, so the game never needs this script to run. Names limit the run to those clips
(the table is always written whole). Needs oggenc (scripts/deps installs vorbis-tools)."""

import json
import os
import random
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

from soundkit import effects  # noqa: E402
from soundkit.encode import write_ogg  # noqa: E402
from soundkit.music import Piece  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")

# Every field of the sound table, in its order. The music fields name pieces of MUSIC;
# every other field is a clip made by the effect of the same name.
FIELDS = [
    "remove_glass", "wipe_surface", "apply_mask", "peel_off", "scissors", "poke_acne", "remove_acne",
    "spread_mask", "shave_eyebrow", "squeeze_cleanser", "face_massage", "facial_sponge", "press_foundation",
    "pat_foundation", "take_blush", "brush", "eye_liner", "clip_eyelash", "lipstick", "completeStep",
    "takePhoto", "wearLen", "openLid", "knock", "blink", "collect_money", "btn_upgrade", "decor_appear",
    "hair_scissor", "shower", "Story_OP", "BGM_GamePlay", "BGM_Home", "Btn_Click", "BGM_PK", "find_opponent",
    "find_opponent_done", "transition", "btn_apply", "PK_win", "score_counter_loop", "reward_bonus",
]
# The music of the table: one piece, or a list with an entry per story level (Story_OP,
# BGM_GamePlay) or per bonus challenge (BGM_PK).
MUSIC_FIELDS = {
    "Story_OP": ["story_op_1", "story_op_2"],
    "BGM_GamePlay": ["bgm_gameplay_1", "bgm_gameplay_2"],
    "BGM_Home": "bgm_home",
    "BGM_PK": ["bgm_pk_1", "bgm_pk_2"],
}
CLIPS = [f for f in FIELDS if f not in MUSIC_FIELDS]

# Music: the home screen, the makeover of each story level, the story scene of each level,
# the bonus challenges. Loops, every one.
MUSIC = {
    "bgm_home": Piece(84, 65, "major", [1, 6, 4, 5, 1, 6, 2, 5], [
        "3 . 5 . 1' . . 7", "6 . . 5 3 . . .", "4 . 6 . 1' . 6 .", "5 . . . _ . 2 3",
        "3 . 5 . 1' . 2' .", "1' . 6 . 3 . 5 .", "4 . 6 . 5 . 4 .", "2 . . . 5, . . .",
    ], lead="bell", arp="pluck", seed=11),
    "bgm_gameplay_1": Piece(100, 60, "major", [1, 5, 6, 4, 1, 5, 6, 4], [
        "1' _ 5 _ 3 5 1' _", "7 _ 5 _ 2 5 7 _", "6 _ 3 _ 1 3 6 _", "4 5 6 _ 1' . _ _",
        "3' _ 2' _ 1' _ 5 _", "2' _ 1' _ 7 _ 5 _", "6 _ 1' _ 3' . 2' 1'", "4 _ 6 _ 5 . . _",
    ], lead="marimba", arp="pluck", seed=12),
    "bgm_gameplay_2": Piece(96, 67, "major", [1, 3, 4, 5, 1, 6, 2, 5], [
        "5 . 6 5 3 . 1 .", "7, . 2 3 5 . . .", "6 . 5 4 1' . 6 .", "5 . . 4 2 . . .",
        "3 5 1' . 7 . 5 .", "6 . 1' 6 3 . . .", "4 6 2' . 1' . 6 .", "7 . 5 . 2' . . .",
    ], lead="bell", arp="marimba", seed=13),
    "story_op_1": Piece(72, 57, "minor", [1, 6, 3, 7, 1, 6, 3, 7], [
        "5 . 1' . 3' . 2' 1'", "3' . . . 1' . . .", "2' . 5 . 7 . 1' 2'", "2' . . . 7 . . .",
        "5 . 1' . 3' . 5' 3'", "4' . 3' . 1' . . .", "7 . 1' . 2' . 5 .", "7 . . . _ . . .",
    ], lead="bell", arp="pluck", seed=14),
    "story_op_2": Piece(76, 62, "minor", [1, 4, 7, 3, 6, 4, 7, 1], [
        "1' . 5 . 1' 2' 3' .", "4' . 3' . 1' . . .", "2' . 7 . 5 . 7 .", "3' . . . . . _ _",
        "1' . 3' . 6' . 5' .", "4' . 3' . 1' . 6 .", "7 . 2' . 4' . 2' .", "1' . . . _ . . .",
    ], lead="bell", arp="pluck", seed=15),
    "bgm_pk_1": Piece(120, 62, "major", [1, 4, 6, 5, 1, 4, 6, 5], [
        "1' _ 1' 2' 3' _ 1' _", "4' _ 3' _ 1' _ 6 _", "6 _ 1' _ 3' _ 2' 1'", "7 _ 5 _ 2' . _ _",
        "3' _ 3' 4' 5' _ 3' _", "6' _ 5' _ 4' _ 1' _", "1' _ 3' _ 2' _ 1' 7", "5 . 7 . 1' . _ _",
    ], lead="marimba", arp="pluck", beat=True, seed=16),
    "bgm_pk_2": Piece(126, 57, "major", [6, 4, 1, 5, 6, 4, 1, 5], [
        "6 _ 1' _ 3' _ 1' _", "4 _ 6 _ 1' _ 6 _", "5 _ 1' _ 3' 5' 3' _", "5 _ 7 _ 2' . _ _",
        "6 _ 1' 3' 6' _ 5' _", "4' _ 3' _ 1' _ 6 _", "5 _ 1' _ 3' _ 5' _", "2' . 7 . 5 . _ _",
    ], lead="marimba", arp="marimba", beat=True, seed=17),
}

def clip_path(name):
    return "Sounds/%s.ogg" % name


def music_path(name):
    return "Sounds/Music/%s.ogg" % name


def sound_table():
    table = {}
    for field in FIELDS:
        music = MUSIC_FIELDS.get(field)
        if music is None:
            table[field] = clip_path(field)
        elif isinstance(music, list):
            table[field] = [music_path(n) for n in music]
        else:
            table[field] = music_path(music)
    return table


def main(wanted):
    for name in CLIPS:
        if wanted and name not in wanted:
            continue
        rng = random.Random(zlib.crc32(name.encode()))
        write_ogg(getattr(effects, name)(rng), os.path.join(RESOURCES, clip_path(name)), quality=3)
        print("sound", clip_path(name))
    for name, piece in MUSIC.items():
        if wanted and name not in wanted:
            continue
        write_ogg(piece.render(), os.path.join(RESOURCES, music_path(name)), quality=1)
        print("music", music_path(name), "%.1f s" % piece.seconds)
    with open(os.path.join(RESOURCES, "SO_DATA", "DataSound.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(sound_table(), indent=2) + "\n")


if __name__ == "__main__":
    main(set(sys.argv[1:]))
