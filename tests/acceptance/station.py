"""Runs the built station black-box, as an operator would, for the acceptance tests.

Each run gets its own Xvfb (and openbox when asked), a fresh program folder and
media made here. The station is started with the machine's defaults: no test
switch and no player override. What the tests look at is what an operator sees:
the message log, the files the process opens, the windows on the screen and
their pixels, the process's life and its exit status.
"""

import ctypes
import ctypes.util
import datetime
import math
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest

BINARY = os.environ.get("TOLLANIX_BINARY", "")
# The station under test is the sanitizer build: slower, and its allocator keeps freed memory on purpose.
SANITIZED = os.environ.get("TOLLANIX_SANITIZED") == "1"
PRODUCT = "澜岱多媒体定时播放系统"  # the console's title
SPLASH = "提示信息"
# Places inside the console (1024 x 667) and the backup window, from their top-left corners.
OPTION_TAB = (536, 56)
BACKUP_BUTTON = (529, 278)
RESTORE_BUTTON = (615, 278)
CHOOSE_FOLDER = (60, 67)
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
BACKUP_FILES = (168, 67)
RESTORE_FILES = (276, 67)


def tools_missing():
    """The programs the acceptance tests need that this machine lacks."""
    return [t for t in ("Xvfb", "ffmpeg", "import", "convert", "xwininfo", "openbox", "xdotool")
            if shutil.which(t) is None]


def skip_unless_runnable(test_case):
    missing = tools_missing()
    if missing:
        raise unittest.SkipTest("needs " + ", ".join(missing))
    if not BINARY or not os.access(BINARY, os.X_OK):
        raise unittest.SkipTest("TOLLANIX_BINARY names no built station")


