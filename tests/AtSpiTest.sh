#!/usr/bin/env bash
# The demo as a screen reader on Linux meets it: a private D-Bus session, an X server, the
# AT-SPI bus and the demo with Qt's accessibility on, read by AtSpiTest.py through pyatspi.
# Everything is started here and stopped on the way out, whatever happens; the demo must
# then end by itself with status 0 (under the sanitizers: with no report), having left
# nothing beside the built executable.
# Usage: AtSpiTest.sh DEMO CLIENT
set -uo pipefail

if [ "${1:-}" != --inside ]; then
  for tool in dbus-run-session dbus-send Xvfb /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "AtSpiTest: $tool is missing (bash scripts/run test installs it)" >&2; exit 1; }
  done
  # timeout runs the whole session in a process group of its own; whatever of it is left
  # afterwards (a bus daemon that outlived its launcher) goes with the group.  The session
  # bus's own messages are shown only when the test fails.
  bus_log=$(mktemp)
  timeout --kill-after=5 75 dbus-run-session -- bash "$0" --inside "$@" 4>&2 2>"$bus_log" &
  group=$!
  wait "$group"
  status=$?
  kill -KILL -- "-$group" 2>/dev/null
  [ "$status" -eq 124 ] && echo "AtSpiTest: timed out" >&2
  [ "$status" -eq 0 ] || { echo "AtSpiTest: the session bus said:" >&2; cat "$bus_log" >&2; }
  rm -f "$bus_log"
  exit "$status"
fi
shift
exec 2>&4 4>&-
built=$1 client=$2
# The demo writes its shortcut file beside its executable at every start: a copy runs in
# the run's own folder, so that nothing is left beside the built one.  It finds the pack's
# libraries through its runpath, which names the build tree's folders.
shortcut_name="Ravix Website.url"
shortcut="$(dirname "$built")/$shortcut_name"
rm -f "$shortcut"

work=$(mktemp -d)
pids=()
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 143' TERM INT

# waits up to $1 tenths of a second for the command after it to succeed
wait_for() {
  local tenths=$1; shift
  until "$@" >/dev/null 2>&1; do
    ((tenths-- > 0)) || return 1
    sleep 0.1
  done
}

# The buses' sockets and Qt's runtime files stay in the run's own folder.
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"

mkdir "$work/demo"
demo=$work/demo/$(basename "$built")
cp "$built" "$demo" || { echo "AtSpiTest: cannot copy $built" >&2; exit 1; }

# An X server on a display nobody uses; it writes the number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 100 test -s "$work/display" || { echo "AtSpiTest: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# The accessibility bus; its registry starts on demand.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
# Its name is looked for, not asked for: asked too early, the session bus would start a
# launcher of its own, without the display.
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q "boolean true"
}
wait_for 100 a11y_bus_up ||
  { echo "AtSpiTest: the AT-SPI bus did not start" >&2; cat "$work/bus.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$demo" &
demo_pid=$!
pids+=("$demo_pid")

/usr/bin/python3 "$client"
client_status=$?

# Whether the demo has ended (it stays a zombie until waited for).
demo_ended() {
  local state
  state=$(cut -d' ' -f3 "/proc/$demo_pid/stat" 2>/dev/null) || return 0
  [ "$state" = Z ]
}

# The client closed the main window: the demo quits on its own.
if ! wait_for 200 demo_ended; then
  echo "AtSpiTest: the demo did not quit when its window was closed" >&2
  exit 1
fi
wait "$demo_pid"
demo_status=$?
[ "$demo_status" -eq 0 ] || echo "AtSpiTest: the demo ended with status $demo_status" >&2
left_status=0
if [ -e "$shortcut" ]; then
  echo "AtSpiTest: $shortcut was left beside the built demo" >&2
  left_status=1
fi
[ -e "$work/demo/$shortcut_name" ] || { echo "AtSpiTest: the demo wrote no shortcut file beside its copy" >&2; left_status=1; }
[ "$client_status" -eq 0 ] && [ "$demo_status" -eq 0 ] && [ "$left_status" -eq 0 ]
