#!/usr/bin/env bash
# Where ./run has the desk start: in the home folder when it is started in its own checkout, as the
# README has a newcomer do, and in the present folder elsewhere. The build and talkdesk itself are
# stand-ins, so that what ./run hands on can be seen.
set -euo pipefail
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checkout=$work/talkdesk
mkdir -p "$checkout/cmake" "$checkout/build/bin" "$checkout/docs" "$work/elsewhere"
cp "$project/run" "$checkout/run"
printf '#!/usr/bin/env bash\n' >"$checkout/cmake/build-optimised"
printf 'owner_to_hand_to() { :; }\n' >"$checkout/cmake/owner.bash"
printf '#!/usr/bin/env bash\necho "$PWD" "$@"\n' >"$checkout/build/bin/talkdesk"
chmod +x "$checkout/run" "$checkout/cmake/build-optimised" "$checkout/build/bin/talkdesk"
passed=0 failed=0

# expect FOLDER WANTED ARGUMENT...: ./run started in FOLDER starts talkdesk there with WANTED.
expect() {
  local folder=$1 wanted=$2 got
  shift 2
  got=$(cd "$folder" && "$checkout/run" "$@")
  if [[ $got == "$folder $wanted" ]]; then
    ((++passed))
  else
    ((++failed))
    echo "FAILED: in $folder, ./run $* gave: $got; wanted: $folder $wanted"
  fi
}

home='--cd D:\'
expect "$checkout" "$home"
expect "$checkout/docs" "$home tarlem /F1=LETTER.TXT" tarlem /F1=LETTER.TXT
expect "$checkout" "$home -c KALMIREN /M:4 -c START" -c 'KALMIREN /M:4' -c START
expect "$checkout" "$home --transcript --cd Dulmar --drive" --transcript --cd Dulmar --drive
# A directory or drives of one's own choosing are left alone.
expect "$checkout" '--cd C:\TALK START' --cd 'C:\TALK' START
expect "$checkout" "--window --drive D=$work START" --window --drive "D=$work" START
expect "$work/elsewhere" "tarlem /F1=LETTER.TXT" tarlem /F1=LETTER.TXT
echo "$passed passed, $failed failed"
((failed == 0))
