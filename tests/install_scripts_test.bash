#!/usr/bin/env bash
# What ./run and its install and build scripts say and do for a newcomer, with apt, sudo, cmake and
# ninja replaced by stand-ins that each case sets up. It acts as root and as another user, so it
# needs root, as CI has.
set -euo pipefail
project=$1
if ((EUID != 0)); then
  echo "skipped: acting as root and as another user needs root"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
readonly user=nobody stand_ins=$work/bin state=$work/state
passed=0 failed=0

# The stand-ins read what they should do from files in $state, and leave their traces there.
mkdir -p "$stand_ins" "$state"
chmod 777 "$state"
cat >"$stand_ins/dpkg-query" <<'EOF'
#!/usr/bin/env bash
for package in "${@:3}"; do
  if [[ -e $STATE/installed ]]; then echo "installed $package"; else echo "absent $package"; fi
done
EOF
cat >"$stand_ins/apt-get" <<'EOF'
#!/usr/bin/env bash
if [[ " $* " == *' update '* && -e $STATE/unreachable ]]; then
  echo "E: Failed to fetch http://archive.example/dists/bookworm/InRelease"
  exit 100
fi
if [[ " $* " == *' install '* ]]; then
  if [[ -e $STATE/broken ]]; then
    echo "E: Sub-process /usr/bin/dpkg returned an error code (1)"
    exit 100
  fi
  if [[ -e $STATE/unreachable ]]; then
    echo "E: Unable to locate package talkdesk-test-package"
    exit 100
  fi
  touch "$STATE/installed"
fi
EOF
# sudo: -n -v tells whether the user may use it; --prompt asks the password, and a case may answer
# it wrong or press Ctrl+C, which reaches the script that asked as well; a command is run as it is.
cat >"$stand_ins/sudo" <<'EOF'
#!/usr/bin/env bash
case $1 in
  --non-interactive)
    if [[ -e $STATE/sudoer ]]; then echo "sudo: a password is required"; exit 1; fi
    echo "Sorry, user nobody may not run sudo on vm."
    exit 1 ;;
  --validate)
    if [[ -e $STATE/wrong-password ]]; then echo "sudo: 3 incorrect password attempts"; exit 1; fi
    if [[ -e $STATE/ctrl-c ]]; then
      kill -INT "$PPID"
      echo "sudo: a password is required"
      exit 1
    fi
    exit 0 ;;
