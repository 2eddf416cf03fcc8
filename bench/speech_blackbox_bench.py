#!/usr/bin/env python3
"""The speech console's two costs, black-box, each beside its anchor in the same run.

朗读: the built station runs under its own Xvfb with a PulseAudio null sink of
its own; the operator imports a 50-character sentence into the speech window,
unticks 提示音 and clicks 朗读. The figure is the time from the click to the
first sample of the voice at the sound server (read on the sink's monitor,
whose clock is the wall's). Anchor: `espeak-ng -v VOICE TEXT --stdout |
pacat --file-format=wav`, timed from its start to its first sample on the
same sink.

Save as WAV: the operator imports 5,000 characters, clicks 生成语音文件 and
saves in the default format (16 kHz 16-bit stereo). The figure is the time
from the file name's Return to the message "合成语音文件成功保存!". Anchor:
`espeak-ng -v VOICE -f TEXT --stdout` piped into `sox` writing the same
format, timed to its end.

VOICE is the console's voice at its defaults, VW Hui, which is espeak-ng's
cmn-latn-pinyin with the variant f2 (its breath and echo make it about 15 %
dearer to synthesise than the plain voice): the anchors do the station's
work. The plain cmn-latn-pinyin is timed too, and its ratio printed beside.

Prints every run, the medians and their ratio; a benchmark, not a test.
Needs espeak-ng, sox and pulseaudio-utils (scripts/install-deps.sh --bench).

    python3 bench/speech_blackbox_bench.py build-test/src/Tollanix [--runs N] [--only speak|wav]
"""

import ctypes
import ctypes.util
import os
import shutil
import statistics
import struct
import subprocess
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "acceptance"))
import soundserver  # noqa: E402
import station as harness  # noqa: E402
import test_speech_window as speech_window  # noqa: E402

SPEAK, STOP = speech_window.SPEAK, (speech_window.SPEAK[0] + 70, speech_window.SPEAK[1])
SAVE = (SPEAK[0] + 140, SPEAK[1])
IMPORT = (SPEAK[0] + 280, SPEAK[1])
TONE_BOX = (956, 54)  # chkMTone's tick box
SENTENCE = "各位同事请注意，今天下午三点在一楼大会议室召开全体员工大会，请大家准时参加并带好笔记本和相关的材料。"
LONG_TEXT_CHARACTERS = 5000
LOUD = 300  # a sample above this (of 32767) is the voice
VOICE = "cmn-latn-pinyin+f2"  # VW Hui, the console's first voice
PLAIN = "cmn-latn-pinyin"
OPTIONS = {"runs": 7, "only": None}


