"""A video task: the video shows inside the play window, the player opens no window of its own, the station
lives through the end of a video and a broken one and goes on with the list, and ends cleanly on SIGTERM."""

import os
import time
import unittest

from station import StationTestCase, make_tone, make_video, wait_until

# Seconds from the start of the program to the task's start: the load of a busy machine fits in.
LEAD = 12
FAILURE = ",文件错误:"
MAGENTA = (255, 0, 255)


def near(colour, wanted, tolerance=40):
    return colour is not None and all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


class PlayWindowTestCase(StationTestCase):
    """What the video tests look at: the play window and the colour at its middle."""

    def play_window(self):
        """The play window: the window of that name that holds the video surface."""
        tree = self.display.window_tree()
        holders = {a for w in tree for a in w["ancestors"]}
        for w in tree:
            if w["name"] == "播放窗口" and w["id"] in holders:
                return w["id"]
        return None

    def colour_in(self, wid):
        x, y, width, height = self.display.window_geometry(wid)
        shot = self.display.screenshot(self.station.path("shot.png"))
        return self.display.pixel(shot, x + width // 2, y + height // 2)


class VideoTaskTest(PlayWindowTestCase):
    def assert_no_window_but_the_stations(self):
        tree = self.display.window_tree()
        station = {w["id"] for w in tree if w["class"] == "Tollanix"}
        foreign = [w for w in tree if w["class"] and w["class"] != "Tollanix" and "openbox" not in w["class"].lower()
                   and not station.intersection(w["ancestors"])]
        self.assertEqual(foreign, [], "a window that is not the station's")
        player = [w for w in tree if w["class"] == "mpv"]
        play_window = self.play_window()
        self.assertTrue(all(play_window in w["ancestors"] for w in player), "the player drew outside the play window")

    def test_video_shows_in_the_play_window_and_the_list_goes_on(self):
        video = make_video(self.station.path("magenta.mp4"), "magenta", 4)
        broken = self.station.path("broken.mp4")
        with open(broken, "wb") as f:
            f.write(os.urandom(200_000))
        tone = make_tone(self.station.path("tone.wav"), seconds=3)
        start = self.station.add_task("晨会", [video, broken, tone], start_in=LEAD).timestamp()
        self.station.start()

        self.assertTrue(self.station.wait_for_open(video, start - time.time() + 10), "the video never opened")
        play_window = wait_until(self.play_window, 5)
        self.assertIsNotNone(play_window)
        shown = wait_until(lambda: near(self.colour_in(play_window), MAGENTA), 10)
        self.assertTrue(shown, f"the play window shows {self.colour_in(play_window)}, not the video")
        self.assert_no_window_but_the_stations()

        # After the video the broken medium fails with its line, and the list goes on.
        self.assertTrue(self.station.wait_for_log(FAILURE + broken, 30), "the broken medium was not reported")
        self.assertTrue(self.station.wait_for_open(tone, 15), "the item after the broken one never played")
        self.assertTrue(self.station.alive())
        self.assertEqual(self.station.log().count(FAILURE), 1, "only the broken medium fails")
        self.assert_no_window_but_the_stations()


class VideoTaskUnderAWindowManagerTest(VideoTaskTest):
    window_manager = True


class TerminationTest(PlayWindowTestCase):
    # With a window manager, a video output that still draws into the play window as it closes fails.
    window_manager = True

    def test_sigterm_during_a_video_ends_with_status_0(self):
        video = make_video(self.station.path("magenta.mp4"), "magenta", 30)
        start = self.station.add_task("晨会", [video], start_in=LEAD).timestamp()
        self.station.start()
        self.assertTrue(self.station.wait_for_open(video, start - time.time() + 10), "the video never opened")
        # The end comes while the video is drawn.
        play_window = wait_until(self.play_window, 5)
        self.assertIsNotNone(play_window)
        self.assertTrue(wait_until(lambda: near(self.colour_in(play_window), MAGENTA), 10), "the video never showed")
        self.assertEqual(self.station.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
