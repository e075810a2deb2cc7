<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Murkhollow 2</source>
        <translation>Over Murkhollow 2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.</extracomment>
        <translation>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Versie %1</translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation>Gemaakt door het Murkhollow-team </translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>CellKind</name>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>vloer</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muur</translation>
    </message>
    <message>
        <source>player</source>
        <translation>speler</translation>
    </message>
    <message>
        <source>normal ghost</source>
        <translation>rustig spook</translation>
    </message>
    <message>
        <source>angry ghost</source>
        <translation>boos spook</translation>
    </message>
    <message>
        <source>confused ghost</source>
        <translation>verward spook</translation>
    </message>
    <message>
        <source>alert ghost</source>
        <translation>alert spook</translation>
    </message>
    <message>
        <source>bone</source>
        <translation>bot</translation>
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
Afsluitstatus:
  0  het programma is normaal gestopt (of heeft zijn hulp of versie getoond)
  1  het kon niet starten: er is geen grafische desktop gevonden
  2  de opdrachtregel was onjuist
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
Eigen opties van Qt (dezelfde voor elk Qt-programma):
  -platform &lt;name&gt;            de plug-in van het venstersysteem, zoals xcb, wayland of offscreen
  -style &lt;name&gt;               de widgetstijl, zoals Fusion
  -reverse                    zet de vensters van rechts naar links
  -qwindowgeometry &lt;geometry&gt; grootte en plaats van het eerste venster, zoals 800x600+0+0
  -qwindowtitle &lt;title&gt;       de titel van het eerste venster
</translation>
    </message>
    <message>
        <source>Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of the ghosts&apos; sight.</source>
        <translation>Murkhollow 2: een doolhofspel met een eigen leveleditor. Verzamel alle botten en blijf uit het zicht van de spoken.</translation>
    </message>
    <message>
        <source>Open the level in the level designer.</source>
        <translation>Het level in de leveleditor openen.</translation>
    </message>
    <message>
        <source>A level file (.mzl) to play at once.</source>
        <translation>Een levelbestand (.mzl) om meteen te spelen.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more.
</source>
        <extracomment>Below a mistake on the command line: %1 is the program&apos;s name as started, such as murkhollow.</extracomment>
        <translation>
Probeer “%1 --help” voor meer.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as started; [options] and [level] stand for what may follow it.</extracomment>
        <translation>Gebruik: %1 [opties] [level]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licentie GPL-3.0-or-later: GNU GPL versie 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrije software: je mag hem vrij aanpassen en verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.
</translation>
    </message>
    <message>
        <source>Only one level file can be opened at a time.</source>
        <translation>Er kan maar één levelbestand tegelijk worden geopend.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <extracomment>%1 is the level as given on the command line: a file: URL naming another computer.</extracomment>
        <translation>“%1” is geen bestand op deze computer.</translation>
    </message>
    <message>
        <source>level</source>
        <comment>the name --help gives the level file argument</comment>
        <translation>level</translation>
    </message>
