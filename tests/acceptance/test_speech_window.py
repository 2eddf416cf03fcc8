"""The speech window as an operator opens it, and a sentence spoken through it."""

import os
import struct
import subprocess
import sys
import time
import unittest

from station import StationTestCase, wait_until

SCREEN = (1366, 768)
# Places inside the console and the speech window, from their fixed layouts.
CONSOLE_SPEECH_BUTTON = (805, 20)
TEXT_BOX = (8, 40, 560, 186)
SPEAK, STOP = (611, 203), (650, 190, 62, 26)
SHOW_EVENTS, EVENT_LOG = (814, 485), (200, 570)
CONSOLE_BLUE = (0, 128, 204)


def wav_seconds(path):
    """The length of a PCM WAV file, from its header."""
    with open(path, "rb") as f:
        head = f.read(44)
    channels, rate = struct.unpack_from("<HI", head, 22)
    bits = struct.unpack_from("<H", head, 34)[0]
    return struct.unpack_from("<I", head, 40)[0] / (rate * channels * bits // 8)


class SpeechWindowTest(StationTestCase):
    display_size = SCREEN
    window_manager = True

    def crop(self, origin, box):
        shot = self.display.screenshot(self.station.path("speech.png"))
        x, y, width, height = box
        return self.display.pixels(shot, origin[0] + x, origin[1] + y, width, height)

    def marked(self, origin):
        """How many pixels of the text box carry the selection's colour."""
        return sum(1 for r, g, b in self.crop(origin, TEXT_BOX) if b > 150 and r < 120 and b - r > 60)

    def clipboard(self):
        code = "import tkinter; r = tkinter.Tk(); r.withdraw(); print(r.clipboard_get())"
        return subprocess.run([sys.executable, "-c", code], env=self.display.env(), capture_output=True,
                              text=True, timeout=20).stdout

    def voice_files(self):
        return [p for p in self.station.opened_files() if os.path.basename(p).startswith("tollanix-voice-")]

    def test_a_sentence_sounds_with_its_words_marked_and_the_events_logged(self):
        st = self.station
        st.control["播放窗口尺寸"] = {"PlayLeft": 1020, "PlayTop": 560, "PlayWidth": 320, "PlayHeight": 180}
        st.start()
        console = self.show_console()

        self.click(console, CONSOLE_SPEECH_BUTTON)
        speech = self.window("播音任务", as_id=True)
        x, y, width, height = self.display.window_geometry(speech)
        self.assertEqual((width, height), (1016, 677))
        self.assertLessEqual(abs(2 * x + width - SCREEN[0]), 2, "not centred across")
        origin = (x, y)
        shot = self.display.screenshot(st.path("speech.png"))
        self.assertEqual(self.display.pixel(shot, x + 800, y + 10), CONSOLE_BLUE)

        # The hidden console, for the event log: Show Events ticked.
        self.xdo("key", "--clearmodifiers", "ctrl+shift+d")
        self.click(origin, SHOW_EVENTS)

        self.click(origin, (TEXT_BOX[0] + 200, TEXT_BOX[1] + 60))
        self.xdo("type", "--delay", "20", "ni hao. zhe shi yi ge ce shi. zai jian.")
        idle_stop = self.crop(origin, STOP)
        unmarked = self.marked(origin)

        self.click(origin, SPEAK)
        clicked = time.monotonic()
        files = wait_until(self.voice_files, 10, step=0.05)
        self.assertTrue(files, "the speech was not handed to a player")
        seconds = wav_seconds(files[0])
        self.assertGreater(seconds, 1.0)
        self.assertTrue(wait_until(lambda: self.crop(origin, STOP) != idle_stop, 5, step=0.05),
                        "StopBtn was not enabled while the speech sounded")
        enabled = time.monotonic()
        self.assertTrue(wait_until(lambda: self.marked(origin) > unmarked + 20, seconds, step=0.05),
                        "no spoken word was marked in MainTxtBox")
        self.assertTrue(wait_until(lambda: self.crop(origin, STOP) == idle_stop, seconds + 10, step=0.05),
                        "StopBtn stayed enabled after the speech")
        disabled = time.monotonic()
        self.assertGreaterEqual(disabled - clicked, seconds, "StopBtn was disabled before the sound ended")
        self.assertLess(disabled - enabled, seconds + 3)

        self.click(origin, EVENT_LOG)
        self.xdo("key", "--clearmodifiers", "ctrl+a", "ctrl+c")
        log = wait_until(self.clipboard, 5)
        events = [line.split(",")[0].strip() for line in log.splitlines() if line.strip().startswith("Event:")]
        self.assertIn("Event: Word", events, log)
        self.assertEqual(events[0], "Event: StartStream", log)
        self.assertEqual(events[-1], "Event: EndStream", log)
        self.assertLess(events.index("Event: StartStream"), events.index("Event: Word"))
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
