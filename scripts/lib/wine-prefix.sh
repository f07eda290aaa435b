# Sourced (sh or bash) after setting kelo_lib to this folder:
#
#   kelo_wine_prefix PREFIX [LOG]
#
# exports WINEPREFIX=PREFIX, WINEDEBUG=-all (unless set) and
# WINEDLLOVERRIDES (no Mono or Gecko installer prompts), makes the prefix
# when it has none (wineboot --init, its output in LOG, default /dev/null)
# and waits until that wineserver has ended. Wine itself sometimes fails to
# start under load; a failed first boot is tried once more from an empty
# prefix. The prefix's wineserver is ended when the script ends
# (kelo_at_exit): this prefix's only. The locale of a new prefix is the
# caller's (LANG, LOCPATH). On failure: a message on standard error, status 1.
#
#   kelo_wine_start_failed LOG
#
# is true when LOG shows that Wine itself failed to start ("failed to map the
# shared user data", status c0000018): the program never ran.
. "$kelo_lib/exit-steps.sh"

kelo_wine_start_failed() {
  grep -q -e 'failed to map the shared user data' -e 'c0000018' "$1" 2>/dev/null
}

kelo_wine_prefix() {
  WINEPREFIX=$1
  WINEDEBUG=${WINEDEBUG:--all}
  WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
  kelo_at_exit "WINEPREFIX='$WINEPREFIX' wineserver -k 2>/dev/null"
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  log=${2:-/dev/null}
  if ! wineboot --init >"$log" 2>&1; then
    wineserver -k 2>/dev/null
    rm -rf "$WINEPREFIX"
    wineboot --init >>"$log" 2>&1 || {
      echo "kelo: wineboot cannot make the Wine prefix $WINEPREFIX" >&2
      return 1
    }
  fi
  # wineboot leaves its server running for a few seconds.
  wineserver -w
}
