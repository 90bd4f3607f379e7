<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>ArgumentsJeu</name>
    <message>
        <source>l&apos;option --langue attend fr ou en</source>
        <translation>the option --langue takes fr or en</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>un seul fichier de niveaux à la fois</source>
        <translation>one level file at a time</translation>
    </message>
    <message>
        <source>Usage : brivanto [--editeur] [--langue fr|en] [FICHIER]
Jeu de rayon laser et de miroirs, avec son éditeur de niveaux.

  FICHIER    un jeu de niveaux à ouvrir : un fichier de niveaux, ou un texte de
             niveaux (celui de « brivanto-niveaux exporter »)
  --editeur  ouvre le jeu de niveaux dans l&apos;éditeur de niveaux
  --langue   fr (français) ou en (anglais), pour cette fois ; sinon la langue
             choisie dans Options › Langue
  --aide     affiche cette aide

Sans FICHIER, le jeu reprend le dernier jeu de niveaux ouvert.
</source>
        <translation>Usage: brivanto [--editeur] [--langue fr|en] [FILE]
Laser beam and mirror puzzle game, with its level editor.

  FILE       a level set to open: a level file, or a level text (the one
             &quot;brivanto-niveaux exporter&quot; writes)
  --editeur  opens the level set in the level editor
  --langue   fr (French) or en (English), for this run; otherwise the language
             chosen in Options › Language
  --aide     shows this help (--help too)

Without FILE, the game goes back to the level set opened last.
</translation>
    </message>
    <message>
        <source>brivanto : %1</source>
        <translation>brivanto: %1</translation>
    </message>
</context>
<context>
    <name>BanqueImages</name>
    <message>
        <source>ce n&apos;est pas une image lisible</source>
        <translation>this is not a readable picture</translation>
    </message>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
</context>
<context>
    <name>Bmp</name>
    <message>
        <source>Image illisible
%1 : %2</source>
        <translation>Unreadable picture
%1: %2</translation>
    </message>
    <message>
        <source>codage des pixels inconnu (%1 bits par pixel, compression %2)</source>
        <translation>unknown pixel coding (%1 bits per pixel, compression %2)</translation>
    </message>
    <message>
        <source>palette de %1 couleurs (256 au plus)</source>
        <translation>palette of %1 colours (256 at most)</translation>
    </message>
    <message>
        <source>pixels absents ou incomplets : le fichier compte %1 octets, l&apos;image en demande %2</source>
        <translation>pixels missing or incomplete: the file has %1 bytes, the picture needs %2</translation>
    </message>
    <message>
        <source>dimensions impossibles pour une pièce : %1 x %2 pixels (de 1 à %3 de côté)</source>
        <translation>impossible size for a piece: %1 x %2 pixels (1 to %3 a side)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier BMP</source>
        <translation>this is not a BMP file</translation>
    </message>
    <message>
        <source>en-tête tronqué</source>
        <translation>truncated header</translation>
    </message>
    <message>
        <source>dimensions invalides</source>
        <translation>invalid dimensions</translation>
    </message>
    <message>
        <source>en-tête de format inconnu</source>
        <translation>header of an unknown format</translation>
    </message>
    <message>
        <source>image vide</source>
        <translation>empty picture</translation>
    </message>
    <message>
        <source>fichier introuvable ou inaccessible</source>
        <translation>file not found or not accessible</translation>
    </message>
</context>
<context>
    <name>Emplacements</name>
    <message>
        <source>Dossier personnel introuvable
Ni XDG_DATA_HOME ni HOME ne désignent un dossier : le fichier des niveaux n&apos;a pas de place.</source>
        <translation>Home folder not found
Neither XDG_DATA_HOME nor HOME names a folder: the level file has no place.</translation>
    </message>
    <message>
        <source>%1 : le dossier ne peut pas être créé.</source>
        <translation>%1: the folder cannot be created.</translation>
    </message>
    <message>
        <source>Dossier personnel introuvable
APPDATA ne désigne pas un dossier : le fichier des niveaux n&apos;a pas de place.</source>
        <translation>Home folder not found
APPDATA names no folder: the level file has no place.</translation>
    </message>
