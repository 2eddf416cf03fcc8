"""The media advert's music, heard through a sound server of the test's own: with 个性音量 unticked (or left
grey by an older settings file) it plays at the common volume, the same at every start."""

import time
import unittest

import soundserver
from station import StationTestCase, make_picture, make_tone, write_station_file

FREQ = 523
ADVERT_VOLUME = 70


class AdvertVolumeTest(StationTestCase):
    def setUp(self):
        super().setUp()
        self.sound = soundserver.attach(self)

    def levels_of_one_start(self, music, seconds, personal_volume):
        """The music's level each second of one start, from the moment its file opens."""
        st = self.station
        st.control["复选控制"] = {"显示图片": 1, "是否使用设定的音量": personal_volume}
        write_station_file(st.home, "【CONTROL】.ini", "".join(
            f"[{s}]\n" + "".join(f"{k}={v}\n" for k, v in keys.items()) for s, keys in st.control.items()))
        st.proc = st.launch()
        self.assertTrue(st.wait_for_open(music, 60), "the advert's music did not start")
        opened = time.monotonic()
        time.sleep(seconds + 0.5)
        levels = [self.sound.level(FREQ, self.sound.at(opened + s), self.sound.at(opened + s + 1))
                  for s in range(seconds)]
        self.assertEqual(st.terminate(), 0)
        return levels

    def test_two_starts_with_the_same_settings_play_the_advert_equally_loud(self):
        st = self.station
        music = make_tone(st.path("advert.wav"), seconds=120, freq=FREQ)
        picture = make_picture(st.path("advert.jpg"), "rgb(30,144,255)")
        write_station_file(st.home, "【IMAGE】.ini",
                           f"[图片文件数量]\n数量=1\n[图片]\n图片路径0={picture}\n"
                           f"[多媒体文件数量]\n多媒体数量=1\n[歌曲]\n歌曲名称0={music}\n"
                           f"[设置]\n个性音量={ADVERT_VOLUME}\n图片播放模式=0\n图片切换时间=5\n音乐模式=1\n播放音乐=1\n")
        starts = [self.levels_of_one_start(music, 16, personal) for personal in (0, 0, 2)]
        # Every second of every start sounds as loud as the steady level of the first: the advert's music
        # never climbs to its own volume and drops back.
        steady = starts[0][-1]
        self.assertGreater(steady, 20, "the advert's music was not heard")
        for n, levels in enumerate(starts):
            for s, level in enumerate(levels[2:], 2):
                self.assertAlmostEqual(level, steady, delta=steady * 0.15,
                                       msg=f"start {n + 1}, second {s}: level {level:.0f}, steady {steady:.0f} "
                                           f"(all: {[round(v) for v in levels]})")


if __name__ == "__main__":
    unittest.main()
