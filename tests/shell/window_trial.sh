#!/bin/bash
# Uses the game as a new user would, in a real window, with real clicks, drags and keys. Run it under xvfb-run with a
# screen of 1280 by 720 and the game as its argument. It follows the game's log, so a slow computer only takes longer.
set -euo pipefail

game=$1
folder=$(mktemp -d)
log=$folder/log
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -r "$folder"' EXIT

fail() {
  echo "$1"
  tail -n 30 "$log"
  exit 1
}

start() {
  : >"$log"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LANGUAGE=en "$game" --verbose --data-dir "$folder/data" >"$log" 2>&1 &
  pid=$!
  await "Scene 0.Intro"
  xdotool search --sync --onlyvisible --name "Dalomi's Kitchen" windowfocus --sync
}

count() { grep -c -- "$1" "$log" || true; }

# await LINE [TIMES [COMMAND...]]: until the log has the line that often, trying the command between looks.
await() {
  local line=$1 times=${2:-1} give_up=$((SECONDS + 600))
  while (($(count "$line") < times)); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before: $line"
    ((SECONDS < give_up)) || fail "never came: $line"
    "${@:3}"
    sleep 0.3
  done
}

click() { xdotool mousemove "$1" "$2" click 1; }

pause_and_go_home() {
  xdotool key Escape
  click 495 408
  sleep 0.7
}

quit() {
  xdotool key Escape
  click 540 410
  timeout 600 tail --pid="$pid" -f /dev/null || fail "the game did not quit"
  wait "$pid" || fail "the game quit with a failure"
  pid=
  (($(count "^error") == 0)) || fail "there are errors in the log"
}

echo "First start: consent"
start
await "The consent popup is open"
click 500 388
click 500 492
click 640 606
await "The menu is open"

echo "Settings: switch to Korean"
click 1214 64
click 840 324
click 540 425
await "The menu is open" 2
grep -q '"language": "Kr"' "$folder/data/store.json" || fail "the language was not stored"

echo "Scroll, then choose a dish"
xdotool mousemove 1040 260 mousedown 1
for x in $(seq 1017 -23 488); do xdotool mousemove "$x" 260 sleep 0.02; done
xdotool sleep 0.5 mouseup 1
(($(count "foodkind ==") == 0)) || fail "scrolling started a dish"
# The first may fall between two cards.
click 490 260
click 560 260
await "foodkind =="
dish=$(sed -n 's/.*foodkind == //p' "$log")
[ "$dish" != Jajangmyeon ] || fail "the menu did not scroll"
await "Scene $dish"

echo "Pause $dish, go back to the menu, and quit"
await "Leaving for the menu" 1 pause_and_go_home
await "The menu is open" 3
quit

echo "Second start: no consent, and still Korean"
start
await "The menu is open"
(($(count "Scene 2.Privacy") == 0)) || fail "consent was asked for again"
(($(count "language=korean") == 1)) || fail "the language was forgotten"
quit
