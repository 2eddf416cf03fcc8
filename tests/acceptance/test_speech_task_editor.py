"""A speech task made in the editor through the real window, as an operator makes it, and spoken at its time."""

import datetime
import os
import time
import unittest

import soundserver
from station import StationTestCase, read_station_file, wait_until

SPEECH_WINDOW = "播音任务"
EDITOR = "新建播音任务"
# Places inside the console, the speech window and the editor, from their fixed layouts.
CONSOLE_SPEECH_BUTTON = (805, 20)
NEW_TASK = (403, 278)
NAME_BOX = (200, 24)
TEXT_BOX = (200, 110)
START_HOUR, START_MINUTE = (388, 235), (410, 235)  # the sections of the start picker "HH:mm", at 08:00
INTERVAL = (70, 265)
SAVE = (295, 470)
# With 列表填色 the waiting list's 状态 column is this green and the task grid's 任务名称 column this orange;
# the waiting list takes the left of the speech window, the task grid its right.
STATE_GREEN = (0xC0, 0xFF, 0xC0)
NAME_ORANGE = (0xFF, 0xE0, 0xC0)
SPLIT = 380


class SpeechTaskEditorTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def lists_on_screen(self, window_id):
        """What the speech window shows: the task grid's name cells and the waiting list's state cells,
        top down, each as whether it holds text."""
        x, y, width, height = self.display.window_geometry(window_id)
        shot = self.display.screenshot(self.station.path("speech.png"))
        return (self.display.coloured_rows(shot, x + SPLIT, y, width - SPLIT, height, NAME_ORANGE),
                self.display.coloured_rows(shot, x, y, SPLIT, height, STATE_GREEN))

    def test_a_new_task_is_stored_with_its_text_listed_and_spoken_at_its_time(self):
        st = self.station
        sound = soundserver.attach(self, record=False)
        now = datetime.datetime.now()
        if now.hour >= 23:
            self.skipTest("the new task's day range of 08:00 to 23:10 would leave no occurrence today")
        st.control["复选控制"] = {"播音": 1, "ListColor": 1}
        st.control["AppRunDelayl"] = {"AppRunDelayVal": 1}
        st.start()
        console = self.show_console(splash_timeout=40)

        self.click(console, CONSOLE_SPEECH_BUTTON)
        speech = self.window(SPEECH_WINDOW)
        speech_id = st.windows_named(SPEECH_WINDOW)[0]
        self.assertEqual(self.lists_on_screen(speech_id), ([False], [False]),
                         "a station without speech tasks should show one empty row in each list")
        self.click(speech, NEW_TASK)
        editor = self.window(EDITOR)
        self.click(editor, NAME_BOX)
        self.xdo("type", "--delay", "20", "Morning news")
        self.click(editor, TEXT_BOX)
        self.xdo("type", "--delay", "20", "good morning everyone")
        # It starts at the first whole minute some seconds ahead, at the default priority 5 of its seconds.
        start = (datetime.datetime.now() + datetime.timedelta(seconds=40 + 59)).replace(second=5, microsecond=0)
        if start.date() != now.date() or start.time() > datetime.time(23, 10):
            self.skipTest("the start would fall outside today's range")
        # The arrow keys step the section under the cursor, as an operator sets it.
        self.click(editor, START_HOUR)
        steps = start.hour - 8
        if steps:
            self.xdo("key", "--delay", "20", "--repeat", str(abs(steps)), "Up" if steps > 0 else "Down")
        self.click(editor, START_MINUTE)
        if start.minute:
            self.xdo("key", "--delay", "20", "--repeat", str(start.minute), "Up")
        # Spoken once: with an interval a task's occurrences begin one interval after its start.
        self.click(editor, INTERVAL)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "0")
        self.click(editor, SAVE)

        path = st.path("【TTS】.ini")
        self.assertTrue(wait_until(lambda: os.path.exists(path)
                                   and read_station_file(path)[0].get("TTS1", {}).get("TTS_Name") == "Morning news",
                                   15), "the task was not written to the speech task file")
        task = read_station_file(path)[0]["TTS1"]
        self.assertEqual(task["TTS_TimeStart"], f"{start:%H:%M:%S}")
        self.assertEqual(task["TTS_TimeEnd"], "23:10:00")
        self.assertEqual(task["TTS_DateStart"], f"{now:%Y-%m-%d}")
        self.assertEqual(task["TTS_Interval"], "0")
        self.assertEqual(task["TTS_Index"], "1")
        content = st.path("Morning news.ini")
        self.assertTrue(wait_until(lambda: os.path.exists(content), 5), "no content file")
        with open(content, "rb") as f:
            self.assertEqual(f.read(), b"good morning everyone\r\n")
        self.assertTrue(wait_until(lambda: not st.windows_named(EDITOR), 10), "the editor stayed open")

        # The speech window lists the task in its grid and its one occurrence in today's waiting list.
        self.assertTrue(wait_until(lambda: st.windows_named(SPEECH_WINDOW), 10), "the speech window is not shown")
        speech_id = st.windows_named(SPEECH_WINDOW)[0]

        def listed():
            grid, waiting = self.lists_on_screen(speech_id)
            return grid == [True] and waiting == [True]
        self.assertTrue(wait_until(listed, 10), f"the lists do not show the new task: {self.lists_on_screen(speech_id)}")

        # Spoken from its second, within the minute's first check and the next dispatch.
        due = time.monotonic() + (start - datetime.datetime.now()).total_seconds()
        self.assertTrue(wait_until(sound.voice_playing, due - time.monotonic() + 20, step=0.05),
                        "the task was not spoken")
        self.assertGreaterEqual(time.monotonic(), due - 0.5, "spoken before its time")
        self.assertLess(time.monotonic(), due + 13, "not spoken within its minute")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
