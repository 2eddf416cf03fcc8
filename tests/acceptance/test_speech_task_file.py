"""The speech task file of the Windows forerunner as the station loads it at start."""

import datetime
import subprocess
import unittest

from station import StationTestCase, wait_until

SPLASH = "提示信息"
SPEECH_WINDOW = "播音任务"
# The console's 播音任务 button, from its fixed layout.
OPEN_SPEECH = (806, 20)
# The editor's order of a new task, and the order of a whole-file rewrite.
EDITOR_ORDER = ["TTS_Name", "TTS_TimeStart", "TTS_TimeEnd", "TTS_DateStart", "TTS_DateEnd", "TTS_Week",
                "TTS_Interval", "TTS_Switch", "TTS_BGVolume", "TTS_Tone", "TTS_Speaker", "TTS_Rate",
                "TTS_txtVolume", "TTS_BG_Music", "TTS_Index", "TTS_Delay", "TTS_Frequency"]
REWRITE_ORDER = ["TTS_Name", "TTS_TimeStart", "TTS_TimeEnd", "TTS_DateStart", "TTS_DateEnd", "TTS_Week",
                 "TTS_Interval", "TTS_Frequency", "TTS_BGVolume", "TTS_Tone", "TTS_Speaker", "TTS_Rate",
                 "TTS_txtVolume", "TTS_BG_Music", "TTS_Index", "TTS_Delay", "TTS_Switch"]
# With 列表填色 the waiting list's 状态 column is this green (and nothing else left of the task tab).
STATE_GREEN = (0xC0, 0xFF, 0xC0)


def section(number, index, name, start, order, interval="0", end="23:59:59"):
    """One task's section as GBK bytes with CR LF, every key present."""
    values = {"TTS_Name": name, "TTS_TimeStart": start, "TTS_TimeEnd": end, "TTS_DateStart": "2024-01-01",
              "TTS_DateEnd": "2099-12-31", "TTS_Week": "一二三四五六日", "TTS_Interval": interval,
              "TTS_Switch": "开", "TTS_BGVolume": "10", "TTS_Tone": "1", "TTS_Speaker": "VW Hui", "TTS_Rate": "0",
              "TTS_txtVolume": "100", "TTS_BG_Music": "", "TTS_Index": str(index), "TTS_Delay": "0",
              "TTS_Frequency": "1"}
    text = f"[TTS{number}]\r\n" + "".join(f"{key}={values[key]}\r\n" for key in order)
    return text.encode("gbk")


class SpeechTaskFileTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def start_with(self, tts_bytes):
        self.station.control["复选控制"] = {"播音": 1, "ListColor": 1}
        self.station.control["AppRunDelayl"] = {"AppRunDelayVal": 1}
        with open(self.station.path("【TTS】.ini"), "wb") as f:
            f.write(tts_bytes)
        with open(self.station.path("早间播音.ini"), "wb") as f:
            f.write("请同学们做好准备\r\n".encode("gbk"))
        self.station.start()
        # The splash stays up until the first load of the speech list has run.
        self.assertTrue(wait_until(lambda: self.display.viewable_windows_named(SPLASH), 30), "no splash at start")
        self.assertTrue(wait_until(lambda: not self.display.viewable_windows_named(SPLASH), 40),
                        "the splash did not end with the first load of the speech list")

    def open_speech_window(self):
        """Brings up the console by a second start and opens the speech window from it."""
        x, y = self.show_console()
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + OPEN_SPEECH[0]), str(y + OPEN_SPEECH[1]),
                        "click", "1"], env=self.display.env(), check=True, timeout=20)
        windows = wait_until(lambda: self.station.windows_named(SPEECH_WINDOW), 15)
        self.assertTrue(windows, "the console's 播音任务 opened no speech window")
        return self.display.window_geometry(windows[0])

    def waiting_rows(self, geometry):
        """The state cells of the waiting list on the screen, top down, each as whether it holds text."""
        x, y, _, height = geometry
        shot = self.display.screenshot(self.station.path("speech.png"))
        return self.display.coloured_rows(shot, x, y, 380, height, STATE_GREEN)  # the list's side of the window

    def test_a_gap_is_closed_in_start_order(self):
        self.start_with(section(1, 1, "早间播音", "23:58:05", EDITOR_ORDER)
                        + section(3, 3, "午间广播", "23:57:00", REWRITE_ORDER))
        expected = (section(1, 1, "午间广播", "23:57:00", REWRITE_ORDER)
                    + section(2, 2, "早间播音", "23:58:05", REWRITE_ORDER))
        path = self.station.path("【TTS】.ini")
        self.assertTrue(wait_until(lambda: open(path, "rb").read() == expected, 10),
                        "the file was not rewritten as TTS1 and TTS2 by start time")
        self.assertTrue(self.station.alive())

    def test_a_gap_free_file_loads_whole_shows_today_and_is_left_byte_for_byte(self):
        now = datetime.datetime.now().replace(second=0, microsecond=0)
        first, second = now + datetime.timedelta(minutes=3), now + datetime.timedelta(minutes=2)
        last = first + datetime.timedelta(minutes=20)
        if last.date() != now.date():
            self.skipTest("the occurrences would pass midnight")
        # 早间播音 every 10 minutes gives two occurrences, 午间广播 one.
        original = (section(1, 1, "早间播音", f"{first:%H:%M}:05", EDITOR_ORDER, "10", f"{last:%H:%M}:05")
                    + section(2, 2, "午间广播", f"{second:%H:%M}:00", REWRITE_ORDER))
        self.start_with(original)
        geometry = self.open_speech_window()
        self.assertTrue(wait_until(lambda: self.waiting_rows(geometry) == [True, True, True], 10),
                        f"the waiting list does not show three rows with their states: {self.waiting_rows(geometry)}")
        with open(self.station.path("【TTS】.ini"), "rb") as f:
            self.assertEqual(f.read(), original)
        self.assertTrue(self.station.alive())


if __name__ == "__main__":
    unittest.main()
