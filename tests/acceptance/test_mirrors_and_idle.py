"""The preview on 正在播放 and the full-screen mirror show the play window's video and close on a click, a key
and the loss of activation; the idle watcher, on the X server's own idle time, returns the console to rest and
brings back the play window that a touch hid in screen-saver mode."""

import subprocess
import time
import unittest

from station import StationTestCase, make_video, wait_until

MIRROR = "全屏预览"
LEAD = 12
MAGENTA = (255, 0, 255)
PLAY_WINDOW = (100, 100, 640, 360)
# Places on the console's client area (1024 x 667, laid out by the station).
NOW_PLAYING_TAB = (463, 56)
PREVIEW_CENTRE = (673, 269)
FULL_SCREEN_BOX = (364, 486)
WINDOW_MENU_BUTTON = (893, 20)


def near(colour, wanted, tolerance=40):
    return colour is not None and all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


class MirrorsAndIdleTest(StationTestCase):
    window_manager = True

    def start_video_task(self):
        video = make_video(self.station.path("magenta.mp4"), "magenta", 150)
        start = self.station.add_task("晨会", [video], start_in=LEAD, length=180).timestamp()
        self.station.start()
        self.assertTrue(self.station.wait_for_open(video, start - time.time() + 15), "the video never opened")
        self.assertTrue(wait_until(lambda: near(self.colour_at(*self.play_window_centre()), MAGENTA), 15),
                        "the play window does not show the video")

    def play_window_centre(self):
        left, top, width, height = PLAY_WINDOW
        return left + width // 2, top + height // 2

    def colour_at(self, x, y):
        return self.display.pixel(self.display.screenshot(self.station.path("shot.png")), x, y)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.display.env(), check=True)

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def open_console(self):
        """The console, shown by a second start as an operator brings it up without a tray."""
        console = self.show_console(as_id=True)
        return console, self.display.window_geometry(console)[:2]

    def mapped_windows(self):
        return {w["id"] for w in self.display.top_level_windows() if w["mapped"]}

    def at(self, origin, place):
        return origin[0] + place[0], origin[1] + place[1]

    def preview_colour(self, origin):
        return self.colour_at(*self.at(origin, PREVIEW_CENTRE))

    def show_preview(self, origin):
        self.click(*self.at(origin, NOW_PLAYING_TAB))
        self.assertTrue(wait_until(lambda: near(self.preview_colour(origin), MAGENTA), 10),
                        f"the preview shows {self.preview_colour(origin)}, not the play window's video")

    def open_mirror(self, origin):
        self.click(*self.at(origin, FULL_SCREEN_BOX))
        mirrors = wait_until(lambda: self.station.windows_named(MIRROR), 10)
        self.assertTrue(mirrors, "全屏 opened no full-screen mirror")
        width, height = self.display.size
        self.assertEqual(self.display.window_geometry(mirrors[0]), (0, 0, width, height))
        self.assertTrue(wait_until(lambda: near(self.colour_at(width // 2, height // 2), MAGENTA), 10),
                        "the full-screen mirror does not show the play window's video")

    def assert_mirror_closes(self, how):
        self.assertTrue(wait_until(lambda: not self.station.windows_named(MIRROR), 3), f"{how} left the mirror open")

    def test_preview_and_full_screen_mirror_show_the_video_and_close(self):
        self.start_video_task()
        console, origin = self.open_console()
        self.show_preview(origin)

        width, height = self.display.size
        self.open_mirror(origin)
        self.click(width // 2, height // 2)
        self.assert_mirror_closes("a click")
        # Closing unticks 全屏 and restarts the preview.
        self.assertTrue(wait_until(lambda: near(self.preview_colour(origin), MAGENTA), 10), "the preview stayed off")

        self.open_mirror(origin)
        self.xdotool("key", "a")
        self.assert_mirror_closes("a character key")

        self.open_mirror(origin)
        self.xdotool("windowactivate", console)
        self.assert_mirror_closes("another active window")
        self.assertTrue(self.station.alive())

    def test_idle_watcher_returns_to_rest_and_brings_back_the_touched_play_window(self):
        self.station.control["复选控制"] = {"自动返回列表": 1, "屏保": 1}
        self.start_video_task()
        _, origin = self.open_console()
        self.show_preview(origin)

        # Every start locks the play window against touches: 显示视窗 of the window menu frees it.
        before = self.mapped_windows()
        self.click(*self.at(origin, WINDOW_MENU_BUTTON))
        self.assertTrue(wait_until(lambda: self.mapped_windows() - before, 10), "the window menu did not open")
        self.xdotool("key", "Down", "Return")
        self.assertTrue(wait_until(lambda: not self.mapped_windows() - before, 10), "the window menu stayed open")
        # A touch on the play window in screen-saver mode hides it; then nobody touches anything.
        self.click(*self.play_window_centre())
        touched = time.monotonic()
        self.assertTrue(wait_until(lambda: not self.station.windows_named("播放窗口"), 5), "the touch hid nothing")
        self.assertTrue(wait_until(lambda: self.station.windows_named("播放窗口"), 45),
                        "the play window never came back")
        back_after = time.monotonic() - touched
        self.assertGreaterEqual(back_after, 19 - 1, "back before 19 s without input")
        self.assertLessEqual(back_after, 39 + 2, "back later than 39 s without input")
        self.assertTrue(wait_until(lambda: near(self.colour_at(*self.play_window_centre()), MAGENTA), 10),
                        "the play window came back without its video")

        # The pointer waits on the bottom edge, below the play window's height.
        self.assertEqual(self.pointer(), (round(0.075 * PLAY_WINDOW[2]), self.display.size[1] - 1))

        # The console went back to its task list: the preview is no longer on its page.
        _, origin = self.open_console()
        self.assertFalse(near(self.preview_colour(origin), MAGENTA), "the console still shows 正在播放")

    def test_a_playing_video_leaves_the_idle_time_counting_and_keeps_the_screen_saver_off(self):
        # The server's own saver would blank the screen 15 s after the last input, a few seconds into the video.
        self.xdotool("mousemove", "5", "5")
        self.display.set_screen_saver(15)
        self.start_video_task()
        # Until the station's idle watcher acts (after 19 s, when it parks the pointer), nothing touches the
        # idle time.
        idle = []
        while not idle or idle[-1][1] < 18000:
            idle.append(self.display.screen_saver())
            self.assertLess(len(idle), 60, f"the idle time does not count up: {idle}")
            time.sleep(0.5)
        times = [ms for _, ms in idle]
        self.assertTrue(all(b >= a for a, b in zip(times, times[1:])), f"the idle time was reset: {times}")
        self.assertFalse(any(on for on, _ in idle), f"the screen saver came on over the video: {idle}")
        self.assertTrue(wait_until(lambda: self.pointer()[1] == self.display.size[1] - 1, 20),
                        "the idle watcher did not act while the video played")
        self.assertTrue(near(self.colour_at(*self.play_window_centre()), MAGENTA))

    def pointer(self):
        location = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.display.env(),
                                  capture_output=True, text=True).stdout
        pointer = dict(line.split("=") for line in location.split())
        return int(pointer["X"]), int(pointer["Y"])

if __name__ == "__main__":
    unittest.main()