</context>
<context>
    <name>FichierNiveaux</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>Access to the file denied</translation>
    </message>
    <message>
        <source>Lecture au delà de la fin de fichier</source>
        <translation>Read past the end of the file</translation>
    </message>
    <message>
        <source>Niveau invalide</source>
        <translation>Invalid level</translation>
    </message>
    <message>
        <source>Fichier de niveaux plein</source>
        <translation>Level file full</translation>
    </message>
    <message>
        <source>Écriture du fichier impossible</source>
        <translation>The file cannot be written</translation>
    </message>
    <message>
        <source>Fichier trop grand</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Aucun niveau</source>
        <translation>No level</translation>
    </message>
    <message>
        <source>Ce fichier ne contient pas de niveaux</source>
        <translation>This file holds no levels</translation>
    </message>
    <message>
        <source>Texte de niveaux invalide</source>
        <translation>Invalid level text</translation>
    </message>
    <message>
        <source>Erreur du fichier de niveaux</source>
        <translation>Level file error</translation>
    </message>
    <message>
        <source>Le niveau %1 s&apos;arrête à la fin du fichier (%2 octets) avant la fin de son enregistrement.</source>
        <translation>Level %1 stops at the end of the file (%2 bytes) before the end of its record.</translation>
    </message>
    <message>
        <source>Le niveau %1 déclare %2 miroirs ; un niveau en compte %3 au plus.</source>
        <translation>Level %1 declares %2 mirrors; a level holds %3 at most.</translation>
    </message>
    <message>
        <source>Le niveau %1 déclare %2 obstacles ; un niveau en compte %3 au plus.</source>
        <translation>Level %1 declares %2 obstacles; a level holds %3 at most.</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>le chemin désigne un dossier</source>
        <translation>the path is a folder</translation>
    </message>
    <message>
        <source>fichier trop grand</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>erreur système %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 : le fichier a été remplacé pendant l&apos;écriture.</source>
        <translation>%1: the file was replaced while it was being written.</translation>
    </message>
    <message>
        <source>Le fichier est vide.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>L&apos;entrée d&apos;index du niveau %1 (octets %2 et %3) dépasse la fin du fichier (%4 octets).</source>
        <translation>The index entry of level %1 (bytes %2 and %3) lies past the end of the file (%4 bytes).</translation>
    </message>
    <message>
        <source>Le fichier compte %1 octets ; un fichier de niveaux en compte %2 au plus.</source>
        <translation>The file has %1 bytes; a level file has %2 at most.</translation>
    </message>
    <message>
        <source>Le niveau %1 commence à la position %2, dans l&apos;index (octets 0 à %3).</source>
        <translation>Level %1 starts at position %2, inside the index (bytes 0 to %3).</translation>
    </message>
    <message>
        <source>Les niveaux %1 et %2 désignent le même enregistrement, à la position %3.</source>
        <translation>Levels %1 and %2 point at the same record, at position %3.</translation>
    </message>
    <message>
        <source>Les enregistrements des niveaux %1 et %2 se chevauchent.</source>
        <translation>The records of levels %1 and %2 overlap.</translation>
    </message>
    <message>
        <source>Le fichier compte %1 niveaux ; il n&apos;a pas de niveau %2.</source>
        <translation>The file&apos;s level count is %1; it has no level %2.</translation>
    </message>
    <message>
        <source>Le niveau compte %1 miroirs ; un niveau en compte %2 au plus.</source>
        <translation>The level has %1 mirrors; a level holds %2 at most.</translation>
    </message>
    <message>
        <source>Le niveau compte %1 obstacles ; un niveau en compte %2 au plus.</source>
        <translation>The level has %1 obstacles; a level holds %2 at most.</translation>
    </message>
    <message>
        <source>Le mot de passe compte %1 caractères ; il en a %2 au plus.</source>
        <translation>The password has %1 characters; it has %2 at most.</translation>
    </message>
    <message>
        <source>Le titre compte %1 caractères ; il en a %2 au plus.</source>
        <translation>The title has %1 characters; it has %2 at most.</translation>
    </message>
    <message>
        <source>L&apos;entrée d&apos;index du niveau %1 désigne la position %2, à l&apos;intérieur de l&apos;index (octets 0 à %3).</source>
        <translation>The index entry of level %1 points at position %2, inside the index (bytes 0 to %3).</translation>
    </message>
    <message>
        <source>Le niveau %1 a grandi et devrait aller en fin de fichier, à la position %2 ; un niveau doit commencer avant %3.</source>
        <translation>Level %1 has grown and would have to go at the end of the file, at position %2; a level must start before %3.</translation>
    </message>
    <message>
        <source>Le fichier compte déjà %1 niveaux, le plus grand nombre possible.</source>
        <translation>The file already holds %1 levels, the largest number possible.</translation>
    </message>
    <message>
        <source>Le fichier atteint %1 octets ; un nouveau niveau devrait commencer avant %2.</source>
        <translation>The file reaches %1 bytes; a new level would have to start before %2.</translation>
    </message>
    <message>
        <source>L&apos;index est plein : l&apos;entrée du niveau %1 recouvrirait le niveau %2, qui commence à la position %3.</source>
        <translation>The index is full: the entry of level %1 would cover level %2, which starts at position %3.</translation>
    </message>
    <message>
        <source>%1 compte plus de %2 octets, la taille la plus grande admise.</source>
        <translation>%1 has more than %2 bytes, the largest size allowed.</translation>
    </message>
    <message>
        <source>%1 : le fichier n&apos;est pas ouvert en écriture.</source>
        <translation>%1: the file does not allow writing.</translation>
    </message>
    <message>
        <source>c&apos;est un tube nommé</source>
        <translation>it is a named pipe</translation>
    </message>
    <message>
        <source>c&apos;est un périphérique</source>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>c&apos;est une socket</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>c&apos;est un fichier spécial</source>
        <translation>it is a special file</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un fichier ordinaire : %2.</source>
        <translation>“%1” is not a regular file: %2.</translation>
    </message>
    <message>
        <source>Fichier spécial</source>
        <translation>Special file</translation>
    </message>
</context>
<context>
    <name>FichierPlein</name>
    <message>
        <source>Fichier de niveaux plein</source>
        <translation>Level file full</translation>
    </message>
</context>
<context>
    <name>JeuNiveaux</name>
    <message>
        <source>Le fichier est vide.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Ce n&apos;est ni un fichier de niveaux ni un texte de niveaux en UTF-8.</source>
        <translation>This is neither a level file nor a level text in UTF-8.</translation>
    </message>
    <message>
        <source>Ce n&apos;est ni un fichier de niveaux ni un texte de niveaux : aucune ligne « niveau ».</source>
        <translation>This is neither a level file nor a level text: no “niveau” line.</translation>
    </message>
</context>
<context>
    <name>LectureMidi</name>
    <message>
        <source>Ce n&apos;est pas un fichier MIDI</source>
        <translation>This is not a MIDI file</translation>
    </message>
    <message>
        <source>En-tête MIDI invalide</source>
        <translation>Invalid MIDI header</translation>
    </message>
    <message>
        <source>Piste MIDI illisible</source>
        <translation>Unreadable MIDI track</translation>
    </message>
    <message>
        <source>Fichier MIDI tronqué</source>
        <translation>Truncated MIDI file</translation>
    </message>
</context>
<context>
    <name>Manques</name>
    <message>
        <source>Impossible d&apos;enregistrer.</source>
        <translation>Cannot save the level.</translation>
    </message>
    <message>
        <source>Impossible de vérifier.</source>
        <translation>Cannot verify the level.</translation>
    </message>
    <message>
        <source>Impossible d&apos;essayer.</source>
        <translation>Cannot try the level.</translation>
    </message>
    <message>
        <source>Impossible de copier.</source>
        <translation>Cannot copy the level.</translation>
    </message>
    <message>
        <source>Titre manquant</source>
        <translation>Title missing</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas spécifié le titre du niveau.</source>
        <translation>You have not given the level&apos;s title.</translation>
    </message>
    <message>
        <source>Mot de passe manquant</source>
        <translation>Password missing</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas spécifié le mot de passe du niveau.</source>
        <translation>You have not given the level&apos;s password.</translation>
    </message>
    <message>
        <source>Temps de jeu manquant</source>
        <translation>Level time missing</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas spécifié le temps de jeu du niveau.</source>
        <translation>You have not given the level time.</translation>
    </message>
    <message>
        <source>Laser manquant</source>
        <translation>Emitter missing</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas placé le Laser.</source>
        <translation>You have not placed the laser emitter.</translation>
    </message>
    <message>
        <source>Cible manquante</source>
        <translation>Target missing</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas placé la cible.</source>
        <translation>You have not placed the target.</translation>
    </message>
    <message>
        <source>Le titre contient le caractère « %1 », que le fichier de niveaux ne sait pas enregistrer.</source>
        <translation>The title holds the character “%1”, which the level file cannot store.</translation>
    </message>
    <message>
        <source>Le mot de passe contient le caractère « %1 », que le fichier de niveaux ne sait pas enregistrer.</source>
        <translation>The password holds the character “%1”, which the level file cannot store.</translation>
    </message>
    <message>
        <source>Caractère non enregistrable</source>
        <translation>Character that cannot be saved</translation>
    </message>
