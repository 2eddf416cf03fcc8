"""The picture show as an operator sees it: a task's pictures one after another over its music, and the
advert saved in its editor, shown again after a restart."""

import time
import unittest

from station import StationTestCase, make_picture, make_tone, wait_until

COLOURS = [(30, 144, 255), (255, 200, 0), (40, 200, 60)]


def close_to(pixel, colour, tolerance=12):
    return pixel is not None and all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


class PictureShowTest(StationTestCase):
    def pictures(self, prefix):
        return [make_picture(self.station.path(f"{prefix}{n}.jpg"), "rgb(%d,%d,%d)" % c)
                for n, c in enumerate(COLOURS)]

    def colour_on_show(self, left, top, width, height):
        """The index of the picture colour that fills the play window (inside it, away from the overlay's
        clock and caption band), None for anything else."""
        shot = self.station.path("screen.png")
        self.display.screenshot(shot)
        points = [(left + width // 2, top + height // 2), (left + 40, top + height - 40),
                  (left + width - 40, top + height - 40)]
        pixels = [self.display.pixel(shot, x, y) for x, y in points]
        for n, colour in enumerate(COLOURS):
            if all(close_to(p, colour) for p in pixels):
                return n
        return None

    def watch(self, seconds, window):
        """(time, picture index) each time the picture on show changes, for that many seconds."""
        changes, end = [], time.monotonic() + seconds
        while time.monotonic() < end:
            shown = self.colour_on_show(*window)
            if shown is not None and (not changes or changes[-1][1] != shown):
                changes.append((time.monotonic(), shown))
            time.sleep(0.2)
        return changes

    def test_a_task_shows_its_pictures_one_after_another_while_its_music_plays(self):
        st = self.station
        tone = make_tone(st.path("music.wav"), seconds=60)
        st.add_task("图片轮播", [tone], pictures=self.pictures("slide"), start_in=15, switch_seconds=3)
        st.start()
        self.assertTrue(st.wait_for_log("定时任务开始：图片轮播", 40), "the task never started")
        self.assertTrue(st.wait_for_open(tone, 10), "the task's music was not opened")

        changes = self.watch(14, (100, 100, 640, 360))
        shown = [n for _, n in changes]
        self.assertGreaterEqual(len(shown), 4, f"the pictures did not change one after another: {shown}")
        start = shown.index(0) if 0 in shown else 0
        self.assertEqual(shown[start:start + 4], [0, 1, 2, 0], f"pictures in the wrong order: {shown}")
        gaps = [b[0] - a[0] for a, b in zip(changes[start:start + 4], changes[start + 1:start + 4])]
        self.assertTrue(all(1.5 < g < 5.5 for g in gaps), f"pictures changed {gaps} s apart, not every 3 s")
        self.assertTrue(st.has_open(tone), "the music stopped under the pictures")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