def stop_process(proc, grace):
    """Ends a helper process: SIGTERM, then SIGKILL when it has not gone within grace seconds."""
    if proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def wait_until(predicate, timeout, step=0.1):
    """Polls predicate until it gives a true value or the timeout (s) passes."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= end:
            return value
        time.sleep(step)


def lock_pid(number):
    """The process id the lock of X display number holds, None without one."""
    try:
        with open(f"/tmp/.X{number}-lock") as f:
            return int(f.read().strip())
    except (OSError, ValueError):
        return None


class Display:
    """An Xvfb of its own, optionally with the openbox window manager."""

    def __init__(self, width=1920, height=1080, window_manager=False):
        self.size = (width, height)
        self.window_manager = window_manager
        self.name = None
        self._procs = []

    def __enter__(self):
        for number in range(140, 400):
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            proc = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
                                     "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # Ours once its lock names it: a display another test started at the same moment has a
            # socket too, and this server then leaves.
            if wait_until(lambda: (os.path.exists(f"/tmp/.X11-unix/X{number}") and lock_pid(number) == proc.pid)
                          or proc.poll() is not None, 10) and proc.poll() is None:
                self.name = f":{number}"
                self._procs.append(proc)
                break
            proc.kill()
            proc.wait()
        if not self.name:
            raise RuntimeError("no Xvfb display could be started")
        if self.window_manager:
            self._start_window_manager()
        return self

    def _start_window_manager(self):
        """openbox, tried twice: on a loaded machine one start now and then never comes up."""
        said = ""
        for _ in range(2):
            with tempfile.TemporaryFile() as errors:
                wm = subprocess.Popen(["openbox"], env=self.env(), stdout=subprocess.DEVNULL, stderr=errors)
                # Ready once it names the window it activates among its features.
                if wait_until(lambda: "_NET_ACTIVE_WINDOW" in self._root_props() or wm.poll() is not None, 30) \
                        and wm.poll() is None:
                    self._procs.append(wm)
                    return
                stop_process(wm, 5)
                errors.seek(0)
                said = errors.read().decode(errors="replace").strip()
        self.__exit__(None, None, None)  # the display goes with it: no test owns it
        raise RuntimeError("openbox did not start: " + said)

    def __exit__(self, *exc):
        for proc in reversed(self._procs):
            stop_process(proc, 5)

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.name
        return env

    def _root_props(self):
        return subprocess.run(["xprop", "-root"], env=self.env(), capture_output=True, text=True).stdout \
            if shutil.which("xprop") else ""

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.name, "-window", "root", path], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def pixel(self, path, x, y):
        """The (r, g, b) of one pixel of a screenshot."""
        out = subprocess.run(["convert", path, "-crop", f"1x1+{x}+{y}", "txt:-"],
                             capture_output=True, text=True).stdout
        m = re.search(r"\((\d+),(\d+),(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else None

    def pixels(self, path, x, y, width, height):
        """The (r, g, b) of every pixel of a rectangle of a screenshot, row by row."""
        out = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "txt:-"],
                             capture_output=True, text=True).stdout
        return [tuple(int(v) for v in m) for m in re.findall(r"^\d+,\d+: \((\d+),(\d+),(\d+)", out, re.M)]

    def coloured_rows(self, path, x, y, width, height, colour, dark=90, min_height=10):
        """The cells of one grid column painted in colour inside a rectangle of a screenshot, top down, each
        as whether it holds text (a pixel darker than dark); runs lower than min_height (cut-off rows) are
        left out."""
        pixels = self.pixels(path, x, y, width, height)
        painted = [(i % width, i // width) for i, p in enumerate(pixels) if p == tuple(colour)]
        if not painted:
            return []
        left, right = min(px for px, _ in painted), max(px for px, _ in painted)
        runs, start, last = [], None, None
        for row in sorted({py for _, py in painted}):
            if start is None or row != last + 1:
                if start is not None:
                    runs.append((start, last))
                start = row
            last = row
        runs.append((start, last))

        def has_text(top, bottom):
            return any(max(pixels[r * width + c]) < dark for r in range(top, bottom + 1)
                       for c in range(left, right + 1))
        return [has_text(top, bottom) for top, bottom in runs if bottom - top + 1 >= min_height]

    def cell_glyphs(self, path, x, y, width, height, colour, dark=110, min_height=10):
        """The text of each cell of one grid column painted in colour inside a rectangle of a screenshot, top
        down: for each cell the (width, height) of every run of inked pixel columns, left to right. An
        elided text ends in the short dots of "…"; a whole time ends in a digit as tall as its first."""
        pixels = self.pixels(path, x, y, width, height)
        painted = [(i % width, i // width) for i, p in enumerate(pixels) if p == tuple(colour)]
        if not painted:
            return []
        left, right = min(px for px, _ in painted), max(px for px, _ in painted)
        rows = sorted({py for _, py in painted})
        runs, start = [], rows[0]
        for a, b in zip(rows, rows[1:] + [None]):
            if b != a + 1:
                runs.append((start, a))
                start = b
        cells = []
        for top, bottom in runs:
            if bottom - top + 1 < min_height:
                continue
            ink = [[r for r in range(top, bottom + 1) if max(pixels[r * width + c]) < dark]
                   for c in range(left, right + 1)]
            glyphs, first = [], None
            for c, inked in enumerate(ink + [[]]):
                if inked and first is None:
                    first, rows_inked = c, set(inked)
                elif inked:
                    rows_inked.update(inked)
                elif first is not None:
                    glyphs.append((c - first, max(rows_inked) - min(rows_inked) + 1))
                    first = None
            cells.append(glyphs)
        return cells

    def top_level_windows(self, mapped=True):
        """(id, name, x, y, width, height, mapped) of every child of the root window; without mapped, the
        mapped state is not asked (one program run in all instead of one a window)."""
        out = subprocess.run(["xwininfo", "-display", self.name, "-root", "-children"],
                             capture_output=True, text=True).stdout
        windows = []
        for line in out.splitlines():
            m = re.match(r'\s+(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): .*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', line)
            if m:
                wid, name, w, h, x, y = m.groups()
                windows.append({"id": wid, "name": name or "", "x": int(x), "y": int(y),
                                "width": int(w), "height": int(h), "mapped": self._mapped(wid) if mapped else None})
        return windows

    def window_tree(self):
        """Every window under the root, each after its parent: dicts of id, name, class (the class part of
        WM_CLASS, "" when unset) and ancestors (ids, the root's child first)."""
        out = subprocess.run(["xwininfo", "-display", self.name, "-root", "-tree"],
                             capture_output=True, text=True).stdout
        windows, chain = [], []
        for line in out.splitlines():
            m = re.match(r'(\s+)(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((?:"[^"]*" "([^"]*)")?\)', line)
            if not m:
                continue
            indent, wid, name, cls = m.groups()
            depth = (len(indent) - 5) // 3
            chain = chain[:depth] + [wid]
            windows.append({"id": wid, "name": name or "", "class": cls or "", "ancestors": chain[:-1]})
        return windows

    def _mapped(self, wid):
        out = subprocess.run(["xwininfo", "-display", self.name, "-id", wid], capture_output=True, text=True).stdout
        return "IsViewable" in out

    def window_geometry(self, wid):
        """(x, y, width, height) of a window on the root, frame excluded."""
        out = subprocess.run(["xwininfo", "-display", self.name, "-id", wid], capture_output=True, text=True).stdout
        vals = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", out)}
        return (vals["Absolute upper-left X"], vals["Absolute upper-left Y"], vals["Width"], vals["Height"])

    def frame_geometry(self, wid):
        """(x, y, width, height) of a window on the root with the window manager's frame."""
        x, y, width, height = self.window_geometry(wid)
        out = subprocess.run(["xprop", "-display", self.name, "-id", wid, "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True).stdout
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        left, right, top, bottom = (int(v) for v in m.groups()) if m else (0, 0, 0, 0)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def _xlib_call(self, call):
        """Runs call(xlib, xss, display) on a connection of its own to this display."""
        xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        xss = ctypes.CDLL(ctypes.util.find_library("Xss"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = xlib.XOpenDisplay(self.name.encode())
        try:
            return call(xlib, xss, display)
        finally:
            xlib.XCloseDisplay(display)

    def screen_saver(self):
        """(whether the X screen saver is on, the server's idle time in ms), from its screen-saver extension."""
        class Info(ctypes.Structure):
            _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                        ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong), ("event_mask", ctypes.c_ulong)]

        def query(xlib, xss, display):
            info = Info()
            xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]
            xss.XScreenSaverQueryInfo(display, xlib.XDefaultRootWindow(display), ctypes.byref(info))
            return info.state == 1, info.idle
        return self._xlib_call(query)

    def set_screen_saver(self, seconds):
        """Sets the server's saver to blank the screen after so many seconds without input."""
        def set_saver(xlib, xss, display):
            xlib.XSetScreenSaver.argtypes = [ctypes.c_void_p] + [ctypes.c_int] * 4
            xlib.XSetScreenSaver(display, seconds, 0, 1, 1)
            xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
            xlib.XSync(display, 0)
        self._xlib_call(set_saver)

    def window_picture(self, wid):
        """The window's pixels as they are drawn now (bytes), None once it has gone."""
        done = subprocess.run(["import", "-display", self.name, "-window", wid, "-depth", "8", "rgb:-"],
                              capture_output=True)
        return done.stdout if done.returncode == 0 else None

    def wait_until_drawn(self, wid, timeout=3):
        """Waits until three pictures of the window taken a quarter of a second apart are the same: it
        has laid out and drawn its widgets (a window just mapped and not yet drawn stays the same for a
        moment too, so one repeat is not enough). A window that keeps changing (a clock, a video) is
        given up on after timeout seconds."""
        pictures = [None, None]
        return wait_until(lambda: pictures.append(self.window_picture(wid)) or
                          pictures[-1] is not None and pictures[-1] == pictures[-2] == pictures[-3],
                          timeout, step=0.25)

    def focused_window(self):
        """The window that has the keyboard's input now, as xdotool names it."""
        out = subprocess.run(["xdotool", "getwindowfocus"], env=self.env(), capture_output=True, text=True).stdout
        return hex(int(out)) if out.strip().isdigit() else None

    def wait_for_focus(self, wid, timeout=5):
        """Waits until the window has the keyboard: keys sent then reach it."""
        return wait_until(lambda: self.focused_window() == wid, timeout, step=0.05)

    def viewable_windows_named(self, name):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"],
                             env=self.env(), capture_output=True, text=True).stdout
        return [hex(int(w)) for w in out.split()]


def opened_files_of(pid):
    """The paths a process has open now."""
    paths = []
    try:
        for fd in os.listdir(f"/proc/{pid}/fd"):
            try:
                paths.append(os.readlink(f"/proc/{pid}/fd/{fd}"))
            except OSError:
                pass
    except OSError:
        pass
    return paths


class FileReplacements:
    """Counts the times a file of a folder is put in place by a rename, as every atomic write of the
    station does (inotify, so none is missed between two looks)."""

    IN_MOVED_FROM, IN_MOVED_TO = 0x40, 0x80
    EVENT = struct.Struct("iIII")  # wd, mask, cookie, length of the name that follows

    def __init__(self, folder, name):
        self.name = os.fsencode(name)
        self.replaced = 0
        libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        self.fd = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        # The kernel folds an event into the one before when both are alike, so two replacements unread
        # would count as one; the temporary's move away, seen too, always stands between them.
        mask = self.IN_MOVED_FROM | self.IN_MOVED_TO
        if self.fd < 0 or libc.inotify_add_watch(self.fd, os.fsencode(folder), mask) < 0:
            raise OSError(ctypes.get_errno(), "inotify")

    def count(self):
        """Replacements seen since the watch began."""
        while True:
            try:
                data = os.read(self.fd, 1 << 16)
            except BlockingIOError:
                return self.replaced
            at = 0
            while at < len(data):
                _, event, _, length = self.EVENT.unpack_from(data, at)
                at += self.EVENT.size
                if event & self.IN_MOVED_TO and data[at:at + length].rstrip(b"\0") == self.name:
                    self.replaced += 1
                at += length

    def close(self):
        os.close(self.fd)


def write_station_file(folder, name, text):
    """A station file as the station writes them: GB18030, CR LF."""
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.replace("\r\n", "\n").replace("\n", "\r\n").encode("gb18030"))


