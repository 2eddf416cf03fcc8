"""The console as an operator opens it on a 1366 x 768 screen without a tray."""

import unittest

from station import StationTestCase, wait_until

PRODUCT = "澜岱多媒体定时播放系统"
SCREEN = (1366, 768)


class ConsoleTest(StationTestCase):
    display_size = SCREEN
    window_manager = True

    def test_console_opened_by_a_second_start_lies_centred_on_the_screen(self):
        self.station.start()
        # Without a tray the console waits minimised, off the screen.
        self.assertTrue(wait_until(lambda: self.station.windows_named(PRODUCT, only_visible=False), 30),
                        "the station made no console")
        self.assertFalse(wait_until(lambda: self.station.windows_named(PRODUCT), 2),
                         "the console showed itself at start")

        # A second start asks the running station to show its console; it is
        # read once the window manager has placed it.
        console = self.show_console(settle=True, as_id=True)
        self.assertEqual(len(self.station.windows_named(PRODUCT)), 1, "more than one console")

        x, y, width, height = self.display.frame_geometry(console)
        self.assertEqual(self.display.window_geometry(console)[2:], (1024, 667))
        self.assertTrue(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
                        f"console at {x},{y} {width}x{height} leaves the screen")
        self.assertLessEqual(abs(2 * x + width - SCREEN[0]), 2, "not centred across")
        self.assertLessEqual(abs(2 * y + height - SCREEN[1]), 2, "not centred down")

        # The bottom of the console (the volume slider and seek bar over the
        # clocks and the status line) is drawn, not left showing the desktop.
        def drawn():
            shot = self.display.screenshot(self.station.path("console.png"))
            desktop = self.display.pixel(shot, 2, 2)
            band = self.display.pixels(shot, x, y + height - 110, width, 110)
            status_line = self.display.pixels(shot, x + 10, y + height - 14, width - 60, 1)
            blue = sum(1 for r, g, b in status_line if b > r + 40)
            return (len(band) == width * 110 and sum(1 for p in band if p == desktop) < len(band) // 100
                    and blue > len(status_line) * 3 // 4)
        # A loaded machine may take a moment to paint the window it mapped.
        self.assertTrue(wait_until(drawn, 10),
                        "the bottom of the console shows the desktop, or the status line is not on its blue")

if __name__ == "__main__":
    unittest.main()
