#!/usr/bin/env python3
"""Start-up to the console loaded with 20,000 media tasks against one, black-box.

The built station is started as an operator starts it, under an Xvfb of its
own, each run on a fresh program folder whose 【SONG】.ini (GB18030, CR LF, as
the station writes it: FileInfo1..n by start time, Index set) holds either
20,000 tasks of varied start and end times, day rules (every day, weekdays, a
date), play modes, volumes and on or off, or one task. Most tasks have their
play-list file in the folder, some have none, as an operator's folder has it.
No task starts or ends within half an hour of the run, so no medium is opened
meanwhile. Runs of the two folders alternate. Each run is timed from the
process's start to its line "loaded tray=..." (TOLLANIX_TEST_HOOKS=1), which
the station prints once its start-up steps are done: the task list read, the
grid's model holding every task and today's records, from which the task
clock plans each tick, built. The clock's first plan comes at its first
tick, after this point, and is a search in those records. Prints the median
of each, the ratio of the medians and the goal; a benchmark, not a test.
With --without-index the large list's tasks have no Index key, as a list
written by hand or by another program may have them, so each start also
writes every Index back.

    python3 bench/startup_blackbox_bench.py build-test/src/Tollanix [--runs N] [--tasks N] [--without-index]
"""

import argparse
import datetime
import os
import random
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "acceptance"))
import station as harness  # noqa: E402

GOAL = 1.15
QUIET = 30 * 60  # seconds around the run's time of day in which no task starts or ends
NAMES = ("早间新闻", "课间操", "眼保健操", "午间音乐", "下课铃", "晚间广播", "英语听力", "升旗仪式", "背景音乐", "通知")
WEEKDAYS = "一二三四五六日"


def clock_text(second):
    return f"{second // 3600:02d}:{second % 3600 // 60:02d}:{second % 60:02d}"


def day_rule(rng):
    pick = rng.random()
    if pick < 0.5:
        return "每天"
    if pick < 0.85:
        return "".join(d for d in WEEKDAYS if rng.random() < 0.5) or "一"
    day = datetime.date.today() + datetime.timedelta(days=rng.randint(-30, 60))
    return f"指定 {day:%Y-%m-%d}"


def task_times(rng, count):
    """count (start, end) seconds of the day, by start, none within QUIET of now."""
    now = datetime.datetime.now()
    now_second = now.hour * 3600 + now.minute * 60 + now.second

    def quiet(second):
        return min(abs(second - now_second), 86400 - abs(second - now_second)) < QUIET
    times = []
    while len(times) < count:
        start = rng.randrange(0, 86400 - 60)
        end = min(86399, start + rng.randint(60, 3600))
        if not quiet(start) and not quiet(end) and not (start < now_second < end):
            times.append((start, end))
    return sorted(times)


def make_folder(folder, count, seed=31, index=True):
    """A program folder holding a task list of count tasks (with their Index keys unless told) and most of
    their play-list files."""
    rng = random.Random(seed)
    song = []
    for n, (start, end) in enumerate(task_times(rng, count), 1):
        name = f"{rng.choice(NAMES)}{n}"
        song.append(f"[FileInfo{n}]\nName={name}\nTime={clock_text(start)}\nDuration={clock_text(end)}\n"
                    f"Type={rng.randint(0, 100)}\nDevice={day_rule(rng)}\nRecurrence={rng.choice(('顺序', '循环', '随机'))}\n"
                    f"Remind={'开' if rng.random() < 0.8 else '关'}\n" + (f"Index={n}\n" if index else ""))
        if rng.random() < 0.85:
            media = [f"/srv/media/{name}-{k}.mp3" for k in range(rng.randint(1, 5))]
            lst = f"[多媒体文件数量]\n数量={len(media)}\n图片总数量=0\n[歌曲]\n"
            lst += "".join(f"歌曲名称{k}={m}\n" for k, m in enumerate(media)) + "[图片]\n"
            harness.write_station_file(folder, f"{name}.ini", lst)
    harness.write_station_file(folder, "【SONG】.ini", "".join(song))


def fill(st, template):
    """The template's files in the station's fresh folder: the task list copied, since the station may write
    it; the play-list files linked, since a start-up only reads them."""
    for name in os.listdir(template):
        source, target = os.path.join(template, name), st.path(name)
        if name == "【SONG】.ini":
            shutil.copyfile(source, target)
        else:
            os.link(source, target)


def one_start(display, template, timeout=60):
    """Milliseconds from the process's start to its load reported; None when it never came."""
    st = harness.Station(display)
    st.extra_env = {"TOLLANIX_TEST_HOOKS": "1"}
    try:
        fill(st, template)
        began = time.monotonic()
        st.start()  # writes the control file only: the task list is already in the folder
        end = began + timeout
        while time.monotonic() < end and st.alive():
            if "loaded tray=" in st.output():
                return (time.monotonic() - began) * 1000
            time.sleep(0.002)
        return None
    finally:
        st.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=7, help="starts of each folder")
    parser.add_argument("--tasks", type=int, default=20000, help="tasks of the large folder")
    parser.add_argument("--without-index", action="store_true", help="the large folder's tasks lack Index")
    options = parser.parse_args()
    harness.BINARY = os.path.abspath(options.binary)
    missing = [t for t in ("Xvfb",) if shutil.which(t) is None]
    if missing:
        sys.exit("needs " + ", ".join(missing))

    templates = tempfile.mkdtemp(prefix="tollanix-startup-bench.")
    try:
        large, single = os.path.join(templates, "large"), os.path.join(templates, "single")
        os.makedirs(large)
        os.makedirs(single)
        make_folder(large, options.tasks, index=not options.without_index)
        make_folder(single, 1)
        times = {large: [], single: []}
        with harness.Display() as display:
            one_start(display, single)  # the libraries and fonts in the page cache for both
            for _ in range(options.runs):
                for template in (single, large):
                    ms = one_start(display, template)
                    if ms is None:
                        sys.exit(f"a start with {template} never reported its load")
                    times[template].append(ms)
    finally:
        shutil.rmtree(templates, ignore_errors=True)

    big, one = statistics.median(times[large]), statistics.median(times[single])
    print(f"start to console loaded, {options.runs} runs each, alternating:")
    large_label = f"{options.tasks} tasks" + (" without Index" if options.without_index else "")
    for label, template in ((large_label, large), ("1 task", single)):
        values = times[template]
        print(f"  {label:>26}: median {statistics.median(values):6.0f} ms "
              f"(min {min(values):.0f}, max {max(values):.0f})")
    print(f"  ratio of the medians: {big / one:.2f} (goal: at most {GOAL})")


if __name__ == "__main__":
    main()
