# Starts a virtual display and exports DISPLAY; sets XVFB_PID. The server
# picks a free display number itself, so parallel runs never collide; it
# stays up between clients (no reset), so one program may follow another.
# Sourced by the scripts that run the program headless.
start_xvfb() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [[ -s $number_file ]]; then
      export DISPLAY=:$(tr -d '[:space:]' <"$number_file")
      rm -f "$number_file"
      return 0
    fi
    sleep 0.1
  done
  rm -f "$number_file"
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
