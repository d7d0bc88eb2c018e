#!/usr/bin/env bash
# The README's first command as CI checks it: scripts/run.sh itself (its build, the sample data,
# the local server in play mode) with the client on the null platform, played by keys and clicks
# alone in lockstep with the server: the intro passed and the login typed, the world reached, one
# click on the ground walked, the game left from the system menu's leave button and its question
# answered. Fails, with the logs, when run.sh fails, the client exits with another status or
# runs out of frames, or the server's log misses one of the steps.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/frames" "$work/acks"

# Frames of 20 ms on the null platform's virtual clock. The world stands on the sample tile map
# with the own character at (1200, 900) in the middle of the 800 x 600 view: a click 80 pixels left
# of him walks him to (1120, 900). The system menu is the lowest of the five system buttons at
# the right edge, its leave button the right column's fifth row, and the question that follows
# stands in the middle with its OK button on the left.
walk=600 menu=700 leave=740 answer=780 scene=690 frames=2000
cat >"$work/input.txt" <<EOF
100 key 13
200 key 13
205 text secret1
210 key 13
$walk move 320 300
$((walk + 5)) click 320 300
$menu move 778 274
$((menu + 5)) click 778 274
$leave move 502 376
$((leave + 5)) click 502 376
$answer move 361 307
$((answer + 5)) click 361 307
EOF

status=0
env -u XV_PASSWORD -u XV_RESOURCE_ROOT -u XV_CONSTANTS -u XV_ACCOUNT -u XV_LAUNCHER_TOKEN -u XV_SAVE_FRAME \
  XV_PLATFORM=null XV_FRAMES=$frames XV_INPUT_SCRIPT="$work/input.txt" \
  XV_LOCKSTEP="$work/frames:$work/acks" XV_SERVER_ARGS="--lockstep $work/frames:$work/acks" \
  XV_SAVE_SCENE="$scene:$work/scene.txt,$((frames - 10)):$work/late.txt" \
  bash "$root/scripts/run.sh" >"$work/run.log" 2>&1 || status=$?

server_log="$root/build/release/test-server.log"
problem=
if ((status != 0)); then
  problem="run.sh exited with status $status"
elif [ -e "$work/late.txt" ]; then
  problem="the client ran to its last frame ($frames) instead of leaving"
else
  # Each step in the server's log, in this order.
  at=0
  for step in "login sample password (7 bytes)" "enter world step" "map entry done" \
    "walk from 1200,900 to 1120,900" "message 5 " "CLOSED"; do
    found=$(tail -c +$((at + 1)) "$server_log" | grep -b -o -F -m1 -- "$step" | cut -d: -f1 || true)
    if [ -z "$found" ]; then
      problem="the server's log misses \"$step\" (in this order)"
      break
    fi
    at=$((at + found + ${#step}))
  done
  if [ -z "$problem" ] && ! grep -q "^map 1000$" "$work/scene.txt" 2>/dev/null; then
    problem="the client's scene at frame $scene is not the sample map 1000"
  fi
fi
if [ -n "$problem" ]; then
  echo "run_smoke.sh: $problem" >&2
  echo "--- run.sh" >&2
  cat "$work/run.log" >&2
  echo "--- the server's log ($server_log)" >&2
  cat "$server_log" >&2 || true
  exit 1
fi
echo "run_smoke.sh: run.sh logged in by keys, reached the world, walked one click and left by the system menu"
