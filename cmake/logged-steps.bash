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

# ninja_saying FOLDER NAME [PREFIX...]: ninja in FOLDER, run after PREFIX, with its progress
# dropped, as --quiet would, saying the message NAME on the terminal (descriptor 3) when it finds
# more to do than look for new files. A dry run cannot tell: it always sees that look as work.
ninja_saying() {
  local line said=
  "${@:3}" ninja -C "$1" | while IFS= read -r line; do
    if [[ ! $line =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
      printf '%s\n' "$line"
    elif [[ ! $said && $line != *'Re-checking globbed directories...' ]]; then
      say "$2" 2>&3
      said=yes
    fi
  done
}

# wait_for_lock DESCRIPTOR FOLDER: takes the lock of the file open as DESCRIPTOR, saying first that
# another start holds it, and waits for it, when it does: the second start would otherwise be silent
# for as long as the first installs and builds.
wait_for_lock() {
  flock --nonblock "$1" && return
  say another_start "$PWD/$2"
  flock "$1"
}

# Whether the user may use sudo, with the password or without. Its words are read in English.
sudo_usable() {
  local answer
  command -v sudo >/dev/null || return 1
  answer=$(LC_ALL=C sudo --non-interactive --validate 2>&1) ||
    [[ $answer == *'password is required'* ]]
}

# require_writable FOLDER...: exits with 1 when the folders hold files that the user cannot change,
# as a build made by root leaves them, saying so with the line that gives them back.
require_writable() {
  local folder strangers=() line
  for folder in "$@"; do
    if [[ -e $folder && $(find "$folder" ! -writable -print -quit 2>/dev/null) ]]; then
      strangers+=("$PWD/$folder")
    fi
  done
  ((${#strangers[@]})) || return 0
  line="chown -R $(id --user --name): ${strangers[*]}"
  if sudo_usable; then
    say not_yours "${strangers[*]}" "$user_command"
    line="sudo $line"
  else
    say not_yours_root "${strangers[*]}" "$user_command"
  fi
  echo "    $line" >&2
  exit 1
}
