"""A task made, renamed and deleted through the console and the task editor."""

import datetime
import os
import subprocess
import unittest

from station import StationTestCase, make_tone, read_station_file as read_ini, wait_until

PRODUCT = "澜岱多媒体定时播放系统"
# Places inside the console and the editor, from their fixed layouts.
NEW, EDIT, DELETE = (672, 80), (730, 80), (846, 80)
GRID_ROW = [(420, 132 + 30 * row) for row in range(3)]
EDITOR_NAME, EDITOR_SAVE, EDITOR_ADD_MEDIA = (250, 22), (733, 22), (734, 338)


class TaskEditorTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def gone(self, title):
        return wait_until(lambda: not self.station.windows_named(title), 10)

    def shown(self):
        """The titles of the station's windows on the screen, for a failure's message."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.station.proc.pid), "--name", "."],
                             env=self.display.env(), capture_output=True, text=True).stdout.split()
        return [subprocess.run(["xdotool", "getwindowname", w], env=self.display.env(), capture_output=True,
                               text=True).stdout.strip() for w in out]

    def test_a_task_made_in_the_editor_plays_keeps_its_media_when_renamed_and_goes_with_its_list(self):
        st = self.station
        st.control["播放窗口尺寸"] = {"PlayLeft": 1020, "PlayTop": 560, "PlayWidth": 320, "PlayHeight": 180}
        tone = make_tone(st.path("bell.wav"), seconds=20)
        st.add_task("早间广播", [tone], start_in=4 * 3600)
        st.start()
        # The start delay's splash stays on top for its seconds.
        console = self.show_console()

        self.click(console, NEW)
        # Clicked by its id, so raised first: the closing file dialog can hand activation to the console.
        editor = self.window(" 新建定时播放任务", as_id=True)
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=40)
        end = start + datetime.timedelta(seconds=30)
        self.click(editor, EDITOR_NAME)
        # Typed names are ASCII: xdotool can lose a character that needs a new
        # key mapping. Chinese names are written and read back by the unit tests.
        self.xdo("type", "--delay", "40", "Recess")
        # Tab enters each time picker on its hour; full sections move on by themselves.
        self.xdo("key", "Tab")
        self.xdo("type", "--delay", "40", start.strftime("%H%M%S"))
        self.xdo("key", "Tab")
        self.xdo("type", "--delay", "40", end.strftime("%H%M%S"))
        self.click(editor, EDITOR_ADD_MEDIA)
        self.window("打开多个文件")
        self.xdo("type", "--delay", "20", tone)
        self.xdo("key", "Return")
        self.assertTrue(self.gone("打开多个文件"))
        self.click(editor, EDITOR_SAVE)
        self.assertTrue(self.gone(" 新建定时播放任务"), f"the editor stayed open after 保存设置: {self.shown()}")

        song, raw = read_ini(st.path("【SONG】.ini"))
        self.assertIn(b"\r\n", raw)
        self.assertEqual(song.get("FileInfo2"), {
            "Name": "Recess", "Time": f"{start:%H:%M:%S}", "Duration": f"{end:%H:%M:%S}", "Type": "50",
            "Device": "每天", "Recurrence": "循环", "Remind": "开", "Index": "2"})
        lst, _ = read_ini(st.path("Recess.ini"))
        self.assertEqual(lst, {"多媒体文件数量": {"数量": "1", "图片总数量": "0"}, "歌曲": {"歌曲名称0": tone},
                               "图片播放模式": {"模式": "0"}, "时间": {"图片切换时间": "5"}})

        self.assertTrue(st.wait_for_log("定时任务开始：Recess", 60), "the new task never started")
        self.assertTrue(st.wait_for_open(tone, 10), "the new task's medium was not opened")

        # The new task is the grid's second row: edit it under a new name.
        console = self.window(PRODUCT)
        self.click(console, GRID_ROW[1])
        self.click(console, EDIT)
        editor = self.window(" 编辑定时播放任务")
        self.click(editor, EDITOR_NAME)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "40", "ClassOver")
        self.click(editor, EDITOR_SAVE)
        self.assertTrue(self.gone(" 编辑定时播放任务"), f"the editor stayed open after 保存设置: {self.shown()}")
        song, _ = read_ini(st.path("【SONG】.ini"))
        self.assertEqual(song["FileInfo2"]["Name"], "ClassOver")
        self.assertFalse(os.path.exists(st.path("Recess.ini")))
        self.assertEqual(read_ini(st.path("ClassOver.ini"))[0]["歌曲"], {"歌曲名称0": tone})

        console = self.window(PRODUCT)
        self.click(console, GRID_ROW[1])
        self.click(console, DELETE)
        self.window("删除任务提示")
        self.xdo("key", "Return")
        self.assertTrue(self.gone("删除任务提示"))
        self.assertTrue(wait_until(lambda: not os.path.exists(st.path("ClassOver.ini")), 5), "the list file stayed")
        song, _ = read_ini(st.path("【SONG】.ini"))
        self.assertEqual([s["Name"] for s in song.values()], ["早间广播"])
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
