# Starts a virtual display on the first free display number and exports
# DISPLAY; sets XVFB_PID. Sourced by the scripts that run the program headless.
start_xvfb() {
  local display=99
  while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=:$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "xvfb: the virtual display did not start" >&2
  return 1
}

# Waits until a visible window titled exactly "Tonavo" exists, while the
# given process lives; fails after the given number of seconds.
wait_for_main_window() {
  local pid=$1 seconds=$2 step=${3:-0.2}
  local tries
  tries=$(awk -v s="$seconds" -v t="$step" 'BEGIN { print int(s / t) }')
  for _ in $(seq "$tries"); do
    kill -0 "$pid" 2>/dev/null || return 1
    xdotool search --onlyvisible --name '^Tonavo$' >/dev/null 2>&1 && return 0
    sleep "$step"
  done
  return 1
}
