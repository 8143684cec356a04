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
    for package in libfirst libsecond libthird; do
      echo "Preparing to unpack .../$package.deb ..."
      echo "Unpacking $package (1.0) ..."
    done
    echo "E: Sub-process /usr/bin/dpkg returned an error code (1)"
    exit 100
  fi
  # Stopped between two of dpkg's runs, apt may end as if it had installed.
  [[ -e $STATE/stopped-quietly ]] && exit 0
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
# The build makes a talkdesk that tells who built it and who started it, and ctest tells who ran
# the tests. Ctrl+C stops ninja as a terminal sends it, to all that the start runs.
cat >"$stand_ins/cmake" <<'EOF'
#!/usr/bin/env bash
while (($#)); do
  if [[ $1 == -B ]]; then mkdir -p "$2/bin" && touch "$2/build.ninja"; fi
  shift
done
EOF
cat >"$stand_ins/ctest" <<'EOF'
#!/usr/bin/env bash
id --user --name >"$STATE/starter"
EOF
cat >"$stand_ins/ninja" <<'EOF'
#!/usr/bin/env bash
echo "[1/2] Building CXX object talkdesk.o"
if [[ -e $STATE/ctrl-c-build ]]; then
  trap 'echo "ninja: build stopped: interrupted by user."; exit 130' INT
  kill -INT 0
fi
id --user --name >"$STATE/builder"
printf '#!/bin/sh\nid --user --name >"$STATE/starter"\n' >build/bin/talkdesk
chmod +x build/bin/talkdesk
EOF
chmod 755 "$stand_ins"/*
mkdir -p "$work/etc/apt/sources.list.d" "$work/etc/apt/apt.conf.d" "$work/dpkg"
echo 'Types: deb' >"$work/etc/apt/sources.list.d/debian.sources"
cat >"$work/apt.conf" <<EOF
Dir::Etc "$work/etc/apt";
Dir::State::status "$work/dpkg/status";
Dir::State::Lists "$work/lists/";
Dir::Cache::Archives "$work/archives/";
EOF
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

# A failed install shows apt's errors, but not its lines for each package, which the log keeps.
failed_install_cases=(
  "stopped-quietly|status 1"
  "broken|returned an error code (1)|status 100"
)
for case in "${failed_install_cases[@]}"; do
  IFS='|' read -ra fields <<<"$case"
  checkout=$(new_checkout root)
  touch "$state/${fields[0]}"
  expect "failed install: ${fields[0]}" "$(start root ./run)" "${fields[@]:1}" "That failed." \
    "The next ./run tries the install again." "!Unpacking" "!Building"
done
expect "the log keeps the whole of apt's output" "$(cat "$checkout/build/last-build.log")" \
  "Unpacking libthird (1.0) ..."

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

# Root in the user's checkout only installs: the owner builds, and starts talkdesk or the tests.
for command in ./run-tests ./run; do
  checkout=$(new_checkout "$user")
  mkdir "$checkout/build-tests"
  touch "$checkout/build-tests/left-by-root"
  expect "root installs, and the owner builds: $command" "$(start root "$command")" \
    "Giving $user back the files in $checkout/build-tests" "Building talkdesk." "status 0"
  output=$(cat "$state/builder" "$state/starter" 2>&1; find "$checkout" ! -user "$user")
  expect "what root left and made is the owner's: $command" "$output" "$user" "!root" "!$checkout"
done
expect "the log keeps what root installed" "$(cat "$checkout/build/last-build.log")" \
  "apt-get install"

# Root gives back only what it made in the checkout: a link in it, a build folder or within one, may
# lead anywhere that the user chose, and so may the log's path.
checkout=$(new_checkout "$user")
mkdir -m 700 "$work/outside"
touch "$work/outside/roots-own"
echo "root's own" >"$work/outside-log"
ln -s "$work/outside" "$checkout/build-x"
mkdir "$checkout/build-tests" "$checkout/build"
touch "$checkout/build-tests/left-by-root"
ln -s "$work/outside/roots-own" "$checkout/build-tests/link"
chown -h "$user": "$checkout/build-x" "$checkout/build-tests" "$checkout/build-tests/link" \
  "$checkout/build"
output=$(start root ./run-tests)
expect "a build folder that is a link is said, and left" "$output" \
  "$checkout/build-x is a symbolic link, so root does not give back the files that it leads to." \
  "Giving $user back the files in $checkout/build-tests" "status 0"
expect "root gives back nothing outside the checkout" \
  "$(find "$work/outside" "$work/outside-log" ! -user root; find "$checkout" ! -user "$user")" \
  "!$work" "!$checkout"
checkout=$(new_checkout "$user")
mkdir "$checkout/build"
ln -s "$work/outside-log" "$checkout/build/last-build.log"
chown -h "$user": "$checkout/build" "$checkout/build/last-build.log"
start root ./run >/dev/null
expect "root writes no log through a link" "$(cat "$work/outside-log")" "root's own"
rm -rf "$work/outside" "$work/outside-log"

checkout=$(new_checkout "$user")
start root cmake/install-packages >/dev/null
expect "root installing by hand leaves the log the owner's" "$(find "$checkout" ! -user "$user")" \
  "!$checkout"

# A build folder or a checkout that is root's, as sudo leaves them: the line that gives it back,
# through sudo or as root.
build_of_root="$checkout/build holds files that you cannot change"
checkout_of_root="$checkout belongs to root, as a clone made with sudo does"
as_root="become root (type su - and root's password)"
not_yours_cases=(
  "build|sudoer|$build_of_root|sudo chown -R $user: $checkout/build$|!su -"
  "build|not-sudoer|$build_of_root|$as_root|    chown -R $user: $checkout/build$"
  ".|sudoer|$checkout_of_root|sudo chown -R $user: $checkout$|!su -|!mkdir"
  ".|not-sudoer|$checkout_of_root|$as_root|    chown -R $user: $checkout$"
)
for case in "${not_yours_cases[@]}"; do
  IFS='|' read -ra fields <<<"$case"
  checkout=$(new_checkout "$user")
  touch "$state/${fields[1]}"
  mkdir -p "$checkout/${fields[0]}"
  chown root: "$checkout/${fields[0]}"
  output=$(start user ./run)
  expect "${fields[0]} of root, ${fields[1]}" "${output//$'\n'/$'$\n'}" "${fields[@]:2}" "status 1"
done

# Ctrl+C in the first build and in a later one: the user hears that it stopped, not that it failed.
checkout=$(new_checkout root)
touch "$state/installed" "$state/ctrl-c-build"
expect "Ctrl+C in the first build" "$(start root ./run)" \
  "The build was stopped; the next ./run goes on with it." "!failed" "status 130"
rm "$state/ctrl-c-build"
start root ./run >/dev/null
touch "$state/ctrl-c-build"
expect "Ctrl+C in a later build" "$(start root ./run)" \
  "The build was stopped; the next ./run goes on with it." "!failed" "status 130"
expect "the log keeps ninja's last words" "$(cat "$checkout/build/last-build.log")" \
  "ninja: build stopped: interrupted by user."

# A second start waits for the first, and says so, instead of seeming to hang; the first start's
# log is left alone until it has finished.
checkout=$(new_checkout root)
touch "$state/installed"
mkdir "$checkout/build"
echo "the first start's output" >"$checkout/build/last-build.log"
exec {first_start}<"$checkout"
flock "$first_start"
output=$(cd "$checkout" && cmake/build-optimised 2>&1 | while IFS= read -r line; do
  echo "$line"
  if [[ $line == 'Another start'* ]]; then
    cat build/last-build.log
    flock --unlock "$first_start"
  fi
done)
expect "a second start waits and says so" "$output" \
  "Another start is installing or building talkdesk in $checkout/build; waiting until it has" \
  "the first start's output" "Building talkdesk."

# The tests' build keeps a log of its own, which ./run does not touch.
checkout=$(new_checkout root)
touch "$state/installed"
mkdir "$checkout/build-tests"
echo "the tests' build" >"$checkout/build-tests/last-build.log"
start root ./run >/dev/null
expect "./run leaves the tests' log" "$(cat "$checkout/build-tests/last-build.log")" \
  "the tests' build"

# An install of another start of talkdesk is named as such, with its checkout, and waited for.
checkout=$(new_checkout root)
mkdir -p "$work/other/cmake"
cat >"$work/other/cmake/install-packages" <<'EOF'
#!/usr/bin/env bash
flock "$1" bash -c 'touch "$0.held"; until [[ -e $0 ]]; do sleep 0.1; done' "$2"
EOF
(cd "$work/other" && bash cmake/install-packages "$work/dpkg/lock-frontend" "$work/release") &
until [[ -e $work/release.held ]]; do sleep 0.1; done
output=$(cd "$checkout" && cmake/install-packages 2>&1 | while IFS= read -r line; do
  echo "$line"
  if [[ $line == 'Another start of talkdesk'* ]]; then touch "$work/release"; fi
done)
touch "$work/release" # When the wait went unsaid.
wait
expect "another start's install is named" "$output" \
  "Another start of talkdesk, in $work/other, is installing packages; waiting for it" \
  "!Another program"
expect "the install goes on after the wait" "$(ls "$state")" "installed"

echo "$passed passed, $failed failed"
((failed == 0))