def read_station_file(path):
    """{section: {key: value}} of a station file, with its raw bytes."""
    with open(path, "rb") as f:
        raw = f.read()
    sections, current = {}, None
    for line in raw.decode("gb18030").split("\r\n"):
        if line.startswith("["):
            current = sections.setdefault(line.strip("[]"), {})
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current[key] = value
    return sections, raw


def make_tone(path, seconds=3.0, rate=16000, freq=440):
    data = b"".join(struct.pack("<h", int(6000 * math.sin(2 * math.pi * freq * i / rate)))
                    for i in range(int(rate * seconds)))
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
                struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) + b"data" + struct.pack("<I", len(data)) + data)
    return path


def make_video(path, colour, seconds, size="320x240"):
    """A video of one solid colour with a silent sound track."""
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", f"color=c={colour}:s={size}:d={seconds}",
                    "-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-t", str(seconds), "-shortest", path], check=True)
    return path


def make_picture(path, colour, size="320x240"):
    subprocess.run(["convert", "-size", size, f"xc:{colour}", path], check=True)
    return path


class Station:
    """The built station on a fresh program folder of its own."""

    def __init__(self, display, play_window=(100, 100, 640, 360)):
        self.display = display
        self.home = tempfile.mkdtemp(prefix="tollanix-acceptance.")
        self.config = os.path.join(self.home, ".config")
        os.makedirs(self.config)
        self.proc = None
        self.extra_env = {}  # what the machine offers besides, a sound server say
        self.clock_offset = datetime.timedelta()  # how far the station's wall clock runs ahead of the machine's
        self._tasks = []
        left, top, width, height = play_window
        self.control = {
            "播放窗口尺寸": {"PlayLeft": left, "PlayTop": top, "PlayWidth": width, "PlayHeight": height},
            # The machine is never shut down by a test, nor its clock set.
            "关机命令": {"Program": "/bin/true"},
            "校时命令": {"Program": "/bin/false"},
        }

    def path(self, name):
        return os.path.join(self.home, name)

    def now(self):
        """The station's wall clock."""
        return datetime.datetime.now() + self.clock_offset

    def shift_wall_clock(self, seconds):
        """Shows the station alone (through libfaketime) a wall clock that many seconds ahead of the machine's;
        the machine's clock is never touched, and the monotonic clock the timers use stays the real one."""
        self.clock_offset = datetime.timedelta(seconds=seconds)
        self.extra_env.update({"LD_PRELOAD": FAKETIME, "FAKETIME_DONT_FAKE_MONOTONIC": "1",
                               "FAKETIME": f"{seconds:+.3f}"})
        # A station built with AddressSanitizer wants its runtime first among the loaded libraries.
        asan = [o for o in os.environ.get("ASAN_OPTIONS", "").split(":") if o]
        self.extra_env["ASAN_OPTIONS"] = ":".join(asan + ["verify_asan_link_order=0"])

    def add_task(self, name, media, pictures=(), start_in=6, length=60, volume=60, switch_seconds=None,
                 recurrence="顺序"):
        """A timed media task of today that starts start_in seconds from now; switch_seconds, when given,
        is the time between its pictures; recurrence is 顺序 (in order), 循环 (loop) or 随机."""
        start = (self.now() + datetime.timedelta(seconds=start_in)).replace(microsecond=0)
        end = start + datetime.timedelta(seconds=length)
        self._tasks.append((name, start, end, list(media), list(pictures), volume, switch_seconds, recurrence))
        return start

    def start(self, *args):
        control = "".join(f"[{s}]\n" + "".join(f"{k}={v}\n" for k, v in keys.items())
                          for s, keys in self.control.items())
        write_station_file(self.home, "【CONTROL】.ini", control)
        song = ""
        for i, (name, start, end, media, pictures, volume, switch_seconds, recurrence) in enumerate(self._tasks, 1):
            song += (f"[FileInfo{i}]\nName={name}\nTime={start:%H:%M:%S}\nDuration={end:%H:%M:%S}\nType={volume}\n"
                     f"Device=每天\nRecurrence={recurrence}\nRemind=开\nIndex={i}\n")
            lst = f"[多媒体文件数量]\n数量={len(media)}\n图片总数量={len(pictures)}\n[歌曲]\n"
            lst += "".join(f"歌曲名称{n}={m}\n" for n, m in enumerate(media))
            lst += "[图片]\n" + "".join(f"图片路径{n}={p}\n" for n, p in enumerate(pictures))
            if switch_seconds is not None:
                lst += f"[时间]\n图片切换时间={switch_seconds}\n"
            write_station_file(self.home, f"{name}.ini", lst)
        if self._tasks:
            write_station_file(self.home, "【SONG】.ini", song)
        self.proc = self.launch(*args)
        return self

    def launch(self, *args):
        """One start of the program on this folder, as an operator starts it."""
        env = self.display.env()
        env.update({"TOLLANIX_HOME": self.home, "XDG_CONFIG_HOME": self.config, "HOME": self.home})
        for key in list(env):
            if key.startswith("TOLLANIX_MPV_") or key in ("QT_QPA_PLATFORM", "TOLLANIX_TEST_HOOKS"):
                del env[key]
        env.update(self.extra_env)  # what the test asked for, a benchmark's override say
        out = open(self.path("station-output.txt"), "ab")
        return subprocess.Popen([BINARY, *args], env=env, stdout=out, stderr=subprocess.STDOUT)

    def windows_named(self, name, only_visible=True):
        """This station's windows with exactly that name, viewable ones only unless told."""
        args = ["xdotool", "search", "--all", "--pid", str(self.proc.pid), "--name", f"^{re.escape(name)}$"]
        if only_visible:
            args.insert(2, "--onlyvisible")
        out = subprocess.run(args, env=self.display.env(), capture_output=True, text=True).stdout
        return [hex(int(w)) for w in out.split()]

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def log(self):
        """The message log as the operator reads it."""
        try:
            with open(self.path("【PLAYLOG】.txt"), "rb") as f:
                return f.read().decode("gb18030", "replace")
        except FileNotFoundError:
            return ""

    def output(self):
        try:
            with open(self.path("station-output.txt"), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except FileNotFoundError:  # a restore replaces the folder's *.txt files, this one too
            return ""

    def opened_files(self):
        """The paths the process has open now."""
        return opened_files_of(self.proc.pid)

    def has_open(self, path):
        return os.path.realpath(path) in self.opened_files()

    def wait_for_log(self, text, timeout):
        return wait_until(lambda: text in self.log(), timeout)

    def wait_for_open(self, path, timeout):
        return wait_until(lambda: self.has_open(path), timeout, step=0.05)

    def terminate(self, timeout=10):
        """Sends SIGTERM and gives the exit status (None when it had to be killed)."""
        if self.proc is None:
            return None
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                return self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
                return None
        return self.proc.returncode

    def close(self):
        self.terminate()
        if os.environ.get("TOLLANIX_KEEP_ACCEPTANCE") != "1":
            shutil.rmtree(self.home, ignore_errors=True)


class StationTestCase(unittest.TestCase):
    """A test with its own display and station; failures print the station's log and output."""

    display_size = (1920, 1080)
    window_manager = False

    def setUp(self):
        skip_unless_runnable(self)
        self.display = Display(*self.display_size, window_manager=self.window_manager).__enter__()
        self.addCleanup(self.display.__exit__, None, None, None)
        self.station = Station(self.display)
        self.addCleanup(self.station.close)

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.display.env(), check=True, timeout=20)

    def click(self, origin, place, pause=0):
        """A click at place inside the window whose top left is origin, then the caller's own pause of
        pause seconds (an operator's, before the next step). origin may also be a window's id: that
        window is activated first (a dialog that just closed can hand activation to another window) and
        its top left read then."""
        if isinstance(origin, str):
            self.xdo("windowactivate", "--sync", origin)
            origin = self.display.window_geometry(origin)[:2]
        self.xdo("mousemove", "--sync", str(origin[0] + place[0]), str(origin[1] + place[1]), "click", "1")
        time.sleep(pause)

    def show_console(self, splash_timeout=30, settle=False, as_id=False, station=None):
        """Brings up the running station's console (of this test's station unless told) by a second
        start, as an operator does where no tray is there; gives its top left (its id with as_id) once
        the start's splash has gone."""
        st = station or self.station
        self.assertTrue(wait_until(lambda: st.windows_named(PRODUCT, only_visible=False), 30))
        second = st.launch()
        self.addCleanup(lambda: (second.kill(), second.wait()))
        # A second start on a loaded machine takes a while to come up and ask.
        console = self.window(PRODUCT, timeout=30, settle=settle, as_id=as_id, station=st)
        stop_process(second, 5)  # its part is done; its box "程序已经运行！" goes with it
        self.assertTrue(wait_until(lambda: not self.display.viewable_windows_named(SPLASH), splash_timeout))
        return console

    def window(self, title, timeout=15, settle=False, as_id=False, station=None):
        """The top left of the station's window of that title (this test's station unless told), once
        shown and activated; its id instead with as_id. With settle it is waited for until the window
        manager stops moving it."""
        st = station or self.station
        found = wait_until(lambda: st.windows_named(title), timeout)
        self.assertTrue(found, f"no window {title!r}")
        # A window just mapped may not be managed yet: activating it is retried.
        activate = ["xdotool", "windowactivate", "--sync", found[0]]
        self.assertTrue(wait_until(lambda: subprocess.run(activate, env=self.display.env(), timeout=20,
                                                          capture_output=True).returncode == 0, 15),
                        f"window {title!r} could not be activated")
        if settle:
            places = [None]
            settled = wait_until(lambda: places.append(self.display.window_geometry(found[0])[:2]) or
                                 places[-1] == places[-2], 10, step=0.3)
            self.assertTrue(settled, f"window {title!r} kept moving")
        else:
            # A window just shown may still be laying out its widgets on a loaded machine.
            self.display.wait_until_drawn(found[0])
        return found[0] if as_id else self.display.window_geometry(found[0])[:2]

    def new_boxes(self, station, known):
        """The station's boxes and dialogs shown now that are not in known."""
        return [w for w in station.windows_named(PRODUCT) + self.unnamed_dialogs(station) if w not in known]

    def click_for_box(self, window, place, station, known):
        """Clicks a button that opens a box; a click lost on a loaded machine is given once more."""
        for _ in range(2):
            self.click(window, place)
            if wait_until(lambda: self.new_boxes(station, known), 8):
                return
        self.fail("no box came up")

    def answer_box(self, station, known, key="Return"):
        """Answers the next box or dialog of the station (a window not in known) with a key."""
        box = wait_until(lambda: self.new_boxes(station, known), 15)
        self.assertTrue(box, "no box came up")
        self.xdo("windowactivate", "--sync", box[0])
        self.display.wait_for_focus(box[0])
        self.xdo("key", key)
        return box[0]

    def unnamed_dialogs(self, station):
        """The station's viewable windows that have a name (its boxes and dialogs among them)."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(station.proc.pid), "--name", "."],
                             env=self.display.env(), capture_output=True, text=True).stdout
        return [hex(int(w)) for w in out.split()]

    def choose_folder(self, station, window, known, folder, advice):
        """Chooses the backup folder with 选择路径, typing it into the folder dialog. The choice is
        read back from the window's settings file: on a loaded machine the dialog can drop keys
        (its completer pops up while typing), and then the choice is made again."""
        def chosen():
            path = station.path("【FILEBAK】.ini")
            if not os.path.exists(path):
                return None
            with open(path, "rb") as f:
                lines = f.read().decode("gb18030").split("\r\n")
            return lines[1] if len(lines) > 1 else None
        for _ in range(3):
            self.click_for_box(window, CHOOSE_FOLDER, station, known)
            if advice:
                self.answer_box(station, known)  # the advice to choose an empty folder
            dialog = wait_until(lambda: [w for w in self.unnamed_dialogs(station) if w not in known], 15)
            self.assertTrue(dialog, "no folder dialog came up")
            self.xdo("windowactivate", "--sync", dialog[0])
            self.display.wait_for_focus(dialog[0])
            self.xdo("key", "ctrl+a")
            self.xdo("type", "--delay", "40", folder)
            self.display.wait_until_drawn(dialog[0])  # the typed name and its completer shown: all keys taken
            self.xdo("key", "Return")
            if not wait_until(lambda: dialog[0] not in self.unnamed_dialogs(station), 5):
                self.xdo("key", "Escape")  # the dialog kept the keys it got: cancelled, and chosen again
                wait_until(lambda: dialog[0] not in self.unnamed_dialogs(station), 5)
            if wait_until(lambda: chosen() == folder + "/", 3):
                return
        self.fail(f"the folder dialog did not take {folder}")

    def tearDown(self):
        # The outcome's own flag still says success here; the result already holds the failure.
        result = self._outcome.result
        failed = any(test is self for test, _ in result.failures + result.errors)
        if failed and self.station.proc is not None:
            print("\n--- log ---\n" + self.station.log() + "\n--- output ---\n" + self.station.output()[-4000:])
