"""A caption made in the caption window scrolls across the overlay over a playing video and keeps its style over a
restart."""

import datetime
import os
import unittest

from station import StationTestCase, make_video, read_station_file, wait_until

# Places inside the console (1024 x 667) and the caption window (681 x 697), from their layouts.
CONSOLE_CAPTIONS = (719, 20)
CAPTION_TEXT = (340, 414)
START_HOUR, END_HOUR = (140, 513), (379, 513)
NEW = (90, 542)
TOP_BOX = (620, 590)
TIMED_MODE, LOOP_MODE = (40, 646), (546, 646)
SAVE_SETTINGS = (579, 674)
HIDE = (629, 21)
# The play window lies at (100, 100, 640, 360) and the caption's top is 150 on the overlay. The console, centred
# on the screen, shows through the see-through band from x 448 on: only the band's left part is looked at.
BAND = (100, 250, 340, 70)


def whole_minute_after(moment):
    """The first whole minute at or after moment."""
    floor = moment.replace(second=0, microsecond=0)
    return floor if floor == moment else floor + datetime.timedelta(minutes=1)


class CaptionTestCase(StationTestCase):
    """What the caption tests look at: the caption band's red, and the caption window opened from the console."""
    window_manager = True

    def caption_columns(self, name):
        """The x of every column of the caption band that holds the caption's red."""
        shot = self.display.screenshot(self.station.path(name))
        left, top, width, height = BAND
        pixels = self.display.pixels(shot, left, top, width, height)
        return sorted({left + i % width for i, p in enumerate(pixels) if p[0] > 200 and p[1] < 60 and p[2] < 60})

    def caption_window(self):
        """The caption window, opened from the console as an operator opens it."""
        console = self.show_console()
        self.click(console, CONSOLE_CAPTIONS)
        return self.window("字幕任务")

    def type_at(self, window, place, text):
        self.click(window, place)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "40", text)


class ScrollingCaptionTest(CaptionTestCase):
    def test_caption_made_in_the_editor_scrolls_and_keeps_its_style(self):
        st = self.station
        video = make_video(st.path("blue.mp4"), "blue", 180, size="640x360")
        st.add_task("字幕视频", [video], start_in=10, length=170)
        st.control["复选控制"] = {"滚动文字": 1}
        st.start()
        self.assertTrue(st.wait_for_log("定时任务开始：字幕视频", 40), "the video task never started")

        # Loop mode, the caption's top at 150, and one caption with its minutes, which loop mode passes over.
        # Typed text is ASCII: xdotool can lose a character that needs a new key mapping.
        editor = self.caption_window()
        self.click(editor, LOOP_MODE)
        self.type_at(editor, TOP_BOX, "150")
        self.type_at(editor, CAPTION_TEXT, "WELCOME TO TOLLANIX")
        start = whole_minute_after(datetime.datetime.now() + datetime.timedelta(minutes=10))
        end = start + datetime.timedelta(minutes=1)
        for picker, minute in ((START_HOUR, start), (END_HOUR, end)):
            # Tab and back again select the hour; a full section moves on to the minutes by itself.
            self.click(editor, picker)
            self.xdo("key", "Tab", "shift+Tab")
            self.xdo("type", "--delay", "40", minute.strftime("%H%M"))
        self.click(editor, NEW)
        self.assertTrue(wait_until(lambda: os.path.exists(st.path("【SCROLL】.ini")), 10), "新建 stored no caption")
        self.click(editor, HIDE)

        captions, _ = read_station_file(st.path("【SCROLL】.ini"))
        self.assertEqual(captions["Scroll1"]["content"], "WELCOME TO TOLLANIX")
        # The pickers show minutes; the seconds they held stay as they were.
        self.assertEqual(captions["Scroll1"]["startTime"][:6], f"{start:%H:%M}:")
        self.assertEqual(captions["Scroll1"]["endTime"][:6], f"{end:%H:%M}:")
        style = read_station_file(st.path("【CONTROL】.ini"))[0]["ZM_SET"]
        self.assertEqual((style["Manner"].strip(), style["Y"]), ("1", "150"))

        self.assertTrue(wait_until(lambda: self.caption_columns("first.png"), 30, step=0.5),
                        "no caption in the band over the video")

        # A screenshot, then others until the caption has moved left of it (a first one taken as a pass ends is
        # taken again).
        def moved_left():
            first = self.caption_columns("first.png")

            def left_of_first():
                second = self.caption_columns("second.png")
                return first and second and (min(second) < min(first) or max(second) < max(first))

            return wait_until(left_of_first, 2, step=0.2)

        self.assertTrue(any(moved_left() for _ in range(3)), "the caption does not move left")

        # After a restart the caption scrolls in the same mode at the same top.
        self.assertEqual(st.terminate(), 0)
        st.proc = st.launch()
        self.assertTrue(wait_until(lambda: self.caption_columns("restarted.png"), 40, step=0.5),
                        "the caption lost its style over the restart")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