</context>
<context>
    <name>NoteTemps</name>
    <message>
        <source>255 = illimité : ce temps ne s&apos;écoule jamais.</source>
        <translation>255 = unlimited: this time never runs out.</translation>
    </message>
</context>
<context>
    <name>Partie</name>
    <message>
        <source>illimité</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>C&apos;est gagné
Voulez-vous passer au niveau suivant ?</source>
        <translation>You won
Do you want to go on to the next level?</translation>
    </message>
    <message>
        <source>Niveau suivant</source>
        <translation>Next level</translation>
    </message>
    <message>
        <source>C&apos;est gagné</source>
        <translation>You won</translation>
    </message>
    <message>
        <source>Essai</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>BRAVO !!!!
Vous avez réussi tous les niveaux.</source>
        <translation>WELL DONE!!!!
You have solved every level.</translation>
    </message>
    <message>
        <source>
Le rayon est revenu dans l&apos;émetteur.</source>
        <translation>
The beam came back into the emitter.</translation>
    </message>
    <message>
        <source>
L&apos;émetteur n&apos;a plus d&apos;énergie.</source>
        <translation>
The emitter has no energy left.</translation>
    </message>
    <message>
        <source>
Le temps du niveau est écoulé.</source>
        <translation>
The level time is up.</translation>
    </message>
    <message>
        <source>C&apos;est perdu
Voulez vous recommencer ce niveau ?</source>
        <translation>You lost
Do you want to restart this level?</translation>
    </message>
    <message>
        <source>Perdu</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Êtes-vous sûr(e) de vouloir recommencer ce niveau ?</source>
        <translation>Are you sure you want to restart this level?</translation>
    </message>
    <message>
        <source>Nouvelle partie</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Êtes-vous sûr(e) de vouloir quitter ?</source>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tous les miroirs sont en place : allumez l&apos;émetteur.</source>
        <translation>Every mirror is in place: switch the emitter on.</translation>
    </message>
    <message>
        <source>Plus aucune solution ne tient dans le temps qui reste.
Recommencez le niveau (Ctrl+R).</source>
        <translation>No solution fits in the time left any more.
Restart the level (Ctrl+R).</translation>
    </message>
    <message>
        <source>Indice</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Aucun niveau n&apos;a pu être proposé pour la graine %1.
Essayez-en une autre.</source>
        <translation>No level could be made from seed %1.
Try another one.</translation>
    </message>
    <message>
        <source>Niveau inédit</source>
        <translation>Fresh level</translation>
    </message>
    <message>
        <source>C&apos;est gagné
Enregistrer ce niveau dans vos niveaux ?</source>
        <translation>You won
Save this level to your levels?</translation>
    </message>
    <message>
        <source>Enregistrer dans mes niveaux</source>
        <translation>Save to my levels</translation>
    </message>
    <message>
        <source>C&apos;est gagné
</source>
        <translation>You won
</translation>
    </message>
    <message>
        <source>Un autre niveau inédit de la même difficulté ?</source>
        <translation>Another fresh level of the same difficulty?</translation>
    </message>
    <message>
        <source>Ce niveau est déjà le niveau %1 de « %2 ».</source>
        <translation>This level is already level %1 of “%2”.</translation>
    </message>
    <message>
        <source>Niveau enregistré : c&apos;est le niveau %1 de « %2 ».</source>
        <translation>Level saved: it is level %1 of “%2”.</translation>
    </message>
    <message>
        <source>
Son mot de passe : %1</source>
        <translation>
Its password: %1</translation>
    </message>
    <message>
        <source>Le niveau n&apos;a pas pu être enregistré dans « %1 ».
%2</source>
        <translation>The level could not be saved to “%1”.
%2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ajouter un niveau.</source>
        <translation>Cannot add a level.</translation>
    </message>
    <message>
        <source>%1 : le niveau %2 n&apos;existe pas, le fichier en compte %3.</source>
        <translation>%1: level %2 does not exist, the file holds %3.</translation>
    </message>
    <message>
        <source>Niveau %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Niveau inédit %1, graine %2</source>
        <translation>Fresh level %1, seed %2</translation>
    </message>
    <message>
        <source>%1 « %2 » — temps du niveau : %3 — émetteur : %4</source>
        <translation>%1 “%2” — level time: %3 — emitter: %4</translation>
    </message>
    <message>
        <source>Temps du niveau : illimité</source>
        <translation>Level time: unlimited</translation>
    </message>
    <message>
        <source>Temps du niveau : %1 s sur %2 ; à 0, le niveau est perdu.</source>
        <translation>Level time: %1 s of %2; at 0, the level is lost.</translation>
    </message>
    <message>
        <source>Énergie de l&apos;émetteur : illimitée</source>
        <translation>Emitter energy: unlimited</translation>
    </message>
    <message>
        <source>Énergie de l&apos;émetteur : %1 s sur %2, dépensée tant qu&apos;il est allumé ; à 0, le niveau est perdu.</source>
        <translation>Emitter energy: %1 s of %2, spent while it is on; at 0, the level is lost.</translation>
    </message>
