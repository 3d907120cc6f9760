#!/usr/bin/env bash
# The real program in a real window, played with a real mouse: it takes the first gift, switches to English and leaves
# by its own Exit button with all of that saved.
#
# Usage: window_test.sh TRESK TRESK_DRIVE
set -euo pipefail
tresk=$1
drive=$2
# The window has as many pixels as the design has units.
width=1138
height=640

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    cat "$scratch/errors" >&2
    exit 1
}

# Rehearses on the virtual clock, to learn where each button is.
declare -A place
rehearsal=('wait 6')
for button in ButtonGetGold ButtonClose ButtonSetting CheckBoxLanguageEN ButtonExit ButtonYes; do
    tree=$(printf '%s\n' "${rehearsal[@]}" tree | "$drive" --size "${width}x$height" | tail -n 1)
    place[$button]=$(grep -oP "/$button\",\"tag\":-?\d+,\"rect\":\[\K[^]]+" <<<"$tree" | tail -n 1 |
        awk -F, -v height=$height '{ printf "%d %d", $1 + $3 / 2, height - $2 - $4 / 2 }')
    rehearsal+=("tap $button" 'wait 2')
done

click() {
    xdotool mousemove ${place[$1]} click 1 sleep 0.5
}

escape() {
    xdotool key Escape sleep 0.3
}

# Reads a copy, since the game keeps others out of its folder.
stored() {
    rm -rf "$scratch/copy"
    cp -r "$scratch/data" "$scratch/copy" 2>/dev/null || true
    "$drive" --server-only --data-dir "$scratch/copy" <<<"store $1"
}

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display"
export DISPLAY=:$number
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    "$tresk" --size "${width}x$height" --data-dir "$scratch/data" 2>"$scratch/errors" &
game=$!

# How fast the game runs depends on the machine, so each goal is tried until it is reached.
deadline=$((SECONDS + 400))
until [[ $(stored language) == '{"value":"1"}' ]]; do
    kill -0 $game 2>/dev/null || fail "the game ended by itself"
    ((SECONDS < deadline)) || fail "the clicks never switched the language"
    click ButtonGetGold
    escape
    click ButtonSetting
    click CheckBoxLanguageEN
done
# A window is shown by its changes only once its size has settled, and lives through being resized meanwhile.
window=$(xdotool search --pid $game | tail -n 1)
for size in "900 700" "1400 600" "$width $height"; do
    xdotool windowsize "$window" $size sleep 1.5
    kill -0 $game 2>/dev/null || fail "the game ended when its window was resized"
done
while kill -0 $game 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the clicks never ended the game"
    escape
    click ButtonSetting
    click ButtonExit
    click ButtonYes
done

wait $game || fail "the game ended with code $?"
[[ ! -s $scratch/errors ]] || fail "the game complained:"
printf '%s\n' 'wait 6' tree | "$drive" --data-dir "$scratch/data" | grep -P 'TextBMMoneyUser"[^}]*"text":"100.000"' >/dev/null ||
    fail "the next start does not show the gift"
