"""A 40-character caption in loop mode on its yellow band over a playing video, on a 1366 x 768 screen: the band
lies under the whole text, the caption window keeps its size, and the caption font and the caption mode are
stored as they were chosen."""

import unittest

from station import StationTestCase, make_video, read_station_file, wait_until, write_station_file
from test_scrolling_caption import CONSOLE_CAPTIONS, SAVE_SETTINGS

CAPTION = "欢迎收看澜岱电视台今天的节目预告请您准时收看谢谢大家一二三四五六七八九十甲乙丙丁"
CHOOSE_FONT = (447, 674)  # inside the caption window
# The play window lies at (100, 100, 640, 360), the caption's top at 150 on it.
BAND = (100, 252, 640, 40)
YELLOW, RED = (255, 255, 0), (255, 0, 0)


class CaptionWindowTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def band(self, name):
        """Per 32-pixel slice of the band, left to right: its yellow and red pixel counts."""
        shot = self.display.screenshot(self.station.path(name))
        left, top, width, height = BAND
        pixels = self.display.pixels(shot, left, top, width, height)
        slices = []
        for start in range(0, width, 32):
            inside = [p for i, p in enumerate(pixels) if start <= i % width < start + 32]
            slices.append((inside.count(YELLOW), inside.count(RED)))
        return slices

    def test_a_long_caption_on_its_band_keeps_the_window_and_its_font(self):
        st = self.station
        self.assertEqual(len(CAPTION), 40)
        video = make_video(st.path("blue.mp4"), "blue", 240, size="640x360")
        st.add_task("字幕视频", [video], start_in=8, length=200)
        st.control["复选控制"] = {"滚动文字": 1}
        st.control["ZM_SET"] = {
            "ZM_BackColor": 65535, "NoLogoTime": 0, "show_ZM_Backcolor": 1, "MOVE": 20, "JUMP": 300, "Y": 150,
            "Manner": 1, "titleChangeTime": 0, "Name": "黑体", "Size": 42, "Bold": "False", "Italic": "False",
            "Underline": "False", "FontStrikethru": "False", "ForeColor": 255}
        write_station_file(st.home, "【SCROLL】.ini",
                           f"[Scroll1]\ncontent={CAPTION}\nstartTime=08:00:00\nendTime=09:00:00\nswicth=开\n")
        st.start()
        self.assertTrue(st.wait_for_log("定时任务开始：字幕视频", 40), "the video task never started")

        # Once the caption has crossed the band, &H0000FFFF shows yellow in every slice of it, under red text.
        def text_on_a_whole_band():
            slices = self.band("band.png")
            return all(yellow > red for yellow, red in slices) and sum(red for _, red in slices) > 500

        self.assertTrue(wait_until(text_on_a_whole_band, 40, step=1), f"the band: {self.band('band.png')}")

        console = self.show_console()
        self.click(console, CONSOLE_CAPTIONS)
        editor = self.window("字幕任务", settle=True, as_id=True)
        # Its preview copies the 40 characters every second; the window stays as it is over three of them.
        self.assertEqual(self.display.window_geometry(editor)[2:], (681, 697))
        self.assertFalse(wait_until(lambda: self.display.window_geometry(editor)[2:] != (681, 697), 3, step=0.5),
                         f"the caption window took the size {self.display.window_geometry(editor)[2:]}")

        # The font dialog keeps the face it could not find and takes a size of 10.5.
        self.click(editor, CHOOSE_FONT)
        self.window("字体")
        self.xdo("key", "alt+s", "ctrl+a")
        self.xdo("type", "--delay", "60", "10.5")
        self.xdo("key", "Return")
        self.assertTrue(wait_until(lambda: not st.windows_named("字体"), 10), "the font dialog stayed open")
        style = lambda: read_station_file(st.path("【CONTROL】.ini"))[0]["ZM_SET"]
        self.assertTrue(wait_until(lambda: style()["Size"] == "10.5", 5), f"the font stored: {style()}")
        self.assertEqual(style()["Name"], "黑体")

        # 保存设置 writes the mode with its leading blank (the file held it without).
        editor = self.window("字幕任务", as_id=True)
        self.click(editor, SAVE_SETTINGS)
        self.assertTrue(wait_until(lambda: b"\r\nManner= 1\r\n" in read_station_file(st.path("【CONTROL】.ini"))[1],
                                   5), f"the mode stored: {style()}")
        self.assertEqual(self.display.window_geometry(editor)[2:], (681, 697))
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