</context>
<context>
    <name>TempsSaisi</name>
    <message>
        <source>« %1 » n&apos;est pas une valeur entière correcte.</source>
        <translation>“%1” is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>TexteNiveaux</name>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun niveau à écrire en texte.</source>
        <translation>The file holds no level to write as text.</translation>
    </message>
    <message>
        <source>Ligne %1 : %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>guillemet fermant manquant</source>
        <translation>closing quote missing</translation>
    </message>
    <message>
        <source>après « \ », seuls « &quot; » et « \ » sont permis</source>
        <translation>after “\”, only “&quot;” and “\” are allowed</translation>
    </message>
    <message>
        <source>%1 attendu en fin de ligne</source>
        <translation>%1 missing at the end of the line</translation>
    </message>
    <message>
        <source>%1 attendu à la place du texte « %2 »</source>
        <translation>%1 expected instead of the text “%2”</translation>
    </message>
    <message>
        <source>« %1 » attendu à la place de « %2 »</source>
        <translation>“%1” expected instead of “%2”</translation>
    </message>
    <message>
        <source>%1 : « %2 » n&apos;est pas un nombre entier positif</source>
        <translation>%1: “%2” is not a positive whole number</translation>
    </message>
    <message>
        <source>%1 va de 0 à %2 (lu : %3)</source>
        <translation>%1 goes from 0 to %2 (read: %3)</translation>
    </message>
    <message>
        <source>un octet en hexadécimal</source>
        <translation>a byte in hexadecimal</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un octet en hexadécimal (00 à FF)</source>
        <translation>“%1” is not a byte in hexadecimal (00 to FF)</translation>
    </message>
    <message>
        <source>« %1 » en trop en fin de ligne</source>
        <translation>extra “%1” at the end of the line</translation>
    </message>
    <message>
        <source>le texte ne décrit aucun niveau ; ses niveaux commencent à une ligne « niveau 1 »</source>
        <translation>the text describes no level; its levels start at a line “niveau 1”</translation>
    </message>
    <message>
        <source>un mot</source>
        <translation>a word</translation>
    </message>
    <message>
        <source>« %1 » hors de tout niveau : une ligne « niveau 1 » doit précéder</source>
        <translation>“%1” outside any level: a line “niveau 1” must come before it</translation>
    </message>
    <message>
        <source>mot inconnu « %1 »</source>
        <translation>unknown word “%1”</translation>
    </message>
    <message>
        <source>le numéro du niveau</source>
        <translation>the level number</translation>
    </message>
    <message>
        <source>niveau %1 attendu, lu niveau %2 : les niveaux se suivent à partir de 1</source>
        <translation>level %1 expected, read level %2: levels follow one another from 1</translation>
    </message>
    <message>
        <source>un fichier compte %1 niveaux au plus</source>
        <translation>a file holds %1 levels at most</translation>
    </message>
    <message>
        <source>la position</source>
        <translation>the position</translation>
    </message>
    <message>
        <source>la taille est déjà donnée à la ligne %1</source>
        <translation>the size is already given at line %1</translation>
    </message>
    <message>
        <source>la taille</source>
        <translation>the size</translation>
    </message>
    <message>
        <source>la position des octets</source>
        <translation>the position of the bytes</translation>
    </message>
    <message>
        <source>ces octets dépassent la taille la plus grande d&apos;un fichier de niveaux (%1 octets)</source>
        <translation>these bytes go beyond the largest size of a level file (%1 bytes)</translation>
    </message>
    <message>
        <source>%1 compte plus de %2 octets</source>
        <translation>%1 has more than %2 bytes</translation>
    </message>
    <message>
        <source>%1 entre guillemets</source>
        <translation>%1 in quotes</translation>
    </message>
    <message>
        <source>%1 s&apos;écrit entre guillemets, ou en hexadécimal après « octets » (lu : « %2 »)</source>
        <translation>%1 is written in quotes, or in hexadecimal after “octets” (read: “%2”)</translation>
    </message>
    <message>
        <source>%1 contient un caractère que Windows-1252 ne connaît pas</source>
        <translation>%1 holds a character Windows-1252 does not know</translation>
    </message>
    <message>
        <source>%1 contient un caractère nul</source>
        <translation>%1 holds a null character</translation>
    </message>
    <message>
        <source>%1 compte %2 octets en Windows-1252 ; %3 au plus</source>
        <translation>%1 has %2 bytes in Windows-1252; %3 at most</translation>
    </message>
    <message>
        <source>le temps (en secondes, ou « illimité »)</source>
        <translation>the time (in seconds, or “illimité”)</translation>
    </message>
    <message>
        <source>une propriété</source>
        <translation>a property</translation>
    </message>
    <message>
        <source>« %1 » inconnu pour %2 (attendu : %3)</source>
        <translation>“%1” unknown for %2 (expected: %3)</translation>
    </message>
    <message>
        <source>« %1 » est donné deux fois</source>
        <translation>“%1” is given twice</translation>
    </message>
    <message>
        <source>il manque « %1 » à %2</source>
        <translation>%2 lacks “%1”</translation>
    </message>
    <message>
        <source>la sorte</source>
        <translation>the kind</translation>
    </message>
    <message>
        <source>l&apos;angle d&apos;un miroir</source>
        <translation>a mirror&apos;s angle</translation>
    </message>
    <message>
        <source>l&apos;angle d&apos;un miroir est un multiple de 5 degrés (lu : %1)</source>
        <translation>a mirror&apos;s angle is a multiple of 5 degrees (read: %1)</translation>
    </message>
    <message>
        <source>l&apos;angle d&apos;un miroir va de 0 à %1 degrés (lu : %2)</source>
        <translation>a mirror&apos;s angle goes from 0 to %1 degrees (read: %2)</translation>
    </message>
    <message>
        <source>l&apos;angle de l&apos;émetteur</source>
        <translation>the emitter&apos;s angle</translation>
    </message>
    <message>
        <source>l&apos;angle de l&apos;émetteur est 0, 90, 180 ou 270 degrés (lu : %1)</source>
        <translation>the emitter&apos;s angle is 0, 90, 180 or 270 degrees (read: %1)</translation>
    </message>
    <message>
        <source>le niveau a déjà %1</source>
        <translation>the level already has %1</translation>
    </message>
    <message>
        <source>un titre</source>
        <translation>a title</translation>
    </message>
    <message>
        <source>le titre</source>
        <translation>the title</translation>
    </message>
    <message>
        <source>un mot de passe</source>
        <translation>a password</translation>
    </message>
    <message>
        <source>le mot de passe</source>
        <translation>the password</translation>
    </message>
    <message>
        <source>un temps</source>
        <translation>a time</translation>
    </message>
    <message>
        <source>un niveau compte %1 miroirs au plus</source>
        <translation>a level holds %1 mirrors at most</translation>
    </message>
    <message>
        <source>un miroir</source>
        <translation>a mirror</translation>
    </message>
    <message>
        <source>un niveau compte %1 obstacles au plus</source>
        <translation>a level holds %1 obstacles at most</translation>
    </message>
    <message>
        <source>un obstacle</source>
        <translation>an obstacle</translation>
    </message>
    <message>
        <source>un émetteur</source>
        <translation>an emitter</translation>
    </message>
    <message>
        <source>l&apos;émetteur</source>
        <translation>the emitter</translation>
    </message>
    <message>
        <source>une cible</source>
        <translation>a target</translation>
    </message>
    <message>
        <source>la cible</source>
        <translation>the target</translation>
    </message>
    <message>
        <source>%1 empiète sur l&apos;octet de compte et l&apos;index (octets 0 à %2)</source>
        <translation>%1 overlaps the count byte and the index (bytes 0 to %2)</translation>
    </message>
    <message>
        <source>%1 empiète sur %2 (ligne %3)</source>
        <translation>%1 overlaps %2 (line %3)</translation>
    </message>
    <message>
        <source>il manque %1 au niveau %2</source>
        <translation>level %2 lacks %1</translation>
    </message>
    <message>
        <source>le temps</source>
        <translation>the time</translation>
    </message>
    <message>
        <source>le niveau %1 commencerait à la position %2 ; un niveau commence avant %3</source>
        <translation>level %1 would start at position %2; a level starts before %3</translation>
    </message>
    <message>
        <source>le niveau %1 commence à la position %2, dans l&apos;index (octets 0 à %3)</source>
        <translation>level %1 starts at position %2, inside the index (bytes 0 to %3)</translation>
    </message>
    <message>
        <source>le niveau %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>la ligne « octets »</source>
        <translation>the “octets” line</translation>
    </message>
    <message>
        <source>taille %1 trop petite : le contenu s&apos;étend sur %2 octets</source>
        <translation>size %1 too small: the content spans %2 bytes</translation>
    </message>
