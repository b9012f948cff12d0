#!/usr/bin/env python3
"""Runs the benchmarks and the measured game runs of a release build and writes the
figures into the README (between its "## Latest benchmark figures" heading and the next
heading). Called by scripts/bench; standard library only."""
import glob
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/release"
WRITE_README = "--no-readme" not in sys.argv
GAME = os.path.join(BUILD, "rouge-parlor")
FRAME = 1 / 60


def run_benchmarks():
    """One row per benchmark: the median where the benchmark repeats itself, else its run."""
    rows = []
    for exe in sorted(glob.glob(os.path.join(BUILD, "bench", "*_bench"))):
        print(f"bench: {os.path.basename(exe)}", file=sys.stderr)
        out = subprocess.run([exe, "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
        runs = {}
        for b in json.loads(out)["benchmarks"]:
            if b.get("error_occurred"):
                print(f"bench: {b['name']}: {b.get('error_message', 'failed')}", file=sys.stderr)
                continue
            name = b.get("run_name", b["name"])
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    runs[name] = b
            elif name not in runs:
                runs[name] = b
        for name, b in runs.items():
            extra = {k: v for k, v in b.items() if k not in KNOWN_KEYS and isinstance(v, (int, float))}
            shown = re.sub(r"/(real_time|repeats:\d+|iterations:\d+)", "", name)
            rows.append((os.path.basename(exe), shown, b["real_time"], b["cpu_time"], b["time_unit"], b.get("label", ""),
                         extra))
    return rows


KNOWN_KEYS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
              "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
              "aggregate_name", "aggregate_unit"}


def run_game(args):
    """Runs the game headless on a fresh data folder; returns (wall seconds, peak resident
    MB, stdout, stderr)."""
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryFile("w+") as out, \
            tempfile.TemporaryFile("w+") as err:
        start = time.perf_counter()
        proc = subprocess.Popen([GAME, "--headless", "--data-dir", data] + args, stdout=out, stderr=err, text=True)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        stdout, stderr = out.read(), err.read()
        if proc.returncode != 0:
            sys.exit(f"bench: {' '.join(args)} failed ({proc.returncode}):\n{stderr[-2000:]}")
        return wall, usage.ru_maxrss / 1024, stdout, stderr  # ru_maxrss is in kilobytes


def frame_times(stderr):
    for line in stderr.splitlines():
        if line.startswith('{"frameTimes"'):
            return json.loads(line)["frameTimes"]
    sys.exit("bench: the game printed no frame-time report")


def summary(stdout):
    return json.loads(stdout.strip().splitlines()[-1])


def measure(extra):
    """The measured runs in one mode (`extra`: [] or ["--plain-pictures"])."""
    starts = []
    for _ in range(5):
        _, _, _, err = run_game(["--frames", "1", "--frame-times"] + extra)
        starts.append(frame_times(err)["firstDrawMs"])
    wall, plain_peak, out, _ = run_game(["--autoplay"] + extra)
    played = summary(out)
    _, _, out, err = run_game(["--autoplay", "--frame-times"] + extra)
    drawn = frame_times(err)
    levels = max(summary(out)["levelsCompleted"], 1)
    _, _, _, err = run_game(["--autoplay", "--frame-times", "--size", "1080x1920"] + extra)
    big = frame_times(err)
    return {
        "start": f"{statistics.median(starts):.0f} ms",
        "peak": f"{drawn['peakMemoryMB']:.0f} MB ({drawn['firstFrameMemoryMB']:.0f} MB after the first frame, "
                f"{(drawn['peakMemoryMB'] - drawn['firstFrameMemoryMB']) / levels:.0f} MB a level; textures at most "
                f"{drawn.get('peakTextureMB', 0):.0f} MB)",
        "peakBig": f"{big['peakMemoryMB']:.0f} MB (textures at most {big.get('peakTextureMB', 0):.0f} MB)",
        "peakPlain": f"{plain_peak:.0f} MB",
        "longest": f"{drawn['longestMs']:.1f} ms (frame {drawn['longestFrame']}), {drawn['over33Ms']} over 33 ms, "
                   f"median {drawn['p50Ms']:.1f} ms",
        "longestBig": f"{big['longestMs']:.1f} ms, {big['over33Ms']} over 33 ms, median {big['p50Ms']:.1f} ms",
        "speed": f"{played['frames'] * FRAME / wall:.0f}x real time ({played['frames']} frames in {wall:.2f} s)",
        "levels": levels,
    }


def game_figures():
    print("bench: the game's measured runs, with --plain-pictures and as it plays", file=sys.stderr)
    before, after = measure(["--plain-pictures"]), measure([])
    rows = [
        ("start-up to the first drawn frame (headless, warm; median of 5)", "start", "≤ 150 ms"),
        (f"peak memory, autoplay of every level ({after['levels']}) drawing every frame at 540x960", "peak",
         "≤ 150 MB, < 15 MB a level"),
        ("the same at 1080x1920", "peakBig", "≤ 150 MB"),
        ("the same without drawing", "peakPlain", "≤ 150 MB"),
        ("longest frame, autoplay drawing every frame at 540x960 (level load included)", "longest", "≤ 33 ms"),
        ("the same at 1080x1920", "longestBig", "≤ 33 ms"),
        ("headless autoplay without drawing", "speed", "≥ 100x"),
    ]
    return [(what, before[key], after[key], target) for what, key, target in rows]


def format_time(value, unit):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[unit]
    seconds = value * scale
    for name, factor in (("s", 1), ("ms", 1e-3), ("µs", 1e-6), ("ns", 1e-9)):
        if seconds >= factor or name == "ns":
            shown = seconds / factor
            return f"{shown:.3g} {name}" if shown < 100 else f"{shown:.0f} {name}"


def format_counter(value):
    return f"{value:.3g}" if abs(value) < 1000 else f"{value:,.0f}"


def table(game, benches):
    load = ", ".join(f"{x:.1f}" for x in os.getloadavg())
    lines = [
        "## Latest benchmark figures",
        "",
        f"Written by `scripts/bench` on {time.strftime('%Y-%m-%d')} (release build, headless, {os.cpu_count()} cores, "
        f"load average {load}; other builds share the machine, so times are upper bounds and ratios hold within one "
        "run). Targets from DESIGN.md section 10.",
        "",
        "The game's runs are measured twice in the same run: with `--plain-pictures` (every picture decoded",
        "whole from its SVG source when loaded, kept, and drawn whole; nothing skipped; nothing loaded ahead: the",
        "game as it drew before its pictures were compiled) and as the game plays now.",
        "",
        "| measured run of the game | with `--plain-pictures` | now | target |",
        "|---|---|---|---|",
    ]
    lines += [f"| {what} | {before} | {after} | {target} |" for what, before, after, target in game]
    lines += ["", "| benchmark | wall | CPU | counters |", "|---|---|---|---|"]
    for program, name, real, cpu, unit, label, extra in benches:
        counters = ", ".join(f"{k} {format_counter(v)}" for k, v in sorted(extra.items()))
        if label:
            counters = f"{counters}, {label}" if counters else label
        lines.append(f"| `{program}` {name} | {format_time(real, unit)} | {format_time(cpu, unit)} | {counters} |")
    return "\n".join(lines) + "\n"


def write_readme(text):
    with open("README.md", encoding="utf-8") as f:
        readme = f.read()
    pattern = re.compile(r"^## Latest benchmark figures\n.*?(?=^## |\Z)", re.S | re.M)
    if not pattern.search(readme):
        sys.exit("bench: README.md has no \"## Latest benchmark figures\" section")
    readme = pattern.sub(lambda _: text + "\n", readme, count=1).rstrip("\n") + "\n"
    with open("README.md", "w", encoding="utf-8") as f:
        f.write(readme)


def main():
    benches = run_benchmarks()
    game = game_figures()
    text = table(game, benches)
    print(text)
    if WRITE_README:
        write_readme(text)
        print("bench: README.md updated", file=sys.stderr)


if __name__ == "__main__":
    main()
