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
        <extracomment>%1 is the program&apos;s version, such as 2.0.</extracomment>
        <translation>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation>Vom Murkhollow-Team </translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>CellKind</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>player</source>
        <translation>Spielfigur</translation>
    </message>
    <message>
        <source>normal ghost</source>
        <translation>ruhiger Geist</translation>
    </message>
    <message>
        <source>angry ghost</source>
        <translation>wütender Geist</translation>
    </message>
    <message>
        <source>confused ghost</source>
        <translation>verwirrter Geist</translation>
    </message>
    <message>
        <source>alert ghost</source>
        <translation>wachsamer Geist</translation>
    </message>
    <message>
        <source>bone</source>
        <translation>Knochen</translation>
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
  1  es konnte nicht starten: keine grafische Arbeitsumgebung gefunden
  2  die Befehlszeile war falsch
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
Die Optionen von Qt selbst (für jedes Qt-Programm gleich):
  -platform &lt;name&gt;            das Fenstersystem-Plugin, etwa xcb, wayland oder offscreen
  -style &lt;name&gt;               der Widget-Stil, etwa Fusion
  -reverse                    ordnet die Fenster von rechts nach links an
  -qwindowgeometry &lt;geometry&gt; Größe und Lage des ersten Fensters, etwa 800x600+0+0
  -qwindowtitle &lt;title&gt;       der Fenstertitel des ersten Fensters
</translation>
    </message>
    <message>
        <source>Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of the ghosts&apos; sight.</source>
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
Try &apos;%1 --help&apos; for more.
</source>
        <extracomment>Below a mistake on the command line: %1 is the program&apos;s name as started, such as murkhollow.</extracomment>
        <translation>
