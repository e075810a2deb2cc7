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
        <translation>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation>Réalisé par l'équipe Murkhollow </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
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
Code de sortie :
  0  le programme s'est terminé normalement (ou a affiché l'aide ou la version)
  1  il n'a pas pu démarrer : aucun bureau graphique trouvé
  2  la ligne de commande était erronée
</translation>
    </message>
    <message>
        <source>
Qt's own options (the same for every Qt program):
  -platform &lt;name&gt;            the window system plugin, such as xcb, wayland or offscreen
  -style &lt;name&gt;               the widget style, such as Fusion
  -reverse                    lays the windows out right to left
  -qwindowgeometry &lt;geometry&gt; the first window's size and place, as 800x600+0+0
  -qwindowtitle &lt;title&gt;       the first window's caption
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of the ghosts' sight.</source>
        <translation>Murkhollow 2 : un jeu de labyrinthe avec son propre éditeur de niveaux. Ramassez chaque os et restez hors de la vue des fantômes.</translation>
    </message>
    <message>
        <source>Open the level in the level designer.</source>
        <translation>Ouvrir le niveau dans l'éditeur de niveaux.</translation>
    </message>
    <message>
        <source>A level file (.mzl) to play at once.</source>
        <translation>Un fichier de niveau (.mzl) à jouer tout de suite.</translation>
    </message>
    <message>
        <source>
Try '%1 --help' for more.
</source>
        <translation>
Essayez « %1 --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <translation>Usage : %1 [options] [niveau]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Only one level file can be opened at a time.</source>
        <translation>Un seul fichier de niveau peut être ouvert à la fois.</translation>
    </message>
    <message>
        <source>'%1' is not a file on this computer.</source>
        <translation>« %1 » n'est pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>There was an error when attempting to load </source>
        <translation>Une erreur est survenue au chargement de </translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation>Erreur - niveau non chargé !!!</translation>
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
        <translation>Le but : ramasser tous les os du niveau sans qu'aucun fantôme ne vous touche.</translation>
    </message>
    <message>
        <source>Controls : Use the arrow keys to move around. Press P to pause and unpause the action</source>
        <translation>Commandes : les flèches pour se déplacer. P met le jeu en pause et le reprend</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Murkhollow 2 needs a graphical desktop, and none was found (DISPLAY is not set).
Start it from a desktop session, or on a machine without one run it under a
virtual display:  xvfb-run -s '-screen 0 1280x800x24' %1
</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>