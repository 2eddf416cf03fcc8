#!/usr/bin/env python3
"""Start-up time and idle CPU of the whole station, black-box, by task count.

For 1, 2,000 and 20,000 timed tasks of today (none due while it measures), the
built station runs offscreen on a fresh program folder: the time from its start
to the console reporting its load (the median of five starts), then the CPU
time it uses over 60 seconds of idling, as a share of one core. Prints the
figures; a benchmark, not a test.

    python3 bench/station_idle_bench.py build-test/src/Tollanix [seconds]
"""

import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "acceptance"))
from station import write_station_file  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def song_list(count):
    """count tasks spread over the day, none in the ten minutes from now."""
    now = datetime.datetime.now()
    quiet_from = now.hour * 3600 + now.minute * 60 + now.second
    free = [s for s in range(86400) if (s - quiet_from) % 86400 > 600]
    step = len(free) / count
    text = ""
    for i in range(count):
        start = free[int(i * step)]
        end = (start + 2) % 86400
        text += (f"[FileInfo{i + 1}]\nName=铃{i + 1}\nTime={start // 3600:02}:{start // 60 % 60:02}:{start % 60:02}\n"
                 f"Duration={end // 3600:02}:{end // 60 % 60:02}:{end % 60:02}\nType=60\nDevice=每天\n"
                 f"Recurrence=顺序\nRemind=开\nIndex={i + 1}\n")
    return text


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def start(binary, home):
    """Starts the station on home; gives the process and the seconds to its load."""
    env = dict(os.environ)
    env.update({"TOLLANIX_HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "QT_QPA_PLATFORM": "offscreen", "TOLLANIX_TEST_HOOKS": "1"})
    started = time.monotonic()
    proc = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = proc.stdout.readline()
    loaded = time.monotonic() - started
    if b"loaded" not in line:
        proc.kill()
        proc.wait()
        raise RuntimeError("the station never reported its load")
    return proc, loaded


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    proc.wait(10)


def run(binary, count, idle_seconds, starts=5):
    home = tempfile.mkdtemp(prefix="tollanix-idle.")
    try:
        write_station_file(home, "【SONG】.ini", song_list(count))
        times = []
        for _ in range(starts - 1):
            proc, loaded = start(binary, home)
            times.append(loaded)
            stop(proc)
        proc, loaded = start(binary, home)
        times.append(loaded)
        time.sleep(3)  # the start delay brings the play window up
        before, t0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(idle_seconds)
        used, wall = cpu_seconds(proc.pid) - before, time.monotonic() - t0
        stop(proc)
        return sorted(times)[len(times) // 2], 100.0 * used / wall
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    idle_seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60.0
    results = {}
    for count in (1, 2000, 20000):
        results[count] = run(binary, count, idle_seconds)
        loaded, cpu = results[count]
        print(f"{count:>6} tasks: start to console loaded {loaded * 1000:6.0f} ms, "
              f"idle CPU over {idle_seconds:.0f} s {cpu:.3f} % of one core", flush=True)
    print(f"idle CPU, 20,000 tasks against 1 task: {results[20000][1] - results[1][1]:+.3f} percentage points "
          f"(targets: each under 0.3 %, difference within 0.1)")
    print(f"start-up, 20,000 tasks {results[20000][0] * 1000:.0f} ms beside 1 task {results[1][0] * 1000:.0f} ms "
          f"(target under 1200 ms)")


if __name__ == "__main__":
    main()
