#!/usr/bin/env bash
# Installs what is missing, builds a release of the client, and plays it against a local server:
# makes the sample data (unless XV_RESOURCE_ROOT names a data folder of your own), starts the
# local server on 127.0.0.1 in play mode and the client pointed at it; stops the server when the
# client exits. Extra arguments go to the client (e.g. --frames N).
#   XV_RESOURCE_ROOT  your own data folder instead of the sample data
#   XV_ACCOUNT        the account filled in on the login screen (default: sample)
#   XV_CONSTANTS      a constants file of your own, given to client, server and data tool alike
#   XV_LAUNCHER_TOKEN the launcher token, when that constants file sets another one
#   XV_SERVER_ARGS    more options for the local server (e.g. "--scenes players,fight", "--clock 9700")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
bash "$root/scripts/deps.sh"
# Tests stay ON in the configuration: the sample-data tool reuses the tests' fixture writers.
# Only the three programs are built. Warnings are errors only where the folder was configured so
# (scripts/test.sh builds the whole tree here with them): naming the setting here would make
# every object of that build again.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DXV_TESTS=ON -DXV_BENCH=OFF -DXV_SANITIZE=OFF >/dev/null
cmake --build "$build" --target xiaverse xv_make_sample_data xv_test_server

constants_args=()
[ -n "${XV_CONSTANTS:-}" ] && constants_args=(--constants "$XV_CONSTANTS")

if [ -z "${XV_RESOURCE_ROOT:-}" ]; then
  data="$build/sample-data"
  "$build/tools/make_sample_data/xv_make_sample_data" "$data" "${constants_args[@]}"
  export XV_RESOURCE_ROOT="$data/ZORAZ"
fi

account=${XV_ACCOUNT:-sample}
server_log="$build/test-server.log"
server_args=()
# Split on blanks, as a shell would, without globbing.
[ -n "${XV_SERVER_ARGS:-}" ] && read -r -a server_args <<<"$XV_SERVER_ARGS"
"$build/tools/test_server/xv_test_server" --port 0 --play "$account" "${constants_args[@]}" "${server_args[@]}" \
  </dev/null >"$server_log" 2>&1 &
server_pid=$!
stop_server() { kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; }
trap stop_server EXIT

port=
for _ in $(seq 100); do
  port=$(sed -n 's/^LISTEN \([0-9]*\)$/\1/p' "$server_log" | head -n1)
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$server_log" >&2; exit 1; }
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run.sh: the local server did not start; see $server_log" >&2
  exit 1
fi
echo "run.sh: local server on 127.0.0.1:$port (log: $server_log), data in $XV_RESOURCE_ROOT"

# The launcher's token is the default one unless the constants file says otherwise.
token=${XV_LAUNCHER_TOKEN:-XVLAUNCH}
# The client writes its log folder into the current folder: keep it in the build.
cd "$build"
status=0
"$build/src/app/xiaverse" -r "$token" -gwsip 127.0.0.1 -gwsport "$port" \
  -lsname "Local" -gwsname "Local" -account "$account" "$@" || status=$?
exit "$status"
