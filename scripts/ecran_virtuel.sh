# Sourced by the scripts that run the real game on a virtual screen: `ecran_virtuel TAILLE`
# starts Xvfb on a display the server picks itself (its number written in $travail/ecran), or on
# the display number $ECRAN when it is set (a machine shared by several people), exports DISPLAY
# and leaves the server's pid in $serveur; `attendre_jeu` waits for the play
# window, whose id it leaves in $fenetre, and fails when it does not come.
ecran_virtuel() {
    if [ -n "${ECRAN:-}" ]; then
        Xvfb ":$ECRAN" -screen 0 "${1:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
        serveur=$!
        for _ in $(seq 50); do xdpyinfo -display ":$ECRAN" >/dev/null 2>&1 && break; sleep 0.1; done
        echo "$ECRAN" >"$travail/ecran"
    else
        exec 3>"$travail/ecran"
        Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
        serveur=$!
    fi
    for _ in $(seq 50); do [ -s "$travail/ecran" ] && break; sleep 0.1; done
    DISPLAY=":$(cat "$travail/ecran")"
    export DISPLAY
}

attendre_jeu() {
    fenetre=""
    for _ in $(seq 300); do
        fenetre=$(xdotool search --onlyvisible --name '^Brivanto \(.*\)$' 2>/dev/null | head -n 1)
        [ -n "$fenetre" ] && return 0
        sleep 0.1
    done
    echo "la fenêtre de jeu ne s'ouvre pas" >&2
    return 1
}

# In the play window $fenetre: a new game on the level it offers, the level's password screen
# closed, the level on.
commencer_niveau() {
    xdotool windowfocus --sync "$fenetre"
    sleep 0.3
    xdotool key F2
    sleep 0.8
    xdotool key Return
    sleep 0.8
    xdotool key Return
    sleep 1
}

# `point_plateau X Y`: the screen point "x y" of level pixel (X, Y) in the play window $fenetre,
# from the board's scale (800 x 600 level pixels centred in the client area under the menu bar
# and above the 37-pixel panel: the two gauges and the status line).
point_plateau() {
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    python3 -c "
zone_w, zone_h = $WIDTH, $HEIGHT - 37 - 19
e = min(zone_w / 800, zone_h / 600)
x0, y0 = (zone_w - 800 * e) / 2, 19 + (zone_h - 600 * e) / 2
print(round($X + x0 + $1 * e), round($Y + y0 + $2 * e))"
}
