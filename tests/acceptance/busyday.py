"""A busy broadcast day on the built station, and what it costs in memory.

A station is given any mix of the day's activities:
- audio: a media task that loops 5-second tone files all day;
- video: a 1080p H.264 video in that list after every few audio items (alone: the video looping);
- pictures: the task's pictures, switching every 5 seconds;
- speech: a speech task in the delay-loop mode, spoken after every 30 speech-free seconds, its prompt tone first;
- caption: a caption scrolling over the play window in loop mode.
It runs on its defaults under a display and a sound server of its own. A watcher samples its memory,
threads, open files and X windows, and counts what it played: audio items, videos and speeches by the media
files it opens, caption passes by the caption window's moves.
"""

import datetime
import os
import subprocess
import threading
import time

import soundserver
from station import Display, Station, make_picture, make_tone

ACTIVITIES = ("audio", "video", "pictures", "speech", "caption")
AUDIO_FREQS = (330, 440, 550, 660, 770, 880)
SPEECH_INTERVAL = 30  # speech-free seconds between two speeches
CAPTION_WINDOW = "字幕"  # the scrolling caption's own window


def make_hd_video(path, seconds):
    """A 1080p H.264 video with a moving test picture and a sound track."""
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", f"testsrc2=s=1920x1080:r=25:d={seconds}",
                    "-f", "lavfi", "-i", f"sine=f=220:r=44100:d={seconds}", "-c:v", "libx264", "-preset", "ultrafast",
                    "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path], check=True)
    return path


def speech_task_bytes(name):
    """【TTS】.ini with one task later today, as the editor writes it."""
    values = [("TTS_Name", name), ("TTS_TimeStart", "23:59:00"), ("TTS_TimeEnd", "23:59:59"),
              ("TTS_DateStart", "2024-01-01"), ("TTS_DateEnd", "2099-12-31"), ("TTS_Week", "一二三四五六日"),
              ("TTS_Interval", "0"), ("TTS_Switch", "开"), ("TTS_BGVolume", "50"), ("TTS_Tone", "1"),
              ("TTS_Speaker", "VW Hui"), ("TTS_Rate", "0"), ("TTS_txtVolume", "100"), ("TTS_BG_Music", ""),
              ("TTS_Index", "1"), ("TTS_Delay", "0"), ("TTS_Frequency", "1")]
    return ("[TTS1]\r\n" + "".join(f"{k}={v}\r\n" for k, v in values)).encode("gbk")


def prepare(station, activities, video_every=30, video_seconds=15, media_dir=None):
    """Writes the station's folder for the activities; media_dir holds media made once for several stations."""
    media_dir = media_dir or station.home
    audio = [os.path.join(media_dir, f"tone{f}.wav") for f in AUDIO_FREQS]
    video = os.path.join(media_dir, "hd.mp4")
    for path, f in zip(audio, AUDIO_FREQS):
        if not os.path.exists(path):
            make_tone(path, seconds=5.0, freq=f)
    if "video" in activities and not os.path.exists(video):
        make_hd_video(video, video_seconds)

    media = []
    if "audio" in activities:
        media = [audio[i % len(audio)] for i in range(video_every)]
    if "video" in activities:
        media.append(video)
    pictures = []
    if "pictures" in activities:
        pictures = [make_picture(station.path(f"picture{i}.png"), colour, size="1280x720")
                    for i, colour in enumerate(("red", "green", "blue", "yellow"))]
        if not media:  # pictures show under a task's music
            media = [make_tone(station.path("quiet.wav"), seconds=60.0, freq=100)]
    if media:
        now = datetime.datetime.now()
        until_midnight = int((now.replace(hour=23, minute=59, second=59) - now).total_seconds()) - 8
        station.add_task("忙碌的一天", media, pictures, start_in=8, length=until_midnight,
                         switch_seconds=5 if pictures else None, recurrence="循环")
    checks = {}
    if "speech" in activities:
        checks["播音"] = 1
        station.control["TTS_SET"] = {"PlayTTSmode": 2, "intervalCountTTS": SPEECH_INTERVAL}
        with open(station.path("【TTS】.ini"), "wb") as f:
            f.write(speech_task_bytes("忙碌播音"))
        with open(station.path("忙碌播音.ini"), "wb") as f:
            f.write("现在是广播时间，请注意安全。".encode("gbk"))
        make_tone(station.path("TONE.wav"), seconds=1.0, freq=1200)
    if "caption" in activities:
        checks["滚动文字"] = 1
        station.control["ZM_SET"] = {"Manner": " 1", "Y": 150, "MOVE": 4, "JUMP": 20}
        with open(station.path("【SCROLL】.ini"), "wb") as f:
            f.write("[Scroll1]\r\ncontent=欢迎收听今天的广播节目\r\nstartTime=00:00:00\r\nendTime=23:59:59\r\nswicth=开\r\n"
                    .encode("gbk"))
    if checks:
        station.control["复选控制"] = checks
    return {"audio": set(audio), "video": {video}, "speech": {station.path("TONE.wav")}}


