# Sourced by the scripts that run the real game on a virtual screen: `ecran_virtuel TAILLE`
# starts Xvfb on a display the server picks itself (its number written in $travail/ecran),
# exports DISPLAY and leaves the server's pid in $serveur; `attendre_jeu` waits for the play
# window, whose id it leaves in $fenetre, and fails when it does not come.
ecran_virtuel() {
    exec 3>"$travail/ecran"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
    serveur=$!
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
