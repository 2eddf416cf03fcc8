#!/usr/bin/env python3
"""Soak benchmark of the built station: does a busy day stay flat?

The busy station runs every activity at once (a media task looping 5-second audio items with a 1080p
video after every 30 of them, its pictures switching every 5 s, a speech after every 30 speech-free
seconds, a caption scrolling), on its defaults under an Xvfb and a PulseAudio null sink of its own.
Beside it, at the same time, one station runs each activity alone. Every station's RSS, threads, open
files and X windows are sampled; after the warm-up each is printed with the slope of a least-squares
line through its RSS (MB an hour), read between videos, and what it played. The exit status is 1 when the busy station grows
more than 5 MB an hour after the warm-up, or any station dies.

    bench/soak.py BUILD/src/Tollanix            # two hours, 10 minutes of warm-up
    bench/soak.py BUILD/src/Tollanix --short    # 15 minutes, 5 of warm-up
    bench/soak.py BUILD/src/Tollanix --only busy --env MALLOC_ARENA_MAX=2
"""

import argparse
import contextlib
import os
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "acceptance"))
import busyday  # noqa: E402
import station as harness  # noqa: E402

LIMIT_MB_PER_HOUR = 5.0


def report(name, busy):
    kept = busy.after(busy.warmup)
    if len(kept) < 2:
        print(f"{name}: too few samples after the warm-up")
        return None
    (t0, first), (t1, last) = kept[0], kept[-1]
    # A video's frames lift the memory while it plays: the growth is read between videos.
    quiet = busy.between_videos(busy.warmup)
    if len(quiet) < 2:  # a station that plays nothing but video
        quiet = kept
    slope = busyday.slope_per_hour([(t, s["rss"]) for t, s in quiet])
    all_samples = busyday.slope_per_hour([(t, s["rss"]) for t, s in kept])
    anon = busyday.slope_per_hour([(t, s["anon"]) for t, s in quiet])
    counts = ", ".join(f"{k} {v}" for k, v in busy.watcher.counts().items() if v or k != "caption passes")
    print(f"{name}: {len(kept)} samples over {(t1 - t0) / 60:.1f} min after {busy.warmup / 60:.0f} min warm-up")
    print(f"  RSS      {first['rss']:8.1f} -> {last['rss']:8.1f} MB   slope {slope:+8.2f} MB/h between videos "
          f"({len(quiet)} samples), {all_samples:+.2f} MB/h in all   peak {last['hwm']:.1f} MB")
    print(f"  RssAnon  {first['anon']:8.1f} -> {last['anon']:8.1f} MB   slope {anon:+8.2f} MB/h between videos")
    for key in ("threads", "fds", "x windows"):
        values = [s[key] for _, s in kept]
        print(f"  {key:9s}{first[key]:8d} -> {last[key]:8d}   min {min(values)} max {max(values)}")
    print(f"  played   {counts}")
    return slope


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--short", action="store_true", help="15 minutes with 5 of warm-up")
    parser.add_argument("--minutes", type=float, help="length of the run (default 120)")
    parser.add_argument("--warmup-minutes", type=float, help="minutes left out before the slope (default 10)")
    parser.add_argument("--sample-seconds", type=float, default=30)
    parser.add_argument("--only", choices=("busy",) + busyday.ACTIVITIES, action="append",
                        help="run only these stations (repeatable)")
    parser.add_argument("--env", action="append", default=[], metavar="KEY=VALUE",
                        help="put this into every station's environment, to compare allocators say")
    args = parser.parse_args()
    # Stopped early, the stations, displays and sound servers are still ended.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    minutes = args.minutes or (15 if args.short else 120)
    warmup = args.warmup_minutes if args.warmup_minutes is not None else (5 if args.short else 10)
    harness.BINARY = os.path.abspath(args.binary)
    extra = dict(item.split("=", 1) for item in args.env)

    names = args.only or ["busy", *busyday.ACTIVITIES]
    media = tempfile.mkdtemp(prefix="tollanix-soak-media.")
    with contextlib.ExitStack() as stack:
        stations = {}
        for name in names:
            busy = busyday.BusyStation(busyday.ACTIVITIES if name == "busy" else (name,), media_dir=media,
                                       extra_env=extra)
            busy.warmup = warmup * 60
            stations[name] = stack.enter_context(busy)
        began = time.monotonic()
        died = []
        while time.monotonic() - began < minutes * 60 and not died:
            time.sleep(args.sample_seconds)
            line = []
            for name, busy in stations.items():
                if not busy.station.alive():
                    died.append(name)
                    continue
                s = busy.sample()
                line.append(f"{name} {s['rss']:.0f}MB/{s['threads']}t")
            print(f"{(time.monotonic() - began) / 60:6.1f} min  " + "  ".join(line), flush=True)
        print()
        slopes = {name: report(name, busy) for name, busy in stations.items()}
    for name in died:
        print(f"{name}: the station ended early")
    busy_slope = slopes.get("busy")
    if busy_slope is not None:
        verdict = "within" if busy_slope <= LIMIT_MB_PER_HOUR else "over"
        print(f"\nbusy station: {busy_slope:+.2f} MB/h, {verdict} the limit of {LIMIT_MB_PER_HOUR} MB/h")
    failed = died or (busy_slope is not None and busy_slope > LIMIT_MB_PER_HOUR) or None in slopes.values()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
