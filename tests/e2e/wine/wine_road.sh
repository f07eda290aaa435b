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
# 1 otherwise (also when the display or the Wine prefix cannot be brought
# up), 77 when Wine, Xvfb, openbox, xdotool, xclip or localedef is missing.
set -u
kelo=$1 cli=$2 stand_in=$3 work=$4 runs=${5:-1}
here=$(cd "$(dirname "$0")" && pwd)
bound=20 # seconds for anything to appear
kelo_lib=$(cd "$here/../../../scripts/lib" && pwd)
. "$kelo_lib/wine-desktop.bash"

if missing=$(kelo_first_missing wine wineserver wineboot Xvfb openbox xprop xmessage xdotool \
  xclip localedef); then
  echo "skipped: $missing is missing"
  exit 77
fi
[ -f "$stand_in" ] || { echo "skipped: no stand-in (cross compiler missing)"; exit 77; }

mkdir -p "$work" && work=$(cd "$work" && pwd)
rm -rf "$work/runs" && mkdir -p "$work/runs" "$work/kelo"
kelo_wine_desktop "$work" || { echo "FAIL: the display or the Wine prefix did not come up"; exit 1; }
# A run's programs end with the script (the display and the wineserver by
# the helpers').
kelo_at_exit 'kill ${kelo_pid:-} ${stand_in_pid:-} 2>/dev/null'

printf '%s' "$kelo_road_records" >"$work/records.txt"
"$cli" scale --factor 2.0 <"$work/records.txt" >"$work/expected.txt" ||
  { echo "FAIL: kelo-cli could not convert the records"; exit 1; }
cp "$kelo" "$work/kelo/kelo"

# Every third run the stand-in copies as an editor with a buffer of its own
# does: zero characters after the text's terminator, which Wine passes on.
slack() { [ $(($1 % 3)) = 0 ] && echo 8 || echo 0; }

# Kelo's activation of the stand-in as its trace tells it: the outcome and
# the number of requests.
activation() {
  outcome=$(grep -m1 -o "activation: .*active after [0-9]* ms" "$1" || echo "activation: no outcome")
  echo "$outcome, $(grep -c "activation: request" "$1") request(s)"
}

passed=0
wine_hangs=0
run=0
while [ $run -lt "$runs" ]; do
  run=$((run + 1))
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
    # Wine's start-up sometimes fails to map its shared memory: retried once,
    # never counted against Kelo.
    kelo_wine_start_failed "$out/wine.log" || break
  done
  # A clipboard owner that never answers (Wine, now and then) must not hang the road.
  copied() { timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -q 入力; }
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
    if ! wait_for later && grep -q "^[0-9]* active $n$" "$out/timeline.log" &&
      ! grep -q "^[0-9]* read $n " "$out/timeline.log" && [ $wine_hangs -lt 1 ]; then
      # Wine itself hangs now and then in GetClipboardData at the stand-in's
      # activation: its clipboard manager never asks kelo for the text (kelo's
      # trace shows no request; Wine gives its window the X focus only after
      # the read, so kelo's trace also shows its activation repeated and "not
      # active" at the bound). Not kelo's doing: that run is repeated once.
      echo "run $run: Wine hung in the stand-in's read at its activation; repeated"
      wine_hangs=$((wine_hangs + 1))
      runs=$((runs + 1))
    elif ! grep -q "^[0-9]* later $n " "$out/timeline.log" 2>/dev/null; then
      served=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | wc -c)
      echo "run $run: FAIL the stand-in did not read twice after the conversion" \
        "($(tail -1 "$out/timeline.log" | cut -d' ' -f2-); kelo serves $served bytes;" \
        "$(activation "$out/kelo.log"))"
    else
      verdict=pass
      for f in read later; do
        for kind in unicode ansi; do
          cmp -s "$work/expected.txt" "$out/$f-$n-$kind.txt" || verdict="FAIL $f-$n-$kind.txt differs"
        done
      done
      waited=$(grep -m1 "hand-over: [tb]" "$out/kelo.log" | cut -d' ' -f3-)
      waited="$waited; $(activation "$out/kelo.log")"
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
echo "passed $passed of $((runs - wine_hangs))"
[ "$passed" -eq $((runs - wine_hangs)) ]
