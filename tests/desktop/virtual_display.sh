# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
# Sourced by the runners. start_virtual_display FOLDER starts Xvfb, which
# picks a free display itself and writes its number once it accepts clients
# (choosing one beforehand races with other sessions starting), waits for
# that under a deadline and exports DISPLAY; xvfb_pid is the server's.
xvfb_pid=
start_virtual_display() {
    local folder=$1
    # -noreset: the server keeps going, and keeps its state, whenever its
    # last client leaves, as between the session's start-up probes.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$folder/display" 2>"$folder/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 600); do
        [[ -s "$folder/display" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -s "$folder/display" ]]; then
        echo "Xvfb did not start within 60 s:" >&2
        cat "$folder/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=:$(cat "$folder/display")
}
