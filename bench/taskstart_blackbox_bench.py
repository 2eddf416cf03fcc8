#!/usr/bin/env python3
"""From a task's wall-clock second to the station opening its medium, black-box.

The built station runs under its own Xvfb on a fresh program folder with 20
timed tasks, six seconds apart, each with a sound file of its own. For each
task the time from the task's second to the moment the station's process has
the file open (seen in /proc/PID/fd) is measured. Side by side, in the same
run, a fresh "mpv --no-config --ao=null --vo=null" is spawned at a whole
second between two tasks, as a cron job would, and timed to its own opening
of a file. Prints median and maximum of both; a benchmark, not a test.

Needs mpv's command-line player (Debian's mpv package) for the side-by-side
figure, besides what the acceptance tests need.

    python3 bench/taskstart_blackbox_bench.py build-test/src/Tollanix [--player-override]

--player-override starts the station with TOLLANIX_MPV_AO=null, for a build
whose player cannot play without a sound device.
"""

import datetime
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "acceptance"))
import station as harness  # noqa: E402

TASKS = 20
SPACING = 6  # seconds from one task to the next
LEAD = 12    # seconds from the station's start to the first task


def wait_for_open(pid, path, timeout):
    """The wall-clock time at which pid was first seen with path open, or None."""
    end = time.time() + timeout
    while time.time() < end:
        if path in harness.opened_files_of(pid):
            return time.time()
    return None


def sleep_until(when):
    """Sleeps to just before the wall-clock time, then spins to it."""
    while True:
        left = when - time.time()
        if left <= 0:
            return
        time.sleep(left - 0.002 if left > 0.003 else 0)


class BenchStation(harness.Station):
    """The harness's station, optionally with the null audio output forced."""

    def __init__(self, display, null_audio):
        super().__init__(display)
        self.null_audio = null_audio

    def launch(self, *args):
        if not self.null_audio:
            return super().launch(*args)
        env = self.display.env()
        env.update({"TOLLANIX_HOME": self.home, "XDG_CONFIG_HOME": self.config, "HOME": self.home,
                    "TOLLANIX_MPV_AO": "null"})
        env.pop("QT_QPA_PLATFORM", None)
        out = open(self.path("station-output.txt"), "ab")
        return subprocess.Popen([harness.BINARY, *args], env=env, stdout=out, stderr=subprocess.STDOUT)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if not args:
        sys.exit(__doc__)
    harness.BINARY = os.path.abspath(args[0])
    override = "--player-override" in sys.argv
    if shutil.which("mpv") is None:
        sys.exit("needs mpv's command-line player (apt-get install mpv)")

    with harness.Display() as display:
        st = BenchStation(display, override)
        try:
            media = [harness.make_tone(st.path(f"铃{k}.wav"), seconds=1.0) for k in range(TASKS)]
            cron_media = [harness.make_tone(st.path(f"cron{k}.wav"), seconds=1.0) for k in range(TASKS)]
            first = (datetime.datetime.now() + datetime.timedelta(seconds=LEAD)).replace(microsecond=0)
            seconds = []
            for k in range(TASKS):
                start = first + datetime.timedelta(seconds=k * SPACING)
                st._tasks.append((f"铃{k}", start, start + datetime.timedelta(seconds=2), [media[k]], [], 60, None))
                seconds.append(start.timestamp())
            st.start()

            station_ms, cron_ms = [], []
            for k in range(TASKS):
                sleep_until(seconds[k] - 0.3)
                opened = wait_for_open(st.proc.pid, os.path.realpath(media[k]), 3.3)
                station_ms.append(None if opened is None else (opened - seconds[k]) * 1000)

                cron_second = seconds[k] + 4
                sleep_until(cron_second)
                mpv = subprocess.Popen(["mpv", "--no-config", "--ao=null", "--vo=null", cron_media[k]],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                opened = wait_for_open(mpv.pid, os.path.realpath(cron_media[k]), 1.5)
                cron_ms.append(None if opened is None else (opened - cron_second) * 1000)
                mpv.kill()
                mpv.wait()
            alive = st.alive()
        finally:
            log = st.log()
            st.close()

    def summary(values):
        seen = [v for v in values if v is not None]
        if not seen:
            return "never opened"
        missed = len(values) - len(seen)
        return (f"median {statistics.median(seen):6.1f} ms, min {min(seen):6.1f} ms, max {max(seen):6.1f} ms"
                + (f", {missed} never opened" if missed else ""))

    how = "with TOLLANIX_MPV_AO=null" if override else "on the machine's defaults"
    print(f"task second to medium opened, {TASKS} tasks, the station {how}:")
    print(f"  station:                        {summary(station_ms)}   (targets: median under 30 ms, max under 100 ms)")
    print(f"  fresh mpv spawned at the second: {summary(cron_ms)}")
    if not alive:
        print("the station ended during the run; its log:\n" + log)


if __name__ == "__main__":
    main()
