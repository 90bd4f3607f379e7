#!/bin/sh
# Whether the tune is heard the same from its rendering as through the MIDI decoder: the real
# program's sound recorded by SDL's disk driver, once with no rendering possible (the cache
# folder cannot be made: the decoder plays through the game) and once from the rendering, then
# compared byte for byte with cmp. The disk driver plays a buffer a millisecond, so a few
# seconds record several turns of the tune.
# Usage: sh bench/ecoute.sh [DOSSIER_DU_PROGRAMME] [SECONDES]   (default: build/bin, 12)
# Needs only the program: no X server (Qt offscreen), no sound card.
set -eu
programme=${1:-build/bin}
duree=${2:-12}
travail=$(mktemp -d)
jeu=""
trap 'kill $jeu 2>/dev/null; rm -rf "$travail"' EXIT INT TERM
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=1
octets_par_seconde=176400 # 44100 frames of two 16-bit samples
tampon=4096               # the mixer's buffer, 1024 frames

# Records $duree seconds of the program's sound into $2, the cache folder being $1.
enregistrer() {
    rm -rf "$travail/maison"
    mkdir -p "$travail/maison"
    HOME="$travail/maison" XDG_CACHE_HOME="$1" SDL_DISKAUDIOFILE="$2" \
        "$programme/brivanto" >/dev/null 2>&1 &
    jeu=$!
    sleep "$duree"
    kill "$jeu"
    wait "$jeu" 2>/dev/null || true
    jeu=""
}

# Where the tune starts in a recording: its first whole buffer that is not silence.
debut() {
    premier=$(cmp "$1" /dev/zero 2>/dev/null | sed -n 's/.* byte \([0-9]*\),.*/\1/p')
    echo $(((premier - 1) / tampon * tampon))
}

# The first byte (counted from 1) where $1 from $2 and $3 from $4 differ over $5 bytes; 0 if none.
difference() {
    cmp -n "$5" -i "$2:$4" "$1" "$3" 2>/dev/null | sed -n 's/.* byte \([0-9]*\),.*/\1/p' |
        grep . || echo 0
}

touch "$travail/pas-un-dossier"
enregistrer "$travail/pas-un-dossier/brivanto" "$travail/decodeur.raw"
# A first start renders the tune; the second plays it from its rendering.
enregistrer "$travail/cache" "$travail/premier.raw"
enregistrer "$travail/cache" "$travail/rendu.raw"
wav=$(ls "$travail/cache/brivanto/"air-*.wav)

tour=$((($(stat -c %s "$wav") - 44) / tampon * tampon))
echo "rendu : $(($(stat -c %s "$wav") / 1024)) Kio, $((tour / octets_par_seconde)) s (l'air et ses dernières notes)"

# Each turn of the tune in recording $2 against the rendering, from the start of the tune: how
# long it stays identical, which is up to the next restart when it is the rendering's own.
tours() {
    taille=$(stat -c %s "$1")
    debut_tour=$(debut "$1")
    n=1
    while [ $((debut_tour + tour)) -le "$taille" ]; do
        z=$(difference "$1" "$debut_tour" "$wav" 44 "$tour")
        [ "$z" = 0 ] && z=$tour || z=$((z - 1))
        echo "$2, tour $n : identique au rendu sur $((z / octets_par_seconde)) s ($((z / 4)) trames)"
        [ "$z" -gt 0 ] || break
        debut_tour=$((debut_tour + z))
        n=$((n + 1))
    done
}
tours "$travail/decodeur.raw" "décodeur"
tours "$travail/rendu.raw" "lecture du rendu"
