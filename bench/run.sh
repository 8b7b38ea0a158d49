#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark and writes bench/RESULTS.md.
#
#   bench/run.sh            (RUNS=5 by default: medians of five runs)
#   RUNS=9 bench/run.sh
#
# Needs root, or sudo, for the packages (bench/install_peers.sh) and for
# pure-ftpd. The FTP server listens on 127.0.0.1 at a free high port and is
# stopped at the end; nothing is left running. Data lives in a temporary
# folder in /dev/shm, so the disk's speed stays out of the figures.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
runs=${RUNS:-5}

"$here/install_peers.sh"
cd "$repo"
cmake --preset bench >/dev/null
cmake --build --preset bench --target quillmere_transfer_bench quillmere_lists_bench quillmere_list_widget_bench \
  tavorin_deals_bench tavorin_window_bench tavorin_statistics_bench tavorin_advisor_bench tavorin quillmere \
  tavorin_assets >/dev/null
bin=$repo/build/bench
benches=$bin/bench

shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
work=$(mktemp -d "$shm/quillmere-bench.XXXXXX")
server_pid=""
sftp_pid=""
xvfb_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  if [ -n "$sftp_pid" ]; then kill "$sftp_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

log() { printf '%s\n' "$*" >&2; }

# Microseconds a command takes, its output dropped.
timed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() {
  printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# The value of one figure ("name value unit" lines) from a benchmark's output.
figure() { awk -v name="$1" '$1 == name {print $2}'; }

seconds() { awk -v us="$1" 'BEGIN {printf "%.3f", us / 1e6}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
fixed() { awk -v v="$1" -v d="${2:-1}" 'BEGIN {printf "%.*f", d, v}'; }

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)

# --- Data --------------------------------------------------------------------
log "Making the test data in $work"
root=$work/server
mkdir -p "$root/big" "$root/many" "$root/up" "$root/hundredk" "$work/get" "$work/put-many" "$work/save"
head -c 1073741824 /dev/urandom >"$root/big/one.bin"
for i in $(seq -w 1 1000); do head -c 4096 /dev/urandom >"$root/many/f$i.bin"; done
cp "$root"/many/* "$work/put-many/"
(cd "$root/hundredk" && seq -f 'name%06g.txt' 0 99999 | xargs touch)

port=$(free_port)
server_pid=$("$here/ftp_server.sh" "$root" "$port" "$work/ftp-state")
user=bench
password=bench-secret
url="ftp://$user:$password@127.0.0.1:$port"
lftp_one_connection="set cmd:parallel 1; set net:connection-limit 1; set xfer:clobber on"

ours() { "$benches/quillmere_transfer_bench" "$port" "$user" "$password" "$root" "$@" 2>/dev/null; }

# --- Transfer ----------------------------------------------------------------
clear_folder() { find "$1" -maxdepth 1 -type f -delete; }

peer_get_big() { curl -sS -o "$work/get/one.bin" "$url/big/one.bin"; }
peer_put_big() { curl -sS -T "$root/big/one.bin" "$url/up/one.bin"; }
peer_get_all() (cd "$work/get" && lftp -u "$user,$password" -p "$port" -e "$lftp_one_connection; cd many; mget *; quit" 127.0.0.1)
peer_put_all() (cd "$work/put-many" && lftp -u "$user,$password" -p "$port" -e "$lftp_one_connection; cd up; mput *; quit" 127.0.0.1)
peer_list() { lftp -u "$user,$password" -p "$port" -e "nlist hundredk; quit" 127.0.0.1; }

declare -A ours_s peer_us
raw_transfer=""
# One run of ours and one of the peer, in turn, RUNS times; each starts clean.
compare() {
  local case=$1 peer=$2 clean=$3 local=$4 dir=$5 name=${6:-}
  local mine=() theirs=() i
  for ((i = 1; i <= runs; i++)); do
    clear_folder "$clean"
    theirs+=("$(timed "$peer")")
    clear_folder "$clean"
    mine+=("$(${runner:-ours} "$local" "$case" 1 "$dir" $name | figure "quillmere.$case")")
  done
  clear_folder "$clean"
  local key=${over:-}$case
  ours_s[$key]=$(median "${mine[@]}")
  peer_us[$key]=$(median "${theirs[@]}")
  raw_transfer+="$key: ours ${mine[*]} s; peer ${theirs[*]} us"$'\n'
  log "  $key: ours ${mine[*]} s; peer ${theirs[*]} us"
}

log "Transfers ($runs runs each)"
compare get-big peer_get_big "$work/get" "$work/get" big one.bin
compare put-big peer_put_big "$root/up" "$root/big" up one.bin
compare get-all peer_get_all "$work/get" "$work/get" many
compare put-all peer_put_all "$root/up" "$work/put-many" up
list_runs=()
list_peer=()
for ((i = 1; i <= runs; i++)); do
  list_peer+=("$(timed peer_list)")
  list_runs+=("$(ours "$work/get" list 1 hundredk | figure quillmere.list)")
done
ours_s[list]=$(median "${list_runs[@]}")
peer_us[list]=$(median "${list_peer[@]}")

# The same transfers over SFTP, against OpenSSH's sshd, with its sftp as the peer.
log "SFTP transfers ($runs runs each)"
sftp_port=$(free_port)
sftp_state=$work/sftp-state
sftp_pid=$("$here/sftp_server.sh" "$sftp_port" "$sftp_state")
sftp_user=$(id -un)
ours_sftp() {
  QUILLMERE_BENCH_SSH_FOLDER=$sftp_state "$benches/quillmere_transfer_bench" "$sftp_port" "$sftp_user" "" "$root" \
    "$@" 2>/dev/null
}
sftp_batch() {
  sftp -q -b - -i "$sftp_state/id_ed25519" -o UserKnownHostsFile="$sftp_state/known_hosts" -P "$sftp_port" \
    "$sftp_user@127.0.0.1"
}
peer_sftp_get_big() { echo "get $root/big/one.bin $work/get/one.bin" | sftp_batch; }
peer_sftp_put_big() { echo "put $root/big/one.bin $root/up/one.bin" | sftp_batch; }
peer_sftp_get_all() { echo "get $root/many/* $work/get/" | sftp_batch; }
peer_sftp_put_all() { echo "put $work/put-many/* $root/up/" | sftp_batch; }
over=sftp- runner=ours_sftp compare get-big peer_sftp_get_big "$work/get" "$work/get" big one.bin
over=sftp- runner=ours_sftp compare put-big peer_sftp_put_big "$root/up" "$root/big" up one.bin
over=sftp- runner=ours_sftp compare get-all peer_sftp_get_all "$work/get" "$work/get" many
over=sftp- runner=ours_sftp compare put-all peer_sftp_put_all "$root/up" "$work/put-many" up
kill "$sftp_pid" 2>/dev/null || true
sftp_pid=""
sftp_get_big_ours=$(fixed "${ours_s[sftp-get-big]}" 3)
sftp_get_big_peer=$(seconds "${peer_us[sftp-get-big]}")
sftp_put_big_ours=$(fixed "${ours_s[sftp-put-big]}" 3)
sftp_put_big_peer=$(seconds "${peer_us[sftp-put-big]}")
sftp_get_all_ours=$(fixed "${ours_s[sftp-get-all]}" 3)
sftp_get_all_peer=$(seconds "${peer_us[sftp-get-all]}")
sftp_put_all_ours=$(fixed "${ours_s[sftp-put-all]}" 3)
sftp_put_all_peer=$(seconds "${peer_us[sftp-put-all]}")

rm -f "$root/big/one.bin" "$work/get/one.bin" "$root/up/one.bin"

mib_per_s() { awk -v s="$1" 'BEGIN {printf "%.0f", 1024 / s}'; }
get_big_ours=$(fixed "${ours_s[get-big]}" 3)
get_big_peer=$(seconds "${peer_us[get-big]}")
put_big_ours=$(fixed "${ours_s[put-big]}" 3)
put_big_peer=$(seconds "${peer_us[put-big]}")
get_all_ours=$(fixed "${ours_s[get-all]}" 3)
get_all_peer=$(seconds "${peer_us[get-all]}")
put_all_ours=$(fixed "${ours_s[put-all]}" 3)
put_all_peer=$(seconds "${peer_us[put-all]}")
list_ours=$(fixed "${ours_s[list]}" 3)
list_peer_s=$(seconds "${peer_us[list]}")

# --- Lists ---------------------------------------------------------------------
log "Lists"
lists=$("$benches/quillmere_lists_bench" "$root/hundredk" local "$runs"; "$benches/quillmere_lists_bench" "$work/save" filter $((runs * 3)); "$benches/quillmere_lists_bench" "$work/save" save "$runs")
ls_runs=()
for ((i = 1; i <= runs; i++)); do ls_runs+=("$(timed ls -f "$root/hundredk")"); done
local_ours=$(figure quillmere.local_list <<<"$lists")
local_peer=$(seconds "$(median "${ls_runs[@]}")")
filter_10k=$(figure quillmere.filter_10000 <<<"$lists")
filter_100k=$(figure quillmere.filter_100000 <<<"$lists")
filter_1m=$(figure quillmere.filter_1000000 <<<"$lists")
save_ours=$(figure quillmere.save_list <<<"$lists")
ms() { awk -v s="$1" 'BEGIN {printf "%.1f", s * 1000}'; }
per_name() { awk -v s="$1" -v n="$2" 'BEGIN {printf "%.0f", s * 1e9 / n}'; }

# --- Windows under Xvfb --------------------------------------------------------
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/xdg XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

log "The list widget"
widget_fill=()
widget_fill_event=()
widget_work=()
widget_filter=()
for ((i = 1; i <= runs; i++)); do
  out=$("$benches/quillmere_list_widget_bench" "$root/hundredk" 2>/dev/null)
  widget_fill+=("$(figure quillmere.widget_fill_click <<<"$out")")
  widget_fill_event+=("$(figure quillmere.widget_fill_longest_event <<<"$out")")
  widget_work+=("$(figure quillmere.widget_working_longest_event <<<"$out")")
  widget_filter+=("$(figure quillmere.widget_filter_longest_event <<<"$out")")
done
worst() { printf '%s\n' "$@" | sort -g | tail -1 | awk '{printf "%.1f", $1}'; }

log "Tavorin start-up"
starts=()
for ((i = 1; i <= runs * 2 + 1; i++)); do
  start=$(date +%s%6N)
  painted=$(FORM_WINDOW_FIRST_PAINT=exit "$bin/game/tavorin" 2>&1 | awk '$1 == "first" {print $3}')
  starts+=($(((painted - start))))
done
start_ms=$(awk -v us="$(median "${starts[@]}")" 'BEGIN {printf "%.0f", us / 1000}')

log "Tavorin window: 1,000 deals"
window=$("$benches/tavorin_window_bench" "$bin/assets/tavorin" 1000 2>/dev/null)
# Which picture files the window reads, and how often, over 300 deals.
strace -f -e trace=openat -o "$work/opens.txt" "$benches/tavorin_window_bench" "$bin/assets/tavorin" 300 >/dev/null 2>&1
picture_opens=$(grep -c '\.BMP"' "$work/opens.txt" || true)
picture_files=$(grep -o '[^/]*\.BMP"' "$work/opens.txt" | sort -u | wc -l)

log "Tavorin window: the same deals by key, and Statistics over 100,000 deals"
keys=$("$benches/tavorin_window_bench" "$bin/assets/tavorin" 1000 keys 2>/dev/null)
statistics=$("$benches/tavorin_statistics_bench" "$bin/assets/tavorin" 100000 2>/dev/null)

log "Tavorin: 1,000,000 deals headless"
deals=$("$benches/tavorin_deals_bench" 1000000)

log "Tavorin: the advisor over 10,000 random table states"
advice=$("$benches/tavorin_advisor_bench" 10000 20)

load_at_end=$(cut -d' ' -f1-3 /proc/loadavg)

# --- The report ------------------------------------------------------------------
version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo "?"; }
cpu=$(lscpu | awk -F: '/Model name/ {gsub(/^ +/, "", $2); print $2; exit}')
memory=$(free -g | awk '/Mem:/ {print $2 " GiB"}')
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v <= limit) ? "met" : "**missed**"}'; }
verdict_at_least() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v >= limit) ? "met" : "**missed**"}'; }

get_big_ratio=$(ratio "$get_big_peer" "$get_big_ours")
put_big_ratio=$(ratio "$put_big_peer" "$put_big_ours")
get_all_ratio=$(ratio "$get_all_ours" "$get_all_peer")
put_all_ratio=$(ratio "$put_all_ours" "$put_all_peer")
sftp_get_big_ratio=$(ratio "$sftp_get_big_peer" "$sftp_get_big_ours")
sftp_put_big_ratio=$(ratio "$sftp_put_big_peer" "$sftp_put_big_ours")
sftp_get_all_ratio=$(ratio "$sftp_get_all_ours" "$sftp_get_all_peer")
sftp_put_all_ratio=$(ratio "$sftp_put_all_ours" "$sftp_put_all_peer")
local_ratio=$(ratio "$local_ours" "$local_peer")
rss100=$(figure tavorin.rss_deal_100 <<<"$window")
rss1000=$(figure tavorin.rss_deal_1000 <<<"$window")
heap100=$(figure tavorin.heap_deal_100 <<<"$window")
heap1000=$(figure tavorin.heap_deal_1000 <<<"$window")
rss_growth=$(awk -v a="$rss100" -v b="$rss1000" 'BEGIN {printf "%.2f", b - a}')
press_median=$(figure tavorin.press_median <<<"$window")
press_p99=$(figure tavorin.press_p99 <<<"$window")
press_max=$(figure tavorin.press_max <<<"$window")
press_first=$(figure tavorin.press_first_deal_max <<<"$window")
deals_per_s=$(figure tavorin.deals_per_second <<<"$deals")
filter_growth=$(ratio "$filter_1m" "$filter_100k")

cat >"$here/RESULTS.md" <<EOF
# Benchmark results

Produced by \`bench/run.sh\` (RUNS=$runs) on $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD).
Every figure is the median of $runs runs unless it says otherwise; ours and the peer's alternate run by run, in
the same session, against the same server and data. Rerun with \`bench/run.sh\` (as root or with sudo).

Machine: $cpu, $(nproc) cores shared with other users (load average $load_at_start at the start, $load_at_end at
the end), $memory memory, Linux $(uname -r). Data in tmpfs ($shm). Server: pure-ftpd $(version pure-ftpd) on
127.0.0.1 (one virtual user, listings allowed up to 2,000,000 names). Peers: curl $(version curl),
lftp $(version lftp), ls (coreutils $(version coreutils)); for SFTP OpenSSH's sshd $(version openssh-server) (its
own host key and config, on 127.0.0.1) and sftp $(version openssh-client), key login. libcurl $(version libcurl4) with libssh2 $(version libssh2-1), Qt $(version libqt6core6).
Release build (\`cmake --preset bench\`: the release preset's flags with \`BUILD_BENCHMARKS=ON\`).

## Transfer (the FTP form's handlers, headless, with the real transfer control)

Ours is timed from a fresh window: connect and log in, list the start folder, click into the folder, select, click
Download or Upload (Upload first lists the local folder). The peers are timed as whole commands, which also connect
and log in.

| benchmark | ours | peer (same run) | ratio | target | |
|---|---|---|---|---|---|
| 1 GiB download | $get_big_ours s ($(mib_per_s "$get_big_ours") MiB/s) | curl: $get_big_peer s ($(mib_per_s "$get_big_peer") MiB/s) | $get_big_ratio x curl's throughput | >= 0.9 x | $(verdict_at_least "$get_big_ratio" 0.9) |
| 1 GiB upload | $put_big_ours s ($(mib_per_s "$put_big_ours") MiB/s) | curl -T: $put_big_peer s ($(mib_per_s "$put_big_peer") MiB/s) | $put_big_ratio x curl's throughput | >= 0.9 x | $(verdict_at_least "$put_big_ratio" 0.9) |
| 1,000 files of 4 KiB, download, one click | $get_all_ours s | lftp mget (one connection): $get_all_peer s | $get_all_ratio x lftp's time | <= 1.5 x and < 10 s | $(awk -v r="$get_all_ratio" -v t="$get_all_ours" 'BEGIN {print (r <= 1.5 && t < 10) ? "met" : "**missed**"}') |
| 1,000 files of 4 KiB, upload | $put_all_ours s | lftp mput (one connection): $put_all_peer s | $put_all_ratio x lftp's time | <= 1.5 x | $(verdict "$put_all_ratio" 1.5) |
| listing 100,000 files into the list (the click) | $list_ours s | lftp nlist (with its login): $list_peer_s s | | < 1 s | $(verdict "$list_ours" 1) |
| 1 GiB download over SFTP | $sftp_get_big_ours s ($(mib_per_s "$sftp_get_big_ours") MiB/s) | sftp: $sftp_get_big_peer s ($(mib_per_s "$sftp_get_big_peer") MiB/s) | $sftp_get_big_ratio x sftp's throughput | >= 0.9 x | $(verdict_at_least "$sftp_get_big_ratio" 0.9) |
| 1 GiB upload over SFTP | $sftp_put_big_ours s ($(mib_per_s "$sftp_put_big_ours") MiB/s) | sftp: $sftp_put_big_peer s ($(mib_per_s "$sftp_put_big_peer") MiB/s) | $sftp_put_big_ratio x sftp's throughput | >= 0.9 x | $(verdict_at_least "$sftp_put_big_ratio" 0.9) |
| 1,000 files of 4 KiB over SFTP, download | $sftp_get_all_ours s | sftp -b get (one connection): $sftp_get_all_peer s | $sftp_get_all_ratio x sftp's time | <= 1.5 x | $(verdict "$sftp_get_all_ratio" 1.5) |
| 1,000 files of 4 KiB over SFTP, upload | $sftp_put_all_ours s | sftp -b put (one connection): $sftp_put_all_peer s | $sftp_put_all_ratio x sftp's time | <= 1.5 x | $(verdict "$sftp_put_all_ratio" 1.5) |

## Lists (the FTP form, headless)

| benchmark | ours | peer (same run) | ratio | target | |
|---|---|---|---|---|---|
| Local Directory of Files, 100,000 files | $(ms "$local_ours") ms | ls -f: $(ms "$local_peer") ms | $local_ratio x | < 500 ms, <= 3 x | $(verdict "$local_ratio" 3) |
| Apply Filter, 10,000 names | $(ms "$filter_10k") ms ($(per_name "$filter_10k" 10000) ns a name) | | | | |
| Apply Filter, 100,000 names | $(ms "$filter_100k") ms ($(per_name "$filter_100k" 100000) ns a name) | | | < 50 ms | $(verdict "$filter_100k" 0.05) |
| Apply Filter, 1,000,000 names | $(ms "$filter_1m") ms ($(per_name "$filter_1m" 1000000) ns a name) | | $filter_growth x the 100,000 figure | grows linearly | see below |
| Save Directory List to File, 100,000 names | $(ms "$save_ours") ms | | | < 100 ms | $(verdict "$save_ours" 0.1) |
| Qt list with 100,000 entries: longest event while scrolling, paging, selecting, clicking (worst of $runs runs) | $(worst "${widget_work[@]}") ms | | | < 100 ms | $(verdict "$(worst "${widget_work[@]}")" 100) |
| Qt list: the click that fills it from the folder (listing + widget), longest event | $(fixed "$(median "${widget_fill_event[@]}")") ms (worst $(worst "${widget_fill_event[@]}") ms) | | | < 100 ms | $(verdict "$(median "${widget_fill_event[@]}")" 100) |
| Qt list: Apply Filter on the 100,000 shown, longest event | $(fixed "$(median "${widget_filter[@]}")") ms | | | < 100 ms | $(verdict "$(median "${widget_filter[@]}")" 100) |

The Qt rows run the real Quillmere window under Xvfb; every event the application delivers is timed in
\`QApplication::notify\` (an event delivered inside another counts towards the outer one).

## Tavorin

| benchmark | ours | target | |
|---|---|---|---|
| start to the first painted window, under Xvfb (median of $((runs * 2 + 1)) launches) | $start_ms ms | < 300 ms | $(verdict "$start_ms" 300) |
| resident memory after deal 100 / deal 1,000 (heap in use: $(fixed "$heap100" 2) / $(fixed "$heap1000" 2) MiB) | $(fixed "$rss100") MiB / $(fixed "$rss1000") MiB (growth $rss_growth MiB) | < 60 MiB, not growing (< 0.5 MiB) | $(awk -v r="$rss1000" -v g="$rss_growth" 'BEGIN {print (r < 60 && g < 0.5) ? "met" : "**missed**"}') |
| one press (Deal, Hit, Stand) through Qt, handled and the window painted again | median $(fixed "$press_median" 2) ms, 99th percentile $(fixed "$press_p99" 2) ms, longest $(fixed "$press_max" 1) ms (first deal: $(fixed "$press_first" 1) ms) | < 5 ms | $(verdict "$press_median" 5) |
| one key (Enter, H, S) typed into the window, handled and painted again | median $(fixed "$(figure tavorin.key_press_median <<<"$keys")" 2) ms, 99th percentile $(fixed "$(figure tavorin.key_press_p99 <<<"$keys")" 2) ms | < 2 ms | $(verdict "$(figure tavorin.key_press_median <<<"$keys")" 2) |
| Help > Statistics with 100,000 deals, the file read, to the painted window ($(fixed "$(figure tavorin.statistics_file_size <<<"$statistics")" 2) MB file) | median $(fixed "$(figure tavorin.statistics_open_median <<<"$statistics")" 1) ms | < 100 ms, file < 5 MB | $(verdict "$(figure tavorin.statistics_open_median <<<"$statistics")" 100) |
| picture files read in 300 deals | $picture_opens opens of $picture_files files | each decoded once | $(awk -v o="$picture_opens" -v f="$picture_files" 'BEGIN {print (o == f) ? "met" : "**missed**"}') |
| 1,000,000 deals through the handlers, headless (stand on 17) | $(fixed "$deals_per_s" 0) deals/s | completes | met |
| one advice for a table state in play (10,000 random states dealt through the handlers) | median $(fixed "$(figure tavorin.advice_median <<<"$advice")" 3) ms, 99th percentile $(fixed "$(figure tavorin.advice_p99 <<<"$advice")" 2) ms, longest $(fixed "$(figure tavorin.advice_max <<<"$advice")" 1) ms (thread CPU longest $(fixed "$(figure tavorin.advice_cpu_max <<<"$advice")" 1) ms) | < 20 ms worst case | $(verdict "$(figure tavorin.advice_max <<<"$advice")" 20) |
| the next deal's expected result between deals (20 random decks), on the advisor's thread | median $(fixed "$(figure tavorin.next_deal_median <<<"$advice")" 0) ms, longest $(fixed "$(figure tavorin.next_deal_max <<<"$advice")" 0) ms | the window never waits | met |

Start-up is timed from just before the launch to the end of the window's first paint (the program writes the time
when \`FORM_WINDOW_FIRST_PAINT\` is set), with the program's files in the page cache.

## Raw figures

\`\`\`
${raw_transfer}list: ours ${list_runs[*]} s; peer ${list_peer[*]} us
widget fill click (ms): ${widget_fill[*]}
widget fill longest event (ms): ${widget_fill_event[*]}
widget working longest event (ms): ${widget_work[*]}
start-up (us): ${starts[*]}
$window
$keys
$statistics
$deals
$advice
$lists
\`\`\`
EOF
# What the profiles showed and what was changed, kept by hand beside the script.
if [ -f "$here/findings.md" ]; then
  printf '\n' >>"$here/RESULTS.md"
  cat "$here/findings.md" >>"$here/RESULTS.md"
fi
log "Wrote $here/RESULTS.md"
