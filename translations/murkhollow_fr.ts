<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Murkhollow 2</source>
        <translation>À propos de Murkhollow 2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.</extracomment>
        <translation>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation>Réalisé par l’équipe Murkhollow </translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CellKind</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>player</source>
        <translation>joueur</translation>
    </message>
    <message>
        <source>normal ghost</source>
        <translation>fantôme calme</translation>
    </message>
    <message>
        <source>angry ghost</source>
        <translation>fantôme en colère</translation>
    </message>
    <message>
        <source>confused ghost</source>
        <translation>fantôme désorienté</translation>
    </message>
    <message>
        <source>alert ghost</source>
        <translation>fantôme aux aguets</translation>
    </message>
    <message>
        <source>bone</source>
        <translation>os</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>
Exit status:
  0  the program ended normally (or printed its help or version)
  1  it could not start: no graphical desktop was found
  2  the command line was wrong
</source>
        <translation>
Code de sortie&#xa0;:
  0  le programme s’est terminé normalement (ou a affiché l’aide ou la version)
  1  il n’a pas pu démarrer&#xa0;: aucun bureau graphique trouvé
  2  la ligne de commande était erronée
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options (the same for every Qt program):
  -platform &lt;name&gt;            the window system plugin, such as xcb, wayland or offscreen
  -style &lt;name&gt;               the widget style, such as Fusion
  -reverse                    lays the windows out right to left
  -qwindowgeometry &lt;geometry&gt; the first window&apos;s size and place, as 800x600+0+0
  -qwindowtitle &lt;title&gt;       the first window&apos;s caption
</source>
        <translation>
Options propres à Qt (les mêmes pour tout programme Qt)&#xa0;:
  -platform &lt;name&gt;            le module du système de fenêtres, par exemple xcb, wayland ou offscreen
  -style &lt;name&gt;               le style des widgets, par exemple Fusion
  -reverse                    dispose les fenêtres de droite à gauche
  -qwindowgeometry &lt;geometry&gt; taille et position de la première fenêtre, par exemple 800x600+0+0
  -qwindowtitle &lt;title&gt;       le titre de la première fenêtre
</translation>
    </message>
    <message>
        <source>Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of the ghosts&apos; sight.</source>
        <translation>Murkhollow 2&#xa0;: un jeu de labyrinthe avec son propre éditeur de niveaux. Ramassez chaque os et restez hors de la vue des fantômes.</translation>
    </message>
    <message>
        <source>Open the level in the level designer.</source>
        <translation>Ouvrir le niveau dans l’éditeur de niveaux.</translation>
    </message>
    <message>
        <source>A level file (.mzl) to play at once.</source>
        <translation>Un fichier de niveau (.mzl) à jouer tout de suite.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more.
</source>
        <extracomment>Below a mistake on the command line: %1 is the program&apos;s name as started, such as murkhollow.</extracomment>
        <translation>
Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as started; [options] and [level] stand for what may follow it.</extracomment>
        <translation>Usage&#xa0;: %1 [options] [niveau]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence GPL-3.0-or-later&#xa0;: GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>Only one level file can be opened at a time.</source>
        <translation>Un seul fichier de niveau peut être ouvert à la fois.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <extracomment>%1 is the level as given on the command line: a file: URL naming another computer.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>level</source>
        <comment>the name --help gives the level file argument</comment>
        <translation>niveau</translation>
    </message>
