#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts pure-ftpd for the benchmarks on 127.0.0.1 at PORT, serving ROOT to
# one virtual user (bench / bench-secret), and prints its process id.
#   bench/ftp_server.sh ROOT PORT STATE_FOLDER [tls]
# With "tls" the server demands TLS on the control and data connections,
# with a self-signed certificate made here. FTP_PER_IP (20 unless set) is
# how many connections one address may hold; 1 keeps a client to one.
# Must run as root (pure-ftpd drops to the virtual user's uid for each
# session). Listings are allowed up to 2,000,000 names.
# pure-pw stores argon2id hashes, which cost seconds of CPU per login and
# would sit in every figure; a SHA-512 crypt hash costs a few milliseconds.
set -eu
root=$1 port=$2 state=$3 mode=${4:-plain} per_ip=${FTP_PER_IP:-20}
mkdir -p "$root" "$state"
chown -R nobody:nogroup "$root"
rm -f "$state/passwd" "$state/users.pdb" "$state/pure-ftpd.pid"
uid=$(id -u nobody) gid=$(getent group nogroup | cut -d: -f3)
hash=$(openssl passwd -6 bench-secret)
printf 'bench:%s:%s:%s::%s/./::::::::::::\n' "$hash" "$uid" "$gid" "$root" >"$state/passwd"
pure-pw mkdb "$state/users.pdb" -f "$state/passwd"
tls=""
if [ "$mode" = tls ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
    -keyout "$state/server.pem" -out "$state/cert.pem" >/dev/null 2>&1
  cat "$state/cert.pem" >>"$state/server.pem"
  chmod 600 "$state/server.pem"
  tls="-Y 3 -2 $state/server.pem"
fi
# shellcheck disable=SC2086
pure-ftpd -l "puredb:$state/users.pdb" -S "127.0.0.1,$port" -E -A -u 100 -L 2000000:20 -c 20 -C "$per_ip" \
  -g "$state/pure-ftpd.pid" -B $tls
for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ -s "$state/pure-ftpd.pid" ] && break
  sleep 0.2
done
cat "$state/pure-ftpd.pid"