</context>
<context>
    <name>TexteSolution</name>
    <message>
        <source>miroir %1 → %2°</source>
        <translation>mirror %1 → %2°</translation>
    </message>
    <message>
        <source>miroir %1 → %2° (déjà en place)</source>
        <translation>mirror %1 → %2° (already in place)</translation>
    </message>
    <message>
        <source>aucun miroir</source>
        <translation>no mirror</translation>
    </message>
    <message>
        <source>détruit l&apos;obstacle %1</source>
        <translation>destroys obstacle %1</translation>
    </message>
    <message>
        <source>puis l&apos;obstacle %1</source>
        <translation>then obstacle %1</translation>
    </message>
    <message>
        <source>atteint la cible</source>
        <translation>reaches the target</translation>
    </message>
    <message>
        <source>rayon %1 s</source>
        <translation>beam %1 s</translation>
    </message>
    <message>
        <source> ; </source>
        <extracomment>Between the parts of a stage of a solution: its mirrors, the obstacles it destroys...</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>  Étape %1 : %2</source>
        <translation>  Stage %1: %2</translation>
    </message>
    <message>
        <source>illimité</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 étape</source>
        <translation>%1 stage</translation>
    </message>
    <message>
        <source>%1 étapes</source>
        <translation>%1 stages</translation>
    </message>
    <message>
        <source>%1 miroir à tourner</source>
        <translation>%1 mirror to turn</translation>
    </message>
    <message>
        <source>%1 miroirs à tourner</source>
        <translation>%1 mirrors to turn</translation>
    </message>
    <message>
        <source>  Émetteur : %1 s de rayon, temps %2 (marge %3 s)</source>
        <translation>  Emitter: %1 s of beam, time %2 (margin %3 s)</translation>
    </message>
    <message>
        <source>  Émetteur : %1 s de rayon, temps %2</source>
        <translation>  Emitter: %1 s of beam, time %2</translation>
    </message>
    <message>
        <source>  Niveau : %1 s de rayon + %2 s de manœuvres = %3 s, temps %4 (marge %5 s)</source>
        <translation>  Level: %1 s of beam + %2 s of moves = %3 s, time %4 (margin %5 s)</translation>
    </message>
    <message>
        <source>  Niveau : %1 s de rayon + %2 s de manœuvres = %3 s, temps %4</source>
        <translation>  Level: %1 s of beam + %2 s of moves = %3 s, time %4</translation>
    </message>
</context>
<context>
    <name>TexteUnNiveau</name>
    <message>
        <source>un second niveau : il n&apos;en faut qu&apos;un</source>
        <translation>a second level: only one is wanted</translation>
    </message>
    <message>
        <source>le texte décrit plusieurs niveaux : il n&apos;en faut qu&apos;un</source>
        <translation>the text describes several levels: only one is wanted</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>le miroir %1</source>
        <translation>mirror %1</translation>
    </message>
    <message>
        <source>l&apos;obstacle %1</source>
        <translation>obstacle %1</translation>
    </message>
    <message>
        <source>l&apos;émetteur</source>
        <translation>the emitter</translation>
    </message>
    <message>
        <source>la cible</source>
        <translation>the target</translation>
    </message>
    <message>
        <source>Ce niveau se gagne dans ses temps : %1.</source>
        <translation>This level can be won within its times: %1.</translation>
    </message>
    <message>
        <source>Ce niveau ne peut pas être gagné : aucun réglage des miroirs n&apos;amène le rayon à la cible.</source>
        <translation>This level cannot be won: no setting of the mirrors takes the beam to the target.</translation>
    </message>
    <message>
        <source>Ce niveau ne peut pas être gagné : le temps de l&apos;émetteur ne suffit pas (il lui faut plus de %1 s, il en a %2).</source>
        <translation>This level cannot be won: the emitter time is not enough (it needs more than %1 s, it has %2).</translation>
    </message>
    <message>
        <source>Ce niveau ne peut pas être gagné : le temps du niveau ne suffit pas (il faut %1 s, il en a %2).</source>
        <translation>This level cannot be won: the level time is not enough (it takes %1 s, it has %2).</translation>
    </message>
    <message>
        <source>Ce niveau ne peut pas être gagné : ni le temps de l&apos;émetteur ni celui du niveau ne suffisent (il faut plus de %1 s de rayon et %2 s en tout).</source>
        <translation>This level cannot be won: neither the emitter time nor the level time is enough (it takes more than %1 s of beam and %2 s in all).</translation>
    </message>
    <message>
        <source>La recherche a été interrompue avant de trouver une solution.</source>
        <translation>The search was interrupted before it found a solution.</translation>
    </message>
    <message>
        <source>Hors du plateau de %1 x %2 : %3. Le joueur ne la verrait pas en entier.</source>
        <translation>Off the %1 x %2 board: %3. The player would not see it whole.</translation>
    </message>
    <message>
        <source>Avec assez de temps : %1.</source>
        <translation>With enough time: %1.</translation>
    </message>
</context>
<context>
    <name>Verifier</name>
    <message>
        <source>Le temps du niveau est de 0 seconde : donnez-lui une durée dans les propriétés du niveau (F5) ; 255 = illimité.</source>
        <translation>The level time is 0 seconds: give it a duration in the level&apos;s properties (F5); 255 = unlimited.</translation>
    </message>
    <message>
        <source>Le temps de l&apos;émetteur est de 0 seconde : double-cliquez l&apos;émetteur pour lui en donner ; 255 = illimité.</source>
        <translation>The emitter time is 0 seconds: double-click the emitter to give it some; 255 = unlimited.</translation>
    </message>
