<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Murkhollow 2</source>
        <translation>Über Murkhollow 2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation>Vom Murkhollow-Team </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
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
Rückgabewert:
  0  das Programm endete normal (oder zeigte Hilfe oder Version)
  1  es konnte nicht starten: keine grafische Oberfläche gefunden
  2  die Befehlszeile war falsch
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
        <translation>Murkhollow 2: ein Labyrinthspiel mit eigenem Level-Editor. Sammle jeden Knochen und bleib den Geistern aus den Augen.</translation>
    </message>
    <message>
        <source>Open the level in the level designer.</source>
        <translation>Das Level im Level-Editor öffnen.</translation>
    </message>
    <message>
        <source>A level file (.mzl) to play at once.</source>
        <translation>Eine Level-Datei (.mzl), die sofort gespielt wird.</translation>
    </message>
    <message>
        <source>
Try '%1 --help' for more.
</source>
        <translation>
Mehr mit '%1 --help'.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <translation>Aufruf: %1 [Optionen] [Level]</translation>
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
        <translation>Es kann nur eine Level-Datei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>'%1' is not a file on this computer.</source>
        <translation>'%1' ist keine Datei auf diesem Rechner.</translation>
    </message>
    <message>
        <source>There was an error when attempting to load </source>
        <translation>Beim Laden trat ein Fehler auf: </translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation>Fehler - Level nicht geladen!!!</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>How to play The Murkhollow</source>
        <translation>So spielt man Murkhollow</translation>
    </message>
    <message>
        <source>The aim: The aim of the game is to collect all the bones in the level without any ghost touching you.</source>
        <translation>Das Ziel: Sammle alle Knochen des Levels, ohne dass dich ein Geist berührt.</translation>
    </message>
    <message>
        <source>Controls : Use the arrow keys to move around. Press P to pause and unpause the action</source>
        <translation>Steuerung: Mit den Pfeiltasten bewegst du dich. P hält das Spiel an und setzt es fort</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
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