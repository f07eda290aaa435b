# Sourced (bash) by scripts/windows-check and the Wine road test, after
# setting kelo_lib to this folder: the desktop on which both drive Kelo beside
# the stand-in editor, and the small tools of their roads.
#
#   kelo_wine_desktop WORK
#
# brings up, in the work folder WORK (kept between calls): a private X display
# with openbox; a Japanese Unix locale for Wine's Japanese one (WORK/locale,
# built once); the Wine prefix WORK/prefix, made once in that locale, with the
# Japanese Gothic fonts; XDG_RUNTIME_DIR=WORK/runtime. Sets `japanese`, the
# env command that runs a program in that locale. The display and the prefix's
# wineserver end with the script. On failure: a message, status 1.
. "$kelo_lib/private-display.sh"
. "$kelo_lib/wine-prefix.sh"

# The records that the stand-in copies: every kind, Japanese texts among them.
kelo_road_records=$'Part 1000 1000 1200 1000 1000 1400 1 1\r\nPin 1000 1100 900 1100 1\r\nName "IN" 950 1080 20 6\r\nRef "U1" 1100 980 30 0\r\nPartEnd\r\nLine 1200 1000 3000 1000 8 0 0 0\r\nArc 2000 2000 150 0 360 0 1 0 0\r\nJunc 3000 1000\r\nText "入力" 500 500 40 0\r\nText "日本語ｶﾀｶﾅ　全角" 700 700 40 0\r\n'

# The first of the named programs that is not installed; false when all are.
kelo_first_missing() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool"; return 0; }
  done
  return 1
}

# Waits until the command succeeds, at most $bound seconds.
wait_for() {
  local end=$((SECONDS + bound))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
}

# A Unix path as Wine's drive Z sees it.
win_path() { echo "Z:${1//\//\\}"; }

kelo_wine_desktop() {
  local work=$1
  export XDG_RUNTIME_DIR="$work/runtime" && mkdir -p -m700 "$XDG_RUNTIME_DIR"
  kelo_private_display 1280x1024x24 || return 1
  # Windows' Japanese locale needs a Unix one of that name.
  if [ ! -d "$work/locale/ja_JP.UTF-8" ]; then
    mkdir -p "$work/locale"
    localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" >/dev/null 2>&1 ||
      { echo "kelo: localedef cannot build ja_JP.UTF-8 (package locales)" >&2; return 1; }
  fi
  japanese=(env LANG=ja_JP.UTF-8 LOCPATH="$work/locale")
  LANG=ja_JP.UTF-8 LOCPATH="$work/locale" kelo_wine_prefix "$work/prefix" "$work/wineboot.log" ||
    return 1
  # The Japanese Gothic fonts, where Wine's programs find them.
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
  mkdir -p "$fonts"
  for font in /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf \
    /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf; do
    if [ -f "$font" ]; then ln -sf "$font" "$fonts/"; fi
  done
}
