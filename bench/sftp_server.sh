#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts OpenSSH's sshd for the benchmarks on 127.0.0.1 at PORT with a host
# key, a client key and a config of its own in STATE_FOLDER, and prints its
# process id. The user running it logs in with STATE_FOLDER/id_ed25519 (no
# password); STATE_FOLDER/known_hosts holds the server's key, so the folder
# stands in for ~/.ssh.
#   bench/sftp_server.sh PORT STATE_FOLDER
# Must run as root: sshd separates its privileges into /run/sshd, which the
# ssh service would make; the system's own sshd and its config are not used.
set -eu
port=$1 state=$2
mkdir -p "$state" /run/sshd
rm -f "$state/host_key" "$state/host_key.pub" "$state/id_ed25519" "$state/id_ed25519.pub" "$state/sshd.pid"
ssh-keygen -q -t ed25519 -N "" -f "$state/host_key"
ssh-keygen -q -t ed25519 -N "" -f "$state/id_ed25519"
cp "$state/id_ed25519.pub" "$state/authorized_keys"
printf '[127.0.0.1]:%s %s\n' "$port" "$(cut -d' ' -f1-2 "$state/host_key.pub")" >"$state/known_hosts"
cat >"$state/sshd_config" <<CONFIG
ListenAddress 127.0.0.1:$port
HostKey $state/host_key
PidFile $state/sshd.pid
AuthorizedKeysFile $state/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
Subsystem sftp internal-sftp
CONFIG
/usr/sbin/sshd -f "$state/sshd_config" -E "$state/sshd.log"
for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ -s "$state/sshd.pid" ] && break
  sleep 0.2
done
cat "$state/sshd.pid"