</context>
<context>
    <name>Verrou</name>
    <message>
        <source>Il est déjà ouvert dans l&apos;éditeur d&apos;un autre Brivanto (processus %1 sur %2).</source>
        <translation>It is already open in the editor of another Brivanto (process %1 on %2).</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>un fichier spécial</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>Il est déjà ouvert, sous un autre nom, dans l&apos;éditeur d&apos;un autre Brivanto.</source>
        <translation>It is already open, under another name, in the editor of another Brivanto.</translation>
    </message>
    <message>
        <source>Son verrou « %1 » ne peut pas être lu : rien ne dit quel programme le tient. Supprimez ce fichier pour modifier ce jeu.</source>
        <translation>Its lock “%1” cannot be read: nothing tells which program holds it. Remove that file to change this set.</translation>
    </message>
    <message>
        <source>Son verrou « %1 » a été laissé par %2 (processus %3), qui ne tourne plus, mais ce programme ne peut pas le retirer : %4. Supprimez ce fichier pour modifier ce jeu ; son propriétaire ou celui du dossier le peut.</source>
        <translation>Its lock “%1” was left by %2 (process %3), which no longer runs, but this program cannot remove it: %4. Remove that file to change this set; its owner or the folder&apos;s owner can.</translation>
    </message>
    <message>
        <source>Son verrou « %1 » ne dit pas quel programme le tient, et ce programme ne peut pas le retirer : %2. Supprimez ce fichier pour modifier ce jeu.</source>
        <translation>Its lock “%1” does not say which program holds it, and this program cannot remove it: %2. Remove that file to change this set.</translation>
    </message>
    <message>
        <source>À la place de son verrou « %1 » se trouve %2, qu&apos;aucun éditeur ne peut prendre pour verrou. Supprimez-le pour modifier ce jeu.</source>
        <translation>Where its lock “%1” should be there is %2, which no editor can take as a lock. Remove it to change this set.</translation>
    </message>
    <message>
        <source>Son verrou « %1 » dit qu&apos;il est ouvert dans l&apos;éditeur de %2 (processus %3) sur la machine « %4 » : d&apos;ici, rien ne permet de savoir si ce programme tourne encore. S&apos;il s&apos;est arrêté, supprimez ce fichier pour modifier ce jeu.</source>
        <translation>Its lock “%1” says it is open in the editor of %2 (process %3) on the machine “%4”: from here there is no knowing whether that program still runs. If it has stopped, remove that file to change this set.</translation>
    </message>
</context>
<context>
    <name>brivanto::AffichageRequetes</name>
    <message>
        <source>Ouvrir des niveaux</source>
        <translation>Open levels</translation>
    </message>
    <message>
        <source>Niveaux de Brivanto (*.brivanto *.niv *.dat);;Tous les fichiers (*)</source>
        <translation>Brivanto levels (*.brivanto *.niv *.dat);;All files (*)</translation>
    </message>
</context>
<context>
    <name>brivanto::Dialogues</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dossier :</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Nom du fichier :</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>brivanto::LecteurMedia</name>
    <message>
        <source>Impossible d&apos;ouvrir le fichier son « %1 »
%2</source>
        <translation>Cannot open the sound file “%1”
%2</translation>
    </message>
    <message>
        <source>Le système de son n&apos;existe plus</source>
        <translation>The sound system is gone</translation>
    </message>
    <message>
        <source>Le fichier est vide</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Aucun périphérique ne lit les fichiers de ce type</source>
        <translation>No device plays files of this type</translation>
    </message>
    <message>
        <source>Impossible de jouer le fichier son « %1 »
Le lecteur n&apos;est pas ouvert</source>
        <translation>Cannot play the sound file “%1”
The player is not open</translation>
    </message>
</context>
<context>
    <name>brivanto::Preferences</name>
    <message>
        <source>
La partie continue, mais les progrès et les options de cette partie ne seront pas gardés pour la prochaine fois.</source>
        <translation>
The game goes on, but the progress and options of this game will not be kept for next time.</translation>
    </message>
    <message>
        <source>Le dossier de configuration</source>
        <translation>The configuration folder</translation>
    </message>
    <message>
        <source>Le dossier donné par la variable %1</source>
        <translation>The folder given by the variable %1</translation>
    </message>
    <message>
        <source>Les progrès et les options ne peuvent pas être gardés : %1 (« %2 ») contient des caractères qu&apos;un nom de fichier ne peut pas avoir ici.</source>
        <translation>Progress and options cannot be kept: %1 (“%2”) holds characters a file name cannot have here.</translation>
    </message>
    <message>
        <source>Les progrès et les options ne peuvent pas être gardés : le fichier « %1 » ne peut pas être écrit.</source>
        <translation>Progress and options cannot be kept: the file “%1” cannot be written.</translation>
    </message>
    <message>
        <source>Les progrès et les options ne peuvent pas être gardés : le fichier « %1 » n&apos;est pas un fichier de réglages de %2 Mo au plus ; il n&apos;est ni lu ni modifié.</source>
        <translation>Progress and options cannot be kept: the file “%1” is not a settings file of at most %2 MB; it is neither read nor changed.</translation>
    </message>
</context>
<context>
    <name>brivanto::ProgrammeBrivanto</name>
    <message>
        <source>Préférences</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Le jeu de niveaux « %1 » ne peut pas être ouvert.
</source>
        <translation>The level set “%1” cannot be opened.
</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier de niveaux, ou il est abîmé.
</source>
        <translation>It is not a level file, or it is damaged.
