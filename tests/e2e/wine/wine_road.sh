#!/bin/bash
# Kelo beside a Windows editor under Wine: the stand-in "Vindor " copies record
# text with Japanese texts, kelo converts it at 2.0 and activates the stand-in,
# which must read exactly the converted text at that moment (and a second
# later), as CF_UNICODETEXT and as CF_TEXT in code page 932.
#
#   wine_road.sh KELO KELO_CLI STAND_IN_EXE WORK [RUNS]
#
# WORK keeps the Wine prefix and the Japanese locale between calls, and each
# run's logs in WORK/runs/N (kelo's clipboard trace, the stand-in's timeline).
# Prints one line per run and "passed P of N"; exit 0 when every run passed,
# 1 otherwise, 77 when Wine, Xvfb, openbox, xdotool or xclip is missing.
set -u
kelo=$1 cli=$2 stand_in=$3 work=$4 runs=${5:-1}
here=$(cd "$(dirname "$0")" && pwd)
bound=20 # seconds for anything to appear

for tool in wine wineserver wineboot Xvfb openbox xdotool xclip localedef; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[ -f "$stand_in" ] || { echo "skipped: no stand-in (cross compiler missing)"; exit 77; }

mkdir -p "$work" && work=$(cd "$work" && pwd)
rm -rf "$work/runs" && mkdir -p "$work/runs" "$work/kelo"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export XDG_RUNTIME_DIR="$work/runtime" && mkdir -p -m700 "$XDG_RUNTIME_DIR"
children=()
cleanup() {
  wineserver -k 2>/dev/null
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

# Waits until the command succeeds, at most $bound seconds.
wait_for() {
  local end=$((SECONDS + bound))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
}

# A private display with a window manager.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
children+=($!)
read -r -t $bound number <&3 || { echo "skipped: Xvfb did not start"; exit 77; }
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
children+=($!)

# Windows' Japanese locale needs a Unix one of that name: built once in WORK.
if [ ! -d "$work/locale/ja_JP.UTF-8" ]; then
  mkdir -p "$work/locale"
  localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" >/dev/null 2>&1 ||
    { echo "skipped: localedef cannot build ja_JP.UTF-8 (package locales)"; exit 77; }
fi
japanese=(env LANG=ja_JP.UTF-8 LOCPATH="$work/locale")

# Wine's start-up sometimes fails to map its shared memory (c0000018): that is
# retried once, never counted against Kelo.
wine_start_failed() { grep -q -e "shared user data" -e c0000018 "$1" 2>/dev/null; }
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "${japanese[@]}" wineboot --init >"$work/wineboot.log" 2>&1 ||
    { wine_start_failed "$work/wineboot.log" && "${japanese[@]}" wineboot --init >>"$work/wineboot.log" 2>&1; }
fi

records=$'Part 1000 1000 1200 1000 1000 1400 1 1\r\nPin 1000 1100 900 1100 1\r\nName "IN" 950 1080 20 6\r\nRef "U1" 1100 980 30 0\r\nPartEnd\r\nLine 1200 1000 3000 1000 8 0 0 0\r\nArc 2000 2000 150 0 360 0 1 0 0\r\nJunc 3000 1000\r\nText "入力" 500 500 40 0\r\nText "日本語ｶﾀｶﾅ　全角" 700 700 40 0\r\n'
printf '%s' "$records" >"$work/records.txt"
"$cli" scale --factor 2.0 <"$work/records.txt" >"$work/expected.txt" ||
  { echo "FAIL: kelo-cli could not convert the records"; exit 1; }
cp "$kelo" "$work/kelo/kelo"
win_path() { echo "Z:${1//\//\\}"; }

# Every third run the stand-in copies as an editor with a buffer of its own
# does: zero characters after the text's terminator, which Wine passes on.
slack() { [ $(($1 % 3)) = 0 ] && echo 8 || echo 0; }

passed=0
for run in $(seq 1 "$runs"); do
  out="$work/runs/$run"
  mkdir -p "$out"
  # Kelo starts first: it clears a clipboard that holds text.
  KELO_CLIPBOARD_TRACE=1 ASAN_OPTIONS=detect_leaks=0 "$work/kelo/kelo" 2>"$out/kelo.log" &
  kelo_pid=$!
  main=""
  find_main() { main=$(xdotool search --onlyvisible --name '^Kelo$' 2>/dev/null | head -1); [ -n "$main" ]; }
  wait_for find_main || { echo "run $run: FAIL kelo showed no window"; kill $kelo_pid; wait $kelo_pid; continue; }

  for attempt in 1 2; do
    "${japanese[@]}" wine "$stand_in" "$(win_path "$work/records.txt")" "$(win_path "$out")" \
      "$(slack "$run")" >"$out/wine.log" 2>&1 &
    stand_in_pid=$!
    started() { grep -q -e copied -e error "$out/timeline.log" 2>/dev/null; }
    wait_for started && break
    kill $stand_in_pid 2>/dev/null; wait $stand_in_pid 2>/dev/null
    wine_start_failed "$out/wine.log" || break
  done
  copied() { xclip -o -selection clipboard 2>/dev/null | grep -q 入力; }
  if ! grep -q "copied ok=1" "$out/timeline.log" 2>/dev/null || ! wait_for copied; then
    echo "run $run: FAIL the stand-in did not copy ($(tail -1 "$out/timeline.log" 2>/dev/null))"
  else
    # "2.0": the factor box's text part, then one step down the list. The
    # click must have taken the activation from the stand-in (its reading at
    # activation is what the test watches), so it is repeated until it has.
    kelo_active() {
      [ "$(grep -c ' active ' "$out/timeline.log")" = "$(grep -c ' inactive' "$out/timeline.log")" ]
    }
    for attempt in 1 2 3 4 5; do
      [ $attempt -gt 1 ] && xdotool windowactivate --sync "$(xdotool search --name '^Vindor $' | head -1)"
      xdotool mousemove --window "$main" 160 120 click 1
      bound=2 wait_for kelo_active && break
    done
    before=$(grep -c ' active ' "$out/timeline.log")
    # The stand-in's own reading a second after its last activation must be
    # over: the road is about what it reads when kelo activates it.
    idle() { grep -q "^[0-9]* later $before " "$out/timeline.log" 2>/dev/null; }
    wait_for idle
    xdotool key --window "$main" Down
    xdotool mousemove --window "$main" 173 146 click 1
    n=$((before + 1))
    later() { grep -q "^[0-9]* later $n " "$out/timeline.log" 2>/dev/null; }
    if ! wait_for later; then
      served=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | wc -c)
      echo "run $run: FAIL the stand-in did not read twice after the conversion" \
        "($(tail -1 "$out/timeline.log" | cut -d' ' -f2-); kelo serves $served bytes)"
    else
      verdict=pass
      for f in read later; do
        for kind in unicode ansi; do
          cmp -s "$work/expected.txt" "$out/$f-$n-$kind.txt" || verdict="FAIL $f-$n-$kind.txt differs"
        done
      done
      waited=$(grep -m1 "hand-over: [tb]" "$out/kelo.log" | cut -d' ' -f3-)
      timing=$(sort -n "$out/timeline.log" "$out/kelo.log" | awk -f "$here/timeline_summary.awk")
      echo "run $run: $verdict ($waited; $timing)"
      [ "$verdict" = pass ] && passed=$((passed + 1))
    fi
  fi
  # The stand-in ends by itself (a killed Windows program can leave Wine's
  # clipboard in a state of its own); then kelo.
  : >"$out/quit"
  ended() { ! kill -0 $stand_in_pid 2>/dev/null; }
  bound=5 wait_for ended || kill $stand_in_pid 2>/dev/null
  kill $kelo_pid 2>/dev/null
  wait $stand_in_pid $kelo_pid 2>/dev/null
  # Each run starts Wine afresh, as a user's session does.
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
done
echo "passed $passed of $runs"
[ "$passed" -eq "$runs" ]
