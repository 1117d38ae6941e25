# Sourced: a real sound server for one test or benchmark. Debian's
# pulseaudio runs as a throwaway user with a pipe sink that plays in real
# time into the FIFO $home/sink at espeak-ng's own format (s16le, 22050 Hz,
# mono), so that what arrives can be compared sample for sample. It lets in
# clients as PulseAudio does by default: its own user's, and those that show
# its cookie ($home/.config/pulse/cookie, made as it starts).
# Needs root (to make the user and its /run/user folder); exits 77 (skipped)
# otherwise. Sets work, home, user, uid, gid, runtime and pa_pid; as_user
# runs a command as that user with exactly the environment given; fail ends
# the script; the EXIT trap removes everything.
if [ "$(id -u)" != 0 ]; then echo "not root: skipped"; exit 77; fi
for tool in pulseaudio useradd setpriv espeak-ng python3; do
  command -v $tool >/dev/null ||
    { echo "FAIL: $tool missing: install what scripts/deps.sh installs"; exit 1; }
done

work=$(mktemp -d)
chmod 755 "$work"
user=qvk-pulse-$$
pa_pid=""
made_run_user=""
made_runtime=""
pulse_cleanups=()  # more commands for the EXIT trap
cleanup() {
  local c
  for c in "${pulse_cleanups[@]}"; do eval "$c"; done
  [ -n "$pa_pid" ] && kill -CONT "$pa_pid" 2>/dev/null
  [ -n "$pa_pid" ] && kill "$pa_pid" 2>/dev/null && wait "$pa_pid" 2>/dev/null
  [ -n "$made_runtime" ] && rm -rf "$made_runtime"
  [ -n "$made_run_user" ] && rmdir "$made_run_user" 2>/dev/null
  # libfaketime keeps a shared clock in /dev/shm, named by the process's PID,
  # and leaves it when that process is killed: a later faketime run given the
  # same PID would then fail ("sem_open: File exists").
  [ -n "${uid:-}" ] && find /dev/shm -maxdepth 1 -user "$uid" \
    \( -name 'faketime_shm_*' -o -name 'sem.faketime_sem_*' \) -delete 2>/dev/null
  id "$user" >/dev/null 2>&1 && userdel "$user"
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/home/pa.log" ] && tail -n 20 "$work/home/pa.log"; exit 1; }

home=$work/home
useradd -M -d "$home" -s /bin/sh "$user" || fail "cannot add a test user"
uid=$(id -u "$user")
gid=$(id -g "$user")
mkdir -p "$home/.config/pulse"
echo "autospawn = no" >"$home/.config/pulse/client.conf"  # no stray servers
chown -R "$user:" "$home"
[ -d /run/user ] || { mkdir -p /run/user && made_run_user=/run/user; }
runtime=/run/user/$uid
[ -e "$runtime" ] && fail "$runtime exists already"
mkdir "$runtime" && made_runtime=$runtime
chown "$user:" "$runtime"
chmod 700 "$runtime"

as_user() { setpriv --reuid="$uid" --regid="$gid" --clear-groups env -i "$@"; }

cat >"$work/server.pa" <<PA
load-module module-native-protocol-unix
load-module module-pipe-sink file=$home/sink format=s16le rate=22050 channels=1 sink_name=capture use_system_clock_for_timing=yes
set-default-sink capture
PA
setpriv --reuid="$uid" --regid="$gid" --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" pulseaudio -n -F "$work/server.pa" --daemonize=no --exit-idle-time=-1 --realtime=no \
  --high-priority=no --log-target=file:"$home/pa.log" &
pa_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/pulse/native" ] && [ -p "$home/sink" ] && break
  sleep 0.1
done
[ -S "$runtime/pulse/native" ] && [ -p "$home/sink" ] || fail "the sound server did not start"