</context>
<context>
    <name>DForm</name>
    <message>
        <source>type %1 has no picture</source>
        <extracomment>Drawn in the picture box: %1 is the number of a wall or floor type that has no picture file.</extracomment>
        <translation>le type %1 n’a pas d’image</translation>
    </message>
    <message>
        <source>Twigfolk 2 Maze Designer</source>
        <translation>Éditeur de niveaux Murkhollow 2</translation>
    </message>
    <message>
        <source>Change Wall Type</source>
        <translation>Changer le mur</translation>
    </message>
    <message>
        <source>Change Floor Type</source>
        <translation>Changer le sol</translation>
    </message>
    <message>
        <source>Co-Ords : 0,0</source>
        <translation>Coord.&#xa0;: 0,0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save Level &amp;As...</source>
        <translation>Enregistrer le niveau &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Recent Levels</source>
        <translation>Niveaux &amp;récents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Generate Maze</source>
        <translation>&amp;Générer un labyrinthe</translation>
    </message>
    <message>
        <source>&amp;Play this maze</source>
        <translation>&amp;Jouer ce labyrinthe</translation>
    </message>
    <message>
        <source>Cancel the drag</source>
        <translation>Annuler le glissement</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Whole Maze</source>
        <translation>&amp;Labyrinthe entier</translation>
    </message>
    <message>
        <source>Show &amp;Unreachable Floor</source>
        <translation>Afficher le sol &amp;inaccessible</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The designer&apos;s caption: %1 is the level&apos;s name, %2 the designer&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>This maze has too little floor for its bones, ghosts and player, so it cannot be played. Clear some walls first.</source>
        <translation>Ce labyrinthe n’a pas assez de sol pour ses os, ses fantômes et le joueur&#xa0;: il ne peut donc pas être joué. Retirez d’abord quelques murs.</translation>
    </message>
    <message>
        <source>Maze too small to play</source>
        <translation>Labyrinthe trop petit pour être joué</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Le jouer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Labyrinthe à vérifier</translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Niveau trop grand pour être enregistré</translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation>Erreur - niveau non chargé&#xa0;!!!</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Erreur - niveau non enregistré&#xa0;!!!</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <extracomment>A recent level in the menu: %1 is its number (the shortcut letter), %2 its name.</extracomment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Restore unsaved work?</source>
        <translation>Restaurer le travail non enregistré&#xa0;?</translation>
    </message>
    <message>
        <source>Turn walls into floor and floor into walls (T)</source>
        <translation>Changer les murs en sol et le sol en murs (T)</translation>
    </message>
    <message>
        <source>Draw walls; the right button draws floor (W)</source>
        <translation>Dessiner des murs&#xa0;; le bouton droit dessine du sol (W)</translation>
    </message>
    <message>
        <source>Draw floor; the right button draws walls (F)</source>
        <translation>Dessiner du sol&#xa0;; le bouton droit dessine des murs (F)</translation>
    </message>
    <message>
        <source>Fill a rectangle with walls; the right button with floor (R)</source>
        <translation>Remplir un rectangle de murs&#xa0;; le bouton droit, de sol (R)</translation>
    </message>
    <message>
        <source>Fill the connected area under the cell with walls; the right button with floor (B)</source>
        <translation>Remplir de murs la zone d’un seul tenant sous la case&#xa0;; le bouton droit, de sol (B)</translation>
    </message>
    <message>
        <source>Select a rectangle to cut, copy, delete or flip (S)</source>
        <translation>Sélectionner un rectangle à couper, copier, supprimer ou retourner (S)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>Co-Ords : -</source>
        <translation>Coord.&#xa0;: -</translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2</source>
        <extracomment>%1,%2 are the column and row of the cell under the pointer.</extracomment>
        <translation>Coord.&#xa0;: %1,%2</translation>
    </message>
    <message>
        <source>Keep unsaved work?</source>
        <translation>Garder le travail non enregistré&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Levels larger than %n cells can be edited and play-tested here, but not saved: the level file cannot hold them.</source>
        <extracomment>%n is the largest size a level file holds, in cells across.</extracomment>
        <translation>
            <numerusform>Les niveaux de plus de %n case peuvent être modifiés et testés ici, mais pas enregistrés&#xa0;: le fichier de niveau ne peut pas les contenir.</numerusform>
            <numerusform>Les niveaux de plus de %n cases peuvent être modifiés et testés ici, mais pas enregistrés&#xa0;: le fichier de niveau ne peut pas les contenir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Restore it? (Cancel discards it.)</source>
        <extracomment>%Ln is the level&apos;s size in cells (it is %Ln by %Ln), %1 a date and time.</extracomment>
        <translation>
            <numerusform>L’éditeur de niveaux s’est fermé sans enregistrer le travail sur un nouveau niveau de %Ln sur %Ln case. La copie date du %1. Le restaurer&#xa0;? (Annuler le supprime.)</numerusform>
            <numerusform>L’éditeur de niveaux s’est fermé sans enregistrer le travail sur un nouveau niveau de %Ln sur %Ln cases. La copie date du %1. Le restaurer&#xa0;? (Annuler le supprime.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %Ln is the level&apos;s size in cells, %1 a date and time.</extracomment>
        <translation>
            <numerusform>L’éditeur de niveaux s’est aussi fermé sans enregistrer le travail sur un nouveau niveau de %Ln sur %Ln case. La copie date du %1. Un seul niveau est ouvert à la fois&#xa0;: garder ce travail pour qu’il soit proposé au prochain démarrage de l’éditeur&#xa0;? (Annuler le supprime.)</numerusform>
            <numerusform>L’éditeur de niveaux s’est aussi fermé sans enregistrer le travail sur un nouveau niveau de %Ln sur %Ln cases. La copie date du %1. Un seul niveau est ouvert à la fois&#xa0;: garder ce travail pour qu’il soit proposé au prochain démarrage de l’éditeur&#xa0;? (Annuler le supprime.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Restore it? (Cancel discards it.)</source>
        <extracomment>%1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>L’éditeur de niveaux s’est fermé sans enregistrer le travail sur %1, un niveau de %Ln sur %Ln case venant de %2. La copie date du %3. Le restaurer&#xa0;? (Annuler le supprime.)</numerusform>
            <numerusform>L’éditeur de niveaux s’est fermé sans enregistrer le travail sur %1, un niveau de %Ln sur %Ln cases venant de %2. La copie date du %3. Le restaurer&#xa0;? (Annuler le supprime.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>L’éditeur de niveaux s’est aussi fermé sans enregistrer le travail sur %1, un niveau de %Ln sur %Ln case venant de %2. La copie date du %3. Un seul niveau est ouvert à la fois&#xa0;: garder ce travail pour qu’il soit proposé au prochain démarrage de l’éditeur&#xa0;? (Annuler le supprime.)</numerusform>
            <numerusform>L’éditeur de niveaux s’est aussi fermé sans enregistrer le travail sur %1, un niveau de %Ln sur %Ln cases venant de %2. La copie date du %3. Un seul niveau est ouvert à la fois&#xa0;: garder ce travail pour qu’il soit proposé au prochain démarrage de l’éditeur&#xa0;? (Annuler le supprime.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Level &amp;Pictures</source>
        <translation>Afficher les ima&amp;ges du niveau</translation>
    </message>
    <message>
        <source>Draw each cell with the level&apos;s wall or floor picture, and name the kind of the cell under the pointer</source>
        <translation>Dessiner chaque case avec l’image de mur ou de sol du niveau, et nommer le type de la case sous le pointeur</translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2 (%3)</source>
        <extracomment>%1,%2 are a cell&apos;s column and row, %3 the kind of cell it holds (wall, floor, bone ...).</extracomment>
        <translation>Coord.&#xa0;: %1,%2 (%3)</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before closing the designer?</source>
        <translation>Ce labyrinthe a des modifications non enregistrées. Les enregistrer avant de fermer l’éditeur de niveaux&#xa0;?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before making a new level?</source>
        <translation>Ce labyrinthe a des modifications non enregistrées. Les enregistrer avant de créer un nouveau niveau&#xa0;?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before loading %1?</source>
        <extracomment>%1 is the name of the level to be loaded.</extracomment>
        <translation>Ce labyrinthe a des modifications non enregistrées. Les enregistrer avant de charger %1&#xa0;?</translation>
    </message>
    <message>
        <source>Loaded %1 OK</source>
        <extracomment>%1 is the loaded level&apos;s name.</extracomment>
        <translation>%1 a été chargé.</translation>
    </message>
    <message>
        <source>%1 Loaded OK</source>
        <comment>the title after a load</comment>
        <extracomment>The title of the note after a load: %1 is the level&apos;s name.</extracomment>
        <translation>%1 chargé</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before opening %1?</source>
        <extracomment>%1 is the name of the level to be opened.</extracomment>
        <translation>Ce labyrinthe a des modifications non enregistrées. Les enregistrer avant d’ouvrir %1&#xa0;?</translation>
    </message>
    <message>
        <source>There was an error when attempting to load %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Erreur lors du chargement de %1</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Erreur lors de l’enregistrement de %1</translation>
    </message>
    <message>
        <source>Wall Type</source>
        <comment>the group of the wall picture</comment>
        <translation>Type de mur</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <comment>the group of the floor picture</comment>
        <translation>Type de sol</translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Nouveau niveau</translation>
    </message>
    <message>
        <source>&amp;Save Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Enregistrer le niveau</translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Charger un niveau</translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <comment>a menu item</comment>
        <translation>Su&amp;pprimer un niveau</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>the menu</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>the menu</comment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>the tool bar&apos;s name</comment>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>a drawing tool</comment>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Wall</source>
        <comment>a drawing tool</comment>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Floor</source>
        <comment>a drawing tool</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Block</source>
        <comment>a drawing tool</comment>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>a drawing tool</comment>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>a drawing tool</comment>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>a menu item: clears the selected cells</comment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <comment>a menu item</comment>
        <translation>Pac&amp;k...</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language</comment>
        <extracomment>Not shown: the code of the language of this translation, such as de or fr. Where it is en, the dialogs keep the sizes they have in English.</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>GForm</name>
    <message>
        <source>Level complete
Your time %1</source>
        <extracomment>%1 is this run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Niveau terminé
Votre temps %1</translation>
    </message>
    <message>
        <source>Murkhollow 2</source>
        <translation>Murkhollow 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Commencer une partie</translation>
    </message>
    <message>
        <source>&amp;Level Designer</source>
        <translation>Éditeur de &amp;niveaux</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>File ▸ Start Game to choose a maze</source>
        <translation>Fichier ▸ Commencer une partie pour choisir un labyrinthe</translation>
    </message>
    <message>
        <source>Some of the game&apos;s pictures are missing or cannot be read in the resource folder
%1

%2

The game goes on without them; reinstalling the game brings them back.</source>
        <extracomment>%1 is the resource folder, %2 the missing pictures, one a line.</extracomment>
        <translation>Certaines images du jeu sont absentes du dossier des ressources ou ne peuvent pas y être lues
%1

%2

