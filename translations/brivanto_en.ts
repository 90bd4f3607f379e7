<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>FichierPlein</name>
    <message>
        <source>Fichier de niveaux plein</source>
        <translation>Level file full</translation>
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
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>Access to the file denied</translation>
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
        <source>illimité</source>
        <translation>unlimited</translation>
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
    <message>
        <source>Niveau %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Essai</source>
        <translation>Try</translation>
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
        <source>Êtes-vous sûr(e) de vouloir quitter ?</source>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>F2 : nouvelle partie</source>
        <translation>F2: new game</translation>
    </message>
    <message>
        <source>%1 : le niveau %2 n&apos;existe pas, le fichier en compte %3.</source>
        <translation>%1: level %2 does not exist, the file holds %3.</translation>
    </message>
    <message>
        <source>C&apos;est gagné</source>
        <translation>You won</translation>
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
        <source>BRAVO !!!!
Vous avez réussi tous les niveaux.</source>
        <translation>WELL DONE!!!!
You have solved every level.</translation>
    </message>
    <message>
        <source>C&apos;est perdu
Voulez vous recommencer ce niveau ?</source>
        <translation>You lost
Do you want to restart this level?</translation>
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
        <source>Perdu</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Ouvrir des niveaux</source>
        <translation>Open levels</translation>
    </message>
    <message>
        <source>Niveaux de Brivanto (*.brivanto *.niv *.dat);;Tous les fichiers (*)</source>
        <translation>Brivanto levels (*.brivanto *.niv *.dat);;All files (*)</translation>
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
        <source>Tous les miroirs sont en place : allumez l&apos;émetteur.</source>
        <translation>Every mirror is in place: switch the emitter on.</translation>
    </message>
    <message>
        <source>Indice</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Plus aucune solution ne tient dans le temps qui reste.
Recommencez le niveau (Ctrl+R).</source>
        <translation>No solution fits in the time left any more.
Restart the level (Ctrl+R).</translation>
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
</source>
        <translation>You won
</translation>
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
        <source>Un autre niveau inédit de la même difficulté ?</source>
        <translation>Another fresh level of the same difficulty?</translation>
    </message>
    <message>
        <source>Impossible d&apos;ajouter un niveau.</source>
        <translation>Cannot add a level.</translation>
    </message>
    <message>
        <source>Le niveau n&apos;a pas pu être enregistré dans « %1 ».
%2</source>
        <translation>The level could not be saved to “%1”.
%2</translation>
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
        <source>&amp;Aligner sur la grille</source>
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
        <source>&amp;Suivant</source>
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
        <source>Il est déjà ouvert dans l&apos;éditeur d&apos;un autre Brivanto (processus %1 sur %2).</source>
        <translation>It is already open in the editor of another Brivanto (process %1 on %2).</translation>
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
