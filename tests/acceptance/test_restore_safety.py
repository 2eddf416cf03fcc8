"""还原数据 killed at spread moments, and a restore through a linked sub-folder: after the next start the
program folder is whole, the log says which state it holds, and nothing outside was written."""

import glob
import os
import signal
import subprocess
import threading
import time
import unittest

from station import (OPTION_TAB, PRODUCT, RESTORE_BUTTON, RESTORE_FILES, StationTestCase, wait_until,
                     write_station_file)

BACKUP_WINDOW = "任务备份与还原"
LOG = "【PLAYLOG】.txt"
OUTPUT = "station-output.txt"  # the harness's record of the station's output, beside the lists
FINISHED = "上次的还原数据中途停止，已完成还原"
ROLLED_BACK = "上次的还原数据中途停止，已撤销还原"
TRIALS = 20
LANES = 3  # stations killed side by side, each on its own display: every start shows its splash for 5 s
FILES = 2000  # in each backup


def top_level_lists(folder):
    """{name: bytes} of the *.ini and *.txt files directly in folder, the message log (and the harness's
    output) left out."""
    lists = {}
    for entry in os.scandir(folder):
        if entry.is_file() and entry.name.lower().endswith((".ini", ".txt")) and entry.name not in (LOG, OUTPUT):
            with open(entry.path, "rb") as f:
                lists[entry.name] = f.read()
    return lists


def read_log(folder):
    try:
        with open(os.path.join(folder, LOG), "rb") as f:
            return f.read().decode("gb18030")
    except FileNotFoundError:
        return ""


def staging_folders(home):
    return glob.glob(os.path.join(home, ".tollanix-restore-*"))


def count_files(folder):
    try:
        return sum(1 for e in os.scandir(folder) if e.is_file())
    except FileNotFoundError:
        return 0


def thread_state(path):
    try:
        with open(path) as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return "T"  # gone


def freeze(pid):
    """Stops the process and waits until each of its threads has stopped."""
    os.kill(pid, signal.SIGSTOP)
    wait_until(lambda: all(thread_state(f"/proc/{pid}/task/{t}/stat") in "tT" for t in os.listdir(f"/proc/{pid}/task")),
               5, step=0.0002)


class RestoreWatch:
    """How far a restore has come, read from its staging folder while the station stands still: every
    copy, move and removal is one step. The copies come first, then the marker; the old files go
    aside, the staged ones in, and the old ones are removed."""

    def __init__(self, home, old_files, backup_files, backup_top):
        self.home = home
        self.old, self.new, self.top = old_files, backup_files, backup_top
        self.total = backup_files + 2 * old_files + backup_top
        self.marked = False

    def phase_end(self, phase):
        """The fraction of the steps done when phase ends."""
        ends = {"staging": self.new, "aside": self.new + self.old, "moving in": self.new + self.old + self.top}
        return ends.get(phase, self.total) / self.total

    def where(self):
        """(phase, fraction of the steps done); phase None while no restore has begun."""
        stagings = staging_folders(self.home)
        marker = stagings and os.path.exists(os.path.join(stagings[0], "staged"))
        if not marker:
            if self.marked or not stagings:
                return ("cleanup", 1.0) if self.marked else (None, 0.0)
            new = os.path.join(stagings[0], "new")
            return "staging", (count_files(new) + count_files(os.path.join(new, "sub"))) / self.total
        self.marked = True
        staged_top = count_files(os.path.join(stagings[0], "new"))
        aside = count_files(os.path.join(stagings[0], "old"))
        if staged_top == self.top:
            return "aside", (self.new + aside) / self.total
        if staged_top > 0:
            return "moving in", (self.new + self.old + self.top - staged_top) / self.total
        return "cleanup", (self.new + self.old + self.top + self.old - aside) / self.total


class RestoreSafetyTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def setUp(self):
        super().setUp()
        self.station.control["播放窗口尺寸"] = {"PlayLeft": 1250, "PlayTop": 650, "PlayWidth": 100, "PlayHeight": 80}
        self.outside = self.station.path("../" + os.path.basename(self.station.home) + "-outside")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", self.outside]))

    def folder_outside(self, name):
        folder = os.path.realpath(f"{self.outside}/{name}")
        os.makedirs(folder)
        return folder

    def choose_backup(self, folder, backup):
        """The backup folder a folder's 【FILEBAK】.ini names, as if chosen there before."""
        write_station_file(folder, "【FILEBAK】.ini", f"{self.station.home}/\r\n{backup}/\r\n")

    def open_restore(self):
        """Brings up the console by a second start and opens the restore window; gives it."""
        console = self.show_console()
        self.click(console, OPTION_TAB, pause=0.3)
        self.click(console, RESTORE_BUTTON)
        window = wait_until(lambda: self.station.windows_named(BACKUP_WINDOW), 10)
        self.assertTrue(window, "the restore window did not open")
        return window[0]

    def restore_and_kill(self, watch, target):
        """Starts 还原文件, answers its warning with Yes and kills the station with SIGKILL once the restore
        has done target of its steps, letting it run a little at a time; gives where it was killed."""
        st = self.station
        window = self.open_restore()
        known = self.unnamed_dialogs(st)
        self.click_for_box(window, RESTORE_FILES, st, known)
        box = wait_until(lambda: self.new_boxes(st, known), 15)
        self.xdo("windowactivate", "--sync", box[0])
        time.sleep(0.3)
        pid = st.proc.pid
        freeze(pid)
        self.xdo("key", "Return")
        phase, done, run = None, 0.0, 0.002
        end = time.monotonic() + 60
        while done < target and time.monotonic() < end:
            os.kill(pid, signal.SIGCONT)
            time.sleep(run)
            freeze(pid)
            last_phase, (phase, now) = phase, watch.where()
            pace = (now - done) / run
            done = now
            # The next run goes half the way left to the target or to the end of the phase, at the pace
            # of the last run; a new phase (the moves run many times faster than the copies) is first
            # timed with a short run.
            way = min(target, watch.phase_end(phase)) - done
            run = 0.0005 if phase != last_phase else min(0.05, max(0.0002, 0.5 * way / pace if pace > 0 else 2 * run))
        os.kill(pid, signal.SIGKILL)
        st.proc.wait()
        return phase, done

    def prepare_kill_trials(self):
        """The station's own lists and two backups of FILES files each, which name each other as the
        next one to restore (so each restore changes the folder), all with a sub-folder; starts it."""
        st = self.station
        for i in range(FILES):
            write_station_file(st.home, f"list-{i:04}.ini", f"[s]\nstation={i}\n")
        os.makedirs(st.path("sub"))
        write_station_file(st.home, "sub/keep.ini", "[s]\nkept=station\n")
        backups = {"A": self.folder_outside("A"), "B": self.folder_outside("B")}
        self.choose_backup(st.home, backups["A"])
        st.start()
        for name, folder in backups.items():
            shift = 500 if name == "A" else 1000
            for i in range(shift, shift + FILES - 5):  # besides: settings, chosen folder, log, two in sub
                write_station_file(folder, f"list-{i:04}.ini", f"[s]\n{name}={i}\n")
            with open(st.path("【CONTROL】.ini"), "rb") as src, open(f"{folder}/【CONTROL】.ini", "wb") as dst:
                dst.write(src.read())
            self.choose_backup(folder, backups["B" if name == "A" else "A"])
            write_station_file(folder, LOG, f"[2026-01-01 08:00:00]备份{name}的记录\n")
            os.makedirs(f"{folder}/sub")
            write_station_file(folder, "sub/keep.ini", f"[s]\nkept={name}\n")
            write_station_file(folder, f"sub/add-{name}.ini", f"[s]\nadded={name}\n")

    def kill_trials(self, targets, phases):
        """One restore killed at each target fraction, each followed by a start that must find the folder
        whole and say so in its log; appends (phase, fraction) of each kill to phases."""
        st = self.station
        self.assertTrue(wait_until(lambda: st.windows_named(PRODUCT, only_visible=False), 30), "no console")
        added = set()
        for target in targets:
            before = top_level_lists(st.home)
            log_before = read_log(st.home)
            with open(st.path("【FILEBAK】.ini"), "rb") as f:
                backup = f.read().decode("gb18030").split("\r\n")[1].rstrip("/")
            restored = top_level_lists(backup)
            old_files = len(before) + 1 + (1 if log_before else 0)
            phase, done = self.restore_and_kill(RestoreWatch(st.home, old_files, FILES, len(restored) + 1), target)
            phases.append((phase, done))
            trace = f"killed while {phase} at {done:.3f} (aimed at {target:.3f})"

            st.proc = st.launch()
            self.assertTrue(wait_until(lambda: not staging_folders(st.home), 10), trace + ": staging left")
            after = top_level_lists(st.home)
            finished = after == restored
            differing = sorted(n for n in set(after) | set(before) if after.get(n) != before.get(n))
            self.assertTrue(finished or not differing, trace + f": the top level is not whole: {differing[:5]}")
            if finished:
                added.add("add-" + os.path.basename(backup) + ".ini")
            self.assertEqual(sorted(os.listdir(st.path("sub"))), sorted({"keep.ini"} | added), trace)
            with open(st.path("sub/keep.ini"), "rb") as f:
                self.assertEqual(f.read(), b"[s]\r\nkept=station\r\n", trace)
            # The line goes behind the lines of the log then in place: the backup's, or the station's own.
            line = FINISHED if finished else ROLLED_BACK
            kept = (read_log(backup) if finished else log_before).rstrip("\r\n")
            self.assertTrue(wait_until(lambda: line in read_log(st.home)[len(kept):], 30),
                            trace + f": no line {line!r} in the log")
            self.assertTrue(read_log(st.home).startswith(kept), trace + ": the log in place lost lines")

    def test_a_restore_killed_at_spread_moments_leaves_the_folder_whole(self):
        lanes = [self]
        for _ in range(LANES - 1):
            lane = type(self)(self._testMethodName)
            lane.setUp()
            self.addCleanup(lane.doCleanups)
            lanes.append(lane)
        for lane in lanes:
            lane.prepare_kill_trials()
        targets = [(trial + 0.5) / TRIALS for trial in range(TRIALS)]
        phases, failures = [], []

        def run(lane, share):
            try:
                lane.kill_trials(share, phases)
            except Exception as failure:  # raised again below, on the test's own thread
                failures.append(failure)
        threads = [threading.Thread(target=run, args=(lane, targets[i::LANES])) for i, lane in enumerate(lanes)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        if failures:
            raise failures[0]
        print("\nkilled at: " + ", ".join(f"{p} {d:.3f}" for p, d in sorted(phases, key=lambda p: p[1])))
        self.assertEqual({p for p, _ in phases}, {"staging", "aside", "moving in", "cleanup"})
        self.assertGreaterEqual(sum(1 for _, d in phases if 0.9 <= d < 1), 2, "not killed in the last tenth")

    def test_a_restore_writes_nothing_through_a_sub_folder_linked_elsewhere(self):
        st = self.station
        elsewhere = self.folder_outside("elsewhere")
        write_station_file(elsewhere, "there.ini", "[s]\nmine=elsewhere\n")
        os.symlink(elsewhere, st.path("sub"))
        write_station_file(st.home, "早操.ini", "[s]\nstation=1\n")
        backup = self.folder_outside("backup")
        write_station_file(backup, "早操.ini", "[s]\nbackup=1\n")
        write_station_file(backup, "晚间.ini", "[s]\nbackup=2\n")
        os.makedirs(f"{backup}/sub")
        write_station_file(backup, "sub/new.ini", "[s]\nbackup=3\n")
        write_station_file(backup, "sub/there.ini", "[s]\nbackup=4\n")

        def tree(folder):
            found = {}
            for root, _, names in os.walk(folder):
                for name in names:
                    with open(os.path.join(root, name), "rb") as f:
                        found[os.path.relpath(os.path.join(root, name), folder)] = f.read()
            return found
        elsewhere_before = tree(elsewhere)
        st.start()

        window = self.open_restore()
        known = self.unnamed_dialogs(st)
        self.choose_folder(st, window, known, backup, advice=False)
        self.click_for_box(window, RESTORE_FILES, st, known)
        self.answer_box(st, known)  # the warning, answered Yes
        self.answer_box(st, known)  # 已完成操作，退出软件！
        self.assertEqual(st.proc.wait(15), 0)

        self.assertEqual(tree(elsewhere), elsewhere_before, "a file was written through the link")
        self.assertTrue(os.path.islink(st.path("sub")))
        self.assertEqual(top_level_lists(st.home), top_level_lists(backup))
        log = read_log(st.home)
        for name in ("sub/new.ini", "sub/there.ini"):
            self.assertRegex(log, rf"还原数据时未还原：{name}（.*链接到.*以外")
        self.assertFalse(staging_folders(st.home))


if __name__ == "__main__":
    unittest.main()