esac
exec "$@"
EOF
# The build makes a talkdesk that tells who built it and who started it.
cat >"$stand_ins/cmake" <<'EOF'
#!/usr/bin/env bash
mkdir -p build/bin && touch build/build.ninja
EOF
cat >"$stand_ins/ninja" <<'EOF'
#!/usr/bin/env bash
id --user --name >"$STATE/builder"
printf '#!/bin/sh\nid --user --name >"$STATE/starter"\n' >build/bin/talkdesk
chmod +x build/bin/talkdesk
EOF
chmod 755 "$stand_ins"/*
mkdir -p "$work/etc/apt/sources.list.d"
echo 'Types: deb' >"$work/etc/apt/sources.list.d/debian.sources"
echo "Dir::Etc \"$work/etc/apt\";" >"$work/apt.conf"
unset LC_ALL LC_MESSAGES TALKDESK_COMMAND TALKDESK_LOG_BEGUN
export STATE=$state PATH=$stand_ins:$PATH APT_CONFIG=$work/apt.conf LANG=C.UTF-8

# new_checkout OWNER: a checkout of the scripts with one package to install, owned by OWNER, with
# the stand-ins' state cleared. Prints its folder.
new_checkout() {
  local folder=$work/checkout
  rm -rf "$folder" "${state:?}"/*
  mkdir -p "$folder/cmake"
  cp "$project/run" "$project/run-tests" "$folder/"
  cp "$project/cmake/build-optimised" "$project/cmake/install-packages" "$project"/cmake/*.bash \
    "$folder/cmake/"
  echo talkdesk-test-package >"$folder/packages.txt"
  chown -R "$1": "$folder"
  echo "$folder"
}

# start AS COMMAND...: runs the command in the checkout, as root or as the user, in a terminal of
# its own, as a newcomer would; prints what it printed and its status.
start() {
  local as=$1 command
  shift
  command=$(printf '%q ' "$@")
  if [[ $as == user ]]; then command="runuser -u $user -- $command"; fi
  command+="; echo status \$?"
  (cd "$work/checkout" && SHELL=/bin/bash script --quiet --return --command "$command" /dev/null |
    tr -d '\r')
}

# expect NAME OUTPUT TEXT...: each TEXT is in OUTPUT, or, for "!TEXT", is not.
expect() {
  local name=$1 output=$2 text
  shift 2
  for text in "$@"; do
    if [[ $text == !* ]]; then
      [[ $output != *"${text#!}"* ]] && continue
    else
      [[ $output == *"$text"* ]] && continue
    fi
    printf 'FAILED %s: expected %s in:\n%s\n' "$name" "$text" "$output"
    failed=$((failed + 1))
    return
  done
  passed=$((passed + 1))
}

checkout=$(new_checkout root)
touch "$state/unreachable"
expect "unreachable lists name the sources that exist" "$(start root ./run)" \
  "check the network and the package sources in $work/etc/apt/sources.list.d/debian.sources." \
  "!$work/etc/apt/sources.list," "status 100"

checkout=$(new_checkout root)
touch "$state/broken"
expect "a failed install says that the next start tries again" "$(start root ./run)" \
  "returned an error code (1)" "That failed." "The next ./run tries the install again." "status 100"

# The password: each answer, and what the user hears.
password_cases=(
  "ctrl-c|The install was stopped at the password, so nothing was installed|status 130|!accept"
  "wrong-password|sudo did not accept the password: run ./run again.|status 1|!stopped"
)
for case in "${password_cases[@]}"; do
  IFS='|' read -ra fields <<<"$case"
  checkout=$(new_checkout "$user")
  touch "$state/sudoer" "$state/${fields[0]}"
  expect "sudo: ${fields[0]}" "$(start user ./run)" "${fields[@]:1}" "!Building"
done

checkout=$(new_checkout "$user")
mkdir "$checkout/build-tests"
touch "$checkout/build-tests/left-by-root"
expect "root installs, and the owner builds and starts talkdesk" "$(start root ./run)" \
  "Giving $user back the files in $checkout/build-tests" "Building talkdesk." "status 0"
output=$(cat "$state/builder" "$state/starter" && find "$checkout" ! -user "$user")
expect "what root left and made is the owner's" "$output" "$user" "!root" "!$checkout"
expect "the log keeps what root installed" "$(cat "$checkout/build/last-build.log")" \
  "apt-get install"

checkout=$(new_checkout "$user")
start root cmake/install-packages >/dev/null
expect "root installing by hand leaves the log the owner's" "$(find "$checkout" ! -user "$user")" \
  "!$checkout"

# A build folder that root made: the line that gives it back, through sudo or as root.
not_yours_cases=(
  "sudoer|sudo chown -R $user: $checkout/build$|!su -"
  "not-sudoer|become root (type su - and root's password)|    chown -R $user: $checkout/build$"
)
for case in "${not_yours_cases[@]}"; do
  IFS='|' read -ra fields <<<"$case"
  checkout=$(new_checkout "$user")
  touch "$state/${fields[0]}"
  mkdir "$checkout/build"
  touch "$checkout/build/left-by-root"
  output=$(start user ./run)
  expect "build folder of root, ${fields[0]}" "${output//$'\n'/$'$\n'}" \
    "$checkout/build holds files that you cannot change" "${fields[@]:1}" "status 1"
done

# A second start waits for the first, and says so, instead of seeming to hang.
checkout=$(new_checkout root)
touch "$state/installed"
mkdir "$checkout/build"
exec {first_start}>"$checkout/build/lock"
flock "$first_start"
output=$(cd "$checkout" && cmake/build-optimised 2>&1 | while IFS= read -r line; do
  echo "$line"
  if [[ $line == 'Another start'* ]]; then flock --unlock "$first_start"; fi
done)
expect "a second start waits and says so" "$output" \
  "Another start is installing or building talkdesk in $checkout/build; waiting until it has" \
  "Building talkdesk."

echo "$passed passed, $failed failed"
((failed == 0))