def status_of(pid):
    with open(f"/proc/{pid}/status") as f:
        status = dict(line.split(":", 1) for line in f if ":" in line)
    # RssAnon is what the program allocated: the file-backed rest of RSS moves with the machine's memory pressure.
    return {"rss": int(status["VmRSS"].split()[0]) / 1024, "hwm": int(status["VmHWM"].split()[0]) / 1024,
            "anon": int(status["RssAnon"].split()[0]) / 1024,
            "threads": int(status["Threads"]), "fds": len(os.listdir(f"/proc/{pid}/fd"))}


class Watcher(threading.Thread):
    """Counts the media the station opens, a few times a second, and the caption's passes. Each open of a
    watched kind is kept with its moment (time.monotonic()) and the moment it closed."""

    def __init__(self, station, kinds):
        super().__init__(daemon=True)
        self.station, self.kinds = station, kinds
        self.opens = {kind: [] for kind in kinds}  # [opened, closed or None]
        self.memory = []  # (moment, RSS in MB, threads) at every look
        self.caption_passes = 0
        self._places = {}
        self._stop = threading.Event()

    def counts(self):
        counts = {kind: len(spans) for kind, spans in self.opens.items()}
        counts["caption passes"] = self.caption_passes
        return counts

    def run(self):
        tick = 0
        while not self._stop.wait(0.25):
            files = set(self.station.opened_files())
            now = time.monotonic()
            try:
                status = status_of(self.station.proc.pid)
                self.memory.append((now, status["rss"], status["threads"]))
            except (OSError, KeyError):
                pass
            for kind, paths in self.kinds.items():
                spans = self.opens[kind]
                open_now = bool(paths & files)
                if open_now and (not spans or spans[-1][1] is not None):
                    spans.append([now, None])
                elif not open_now and spans and spans[-1][1] is None:
                    spans[-1][1] = now
            tick += 1
            if tick % 2 == 0:
                self._count_caption_passes()

    def _count_caption_passes(self):
        # The caption's window scrolls right to left: a jump back to the right starts a new pass.
        places = {w["id"]: w["x"] for w in self.station.display.top_level_windows(mapped=False)
                  if w["name"] == CAPTION_WINDOW}
        self.caption_passes += sum(1 for wid, x in places.items() if wid in self._places and x > self._places[wid] + 50)
        self._places = places

    def stop(self):
        self._stop.set()

    def memory_at(self, moment):
        """The (RSS, threads) of the last look at or before a moment, None before the first."""
        seen = [(rss, threads) for t, rss, threads in self.memory if t <= moment]
        return seen[-1] if seen else None


def x_windows(display):
    out = subprocess.run(["xwininfo", "-display", display.name, "-root", "-tree"], capture_output=True, text=True).stdout
    return sum(1 for line in out.splitlines() if line.strip().startswith("0x"))


class BusyStation:
    """One station running the given activities; a context manager. sample() gives one reading."""

    def __init__(self, activities, media_dir=None, video_every=30, sound=True, extra_env=None):
        self.activities = tuple(activities)
        self.media_dir, self.video_every, self.sound = media_dir, video_every, sound
        self.extra_env = extra_env or {}
        self.samples = []  # (seconds since start, status dict)

    def __enter__(self):
        self._stack = []
        self.display = self._enter(Display(1920, 1080))
        self.station = Station(self.display)
        if self.sound:
            self.station.extra_env = self._enter(soundserver.SoundServer(record=False)).env()
        self.station.extra_env.update(self.extra_env)
        kinds = prepare(self.station, self.activities, self.video_every, media_dir=self.media_dir)
        self.station.start()
        self.began = time.monotonic()
        self.watcher = Watcher(self.station, {k: v for k, v in kinds.items() if k in self.activities})
        self.watcher.start()
        return self

    def _enter(self, context):
        value = context.__enter__()
        self._stack.append(context)
        return value

    def __exit__(self, *exc):
        self.watcher.stop()
        self.status = self.station.terminate(20)
        self.station.close()
        for context in reversed(self._stack):
            context.__exit__(None, None, None)

    def sample(self):
        reading = status_of(self.station.proc.pid)
        reading["x windows"] = x_windows(self.display)
        self.samples.append((time.monotonic() - self.began, reading))
        return reading

    def after(self, seconds):
        return [(t, s) for t, s in self.samples if t >= seconds]

    def between_videos(self, seconds, settle=15):
        """The samples after so many seconds taken while no video played, nor in the settle seconds after one."""
        spans = [(start - self.began, (stop or time.monotonic()) - self.began + settle)
                 for start, stop in self.watcher.opens.get("video", [])]
        return [(t, s) for t, s in self.after(seconds) if not any(a <= t <= b for a, b in spans)]


def slope_per_hour(points):
    """Least-squares slope of (seconds, value) points, per hour."""
    n = len(points)
    if n < 2:
        return 0.0
    mx = sum(t for t, _ in points) / n
    my = sum(v for _, v in points) / n
    den = sum((t - mx) ** 2 for t, _ in points)
    return 3600 * sum((t - mx) * (v - my) for t, v in points) / den if den else 0.0