</translation>
    </message>
    <message>
        <source>Ouvrir des niveaux</source>
        <translation>Open levels</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmAide</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;b&gt;Amenez le rayon de l&apos;émetteur jusqu&apos;à la cible&lt;/b&gt; en tournant les miroirs, avant que le temps du niveau ou l&apos;énergie de l&apos;émetteur ne s&apos;épuise.</source>
        <translation>&lt;b&gt;Bring the emitter&apos;s beam to the target&lt;/b&gt; by turning the mirrors, before the level time or the emitter&apos;s energy runs out.</translation>
    </message>
    <message>
        <source>&lt;b&gt;L&apos;émetteur&lt;/b&gt; lance le rayon. Un clic (ou Espace) l&apos;allume ou l&apos;éteint ; allumé, il use son énergie (la barre jaune).</source>
        <translation>&lt;b&gt;The emitter&lt;/b&gt; sends the beam. A click (or Space) switches it on or off; while on, it uses up its energy (the yellow bar).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Le miroir&lt;/b&gt; tourne par pas de 5° : tirez-le à la souris, ou tournez la molette dessus. Seule sa face blanche renvoie le rayon ; son dos l&apos;arrête.</source>
        <translation>&lt;b&gt;The mirror&lt;/b&gt; turns in 5° steps: drag it with the mouse, or turn the wheel over it. Only its white face sends the beam back; its back stops it.</translation>
    </message>
    <message>
        <source>&lt;b&gt;La cible&lt;/b&gt; : le rayon qui l&apos;atteint gagne le niveau.</source>
        <translation>&lt;b&gt;The target&lt;/b&gt;: the beam that reaches it wins the level.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Le mur de briques&lt;/b&gt; explose après deux secondes sous le rayon, puis le laisse passer.</source>
        <translation>&lt;b&gt;The brick wall&lt;/b&gt; explodes after two seconds under the beam, then lets it through.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Le bloc d&apos;acier&lt;/b&gt; arrête le rayon et ne cède jamais.</source>
        <translation>&lt;b&gt;The steel block&lt;/b&gt; stops the beam and never gives way.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention :&lt;/b&gt; un rayon renvoyé dans l&apos;émetteur le casse, et le niveau est perdu. Éteignez l&apos;émetteur avant de faire passer un miroir par une position qui renverrait le rayon : émetteur éteint, tourner les miroirs ne risque rien.</source>
        <translation>&lt;b&gt;Beware:&lt;/b&gt; a beam sent back into the emitter breaks it, and the level is lost. Switch the emitter off before turning a mirror through a position that would send the beam back: with the emitter off, turning mirrors is safe.</translation>
    </message>
    <message>
        <source>Tab, Maj+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>choisir un miroir (un anneau bleu le marque)</source>
        <translation>choose a mirror (a blue ring marks it)</translation>
    </message>
    <message>
        <source>Gauche, Droite</source>
        <translation>Left, Right</translation>
    </message>
    <message>
        <source>tourner le miroir choisi de 5° (avec Maj, de 45°)</source>
        <translation>turn the chosen mirror by 5° (with Shift, by 45°)</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>allumer ou éteindre l&apos;émetteur</source>
        <translation>switch the emitter on or off</translation>
    </message>
    <message>
        <source>nouvelle partie</source>
        <translation>new game</translation>
    </message>
    <message>
        <source>recommencer le niveau</source>
        <translation>restart the level</translation>
    </message>
    <message>
        <source>indice : tourne le prochain miroir de la solution</source>
        <translation>hint: turns the solution&apos;s next mirror</translation>
    </message>
    <message>
        <source>ouvrir d&apos;autres niveaux</source>
        <translation>open other levels</translation>
    </message>
    <message>
        <source>niveau inédit, tiré d&apos;une graine</source>
        <translation>fresh level, drawn from a seed</translation>
    </message>
    <message>
        <source>musique, bruitages</source>
        <translation>music, sound effects</translation>
    </message>
    <message>
        <source>éditeur de niveaux</source>
        <translation>level editor</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>finir l&apos;essai d&apos;un niveau de l&apos;éditeur</source>
        <translation>end the try of an editor&apos;s level</translation>
    </message>
    <message>
        <source>cette aide</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>quitter</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Touches&lt;/b&gt;&lt;table cellspacing=&apos;2&apos;&gt;</source>
        <translation>&lt;b&gt;Keys&lt;/b&gt;&lt;table cellspacing=&apos;2&apos;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>pause : le temps s&apos;arrête, le plateau se cache</source>
        <translation>pause: time stands still, the board hides</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmBrivanto</name>
    <message>
        <source>Brivanto (par l&apos;équipe Brivanto)</source>
        <translation>Brivanto (by the Brivanto team)</translation>
    </message>
    <message>
        <source>&amp;Partie</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nouvelle partie</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Recommencer le niveau</source>
        <translation>&amp;Restart level</translation>
    </message>
    <message>
        <source>&amp;Indice</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Ni&amp;veau inédit…</source>
        <translation>&amp;Fresh level…</translation>
    </message>
    <message>
        <source>Enregistrer dans &amp;mes niveaux</source>
        <translation>Save to &amp;my levels</translation>
    </message>
    <message>
        <source>&amp;Ouvrir des niveaux…</source>
        <translation>&amp;Open levels…</translation>
    </message>
    <message>
        <source>Récemmen&amp;t ouverts</source>
        <translation>Recen&amp;tly opened</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Son</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Musique</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>&amp;Bruitages</source>
        <translation>Sound &amp;effects</translation>
    </message>
    <message>
        <source>&amp;Editeur de niveaux</source>
        <translation>Level &amp;editor</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Ai&amp;de</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Pièces et touches</source>
        <translation>&amp;Pieces and keys</translation>
    </message>
    <message>
        <source>&amp;A Propos de...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>F2 : nouvelle partie</source>
        <translation>F2: new game</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Brivanto parlera français à son prochain démarrage.</source>
        <translation>Brivanto will speak French from its next start.</translation>
    </message>
    <message>
        <source>Brivanto parlera anglais à son prochain démarrage.</source>
        <translation>Brivanto will speak English from its next start.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmChoixLaser</name>
    <message>
        <source>Choix de l&apos;orientation du laser</source>
        <translation>Laser emitter direction</translation>
    </message>
    <message>
        <source>Temps en secondes (255 = infini) :</source>
        <translation>Time in seconds (255 = infinite):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmConfNiv</name>
    <message>
        <source>Propriétés du niveau</source>
        <translation>Level properties</translation>
    </message>
    <message>
        <source>Titre : </source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Mot de passe :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Temps en secondes (255 = infini) :</source>
        <translation>Time in seconds (255 = infinite):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmEditeur</name>
    <message>
        <source>Editeur de Niveau</source>
        <translation>Level editor</translation>
    </message>
    <message>
        <source>&amp;Editeur</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>Aligner sur la &amp;grille</source>
        <translation>Snap to &amp;grid</translation>
    </message>
    <message>
        <source>Afficher le &amp;Laser</source>
        <translation>Show the &amp;laser</translation>
    </message>
    <message>
        <source>&amp;Nouveau fichier de niveaux…</source>
        <translation>&amp;New level file…</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Niveau</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Précédent</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>S&amp;uivant</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>P&amp;ropriétés</source>
        <translation>P&amp;roperties</translation>
    </message>
    <message>
        <source>&amp;Sauvegarder</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistrer s&amp;ous…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Ajouter</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>&amp;Vérifier</source>
        <translation>&amp;Verify</translation>
    </message>
    <message>
        <source>&amp;Essayer</source>
        <translation>&amp;Try</translation>
    </message>
    <message>
        <source>&amp;Copier le niveau</source>
        <translation>&amp;Copy level</translation>
    </message>
    <message>
        <source>Co&amp;ller un niveau</source>
        <translation>Paste a &amp;level</translation>
    </message>
    <message>
        <source>Êtes-vous sûr(e) de vouloir quitter l&apos;éditeur ?</source>
        <translation>Are you sure you want to quit the editor?</translation>
    </message>
    <message>
        <source>Quitter l&apos;éditeur</source>
        <translation>Quit the editor</translation>
    </message>
    <message>
        <source>Vérification</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Le presse-papiers ne contient pas un niveau.
%1</source>
        <translation>The clipboard does not hold a level.
