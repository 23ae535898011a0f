#!/bin/sh
# Runs one test program on a virtual X server of its own:
#   x-server.sh <program> [arguments...]
# What the program reads back from the screen is then its own window, with
# no other test's window over it, and the keys it sends reach only it, so it
# can run beside the rest of the suite. Xvfb takes a free display itself and
# writes its number to us once it accepts clients.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/virelsa-x-XXXXXX") || exit 2
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
x=$!
display=
read -r display <"$dir/display"
if [ -z "$display" ]; then
  echo "x-server.sh: the virtual X server did not start:" >&2
  cat "$dir/log" >&2
  kill "$x" 2>/dev/null
  rm -rf "$dir"
  exit 2
fi
# A stopped run (a timeout, ^C) reaches the whole group, the server too.
DISPLAY=":$display" "$@"
rc=$?
kill "$x" 2>/dev/null
wait "$x" 2>/dev/null
rm -rf "$dir"
exit "$rc"
