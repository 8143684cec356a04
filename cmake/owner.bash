# Sourced by the scripts that start a build. Installing needs root, but what root makes in a
# checkout of another user, that user cannot change afterwards, and then cannot build. So when root
# works in such a checkout, directly or through sudo, it only installs, and building, like all that
# follows, is done as the checkout's owner.

# owner_to_hand_to FOLDER: the owner of the checkout in FOLDER when root runs in it for somebody
# else, or nothing.
owner_to_hand_to() {
  ((EUID == 0)) || return 0
  local owner
  owner=$(stat --format=%U "$1")
  [[ $owner == root ]] || echo "$owner"
}

# exec_as_owner OWNER COMMAND...: becomes OWNER and runs COMMAND, which goes on with the same
# start, so that the log keeps what root installed. sudo drops the runtime folder through which a
# user's sound server is reached; without it talkdesk would be silent.
exec_as_owner() {
  local owner=$1 runtime
  shift
  runtime=/run/user/$(id --user "$owner")
  if [[ -d $runtime ]]; then export XDG_RUNTIME_DIR=$runtime; else unset XDG_RUNTIME_DIR; fi
  TALKDESK_LOG_BEGUN=yes exec runuser -u "$owner" -- "$@"
}

# give_back_build_folders OWNER: gives OWNER back what others made in the build folders of the
# checkout in the working folder, as a build made as root before leaves them. Needs messages.bash.
give_back_build_folders() {
  local folder
  for folder in build*/; do
    [[ -e $folder && $(find "$folder" ! -user "$1" -print -quit) ]] || continue
    say given_back "$1" "$PWD/${folder%/}"
    chown -R "$1": "$folder"
  done
}

# make_build_folder OWNER: makes build/ with its lock and log, as OWNER's when that is given, so
# that they stay the owner's when root writes them. Needs logged-steps.bash.
make_build_folder() {
  local as_owner=()
  if [[ $1 ]]; then as_owner=(runuser -u "$1" --); fi
  "${as_owner[@]}" mkdir -p build
  # shellcheck disable=SC2154 # The log is named in logged-steps.bash.
  "${as_owner[@]}" touch build/lock "$log"
}
