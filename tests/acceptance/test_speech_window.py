"""The speech window as an operator opens it, and a sentence spoken through it."""

import subprocess
import sys
import time
import unittest

import soundserver
from station import StationTestCase, wait_until

SCREEN = (1366, 768)
# Places inside the console and the speech window, from their fixed layouts.
CONSOLE_SPEECH_BUTTON = (805, 20)
TEXT_BOX = (8, 40, 560, 186)
SPEAK, STOP = (611, 203), (650, 190, 62, 26)
SHOW_EVENTS, EVENT_LOG = (814, 485), (200, 570)
CONSOLE_BLUE = (0, 128, 204)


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

    def test_a_sentence_sounds_with_its_words_marked_and_the_events_logged(self):
        st = self.station
        sound = soundserver.attach(self, record=False)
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
        self.assertTrue(wait_until(sound.voice_playing, 15, step=0.05), "the speech did not sound")
        sounding = time.monotonic()
        self.assertTrue(wait_until(lambda: self.crop(origin, STOP) != idle_stop, 5, step=0.05),
                        "StopBtn was not enabled while the speech sounded")
        self.assertTrue(wait_until(lambda: self.marked(origin) > unmarked + 20, 10, step=0.05),
                        "no spoken word was marked in MainTxtBox")
        # Watched together: the button goes back to idle only once the sound has ended.
        seen = {}

        def ended():
            if "sound" not in seen and not sound.voice_playing():
                seen["sound"] = time.monotonic()
            if "button" not in seen and self.crop(origin, STOP) == idle_stop:
                seen["button"] = time.monotonic()
            return len(seen) == 2
        self.assertTrue(wait_until(ended, 30, step=0.05), f"the speech or StopBtn did not end: {seen}")
        self.assertGreater(seen["sound"] - sounding, 1.0, "the sentence was cut short")
        self.assertGreaterEqual(seen["button"], seen["sound"] - 0.5, "StopBtn was disabled before the sound ended")
        self.assertLess(seen["button"] - seen["sound"], 3)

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
