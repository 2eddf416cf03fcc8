"""Speech tasks spoken by the schedulers over a playing media task, heard on a sound server: in timed
mode at the task's minute, in music-loop mode after every Nth song."""

import datetime
import os
import time
import unittest

import soundserver
from station import StationTestCase, make_tone, wait_until

MAIN_FREQ = 440  # the media task's music
BACKGROUND_FREQ = 1000  # the speech's background music


def speech_task(name, start, frequency, background, background_volume, end="23:59:59"):
    """【TTS】.ini with one task, GBK with CR LF, in the editor's key order."""
    values = [("TTS_Name", name), ("TTS_TimeStart", start), ("TTS_TimeEnd", end), ("TTS_DateStart", "2024-01-01"),
              ("TTS_DateEnd", "2099-12-31"), ("TTS_Week", "一二三四五六日"), ("TTS_Interval", "0"),
              ("TTS_Switch", "开"), ("TTS_BGVolume", str(background_volume)), ("TTS_Tone", "1"),
              ("TTS_Speaker", "VW Hui"), ("TTS_Rate", "0"), ("TTS_txtVolume", "100"), ("TTS_BG_Music", background),
              ("TTS_Index", "1"), ("TTS_Delay", "0"), ("TTS_Frequency", str(frequency))]
    return ("[TTS1]\r\n" + "".join(f"{k}={v}\r\n" for k, v in values)).encode("gbk")


class SpeechOnASoundCard(StationTestCase):
    """A station on a machine with a sound card: the test's own sound server."""

    def setUp(self):
        soundserver.skip_unless_available()
        super().setUp()
        self.sound = soundserver.attach(self)

    def write_speech(self, tts_bytes, words="ni hao, zhe shi ce shi."):
        with open(self.station.path("【TTS】.ini"), "wb") as f:
            f.write(tts_bytes)
        with open(self.station.path("测试播音.ini"), "wb") as f:
            f.write(words.encode("gbk"))

    def watch_opens(self, until, timeout, songs=()):
        """Polls the files the station opens and the voice's stream on the sound server; gives each
        watched kind's start and end moments."""
        opened = lambda matches: lambda files: any(matches(p) for p in files)
        kinds = {"tone": opened(lambda p: os.path.basename(p).upper() == "TONE.WAV"),
                 "voice": lambda files: self.sound.voice_playing(),
                 "background": opened(lambda p: p.endswith("background.wav"))}
        for song in songs:
            kinds[song] = opened(lambda p, song=song: p == song)
        spans = {k: [] for k in kinds}
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            files = self.station.opened_files()
            now = time.monotonic()
            for kind, playing in kinds.items():
                open_now = playing(files)
                runs = spans[kind]
                if open_now and (not runs or runs[-1][1] is not None):
                    runs.append([now, None])
                elif not open_now and runs and runs[-1][1] is None:
                    runs[-1][1] = now
            if until(spans):
                break
            time.sleep(0.05)
        return spans


