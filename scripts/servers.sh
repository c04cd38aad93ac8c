# Starts and stops the back-end and the master server, for scripts/play and scripts/serve. Source it after common.sh.

bin=$PWD/build/release/bin
data=${XDG_DATA_HOME:-$HOME/.local/share}/romp/servers
server_targets=(romp-cloud romp-master romp-room)
common_options=()
cloud_options=()
master_options=()
started=()

# Fails while another script runs servers in this data folder.
claim_servers() {
    mkdir -p "$data"
    exec 9>"$data/servers.lock"
    flock --nonblock 9
}

# start_server PROGRAM [OPTION...]: waits until it listens, and leaves where in $endpoint.
start_server() {
    local program=$1 log=$data/$1.log
    shift
    : >"$log"
    # A process group of its own, which its room servers share.
    set -m
    "$bin/$program" --data "$data/$program" "${common_options[@]}" "$@" </dev/null >>"$log" 2>&1 9>&- &
    set +m
    started+=($!)
    until endpoint=$(sed -n "s/^$program listens on //p" "$log") && [[ $endpoint ]]; do
        kill -0 $! 2>/dev/null || { tail -n 1 "$log" >&2; return 1; }
        sleep 0.05
    done
}

# Leaves the back-end's HOST:PORT[#FINGERPRINT] in $cloud.
start_servers() {
    start_server romp-cloud "${cloud_options[@]}" || return
    cloud=$endpoint
    start_server romp-master --cloud "${cloud/#0.0.0.0:/127.0.0.1:}" "${master_options[@]}"
}

# Whether a process of theirs runs, such as a room that has outlived them.
rooms_run() {
    local group
    for group in "${started[@]}"; do kill -0 -- "-$group" 2>/dev/null && return; done
    return 1
}

stop_servers() {
    local group
    for group in "${started[@]}"; do kill -- "-$group" 2>/dev/null || true; done
    wait
}
