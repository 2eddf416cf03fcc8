"""The task grid as an operator reads it: every start and end time and every date shows whole in its column,
never cut to "00:00…" or "2024-01-…" by the font."""

import unittest

from station import StationTestCase, write_station_file

# Column colours of the task grid with 列表填色 on (start time, end time), as the screen shows them.
START_RED, END_ORANGE, DATE_GREEN = (255, 192, 192), (255, 192, 128), (192, 255, 192)
TIMES = [("00:00:00", "23:59:59", "每天"), ("08:08:08", "20:20:20", "指定 2024-01-01"),
         ("12:34:56", "18:18:18", "指定 2028-12-28")]


class GridCellsTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def test_every_time_in_the_task_grid_shows_whole(self):
        st = self.station
        st.control["复选控制"] = {"ListColor": 1}
        song = ""
        for n, (start, end, days) in enumerate(TIMES, 1):
            song += (f"[FileInfo{n}]\nName=任务{n}\nTime={start}\nDuration={end}\nType=50\nDevice={days}\n"
                     f"Recurrence=顺序\nRemind=关\nIndex={n}\n")
            write_station_file(st.home, f"任务{n}.ini", "[多媒体文件数量]\n数量=0\n图片总数量=0\n")
        write_station_file(st.home, "【SONG】.ini", song)
        st.start()
        console = self.show_console(settle=True)
        shot = self.display.screenshot(st.path("console.png"))
        x, y = console
        for colour in (START_RED, END_ORANGE):
            cells = self.display.cell_glyphs(shot, x, y, 1024, 667, colour)
            self.assertEqual(len(cells), len(TIMES), f"not every task's cell in colour {colour} was found")
            for glyphs in cells:
                # "HH:mm:ss": six digits and two colons; the last glyph is a digit as tall as the first.
                self.assertGreaterEqual(len(glyphs), 8, f"a time is cut: glyphs {glyphs}")
                self.assertGreaterEqual(glyphs[-1][1], glyphs[0][1] - 1, f"a time ends in an ellipsis: {glyphs}")
        dates = [glyphs for glyphs in self.display.cell_glyphs(shot, x, y, 1024, 667, DATE_GREEN) if len(glyphs) > 4]
        self.assertEqual(len(dates), 2, "not every dated task's cell was found")
        for glyphs in dates:
            # "指定 yyyy-MM-dd" ends in a digit as tall as the tallest glyph of the date, after at least ten runs.
            self.assertGreaterEqual(len(glyphs), 10, f"a date is cut: glyphs {glyphs}")
            self.assertGreaterEqual(glyphs[-1][1], glyphs[-3][1] - 1, f"a date ends in an ellipsis: {glyphs}")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
