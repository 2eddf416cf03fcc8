#!/usr/bin/env python3
"""CPU of a 1080p H.264 video in the station's play window, against bare mpv, black-box.

A 1080p H.264 video (ffmpeg, libx264) with a sound track is played by the built
station, on its defaults, as a timed task in its play window under an Xvfb and a
PulseAudio null sink of its own; then, on the same display and sound server, by
bare mpv with --vo=x11, --vo=xv (when the display offers it) and --vo=gpu, each
in a borderless window of the play window's size and place. Each player's CPU
(user and system time of its process, in % of one core) is read over the same
stretch of the video, after a settling time; the X server's share is printed
beside it. Prints each figure and its ratio to the cheapest bare output; a
benchmark, not a test.

    python3 bench/videocpu_bench.py build-test/src/Tollanix [--rounds N]

Needs mpv's command-line player (scripts/install-deps.sh --bench).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "acceptance"))
import busyday  # noqa: E402
import soundserver  # noqa: E402
import station as harness  # noqa: E402

WINDOW = (100, 100, 960, 540)  # the play window: left, top, width, height
VIDEO_SECONDS = 30
SETTLE = 4   # seconds from the video's opening to the measurement
MEASURE = 15  # seconds measured
LEAD = 12    # seconds from the station's start to its task
BARE_OUTPUTS = ("x11", "xv", "gpu")
GOAL = 1.1


def cpu_seconds(pid):
    """User and system time of a process so far, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure(pid, server_pid, alive):
    """% of a core of pid and of the X server over MEASURE seconds; None when pid ended meanwhile."""
    start, server_start, began = cpu_seconds(pid), cpu_seconds(server_pid), time.monotonic()
    time.sleep(MEASURE)
    if not alive():
        return None
    wall = time.monotonic() - began
    return (100 * (cpu_seconds(pid) - start) / wall, 100 * (cpu_seconds(server_pid) - server_start) / wall)


def station_cpu(display, sound, video, server_pid):
    st = harness.Station(display, play_window=WINDOW)
    st.extra_env = sound.env()
    try:
        st.add_task("高清", [video], start_in=LEAD, length=VIDEO_SECONDS + 30)
        st.start()
        if not st.wait_for_open(video, LEAD + 30):
            raise RuntimeError("the station never opened the video; log:\n" + st.log())
        time.sleep(SETTLE)
        figure = measure(st.proc.pid, server_pid, st.alive)
        chosen = [line for line in st.output().splitlines() if line.startswith("video output:")]
        return figure, (chosen[0] if chosen else "")
    finally:
        st.close()


def bare_cpu(display, sound, video, output, server_pid):
    left, top, width, height = WINDOW
    env = display.env()
    env.update(sound.env())
    proc = subprocess.Popen(["mpv", "--no-config", "--really-quiet", "--osc=no", "--no-border",
                             f"--geometry={width}x{height}+{left}+{top}", f"--vo={output}", video],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not harness.wait_until(lambda: os.path.realpath(video) in harness.opened_files_of(proc.pid)
                                  or proc.poll() is not None, 20, step=0.05) or proc.poll() is not None:
            return None
        time.sleep(SETTLE)
        return measure(proc.pid, server_pid, lambda: proc.poll() is None)
    finally:
        harness.stop_process(proc, 5)


def xvideo_offered(display):
    if shutil.which("xdpyinfo") is None:
        return True  # mpv's own refusal tells
    out = subprocess.run(["xdpyinfo", "-display", display.name], capture_output=True, text=True).stdout
    return "XVideo" in out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--rounds", type=int, default=2, help="runs of each player, interleaved (default 2)")
    args = parser.parse_args()
    harness.BINARY = os.path.abspath(args.binary)
    missing = harness.tools_missing() + [t for t in ("mpv", "pulseaudio", "pacat", "pactl") if not shutil.which(t)]
    if missing:
        sys.exit("needs " + ", ".join(missing) + " (scripts/install-deps.sh --bench)")

    media = tempfile.mkdtemp(prefix="tollanix-videocpu.")
    video = busyday.make_hd_video(os.path.join(media, "hd1080.mp4"), VIDEO_SECONDS)
    figures = {"station": []}
    with harness.Display() as display, soundserver.SoundServer(record=False) as sound:
        server_pid = harness.lock_pid(int(display.name[1:]))
        outputs = [o for o in BARE_OUTPUTS if o != "xv" or xvideo_offered(display)]
        chosen = ""
        for _ in range(args.rounds):
            figure, chosen = station_cpu(display, sound, video, server_pid)
            figures["station"].append(figure)
            for output in outputs:
                figures.setdefault(output, []).append(bare_cpu(display, sound, video, output, server_pid))
    shutil.rmtree(media, ignore_errors=True)

    def mean(values, index):
        seen = [v[index] for v in values if v is not None]
        return statistics.mean(seen) if seen else None

    bare = {o: mean(figures.get(o, []), 0) for o in BARE_OUTPUTS}
    available = {o: v for o, v in bare.items() if v is not None}
    cheapest = min(available, key=available.get) if available else None
    print(f"1080p H.264 video, {WINDOW[2]}x{WINDOW[3]} window, CPU in % of one core over {MEASURE} s, "
          f"mean of {args.rounds} rounds (the X server's share beside):")
    print(f"  ({chosen or 'the station did not log its output choice'})")
    for name in ("station",) + BARE_OUTPUTS:
        player = mean(figures.get(name, []), 0)
        label = "station" if name == "station" else f"mpv --vo={name}"
        if player is None:
            print(f"  {label:14s}  not available" if name != "station" else "  station         ended early")
            continue
        ratio = f"{player / available[cheapest]:.2f} x the cheapest" if cheapest else ""
        print(f"  {label:14s} {player:6.1f} %   X server {mean(figures[name], 1):5.1f} %   {ratio}")
    if cheapest and mean(figures["station"], 0) is not None:
        ratio = mean(figures["station"], 0) / available[cheapest]
        print(f"  ratio station / mpv --vo={cheapest}: {ratio:.2f} (goal at most {GOAL})")


if __name__ == "__main__":
    main()