class MonitorClock:
    """Records the sink's monitor at a low latency and tells when each sample was played."""

    def __init__(self, sound):
        self.samples = bytearray()
        self.start = None  # the monotonic moment of the record's first sample
        self.lock = threading.Lock()
        self.proc = sound.client(["parec", "-d", "station.monitor", "--format=s16le", f"--rate={soundserver.RATE}",
                                  "--channels=1", "--raw", "--latency-msec=5"], stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        fd = self.proc.stdout.fileno()
        while True:
            data = os.read(fd, 4096)
            if not data:
                return
            now = time.monotonic()
            with self.lock:
                self.samples += data
                # A sample arrives after it was played: the earliest estimate is the closest.
                start = now - len(self.samples) // 2 / soundserver.RATE
                self.start = start if self.start is None else min(self.start, start)

    def first_loud_after(self, moment, timeout):
        """The monotonic moment of the first loud sample played after moment, or None."""
        end = time.monotonic() + timeout
        checked = None
        while time.monotonic() < end:
            time.sleep(0.02)
            with self.lock:
                if self.start is None:
                    continue
                if checked is None:
                    checked = max(0, int((moment - self.start) * soundserver.RATE))
                count = len(self.samples) // 2
                values = struct.unpack_from(f"<{count - checked}h", self.samples, checked * 2)
                for i, value in enumerate(values):
                    if abs(value) > LOUD:
                        return self.start + (checked + i) / soundserver.RATE
                checked = count
        return None

    def close(self):
        harness.stop_process(self.proc, 5)


def x_click():
    """A press and release of the first button where the pointer is, by XTest; the moment the
    server has the release (a button acts on its release)."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    display = xlib.XOpenDisplay(None)
    try:
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
        xlib.XSync(display, 0)
        xtst.XTestFakeButtonEvent(display, 1, 0, 0)
        xlib.XSync(display, 0)
        return time.monotonic()
    finally:
        xlib.XCloseDisplay(display)


def summary(values):
    seen = [v for v in values if v is not None]
    if not seen:
        return None, "nothing measured"
    missed = len(values) - len(seen)
    text = ", ".join("-" if v is None else f"{v:.0f}" for v in values)
    return statistics.median(seen), f"median {statistics.median(seen):7.1f} ms  ({text}{', %d missed' % missed if missed else ''})"


def report(title, station_ms, anchor_ms, command):
    """The figure's lines: the station, each anchor with its command, and the ratios of the medians."""
    station, station_text = summary(station_ms)
    lines = [title, f"  station: {station_text}"]
    for voice, times in anchor_ms.items():
        anchor, anchor_text = summary(times)
        ratio = f"{station / anchor:.2f}" if station and anchor else "-"
        lines.append(f"  anchor:  {anchor_text}   ({command % voice})")
        lines.append(f"           ratio {ratio}" + ("   (goal: at most 1.2)" if voice == VOICE else ""))
    return lines


class SpeechBench(harness.StationTestCase):
    display_size = speech_window.SCREEN
    window_manager = True

    def setUp(self):
        soundserver.skip_unless_available()
        missing = [t for t in ("espeak-ng", "sox") if shutil.which(t) is None]
        if missing:
            self.skipTest("needs " + ", ".join(missing) + " (scripts/install-deps.sh --bench)")
        super().setUp()
        self.sound = soundserver.SoundServer(record=False, latency_msec=10).__enter__()
        self.addCleanup(self.sound.__exit__, None, None, None)
        self.station.extra_env = self.sound.env()
        os.environ["DISPLAY"] = self.display.name  # for x_click

    def open_speech_window(self):
        self.station.start()
        console = self.show_console()
        self.click(console, speech_window.CONSOLE_SPEECH_BUTTON)
        return self.window("播音任务")

    def import_text(self, origin, text, name):
        path = self.station.path(name + ".txt")  # ASCII: xdotool can lose characters outside the keymap
        with open(path, "wb") as f:
            f.write(text.encode("gb18030"))
        self.click(origin, IMPORT)
        self.window("导入文本内容")
        self.xdo("type", "--delay", "10", path)
        self.xdo("key", "Return")
        self.assertTrue(harness.wait_until(lambda: not self.station.windows_named("导入文本内容"), 10))
        utf8 = self.station.path(name + "-utf8.txt")
        with open(utf8, "w", encoding="utf-8") as f:
            f.write(text)
        return utf8

    def runTest(self):
        st = self.station
        origin = self.open_speech_window()
        self.click(origin, TONE_BOX)  # 提示音 off
        lines = []
        if OPTIONS["only"] in (None, "speak"):
            lines += self.speak(origin)
        if OPTIONS["only"] in (None, "wav"):
            lines += self.save_wav(origin)
        self.assertTrue(st.alive(), "the station ended during the run")
        print("\n" + "\n".join(lines))

    def speak(self, origin):
        self.import_text(origin, SENTENCE, "sentence")
        monitor = MonitorClock(self.sound)
        self.addCleanup(monitor.close)
        self.assertTrue(harness.wait_until(lambda: monitor.start is not None, 10), "the monitor records nothing")
        station_ms, anchor_ms = [], {VOICE: [], PLAIN: []}
        for run in range(OPTIONS["runs"]):
            x, y = origin[0] + SPEAK[0], origin[1] + SPEAK[1]
            self.xdo("mousemove", "--sync", str(x), str(y))
            time.sleep(0.3)
            clicked = x_click()
            heard = monitor.first_loud_after(clicked, 5)
            station_ms.append(None if heard is None else (heard - clicked) * 1000)
            self.click(origin, STOP)
            time.sleep(6)  # the after-speech control ends the cycle at its next tick

            for voice, times in anchor_ms.items():
                started = time.monotonic()
                espeak = subprocess.Popen(["espeak-ng", "-v", voice, SENTENCE, "--stdout"],
                                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                pacat = self.sound.client(["pacat", "--file-format=wav"], stdin=espeak.stdout)
                espeak.stdout.close()
                heard = monitor.first_loud_after(started, 5)
                times.append(None if heard is None else (heard - started) * 1000)
                for proc in (pacat, espeak):
                    proc.kill()
                    proc.wait()
                time.sleep(1)
        return report("朗读 to the first sample at the sound server, tone off, a %d-character sentence:"
                      % len(SENTENCE), station_ms, anchor_ms, "espeak-ng -v %s TEXT --stdout | pacat --file-format=wav")

    def save_wav(self, origin):
        st = self.station
        unit = SENTENCE * (LONG_TEXT_CHARACTERS // len(SENTENCE) + 1)
        text = unit[:LONG_TEXT_CHARACTERS]
        utf8 = self.import_text(origin, text, "long")
        station_ms, anchor_ms = [], {VOICE: [], PLAIN: []}
        for run in range(max(1, OPTIONS["runs"] // 2)):
            target = st.path(f"saved{run}.wav")
            self.click(origin, SAVE)
            self.window("Save to a Wave File")
            self.xdo("type", "--delay", "10", target)
            started = time.monotonic()
            self.xdo("key", "Return")
            saved = harness.wait_until(lambda: self.display.viewable_windows_named("文件保存"), 300, step=0.01)
            station_ms.append((time.monotonic() - started) * 1000 if saved else None)
            self.assertTrue(saved, "no message that the file was saved")
            self.xdo("key", "Return")
            with open(target, "rb") as f:
                head = f.read(44)
            self.assertEqual(struct.unpack_from("<HI", head, 22), (2, 16000))
            time.sleep(1)

            for voice, times in anchor_ms.items():
                out = st.path(f"anchor{run}.wav")
                started = time.monotonic()
                espeak = subprocess.Popen(["espeak-ng", "-v", voice, "-f", utf8, "--stdout"],
                                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                sox = subprocess.Popen(["sox", "-t", "wav", "-", "-r", "16000", "-c", "2", "-b", "16", out],
                                       stdin=espeak.stdout, stderr=subprocess.DEVNULL)
                espeak.stdout.close()
                sox.wait()
                espeak.wait()
                times.append((time.monotonic() - started) * 1000)
                time.sleep(1)
        return report(f"Save as WAV, {LONG_TEXT_CHARACTERS} characters, 16 kHz 16-bit stereo:", station_ms,
                      anchor_ms, "espeak-ng -v %s -f TEXT --stdout | sox")


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith("--"):
        sys.exit(__doc__)
    harness.BINARY = os.path.abspath(args[0])
    if "--runs" in args:
        OPTIONS["runs"] = int(args[args.index("--runs") + 1])
    if "--only" in args:
        OPTIONS["only"] = args[args.index("--only") + 1]
    result = unittest.TextTestRunner(verbosity=0).run(SpeechBench())
    sys.exit(0 if result.wasSuccessful() and not result.skipped else 1)


if __name__ == "__main__":
    main()
