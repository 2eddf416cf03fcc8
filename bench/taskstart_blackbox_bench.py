#!/usr/bin/env python3
"""From a task's wall-clock second to the station opening its medium, black-box, while a video plays and
a speech runs.

The built station runs under its own Xvfb (a display number checked free and
then held) and a PulseAudio null sink of its own, on a fresh program folder
with 20 timed tasks, six seconds apart, each with a 1080p H.264 video of its
own that lasts longer than the spacing, so at each task's second the task
before is still playing its video. A speech task speaks a long text again
after every 10 speech-free seconds, so a speech is running most of the time. For
each task the time from its second to the moment the station's process has
the file open (seen in /proc/PID/fd) is measured; a medium opened before its
second is flagged. Whether the video and a speech were running just before
each second is checked (the open file, the sound heard). Side by side, in the
same run, a fresh "mpv --no-config --ao=null --vo=null" is spawned at a whole
second between two tasks, as a cron job would, and timed to its own opening
of a file. Prints median and maximum of both and the ratio of the medians; a
benchmark, not a test.

Needs mpv's command-line player (scripts/install-deps.sh --bench) for the
side-by-side figure, besides what the acceptance tests need.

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
import busyday  # noqa: E402
import soundserver  # noqa: E402
import station as harness  # noqa: E402

TASKS = 20
SPACING = 6  # seconds from one task to the next
LEAD = 25    # seconds from the station's start to the first task: the first speech begins
VIDEO_SECONDS = SPACING + 3
SPEECH = "各位旅客请注意，现在是广播时间。" * 20  # about a minute of speech
LOOK_BEFORE = 0.3  # seconds before each task's second at which the station is looked at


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


def make_hd_video(path, seconds):
    """A 1080p H.264 video with a moving test picture and a silent sound track, so what is heard is speech."""
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", f"testsrc2=s=1920x1080:r=25:d={seconds}",
                    "-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-c:v", "libx264", "-preset", "ultrafast",
                    "-pix_fmt", "yuv420p", "-c:a", "aac", "-t", str(seconds), path], check=True)
    return path


def prepare_speech(st):
    """A speech task spoken again after every 10 speech-free seconds (the shortest wait), with its prompt tone."""
    st.control["复选控制"] = {"播音": 1}
    st.control["TTS_SET"] = {"PlayTTSmode": 2, "intervalCountTTS": 10}
    harness.make_tone(st.path("TONE.wav"), seconds=1.0, freq=1200)
    with open(st.path("【TTS】.ini"), "wb") as f:
        f.write(busyday.speech_task_bytes("长播音"))
    with open(st.path("长播音.ini"), "wb") as f:
        f.write(SPEECH.encode("gbk"))


def summary(values):
    seen = [v for v in values if v is not None]
    if not seen:
        return "never opened"
    missed = len(values) - len(seen)
    return (f"median {statistics.median(seen):6.1f} ms, min {min(seen):6.1f} ms, max {max(seen):6.1f} ms"
            + (f", {missed} never opened" if missed else ""))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if not args:
        sys.exit(__doc__)
    harness.BINARY = os.path.abspath(args[0])
    override = "--player-override" in sys.argv
    missing = harness.tools_missing() + [t for t in ("mpv", "pulseaudio", "parec", "pacat", "pactl")
                                         if shutil.which(t) is None]
    if missing:
        sys.exit("needs " + ", ".join(missing) + " (scripts/install-deps.sh --bench)")

    with harness.Display() as display, soundserver.SoundServer() as sound:
        st = harness.Station(display)
        st.extra_env = dict(sound.env(), **({"TOLLANIX_MPV_AO": "null"} if override else {}))
        try:
            master = make_hd_video(st.path("hd.mp4"), VIDEO_SECONDS)
            media = []
            for k in range(TASKS):
                media.append(st.path(f"高清{k}.mp4"))
                os.link(master, media[-1])  # a name of its own, one file's bytes
            cron_media = [harness.make_tone(st.path(f"cron{k}.wav"), seconds=1.0) for k in range(TASKS)]
            prepare_speech(st)
            first = (datetime.datetime.now() + datetime.timedelta(seconds=LEAD)).replace(microsecond=0)
            seconds = []
            for k in range(TASKS):
                start = first + datetime.timedelta(seconds=k * SPACING)
                st._tasks.append((f"高清{k}", start, start + datetime.timedelta(seconds=SPACING + 10), [media[k]], [],
                                  60, None, "顺序"))
                seconds.append(start.timestamp())
            st.start()

            station_ms, cron_ms, early, video_before, heard_at = [], [], [], [], []
            for k in range(TASKS):
                sleep_until(seconds[k] - LOOK_BEFORE)
                video_before.append(k > 0 and os.path.realpath(media[k - 1]) in st.opened_files())
                heard_at.append(sound.heard_until())
                opened = wait_for_open(st.proc.pid, os.path.realpath(media[k]), 3.3)
                station_ms.append(None if opened is None else (opened - seconds[k]) * 1000)
                if opened is not None and opened < seconds[k]:
                    early.append(k)

                cron_second = seconds[k] + SPACING // 2
                sleep_until(cron_second)
                mpv = subprocess.Popen(["mpv", "--no-config", "--ao=null", "--vo=null", cron_media[k]],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                opened = wait_for_open(mpv.pid, os.path.realpath(cron_media[k]), 1.5)
                cron_ms.append(None if opened is None else (opened - cron_second) * 1000)
                mpv.kill()
                mpv.wait()
            time.sleep(0.5)
            speaking = [bool(sound.sounding(t, t + LOOK_BEFORE)) for t in heard_at]
            alive = st.alive()
        finally:
            log = st.log()
            st.close()

    how = "with TOLLANIX_MPV_AO=null" if override else "on the machine's defaults"
    both = sum(1 for v, s in zip(video_before, speaking) if v and s)
    print(f"task second to medium opened, {TASKS} tasks of a 1080p video, the station {how}:")
    print(f"  just before the seconds: the task before playing its video at {sum(video_before)}, "
          f"a speech heard at {sum(speaking)}, both at {both} of {TASKS}")
    print(f"  station:                         {summary(station_ms)}   (goal: median under 10 ms)")
    print(f"  fresh mpv spawned at the second: {summary(cron_ms)}")
    seen = [v for v in station_ms if v is not None]
    cron_seen = [v for v in cron_ms if v is not None]
    if seen and cron_seen:
        print(f"  ratio of the medians: {statistics.median(seen) / statistics.median(cron_seen):.2f}")
    if early:
        print(f"  EARLY: opened before its second at task(s) {', '.join(str(k) for k in early)} "
              f"({', '.join(f'{station_ms[k]:.0f} ms' for k in early)})")
    if not alive:
        print("the station ended during the run; its log:\n" + log)


if __name__ == "__main__":
    main()