</context>
<context>
    <name>DForm</name>
    <message>
        <source>type %1 has no picture</source>
        <extracomment>Drawn in the picture box: %1 is the number of a wall or floor type that has no picture file.</extracomment>
        <translation>type %1 heeft geen afbeelding</translation>
    </message>
    <message>
        <source>Twigfolk 2 Maze Designer</source>
        <translation>Twigfolk 2 Maze Designer</translation>
    </message>
    <message>
        <source>Change Wall Type</source>
        <translation>Muur wijzigen</translation>
    </message>
    <message>
        <source>Change Floor Type</source>
        <translation>Vloer wijzigen</translation>
    </message>
    <message>
        <source>Co-Ords : 0,0</source>
        <translation>Coörd.: 0,0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Save Level &amp;As...</source>
        <translation>Level opslaan &amp;als…</translation>
    </message>
    <message>
        <source>&amp;Recent Levels</source>
        <translation>&amp;Recente levels</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Generate Maze</source>
        <translation>Doolhof &amp;genereren</translation>
    </message>
    <message>
        <source>&amp;Play this maze</source>
        <translation>Dit doolhof &amp;spelen</translation>
    </message>
    <message>
        <source>Cancel the drag</source>
        <translation>Het slepen afbreken</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Whole Maze</source>
        <translation>Het &amp;hele doolhof</translation>
    </message>
    <message>
        <source>Show &amp;Unreachable Floor</source>
        <translation>Onbereikbare &amp;vloer tonen</translation>
    </message>
    <message>
        <source>Show Level &amp;Pictures</source>
        <translation>Level&amp;afbeeldingen tonen</translation>
    </message>
    <message>
        <source>Draw each cell with the level&apos;s wall or floor picture, and name the kind of the cell under the pointer</source>
        <translation>Elk vak tekenen met de muur- of vloerafbeelding van het level, en noemen wat voor vak er onder de aanwijzer ligt</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The designer&apos;s caption: %1 is the level&apos;s name, %2 the designer&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>This maze has too little floor for its bones, ghosts and player, so it cannot be played. Clear some walls first.</source>
        <translation>Dit doolhof heeft te weinig vloer voor zijn botten, spoken en speler en kan dus niet worden gespeeld. Haal eerst wat muren weg.</translation>
    </message>
    <message>
        <source>Maze too small to play</source>
        <translation>Doolhof te klein om te spelen</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Toch spelen?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Controleer het doolhof</translation>
    </message>
    <message numerus="yes">
        <source>Levels larger than %n cells can be edited and play-tested here, but not saved: the level file cannot hold them.</source>
        <extracomment>%n is the largest size a level file holds, in cells across.</extracomment>
        <translation>
            <numerusform>Levels groter dan %n vak kun je hier bewerken en testspelen, maar niet opslaan: het levelbestand kan ze niet bevatten.</numerusform>
            <numerusform>Levels groter dan %n vakken kun je hier bewerken en testspelen, maar niet opslaan: het levelbestand kan ze niet bevatten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Level te groot om op te slaan</translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation>Fout - level niet geladen!!!</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Fout - level niet opgeslagen!!!</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <extracomment>A recent level in the menu: %1 is its number (the shortcut letter), %2 its name.</extracomment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Restore it? (Cancel discards it.)</source>
        <extracomment>%Ln is the level&apos;s size in cells (it is %Ln by %Ln), %1 a date and time.</extracomment>
        <translation>
            <numerusform>De leveleditor is gestopt zonder het werk aan een nieuw level van %Ln bij %Ln vak op te slaan. De kopie is gemaakt op %1. Herstellen? (Annuleren gooit hem weg.)</numerusform>
            <numerusform>De leveleditor is gestopt zonder het werk aan een nieuw level van %Ln bij %Ln vakken op te slaan. De kopie is gemaakt op %1. Herstellen? (Annuleren gooit hem weg.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %Ln is the level&apos;s size in cells, %1 a date and time.</extracomment>
        <translation>
            <numerusform>De leveleditor is ook gestopt zonder het werk aan een nieuw level van %Ln bij %Ln vak op te slaan. De kopie is gemaakt op %1. Er is maar één level tegelijk open: dit werk bewaren, zodat je het bij de volgende start van de leveleditor weer aangeboden krijgt? (Annuleren gooit het weg.)</numerusform>
            <numerusform>De leveleditor is ook gestopt zonder het werk aan een nieuw level van %Ln bij %Ln vakken op te slaan. De kopie is gemaakt op %1. Er is maar één level tegelijk open: dit werk bewaren, zodat je het bij de volgende start van de leveleditor weer aangeboden krijgt? (Annuleren gooit het weg.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Restore it? (Cancel discards it.)</source>
        <extracomment>%1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>De leveleditor is gestopt zonder het werk aan %1 op te slaan, een level van %Ln bij %Ln vak uit %2. De kopie is gemaakt op %3. Herstellen? (Annuleren gooit hem weg.)</numerusform>
            <numerusform>De leveleditor is gestopt zonder het werk aan %1 op te slaan, een level van %Ln bij %Ln vakken uit %2. De kopie is gemaakt op %3. Herstellen? (Annuleren gooit hem weg.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>De leveleditor is ook gestopt zonder het werk aan %1 op te slaan, een level van %Ln bij %Ln vak uit %2. De kopie is gemaakt op %3. Er is maar één level tegelijk open: dit werk bewaren, zodat je het bij de volgende start van de leveleditor weer aangeboden krijgt? (Annuleren gooit het weg.)</numerusform>
            <numerusform>De leveleditor is ook gestopt zonder het werk aan %1 op te slaan, een level van %Ln bij %Ln vakken uit %2. De kopie is gemaakt op %3. Er is maar één level tegelijk open: dit werk bewaren, zodat je het bij de volgende start van de leveleditor weer aangeboden krijgt? (Annuleren gooit het weg.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep unsaved work?</source>
        <translation>Niet-opgeslagen werk bewaren?</translation>
    </message>
    <message>
        <source>Restore unsaved work?</source>
        <translation>Niet-opgeslagen werk herstellen?</translation>
    </message>
    <message>
        <source>Turn walls into floor and floor into walls (T)</source>
        <translation>Muren in vloer en vloer in muren veranderen (T)</translation>
    </message>
    <message>
        <source>Draw walls; the right button draws floor (W)</source>
        <translation>Muren tekenen; de rechterknop tekent vloer (W)</translation>
    </message>
    <message>
        <source>Draw floor; the right button draws walls (F)</source>
        <translation>Vloer tekenen; de rechterknop tekent muren (F)</translation>
    </message>
    <message>
        <source>Fill a rectangle with walls; the right button with floor (R)</source>
        <translation>Een rechthoek met muren vullen; de rechterknop met vloer (R)</translation>
    </message>
    <message>
        <source>Fill the connected area under the cell with walls; the right button with floor (B)</source>
        <translation>Het samenhangende gebied onder het vak met muren vullen; de rechterknop met vloer (B)</translation>
    </message>
    <message>
        <source>Select a rectangle to cut, copy, delete or flip (S)</source>
        <translation>Een rechthoek selecteren om te knippen, kopiëren, verwijderen of spiegelen (S)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>&amp;Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>V&amp;erticaal spiegelen</translation>
    </message>
    <message>
        <source>Co-Ords : -</source>
        <translation>Coörd.: -</translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2</source>
        <extracomment>%1,%2 are the column and row of the cell under the pointer.</extracomment>
        <translation>Coörd.: %1,%2</translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2 (%3)</source>
        <extracomment>%1,%2 are a cell&apos;s column and row, %3 the kind of cell it holds (wall, floor, bone ...).</extracomment>
        <translation>Coörd.: %1,%2 (%3)</translation>
    </message>
    <message>
        <source>Wall Type</source>
        <comment>the group of the wall picture</comment>
        <translation>Muurtype</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <comment>the group of the floor picture</comment>
        <translation>Vloertype</translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Nieuw level</translation>
    </message>
    <message>
        <source>&amp;Save Level</source>
        <comment>a menu item</comment>
        <translation>Level op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <comment>a menu item</comment>
        <translation>Level &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <comment>a menu item</comment>
        <translation>Level &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>the menu</comment>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>the menu</comment>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before closing the designer?</source>
        <translation>Dit doolhof heeft wijzigingen die niet zijn opgeslagen. Opslaan voordat je de leveleditor sluit?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before making a new level?</source>
        <translation>Dit doolhof heeft wijzigingen die niet zijn opgeslagen. Opslaan voordat je een nieuw level maakt?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before loading %1?</source>
        <extracomment>%1 is the name of the level to be loaded.</extracomment>
        <translation>Dit doolhof heeft wijzigingen die niet zijn opgeslagen. Opslaan voordat je %1 laadt?</translation>
    </message>
    <message>
        <source>Loaded %1 OK</source>
        <extracomment>%1 is the loaded level&apos;s name.</extracomment>
        <translation>%1 is geladen.</translation>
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
        <translation>Dit doolhof heeft wijzigingen die niet zijn opgeslagen. Opslaan voordat je %1 opent?</translation>
    </message>
    <message>
        <source>There was an error when attempting to load %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Er ging iets mis bij het laden van %1</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Er ging iets mis bij het opslaan van %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>the tool bar&apos;s name</comment>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>a drawing tool</comment>
        <translation>Omdraaien</translation>
    </message>
    <message>
        <source>Wall</source>
        <comment>a drawing tool</comment>
        <translation>Muur</translation>
    </message>
    <message>
        <source>Floor</source>
        <comment>a drawing tool</comment>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Block</source>
        <comment>a drawing tool</comment>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>a drawing tool</comment>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>a drawing tool</comment>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>a menu item: clears the selected cells</comment>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <comment>a menu item</comment>
        <translation>&amp;Pakket…</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language</comment>
        <extracomment>Not shown: the code of the language of this translation, such as de or fr. Where it is en, the dialogs keep the sizes they have in English.</extracomment>
        <translation>nl</translation>
    </message>
</context>
<context>
    <name>GForm</name>
    <message>
        <source>Every level of %1 is done.</source>
        <extracomment>The first line of the summary after the last level of a pack: %1 the pack&apos;s title.</extracomment>
        <translation>Je hebt elk level van %1 gehaald.</translation>
    </message>
    <message>
        <source>%1: best %2</source>
        <extracomment>A level of the pack summary: its name and the player&apos;s best time; the level has no par.</extracomment>
        <translation>%1: beste tijd %2</translation>
    </message>
    <message>
        <source>%1: best %2, par %3</source>
        <extracomment>A level of the pack summary: its name, the player&apos;s best time and the level&apos;s par.</extracomment>
        <translation>%1: beste tijd %2, doeltijd %3</translation>
    </message>
    <message numerus="yes">
        <source>Murkhollow 2 - %n bones left to collect</source>
        <extracomment>The window&apos;s caption while a level is played. The English keeps no singular (&quot;1 bones&quot;).</extracomment>
        <translation>
            <numerusform>Murkhollow 2 - nog %n bot te verzamelen</numerusform>
            <numerusform>Murkhollow 2 - nog %n botten te verzamelen</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay: level complete
Time %1</source>
        <extracomment>%1 is the replayed run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Herhaling: level gehaald
Tijd: %1</translation>
    </message>
    <message>
        <source>Level complete
Your time %1</source>
        <extracomment>%1 is this run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Level gehaald
Je tijd: %1</translation>
    </message>
    <message>
        <source>Par %1 · beaten!</source>
        <extracomment>On the result, below the time: the level&apos;s target time, which this run took less than.</extracomment>
        <translation>Doeltijd %1 · verslagen!</translation>
    </message>
    <message>
        <source>Par %1</source>
        <extracomment>On the result, below the time: the level&apos;s target time (ParTime), not beaten this time.</extracomment>
        <translation>Doeltijd %1</translation>
    </message>
    <message>
        <source>Murkhollow 2</source>
        <translation>Murkhollow 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Spel starten</translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Records…</translation>
    </message>
    <message>
        <source>&amp;Level Designer</source>
        <translation>&amp;Leveleditor</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>&amp;Instellingen…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructies</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Zo speel je</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>File ▸ Start Game to choose a maze</source>
        <translation>Bestand ▸ Spel starten om een doolhof te kiezen</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>missing pictures</comment>
        <extracomment>Below the first ten missing pictures: %n is how many more are missing.</extracomment>
        <translation>
            <numerusform>… en nog %n</numerusform>
            <numerusform>… en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Some of the game&apos;s pictures are missing or cannot be read in the resource folder
%1

%2

The game goes on without them; reinstalling the game brings them back.</source>
        <extracomment>%1 is the resource folder, %2 the missing pictures, one a line.</extracomment>
        <translation>Een paar afbeeldingen van het spel ontbreken in de bronnenmap of kunnen daar niet worden gelezen
%1

%2

Het spel gaat zonder ze verder; als je het spel opnieuw installeert, komen ze terug.</translation>
    </message>
    <message>
        <source>Murkhollow 2 - missing pictures</source>
        <translation>Murkhollow 2 - ontbrekende afbeeldingen</translation>
    </message>
    <message>
        <source>%1   ·   %2</source>
        <extracomment>The line below the view in full screen: %1 is the window&apos;s caption, %2 the level&apos;s time so far.</extracomment>
        <translation>%1   ·   %2</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Geluid uit (M)</translation>
    </message>
    <message>
        <source>No sound: SDL2 is missing (M)</source>
        <extracomment>Shown for a moment when M switches sound on; SDL2 is the sound library, M the key.</extracomment>
        <translation>Geen geluid: SDL2 ontbreekt (M)</translation>
    </message>
    <message>
        <source>No sound device (M)</source>
        <extracomment>Shown for a moment when M switches sound on but no sound card or server can be used; M is the key.</extracomment>
        <translation>Geen geluidsapparaat (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Geluid aan (M)</translation>
    </message>
    <message>
        <source>No sound: the SDL2 library is missing, so the game plays silently</source>
        <translation>Geen geluid: de bibliotheek SDL2 ontbreekt, dus het spel speelt zonder geluid</translation>
    </message>
    <message>
        <source>No sound device found: the game plays silently</source>
        <translation>Geen geluidsapparaat gevonden: het spel speelt zonder geluid</translation>
    </message>
    <message>
        <source>The sound device was lost: the game plays on silently</source>
        <translation>Het geluidsapparaat is weggevallen: het spel speelt zonder geluid verder</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <extracomment>%1 is the replay&apos;s speed: 1, 2 or 4 times.</extracomment>
        <translation>Herhaling %1x</translation>
    </message>
    <message>
        <source>%1   ·   P: pause   ·   T: one tick   ·   1, 2, 4: speed   ·   Esc: stop</source>
        <extracomment>%1 is &quot;Replay paused&quot; or the replay&apos;s speed (&quot;Replay 2x&quot;).</extracomment>
        <translation>%1   ·   P: pauze   ·   T: één tik   ·   1, 2, 4: snelheid   ·   Esc: stoppen</translation>
    </message>
    <message>
        <source>This run cannot be watched.
%1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Deze run kan niet worden bekeken.
%1</translation>
    </message>
    <message>
        <source>Run not watched</source>
        <translation>Run niet bekeken</translation>
    </message>
    <message>
        <source>The level has too little room for its bones, ghosts and player.</source>
        <translation>Het level heeft te weinig ruimte voor zijn botten, spoken en speler.</translation>
    </message>
    <message>
        <source>The run did not play back as it was recorded, so it was stopped. The game&apos;s rules may have changed since it was recorded.</source>
        <translation>De run speelde niet af zoals hij was opgenomen en is daarom gestopt. Misschien zijn de spelregels veranderd sinds de opname.</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again   ·   V: watch your best run</source>
        <translation>N of Enter: het volgende level   ·   R: dit level nog eens   ·   V: je beste run bekijken</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again</source>
        <translation>N of Enter: het volgende level   ·   R: dit level nog eens</translation>
    </message>
    <message>
        <source>Esc or a click: all the mazes</source>
        <translation>Esc of een klik: alle doolhoven</translation>
    </message>
    <message>
        <source>The whole maze   ·   Tab or Esc: back   ·   P: play on</source>
        <translation>Het hele doolhof   ·   Tab of Esc: terug   ·   P: verder spelen</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2 · a new best!</source>
        <extracomment>%1 is this run&apos;s time, %2 the best time on the level, which this run has just set.</extracomment>
        <translation>Level gehaald
Je tijd: %1 · beste tijd: %2 · een nieuwe beste tijd!</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2</source>
        <extracomment>%1 is this run&apos;s time, %2 the player&apos;s best time on the level.</extracomment>
        <translation>Level gehaald
Je tijd: %1 · beste tijd: %2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Herhaling gepauzeerd</translation>
    </message>
    <message>
        <source>Replay stopped</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Herhaling gestopt</translation>
    </message>
    <message>
        <source>Pack complete</source>
        <comment>a pack is a set of levels played in order</comment>
        <translation>Pakket gehaald</translation>
    </message>
    <message>
        <source>N or Enter: the pack&apos;s next level   ·   R: this level again
Esc: back to the designer</source>
        <translation>N of Enter: het volgende level van het pakket   ·   R: dit level nog eens
Esc: terug naar de leveleditor</translation>
    </message>
    <message>
        <source>The pack&apos;s last level   ·   R: this level again
N, Enter or Esc: back to the designer</source>
        <translation>Het laatste level van het pakket   ·   R: dit level nog eens
N, Enter of Esc: terug naar de leveleditor</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 kan niet worden gespeeld.</translation>
    </message>
    <message>
        <source>Level not loaded</source>
        <translation>Level niet geladen</translation>
    </message>
    <message>
        <source>%1 has too little room for its bones, ghosts and player, so it cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 heeft te weinig ruimte voor zijn botten, spoken en speler en kan dus niet worden gespeeld.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Level te klein om te spelen</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>How to play The Murkhollow</source>
        <translation>Zo speel je Murkhollow</translation>
    </message>
    <message>
        <source>The aim: The aim of the game is to collect all the bones in the level without any ghost touching you.</source>
        <translation>Het doel: verzamel alle botten van het level zonder dat een spook je aanraakt.</translation>
    </message>
    <message>
        <source>Controls : Use the arrow keys to move around. Press P to pause and unpause the action</source>
        <translation>Besturing: met de pijltoetsen beweeg je. Met P pauzeer je het spel en ga je weer verder.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <comment>the title of the page</comment>
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source>The goal</source>
        <comment>How to play: a heading</comment>
        <translation>Het doel</translation>
    </message>
    <message>
        <source>Collect every bone in the maze. The last bone completes the level, and your time is kept.</source>
        <translation>Verzamel elk bot in het doolhof. Met het laatste bot heb je het level gehaald, en je tijd wordt bewaard.</translation>
    </message>
    <message>
        <source>Walking</source>
        <comment>How to play: a heading</comment>
        <translation>Lopen</translation>
    </message>
    <message>
        <source>The ghosts</source>
        <comment>How to play: a heading</comment>
        <translation>De spoken</translation>
    </message>
    <message>
        <source>A ghost sees straight ahead, six cells at most. Only walls block its sight: bones and other ghosts do not. Its colour tells its mood:</source>
        <translation>Een spook kijkt recht vooruit, hooguit zes vakken ver. Alleen muren blokkeren zijn zicht; botten en andere spoken niet. Zijn kleur laat zijn stemming zien:</translation>
    </message>
    <message>
        <source>Normal: just placed, it drifts your way now and then.</source>
        <translation>Rustig: net verschenen, drijft het af en toe jouw kant op.</translation>
    </message>
    <message>
        <source>Alert: it has seen you and comes straight on.</source>
        <translation>Alert: het heeft je gezien en komt recht op je af.</translation>
    </message>
    <message>
        <source>Angry: it hunts you down the corridors.</source>
        <translation>Boos: het jaagt je door de gangen.</translation>
    </message>
    <message>
        <source>Confused: it ran into a wall, and comes your way less often.</source>
        <translation>Verward: het is tegen een muur gebotst en komt minder vaak jouw kant op.</translation>
    </message>
    <message>
        <source>Caught</source>
        <comment>How to play: the heading of what a ghost&apos;s catch does</comment>
        <translation>Gepakt</translation>
    </message>
    <message>
        <source>A catch does not end the game: the level is laid out afresh, with every bone back in the maze, and play goes on.</source>
        <translation>Word je gepakt, dan is het spel niet voorbij: het level wordt opnieuw klaargezet, met elk bot weer in het doolhof, en je speelt verder.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>How to play: the heading of the list of keys</comment>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>the whole maze at a glance, and back</source>
        <translation>het hele doolhof in één oogopslag, en terug</translation>
    </message>
    <message>
        <source>N or Enter</source>
        <translation>N of Enter</translation>
    </message>
    <message>
        <source>after a level: the next level</source>
        <translation>na een level: het volgende level</translation>
    </message>
    <message>
        <source>after a level: the same level again</source>
        <translation>na een level: hetzelfde level nog eens</translation>
    </message>
    <message>
        <source>after a level: watch your best run</source>
        <translation>na een level: je beste run bekijken</translation>
    </message>
    <message>
        <source>after a level: all the mazes</source>
        <translation>na een level: alle doolhoven</translation>
    </message>
    <message>
        <source>sound off and on</source>
        <translation>geluid uit en aan</translation>
    </message>
    <message>
        <source>full screen or a window</source>
        <translation>volledig scherm of een venster</translation>
    </message>
    <message>
        <source>quit</source>
        <comment>How to play: what the key to quit does</comment>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>how to play: this page</source>
        <translation>zo speel je: deze pagina</translation>
    </message>
    <message>
        <source>Enter, Escape or a click closes this page.</source>
        <translation>Enter, Esc of een klik sluit deze pagina.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, such as &quot;P or Pause&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>An arrow key (or W, A, S, D) first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Een pijltoets (of W, A, S, D) draait je eerst in zijn richting; druk hem nog eens in om één vak te lopen. Houd hem ingedrukt om door te lopen.</translation>
    </message>
    <message>
        <source>Arrow keys or W, A, S, D</source>
        <translation>Pijltoetsen of W, A, S, D</translation>
    </message>
    <message>
        <source>turn, then walk</source>
        <translation>draaien, dan lopen</translation>
    </message>
    <message>
        <source>A walking key first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Een looptoets draait je eerst in zijn richting; druk hem nog eens in om één vak te lopen. Houd hem ingedrukt om door te lopen.</translation>
    </message>
    <message>
        <source>pause, and go on</source>
        <translation>pauzeren en verdergaan</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is taken by the window: keys held with Ctrl or Alt belong to its menus and commands, such as Ctrl+Q to quit.</source>
        <extracomment>%1 is a key with Ctrl, Alt or Meta held, such as Ctrl+K.</extracomment>
        <translation>%1 is van het venster: toetsen met Ctrl of Alt horen bij zijn menu’s en opdrachten, zoals Ctrl+Q om af te sluiten.</translation>
    </message>
    <message>
        <source>This key cannot be told apart from others, so it cannot be used.</source>
        <translation>Deze toets is niet van andere te onderscheiden en kan dus niet worden gebruikt.</translation>
    </message>
    <message>
        <source>%1 cannot be used alone.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 kan niet alleen worden gebruikt.</translation>
    </message>
    <message>
        <source>M is taken by the window: it switches the sound off and on.</source>
        <translation>M is van het venster: daarmee zet je het geluid uit en aan.</translation>
    </message>
    <message>
        <source>F11 is taken by the window: it switches between full screen and a window.</source>
        <translation>F11 is van het venster: daarmee wissel je tussen volledig scherm en een venster.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: after a completed level it starts the next one.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 is van het venster: na een gehaald level start je daarmee het volgende.</translation>
    </message>
    <message>
        <source>R is taken by the window: after a completed level it starts the same one again.</source>
        <translation>R is van het venster: na een gehaald level start je daarmee hetzelfde nog eens.</translation>
    </message>
    <message>
        <source>V is taken by the window: after a completed level it plays your best run again.</source>
        <translation>V is van het venster: na een gehaald level speel je daarmee je beste run nog eens af.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it stops a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 is van het venster: daarmee stop je een herhaling.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it plays a replay one tick at a time.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 is van het venster: daarmee speel je een herhaling tik voor tik af.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it sets the speed of a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 is van het venster: daarmee stel je de snelheid van een herhaling in.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it pauses and resumes a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 is van het venster: daarmee pauzeer je een herhaling en ga je weer verder.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it shows the whole maze.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 is van het venster: daarmee toon je het hele doolhof.</translation>
    </message>
    <message>
        <source>%1 is already a key for “%2”.</source>
        <extracomment>%1 is a key&apos;s name, %2 an action such as &quot;Walk up&quot;.</extracomment>
        <translation>%1 is al een toets voor “%2”.</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>the game&apos;s action: pause and resume</comment>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Walk up</source>
        <comment>the game&apos;s action</comment>
        <translation>Omhoog lopen</translation>
    </message>
    <message>
        <source>Walk right</source>
        <comment>the game&apos;s action</comment>
        <translation>Naar rechts lopen</translation>
    </message>
    <message>
        <source>Walk down</source>
        <comment>the game&apos;s action</comment>
        <translation>Omlaag lopen</translation>
    </message>
    <message>
        <source>Walk left</source>
        <comment>the game&apos;s action</comment>
        <translation>Naar links lopen</translation>
    </message>
</context>
<context>
    <name>LevelChecks</name>
    <message>
        <source>The floor is split into %1 parts that do not connect: a bone or the player could be placed where it cannot be reached.</source>
        <extracomment>%1 is how many parts the floor falls into (2 or more).</extracomment>
        <translation>De vloer is verdeeld in %1 delen die niet verbonden zijn: een bot of de speler zou op een onbereikbare plek kunnen komen.</translation>
    </message>
    <message>
        <source>There are %1 floor cells but the bones, ghosts and player need %2: the level cannot be played.</source>
        <extracomment>%1 is the number of floor cells the objects may stand on, %2 how many the level&apos;s objects need.</extracomment>
        <translation>Er zijn %1 vloervakken, maar de botten, spoken en speler hebben er %2 nodig: het level kan niet worden gespeeld.</translation>
    </message>
    <message>
        <source>The maze is open at its unseen edge: the player can walk out of the shown maze into cell %1,%2. Close it with a wall on the last shown row or column.</source>
        <extracomment>%1,%2 are the column and row of the cell outside the shown maze.</extracomment>
        <translation>Het doolhof is open aan zijn onzichtbare rand: de speler kan uit het getoonde doolhof het vak %1,%2 in lopen. Sluit het af met een muur op de laatste getoonde rij of kolom.</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Toch spelen?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>Toch opslaan?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Controleer het doolhof</translation>
    </message>
</context>
<context>
    <name>LevelFactsPanel</name>
    <message>
        <source>A floor cell counts as seen when a ghost on another floor cell in its row or column, at most six cells away with no wall between, could look its way. Only a floor cell walled in on all four sides is hidden from every ghost.</source>
        <translation>Een vloervak telt als gezien als een spook op een ander vloervak in zijn rij of kolom, hooguit zes vakken ver en zonder muur ertussen, zijn kant op zou kunnen kijken. Alleen een vloervak met aan alle vier kanten een muur blijft voor elk spook verborgen.</translation>
    </message>
    <message>
        <source>A dead end runs from a cell with one way out, along the corridor behind it, to the first cell with three or more ways. A ghost there leaves the player no way past.</source>
        <translation>Een doodlopende gang loopt van een vak met één uitgang, door de gang erachter, tot het eerste vak met drie of meer wegen. Een spook daar laat de speler er niet langs.</translation>
    </message>
    <message numerus="yes">
        <source>Bones: %n</source>
        <extracomment>How many bones a level start places in this level.</extracomment>
        <translation>
            <numerusform>Botten: %n</numerusform>
            <numerusform>Botten: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ghosts: %n</source>
        <extracomment>How many ghosts a level start places in this level.</extracomment>
        <translation>
            <numerusform>Spoken: %n</numerusform>
            <numerusform>Spoken: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No floor for a ghost to see</source>
        <translation>Geen vloer die een spook kan zien</translation>
    </message>
    <message>
        <source>Ghosts can see %1&#xa0;% of the floor</source>
        <extracomment>%1 is a whole number of per cent; the space before % does not break.</extracomment>
        <translation>Spoken kunnen %1&#xa0;% van de vloer zien</translation>
    </message>
    <message>
        <source>No dead end</source>
        <translation>Geen doodlopende gang</translation>
    </message>
    <message>
        <source>Longest dead end: one cell, at %1,%2</source>
        <extracomment>%1,%2 are the column and row of the dead end&apos;s closed end.</extracomment>
        <translation>Langste doodlopende gang: één vak, bij %1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Longest dead end: %n cells, ending at %1,%2</source>
        <extracomment>%n is the dead end&apos;s length in cells; %1,%2 the column and row of its closed end.</extracomment>
        <translation>
            <numerusform>Langste doodlopende gang: %n vak, eindigt bij %1,%2</numerusform>
            <numerusform>Langste doodlopende gang: %n vakken, eindigt bij %1,%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The time the shortest walk that collects every bone takes at eight steps a second, over fifteen fixed placements of the bones and the player; the game shows it as the level&apos;s par.</source>
        <translation>De tijd die de kortste route langs alle botten kost bij acht stappen per seconde, over vijftien vaste plaatsingen van de botten en de speler; het spel toont hem als de doeltijd van het level.</translation>
    </message>
    <message>
        <source>Par time: working it out…</source>
        <translation>Doeltijd: wordt berekend…</translation>
    </message>
    <message>
        <source>Par time: %1</source>
        <extracomment>%1 is the level&apos;s par time, such as 0:42.0.</extracomment>
        <translation>Doeltijd: %1</translation>
    </message>
    <message>
        <source>No par time: the level has no room to play, or a bone it cannot reach</source>
        <translation>Geen doeltijd: het level heeft geen ruimte om te spelen, of een bot dat onbereikbaar is</translation>
    </message>
    <message>
        <source>Level Facts</source>
        <comment>the group of facts about the level</comment>
        <translation>Levelfeiten</translation>
    </message>
    <message>
        <source>How many cells a ghost sees ahead, up to six, until a wall: the mean over every floor cell and each way a ghost there could face. Open halls and long straight corridors let the ghosts see far.</source>
        <translation>Hoeveel vakken een spook vooruit kijkt, hooguit zes, tot aan een muur: het gemiddelde over elk vloervak en elke richting waarin een spook daar kan kijken. In open zalen en lange rechte gangen kijken de spoken ver.</translation>
    </message>
    <message>
        <source>A ghost sees %1 cells ahead on average</source>
        <extracomment>%1 is a number of cells with one decimal, such as 2.5.</extracomment>
        <translation>Een spook kijkt gemiddeld %1 vakken vooruit</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>Dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The folder for level files does not exist.</source>
        <translation>De map voor levelbestanden bestaat niet.</translation>
    </message>
    <message>
        <source>It is not a level file.</source>
        <translation>Het is geen levelbestand.</translation>
    </message>
    <message>
        <source>The file is shorter than its level size needs.</source>
        <translation>Het bestand is korter dan de grootte van zijn level vraagt.</translation>
    </message>
    <message>
        <source>The level is larger than 180 cells, which the file format cannot hold.</source>
        <translation>Het level is groter dan 180 vakken, en dat kan het bestandsformaat niet bevatten.</translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation>Er is geen toestemming om het bestand te lezen.</translation>
    </message>
    <message>
        <source>There is no permission to write the file.</source>
        <translation>Er is geen toestemming om het bestand te schrijven.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>De schijf meldde een fout.</translation>
    </message>
    <message>
        <source>There is no level to save.</source>
        <translation>Er is geen level om op te slaan.</translation>
    </message>
    <message>
        <source>The file may be written, but the folder it is in may not.</source>
        <translation>Het bestand mag worden geschreven, maar de map waarin het staat niet.</translation>
    </message>
    <message>
        <source>The folder lets only the file&apos;s owner replace it.</source>
        <translation>De map laat alleen de eigenaar van het bestand het vervangen.</translation>
    </message>
    <message>
        <source>The name is a link made by another user, which is not followed.</source>
        <translation>De naam is een koppeling van een andere gebruiker; die wordt niet gevolgd.</translation>
    </message>
    <message>
        <source>The disk is read-only: nothing on it can be changed.</source>
        <translation>De schijf is alleen-lezen: er kan niets op worden gewijzigd.</translation>
    </message>
    <message>
        <source>There is no permission to add a file to the folder.</source>
        <translation>Er is geen toestemming om een bestand aan de map toe te voegen.</translation>
    </message>
    <message>
        <source>The name is a link to a file of another user, which a save does not write through.</source>
        <translation>De naam is een koppeling naar een bestand van een andere gebruiker; opslaan schrijft daar niet doorheen.</translation>
    </message>
    <message>
        <source>Another save of this file is still under way. Try again when it ends.</source>
        <translation>Dit bestand wordt nog ergens anders opgeslagen. Probeer het opnieuw als dat klaar is.</translation>
    </message>
</context>
<context>
    <name>LevelFolders</name>
    <message>
        <source>The last save of %1 was cut short and left the file half written. The level is back as it was before that save.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Het laatste opslaan van %1 werd afgebroken en liet het bestand half geschreven achter. Het level is weer zoals het vóór dat opslaan was.</translation>
    </message>
    <message>
        <source>Level put back</source>
        <translation>Level teruggezet</translation>
    </message>
</context>
<context>
    <name>LevelPacks</name>
    <message>
        <source>Levels of your own, and any level no pack names.</source>
        <translation>Je eigen levels, en elk level dat in geen pakket staat.</translation>
    </message>
    <message>
        <source>My levels</source>
        <comment>the title of the pack of the player&apos;s own levels</comment>
        <translation>Mijn levels</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Save anyway</source>
        <translation>Toch opslaan</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
</context>
<context>
    <name>NewLevelForm</name>
    <message>
        <source>Size of level :</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Illegal maze size entered, please choose an integer between 10 and 200</source>
        <translation>Ongeldige doolhofgrootte; kies een geheel getal tussen 10 en 200</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Nieuw level</translation>
    </message>
    <message>
        <source>Muff Up!</source>
        <comment>a playful title for a mistake: oops</comment>
        <translation>Mislukt!</translation>
    </message>
</context>
<context>
    <name>PackForm</name>
    <message>
        <source>The pack file %1 cannot be read, so a new pack is opened.</source>
        <extracomment>%1 is a pack&apos;s file name; the reason follows on a line of its own.</extracomment>
        <translation>Het pakketbestand %1 kan niet worden gelezen, dus wordt er een nieuw pakket geopend.</translation>
    </message>
    <message>
        <source>Pack not read</source>
        <translation>Pakket niet gelezen</translation>
    </message>
    <message>
        <source>Level Pack</source>
        <translation>Levelpakket</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschrijving:</translation>
    </message>
    <message>
        <source>&amp;Levels, in playing order (drag to reorder):</source>
        <translation>&amp;Levels, in speelvolgorde (sleep om te ordenen):</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>O&amp;mlaag</translation>
    </message>
    <message>
        <source>Add &amp;Current Level</source>
        <translation>Huidig level toe&amp;voegen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <comment>remove the level from the pack</comment>
        <translation>Ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>open the level in the designer</comment>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Play (F5)</source>
        <comment>play the pack from the selected level</comment>
        <translation>&amp;Spelen (F5)</translation>
    </message>
    <message>
        <source>Level name:</source>
        <translation>Levelnaam:</translation>
    </message>
    <message>
        <source>&amp;About the level:</source>
        <translation>Over het l&amp;evel:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close the pack editor</comment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>save the pack</comment>
        <translation>O&amp;pslaan</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A level the pack names that neither levels folder holds; %1 is its name.</extracomment>
        <translation>%1 (ontbreekt)</translation>
    </message>
    <message>
        <source>Neither levels folder holds this level: the pack keeps its place, and the game leaves it out until it is there.</source>
        <translation>Geen van beide levelmappen bevat dit level: het pakket houdt zijn plaats vrij, en het spel laat het weg tot het er is.</translation>
    </message>
    <message>
        <source>This level comes with the game: its name cannot be changed.</source>
        <translation>Dit level hoort bij het spel: de naam kan niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>A level&apos;s name is its file&apos;s. To rename it, open it, save it under the new name (File &gt; Save Level As...), add that here and remove this one.</source>
        <translation>Een level heet zoals zijn bestand. Wil je het hernoemen, open het dan, sla het op onder de nieuwe naam (Bestand &gt; Level opslaan als…), voeg dat hier toe en verwijder dit.</translation>
    </message>
    <message>
        <source>A new pack, to be saved as %1 in %2</source>
        <extracomment>%1 is the pack&apos;s file name (&quot;Cellar Crawl.mzp&quot;), %2 a folder.</extracomment>
        <translation>Een nieuw pakket, dat wordt opgeslagen als %1 in %2</translation>
    </message>
    <message>
        <source>This pack comes with the game. Saved, your copy %1 in %2 takes its place.</source>
        <extracomment>%1 is the pack&apos;s file name, %2 a folder.</extracomment>
        <translation>Dit pakket hoort bij het spel. Sla je het op, dan neemt je kopie %1 in %2 zijn plaats in.</translation>
    </message>
    <message>
        <source>Level Pack - %1</source>
        <extracomment>The pack editor&apos;s caption; %1 is the pack&apos;s title.</extracomment>
        <translation>Levelpakket - %1</translation>
    </message>
    <message>
        <source>The level in the designer has no file yet. Save it first (File &gt; Save Level), then add it.</source>
        <translation>Het level in de leveleditor heeft nog geen bestand. Sla het eerst op (Bestand &gt; Level opslaan) en voeg het dan toe.</translation>
    </message>
    <message>
        <source>Level not added</source>
        <translation>Level niet toegevoegd</translation>
    </message>
    <message>
        <source>%1 is not in a levels folder, so a pack cannot name it. Save it with File &gt; Save Level As... (into %2), then add it.</source>
        <extracomment>%1 is the level&apos;s name, %2 the folder levels are saved in.</extracomment>
        <translation>%1 staat niet in een levelmap, dus een pakket kan het niet opnemen. Sla het op met Bestand &gt; Level opslaan als… (in %2) en voeg het dan toe.</translation>
    </message>
    <message>
        <source>%1 is in this pack already.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 staat al in dit pakket.</translation>
    </message>
    <message>
        <source>%1 is in neither levels folder, so it cannot be opened.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 staat in geen van beide levelmappen en kan dus niet worden geopend.</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Level niet geopend</translation>
    </message>
    <message>
        <source>There is no level to play from here on: add a level to the pack first.</source>
        <translation>Vanaf hier is er geen level om te spelen: voeg eerst een level aan het pakket toe.</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Niets om te spelen</translation>
    </message>
    <message>
        <source>Please give the pack a title first: its file is named after it.</source>
        <translation>Geef het pakket eerst een titel: het bestand wordt ernaar genoemd.</translation>
    </message>
    <message>
        <source>Cannot save without a title</source>
        <translation>Opslaan zonder titel kan niet</translation>
    </message>
    <message>
        <source>A pack file named %1 already exists. Replace it?</source>
        <translation>Er bestaat al een pakketbestand met de naam %1. Vervangen?</translation>
    </message>
    <message>
        <source>Replace Pack?</source>
        <translation>Pakket vervangen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 is sinds het openen door een ander programma gewijzigd. Overschrijven?</translation>
    </message>
    <message>
        <source>Pack changed on disk</source>
        <translation>Pakket op de schijf gewijzigd</translation>
    </message>
    <message>
        <source>The pack %1 could not be saved.</source>
        <extracomment>%1 is the pack&apos;s title; the reason follows on a line of its own.</extracomment>
        <translation>Het pakket %1 kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Pack not saved</source>
        <translation>Pakket niet opgeslagen</translation>
    </message>
    <message>
        <source>The pack %1 has changes that are not saved. Save them before closing the pack editor?</source>
        <extracomment>%1 is the pack&apos;s title (empty for a new pack without one).</extracomment>
        <translation>Het pakket %1 heeft wijzigingen die niet zijn opgeslagen. Opslaan voordat je de pakketeditor sluit?</translation>
    </message>
    <message>
        <source>(new)</source>
        <comment>a pack not yet saved</comment>
        <translation>(nieuw)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Its file: %1 in %2</source>
        <extracomment>Where Save writes the pack: %1 is its file name, %2 a folder.</extracomment>
        <translation>Bestand: %1 in %2</translation>
    </message>
</context>
<context>
    <name>PlayTestSession</name>
    <message>
        <source>Play-test   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as a play-test from the level designer starts.</extracomment>
        <translation>Testspel   ·   Esc: terug naar de leveleditor</translation>
    </message>
    <message>
        <source>Pack play-test   ·   N: the next level   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as the pack editor&apos;s play-test starts: N goes on to the pack&apos;s next level.</extracomment>
        <translation>Testspel van het pakket   ·   N: het volgende level   ·   Esc: terug naar de leveleditor</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Hulp bij de opties van de opdrachtregel tonen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Hulp tonen, met de eigen opties van Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenten:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as typed, without its dashes.</extracomment>
        <translation>Onbekende optie “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as typed, without their dashes, separated by commas.</extracomment>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Waarde ontbreekt na “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Onverwachte waarde na “%1”.</translation>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the column of the days records were set</comment>
        <extracomment>The day and time each record was set.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Levels completed:</source>
        <translation>Levels gehaald:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <extracomment>Hours, minutes and seconds of play over all levels, pauses not counted.</extracomment>
        <translation>Speeltijd:</translation>
    </message>
    <message>
        <source>date not kept</source>
        <extracomment>Beside a best time set before the game kept the dates of records.</extracomment>
        <translation>datum niet bewaard</translation>
    </message>
    <message>
        <source>not completed yet</source>
        <translation>nog niet gehaald</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Je beste run van dit level bekijken</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>the dialog&apos;s title: best times and totals</comment>
        <translation>Records</translation>
    </message>
    <message>
        <source>Catches:</source>
        <comment>a total of the records</comment>
        <extracomment>How often a ghost caught the player, over all play.</extracomment>
        <translation>Keer gepakt:</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Bekijken</translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source>No run of this level has been kept yet.</source>
        <translation>Van dit level is nog geen run bewaard.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The level %1 it was recorded on is no longer there.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>Het level %1 waarop hij is opgenomen, is er niet meer.</translation>
    </message>
    <message>
        <source>The level %1 has changed since the run was recorded, so the run would not play the same on it.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>Het level %1 is veranderd sinds de run werd opgenomen, dus de run zou er niet hetzelfde op verlopen.</translation>
    </message>
</context>
<context>
    <name>RunFile</name>
    <message>
        <source>It is not a recorded run.</source>
        <translation>Het is geen opgenomen run.</translation>
    </message>
    <message>
        <source>It was recorded by a newer version of the game.</source>
        <translation>Hij is opgenomen met een nieuwere versie van het spel.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Het bestand is beschadigd.</translation>
    </message>
    <message>
        <source>The file is far larger than any recorded run.</source>
        <translation>Het bestand is veel groter dan welke opgenomen run ook.</translation>
    </message>
</context>
<context>
    <name>SaveLevelForm</name>
    <message>
        <source>This level cannot be saved.</source>
        <translation>Dit level kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Level te groot om op te slaan</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>A level name cannot contain / \ : or control characters, nor be . or ..</source>
        <translation>Een levelnaam mag geen / \ : of stuurtekens bevatten, en niet . of .. zijn</translation>
    </message>
    <message>
        <source>A level name cannot contain &lt; &gt; &quot; | ? or *</source>
        <translation>Een levelnaam mag geen &lt; &gt; &quot; | ? of * bevatten</translation>
    </message>
    <message>
        <source>A level name cannot start with a dot: the level would be hidden from the list</source>
        <translation>Een levelnaam mag niet met een punt beginnen: het level zou dan niet in de lijst staan</translation>
    </message>
    <message>
        <source>A level name cannot end with a dot or a space</source>
        <translation>Een levelnaam mag niet op een punt of een spatie eindigen</translation>
    </message>
    <message>
        <source>A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9</source>
        <translation>Een levelnaam mag geen apparaatnaam zijn: CON, PRN, AUX, NUL, COM1 tot COM9 of LPT1 tot LPT9</translation>
    </message>
    <message>
        <source>A level name can be at most %1 letters long (fewer with accents or other scripts); this one is too long for a file name</source>
        <extracomment>%1 is the most bytes a name may take, which is as many letters of A to Z.</extracomment>
        <translation>Een levelnaam mag hooguit %1 letters lang zijn (minder met accenten of andere schriften); deze is te lang voor een bestandsnaam</translation>
    </message>
    <message>
        <source>Please type in a file name first</source>
        <translation>Typ eerst een bestandsnaam</translation>
    </message>
    <message>
        <source>Cannot save without a file name</source>
        <translation>Opslaan zonder bestandsnaam kan niet</translation>
    </message>
    <message>
        <source>Cannot save with that name</source>
        <translation>Opslaan onder die naam kan niet</translation>
    </message>
    <message>
        <source>A level named %1 already exists. Replace it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Er bestaat al een level met de naam %1. Vervangen?</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Fout - level niet opgeslagen!!!</translation>
    </message>
    <message>
        <source>It is in %1, your own levels folder.</source>
        <extracomment>A second line below &quot;Saved ... OK&quot;: %1 is the folder the level was saved in.</extracomment>
        <translation>Het staat in %1, je eigen levelmap.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 is sinds het openen door een ander programma gewijzigd. Overschrijven?</translation>
    </message>
    <message>
        <source>Level changed on disk</source>
        <translation>Level op de schijf gewijzigd</translation>
    </message>
    <message>
        <source>Please select a file first</source>
        <translation>Kies eerst een bestand</translation>
    </message>
    <message>
        <source>Cannot load without a file name</source>
        <translation>Laden zonder bestandsnaam kan niet</translation>
    </message>
    <message>
        <source>Cannot delete without a file name</source>
        <translation>Verwijderen zonder bestandsnaam kan niet</translation>
    </message>
    <message>
        <source>%1 comes with the game and cannot be deleted. Only the levels you saved yourself can be deleted.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 hoort bij het spel en kan niet worden verwijderd. Alleen levels die je zelf hebt opgeslagen, kun je verwijderen.</translation>
    </message>
    <message>
        <source>Level not deleted</source>
        <translation>Level niet verwijderd</translation>
    </message>
    <message>
        <source>Save Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Level opslaan</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the button</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>File name : %1</source>
        <extracomment>Above the name box, with the name as typed so far.</extracomment>
        <translation>Bestandsnaam: %1</translation>
    </message>
    <message>
        <source>Load Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Level laden</translation>
    </message>
    <message>
        <source>Delete Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Level verwijderen</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the button</comment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Replace Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Level vervangen?</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Er ging iets mis bij het opslaan van %1</translation>
    </message>
    <message>
        <source>Saved %1 OK</source>
        <extracomment>%1 is the name the level was saved under.</extracomment>
        <translation>%1 is opgeslagen.</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <comment>the title after a save</comment>
        <extracomment>The title of the note after a save: %1 is the level&apos;s name.</extracomment>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Weet je zeker dat je %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Level verwijderen?</translation>
    </message>
</context>
<context>
    <name>SelectLevelForm</name>
    <message>
        <source>Select a Level</source>
        <translation>Kies een level</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Je beste run van dit level bekijken</translation>
    </message>
    <message>
        <source>Every bone, every maze. Mind the ghosts&apos; eyes!</source>
        <translation>Elk bot, elk doolhof. Pas op voor de ogen van de spoken!</translation>
    </message>
    <message>
        <source>%1
Best time %2</source>
        <extracomment>A level&apos;s tooltip: %1 is its file name, %2 the player&apos;s best time on it.</extracomment>
        <translation>%1
Beste tijd: %2</translation>
    </message>
    <message>
        <source>Please select a level first!</source>
        <translation>Kies eerst een level!</translation>
    </message>
    <message>
        <source>No level selected!!!</source>
        <translation>Geen level gekozen!!!</translation>
    </message>
    <message>
        <source>Error occured when attempting to load the level!</source>
        <translation>Er ging iets mis bij het laden van het level!</translation>
    </message>
    <message>
        <source>Muff Up!!! Level not loaded!</source>
        <translation>Mislukt!!! Level niet geladen!</translation>
    </message>
    <message>
        <source>This level has too little room for its bones, ghosts and player, so it cannot be played. Open it in the Level Designer and clear some walls.</source>
        <translation>Dit level heeft te weinig ruimte voor zijn botten, spoken en speler en kan dus niet worden gespeeld. Open het in de leveleditor en haal wat muren weg.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Level te klein om te spelen</translation>
    </message>
    <message>
        <source>best</source>
        <comment>above the best times in the level list</comment>
        <translation>beste tijd</translation>
    </message>
    <message>
        <source>par</source>
        <comment>above the par times in the level list</comment>
        <translation>doeltijd</translation>
    </message>
    <message>
        <source>✓</source>
        <comment>beside a level that is done, in the level list</comment>
        <translation>✓</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button that starts the level</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Bekijken</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Click a key, then press the new one. Esc keeps the old one.</source>
        <translation>Klik op een toets en druk dan op de nieuwe. Esc houdt de oude.</translation>
    </message>
    <message>
        <source>Press the new key for “%1”. Esc keeps the old one.</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;.</extracomment>
        <translation>Druk op de nieuwe toets voor “%1”. Esc houdt de oude.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Druk op een toets…</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no key in this place</comment>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>No sound can be heard: the SDL sound library is not installed.</source>
        <translation>Er is geen geluid te horen: de geluidsbibliotheek SDL is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>No sound can be heard: no sound device could be opened.</source>
        <translation>Er is geen geluid te horen: er kon geen geluidsapparaat worden geopend.</translation>
    </message>
    <message>
        <source>No sound can be heard: the sound device was lost.</source>
        <translation>Er is geen geluid te horen: het geluidsapparaat is weggevallen.</translation>
    </message>
    <message>
        <source>No sound can be heard at volume 0.</source>
        <translation>Op volume 0 is er geen geluid te horen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>a group of settings</comment>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>&amp;Sounds on (M)</source>
        <translation>Ge&amp;luid aan (M)</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>a group of settings</comment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>&amp;Full screen (F11)</source>
        <translation>Volledig &amp;scherm (F11)</translation>
    </message>
    <message>
        <source>&amp;Pause when another program takes the keyboard</source>
        <translation>&amp;Pauzeren als een ander programma het toetsenbord overneemt</translation>
    </message>
    <message>
        <source>&amp;Gamepad: the d-pad walks, Start pauses</source>
        <translation>&amp;Gamepad: de d-pad loopt, Start pauzeert</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>a group of settings</comment>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>De taal van het systeem</translation>
    </message>
    <message>
        <source>A new language is used from the next start of the game.</source>
        <translation>Een nieuwe taal geldt vanaf de volgende start van het spel.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>a group of settings</comment>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>&amp;Default keys</source>
        <translation>Stan&amp;daardtoetsen</translation>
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
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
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
    <message>
        <source>Best %1</source>
        <extracomment>%1 is the player&apos;s best time on this level, such as 1:05.3.</extracomment>
        <translation>Beste tijd: %1</translation>
    </message>
    <message>
        <source>%1
Cannot be read: %2</source>
        <extracomment>A card&apos;s tooltip: %1 is the level&apos;s file name, %2 why it cannot be read.</extracomment>
        <translation>%1
Kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Choose a maze</source>
        <translation>Kies een doolhof</translation>
    </message>
    <message>
        <source>There are no mazes yet: File ▸ Level Designer makes one.</source>
        <translation>Er zijn nog geen doolhoven: met Bestand ▸ Leveleditor maak je er een.</translation>
    </message>
    <message>
        <source>Arrow keys and Enter, or a click: play a maze   ·   F1: how to play</source>
        <translation>Pijltoetsen en Enter, of een klik: een doolhof spelen   ·   F1: zo speel je</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n of %2 done</source>
        <extracomment>A pack&apos;s heading: %1 is its title, %n how many of its %2 levels have a best time.</extracomment>
        <translation>
            <numerusform>%1 · %n van %2 gehaald</numerusform>
            <numerusform>%1 · %n van %2 gehaald</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %1 cells</source>
        <extracomment>A level&apos;s size in cells: it is %1 by %1.</extracomment>
        <translation>%1 bij %1 vakken</translation>
    </message>
    <message>
        <source>Not completed yet</source>
        <translation>Nog niet gehaald</translation>
    </message>
    <message>
        <source>Too small to play</source>
        <translation>Te klein om te spelen</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Kan niet worden gelezen</translation>
    </message>
    <message>
        <source>par %1 · beaten</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0; &quot;beaten&quot; once the best time is below it.</extracomment>
        <translation>doeltijd %1 · verslagen</translation>
    </message>
    <message>
        <source>par %1</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0.</extracomment>
        <translation>doeltijd %1</translation>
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
        <translation>Murkhollow 2 heeft een grafische desktop nodig, en er is er geen gevonden (DISPLAY is niet ingesteld).
Start het vanuit een desktopsessie, of voer het op een machine zonder desktop uit in een
virtueel beeldscherm:  xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1
</translation>
    </message>
</context>
</TS>
