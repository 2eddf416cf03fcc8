"""A caption scrolls across the overlay over a playing video, keeps its style over a restart, and a timed
caption shows from its start minute to its end minute."""

import datetime
import time
import unittest

from station import StationTestCase, make_video, wait_until, write_station_file

GREEN = (0, 255, 0)
# The play window lies at (100, 100, 640, 360); the caption's top is 150 on the overlay.
BAND = (100, 250, 640, 50)


def caption_file(start="00:00:00", end="00:00:00"):
    return (f"[Scroll1]\ncontent=WELCOME 欢迎光临 WELCOME\nstartTime={start}\nendTime={end}\nswicth=开\n")


class ScrollingCaptionTest(StationTestCase):
    def caption_columns(self, name):
        """The x of every column of the caption band that holds the caption's green."""
        shot = self.display.screenshot(self.station.path(name))
        left, top, width, height = BAND
        pixels = self.display.pixels(shot, left, top, width, height)
        return sorted({left + i % width for i, p in enumerate(pixels)
                       if p[1] > 200 and p[0] < 60 and p[2] < 60})

    def test_caption_scrolls_keeps_its_style_and_follows_its_minutes(self):
        st = self.station
        video = make_video(st.path("blue.mp4"), "blue", 240, size="640x360")
        st.add_task("字幕视频", [video], start_in=12, length=220)
        st.control["复选控制"] = {"滚动文字": 1}
        # The style as the caption editor stores it: loop mode, green 黑体 30 bold.
        st.control["ZM_SET"] = {"ZM_BackColor": -2147483641, "NoLogoTime": 0, "show_ZM_Backcolor": 0, "MOVE": 2,
                                "JUMP": 20, "Y": 150, "Manner": 1, "titleChangeTime": 0, "Name": "黑体", "Size": 30,
                                "Bold": "True", "Italic": "False", "Underline": "False", "FontStrikethru": "False",
                                "ForeColor": 65280}
        write_station_file(st.home, "【SCROLL】.ini", caption_file())
        st.start()
        self.assertTrue(st.wait_for_log("定时任务开始：字幕视频", 40), "the video task never started")

        self.assertTrue(wait_until(lambda: self.caption_columns("first.png"), 15, step=0.5),
                        "no green caption in the band over the video")
        # Two screenshots a second apart: the caption has moved left (a pair that straddles the start of a new
        # pass is taken again).
        def moved_left():
            first = self.caption_columns("first.png")
            time.sleep(1)
            second = self.caption_columns("second.png")
            return first and second and (min(second) < min(first) or max(second) < max(first))

        self.assertTrue(any(moved_left() for _ in range(3)), "the caption does not move left")

        # Timed mode, saved, and a restart: the caption waits for its minute, then shows in its style.
        self.assertEqual(st.terminate(), 0)
        now = datetime.datetime.now()
        start = (now + datetime.timedelta(seconds=30)).replace(second=0, microsecond=0)
        if start < now + datetime.timedelta(seconds=15):
            start += datetime.timedelta(minutes=1)
        end = start + datetime.timedelta(minutes=1)
        st.control["ZM_SET"]["Manner"] = 0
        write_station_file(st.home, "【CONTROL】.ini",
                           "".join(f"[{s}]\n" + "".join(f"{k}={v}\n" for k, v in keys.items())
                                   for s, keys in st.control.items()))
        write_station_file(st.home, "【SCROLL】.ini", caption_file(f"{start:%H:%M:%S}", f"{end:%H:%M:%S}"))
        st.proc = st.launch()
        self.assertTrue(st.wait_for_log("字幕视频", 40))
        before = start - datetime.datetime.now()
        if before.total_seconds() > 3:
            time.sleep(before.total_seconds() - 3)
            self.assertFalse(self.caption_columns("early.png"), "the timed caption showed before its minute")
        self.assertTrue(wait_until(lambda: self.caption_columns("timed.png"), 30, step=1),
                        "the timed caption never showed at its start minute")
        wait = (end - datetime.datetime.now()).total_seconds()
        self.assertTrue(wait_until(lambda: not self.caption_columns("ended.png"), max(wait, 0) + 25, step=1),
                        "the timed caption stayed after its end minute")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
