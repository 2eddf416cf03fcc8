"""A machine whose locale is C.UTF-8: the station's Qt dialogs are Chinese (the open dialog's picture is kept
as open-dialog.png with TOLLANIX_KEEP_ACCEPTANCE=1), and its players still start under that locale."""

import unittest

from station import StationTestCase, make_tone

ADVERT_BUTTON, ADD_PICTURE = (632, 20), (239, 197)


class ChineseLocaleTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def test_under_c_utf8_a_task_plays_and_the_open_dialog_comes_up(self):
        st = self.station
        st.extra_env = {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}
        tone = make_tone(st.path("music.wav"), seconds=30)
        st.add_task("早操", [tone], start_in=12)
        st.start()
        self.assertTrue(st.wait_for_open(tone, 40), "the task's music did not start: no player under C.UTF-8")
        console = self.show_console(settle=True)
        self.click(console, ADVERT_BUTTON)
        editor = self.window("媒体广告", settle=True)
        self.click(editor, ADD_PICTURE)
        self.window("打开多个文件", settle=True)
        self.display.screenshot(st.path("open-dialog.png"))
        self.assertTrue(st.alive())
        self.assertNotIn("文件错误", st.log())


if __name__ == "__main__":
    unittest.main()
