#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs accessibility_check.py on its own X server, D-Bus session and
# accessibility bus, with a fresh data folder, so parallel runs share nothing.
# Usage: accessibility_test.sh <program> <application name> [steps...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
export HOME=$scratch
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Qt's own objects outlive main; leak reports would hide the check's answer.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# An X server of its own: Xvfb picks a free display itself and names it once
# it takes clients (xvfb-run -a lets two parallel runs pick the same one). It
# must not reset when its last client leaves: the program's probe of the
# display is such a client, and Qt's connection right after it would meet
# a server in the middle of its reset.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
if ! read -r -t 60 display <"$scratch/display"; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$display
dbus-run-session -- /usr/bin/python3 "$here/accessibility_check.py" "$@" || { status=$?; echo "display :$display; Xvfb said:" >&2; cat "$scratch/xvfb.log" >&2; exit "$status"; }
