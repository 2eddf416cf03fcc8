#!/usr/bin/env python3
"""Soak benchmark of the built station: does it stay flat over a long run?

Two runs of the real executable, offscreen with the null audio output, each on a
fresh program folder:
- play: one task that loops two 1-second WAVs for --play-minutes;
- idle: 2,000 tasks that are not due, for --idle-minutes.
RSS, open file descriptors and threads are sampled every --sample-seconds. After
the warm-up, the figures printed are the first and last sample and the slope of
a least-squares line through the samples (RSS in MB an hour).

    bench/soak.py BUILD/src/Tollanix                      # 60 + 30 minutes
    bench/soak.py BUILD/src/Tollanix --play-minutes 12 --idle-minutes 12 --warmup-minutes 2
"""

import argparse
import datetime
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time


def write_station_file(folder, name, text):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("gb18030"))


def make_tone(path, seconds, freq, rate=16000):
    data = b"".join(struct.pack("<h", int(6000 * math.sin(2 * math.pi * freq * i / rate)))
                    for i in range(int(rate * seconds)))
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
                struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) + b"data" +
                struct.pack("<I", len(data)) + data)


def task(number, name, start, end):
    return (f"[FileInfo{number}]\nName={name}\nTime={start}\nDuration={end}\nType=60\nDevice=每天\n"
            f"Recurrence=循环\nRemind=开\nIndex={number}\n")


def play_folder(home):
    a, b = os.path.join(home, "a.wav"), os.path.join(home, "b.wav")
    make_tone(a, 1.0, 440)
    make_tone(b, 1.0, 660)
    start = (datetime.datetime.now() + datetime.timedelta(seconds=8)).strftime("%H:%M:%S")
    write_station_file(home, "【SONG】.ini", task(1, "循环", start, "23:59:59"))
    write_station_file(home, "循环.ini", f"[多媒体文件数量]\n数量=2\n图片总数量=0\n[歌曲]\n歌曲名称0={a}\n歌曲名称1={b}\n")


def idle_folder(home):
    # Tasks on a weekday that is not today never come due.
    weekday = "一二三四五六日"[(datetime.date.today().weekday() + 1) % 7]
    song = "".join(task(n, f"任务{n}", f"{(n // 60) % 24:02d}:{n % 60:02d}:00",
                        f"{(n // 60) % 24:02d}:{n % 60:02d}:30").replace("Device=每天", f"Device={weekday}")
                   for n in range(1, 2001))
    write_station_file(home, "【SONG】.ini", song)


def sample(pid):
    with open(f"/proc/{pid}/status") as f:
        status = dict(line.split(":", 1) for line in f if ":" in line)
    rss_mb = int(status["VmRSS"].split()[0]) / 1024
    threads = int(status["Threads"])
    fds = len(os.listdir(f"/proc/{pid}/fd"))
    return rss_mb, fds, threads


def slope_per_hour(points):
    """Least-squares slope of (seconds, value) points, per hour."""
    n = len(points)
    if n < 2:
        return 0.0
    mx = sum(t for t, _ in points) / n
    my = sum(v for _, v in points) / n
    den = sum((t - mx) ** 2 for t, _ in points)
    return 3600 * sum((t - mx) * (v - my) for t, v in points) / den if den else 0.0


def soak(binary, name, prepare, minutes, warmup_minutes, every):
    home = tempfile.mkdtemp(prefix=f"tollanix-soak-{name}.")
    prepare(home)
    env = dict(os.environ, TOLLANIX_HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               QT_QPA_PLATFORM="offscreen", TOLLANIX_MPV_AO="null", TOLLANIX_MPV_VO="null")
    proc = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    began = time.monotonic()
    samples = []
    try:
        while time.monotonic() - began < minutes * 60:
            time.sleep(every)
            if proc.poll() is not None:
                print(f"{name}: the station ended early with status {proc.returncode}")
                return False
            elapsed = time.monotonic() - began
            rss, fds, threads = sample(proc.pid)
            samples.append((elapsed, rss, fds, threads))
            print(f"  {name} {elapsed / 60:6.1f} min  RSS {rss:8.2f} MB  fds {fds:3d}  threads {threads:3d}", flush=True)
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(15)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        shutil.rmtree(home, ignore_errors=True)
    kept = [s for s in samples if s[0] >= warmup_minutes * 60]
    if len(kept) < 2:
        print(f"{name}: too few samples after the warm-up")
        return False
    first, last = kept[0], kept[-1]
    print(f"{name}: after {warmup_minutes} min warm-up, {len(kept)} samples over {(last[0] - first[0]) / 60:.1f} min")
    print(f"  RSS     {first[1]:8.2f} -> {last[1]:8.2f} MB, slope {slope_per_hour([(s[0], s[1]) for s in kept]):+.3f} MB/h")
    print(f"  fds     {first[2]:8d} -> {last[2]:8d}, slope {slope_per_hour([(s[0], s[2]) for s in kept]):+.3f} /h")
    print(f"  threads {first[3]:8d} -> {last[3]:8d}, slope {slope_per_hour([(s[0], s[3]) for s in kept]):+.3f} /h")
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--play-minutes", type=float, default=60)
    parser.add_argument("--idle-minutes", type=float, default=30)
    parser.add_argument("--warmup-minutes", type=float, default=10)
    parser.add_argument("--sample-seconds", type=float, default=60)
    args = parser.parse_args()
    ok = True
    if args.play_minutes > 0:
        ok &= soak(args.binary, "play", play_folder, args.play_minutes, args.warmup_minutes, args.sample_seconds)
    if args.idle_minutes > 0:
        ok &= soak(args.binary, "idle", idle_folder, args.idle_minutes, args.warmup_minutes, args.sample_seconds)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
