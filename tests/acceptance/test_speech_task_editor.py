"""A speech task made in the editor through the real window, as an operator makes it."""

import datetime
import os
import unittest

from station import StationTestCase, read_station_file, wait_until

PRODUCT = "澜岱多媒体定时播放系统"
SPLASH = "提示信息"
SPEECH_WINDOW = "播音任务"
EDITOR = "新建播音任务"
# Places inside the console, the speech window and the editor, from their fixed layouts.
CONSOLE_SPEECH_BUTTON = (805, 20)
NEW_TASK = (403, 278)
NAME_BOX = (200, 24)
TEXT_BOX = (200, 110)
SAVE = (295, 470)


class SpeechTaskEditorTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def test_a_new_task_is_stored_with_its_text_and_listed(self):
        st = self.station
        now = datetime.datetime.now()
        if now.hour >= 23:
            self.skipTest("the new task's day range of 08:00 to 23:10 would leave no occurrence today")
        st.control["复选控制"] = {"播音": 1, "ListColor": 1}
        st.control["AppRunDelayl"] = {"AppRunDelayVal": 1}
        st.start()
        self.assertTrue(wait_until(lambda: st.windows_named(PRODUCT, only_visible=False), 30))
        second = st.launch()  # brings up the console, as no tray is there
        self.addCleanup(lambda: (second.kill(), second.wait()))
        console = self.window(PRODUCT)
        self.assertTrue(wait_until(lambda: not self.display.viewable_windows_named(SPLASH), 40))

        self.click(console, CONSOLE_SPEECH_BUTTON)
        speech = self.window(SPEECH_WINDOW)
        self.click(speech, NEW_TASK)
        editor = self.window(EDITOR)
        self.click(editor, NAME_BOX)
        self.xdo("type", "--delay", "20", "Morning news")
        self.click(editor, TEXT_BOX)
        self.xdo("type", "--delay", "20", "good morning everyone")
        self.click(editor, SAVE)

        path = st.path("【TTS】.ini")
        self.assertTrue(wait_until(lambda: os.path.exists(path)
                                   and read_station_file(path)[0].get("TTS1", {}).get("TTS_Name") == "Morning news",
                                   15), "the task was not written to the speech task file")
        task = read_station_file(path)[0]["TTS1"]
        self.assertEqual(task["TTS_TimeStart"], "08:00:05")
        self.assertEqual(task["TTS_TimeEnd"], "23:10:00")
        self.assertEqual(task["TTS_DateStart"], f"{now:%Y-%m-%d}")
        self.assertEqual(task["TTS_Index"], "1")
        content = st.path("Morning news.ini")
        self.assertTrue(wait_until(lambda: os.path.exists(content), 5), "no content file")
        with open(content, "rb") as f:
            self.assertEqual(f.read(), b"good morning everyone\r\n")
        self.assertTrue(wait_until(lambda: not st.windows_named(EDITOR), 10), "the editor stayed open")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
