# Sourced (sh or bash): one set of EXIT, INT and TERM traps for a script and
# the helpers it sources. `kelo_at_exit STEP` adds a command that runs when
# the script ends, however it ends; the steps run once, the last added first.
# An interrupted script exits with 130 (INT) or 143 (TERM) after its steps.
# A script that sources this sets no EXIT, INT or TERM trap of its own.
[ -n "${kelo_exit_steps_loaded:-}" ] && return 0
kelo_exit_steps_loaded=1
kelo_exit_steps=""

kelo_at_exit() {
  kelo_exit_steps="$1
$kelo_exit_steps"
}

kelo_run_exit_steps() {
  set +e
  steps=$kelo_exit_steps
  kelo_exit_steps=""
  while IFS= read -r step; do
    [ -n "$step" ] && eval "$step"
  done <<STEPS
$steps
STEPS
}

trap 'kelo_run_exit_steps' EXIT
trap 'kelo_run_exit_steps; trap - EXIT; exit 130' INT
trap 'kelo_run_exit_steps; trap - EXIT; exit 143' TERM