Le jeu continue sans elles&#xa0;; réinstaller le jeu les rétablit.</translation>
    </message>
    <message>
        <source>Murkhollow 2 - missing pictures</source>
        <translation>Murkhollow 2 - images manquantes</translation>
    </message>
    <message>
        <source>%1   ·   %2</source>
        <extracomment>The line below the view in full screen: %1 is the window&apos;s caption, %2 the level&apos;s time so far.</extracomment>
        <translation>%1   ·   %2</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Son coupé (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Son activé (M)</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again</source>
        <translation>N ou Entrée&#xa0;: niveau suivant   ·   R&#xa0;: rejouer ce niveau</translation>
    </message>
    <message>
        <source>Replay: level complete
Time %1</source>
        <extracomment>%1 is the replayed run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Rediffusion&#xa0;: niveau terminé
Temps %1</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <extracomment>%1 is the replay&apos;s speed: 1, 2 or 4 times.</extracomment>
        <translation>Rediffusion %1×</translation>
    </message>
    <message>
        <source>%1   ·   P: pause   ·   T: one tick   ·   1, 2, 4: speed   ·   Esc: stop</source>
        <extracomment>%1 is &quot;Replay paused&quot; or the replay&apos;s speed (&quot;Replay 2x&quot;).</extracomment>
        <translation>%1   ·   P&#xa0;: pause   ·   T&#xa0;: un pas   ·   1, 2, 4&#xa0;: vitesse   ·   Échap&#xa0;: arrêter</translation>
    </message>
    <message>
        <source>This run cannot be watched.
%1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Impossible de revoir cette partie.
%1</translation>
    </message>
    <message>
        <source>Run not watched</source>
        <translation>Partie non revue</translation>
    </message>
    <message>
        <source>The level has too little room for its bones, ghosts and player.</source>
        <translation>Le niveau n’a pas assez de place pour ses os, ses fantômes et le joueur.</translation>
    </message>
    <message>
        <source>The run did not play back as it was recorded, so it was stopped. The game&apos;s rules may have changed since it was recorded.</source>
        <translation>La partie ne s’est pas rejouée comme elle avait été enregistrée, elle a donc été arrêtée. Les règles du jeu ont peut-être changé depuis.</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again   ·   V: watch your best run</source>
        <translation>N ou Entrée&#xa0;: niveau suivant   ·   R&#xa0;: rejouer ce niveau   ·   V&#xa0;: revoir votre meilleure partie</translation>
    </message>
    <message numerus="yes">
        <source>Murkhollow 2 - %n bones left to collect</source>
        <extracomment>The window&apos;s caption while a level is played. The English keeps no singular (&quot;1 bones&quot;).</extracomment>
        <translation>
            <numerusform>Murkhollow 2 - encore %n os à ramasser</numerusform>
            <numerusform>Murkhollow 2 - encore %n os à ramasser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>missing pictures</comment>
        <extracomment>Below the first ten missing pictures: %n is how many more are missing.</extracomment>
        <translation>
            <numerusform>… et %n de plus</numerusform>
            <numerusform>… et %n de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>Palma&amp;rès…</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>&amp;Paramètres…</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>No sound: SDL2 is missing (M)</source>
        <extracomment>Shown for a moment when M switches sound on; SDL2 is the sound library, M the key.</extracomment>
        <translation>Pas de son&#xa0;: SDL2 absent (M)</translation>
    </message>
    <message>
        <source>No sound device (M)</source>
        <extracomment>Shown for a moment when M switches sound on but no sound card or server can be used; M is the key.</extracomment>
        <translation>Aucune sortie audio (M)</translation>
    </message>
    <message>
        <source>No sound: the SDL2 library is missing, so the game plays silently</source>
        <translation>Pas de son&#xa0;: la bibliothèque SDL2 est absente, le jeu reste muet</translation>
    </message>
    <message>
        <source>No sound device found: the game plays silently</source>
        <translation>Aucune sortie audio trouvée&#xa0;: le jeu reste muet</translation>
    </message>
    <message>
        <source>The sound device was lost: the game plays on silently</source>
        <translation>La sortie audio a disparu&#xa0;: le jeu continue sans son</translation>
    </message>
    <message>
        <source>Esc or a click: all the mazes</source>
        <translation>Échap ou un clic&#xa0;: tous les labyrinthes</translation>
    </message>
    <message>
        <source>The whole maze   ·   Tab or Esc: back   ·   P: play on</source>
        <translation>Labyrinthe entier   ·   Tab ou Échap&#xa0;: retour   ·   P&#xa0;: continuer</translation>
    </message>
    <message>
        <source>Every level of %1 is done.</source>
        <extracomment>The first line of the summary after the last level of a pack: %1 the pack&apos;s title.</extracomment>
        <translation>Tous les niveaux de «&#xa0;%1&#xa0;» sont terminés.</translation>
    </message>
    <message>
        <source>%1: best %2</source>
        <extracomment>A level of the pack summary: its name and the player&apos;s best time; the level has no par.</extracomment>
        <translation>%1&#xa0;: meilleur temps %2</translation>
    </message>
    <message>
        <source>%1: best %2, par %3</source>
        <extracomment>A level of the pack summary: its name, the player&apos;s best time and the level&apos;s par.</extracomment>
        <translation>%1&#xa0;: meilleur temps %2, objectif %3</translation>
    </message>
    <message>
        <source>Par %1 · beaten!</source>
        <extracomment>On the result, below the time: the level&apos;s target time, which this run took less than.</extracomment>
        <translation>Objectif %1 · battu&#xa0;!</translation>
    </message>
    <message>
        <source>Par %1</source>
        <extracomment>On the result, below the time: the level&apos;s target time (ParTime), not beaten this time.</extracomment>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2 · a new best!</source>
        <extracomment>%1 is this run&apos;s time, %2 the best time on the level, which this run has just set.</extracomment>
        <translation>Niveau terminé
Votre temps %1 · meilleur temps %2 · nouveau meilleur temps&#xa0;!</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2</source>
        <extracomment>%1 is this run&apos;s time, %2 the player&apos;s best time on the level.</extracomment>
        <translation>Niveau terminé
Votre temps %1 · meilleur temps %2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Rediffusion en pause</translation>
    </message>
    <message>
        <source>Replay stopped</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Rediffusion arrêtée</translation>
    </message>
    <message>
        <source>Pack complete</source>
        <comment>a pack is a set of levels played in order</comment>
        <translation>Série terminée</translation>
    </message>
    <message>
        <source>N or Enter: the pack&apos;s next level   ·   R: this level again
Esc: back to the designer</source>
        <translation>N ou Entrée&#xa0;: niveau suivant du pack   ·   R&#xa0;: rejouer ce niveau
Échap&#xa0;: retour à l’éditeur</translation>
    </message>
    <message>
        <source>The pack&apos;s last level   ·   R: this level again
N, Enter or Esc: back to the designer</source>
        <translation>Dernier niveau du pack   ·   R&#xa0;: rejouer ce niveau
N, Entrée ou Échap&#xa0;: retour à l’éditeur</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 ne peut pas être joué.</translation>
    </message>
    <message>
        <source>Level not loaded</source>
        <translation>Niveau non chargé</translation>
    </message>
    <message>
        <source>%1 has too little room for its bones, ghosts and player, so it cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 n’a pas assez de place pour ses os, ses fantômes et le joueur&#xa0;: il ne peut donc pas être joué.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Niveau trop petit pour être joué</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>How to play The Murkhollow</source>
        <translation>Comment jouer à Murkhollow</translation>
    </message>
    <message>
        <source>The aim: The aim of the game is to collect all the bones in the level without any ghost touching you.</source>
        <translation>Le but&#xa0;: ramasser tous les os du niveau sans qu’aucun fantôme ne vous touche.</translation>
    </message>
    <message>
        <source>Controls : Use the arrow keys to move around. Press P to pause and unpause the action</source>
        <translation>Commandes&#xa0;: utilisez les flèches pour vous déplacer. P met le jeu en pause et le reprend.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <comment>the title of the page</comment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>The goal</source>
        <comment>How to play: a heading</comment>
        <translation>Le but</translation>
    </message>
    <message>
        <source>Collect every bone in the maze. The last bone completes the level, and your time is kept.</source>
        <translation>Ramassez tous les os du labyrinthe. Le dernier os termine le niveau, et votre temps est conservé.</translation>
    </message>
    <message>
        <source>Walking</source>
        <comment>How to play: a heading</comment>
        <translation>Se déplacer</translation>
    </message>
    <message>
        <source>An arrow key (or W, A, S, D) first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Une flèche (ou W, A, S, D) vous tourne d’abord dans sa direction&#xa0;; appuyez de nouveau pour avancer d’une case. Maintenez-la enfoncée pour continuer à avancer.</translation>
    </message>
    <message>
        <source>The ghosts</source>
        <comment>How to play: a heading</comment>
        <translation>Les fantômes</translation>
    </message>
    <message>
        <source>A ghost sees straight ahead, six cells at most. Only walls block its sight: bones and other ghosts do not. Its colour tells its mood:</source>
        <translation>Un fantôme voit droit devant lui, à six cases au plus. Seuls les murs lui bouchent la vue, pas les os ni les autres fantômes. Sa couleur indique son humeur&#xa0;:</translation>
    </message>
    <message>
        <source>Normal: just placed, it drifts your way now and then.</source>
        <translation>Calme&#xa0;: tout juste apparu, il dérive de temps en temps vers vous.</translation>
    </message>
    <message>
        <source>Alert: it has seen you and comes straight on.</source>
        <translation>Aux aguets&#xa0;: il vous a vu et vient droit sur vous.</translation>
    </message>
    <message>
        <source>Angry: it hunts you down the corridors.</source>
        <translation>En colère&#xa0;: il vous traque dans les couloirs.</translation>
    </message>
    <message>
        <source>Confused: it ran into a wall, and comes your way less often.</source>
        <translation>Désorienté&#xa0;: il s’est cogné à un mur et vient moins souvent vers vous.</translation>
    </message>
    <message>
        <source>Caught</source>
        <comment>How to play: the heading of what a ghost&apos;s catch does</comment>
        <translation>Attrapé</translation>
    </message>
    <message>
        <source>A catch does not end the game: the level is laid out afresh, with every bone back in the maze, and play goes on.</source>
        <translation>Être attrapé ne met pas fin à la partie&#xa0;: le niveau est remis en place, avec tous les os dans le labyrinthe, et le jeu continue.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>How to play: the heading of the list of keys</comment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Arrow keys or W, A, S, D</source>
        <translation>Flèches ou W,&#xa0;A,&#xa0;S,&#xa0;D</translation>
    </message>
    <message>
        <source>turn, then walk</source>
        <translation>tourner, puis avancer</translation>
    </message>
    <message>
        <source>pause, and go on</source>
        <translation>mettre en pause et reprendre</translation>
    </message>
    <message>
        <source>the whole maze at a glance, and back</source>
        <translation>tout le labyrinthe d’un coup d’œil, et retour</translation>
    </message>
    <message>
        <source>N or Enter</source>
        <translation>N ou Entrée</translation>
    </message>
    <message>
        <source>after a level: the next level</source>
        <translation>après un niveau&#xa0;: le niveau suivant</translation>
    </message>
    <message>
        <source>after a level: the same level again</source>
        <translation>après un niveau&#xa0;: rejouer ce niveau</translation>
    </message>
    <message>
        <source>after a level: watch your best run</source>
        <translation>après un niveau&#xa0;: revoir votre meilleure partie</translation>
    </message>
    <message>
        <source>after a level: all the mazes</source>
        <translation>après un niveau&#xa0;: tous les labyrinthes</translation>
    </message>
    <message>
        <source>sound off and on</source>
        <translation>couper et remettre le son</translation>
    </message>
    <message>
        <source>full screen or a window</source>
        <translation>plein écran ou fenêtre</translation>
    </message>
    <message>
        <source>quit</source>
        <comment>How to play: what the key to quit does</comment>
        <translation>quitter</translation>
    </message>
    <message>
        <source>how to play: this page</source>
        <translation>comment jouer&#xa0;: cette page</translation>
    </message>
    <message>
        <source>Enter, Escape or a click closes this page.</source>
        <translation>Entrée, Échap ou un clic ferme cette page.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, such as &quot;P or Pause&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>A walking key first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Une touche de marche vous tourne d’abord dans sa direction&#xa0;; appuyez à nouveau pour avancer d’une case. Maintenez-la enfoncée pour continuer à marcher.</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is taken by the window: keys held with Ctrl or Alt belong to its menus and commands, such as Ctrl+Q to quit.</source>
        <extracomment>%1 is a key with Ctrl, Alt or Meta held, such as Ctrl+K.</extracomment>
        <translation>La touche %1 est réservée à la fenêtre&#xa0;: les touches tenues avec Ctrl ou Alt servent à ses menus et commandes, comme Ctrl+Q pour quitter.</translation>
    </message>
    <message>
        <source>This key cannot be told apart from others, so it cannot be used.</source>
        <translation>Cette touche ne se distingue pas des autres, elle ne peut donc pas être utilisée.</translation>
    </message>
    <message>
        <source>%1 cannot be used alone.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>La touche %1 ne peut pas être utilisée seule.</translation>
    </message>
    <message>
        <source>M is taken by the window: it switches the sound off and on.</source>
        <translation>La touche M est réservée à la fenêtre&#xa0;: elle coupe et remet le son.</translation>
    </message>
    <message>
        <source>F11 is taken by the window: it switches between full screen and a window.</source>
        <translation>La touche F11 est réservée à la fenêtre&#xa0;: elle bascule entre plein écran et fenêtre.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: after a completed level it starts the next one.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>La touche %1 est réservée à la fenêtre&#xa0;: après un niveau terminé, elle lance le suivant.</translation>
    </message>
    <message>
        <source>R is taken by the window: after a completed level it starts the same one again.</source>
        <translation>La touche R est réservée à la fenêtre&#xa0;: après un niveau terminé, elle relance le même.</translation>
    </message>
    <message>
        <source>V is taken by the window: after a completed level it plays your best run again.</source>
        <translation>La touche V est réservée à la fenêtre&#xa0;: après un niveau terminé, elle rejoue votre meilleure partie.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it stops a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>La touche %1 est réservée à la fenêtre&#xa0;: elle arrête une rediffusion.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it plays a replay one tick at a time.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>La touche %1 est réservée à la fenêtre&#xa0;: elle fait avancer une rediffusion pas à pas.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it sets the speed of a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>La touche %1 est réservée à la fenêtre&#xa0;: elle règle la vitesse d’une rediffusion.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it pauses and resumes a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>La touche %1 est réservée à la fenêtre&#xa0;: elle met en pause et reprend une rediffusion.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it shows the whole maze.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>La touche %1 est réservée à la fenêtre&#xa0;: elle affiche tout le labyrinthe.</translation>
    </message>
    <message>
        <source>%1 is already a key for “%2”.</source>
        <extracomment>%1 is a key&apos;s name, %2 an action such as &quot;Walk up&quot;.</extracomment>
        <translation>La touche %1 sert déjà à «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>the game&apos;s action: pause and resume</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Walk up</source>
        <comment>the game&apos;s action</comment>
        <translation>Aller en haut</translation>
    </message>
    <message>
        <source>Walk right</source>
        <comment>the game&apos;s action</comment>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>Walk down</source>
        <comment>the game&apos;s action</comment>
        <translation>Aller en bas</translation>
    </message>
    <message>
        <source>Walk left</source>
        <comment>the game&apos;s action</comment>
        <translation>Aller à gauche</translation>
    </message>
</context>
<context>
    <name>LevelChecks</name>
    <message>
        <source>The floor is split into %1 parts that do not connect: a bone or the player could be placed where it cannot be reached.</source>
        <extracomment>%1 is how many parts the floor falls into (2 or more).</extracomment>
        <translation>Le sol est divisé en %1 parties qui ne se rejoignent pas&#xa0;: un os ou le joueur pourrait être placé à un endroit inaccessible.</translation>
    </message>
    <message>
        <source>There are %1 floor cells but the bones, ghosts and player need %2: the level cannot be played.</source>
        <extracomment>%1 is the number of floor cells the objects may stand on, %2 how many the level&apos;s objects need.</extracomment>
        <translation>Il y a %1 cases de sol, mais les os, les fantômes et le joueur en demandent %2&#xa0;: le niveau ne peut pas être joué.</translation>
    </message>
    <message>
        <source>The maze is open at its unseen edge: the player can walk out of the shown maze into cell %1,%2. Close it with a wall on the last shown row or column.</source>
        <extracomment>%1,%2 are the column and row of the cell outside the shown maze.</extracomment>
        <translation>Le labyrinthe est ouvert sur son bord invisible&#xa0;: le joueur peut sortir du labyrinthe affiché vers la case %1,%2. Fermez-le avec un mur sur la dernière ligne ou colonne affichée.</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Le jouer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>L’enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Labyrinthe à vérifier</translation>
    </message>
</context>
<context>
    <name>LevelFactsPanel</name>
    <message>
        <source>A floor cell counts as seen when a ghost on another floor cell in its row or column, at most six cells away with no wall between, could look its way. Only a floor cell walled in on all four sides is hidden from every ghost.</source>
        <translation>Une case de sol compte comme vue lorsqu’un fantôme sur une autre case de sol de sa ligne ou de sa colonne, à six cases au plus et sans mur entre les deux, pourrait regarder vers elle. Seule une case de sol murée sur ses quatre côtés échappe à tous les fantômes.</translation>
    </message>
    <message>
        <source>A dead end runs from a cell with one way out, along the corridor behind it, to the first cell with three or more ways. A ghost there leaves the player no way past.</source>
        <translation>Un cul-de-sac va d’une case à une seule issue, le long du couloir qui la suit, jusqu’à la première case à trois issues ou plus. Un fantôme qui s’y trouve ne laisse aucun passage au joueur.</translation>
    </message>
    <message numerus="yes">
        <source>Bones: %n</source>
        <extracomment>How many bones a level start places in this level.</extracomment>
        <translation>
            <numerusform>Os&#xa0;: %n</numerusform>
            <numerusform>Os&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ghosts: %n</source>
        <extracomment>How many ghosts a level start places in this level.</extracomment>
        <translation>
            <numerusform>Fantôme&#xa0;: %n</numerusform>
            <numerusform>Fantômes&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No floor for a ghost to see</source>
        <translation>Aucun sol à voir pour un fantôme</translation>
    </message>
    <message>
        <source>Ghosts can see %1&#xa0;% of the floor</source>
        <extracomment>%1 is a whole number of per cent; the space before % does not break.</extracomment>
        <translation>Les fantômes voient %1&#xa0;% du sol</translation>
    </message>
    <message>
        <source>No dead end</source>
        <translation>Aucun cul-de-sac</translation>
    </message>
    <message>
        <source>Longest dead end: one cell, at %1,%2</source>
        <extracomment>%1,%2 are the column and row of the dead end&apos;s closed end.</extracomment>
        <translation>Plus long cul-de-sac&#xa0;: une case, en %1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Longest dead end: %n cells, ending at %1,%2</source>
        <extracomment>%n is the dead end&apos;s length in cells; %1,%2 the column and row of its closed end.</extracomment>
        <translation>
            <numerusform>Plus long cul-de-sac&#xa0;: %n case, se termine en %1,%2</numerusform>
            <numerusform>Plus long cul-de-sac&#xa0;: %n cases, se termine en %1,%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level Facts</source>
        <comment>the group of facts about the level</comment>
        <translation>Données du niveau</translation>
    </message>
    <message>
        <source>How many cells a ghost sees ahead, up to six, until a wall: the mean over every floor cell and each way a ghost there could face. Open halls and long straight corridors let the ghosts see far.</source>
        <translation>Combien de cases un fantôme voit devant lui, six au plus, jusqu’au premier mur&#xa0;: la moyenne sur toutes les cases de sol et chaque direction qu’un fantôme peut y regarder. Dans les grandes salles et les longs couloirs droits, les fantômes voient loin.</translation>
    </message>
    <message>
        <source>The time the shortest walk that collects every bone takes at eight steps a second, over fifteen fixed placements of the bones and the player; the game shows it as the level&apos;s par.</source>
        <translation>Le temps que prend le plus court chemin qui ramasse tous les os, à huit pas par seconde, sur quinze placements fixes des os et du joueur&#xa0;; le jeu l’affiche comme objectif du niveau.</translation>
    </message>
    <message>
        <source>Par time: working it out…</source>
        <translation>Objectif&#xa0;: en cours de calcul…</translation>
    </message>
    <message>
        <source>Par time: %1</source>
        <extracomment>%1 is the level&apos;s par time, such as 0:42.0.</extracomment>
        <translation>Objectif&#xa0;: %1</translation>
    </message>
    <message>
        <source>No par time: the level has no room to play, or a bone it cannot reach</source>
        <translation>Pas d’objectif&#xa0;: le niveau n’a pas la place d’être joué, ou un os est hors d’atteinte</translation>
    </message>
    <message>
        <source>A ghost sees %1 cells ahead on average</source>
        <extracomment>%1 is a number of cells with one decimal, such as 2.5.</extracomment>
        <translation>Un fantôme voit en moyenne à %1&#xa0;cases devant lui</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The folder for level files does not exist.</source>
        <translation>Le dossier des fichiers de niveau n’existe pas.</translation>
    </message>
    <message>
        <source>It is not a level file.</source>
        <translation>Ce n’est pas un fichier de niveau.</translation>
    </message>
    <message>
        <source>The file is shorter than its level size needs.</source>
        <translation>Le fichier est plus court que ne l’exige la taille de son niveau.</translation>
    </message>
    <message>
        <source>The level is larger than 180 cells, which the file format cannot hold.</source>
        <translation>Le niveau dépasse 180 cases, ce que le format de fichier ne peut pas contenir.</translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation>Vous n’avez pas l’autorisation de lire le fichier.</translation>
    </message>
    <message>
        <source>There is no permission to write the file.</source>
        <translation>Vous n’avez pas l’autorisation d’écrire le fichier.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>Le disque a signalé une erreur.</translation>
    </message>
    <message>
        <source>There is no level to save.</source>
        <translation>Il n’y a aucun niveau à enregistrer.</translation>
    </message>
    <message>
        <source>The file may be written, but the folder it is in may not.</source>
        <translation>Le fichier peut être écrit, mais pas le dossier qui le contient.</translation>
    </message>
    <message>
        <source>The folder lets only the file&apos;s owner replace it.</source>
        <translation>Le dossier ne permet qu’au propriétaire du fichier de le remplacer.</translation>
    </message>
    <message>
        <source>The name is a link made by another user, which is not followed.</source>
        <translation>Le nom est un lien créé par un autre utilisateur, qui n’est pas suivi.</translation>
    </message>
    <message>
        <source>The disk is read-only: nothing on it can be changed.</source>
        <translation>Le disque est en lecture seule&#xa0;: rien ne peut y être modifié.</translation>
    </message>
    <message>
        <source>There is no permission to add a file to the folder.</source>
        <translation>Vous n’avez pas l’autorisation d’ajouter un fichier à ce dossier.</translation>
    </message>
    <message>
        <source>The name is a link to a file of another user, which a save does not write through.</source>
        <translation>Le nom est un lien vers le fichier d’un autre utilisateur, à travers lequel rien n’est enregistré.</translation>
    </message>
    <message>
        <source>Another save of this file is still under way. Try again when it ends.</source>
        <translation>Un autre enregistrement de ce fichier est encore en cours. Réessayez quand il sera terminé.</translation>
    </message>
</context>
<context>
    <name>LevelFolders</name>
    <message>
        <source>The last save of %1 was cut short and left the file half written. The level is back as it was before that save.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Le dernier enregistrement de %1 a été interrompu et a laissé le fichier à moitié écrit. Le niveau a été remis tel qu’il était avant cet enregistrement.</translation>
    </message>
    <message>
        <source>Level put back</source>
        <translation>Niveau remis en état</translation>
    </message>
</context>
<context>
    <name>LevelPacks</name>
    <message>
        <source>Levels of your own, and any level no pack names.</source>
        <translation>Vos propres niveaux, et tout niveau qui n’appartient à aucune série.</translation>
    </message>
    <message>
        <source>My levels</source>
        <comment>the title of the pack of the player&apos;s own levels</comment>
        <translation>Mes niveaux</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
</context>
<context>
    <name>NewLevelForm</name>
    <message>
        <source>Size of level :</source>
        <translation>Taille du niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Illegal maze size entered, please choose an integer between 10 and 200</source>
        <translation>Taille de labyrinthe non valide, veuillez choisir un nombre entier entre 10 et 200</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <source>Muff Up!</source>
        <comment>a playful title for a mistake: oops</comment>
        <translation>Raté&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PackForm</name>
    <message>
        <source>Level Pack</source>
        <translation>Pack de niveaux</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Levels, in playing order (drag to reorder):</source>
        <translation>&amp;Niveaux, dans l’ordre de jeu (glisser pour réordonner)&#xa0;:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>De&amp;scendre</translation>
    </message>
    <message>
        <source>Add &amp;Current Level</source>
        <translation>&amp;Ajouter le niveau actuel</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <comment>remove the level from the pack</comment>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>open the level in the designer</comment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Play (F5)</source>
        <comment>play the pack from the selected level</comment>
        <translation>&amp;Jouer (F5)</translation>
    </message>
    <message>
        <source>Level name:</source>
        <translation>Nom du niveau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;About the level:</source>
        <translation>&amp;Présentation&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close the pack editor</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>save the pack</comment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A level the pack names that neither levels folder holds; %1 is its name.</extracomment>
        <translation>%1 (manquant)</translation>
    </message>
    <message>
        <source>Neither levels folder holds this level: the pack keeps its place, and the game leaves it out until it is there.</source>
        <translation>Aucun dossier de niveaux ne contient ce niveau&#xa0;: le pack garde sa place, et le jeu l’omet tant qu’il n’y est pas.</translation>
    </message>
    <message>
        <source>This level comes with the game: its name cannot be changed.</source>
        <translation>Ce niveau est fourni avec le jeu&#xa0;: son nom ne peut pas être changé.</translation>
    </message>
    <message>
        <source>A level&apos;s name is its file&apos;s. To rename it, open it, save it under the new name (File &gt; Save Level As...), add that here and remove this one.</source>
        <translation>Le nom d’un niveau est celui de son fichier. Pour le renommer, ouvrez-le, enregistrez-le sous le nouveau nom (Fichier &gt; Enregistrer le niveau sous...), ajoutez celui-là ici et retirez celui-ci.</translation>
    </message>
    <message>
        <source>A new pack, to be saved as %1 in %2</source>
        <extracomment>%1 is the pack&apos;s file name (&quot;Cellar Crawl.mzp&quot;), %2 a folder.</extracomment>
        <translation>Un nouveau pack, qui sera enregistré sous %1 dans %2</translation>
    </message>
    <message>
        <source>This pack comes with the game. Saved, your copy %1 in %2 takes its place.</source>
        <extracomment>%1 is the pack&apos;s file name, %2 a folder.</extracomment>
        <translation>Ce pack est fourni avec le jeu. Une fois enregistrée, votre copie %1 dans %2 prend sa place.</translation>
    </message>
    <message>
        <source>Level Pack - %1</source>
        <extracomment>The pack editor&apos;s caption; %1 is the pack&apos;s title.</extracomment>
        <translation>Pack de niveaux - %1</translation>
    </message>
    <message>
        <source>The level in the designer has no file yet. Save it first (File &gt; Save Level), then add it.</source>
        <translation>Le niveau de l’éditeur n’a pas encore de fichier. Enregistrez-le d’abord (Fichier &gt; Enregistrer le niveau), puis ajoutez-le.</translation>
    </message>
    <message>
        <source>Level not added</source>
        <translation>Niveau non ajouté</translation>
    </message>
    <message>
        <source>%1 is not in a levels folder, so a pack cannot name it. Save it with File &gt; Save Level As... (into %2), then add it.</source>
        <extracomment>%1 is the level&apos;s name, %2 the folder levels are saved in.</extracomment>
        <translation>%1 n’est dans aucun dossier de niveaux&#xa0;: un pack ne peut donc pas le nommer. Enregistrez-le avec Fichier &gt; Enregistrer le niveau sous... (dans %2), puis ajoutez-le.</translation>
    </message>
    <message>
        <source>%1 is in this pack already.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 est déjà dans ce pack.</translation>
    </message>
    <message>
        <source>%1 is in neither levels folder, so it cannot be opened.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 n’est dans aucun des dossiers de niveaux&#xa0;: il ne peut donc pas être ouvert.</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Niveau non ouvert</translation>
    </message>
    <message>
        <source>There is no level to play from here on: add a level to the pack first.</source>
        <translation>Il n’y a aucun niveau à jouer à partir d’ici&#xa0;: ajoutez d’abord un niveau au pack.</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Rien à jouer</translation>
    </message>
    <message>
        <source>Please give the pack a title first: its file is named after it.</source>
        <translation>Veuillez d’abord donner un titre au pack&#xa0;: son fichier porte ce nom.</translation>
    </message>
    <message>
        <source>Cannot save without a title</source>
        <translation>Impossible d’enregistrer sans titre</translation>
    </message>
    <message>
        <source>A pack file named %1 already exists. Replace it?</source>
        <translation>Un fichier de pack nommé %1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace Pack?</source>
        <translation>Remplacer le pack&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. L’écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Pack changed on disk</source>
        <translation>Pack modifié sur le disque</translation>
    </message>
    <message>
        <source>The pack %1 could not be saved.</source>
        <extracomment>%1 is the pack&apos;s title; the reason follows on a line of its own.</extracomment>
        <translation>Le pack %1 n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Pack not saved</source>
        <translation>Pack non enregistré</translation>
    </message>
    <message>
        <source>The pack %1 has changes that are not saved. Save them before closing the pack editor?</source>
        <extracomment>%1 is the pack&apos;s title (empty for a new pack without one).</extracomment>
        <translation>Le pack %1 a des modifications non enregistrées. Les enregistrer avant de fermer l’éditeur de packs&#xa0;?</translation>
    </message>
    <message>
        <source>(new)</source>
        <comment>a pack not yet saved</comment>
        <translation>(nouveau)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The pack file %1 cannot be read, so a new pack is opened.</source>
        <extracomment>%1 is a pack&apos;s file name; the reason follows on a line of its own.</extracomment>
        <translation>Le fichier de pack %1 ne peut pas être lu&#xa0;: un nouveau pack est donc ouvert.</translation>
    </message>
    <message>
        <source>Pack not read</source>
        <translation>Pack non lu</translation>
    </message>
    <message>
        <source>Its file: %1 in %2</source>
        <extracomment>Where Save writes the pack: %1 is its file name, %2 a folder.</extracomment>
        <translation>Fichier&#xa0;: %1 dans %2</translation>
    </message>
</context>
<context>
    <name>PlayTestSession</name>
    <message>
        <source>Play-test   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as a play-test from the level designer starts.</extracomment>
        <translation>Partie d’essai   ·   Échap&#xa0;: retour à l’éditeur de niveaux</translation>
    </message>
    <message>
        <source>Pack play-test   ·   N: the next level   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as the pack editor&apos;s play-test starts: N goes on to the pack&apos;s next level.</extracomment>
        <translation>Essai du pack   ·   N&#xa0;: niveau suivant   ·   Échap&#xa0;: retour à l’éditeur</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as typed, without its dashes.</extracomment>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as typed, without their dashes, separated by commas.</extracomment>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>RecordsForm</name>
    <message>
        <source>Level</source>
        <comment>the column of level names in the records</comment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the column of completion times in the records</comment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the column of the days records were set</comment>
        <extracomment>The day and time each record was set.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Levels completed:</source>
        <translation>Niveaux terminés&#xa0;:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <extracomment>Hours, minutes and seconds of play over all levels, pauses not counted.</extracomment>
        <translation>Temps de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>date not kept</source>
        <extracomment>Beside a best time set before the game kept the dates of records.</extracomment>
        <translation>date non conservée</translation>
    </message>
    <message>
        <source>not completed yet</source>
        <translation>pas encore terminé</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Revoir votre meilleure partie de ce niveau</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>the dialog&apos;s title: best times and totals</comment>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Catches:</source>
        <comment>a total of the records</comment>
        <extracomment>How often a ghost caught the player, over all play.</extracomment>
        <translation>Captures&#xa0;:</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Revoir</translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source>No run of this level has been kept yet.</source>
        <translation>Aucune partie de ce niveau n’a encore été gardée.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The level %1 it was recorded on is no longer there.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>Le niveau %1 sur lequel elle a été enregistrée n’existe plus.</translation>
    </message>
    <message>
        <source>The level %1 has changed since the run was recorded, so the run would not play the same on it.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>Le niveau %1 a changé depuis l’enregistrement&#xa0;: la partie ne s’y déroulerait plus de la même façon.</translation>
    </message>
</context>
<context>
    <name>RunFile</name>
    <message>
        <source>It is not a recorded run.</source>
        <translation>Ce n’est pas une partie enregistrée.</translation>
    </message>
    <message>
        <source>It was recorded by a newer version of the game.</source>
        <translation>Elle a été enregistrée par une version plus récente du jeu.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>The file is far larger than any recorded run.</source>
        <translation>Le fichier est bien plus gros que toute partie enregistrée.</translation>
    </message>
</context>
<context>
    <name>SaveLevelForm</name>
    <message>
        <source>This level cannot be saved.</source>
        <translation>Ce niveau ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Niveau trop grand pour être enregistré</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A level name cannot contain / \ : or control characters, nor be . or ..</source>
        <translation>Un nom de niveau ne peut contenir ni les caractères / \ :, ni des caractères de contrôle, ni être . ou ..</translation>
    </message>
    <message>
        <source>A level name cannot contain &lt; &gt; &quot; | ? or *</source>
        <translation>Un nom de niveau ne peut contenir aucun des caractères &lt; &gt; &quot; | ? *</translation>
    </message>
    <message>
        <source>A level name cannot start with a dot: the level would be hidden from the list</source>
        <translation>Un nom de niveau ne peut pas commencer par un point&#xa0;: le niveau serait masqué dans la liste</translation>
    </message>
    <message>
        <source>A level name cannot end with a dot or a space</source>
        <translation>Un nom de niveau ne peut pas se terminer par un point ou un espace</translation>
    </message>
    <message>
        <source>A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9</source>
        <translation>Un nom de niveau ne peut pas être un nom de périphérique&#xa0;: CON, PRN, AUX, NUL, COM1 à COM9 ou LPT1 à LPT9</translation>
    </message>
    <message>
        <source>A level name can be at most %1 letters long (fewer with accents or other scripts); this one is too long for a file name</source>
        <extracomment>%1 is the most bytes a name may take, which is as many letters of A to Z.</extracomment>
        <translation>Un nom de niveau peut compter au plus %1 lettres (moins avec des accents ou d’autres écritures)&#xa0;; celui-ci est trop long pour un nom de fichier</translation>
    </message>
    <message>
        <source>Please type in a file name first</source>
        <translation>Veuillez d’abord saisir un nom de fichier</translation>
    </message>
    <message>
        <source>Cannot save without a file name</source>
        <translation>Impossible d’enregistrer sans nom de fichier</translation>
    </message>
    <message>
        <source>Cannot save with that name</source>
        <translation>Impossible d’enregistrer sous ce nom</translation>
    </message>
    <message>
        <source>A level named %1 already exists. Replace it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Un niveau nommé %1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Erreur - niveau non enregistré&#xa0;!!!</translation>
    </message>
    <message>
        <source>It is in %1, your own levels folder.</source>
        <extracomment>A second line below &quot;Saved ... OK&quot;: %1 is the folder the level was saved in.</extracomment>
        <translation>Il se trouve dans %1, votre dossier de niveaux personnels.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. L’écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Level changed on disk</source>
        <translation>Niveau modifié sur le disque</translation>
    </message>
    <message>
        <source>Please select a file first</source>
        <translation>Veuillez d’abord choisir un fichier</translation>
    </message>
    <message>
        <source>Cannot delete without a file name</source>
        <translation>Impossible de supprimer sans nom de fichier</translation>
    </message>
    <message>
        <source>%1 comes with the game and cannot be deleted. Only the levels you saved yourself can be deleted.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 est fourni avec le jeu et ne peut pas être supprimé. Seuls les niveaux que vous avez enregistrés vous-même peuvent être supprimés.</translation>
    </message>
    <message>
        <source>Level not deleted</source>
        <translation>Niveau non supprimé</translation>
    </message>
    <message>
        <source>Cannot load without a file name</source>
        <translation>Impossible de charger sans nom de fichier</translation>
    </message>
    <message>
        <source>File name : %1</source>
        <extracomment>Above the name box, with the name as typed so far.</extracomment>
        <translation>Nom du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Erreur lors de l’enregistrement de %1</translation>
    </message>
    <message>
        <source>Saved %1 OK</source>
        <extracomment>%1 is the name the level was saved under.</extracomment>
        <translation>%1 a été enregistré.</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <comment>the title after a save</comment>
        <extracomment>The title of the note after a save: %1 is the level&apos;s name.</extracomment>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Save Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Enregistrer le niveau</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the button</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Charger un niveau</translation>
    </message>
    <message>
        <source>Delete Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Supprimer un niveau</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button</comment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the button</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Replace Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Remplacer le niveau&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Supprimer le niveau&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SelectLevelForm</name>
    <message>
        <source>Select a Level</source>
        <translation>Choisir un niveau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Every bone, every maze. Mind the ghosts&apos; eyes!</source>
        <translation>Chaque os, chaque labyrinthe. Gare aux yeux des fantômes&#xa0;!</translation>
    </message>
    <message>
        <source>%1
Best time %2</source>
        <extracomment>A level&apos;s tooltip: %1 is its file name, %2 the player&apos;s best time on it.</extracomment>
        <translation>%1
Meilleur temps %2</translation>
    </message>
    <message>
        <source>Please select a level first!</source>
        <translation>Veuillez d’abord choisir un niveau&#xa0;!</translation>
    </message>
    <message>
        <source>No level selected!!!</source>
        <translation>Aucun niveau choisi&#xa0;!!!</translation>
    </message>
    <message>
        <source>Error occured when attempting to load the level!</source>
        <translation>Une erreur s’est produite lors du chargement du niveau&#xa0;!</translation>
    </message>
    <message>
        <source>Muff Up!!! Level not loaded!</source>
        <translation>Raté&#xa0;!!! Niveau non chargé&#xa0;!</translation>
    </message>
    <message>
        <source>This level has too little room for its bones, ghosts and player, so it cannot be played. Open it in the Level Designer and clear some walls.</source>
        <translation>Ce niveau n’a pas assez de place pour ses os, ses fantômes et le joueur&#xa0;: il ne peut donc pas être joué. Ouvrez-le dans l’éditeur de niveaux et retirez quelques murs.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Niveau trop petit pour être joué</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Revoir votre meilleure partie de ce niveau</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button that starts the level</comment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>best</source>
        <comment>above the best times in the level list</comment>
        <translation>meilleur temps</translation>
    </message>
    <message>
        <source>par</source>
        <comment>above the par times in the level list</comment>
        <translation>objectif</translation>
    </message>
    <message>
        <source>✓</source>
        <comment>beside a level that is done, in the level list</comment>
        <translation>✓</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Click a key, then press the new one. Esc keeps the old one.</source>
        <translation>Cliquez sur une touche, puis appuyez sur la nouvelle. Échap garde l’ancienne.</translation>
    </message>
    <message>
        <source>Press the new key for “%1”. Esc keeps the old one.</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;.</extracomment>
        <translation>Appuyez sur la nouvelle touche pour «&#xa0;%1&#xa0;». Échap garde l’ancienne.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no key in this place</comment>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>No sound can be heard: the SDL sound library is not installed.</source>
        <translation>Aucun son n’est audible&#xa0;: la bibliothèque audio SDL n’est pas installée.</translation>
    </message>
    <message>
        <source>No sound can be heard: no sound device could be opened.</source>
        <translation>Aucun son n’est audible&#xa0;: aucune sortie audio n’a pu être ouverte.</translation>
    </message>
    <message>
        <source>No sound can be heard at volume 0.</source>
        <translation>Aucun son n’est audible au volume 0.</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>a group of settings</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Sounds on (M)</source>
        <translation>&amp;Son activé (M)</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>a group of settings</comment>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>&amp;Full screen (F11)</source>
        <translation>&amp;Plein écran (F11)</translation>
    </message>
    <message>
        <source>&amp;Pause when another program takes the keyboard</source>
        <translation>Pause &amp;automatique quand un autre programme prend le clavier</translation>
    </message>
    <message>
        <source>&amp;Gamepad: the d-pad walks, Start pauses</source>
        <translation>&amp;Manette&#xa0;: la croix fait avancer, Start met en pause</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>a group of settings</comment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>A new language is used from the next start of the game.</source>
        <translation>Une nouvelle langue s’applique au prochain démarrage du jeu.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>a group of settings</comment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>&amp;Default keys</source>
        <translation>Touches par &amp;défaut</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a volume in per cent</comment>
        <extracomment>%1 is the volume, 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;; %2 its key, or &quot;(none)&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No sound can be heard: the sound device was lost.</source>
        <translation>Aucun son n’est audible&#xa0;: la sortie audio a été perdue.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>%1
Cannot be read: %2</source>
        <extracomment>A card&apos;s tooltip: %1 is the level&apos;s file name, %2 why it cannot be read.</extracomment>
        <translation>%1
Illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Choose a maze</source>
        <translation>Choisissez un labyrinthe</translation>
    </message>
    <message>
        <source>There are no mazes yet: File ▸ Level Designer makes one.</source>
        <translation>Il n’y a encore aucun labyrinthe&#xa0;: Fichier ▸ Éditeur de niveaux permet d’en créer un.</translation>
    </message>
    <message>
        <source>Arrow keys and Enter, or a click: play a maze   ·   F1: how to play</source>
        <translation>Flèches et Entrée, ou un clic&#xa0;: jouer un labyrinthe   ·   F1&#xa0;: comment jouer</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is the player&apos;s best time on this level, such as 1:05.3.</extracomment>
        <translation>Meilleur temps %1</translation>
    </message>
    <message>
        <source>%1 by %1 cells</source>
        <extracomment>A level&apos;s size in cells: it is %1 by %1.</extracomment>
        <translation>%1 sur %1 cases</translation>
    </message>
    <message>
        <source>Not completed yet</source>
        <translation>Pas encore terminé</translation>
    </message>
    <message>
        <source>Too small to play</source>
        <translation>Trop petit pour être joué</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a tick, then the best time</comment>
        <extracomment>%1 is a tick, %2 the best time (&quot;Best 1:05.3&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>✓</source>
        <comment>beside the best time of a level that is done</comment>
        <translation>✓</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n of %2 done</source>
        <extracomment>A pack&apos;s heading: %1 is its title, %n how many of its %2 levels have a best time.</extracomment>
        <translation>
            <numerusform>%1 · %n sur %2 terminé</numerusform>
            <numerusform>%1 · %n sur %2 terminés</numerusform>
        </translation>
    </message>
    <message>
        <source>par %1 · beaten</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0; &quot;beaten&quot; once the best time is below it.</extracomment>
        <translation>objectif %1 · battu</translation>
    </message>
    <message>
        <source>par %1</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0.</extracomment>
        <translation>objectif %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Murkhollow 2 needs a graphical desktop, and none was found (DISPLAY is not set).
Start it from a desktop session, or on a machine without one run it under a
virtual display:  xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1
</source>
        <extracomment>%1 is the program&apos;s path as started, such as ./murkhollow.</extracomment>
        <translation>Murkhollow 2 a besoin d’un bureau graphique, et aucun n’a été trouvé (DISPLAY n’est pas défini).
Lancez-le depuis une session de bureau, ou, sur une machine qui n’en a pas, sous un
écran virtuel&#xa0;:  xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1
</translation>
    </message>
</context>
</TS>
