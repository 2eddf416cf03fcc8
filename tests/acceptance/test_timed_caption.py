"""A caption switched to timed mode in the caption window goes at once, waits for its start minute, shows from it
and goes at its end minute.

The station runs under libfaketime, its wall clock set so that the start minute falls LEAD seconds after its
start: the test takes as long whatever minute it runs in."""

import datetime
import os
import unittest

from station import FAKETIME, make_video, read_station_file, wait_until, write_station_file
from test_scrolling_caption import HIDE, SAVE_SETTINGS, TIMED_MODE, CaptionTestCase, whole_minute_after

# Seconds from the station's start to the caption's start minute: the video task, the caption in loop mode and
# the switch to timed mode take about 25 s, and twice that on a loaded machine.
LEAD = 55
# Seconds without a caption in the band that mean it is gone: twice the longest gap between two passes.
QUIET = 15


class TimedCaptionTest(CaptionTestCase):
    def quiet_since(self, moment):
        """A check that holds once the band has shown no caption for QUIET seconds of the station's clock,
        counted from moment or from the last sighting after it."""
        seen = [moment]

        def quiet():
            now = self.station.now()
            if self.caption_columns("ended.png"):
                seen[0] = max(seen[0], now)
            return (now - seen[0]).total_seconds() >= QUIET

        return quiet

    def test_a_timed_caption_shows_from_its_start_minute_to_its_end_minute(self):
        if not os.path.exists(FAKETIME):
            self.skipTest("needs libfaketime")
        st = self.station
        video = make_video(st.path("blue.mp4"), "blue", 200, size="640x360")
        now = datetime.datetime.now()
        start = whole_minute_after(now + datetime.timedelta(seconds=LEAD))
        end = start + datetime.timedelta(minutes=1)
        st.shift_wall_clock((start - datetime.timedelta(seconds=LEAD) - now).total_seconds())
        st.add_task("字幕视频", [video], start_in=8, length=190)
        st.control["复选控制"] = {"滚动文字": 1}
        st.control["ZM_SET"] = {"Y": 150, "Manner": 1}
        write_station_file(st.home, "【SCROLL】.ini", f"[Scroll1]\ncontent=WELCOME TO TOLLANIX\n"
                                                     f"startTime={start:%H:%M:%S}\nendTime={end:%H:%M:%S}\nswicth=开\n")
        st.start()
        self.assertTrue(st.wait_for_log("定时任务开始：字幕视频", 40), "the video task never started")
        self.assertTrue(wait_until(lambda: self.caption_columns("loop.png"), 40, step=0.5),
                        "no caption in the band in loop mode")

        editor = self.caption_window()
        self.click(editor, TIMED_MODE)
        self.window("排序提示")  # whether to sort by start time
        self.xdo("key", "Return")
        self.assertTrue(wait_until(lambda: not st.windows_named("排序提示"), 10))
        editor = self.window("字幕任务")
        self.click(editor, SAVE_SETTINGS)
        self.assertTrue(wait_until(lambda: read_station_file(st.path("【CONTROL】.ini"))[0]["ZM_SET"]["Manner"].strip()
                                   == "0", 10), "保存设置 did not store timed mode")
        self.click(editor, HIDE)
        before = (start - st.now()).total_seconds()
        self.assertGreater(before, 5, "the editor steps took too long for the start minute")
        self.assertTrue(wait_until(lambda: not self.caption_columns("waiting.png"), 5, step=0.5),
                        "the caption stayed after switching to timed mode")
        # Looked for until 3 s before the start minute.
        until_start = (start - st.now()).total_seconds() - 3
        self.assertFalse(wait_until(lambda: self.caption_columns("early.png"), max(until_start, 0), step=2),
                         "the timed caption showed before its minute")
        self.assertTrue(wait_until(lambda: self.caption_columns("timed.png"), 30, step=1),
                        "the timed caption never showed at its start minute")
        # It stays to its end minute: seen within the quarter-minute before it (a pass leaves the looked-at part of
        # the band for up to about 7 s) ...
        self.assertTrue(wait_until(lambda: st.now() >= end - datetime.timedelta(seconds=QUIET), 70),
                        "the station's clock stopped")
        self.assertTrue(wait_until(lambda: self.caption_columns("late.png"), QUIET - 1, step=0.5),
                        "the timed caption went before its end minute")
        # ... and goes at it: within 25 s, and then stays away.
        self.assertTrue(wait_until(self.quiet_since(end), 25 + QUIET, step=0.5),
                        "the timed caption stayed after its end minute")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
