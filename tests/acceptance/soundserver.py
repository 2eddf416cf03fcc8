"""A sound server of the test's own with one virtual output, and what it heard.

PulseAudio runs on a private socket with a null sink; the station, started with
PULSE_SERVER pointing there, plays into it as into a sound card, and a recorder
on the sink's monitor keeps every sample. The level of one frequency over time
tells which source sounded how loud when: each test medium is a tone of its own.
"""

import math
import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

from station import stop_process, wait_until

RATE = 8000
VOICE = "朗读"  # the name the station's voice stream has


def skip_unless_available():
    missing = [t for t in ("pulseaudio", "parec", "pacat", "pactl") if shutil.which(t) is None]
    if missing:
        raise unittest.SkipTest("needs " + ", ".join(missing))


def attach(test_case, record=True):
    """A sound server for a station test's machine, ended with the test; skips the test without one."""
    skip_unless_available()
    server = SoundServer(record=record).__enter__()
    test_case.addCleanup(server.__exit__, None, None, None)
    test_case.station.extra_env.update(server.env())
    return server


class SoundServer:
    """Start with the context manager; env() goes into the station's environment."""

    def __init__(self, record=True, latency_msec=None):
        """latency_msec, when given, is the latency the sink runs at (its stream of zeros asks for it):
        what a stream plays is then heard that soon."""
        self.record = record
        self.latency = [] if latency_msec is None else [f"--latency-msec={latency_msec}"]
        self.home = tempfile.mkdtemp(prefix="tollanix-sound.")
        self.socket = os.path.join(self.home, "native")
        self.server = None
        self.silence = None
        self.recorder = None
        self.recording = os.path.join(self.home, "heard.raw")

    def env(self):
        return {"PULSE_SERVER": "unix:" + self.socket}

    def _own_env(self):
        runtime = os.path.join(self.home, "run")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=runtime, **self.env())
        env.pop("DISPLAY", None)
        return env

    def __enter__(self):
        with open(os.path.join(self.home, "server.log"), "wb") as log:
            self.server = subprocess.Popen(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-F", "/dev/null",
                 f"--load=module-null-sink sink_name=station rate={RATE} channels=1 format=s16le",
                 f"--load=module-native-protocol-unix auth-anonymous=1 socket={self.socket}"],
                env=self._own_env(), stdout=log, stderr=subprocess.STDOUT)
        if not wait_until(lambda: self.server.poll() is not None or
                          subprocess.run(["pactl", "info"], env=self._own_env(), capture_output=True).returncode == 0,
                          15) or self.server.poll() is not None:
            raise RuntimeError("the sound server did not start")
        # A stream of zeros keeps the sink running, so the record's clock is the wall's.
        with open("/dev/zero", "rb") as zeros:
            self.silence = self.client(
                ["pacat", "-d", "station", "--format=s16le", f"--rate={RATE}", "--channels=1", "--raw",
                 *self.latency], stdin=zeros)
        if not self.record:
            return self
        with open(self.recording, "wb") as out:
            self.recorder = subprocess.Popen(
                ["parec", "-d", "station.monitor", "--format=s16le", f"--rate={RATE}", "--channels=1", "--raw",
                 "--latency-msec=50"], env=self._own_env(), stdout=out)
        return self

    def client(self, args, **kwargs):
        """A program of this server's (pacat, parec), started as a process with its environment."""
        return subprocess.Popen(args, env=self._own_env(), **kwargs)

    def __exit__(self, *exc):
        for proc in (self.recorder, self.silence, self.server):
            if proc is not None:
                stop_process(proc, 10)
        shutil.rmtree(self.home, ignore_errors=True)

    def streams(self):
        """The names of the streams playing into the server now, as its mixer lists them
        (the station's voice is "朗读 - mpv")."""
        out = subprocess.run(["pactl", "list", "sink-inputs"], env=self._own_env(), capture_output=True,
                             text=True).stdout
        return [line.split("=", 1)[1].strip().strip('"') for line in out.splitlines()
                if line.strip().startswith("media.name =")]

    def voice_playing(self):
        return any(name.startswith(VOICE) for name in self.streams())

    def heard_until(self):
        """Seconds of sound recorded so far (the monitor records silence too)."""
        return os.path.getsize(self.recording) // 2 / RATE

    def level(self, freq, start, end):
        """The amplitude of one frequency between two times (s since the recorder's start)."""
        with open(self.recording, "rb") as f:
            f.seek(int(start * RATE) * 2)
            data = f.read(int((end - start) * RATE) * 2)
        n = len(data) // 2
        if n == 0:
            return 0.0
        samples = struct.unpack(f"<{n}h", data[:n * 2])
        # Goertzel: the one frequency's power, as the sine's amplitude.
        coeff = 2 * math.cos(2 * math.pi * freq / RATE)
        s1 = s2 = 0.0
        for x in samples:
            s1, s2 = x + coeff * s1 - s2, s1
        power = s1 * s1 + s2 * s2 - coeff * s1 * s2
        return 2 * math.sqrt(max(power, 0.0)) / n

    def sounding(self, start, end, threshold=30, window=0.01):
        """The spans (start, end) between two record times in which anything sounded: runs of windows whose
        mean absolute sample exceeds threshold."""
        with open(self.recording, "rb") as f:
            f.seek(int(start * RATE) * 2)
            data = f.read(int((end - start) * RATE) * 2)
        n = len(data) // 2
        samples = struct.unpack(f"<{n}h", data[:n * 2])
        step = max(1, int(window * RATE))
        spans, begun = [], None
        for i in range(0, n - step + 1, step):
            loud = sum(abs(x) for x in samples[i:i + step]) / step > threshold
            moment = start + i / RATE
            if loud and begun is None:
                begun = moment
            elif not loud and begun is not None:
                spans.append((begun, moment))
                begun = None
        if begun is not None:
            spans.append((begun, start + n / RATE))
        return spans

    @staticmethod
    def silences(spans, shortest=0.05, briefest=0.2):
        """The silent stretches (s) between the sounds of spans: spans closer than shortest are one sound,
        and sounds shorter than briefest (a click) are left out."""
        sounds = []
        for begun, ended in spans:
            if sounds and begun - sounds[-1][1] < shortest:
                sounds[-1][1] = ended
            else:
                sounds.append([begun, ended])
        sounds = [s for s in sounds if s[1] - s[0] >= briefest]
        return [b[0] - a[1] for a, b in zip(sounds, sounds[1:])]

    def at(self, moment):
        """A time.monotonic() moment as a time in the record. The record runs on
        without gaps once it has begun, so it is counted back from its end."""
        return self.heard_until() - (time.monotonic() - moment)