Mehr dazu mit „%1 --help“.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as started; [options] and [level] stand for what may follow it.</extracomment>
        <translation>Aufruf: %1 [Optionen] [Level]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Du darfst sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>Only one level file can be opened at a time.</source>
        <translation>Es kann nur eine Level-Datei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <extracomment>%1 is the level as given on the command line: a file: URL naming another computer.</extracomment>
        <translation>„%1“ ist keine Datei auf diesem Rechner.</translation>
    </message>
    <message>
        <source>level</source>
        <comment>the name --help gives the level file argument</comment>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>DForm</name>
    <message>
        <source>type %1 has no picture</source>
        <extracomment>Drawn in the picture box: %1 is the number of a wall or floor type that has no picture file.</extracomment>
        <translation>Typ %1 hat kein Bild</translation>
    </message>
    <message>
        <source>Twigfolk 2 Maze Designer</source>
        <translation>Murkhollow 2 Level-Editor</translation>
    </message>
    <message>
        <source>Change Wall Type</source>
        <translation>Wandtyp ändern</translation>
    </message>
    <message>
        <source>Change Floor Type</source>
        <translation>Bodentyp ändern</translation>
    </message>
    <message>
        <source>Co-Ords : 0,0</source>
        <translation>Koord.: 0,0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save Level &amp;As...</source>
        <translation>Level speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Recent Levels</source>
        <translation>&amp;Zuletzt geöffnete Level</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Generate Maze</source>
        <translation>Labyrinth &amp;erzeugen</translation>
    </message>
    <message>
        <source>&amp;Play this maze</source>
        <translation>Dieses Labyrinth s&amp;pielen</translation>
    </message>
    <message>
        <source>Cancel the drag</source>
        <translation>Ziehen abbrechen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Whole Maze</source>
        <translation>&amp;Ganzes Labyrinth</translation>
    </message>
    <message>
        <source>Show &amp;Unreachable Floor</source>
        <translation>&amp;Unerreichbaren Boden zeigen</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The designer&apos;s caption: %1 is the level&apos;s name, %2 the designer&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>This maze has too little floor for its bones, ghosts and player, so it cannot be played. Clear some walls first.</source>
        <translation>Dieses Labyrinth hat zu wenig Boden für seine Knochen, Geister und die Spielfigur und kann daher nicht gespielt werden. Entferne zuerst einige Wände.</translation>
    </message>
    <message>
        <source>Maze too small to play</source>
        <translation>Labyrinth zu klein zum Spielen</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Trotzdem spielen?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Labyrinth prüfen</translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Level zu groß zum Speichern</translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation>Fehler - Level nicht geladen!!!</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Fehler - Level nicht gespeichert!!!</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <extracomment>A recent level in the menu: %1 is its number (the shortcut letter), %2 its name.</extracomment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Restore unsaved work?</source>
        <translation>Ungespeicherte Arbeit wiederherstellen?</translation>
    </message>
    <message>
        <source>Turn walls into floor and floor into walls (T)</source>
        <translation>Wände zu Boden und Boden zu Wänden machen (T)</translation>
    </message>
    <message>
        <source>Draw walls; the right button draws floor (W)</source>
        <translation>Wände zeichnen; die rechte Maustaste zeichnet Boden (W)</translation>
    </message>
    <message>
        <source>Draw floor; the right button draws walls (F)</source>
        <translation>Boden zeichnen; die rechte Maustaste zeichnet Wände (F)</translation>
    </message>
    <message>
        <source>Fill a rectangle with walls; the right button with floor (R)</source>
        <translation>Ein Rechteck mit Wänden füllen; die rechte Maustaste mit Boden (R)</translation>
    </message>
    <message>
        <source>Fill the connected area under the cell with walls; the right button with floor (B)</source>
        <translation>Die zusammenhängende Fläche unter dem Feld mit Wänden füllen; die rechte Maustaste mit Boden (B)</translation>
    </message>
    <message>
        <source>Select a rectangle to cut, copy, delete or flip (S)</source>
        <translation>Ein Rechteck zum Ausschneiden, Kopieren, Löschen oder Spiegeln auswählen (S)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>A&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Co-Ords : -</source>
        <translation>Koord.: -</translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2</source>
        <extracomment>%1,%2 are the column and row of the cell under the pointer.</extracomment>
        <translation>Koord.: %1,%2</translation>
    </message>
    <message>
        <source>Keep unsaved work?</source>
        <translation>Ungespeicherte Arbeit behalten?</translation>
    </message>
    <message numerus="yes">
        <source>Levels larger than %n cells can be edited and play-tested here, but not saved: the level file cannot hold them.</source>
        <extracomment>%n is the largest size a level file holds, in cells across.</extracomment>
        <translation>
            <numerusform>Level, die größer als %n Feld sind, können hier bearbeitet und probegespielt, aber nicht gespeichert werden: Die Level-Datei kann sie nicht aufnehmen.</numerusform>
            <numerusform>Level, die größer als %n Felder sind, können hier bearbeitet und probegespielt, aber nicht gespeichert werden: Die Level-Datei kann sie nicht aufnehmen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Restore it? (Cancel discards it.)</source>
        <extracomment>%Ln is the level&apos;s size in cells (it is %Ln by %Ln), %1 a date and time.</extracomment>
        <translation>
            <numerusform>Der Level-Editor wurde beendet, ohne die Arbeit an einem neuen Level von %Ln mal %Ln Feld zu speichern. Die Kopie wurde am %1 angelegt. Wiederherstellen? (Abbrechen verwirft sie.)</numerusform>
            <numerusform>Der Level-Editor wurde beendet, ohne die Arbeit an einem neuen Level von %Ln mal %Ln Feldern zu speichern. Die Kopie wurde am %1 angelegt. Wiederherstellen? (Abbrechen verwirft sie.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %Ln is the level&apos;s size in cells, %1 a date and time.</extracomment>
        <translation>
            <numerusform>Der Level-Editor wurde außerdem beendet, ohne die Arbeit an einem neuen Level von %Ln mal %Ln Feld zu speichern. Die Kopie wurde am %1 angelegt. Es ist immer nur ein Level geöffnet: Diese Arbeit behalten, damit sie beim nächsten Start des Level-Editors wieder angeboten wird? (Abbrechen verwirft sie.)</numerusform>
            <numerusform>Der Level-Editor wurde außerdem beendet, ohne die Arbeit an einem neuen Level von %Ln mal %Ln Feldern zu speichern. Die Kopie wurde am %1 angelegt. Es ist immer nur ein Level geöffnet: Diese Arbeit behalten, damit sie beim nächsten Start des Level-Editors wieder angeboten wird? (Abbrechen verwirft sie.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Restore it? (Cancel discards it.)</source>
        <extracomment>%1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>Der Level-Editor wurde beendet, ohne die Arbeit an %1 zu speichern, einem Level von %Ln mal %Ln Feld aus %2. Die Kopie wurde am %3 angelegt. Wiederherstellen? (Abbrechen verwirft sie.)</numerusform>
            <numerusform>Der Level-Editor wurde beendet, ohne die Arbeit an %1 zu speichern, einem Level von %Ln mal %Ln Feldern aus %2. Die Kopie wurde am %3 angelegt. Wiederherstellen? (Abbrechen verwirft sie.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>Der Level-Editor wurde außerdem beendet, ohne die Arbeit an %1 zu speichern, einem Level von %Ln mal %Ln Feld aus %2. Die Kopie wurde am %3 angelegt. Es ist immer nur ein Level geöffnet: Diese Arbeit behalten, damit sie beim nächsten Start des Level-Editors wieder angeboten wird? (Abbrechen verwirft sie.)</numerusform>
            <numerusform>Der Level-Editor wurde außerdem beendet, ohne die Arbeit an %1 zu speichern, einem Level von %Ln mal %Ln Feldern aus %2. Die Kopie wurde am %3 angelegt. Es ist immer nur ein Level geöffnet: Diese Arbeit behalten, damit sie beim nächsten Start des Level-Editors wieder angeboten wird? (Abbrechen verwirft sie.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Level &amp;Pictures</source>
        <translation>Level-&amp;Bilder zeigen</translation>
    </message>
    <message>
        <source>Draw each cell with the level&apos;s wall or floor picture, and name the kind of the cell under the pointer</source>
        <translation>Jedes Feld mit dem Wand- oder Bodenbild des Levels zeichnen und die Art des Felds unter dem Mauszeiger nennen</translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2 (%3)</source>
        <extracomment>%1,%2 are a cell&apos;s column and row, %3 the kind of cell it holds (wall, floor, bone ...).</extracomment>
        <translation>Koord.: %1,%2 (%3)</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before closing the designer?</source>
        <translation>Dieses Labyrinth hat Änderungen, die nicht gespeichert sind. Vor dem Schließen des Level-Editors speichern?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before making a new level?</source>
        <translation>Dieses Labyrinth hat Änderungen, die nicht gespeichert sind. Vor dem Anlegen eines neuen Levels speichern?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before loading %1?</source>
        <extracomment>%1 is the name of the level to be loaded.</extracomment>
        <translation>Dieses Labyrinth hat Änderungen, die nicht gespeichert sind. Vor dem Laden von %1 speichern?</translation>
    </message>
    <message>
        <source>Loaded %1 OK</source>
        <extracomment>%1 is the loaded level&apos;s name.</extracomment>
        <translation>%1 wurde geladen.</translation>
    </message>
    <message>
        <source>%1 Loaded OK</source>
        <comment>the title after a load</comment>
        <extracomment>The title of the note after a load: %1 is the level&apos;s name.</extracomment>
        <translation>%1 geladen</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before opening %1?</source>
        <extracomment>%1 is the name of the level to be opened.</extracomment>
        <translation>Dieses Labyrinth hat Änderungen, die nicht gespeichert sind. Vor dem Öffnen von %1 speichern?</translation>
    </message>
    <message>
        <source>There was an error when attempting to load %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Fehler beim Laden von %1</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Fehler beim Speichern von %1</translation>
    </message>
    <message>
        <source>Wall Type</source>
        <comment>the group of the wall picture</comment>
        <translation>Wandtyp</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <comment>the group of the floor picture</comment>
        <translation>Bodentyp</translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Neues Level</translation>
    </message>
    <message>
        <source>&amp;Save Level</source>
        <comment>a menu item</comment>
        <translation>Level &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <comment>a menu item</comment>
        <translation>Level la&amp;den</translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <comment>a menu item</comment>
        <translation>Level &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>the menu</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>the menu</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>the tool bar&apos;s name</comment>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>a drawing tool</comment>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Wall</source>
        <comment>a drawing tool</comment>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Floor</source>
        <comment>a drawing tool</comment>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Block</source>
        <comment>a drawing tool</comment>
        <translation>Block</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>a drawing tool</comment>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>a drawing tool</comment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>a menu item: clears the selected cells</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <comment>a menu item</comment>
        <translation>&amp;Paket...</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language</comment>
        <extracomment>Not shown: the code of the language of this translation, such as de or fr. Where it is en, the dialogs keep the sizes they have in English.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>GForm</name>
    <message>
        <source>Level complete
Your time %1</source>
        <extracomment>%1 is this run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Level geschafft
Deine Zeit %1</translation>
    </message>
    <message>
        <source>Murkhollow 2</source>
        <translation>Murkhollow 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Level Designer</source>
        <translation>&amp;Level-Editor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>File ▸ Start Game to choose a maze</source>
        <translation>Datei ▸ Spiel starten, um ein Labyrinth zu wählen</translation>
    </message>
    <message>
        <source>Some of the game&apos;s pictures are missing or cannot be read in the resource folder
%1

%2

The game goes on without them; reinstalling the game brings them back.</source>
        <extracomment>%1 is the resource folder, %2 the missing pictures, one a line.</extracomment>
        <translation>Einige Bilder des Spiels fehlen im Ressourcenordner oder können dort nicht gelesen werden
%1

%2

Das Spiel läuft ohne sie weiter; eine Neuinstallation des Spiels stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Murkhollow 2 - missing pictures</source>
        <translation>Murkhollow 2 - fehlende Bilder</translation>
    </message>
    <message>
        <source>%1   ·   %2</source>
        <extracomment>The line below the view in full screen: %1 is the window&apos;s caption, %2 the level&apos;s time so far.</extracomment>
        <translation>%1   ·   %2</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Ton aus (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Ton an (M)</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again</source>
        <translation>N oder Eingabe: nächstes Level   ·   R: dieses Level noch einmal</translation>
    </message>
    <message>
        <source>Replay: level complete
Time %1</source>
        <extracomment>%1 is the replayed run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Wiederholung: Level geschafft
Zeit %1</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <extracomment>%1 is the replay&apos;s speed: 1, 2 or 4 times.</extracomment>
        <translation>Wiederholung %1×</translation>
    </message>
    <message>
        <source>%1   ·   P: pause   ·   T: one tick   ·   1, 2, 4: speed   ·   Esc: stop</source>
        <extracomment>%1 is &quot;Replay paused&quot; or the replay&apos;s speed (&quot;Replay 2x&quot;).</extracomment>
        <translation>%1   ·   P: Pause   ·   T: ein Takt   ·   1, 2, 4: Tempo   ·   Esc: beenden</translation>
    </message>
    <message>
        <source>This run cannot be watched.
%1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Dieser Lauf kann nicht angesehen werden.
%1</translation>
    </message>
    <message>
        <source>Run not watched</source>
        <translation>Lauf nicht angesehen</translation>
    </message>
    <message>
        <source>The level has too little room for its bones, ghosts and player.</source>
        <translation>Das Level hat zu wenig Platz für seine Knochen, Geister und die Spielfigur.</translation>
    </message>
    <message>
        <source>The run did not play back as it was recorded, so it was stopped. The game&apos;s rules may have changed since it was recorded.</source>
        <translation>Der Lauf ist anders abgelaufen als aufgezeichnet und wurde deshalb beendet. Vielleicht haben sich die Spielregeln seit der Aufzeichnung geändert.</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again   ·   V: watch your best run</source>
        <translation>N oder Eingabe: nächstes Level   ·   R: dieses Level noch einmal   ·   V: deinen besten Lauf ansehen</translation>
    </message>
    <message numerus="yes">
        <source>Murkhollow 2 - %n bones left to collect</source>
        <extracomment>The window&apos;s caption while a level is played. The English keeps no singular (&quot;1 bones&quot;).</extracomment>
        <translation>
            <numerusform>Murkhollow 2 - noch %n Knochen einzusammeln</numerusform>
            <numerusform>Murkhollow 2 - noch %n Knochen einzusammeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>missing pictures</comment>
        <extracomment>Below the first ten missing pictures: %n is how many more are missing.</extracomment>
        <translation>
            <numerusform>… und %n weiteres</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>Best&amp;zeiten…</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>So &amp;spielt man</translation>
    </message>
    <message>
        <source>No sound: SDL2 is missing (M)</source>
        <extracomment>Shown for a moment when M switches sound on; SDL2 is the sound library, M the key.</extracomment>
        <translation>Kein Ton: SDL2 fehlt (M)</translation>
    </message>
    <message>
        <source>No sound device (M)</source>
        <extracomment>Shown for a moment when M switches sound on but no sound card or server can be used; M is the key.</extracomment>
        <translation>Kein Audiogerät (M)</translation>
    </message>
    <message>
        <source>No sound: the SDL2 library is missing, so the game plays silently</source>
        <translation>Kein Ton: Die Bibliothek SDL2 fehlt, das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>No sound device found: the game plays silently</source>
        <translation>Kein Audiogerät gefunden: Das Spiel läuft ohne Ton</translation>
    </message>
    <message>
        <source>The sound device was lost: the game plays on silently</source>
        <translation>Das Audiogerät ging verloren: Das Spiel läuft ohne Ton weiter</translation>
    </message>
    <message>
        <source>Esc or a click: all the mazes</source>
        <translation>Esc oder ein Klick: alle Labyrinthe</translation>
    </message>
    <message>
        <source>The whole maze   ·   Tab or Esc: back   ·   P: play on</source>
        <translation>Ganzes Labyrinth   ·   Tab oder Esc: zurück   ·   P: weiterspielen</translation>
    </message>
    <message>
        <source>Every level of %1 is done.</source>
        <extracomment>The first line of the summary after the last level of a pack: %1 the pack&apos;s title.</extracomment>
        <translation>Alle Level von „%1“ sind geschafft.</translation>
    </message>
    <message>
        <source>%1: best %2</source>
        <extracomment>A level of the pack summary: its name and the player&apos;s best time; the level has no par.</extracomment>
        <translation>%1: Bestzeit %2</translation>
    </message>
    <message>
        <source>%1: best %2, par %3</source>
        <extracomment>A level of the pack summary: its name, the player&apos;s best time and the level&apos;s par.</extracomment>
        <translation>%1: Bestzeit %2, Par %3</translation>
    </message>
    <message>
        <source>Par %1 · beaten!</source>
        <extracomment>On the result, below the time: the level&apos;s target time, which this run took less than.</extracomment>
        <translation>Par %1 · unterboten!</translation>
    </message>
    <message>
        <source>Par %1</source>
        <extracomment>On the result, below the time: the level&apos;s target time (ParTime), not beaten this time.</extracomment>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2 · a new best!</source>
        <extracomment>%1 is this run&apos;s time, %2 the best time on the level, which this run has just set.</extracomment>
        <translation>Level geschafft
Deine Zeit %1 · Bestzeit %2 · neue Bestzeit!</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2</source>
        <extracomment>%1 is this run&apos;s time, %2 the player&apos;s best time on the level.</extracomment>
        <translation>Level geschafft
Deine Zeit %1 · Bestzeit %2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Wiederholung angehalten</translation>
    </message>
    <message>
        <source>Replay stopped</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Wiederholung beendet</translation>
    </message>
    <message>
        <source>Pack complete</source>
        <comment>a pack is a set of levels played in order</comment>
        <translation>Paket geschafft</translation>
    </message>
    <message>
        <source>N or Enter: the pack&apos;s next level   ·   R: this level again
Esc: back to the designer</source>
        <translation>N oder Eingabe: nächstes Level des Pakets   ·   R: dieses Level noch einmal
Esc: zurück zum Level-Editor</translation>
    </message>
    <message>
        <source>The pack&apos;s last level   ·   R: this level again
N, Enter or Esc: back to the designer</source>
        <translation>Das letzte Level des Pakets   ·   R: dieses Level noch einmal
N, Eingabe oder Esc: zurück zum Level-Editor</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 kann nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Level not loaded</source>
        <translation>Level nicht geladen</translation>
    </message>
    <message>
        <source>%1 has too little room for its bones, ghosts and player, so it cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 hat zu wenig Platz für seine Knochen, Geister und den Spieler und kann daher nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Level zu klein zum Spielen</translation>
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
        <translation>Steuerung: Mit den Pfeiltasten bewegst du dich. P hält das Spiel an und setzt es fort.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <comment>the title of the page</comment>
        <translation>So spielt man</translation>
    </message>
    <message>
        <source>The goal</source>
        <comment>How to play: a heading</comment>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <source>Collect every bone in the maze. The last bone completes the level, and your time is kept.</source>
        <translation>Sammle jeden Knochen im Labyrinth. Mit dem letzten Knochen ist das Level geschafft, und deine Zeit wird festgehalten.</translation>
    </message>
    <message>
        <source>Walking</source>
        <comment>How to play: a heading</comment>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>An arrow key (or W, A, S, D) first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Eine Pfeiltaste (oder W, A, S, D) dreht dich zuerst in ihre Richtung; drückst du sie noch einmal, läufst du ein Feld weit. Hältst du sie gedrückt, läufst du weiter.</translation>
    </message>
    <message>
        <source>The ghosts</source>
        <comment>How to play: a heading</comment>
        <translation>Die Geister</translation>
    </message>
    <message>
        <source>A ghost sees straight ahead, six cells at most. Only walls block its sight: bones and other ghosts do not. Its colour tells its mood:</source>
        <translation>Ein Geist sieht nur geradeaus, höchstens sechs Felder weit. Nur Wände versperren ihm die Sicht, Knochen und andere Geister nicht. Seine Farbe zeigt seine Stimmung:</translation>
    </message>
    <message>
        <source>Normal: just placed, it drifts your way now and then.</source>
        <translation>Ruhig: Gerade erst aufgetaucht, treibt er ab und zu auf dich zu.</translation>
    </message>
    <message>
        <source>Alert: it has seen you and comes straight on.</source>
        <translation>Wachsam: Er hat dich gesehen und kommt geradewegs auf dich zu.</translation>
    </message>
    <message>
        <source>Angry: it hunts you down the corridors.</source>
        <translation>Wütend: Er jagt dich durch die Gänge.</translation>
    </message>
    <message>
        <source>Confused: it ran into a wall, and comes your way less often.</source>
        <translation>Verwirrt: Er ist gegen eine Wand gestoßen und kommt seltener auf dich zu.</translation>
    </message>
    <message>
        <source>Caught</source>
        <comment>How to play: the heading of what a ghost&apos;s catch does</comment>
        <translation>Erwischt</translation>
    </message>
    <message>
        <source>A catch does not end the game: the level is laid out afresh, with every bone back in the maze, and play goes on.</source>
        <translation>Wirst du erwischt, ist das Spiel nicht vorbei: Das Level wird neu aufgebaut, alle Knochen liegen wieder im Labyrinth, und es geht weiter.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>How to play: the heading of the list of keys</comment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Arrow keys or W, A, S, D</source>
        <translation>Pfeiltasten oder W, A, S, D</translation>
    </message>
    <message>
        <source>turn, then walk</source>
        <translation>drehen, dann laufen</translation>
    </message>
    <message>
        <source>pause, and go on</source>
        <translation>anhalten und fortsetzen</translation>
    </message>
    <message>
        <source>the whole maze at a glance, and back</source>
        <translation>das ganze Labyrinth auf einen Blick und zurück</translation>
    </message>
    <message>
        <source>N or Enter</source>
        <translation>N oder Eingabe</translation>
    </message>
    <message>
        <source>after a level: the next level</source>
        <translation>nach einem Level: das nächste Level</translation>
    </message>
    <message>
        <source>after a level: the same level again</source>
        <translation>nach einem Level: dasselbe Level noch einmal</translation>
    </message>
    <message>
        <source>after a level: watch your best run</source>
        <translation>nach einem Level: deinen besten Lauf ansehen</translation>
    </message>
    <message>
        <source>after a level: all the mazes</source>
        <translation>nach einem Level: alle Labyrinthe</translation>
    </message>
    <message>
        <source>sound off and on</source>
        <translation>Ton aus und an</translation>
    </message>
    <message>
        <source>full screen or a window</source>
        <translation>Vollbild oder Fenster</translation>
    </message>
    <message>
        <source>quit</source>
        <comment>How to play: what the key to quit does</comment>
        <translation>beenden</translation>
    </message>
    <message>
        <source>how to play: this page</source>
        <translation>So spielt man: diese Seite</translation>
    </message>
    <message>
        <source>Enter, Escape or a click closes this page.</source>
        <translation>Eingabe, Esc oder ein Klick schließt diese Seite.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, such as &quot;P or Pause&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>A walking key first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Eine Lauftaste dreht dich zuerst in ihre Richtung; drück sie noch einmal, um ein Feld weiterzugehen. Halte sie gedrückt, um weiterzulaufen.</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is taken by the window: keys held with Ctrl or Alt belong to its menus and commands, such as Ctrl+Q to quit.</source>
        <extracomment>%1 is a key with Ctrl, Alt or Meta held, such as Ctrl+K.</extracomment>
        <translation>%1 ist vom Fenster belegt: Tasten mit Strg oder Alt gehören zu seinen Menüs und Befehlen, etwa Strg+Q zum Beenden.</translation>
    </message>
    <message>
        <source>This key cannot be told apart from others, so it cannot be used.</source>
        <translation>Diese Taste lässt sich nicht von anderen unterscheiden und kann daher nicht verwendet werden.</translation>
    </message>
    <message>
        <source>%1 cannot be used alone.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 kann nicht allein verwendet werden.</translation>
    </message>
    <message>
        <source>M is taken by the window: it switches the sound off and on.</source>
        <translation>M ist vom Fenster belegt: Damit wird der Ton aus- und eingeschaltet.</translation>
    </message>
    <message>
        <source>F11 is taken by the window: it switches between full screen and a window.</source>
        <translation>F11 ist vom Fenster belegt: Damit wird zwischen Vollbild und Fenster umgeschaltet.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: after a completed level it starts the next one.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 ist vom Fenster belegt: Nach einem geschafften Level startet damit das nächste.</translation>
    </message>
    <message>
        <source>R is taken by the window: after a completed level it starts the same one again.</source>
        <translation>R ist vom Fenster belegt: Nach einem geschafften Level startet damit dasselbe noch einmal.</translation>
    </message>
    <message>
        <source>V is taken by the window: after a completed level it plays your best run again.</source>
        <translation>V ist vom Fenster belegt: Nach einem geschafften Level wird damit dein bester Lauf noch einmal abgespielt.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it stops a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 ist vom Fenster belegt: Damit wird eine Wiederholung beendet.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it plays a replay one tick at a time.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 ist vom Fenster belegt: Damit läuft eine Wiederholung Takt für Takt.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it sets the speed of a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 ist vom Fenster belegt: Damit wird das Tempo einer Wiederholung eingestellt.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it pauses and resumes a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 ist vom Fenster belegt: Damit wird eine Wiederholung angehalten und fortgesetzt.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it shows the whole maze.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 ist vom Fenster belegt: Damit wird das ganze Labyrinth gezeigt.</translation>
    </message>
    <message>
        <source>%1 is already a key for “%2”.</source>
        <extracomment>%1 is a key&apos;s name, %2 an action such as &quot;Walk up&quot;.</extracomment>
        <translation>%1 ist schon eine Taste für „%2“.</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>the game&apos;s action: pause and resume</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Walk up</source>
        <comment>the game&apos;s action</comment>
        <translation>Nach oben laufen</translation>
    </message>
    <message>
        <source>Walk right</source>
        <comment>the game&apos;s action</comment>
        <translation>Nach rechts laufen</translation>
    </message>
    <message>
        <source>Walk down</source>
        <comment>the game&apos;s action</comment>
        <translation>Nach unten laufen</translation>
    </message>
    <message>
        <source>Walk left</source>
        <comment>the game&apos;s action</comment>
        <translation>Nach links laufen</translation>
    </message>
</context>
<context>
    <name>LevelChecks</name>
    <message>
        <source>The floor is split into %1 parts that do not connect: a bone or the player could be placed where it cannot be reached.</source>
        <extracomment>%1 is how many parts the floor falls into (2 or more).</extracomment>
        <translation>Der Boden ist in %1 Teile geteilt, die nicht verbunden sind: Ein Knochen oder die Spielfigur könnte an einer unerreichbaren Stelle platziert werden.</translation>
    </message>
    <message>
        <source>There are %1 floor cells but the bones, ghosts and player need %2: the level cannot be played.</source>
        <extracomment>%1 is the number of floor cells the objects may stand on, %2 how many the level&apos;s objects need.</extracomment>
        <translation>Es gibt %1 Bodenfelder, aber Knochen, Geister und Spielfigur brauchen %2: Das Level kann nicht gespielt werden.</translation>
    </message>
    <message>
        <source>The maze is open at its unseen edge: the player can walk out of the shown maze into cell %1,%2. Close it with a wall on the last shown row or column.</source>
        <extracomment>%1,%2 are the column and row of the cell outside the shown maze.</extracomment>
        <translation>Das Labyrinth ist an seinem unsichtbaren Rand offen: Die Spielfigur kann aus dem gezeigten Labyrinth in das Feld %1,%2 hinauslaufen. Schließe es mit einer Wand in der letzten gezeigten Zeile oder Spalte.</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Trotzdem spielen?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Labyrinth prüfen</translation>
    </message>
</context>
<context>
    <name>LevelFactsPanel</name>
    <message>
        <source>A floor cell counts as seen when a ghost on another floor cell in its row or column, at most six cells away with no wall between, could look its way. Only a floor cell walled in on all four sides is hidden from every ghost.</source>
        <translation>Ein Bodenfeld gilt als gesehen, wenn ein Geist auf einem anderen Bodenfeld in seiner Zeile oder Spalte, höchstens sechs Felder entfernt und ohne Wand dazwischen, in seine Richtung blicken könnte. Nur ein Bodenfeld, das auf allen vier Seiten ummauert ist, bleibt jedem Geist verborgen.</translation>
    </message>
    <message>
        <source>A dead end runs from a cell with one way out, along the corridor behind it, to the first cell with three or more ways. A ghost there leaves the player no way past.</source>
        <translation>Eine Sackgasse reicht von einem Feld mit nur einem Ausgang den Gang entlang bis zum ersten Feld mit drei oder mehr Wegen. Ein Geist darin lässt die Spielfigur nicht vorbei.</translation>
    </message>
    <message numerus="yes">
        <source>Bones: %n</source>
        <extracomment>How many bones a level start places in this level.</extracomment>
        <translation>
            <numerusform>Knochen: %n</numerusform>
            <numerusform>Knochen: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ghosts: %n</source>
        <extracomment>How many ghosts a level start places in this level.</extracomment>
        <translation>
            <numerusform>Geister: %n</numerusform>
            <numerusform>Geister: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No floor for a ghost to see</source>
        <translation>Kein Boden, den ein Geist sehen könnte</translation>
    </message>
    <message>
        <source>Ghosts can see %1&#xa0;% of the floor</source>
        <extracomment>%1 is a whole number of per cent; the space before % does not break.</extracomment>
        <translation>Geister sehen %1&#xa0;% des Bodens</translation>
    </message>
    <message>
        <source>No dead end</source>
        <translation>Keine Sackgasse</translation>
    </message>
    <message>
        <source>Longest dead end: one cell, at %1,%2</source>
        <extracomment>%1,%2 are the column and row of the dead end&apos;s closed end.</extracomment>
        <translation>Längste Sackgasse: ein Feld, bei %1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Longest dead end: %n cells, ending at %1,%2</source>
        <extracomment>%n is the dead end&apos;s length in cells; %1,%2 the column and row of its closed end.</extracomment>
        <translation>
            <numerusform>Längste Sackgasse: %n Feld, endet bei %1,%2</numerusform>
            <numerusform>Längste Sackgasse: %n Felder, endet bei %1,%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level Facts</source>
        <comment>the group of facts about the level</comment>
        <translation>Level-Fakten</translation>
    </message>
    <message>
        <source>How many cells a ghost sees ahead, up to six, until a wall: the mean over every floor cell and each way a ghost there could face. Open halls and long straight corridors let the ghosts see far.</source>
        <translation>Wie viele Felder ein Geist vor sich sieht, höchstens sechs, bis zur nächsten Wand: der Mittelwert über alle Bodenfelder und jede Richtung, in die ein Geist dort schauen kann. In offenen Hallen und langen geraden Gängen sehen die Geister weit.</translation>
    </message>
    <message>
        <source>The time the shortest walk that collects every bone takes at eight steps a second, over fifteen fixed placements of the bones and the player; the game shows it as the level&apos;s par.</source>
        <translation>Die Zeit, die der kürzeste Weg zu allen Knochen bei acht Schritten pro Sekunde braucht, über fünfzehn feste Verteilungen der Knochen und der Spielfigur; das Spiel zeigt sie als Par des Levels.</translation>
    </message>
    <message>
        <source>Par time: working it out…</source>
        <translation>Par: wird berechnet …</translation>
    </message>
    <message>
        <source>Par time: %1</source>
        <extracomment>%1 is the level&apos;s par time, such as 0:42.0.</extracomment>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>No par time: the level has no room to play, or a bone it cannot reach</source>
        <translation>Kein Par: Das Level hat keinen Platz zum Spielen oder einen Knochen, der nicht erreichbar ist</translation>
    </message>
    <message>
        <source>A ghost sees %1 cells ahead on average</source>
        <extracomment>%1 is a number of cells with one decimal, such as 2.5.</extracomment>
        <translation>Ein Geist sieht im Mittel %1 Felder weit</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The folder for level files does not exist.</source>
        <translation>Der Ordner für Level-Dateien existiert nicht.</translation>
    </message>
    <message>
        <source>It is not a level file.</source>
        <translation>Es ist keine Level-Datei.</translation>
    </message>
    <message>
        <source>The file is shorter than its level size needs.</source>
        <translation>Die Datei ist kürzer, als es ihre Level-Größe erfordert.</translation>
    </message>
    <message>
        <source>The level is larger than 180 cells, which the file format cannot hold.</source>
        <translation>Das Level ist größer als 180 Felder, was das Dateiformat nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation>Es fehlt die Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <source>There is no permission to write the file.</source>
        <translation>Es fehlt die Berechtigung, die Datei zu schreiben.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>Der Datenträger hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>There is no level to save.</source>
        <translation>Es gibt kein Level zum Speichern.</translation>
    </message>
    <message>
        <source>The file may be written, but the folder it is in may not.</source>
        <translation>Die Datei darf geschrieben werden, ihr Ordner aber nicht.</translation>
    </message>
    <message>
        <source>The folder lets only the file&apos;s owner replace it.</source>
        <translation>Der Ordner erlaubt nur dem Eigentümer der Datei, sie zu ersetzen.</translation>
    </message>
    <message>
        <source>The name is a link made by another user, which is not followed.</source>
        <translation>Der Name ist eine Verknüpfung eines anderen Benutzers; ihr wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The disk is read-only: nothing on it can be changed.</source>
        <translation>Der Datenträger ist schreibgeschützt: Auf ihm lässt sich nichts ändern.</translation>
    </message>
    <message>
        <source>There is no permission to add a file to the folder.</source>
        <translation>Es fehlt die Berechtigung, dem Ordner eine Datei hinzuzufügen.</translation>
    </message>
    <message>
        <source>The name is a link to a file of another user, which a save does not write through.</source>
        <translation>Der Name ist eine Verknüpfung auf die Datei eines anderen Benutzers; über sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Another save of this file is still under way. Try again when it ends.</source>
        <translation>Diese Datei wird gerade noch anderweitig gespeichert. Versuche es erneut, wenn das abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>LevelFolders</name>
    <message>
        <source>The last save of %1 was cut short and left the file half written. The level is back as it was before that save.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Das letzte Speichern von %1 wurde abgebrochen und hat die Datei halb geschrieben zurückgelassen. Das Level ist wieder so, wie es vor diesem Speichern war.</translation>
    </message>
    <message>
        <source>Level put back</source>
        <translation>Level wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>LevelPacks</name>
    <message>
        <source>Levels of your own, and any level no pack names.</source>
        <translation>Deine eigenen Level und jedes Level, das zu keinem Paket gehört.</translation>
    </message>
    <message>
        <source>My levels</source>
        <comment>the title of the pack of the player&apos;s own levels</comment>
        <translation>Meine Level</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
</context>
<context>
    <name>NewLevelForm</name>
    <message>
        <source>Size of level :</source>
        <translation>Level-Größe:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Illegal maze size entered, please choose an integer between 10 and 200</source>
        <translation>Ungültige Labyrinthgröße eingegeben, bitte eine ganze Zahl zwischen 10 und 200 wählen</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>Muff Up!</source>
        <comment>a playful title for a mistake: oops</comment>
        <translation>Vermasselt!</translation>
    </message>
</context>
<context>
    <name>PackForm</name>
    <message>
        <source>Level Pack</source>
        <translation>Level-Paket</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;Levels, in playing order (drag to reorder):</source>
        <translation>&amp;Level in Spielreihenfolge (zum Umordnen ziehen):</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Add &amp;Current Level</source>
        <translation>&amp;Aktuelles Level hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <comment>remove the level from the pack</comment>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>open the level in the designer</comment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Play (F5)</source>
        <comment>play the pack from the selected level</comment>
        <translation>S&amp;pielen (F5)</translation>
    </message>
    <message>
        <source>Level name:</source>
        <translation>Levelname:</translation>
    </message>
    <message>
        <source>&amp;About the level:</source>
        <translation>&amp;Über das Level:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close the pack editor</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>save the pack</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A level the pack names that neither levels folder holds; %1 is its name.</extracomment>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>Neither levels folder holds this level: the pack keeps its place, and the game leaves it out until it is there.</source>
        <translation>Keiner der Level-Ordner enthält dieses Level: Das Paket behält seinen Platz, und das Spiel lässt es weg, bis es da ist.</translation>
    </message>
    <message>
        <source>This level comes with the game: its name cannot be changed.</source>
        <translation>Dieses Level gehört zum Spiel: Sein Name kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>A level&apos;s name is its file&apos;s. To rename it, open it, save it under the new name (File &gt; Save Level As...), add that here and remove this one.</source>
        <translation>Ein Level heißt wie seine Datei. Zum Umbenennen öffne es, speichere es unter dem neuen Namen (Datei &gt; Level speichern unter...), füge das hier hinzu und entferne dieses.</translation>
    </message>
    <message>
        <source>A new pack, to be saved as %1 in %2</source>
        <extracomment>%1 is the pack&apos;s file name (&quot;Cellar Crawl.mzp&quot;), %2 a folder.</extracomment>
        <translation>Ein neues Paket, es wird als %1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>This pack comes with the game. Saved, your copy %1 in %2 takes its place.</source>
        <extracomment>%1 is the pack&apos;s file name, %2 a folder.</extracomment>
        <translation>Dieses Paket gehört zum Spiel. Gespeichert tritt deine Kopie %1 in %2 an seine Stelle.</translation>
    </message>
    <message>
        <source>Level Pack - %1</source>
        <extracomment>The pack editor&apos;s caption; %1 is the pack&apos;s title.</extracomment>
        <translation>Level-Paket - %1</translation>
    </message>
    <message>
        <source>The level in the designer has no file yet. Save it first (File &gt; Save Level), then add it.</source>
        <translation>Das Level im Level-Editor hat noch keine Datei. Speichere es zuerst (Datei &gt; Level speichern) und füge es dann hinzu.</translation>
    </message>
    <message>
        <source>Level not added</source>
        <translation>Level nicht hinzugefügt</translation>
    </message>
    <message>
        <source>%1 is not in a levels folder, so a pack cannot name it. Save it with File &gt; Save Level As... (into %2), then add it.</source>
        <extracomment>%1 is the level&apos;s name, %2 the folder levels are saved in.</extracomment>
        <translation>%1 liegt in keinem Level-Ordner, daher kann ein Paket es nicht aufführen. Speichere es mit Datei &gt; Level speichern unter... (in %2) und füge es dann hinzu.</translation>
    </message>
    <message>
        <source>%1 is in this pack already.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 ist schon in diesem Paket.</translation>
    </message>
    <message>
        <source>%1 is in neither levels folder, so it cannot be opened.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 liegt in keinem der Level-Ordner und kann daher nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Level nicht geöffnet</translation>
    </message>
    <message>
        <source>There is no level to play from here on: add a level to the pack first.</source>
        <translation>Ab hier gibt es kein Level zu spielen: Füge dem Paket zuerst ein Level hinzu.</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Nichts zu spielen</translation>
    </message>
    <message>
        <source>Please give the pack a title first: its file is named after it.</source>
        <translation>Gib dem Paket bitte zuerst einen Titel: Seine Datei wird danach benannt.</translation>
    </message>
    <message>
        <source>Cannot save without a title</source>
        <translation>Ohne Titel kein Speichern</translation>
    </message>
    <message>
        <source>A pack file named %1 already exists. Replace it?</source>
        <translation>Eine Paketdatei namens %1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace Pack?</source>
        <translation>Paket ersetzen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Pack changed on disk</source>
        <translation>Paket auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>The pack %1 could not be saved.</source>
        <extracomment>%1 is the pack&apos;s title; the reason follows on a line of its own.</extracomment>
        <translation>Das Paket %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Pack not saved</source>
        <translation>Paket nicht gespeichert</translation>
    </message>
    <message>
        <source>The pack %1 has changes that are not saved. Save them before closing the pack editor?</source>
        <extracomment>%1 is the pack&apos;s title (empty for a new pack without one).</extracomment>
        <translation>Das Paket %1 hat ungespeicherte Änderungen. Vor dem Schließen des Paket-Editors speichern?</translation>
    </message>
    <message>
        <source>(new)</source>
        <comment>a pack not yet saved</comment>
        <translation>(neu)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The pack file %1 cannot be read, so a new pack is opened.</source>
        <extracomment>%1 is a pack&apos;s file name; the reason follows on a line of its own.</extracomment>
        <translation>Die Paketdatei %1 kann nicht gelesen werden, daher wird ein neues Paket geöffnet.</translation>
    </message>
    <message>
        <source>Pack not read</source>
        <translation>Paket nicht gelesen</translation>
    </message>
    <message>
        <source>Its file: %1 in %2</source>
        <extracomment>Where Save writes the pack: %1 is its file name, %2 a folder.</extracomment>
        <translation>Datei: %1 in %2</translation>
    </message>
</context>
<context>
    <name>PlayTestSession</name>
    <message>
        <source>Play-test   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as a play-test from the level designer starts.</extracomment>
        <translation>Probespiel   ·   Esc: zurück zum Level-Editor</translation>
    </message>
    <message>
        <source>Pack play-test   ·   N: the next level   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as the pack editor&apos;s play-test starts: N goes on to the pack&apos;s next level.</extracomment>
        <translation>Probespiel des Pakets   ·   N: nächstes Level   ·   Esc: zurück zum Level-Editor</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Hilfe zu den Optionen der Befehlszeile zeigen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Hilfe samt den Optionen von Qt zeigen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Die Version zeigen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as typed, without its dashes.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as typed, without their dashes, separated by commas.</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>RecordsForm</name>
    <message>
        <source>Level</source>
        <comment>the column of level names in the records</comment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the column of completion times in the records</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the column of the days records were set</comment>
        <extracomment>The day and time each record was set.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Levels completed:</source>
        <translation>Geschaffte Level:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <extracomment>Hours, minutes and seconds of play over all levels, pauses not counted.</extracomment>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>date not kept</source>
        <extracomment>Beside a best time set before the game kept the dates of records.</extracomment>
        <translation>ohne Datum</translation>
    </message>
    <message>
        <source>not completed yet</source>
        <translation>noch nicht geschafft</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Deinen besten Lauf in diesem Level ansehen</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>the dialog&apos;s title: best times and totals</comment>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Catches:</source>
        <comment>a total of the records</comment>
        <extracomment>How often a ghost caught the player, over all play.</extracomment>
        <translation>Mal erwischt:</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Ansehen</translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source>No run of this level has been kept yet.</source>
        <translation>Von diesem Level ist noch kein Lauf gespeichert.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The level %1 it was recorded on is no longer there.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>Das Level %1, auf dem er aufgezeichnet wurde, gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The level %1 has changed since the run was recorded, so the run would not play the same on it.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>Das Level %1 hat sich seit der Aufzeichnung geändert, deshalb liefe der Lauf darauf anders ab.</translation>
    </message>
</context>
<context>
    <name>RunFile</name>
    <message>
        <source>It is not a recorded run.</source>
        <translation>Es ist kein aufgezeichneter Lauf.</translation>
    </message>
    <message>
        <source>It was recorded by a newer version of the game.</source>
        <translation>Er wurde von einer neueren Version des Spiels aufgezeichnet.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The file is far larger than any recorded run.</source>
        <translation>Die Datei ist weit größer als jeder aufgezeichnete Lauf.</translation>
    </message>
</context>
<context>
    <name>SaveLevelForm</name>
    <message>
        <source>This level cannot be saved.</source>
        <translation>Dieses Level kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Level zu groß zum Speichern</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A level name cannot contain / \ : or control characters, nor be . or ..</source>
        <translation>Ein Level-Name darf weder / \ : noch Steuerzeichen enthalten und nicht . oder .. sein</translation>
    </message>
    <message>
        <source>A level name cannot contain &lt; &gt; &quot; | ? or *</source>
        <translation>Ein Level-Name darf keines der Zeichen &lt; &gt; &quot; | ? * enthalten</translation>
    </message>
    <message>
        <source>A level name cannot start with a dot: the level would be hidden from the list</source>
        <translation>Ein Level-Name darf nicht mit einem Punkt beginnen: Das Level wäre in der Liste nicht zu sehen</translation>
    </message>
    <message>
        <source>A level name cannot end with a dot or a space</source>
        <translation>Ein Level-Name darf nicht auf einen Punkt oder ein Leerzeichen enden</translation>
    </message>
    <message>
        <source>A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9</source>
        <translation>Ein Level-Name darf kein Gerätename sein: CON, PRN, AUX, NUL, COM1 bis COM9 oder LPT1 bis LPT9</translation>
    </message>
    <message>
        <source>A level name can be at most %1 letters long (fewer with accents or other scripts); this one is too long for a file name</source>
        <extracomment>%1 is the most bytes a name may take, which is as many letters of A to Z.</extracomment>
        <translation>Ein Level-Name darf höchstens %1 Zeichen lang sein (weniger mit Akzenten oder anderen Schriften); dieser ist für einen Dateinamen zu lang</translation>
    </message>
    <message>
        <source>Please type in a file name first</source>
        <translation>Bitte zuerst einen Dateinamen eingeben</translation>
    </message>
    <message>
        <source>Cannot save without a file name</source>
        <translation>Speichern ohne Dateinamen nicht möglich</translation>
    </message>
    <message>
        <source>Cannot save with that name</source>
        <translation>Speichern unter diesem Namen nicht möglich</translation>
    </message>
    <message>
        <source>A level named %1 already exists. Replace it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Ein Level namens %1 gibt es bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Fehler - Level nicht gespeichert!!!</translation>
    </message>
    <message>
        <source>It is in %1, your own levels folder.</source>
        <extracomment>A second line below &quot;Saved ... OK&quot;: %1 is the folder the level was saved in.</extracomment>
        <translation>Es liegt in %1, deinem eigenen Level-Ordner.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Level changed on disk</source>
        <translation>Level auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>Please select a file first</source>
        <translation>Bitte zuerst eine Datei auswählen</translation>
    </message>
    <message>
        <source>Cannot delete without a file name</source>
        <translation>Löschen ohne Dateinamen nicht möglich</translation>
    </message>
    <message>
        <source>%1 comes with the game and cannot be deleted. Only the levels you saved yourself can be deleted.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 gehört zum Spiel und kann nicht gelöscht werden. Nur Level, die du selbst gespeichert hast, können gelöscht werden.</translation>
    </message>
    <message>
        <source>Level not deleted</source>
        <translation>Level nicht gelöscht</translation>
    </message>
    <message>
        <source>Cannot load without a file name</source>
        <translation>Laden ohne Dateinamen nicht möglich</translation>
    </message>
    <message>
        <source>File name : %1</source>
        <extracomment>Above the name box, with the name as typed so far.</extracomment>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Fehler beim Speichern von %1</translation>
    </message>
    <message>
        <source>Saved %1 OK</source>
        <extracomment>%1 is the name the level was saved under.</extracomment>
        <translation>%1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <comment>the title after a save</comment>
        <extracomment>The title of the note after a save: %1 is the level&apos;s name.</extracomment>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Möchtest du %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Save Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Level speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the button</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Level laden</translation>
    </message>
    <message>
        <source>Delete Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Level löschen</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the button</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Replace Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Level ersetzen?</translation>
    </message>
    <message>
        <source>Delete Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Level löschen?</translation>
    </message>
</context>
<context>
    <name>SelectLevelForm</name>
    <message>
        <source>Select a Level</source>
        <translation>Level auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Every bone, every maze. Mind the ghosts&apos; eyes!</source>
        <translation>Jeder Knochen, jedes Labyrinth. Hüte dich vor den Augen der Geister!</translation>
    </message>
    <message>
        <source>%1
Best time %2</source>
        <extracomment>A level&apos;s tooltip: %1 is its file name, %2 the player&apos;s best time on it.</extracomment>
        <translation>%1
Bestzeit %2</translation>
    </message>
    <message>
        <source>Please select a level first!</source>
        <translation>Bitte zuerst ein Level auswählen!</translation>
    </message>
    <message>
        <source>No level selected!!!</source>
        <translation>Kein Level ausgewählt!!!</translation>
    </message>
    <message>
        <source>Error occured when attempting to load the level!</source>
        <translation>Beim Laden des Levels ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Muff Up!!! Level not loaded!</source>
        <translation>Vermasselt!!! Level nicht geladen!</translation>
    </message>
    <message>
        <source>This level has too little room for its bones, ghosts and player, so it cannot be played. Open it in the Level Designer and clear some walls.</source>
        <translation>Dieses Level hat zu wenig Platz für seine Knochen, Geister und die Spielfigur und kann daher nicht gespielt werden. Öffne es im Level-Editor und entferne einige Wände.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Level zu klein zum Spielen</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Deinen besten Lauf in diesem Level ansehen</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button that starts the level</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>best</source>
        <comment>above the best times in the level list</comment>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>par</source>
        <comment>above the par times in the level list</comment>
        <translation>Par</translation>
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
        <translation>Klicke auf eine Taste und drücke dann die neue. Esc behält die alte.</translation>
    </message>
    <message>
        <source>Press the new key for “%1”. Esc keeps the old one.</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;.</extracomment>
        <translation>Drücke die neue Taste für „%1“. Esc behält die alte.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no key in this place</comment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>No sound can be heard: the SDL sound library is not installed.</source>
        <translation>Es ist kein Ton zu hören: Die Audiobibliothek SDL ist nicht installiert.</translation>
    </message>
    <message>
        <source>No sound can be heard: no sound device could be opened.</source>
        <translation>Es ist kein Ton zu hören: Es ließ sich kein Audiogerät öffnen.</translation>
    </message>
    <message>
        <source>No sound can be heard at volume 0.</source>
        <translation>Bei Lautstärke 0 ist kein Ton zu hören.</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>a group of settings</comment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Sounds on (M)</source>
        <translation>&amp;Ton an (M)</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>a group of settings</comment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>&amp;Full screen (F11)</source>
        <translation>&amp;Vollbild (F11)</translation>
    </message>
    <message>
        <source>&amp;Pause when another program takes the keyboard</source>
        <translation>&amp;Pause, wenn ein anderes Programm die Tastatur übernimmt</translation>
    </message>
    <message>
        <source>&amp;Gamepad: the d-pad walks, Start pauses</source>
        <translation>&amp;Gamepad: Steuerkreuz zum Laufen, Start für Pause</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>a group of settings</comment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>A new language is used from the next start of the game.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start des Spiels.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>a group of settings</comment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&amp;Default keys</source>
        <translation>Stan&amp;dardtasten</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No sound can be heard: the sound device was lost.</source>
        <translation>Es ist kein Ton zu hören: Das Audiogerät ist verloren gegangen.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>%1
Cannot be read: %2</source>
        <extracomment>A card&apos;s tooltip: %1 is the level&apos;s file name, %2 why it cannot be read.</extracomment>
        <translation>%1
Nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Choose a maze</source>
        <translation>Wähle ein Labyrinth</translation>
    </message>
    <message>
        <source>There are no mazes yet: File ▸ Level Designer makes one.</source>
        <translation>Noch gibt es keine Labyrinthe: Mit Datei ▸ Level-Editor baust du eins.</translation>
    </message>
    <message>
        <source>Arrow keys and Enter, or a click: play a maze   ·   F1: how to play</source>
        <translation>Pfeiltasten und Eingabe oder ein Klick: Labyrinth spielen   ·   F1: So spielt man</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is the player&apos;s best time on this level, such as 1:05.3.</extracomment>
        <translation>Bestzeit %1</translation>
    </message>
    <message>
        <source>%1 by %1 cells</source>
        <extracomment>A level&apos;s size in cells: it is %1 by %1.</extracomment>
        <translation>%1 mal %1 Felder</translation>
    </message>
    <message>
        <source>Not completed yet</source>
        <translation>Noch nicht geschafft</translation>
    </message>
    <message>
        <source>Too small to play</source>
        <translation>Zu klein zum Spielen</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Nicht lesbar</translation>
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
            <numerusform>%1 · %n von %2 geschafft</numerusform>
            <numerusform>%1 · %n von %2 geschafft</numerusform>
        </translation>
    </message>
    <message>
        <source>par %1 · beaten</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0; &quot;beaten&quot; once the best time is below it.</extracomment>
        <translation>Par %1 · unterboten</translation>
    </message>
    <message>
        <source>par %1</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0.</extracomment>
        <translation>Par %1</translation>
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
        <translation>Murkhollow 2 braucht eine grafische Arbeitsumgebung, und es wurde keine gefunden (DISPLAY ist nicht gesetzt).
Starte es aus einer Desktop-Sitzung, oder führe es auf einem Rechner ohne eine solche
unter einem virtuellen Bildschirm aus:  xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1
</translation>
    </message>
</context>
</TS>
