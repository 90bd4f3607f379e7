#!/bin/sh
# Seeds of the model's fuzz target from the shipped levels: for each level number given, its
# record as the build wrote it into niveaux-livres.dat, then a play that touches every piece
# (the emitter on, each mirror turned and pointed at, each obstacle blown up or spared, time
# passing between), written to tests/fuzz/graines/modele/niveauN. The levels with the most
# pieces are the ones worth having: the fuzzer grows its inputs slowly from the seeds' length,
# so large boards are reached only from large seeds.
# Usage: sh bench/graines_modele.sh [DOSSIER_DU_PROGRAMME] N...
#   (default: build/bin, and the three shipped levels with the most pieces)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
programme=${1:-build/bin}
[ $# -gt 0 ] && shift
fichier="$programme/niveaux-livres.dat"
[ -f "$fichier" ] || { echo "pas de $fichier : construire d'abord" >&2; exit 1; }
python3 - "$fichier" "$racine/tests/fuzz/graines/modele" "$@" <<'EOF'
import sys

fichier, dossier, *numeros = sys.argv[1:]
d = open(fichier, 'rb').read()


def enregistrement(k):
    # Index: a count byte, then each level's position, two bytes, high byte first.
    debut = d[2 * k - 1] * 256 + d[2 * k]
    miroirs = d[debut + 29]
    obstacles = d[debut + 30 + 5 * miroirs]
    return d[debut:debut + 42 + 5 * miroirs + 5 * obstacles], miroirs, obstacles


def jeu(miroirs, obstacles):
    # Two bytes an action, as the target reads them: kind (byte % 8), then its value.
    a = [1, 0, 4, 25]                              # emitter on, one second
    for i in range(miroirs):
        v = i + miroirs * (i % 5 + 1)              # mirror i, each to its own angle
        a += [0, v, 2, v, 3, 40]                   # turned, pointed at, 40 ms
    for o in range(obstacles):
        a += [7, o, 3, 50 + o % 100]               # blown up (even) or spared (odd)
    a += [1, 1, 6, 0, 6, 1, 5, 1, 4, 255]          # off, clock on and off, drawing off, 10 s
    return bytes(a)


if not numeros:
    tailles = []
    for k in range(1, d[0] + 1):
        _, m, o = enregistrement(k)
        tailles.append((m + o, k))
    numeros = [str(k) for _, k in sorted(tailles)[-3:]]
for n in numeros:
    k = int(n)
    r, m, o = enregistrement(k)
    nom = f'{dossier}/niveau{k:02d}'
    with open(nom, 'wb') as sortie:
        sortie.write(r + jeu(m, o))
    print(f'{nom} : {m} miroirs, {o} obstacles, {len(r)} + {len(jeu(m, o))} octets')
EOF
