"""A timed task with pictures and an audio item shows its first picture in the play window."""

import unittest

from station import StationTestCase, make_picture, make_tone, wait_until

FIRST = (30, 144, 255)
SECOND = (255, 200, 0)


def close_to(pixel, colour, tolerance=12):
    return pixel is not None and all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


class TaskPicturesTest(StationTestCase):
    def test_first_picture_fills_the_play_window(self):
        st = self.station
        first = make_picture(st.path("first.png"), "rgb(%d,%d,%d)" % FIRST)
        second = make_picture(st.path("second.png"), "rgb(%d,%d,%d)" % SECOND)
        tone = make_tone(st.path("bell.wav"), seconds=30)
        st.add_task("图片任务", [tone], pictures=[first, second], start_in=20)
        st.start()
        self.assertTrue(st.wait_for_log("定时任务开始：图片任务", 40), "the task never started")

        left, top, width, height = 100, 100, 640, 360
        # Inside the play window, away from the overlay's clock and caption band.
        points = [(left + width // 2, top + height // 2), (left + 40, top + height - 40),
                  (left + width - 40, top + height - 40)]
        shot = st.path("screen.png")

        def shows_first():
            self.display.screenshot(shot)
            return all(close_to(self.display.pixel(shot, x, y), FIRST) for x, y in points)

        self.assertTrue(wait_until(shows_first, 10, step=0.5),
                        "play window shows %s, not the first picture %s"
                        % ([self.display.pixel(shot, x, y) for x, y in points], FIRST))
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
