#!/usr/bin/env python3
"""Lays out the seed corpus of the readers' fuzzer (fuzz/corpus/) from a real day of play.

Plays a new game's first day headless with the built game (electives chosen, a day of study,
so the subjects' record shares its subjects between lists), takes the save files and the
settings it left, and writes one input per reader: a selector byte (see fuzz/SaveReadersFuzz.h)
and the bytes that reader reads. A few hand-made inputs of damage found earlier join them. Run it again whenever a
record's layout changes:  python3 tools/make_fuzz_seeds.py build/campus
"""
import os
import pathlib
import struct
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
RECORDS = ["gamesave", "player", "character", "subject", "intera"]
HEADER = 32  # the frame's header, see src/engine/SaveFile.h

DAY = """frames 240
click 新的开始
frames 60
click 开始入学
frames 200
""" + "tap 640 660\nframes 60\n" * 7 + """tap 760 400
frames 40
click XuankeButton
frames 30
click Choose工程测量
frames 5
click Choose大学物理
frames 5
click Choose建筑赏析
frames 5
click Comfirm
frames 30
click CloseButton
frames 30
click Books
frames 40
click Arrange高等数学
frames 3
click Arrange工程测量
frames 3
click StudyBeggin
frames 130
wait 2
tap 20 10
wait 3
tap 20 10
frames 30
click 离开书桌
frames 60
click MyBed
frames 240
click MyBed
frames 40
click 睡觉
frames 60
tap 640 660
frames 120
"""


def play(game, folder):
    script = folder / "day.txt"
    script.write_text(DAY)
    subprocess.run([game, "--headless", "--seed", "3", "--data-dir", str(folder),
                    "--script", str(script)], check=True, capture_output=True)


def write(name, selector, data):
    (CORPUS / name).write_bytes(bytes([selector]) + data)


def text(s):
    data = s.encode()
    return struct.pack("<Q", len(data)) + data


def make_up_item(name, kind, level, words, effect, cost):
    """One owned make-up item as the hub's record holds it (CosmeticClass)."""
    return (text(name) + b"\x01" + struct.pack("<ii", kind, level) + text(words)
            + struct.pack("<ii", effect, cost))


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "campus")
    CORPUS.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        play(game, folder)
        for i, record in enumerate(RECORDS):
            data = (folder / f"{record}.save").read_bytes()
            write(f"{record}-file", i, data)
            write(f"{record}-payload", 5 + i, data[HEADER:])
        write("settings", 10, (folder / "settings.ini").read_bytes())
        achievements = (folder / "achivement.save").read_bytes()
        write("achivement-file", 12, achievements)
        write("achivement-payload", 13, achievements[HEADER:])
    for scene in sorted((ROOT / "resources" / "Scenes").glob("0[1-3]-*.xml")):
        write("scene-" + scene.stem, 11, scene.read_bytes())

    # Damage found before: a count of two thousand million in a short record, a bool of 2,
    # a day far out of range, a settings file with a damaged flag line.
    write("gamesave-payload-huge-count", 5, struct.pack("<QQ", 1, 1 << 31) + b"\0" * 36)
    # (the single state follows the count of persons)
    write("character-payload-bool-2", 7, struct.pack("<Q", 0) + b"\x02" + struct.pack("<Q", 0))
    day = (CORPUS / "gamesave-payload").read_bytes()[1:]
    write("gamesave-payload-day-out-of-range", 5, day[:12] + struct.pack("<i", -2030043134) + day[16:])
    # The hub's record ends with the make-up items owned; a new game owns the starting lipstick.
    hub = (CORPUS / "intera-payload").read_bytes()[1:]
    lipstick = make_up_item("魅可", 0, 1, "这支口红是入学前妈妈送的，颜色淡淡的，刚刚好。", 2, 8)
    owned = struct.pack("<Q", 1) + lipstick
    assert hub.endswith(owned)
    hub = hub[:-len(owned)]
    items = [lipstick, make_up_item("白桃乌龙香水", 3, 2, "甜甜的。", 3, 8)]
    write("intera-payload-make-up", 9, hub + struct.pack("<Q", len(items)) + b"".join(items))
    write("intera-payload-make-up-fifth-type", 9,
          hub + struct.pack("<Q", 1) + make_up_item("粉底", 4, 1, "", 1, 1))
    # Before the three rates lie the coding projects, none in a new game: one published plug-in.
    assert hub[-20:-12] == struct.pack("<Q", 0)
    plugin = text("项目0:插件") + struct.pack("<iiffiiiii", 1, 1, 4000.0, 1250.5, 300, 149, 24, 11, 0)
    write("intera-payload-project", 9, hub[:-20] + struct.pack("<Q", 1) + plugin + hub[-12:] + owned)
    write("settings-damaged-flag", 10, b"i\x7ft\t\xe6\x9c\x89\xe5\xad\x98\xe6\xa1\xa33.0\t1x\n")
    write("scene-huge-points", 11, "<Scene><World WhosWorld='Pipi'/><MapApp><Icon PlaceName='宿舍' "
          "PointX='-2147483648'/><Icon PlaceName='酒吧' PointX='3.4e38'/></MapApp></Scene>"
          .encode())


if __name__ == "__main__":
    main()
