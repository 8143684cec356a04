# Sourced by the scripts that start a build. Installing needs root, but what root makes in a
# checkout of another user, that user cannot change afterwards, and then cannot build. So when root
# works in such a checkout, directly or through sudo, it only installs, and building, like all that
# follows, is done as the checkout's owner. Every path in the checkout is the owner's to replace by
# a link to anywhere, so root writes nothing there itself, and follows no link in it.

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
  local user=$1 runtime
  shift
  runtime=/run/user/$(id --user "$user")
  if [[ -d $runtime ]]; then export XDG_RUNTIME_DIR=$runtime; else unset XDG_RUNTIME_DIR; fi
  TALKDESK_LOG_BEGUN=yes exec runuser -u "$user" -- "$@"
}

# give_back_build_folders OWNER: gives OWNER back what root made in the build folders of the
# checkout in the working folder, as a build made as root before leaves them. A build folder that
# is a link is left alone, and so is each file system and file of several names within: they may
# lead out of the checkout. A link within is changed itself, not what it leads to. Each change is
# made from within its own folder, so that a folder swapped for a link meanwhile cannot lead it
# elsewhere. Needs messages.bash.
give_back_build_folders() {
  local folder
  for folder in build*; do
    if [[ -L $folder ]]; then
      say link_not_given_back "$PWD/$folder"
      continue
    fi
    [[ -d $folder && $(made_by_root "$folder" -print -quit) ]] || continue
    say given_back "$1" "$PWD/$folder"
    # find refuses to run a command in a folder while PATH names a folder relative to the current.
    PATH=/usr/bin:/bin made_by_root "$folder" -execdir chown --no-dereference "$1": {} +
  done
}

# made_by_root FOLDER ACTION...: runs find's ACTION on what root made in FOLDER.
made_by_root() {
  find "$1" -xdev -user root \( -type d -o -links 1 \) "${@:2}"
}