%1</translation>
    </message>
    <message>
        <source>Coller un niveau</source>
        <translation>Paste a level</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas le droit d&apos;écrire dans ce fichier.</source>
        <translation>You are not allowed to write to this file.</translation>
    </message>
    <message>
        <source>Le jeu de niveaux « %1 » s&apos;ouvre en lecture seule.
%2

« Enregistrer sous… » (Ctrl+Maj+S) en écrit une copie que vous pourrez modifier.</source>
        <translation>The level set “%1” opens read-only.
%2

“Save as…” (Ctrl+Shift+S) writes a copy of it that you can change.</translation>
    </message>
    <message>
        <source>Lecture seule</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>Texte de niveaux Brivanto (*.brivanto);;Fichier de niveaux Brivanto (*.niv *.dat)</source>
        <translation>Brivanto level text (*.brivanto);;Brivanto level file (*.niv *.dat)</translation>
    </message>
    <message>
        <source>Le fichier « %1 » existe déjà.

Le remplacer ?</source>
        <translation>The file “%1” already exists.

Replace it?</translation>
    </message>
    <message>
        <source>Enregistrer les niveaux sous</source>
        <translation>Save the levels as</translation>
    </message>
    <message>
        <source>Nouveau fichier de niveaux</source>
        <translation>New level file</translation>
    </message>
    <message>
        <source>mes niveaux</source>
        <translation>my levels</translation>
    </message>
    <message>
        <source>Le fichier « %1 » a été modifié par un autre programme depuis que l&apos;éditeur l&apos;a lu.

%2 Les autres niveaux restent tels que l&apos;autre programme les a laissés.</source>
        <translation>The file “%1” has been changed by another program since the editor read it.

%2 The other levels stay as the other program left them.</translation>
    </message>
    <message>
        <source>Fichier modifié</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun niveau.
Ajoutez-en un avant d&apos;enregistrer.</source>
        <translation>The file holds no level.
Add one before saving.</translation>
    </message>
    <message>
        <source>Aucun niveau</source>
        <translation>No level</translation>
    </message>
    <message>
        <source>Enregistrer quand même ?</source>
        <translation>Save anyway?</translation>
    </message>
    <message>
        <source>Le mot de passe « %1 » est déjà celui du niveau %2.

Enregistrer quand même ?</source>
        <translation>The password “%1” is already the password of level %2.

Save anyway?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1

Enregistrer quand même ?</source>
        <translation>%1

Save anyway?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer.</source>
        <translation>Cannot save the level.</translation>
    </message>
    <message>
        <source>Niveau enregistré</source>
        <translation>Level saved</translation>
    </message>
    <message>
        <source>Le niveau a été modifié. Enregistrer les modifications ?</source>
        <translation>The level has been changed. Save the changes?</translation>
    </message>
    <message>
        <source>Niveau modifié</source>
        <translation>Level changed</translation>
    </message>
    <message>
        <source>Le niveau ajouté n&apos;est pas encore enregistré.
Enregistrez-le avant d&apos;en ajouter un autre.</source>
        <translation>The added level is not saved yet.
Save it before adding another one.</translation>
    </message>
    <message>
        <source>Niveau non enregistré</source>
        <translation>Level not saved</translation>
    </message>
    <message>
        <source>Ajouter un niveau quand même ?</source>
        <translation>Add a level anyway?</translation>
    </message>
    <message>
        <source>Impossible d&apos;ajouter un niveau.</source>
        <translation>Cannot add a level.</translation>
    </message>
    <message>
        <source>Le jeu de niveaux « %1 » ne peut plus être lu : le niveau n&apos;y est pas enregistré.
%2

Enregistrer le jeu sous un autre nom, avec ce niveau et les autres tels que l&apos;éditeur les a lus ?</source>
        <translation>The level set “%1” can no longer be read: the level has not been saved in it.
%2

Save the set under another name, with this level and the others as the editor read them?</translation>
    </message>
    <message>
        <source>Jeu de niveaux illisible</source>
        <translation>Unreadable level set</translation>
    </message>
    <message>
        <source>Le fichier « %1 » ne peut pas être remplacé.
%2

Choisissez un autre nom.</source>
        <translation>The file “%1” cannot be replaced.
%2

Choose another name.</translation>
    </message>
    <message>
        <source>%1 (copie)</source>
        <translation>%1 (copy)</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmInedit</name>
    <message>
        <source>Niveau inédit</source>
        <translation>Fresh level</translation>
    </message>
    <message>
        <source>&amp;Difficulté :</source>
        <translation>&amp;Difficulty:</translation>
    </message>
    <message>
        <source>&amp;Graine :</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>Au &amp;hasard</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>La même difficulté et la même graine donnent toujours le même niveau : notez la graine pour le rejouer ou le partager.</source>
        <translation>The same difficulty and the same seed always give the same level: note the seed to play it again or to share it.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une graine.
Tapez un nombre entier de 0 à 4294967295, sans signe.</source>
        <translation>“%1” is not a seed.
Type a whole number from 0 to 4294967295, without a sign.</translation>
    </message>
    <message>
        <source>Graine incorrecte</source>
        <translation>Wrong seed</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmNiveau</name>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmNouvPart</name>
    <message>
        <source>Nouvelle Partie</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Démarrer au niveau :</source>
        <translation>Start at level:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Jeu de niveaux : %1</source>
        <translation>Level set: %1</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Entrez le mot de passe pour ce niveau</source>
        <translation>Enter the password for this level</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas le bon mot de passe</source>
        <translation>That is not the right password</translation>
    </message>
    <message>
        <source>Erreur de mot de passe</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmPalette</name>
    <message>
        <source>Miroir</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Emetteur Laser</source>
        <translation>Laser emitter</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Obstacle destructible</source>
        <translation>Destructible obstacle</translation>
    </message>
    <message>
        <source>Obstacle Indestructible</source>
        <translation>Indestructible obstacle</translation>
    </message>
    <message>
        <source>Gomme</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Palette d&apos;outils</source>
        <translation>Tool palette</translation>
    </message>
</context>
<context>
    <name>brivanto::TfrmPresent</name>
    <message>
        <source>Écrit en C++ avec Qt et SDL</source>
        <translation>Written in C++ with Qt and SDL</translation>
    </message>
    <message>
        <source>Arrangements musicaux d&apos;après Movra</source>
        <translation>Musical arrangements after Movra</translation>
    </message>
    <message>
        <source>L&apos;équipe Brivanto</source>
        <translation>The Brivanto team</translation>
    </message>
    <message>
        <source>Version %1 — licence GPL-3.0-or-later</source>
        <translation>Version %1 — GPL-3.0-or-later licence</translation>
    </message>
</context>
</TS>
