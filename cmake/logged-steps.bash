# Sourced by the scripts that install and build, in the project's folder. What a step prints
# matters only when it fails: it goes to one log, shown then with the log's path.

readonly log=build/last-build.log
readonly shown_lines=40

# logged COMMAND...: runs the command with its output added to the log, and the terminal's error
# output as descriptor 3. When the command fails, shows the end of what it printed, says where the
# whole log is, and exits with its status.
logged() {
  mkdir -p build
  local start status=0
  start=$(($(stat --format=%s "$log" 2>/dev/null || echo 0) + 1))
  echo "\$ $*" >>"$log"
  "$@" </dev/null 3>&2 >>"$log" 2>&1 || status=$?
  ((status)) || return 0
  tail --bytes=+"$start" "$log" | tail --lines=+2 | tail --lines="$shown_lines" >&2
  echo "That failed. The whole output is in $PWD/$log" >&2
  exit "$status"
}