class TimedSpeechTest(SpeechOnASoundCard):
    def test_spoken_at_its_minute_with_repeats_tone_and_background_over_lowered_music(self):
        st = self.station
        now = datetime.datetime.now()
        # The first whole minute with some music before it.
        minute = (now + datetime.timedelta(seconds=15 + 59)).replace(second=0, microsecond=0)
        if minute.date() != now.date():
            self.skipTest("the speech would fall on the next day")
        music = make_tone(st.path("music.wav"), seconds=240, freq=MAIN_FREQ)
        background = make_tone(st.path("background.wav"), seconds=120, freq=BACKGROUND_FREQ)
        st.add_task("音乐", [music], start_in=5, length=200, volume=80)
        st.control["复选控制"] = {"播音": 1}
        st.control["TTS_SET"] = {"PlayTTSmode": 0}
        self.write_speech(speech_task("测试播音", f"{minute:%H:%M}:00", 2, background, 50))
        st.start()
        self.assertTrue(st.wait_for_open(music, 30), "the media task did not start")

        due = time.monotonic() + (minute - datetime.datetime.now()).total_seconds()
        voice_ended_twice = lambda spans: len(spans["voice"]) >= 2 and spans["voice"][1][1] is not None
        spans = self.watch_opens(voice_ended_twice, due - time.monotonic() + 60)
        self.assertTrue(spans["tone"], "no prompt tone")
        self.assertEqual(len(spans["voice"]), 2, f"not spoken twice: {spans}")
        tone, first, second = spans["tone"][0], spans["voice"][0], spans["voice"][1]
        # Marked at its minute by the 10-second check, spoken by the next 3-second dispatch.
        self.assertGreaterEqual(tone[0], due - 1, "spoken before its minute")
        self.assertLess(tone[0], due + 13, "not spoken within its minute's first check")
        self.assertEqual(len(spans["tone"]), 1, "the tone sounded more than once")
        self.assertLessEqual(tone[1] or first[0], first[0] + 0.2, "the voice began inside the prompt tone")
        self.assertEqual(len(spans["background"]), 1, f"the background music did not play once: {spans}")
        self.assertLess(spans["background"][0][0], first[0] + 1)

        # What the machine's speaker gave out, second by second.
        snd = self.sound
        level = lambda freq, moment: snd.level(freq, snd.at(moment) - 1.0, snd.at(moment))
        before = level(MAIN_FREQ, tone[0] - 1)
        self.assertGreater(before, 300, "the music was not heard before the speech")
        # Between the two speakings (the next 3-second tick) only the background music sounds;
        # the voice's own sound would blur both levels.
        gap = lambda freq: snd.level(freq, snd.at(first[1]) + 0.3, snd.at(second[0]) - 0.1)
        self.assertGreater(second[0] - first[1], 0.8, "no pause between the speakings")
        self.assertLess(gap(MAIN_FREQ), before / 4, "the music was not lowered under the speech")
        self.assertGreater(gap(BACKGROUND_FREQ), 300, "the background music was not heard")

        # The cycle ends at the next 3-second tick; the volume rises back in steps of 50 ms.
        back = lambda: (abs(level(MAIN_FREQ, time.monotonic()) / before - 1.0) <= 0.1
                        and level(BACKGROUND_FREQ, time.monotonic()) < 20)
        wait_until(back, 20, step=0.25)
        after = level(MAIN_FREQ, time.monotonic())
        self.assertAlmostEqual(after / before, 1.0, delta=0.1, msg=f"music at {after:.0f} after, {before:.0f} before")
        self.assertLess(level(BACKGROUND_FREQ, time.monotonic()), 20, "the background music went on")
        self.assertNotIn("失败", st.log())
        self.assertTrue(st.alive())


class LoopSpeechTest(SpeechOnASoundCard):
    def test_music_loop_mode_speaks_after_the_nth_song(self):
        st = self.station
        now = datetime.datetime.now()
        later = now + datetime.timedelta(minutes=30)
        if later.date() != now.date():
            self.skipTest("the speech task's time would fall on the next day")
        songs = [make_tone(st.path(f"song{n}.wav"), seconds=4, freq=300 + 100 * n) for n in range(1, 4)]
        st.add_task("歌曲", songs, start_in=5, length=120)
        st.control["复选控制"] = {"播音": 1}
        st.control["TTS_SET"] = {"PlayTTSmode": 1, "MusicNumControl": 2, "ChangeSongToSpeak": 0}
        # Its time only bounds its validity: in the loop modes a row waits until the songs call it.
        self.write_speech(speech_task("测试播音", f"{later:%H:%M}:00", 1, "", 0))
        st.start()
        spans = self.watch_opens(lambda spans: spans["voice"], 60, songs=[os.path.realpath(s) for s in songs])
        played = [spans[os.path.realpath(s)] for s in songs]
        self.assertTrue(spans["voice"], f"no speech after the songs: {spans}")
        self.assertTrue(played[0] and played[1], f"the songs did not play: {spans}")
        spoken = spans["voice"][0][0]
        self.assertIsNotNone(played[1][0][1], "spoken while the second song played")
        self.assertGreater(spoken, played[1][0][1] - 0.5, "spoken before the second song ended")
        self.assertLess(spoken, played[1][0][1] + 10, "not spoken within seconds of the second song's end")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
