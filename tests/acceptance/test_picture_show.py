"""The picture show as an operator sees it: a task's pictures one after another over its music, and the
advert saved in its editor, shown again after a restart."""

import time
import unittest

from station import StationTestCase, make_picture, make_tone, wait_until, write_station_file

COLOURS = [(30, 144, 255), (255, 200, 0), (40, 200, 60)]


def close_to(pixel, colour, tolerance=12):
    return pixel is not None and all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


class PictureShowCase(StationTestCase):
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


class TaskPicturesTest(PictureShowCase):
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


# Places inside the console and the advert editor, from their fixed layouts.
ADVERT_BUTTON = (632, 20)
SWITCH_TIME, ADD_PICTURE, ADD_MUSIC, SAVE = (142, 112), (239, 197), (615, 338), (312, 38)


class AdvertEditorTest(PictureShowCase):
    display_size = (1366, 768)
    window_manager = True

    def gone(self, title):
        return wait_until(lambda: not self.station.windows_named(title), 10)

    def click_until(self, origin, place, done, what):
        """Clicks until done() holds: on a loaded machine a click can land before the window takes it."""
        for _ in range(3):
            self.click(origin, place)
            if wait_until(done, 10):
                return
        self.fail(what)

    def add_file(self, editor, button, path):
        self.click_until(editor, button, lambda: self.station.windows_named("打开多个文件"), "no open dialog came")
        self.window("打开多个文件", settle=True)
        self.xdo("type", "--delay", "20", path)
        self.xdo("key", "Return")
        self.assertTrue(self.gone("打开多个文件"), "the open dialog stayed")

    def test_the_advert_saved_in_its_editor_shows_again_after_a_restart(self):
        st = self.station
        play_window = (1020, 560, 320, 180)
        left, top, width, height = play_window
        st.control["播放窗口尺寸"] = {"PlayLeft": left, "PlayTop": top, "PlayWidth": width, "PlayHeight": height}
        pictures = self.pictures("advert")
        tone = make_tone(st.path("advert.wav"), seconds=60)
        st.start()
        console = self.show_console(settle=True)

        self.click(console, ADVERT_BUTTON)
        editor = self.window("媒体广告", settle=True)
        self.click(editor, SWITCH_TIME)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "40", "5")
        for picture in pictures:
            self.add_file(editor, ADD_PICTURE, picture)
        self.add_file(editor, ADD_MUSIC, tone)
        self.click_until(editor, SAVE, lambda: not st.windows_named("媒体广告"), "the editor stayed open after 保存")
        with open(st.path("【IMAGE】.ini"), "rb") as f:
            saved = f.read().decode("gb18030")
        self.assertIn("[图片文件数量]\r\n数量=3\r\n", saved)
        self.assertIn("图片切换时间=5\r\n", saved)
        self.assertIn(f"歌曲名称0={tone}\r\n", saved)

        self.assertEqual(st.terminate(), 0)
        # 媒体广告 on: the show starts with the day.
        st.control["复选控制"] = {"显示图片": 1}
        control = "".join(f"[{s}]\n" + "".join(f"{k}={v}\n" for k, v in keys.items())
                          for s, keys in st.control.items())
        write_station_file(st.home, "【CONTROL】.ini", control)
        st.proc = st.launch()
        self.assertTrue(st.wait_for_open(tone, 60), "the advert's music did not start after the restart")
        changes = self.watch(14, play_window)
        shown = [n for _, n in changes]
        self.assertGreaterEqual(len(shown), 2, f"the advert's pictures did not change: {shown}")
        start = shown.index(0) if 0 in shown else 0
        self.assertEqual(shown[start:start + 2], [0, 1], f"pictures in the wrong order: {shown}")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
