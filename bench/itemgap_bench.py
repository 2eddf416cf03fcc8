#!/usr/bin/env python3
"""Silence between two items of a play list, heard on a sound server, black-box.

The built station runs on its defaults under an Xvfb and a PulseAudio null sink
of its own, with one timed task whose list holds ITEMS tone files of 5 s played
in order. A recorder on the sink hears everything; the silence between the end
of one tone and the start of the next is each gap. The anchor is the list's own
next-item step, which waits 1 s after an item has stopped. Prints the gaps'
median, minimum and maximum, the anchor and the ratio of the largest gap to it;
a benchmark, not a test.

    python3 bench/itemgap_bench.py build-test/src/Tollanix [--null-audio]

--null-audio starts the station with TOLLANIX_MPV_AO=null as well, and reports
the gaps it leaves between the moments it opens each file.
"""

import argparse
import os
import shutil
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "acceptance"))
import soundserver  # noqa: E402
import station as harness  # noqa: E402

ITEMS = 8
ITEM_SECONDS = 5.0
LEAD = 12  # seconds from the station's start to the task
NEXT_ITEM_STEP = 1.0  # the list's own wait after an item stops
GOAL = 1.1


def play_list(display, sound, extra_env):
    """Runs one station through the list; gives the moments (monotonic) each file was first seen open."""
    st = harness.Station(display)
    st.extra_env = dict(sound.env() if sound else {}, **extra_env)
    try:
        media = [harness.make_tone(st.path(f"item{k}.wav"), seconds=ITEM_SECONDS, freq=330 + 110 * k)
                 for k in range(ITEMS)]
        st.add_task("逐首", media, start_in=LEAD, length=int(ITEMS * (ITEM_SECONDS + 4) + 30))
        st.start()
        opened = []
        for path in media:
            if not st.wait_for_open(path, LEAD + 30 if not opened else ITEM_SECONDS + 10):
                raise RuntimeError(f"{os.path.basename(path)} never opened; log:\n{st.log()}")
            opened.append(time.monotonic())
        time.sleep(ITEM_SECONDS + 1)
        if not st.alive():
            raise RuntimeError("the station ended during the run")
        return opened
    finally:
        st.close()


def summary(values):
    return (f"median {statistics.median(values):.3f} s, min {min(values):.3f} s, max {max(values):.3f} s "
            f"over {len(values)} gaps")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--null-audio", action="store_true")
    parser.add_argument("--env", action="append", default=[], metavar="KEY=VALUE",
                        help="put this into the station's environment")
    args = parser.parse_args()
    harness.BINARY = os.path.abspath(args.binary)
    missing = harness.tools_missing() + [t for t in ("pulseaudio", "parec", "pacat", "pactl") if not shutil.which(t)]
    if missing:
        sys.exit("needs " + ", ".join(missing))

    extra = dict(item.split("=", 1) for item in args.env)

    with harness.Display() as display, soundserver.SoundServer() as sound:
        began = sound.heard_until()
        play_list(display, sound, extra)
        spans = sound.sounding(began, sound.heard_until())
        gaps = soundserver.SoundServer.silences(spans)
        if len(gaps) != ITEMS - 1:
            sys.exit(f"heard {len(gaps) + 1} sounds, not {ITEMS}: {spans}")
        print(f"silence between two items of a list, {ITEMS} items of {ITEM_SECONDS:.0f} s, on a sound server:")
        print(f"  station: {summary(gaps)}")
        print(f"  anchor:  the list's next-item step, {NEXT_ITEM_STEP:.3f} s after a stop")
        print(f"  ratio:   {max(gaps) / NEXT_ITEM_STEP:.2f} (largest gap), "
              f"{statistics.median(gaps) / NEXT_ITEM_STEP:.2f} (median); goal at most {GOAL / NEXT_ITEM_STEP:.2f}")
        if args.null_audio:
            opened = play_list(display, None, dict(extra, TOLLANIX_MPV_AO="null"))
            starts = [b - a - ITEM_SECONDS for a, b in zip(opened, opened[1:])]
            print(f"  with the null output, opening to opening less {ITEM_SECONDS:.0f} s: {summary(starts)}")


if __name__ == "__main__":
    main()
