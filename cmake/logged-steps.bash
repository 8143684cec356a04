# Sourced by the scripts that install and build, in the project's folder. What a step prints
# matters only when it fails: it goes to one log, shown then with the log's path.

source cmake/messages.bash

readonly log=build/last-build.log
readonly shown_lines=40
# The command that the user started, for the messages that ask to start it again.
readonly user_command=${TALKDESK_COMMAND:-./run}

# The log's size, which is where the next step's output begins.
log_size() {
  stat --format=%s "$log" 2>/dev/null || echo 0
}

# run_logged COMMAND...: runs the command with its output added to the log, and the terminal's
# error output as descriptor 3, and returns its status.
run_logged() {
  mkdir -p build
  echo "\$ $*" >>"$log"
  "$@" </dev/null 3>&2 >>"$log" 2>&1
}

# show_log_since SIZE: shows the end of what the steps printed after the log had SIZE bytes, and
# says where the whole log is.
show_log_since() {
  tail --bytes=+"$(($1 + 1))" "$log" | tail --lines=+2 | tail --lines="$shown_lines" >&2
  say failed "$PWD/$log"
}

# logged COMMAND...: runs the command as run_logged does. When it fails, shows the end of what it
# printed, says where the whole log is, and exits with its status.
logged() {
  local start status=0
  start=$(log_size)
  run_logged "$@" || status=$?
  ((status)) || return 0
  show_log_since "$start"
  exit "$status"
}

# ninja_saying FOLDER NAME: ninja in FOLDER with its progress dropped, as --quiet would, saying the
# message NAME on the terminal (descriptor 3) when it finds more to do than look for new files. A
# dry run cannot tell: it always sees that look as work.
ninja_saying() {
  local line said=
  ninja -C "$1" | while IFS= read -r line; do
    if [[ ! $line =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
      printf '%s\n' "$line"
    elif [[ ! $said && $line != *'Re-checking globbed directories...' ]]; then
      say "$2" 2>&3
      said=yes
    fi
  done
}
