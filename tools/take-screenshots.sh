#!/usr/bin/env bash
# Plays the game on SDL's offscreen driver and keeps screenshots of its screens in
# docs/screenshots/ (or the folder given): the menu, the protagonist cards, the run's cover, the
# desk and its computer, the dormitory, the phone, the map, a talk, the day's cover, one place
# of each world, the shop, the chat, the office with a colleague and the coding app.
#
#   tools/take-screenshots.sh [folder]        after `make build`
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
game="$here/build/campus"
out="${1:-$here/docs/screenshots}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# play NAME SCRIPT: runs the script in a data folder of its own.
play() {
  mkdir -p "$work/$1"
  [ -n "${3:-}" ] && printf '%b' "$3" > "$work/$1/settings.ini"
  printf '%b' "$2" > "$work/$1/script.txt"
  "$game" --seed 11 --data-dir "$work/$1" --script "$work/$1/script.txt" > "$work/$1.log" 2>&1 ||
    { cat "$work/$1.log"; exit 1; }
}

# A player who has agreed to the terms before: the agreement panel does not come up.
agreed="int\t同意协议\t1\n"

# Reads the day's chat messages, as a player must before leaving the desk.
chats="frames 60\ntap 640 660\nframes 30\nclick 手机\nframes 60\n"
for _ in 1 2 3 4 5; do
  chats+="click-if WechatIcon\nframes 30\nclick-if MessageIsNotCheckedImage\nframes 60\nclick-if CloseApp\nframes 30\n"
done
chats+="click-if PullBackButton\nframes 60\n"

# Taps through the cover's intro texts.
intro=""
for _ in 1 2 3 4 5 6; do intro+="tap 640 660\nframes 60\n"; done

play first "frames 240\nscreenshot $out/menu.png\n\
click 新的开始\nframes 60\nscreenshot $out/protagonist-panel.png\n\
click 开始入学\nframes 200\nscreenshot $out/game-cover.png\n\
${intro}frames 60\ntap 640 660\nframes 10\nscreenshot $out/desk.png\n\
tap 640 660\nframes 10\nclick 电脑\nframes 40\nscreenshot $out/computer.png\n\
click 选课系统\nframes 30\nclick 关闭\nframes 30\n${chats}\
click 离开书桌\nframes 60\ntap 1000 300\nframes 20\nscreenshot $out/dormitory.png\n\
frames 60\nclick 手机\nframes 60\nscreenshot $out/phone.png\nclick 收起手机\nframes 60\n\
click 地图\nframes 60\nscreenshot $out/map.png\nclick 图书馆\nframes 10\nclick 出发\nframes 120\n\
screenshot $out/pipi-library.png\n\
click 地图\nframes 40\nclick 食堂\nframes 10\nclick 出发\nframes 120\n\
click 大阿姨\nframes 150\nclick 大阿姨\nframes 100\nscreenshot $out/talk.png\n\
tap 640 660\nframes 60\nclick 再见\nframes 60\ntap 640 660\nframes 60\n\
click 地图\nframes 40\nclick 宿舍\nframes 10\nclick 出发\nframes 120\n\
click MyBed\nframes 240\nclick MyBed\nframes 40\nclick 睡觉\nframes 60\n\
screenshot $out/day-cover.png\nquit\n" "$agreed"

# The other worlds, continued as a save of theirs would be.
for world in "Xiaohu 湖边 xiaohu-lakeside" "Feifei 音乐厅 feifei-concert-hall"; do
  set -- $world
  play "$1" "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\n${chats}\
click 离开书桌\nframes 60\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick $2\nframes 10\nclick 出发\nframes 120\n\
tap 800 220\nframes 20\nscreenshot $out/$3.png\nquit\n" "${agreed}int\t有存档3.0\t1\nstring\t主角\t$1\n"
done
# The shop with a goods' detail, then the chat's list and mother's first conversation.
play shop-chat "frames 240\nclick 新的开始\nframes 60\nclick 开始入学\nframes 200\n\
${intro}frames 60\ntap 640 660\nframes 10\ntap 640 660\nframes 10\nclick 电脑\nframes 40\n\
click TaobaoButton\nframes 90\ntap 258 180\nframes 60\nscreenshot $out/shop.png\n\
click 关闭\nframes 30\nclick 关闭\nframes 30\nclick 离开书桌\nframes 60\ntap 1000 300\nframes 20\n\
click 手机\nframes 60\nclick WechatIcon\nframes 90\nscreenshot $out/chat-list.png\n\
tap 640 490\nframes 240\ntap 640 360\nframes 120\ntap 640 360\nframes 120\ntap 640 360\nframes 120\n\
tap 640 360\nframes 120\ntap 640 360\nframes 120\nscreenshot $out/chat.png\nquit\n" "$agreed"

# The third world's office on its first day, then a colleague's greeting.
play office "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\n${chats}click 离开书桌\nframes 60\ntap 640 660\nframes 30\n\
click 地图\nframes 40\nclick 学生活动中心\nframes 10\nclick 出发\nframes 120\n\
click StudentUnion\nframes 200\nclick StudentUnion\nframes 500\nscreenshot $out/office.png\n\
tap 570 100\nframes 60\ntap 215 390\nframes 240\nscreenshot $out/office-colleague.png\nquit\n" \
  "${agreed}int\t有存档3.0\t1\nstring\t主角\tFeifei\n"

# The second world's coding app with a script planned.
play coding "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\nclick 电脑\nframes 40\n\
click VerivButton\nframes 60\nclick NewProject\nframes 60\nclick JBBtn\nframes 20\n\
click NewProjectBtn\nframes 120\nclick-if SingleProject\nframes 60\nscreenshot $out/coding-app.png\nquit\n" \
  "${agreed}int\t有存档3.0\t1\nstring\t主角\tXiaohu\n"
echo "screenshots in $out"
