# Sourced (sh or bash) after setting kelo_lib to this folder:
#
#   kelo_private_display [SCREEN]
#
# starts Xvfb on a free display of its own choosing (-displayfd) with the
# screen SCREEN (default 1280x1024x24), then openbox, waits until openbox
# manages windows (it drops windows mapped while it still starts up), and
# exports DISPLAY. Both servers end with the script, by their process ids
# (kelo_at_exit), and nothing else. On failure: a message on standard error,
# whatever was started ended, status 1. Needs Xvfb, openbox, xprop and
# xmessage (x11-utils).
. "$kelo_lib/exit-steps.sh"

kelo_private_display() {
  for tool in Xvfb openbox xprop xmessage; do
    command -v "$tool" >/dev/null || { echo "kelo: $tool is missing" >&2; return 1; }
  done
  kelo_display_dir=$(mktemp -d "${TMPDIR:-/tmp}/kelo-display.XXXXXX") || return 1
  kelo_at_exit "rm -rf '$kelo_display_dir'"
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${1:-1280x1024x24}" \
    3>"$kelo_display_dir/display" 2>"$kelo_display_dir/xvfb.log" &
  kelo_xvfb_pid=$!
  kelo_at_exit "kill $kelo_xvfb_pid 2>/dev/null; wait $kelo_xvfb_pid 2>/dev/null"
  tries=0
  until [ -s "$kelo_display_dir/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$kelo_xvfb_pid" 2>/dev/null; then
      echo "kelo: Xvfb did not start" >&2
      cat "$kelo_display_dir/xvfb.log" >&2
      return 1
    fi
    sleep 0.05
  done
  DISPLAY=":$(cat "$kelo_display_dir/display")"
  export DISPLAY
  openbox --sm-disable >"$kelo_display_dir/openbox.log" 2>&1 &
  kelo_openbox_pid=$!
  kelo_at_exit "kill $kelo_openbox_pid 2>/dev/null; wait $kelo_openbox_pid 2>/dev/null"
  # openbox names itself on the root window once it runs, and manages new
  # windows a little later: a probe window, shown again every second, shows
  # when.
  tries=0
  probe=""
  until xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 400 ] || ! kill -0 "$kelo_openbox_pid" 2>/dev/null; then
      [ -n "$probe" ] && kill "$probe" 2>/dev/null
      echo "kelo: openbox did not start managing windows" >&2
      cat "$kelo_display_dir/openbox.log" >&2
      return 1
    fi
    if [ $((tries % 20)) -eq 1 ] &&
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      [ -n "$probe" ] && kill "$probe" 2>/dev/null
      xmessage -name kelo-probe probe >/dev/null 2>&1 &
      probe=$!
    fi
    sleep 0.05
  done
  if [ -n "$probe" ]; then
    kill "$probe" 2>/dev/null
    wait "$probe" 2>/dev/null
  fi
  # The probe's window goes with it.
  tries=0
  while xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x' && [ "$tries" -lt 100 ]; do
    tries=$((tries + 1))
    sleep 0.05
  done
  return 0
}
