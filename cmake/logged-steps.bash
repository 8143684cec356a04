# Sourced by the scripts that install and build, in the project's folder. What a step prints
# matters only when it fails: it goes to one log, shown then with the log's path.

source cmake/messages.bash
source cmake/owner.bash

# The log of the build in build/; ./run-tests logs the tests' build in build-tests/.
log=build/last-build.log
readonly shown_lines=40
# The command that the user started, for the messages that ask to start it again.
readonly user_command=${TALKDESK_COMMAND:-./run}
# What runs a command as the checkout's owner when root works in his checkout, or nothing. The
# log's path is the owner's to point anywhere, so root never opens it: the owner writes it.
as_owner=()
owner=$(owner_to_hand_to .)
if [[ $owner ]]; then as_owner=(runuser -u "$owner" --); fi
readonly owner as_owner
# A file of this user's own that holds what the last step printed, for showing when it fails.
# Root reads nothing through the log's path either.
step_output=

# to_log [--append]: writes its input into the log, or at the end of it. Ctrl+C stops a step but
# not the writing of what the step printed as it stopped.
to_log() {
  "${as_owner[@]}" tee --ignore-interrupts "$@" -- "$log" >/dev/null
}

# begin_log: empties the log for this start, unless an earlier part of the same start, such as
# root's install before the owner builds, has begun it.
begin_log() {
  [[ ${TALKDESK_LOG_BEGUN-} ]] || to_log </dev/null
}

# make_build_folder: makes build/, as the owner's when root works in his checkout, so that it stays
# his.
make_build_folder() {
  "${as_owner[@]}" mkdir -p build
}

# run_logged COMMAND...: runs the command with its output added to the log, and the terminal's
# error output as descriptor 3, and returns its status.
run_logged() {
  if [[ ! $step_output ]]; then
    step_output=$(mktemp)
    trap forget_step_output EXIT
  fi
  echo "\$ $*" | to_log --append
  "$@" </dev/null 3>&2 2>&1 | tee --ignore-interrupts "$step_output" | to_log --append
  return "${PIPESTATUS[0]}"
}

# Removes the file that held the last step's output, before the script ends or gives way to another
# program.
forget_step_output() {
  rm -f "$step_output"
}

# show_step_output [PATTERN]: shows what the last step printed, those lines that match the
# extended PATTERN when it is given and some do, or else its end, and says where the whole log is.
# shellcheck disable=SC2120 # Only the install's steps pick their lines.
show_step_output() {
  local lines
  lines=$(grep --extended-regexp --regexp="${1-^}" "$step_output") || lines=
  [[ $lines ]] || lines=$(cat "$step_output")
  tail --lines="$shown_lines" <<<"$lines" >&2
  say failed "$PWD/$log"
}

# logged COMMAND...: runs the command as run_logged does. When it fails, shows the end of what it
# printed, says where the whole log is, and exits with its status. Ctrl+C stops the command but not
# this script, which says that the next start goes on from there.
logged() {
  local status=0 stopped=
  trap 'stopped=yes' INT
  run_logged "$@" || status=$?
  trap - INT
  if [[ $stopped ]]; then
    say build_stopped "$user_command"
    exit 130
  fi
  ((status)) || return 0
  show_step_output
  exit "$status"
}

# ninja_saying FOLDER NAME [PREFIX...]: ninja in FOLDER, run after PREFIX, with its progress
# dropped, as --quiet would, saying the message NAME on the terminal (descriptor 3) when it finds
# more to do than look for new files. A dry run cannot tell: it always sees that look as work.
# Ctrl+C stops ninja, whose last words, that it stopped, are still passed on.
ninja_saying() {
  local line said=
  "${@:3}" ninja -C "$1" | {
    trap '' INT
    while IFS= read -r line; do
      if [[ ! $line =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
        printf '%s\n' "$line"
      elif [[ ! $said && $line != *'Re-checking globbed directories...' ]]; then
        say "$2" 2>&3
        said=yes
      fi
    done
  }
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

# say_mend NAME LINE ARGUMENT...: says the message NAME, or NAME_root for a user without sudo,
# filled in with the ARGUMENTs, then the LINE that mends what it names, through sudo or as root,
# and exits with 1.
say_mend() {
  local name=$1 line=$2
  shift 2
  if sudo_usable; then
    say "$name" "$@"
    line="sudo $line"
  else
    say "${name}_root" "$@"
  fi
  echo "    $line" >&2
  exit 1
}

# require_own_checkout: exits with 1 when the user cannot write in the checkout, as after a clone
# made with sudo, saying so, and with the line that gives it back when it is root's.
require_own_checkout() {
  [[ ! -w . ]] || return 0
  local holder
  holder=$(stat --format=%U .)
  if [[ $holder != root ]]; then
    say checkout_of_other "$PWD" "$holder"
    exit 1
  fi
  say_mend checkout_of_root "chown -R $(id --user --name): $PWD" "$PWD" "$user_command"
}

# require_writable FOLDER...: exits with 1 when the folders hold files that the user cannot change,
# as a build made by root leaves them, saying so with the line that gives them back. A link is the
# user's to replace, wherever it leads.
require_writable() {
  local folder strangers=()
  for folder in "$@"; do
    if [[ -e $folder && $(find "$folder" ! -type l ! -writable -print -quit 2>/dev/null) ]]; then
      strangers+=("$PWD/$folder")
    fi
  done
  ((${#strangers[@]})) || return 0
  say_mend not_yours "chown -R $(id --user --name): ${strangers[*]}" "${strangers[*]}" \
    "$user_command"
}
