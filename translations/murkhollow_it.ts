<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Murkhollow 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellKind</name>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal ghost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angry ghost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confused ghost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alert ghost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bone</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of the ghosts&apos; sight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the level in the level designer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level file (.mzl) to play at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one level file can be opened at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DForm</name>
    <message>
        <source>type %1 has no picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twigfolk 2 Maze Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Wall Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Floor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-Ords : 0,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Level &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play this maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Unreachable Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Level &amp;Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw each cell with the level&apos;s wall or floor picture, and name the kind of the cell under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing the designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This maze has too little floor for its bones, ghosts and player, so it cannot be played. Clear some walls first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze too small to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>making a new level</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Levels larger than %n cells can be edited and play-tested here, but not saved: the level file cannot hold them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loading </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Loaded OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error when attempting to load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error when attempting to save </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Restore it? (Cancel discards it.)</source>
        <extracomment>%Ln is the level&apos;s size in cells (it is %Ln by %Ln), %1 a date and time.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %Ln is the level&apos;s size in cells, %1 a date and time.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Restore it? (Cancel discards it.)</source>
        <extracomment>%1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Keep unsaved work?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore unsaved work?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn walls into floor and floor into walls (T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw walls; the right button draws floor (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw floor; the right button draws walls (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill a rectangle with walls; the right button with floor (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the connected area under the cell with walls; the right button with floor (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a rectangle to cut, copy, delete or flip (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-Ords : -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2 (%3)</source>
        <extracomment>%1,%2 are a cell&apos;s column and row, %3 the kind of cell it holds (wall, floor, bone ...).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GForm</name>
    <message>
        <source>Every level of %1 is done.</source>
        <extracomment>The first line of the summary after the last level of a pack: %1 the pack&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: best %2</source>
        <extracomment>A level of the pack summary: its name and the player&apos;s best time; the level has no par.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: best %2, par %3</source>
        <extracomment>A level of the pack summary: its name, the player&apos;s best time and the level&apos;s par.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Murkhollow 2 - %n bones left to collect</source>
        <extracomment>The window&apos;s caption while a level is played. The English keeps no singular (&quot;1 bones&quot;).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Replay: level complete
Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level complete
Your time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · a new best!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par %1 · beaten!</source>
        <extracomment>On the result, below the time: the level&apos;s target time, which this run took less than.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par %1</source>
        <extracomment>On the result, below the time: the level&apos;s target time (ParTime), not beaten this time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murkhollow 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File ▸ Start Game to choose a maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>missing pictures</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Some of the game&apos;s pictures are missing or cannot be read in the resource folder
%1

%2

The game goes on without them; reinstalling the game brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murkhollow 2 - missing pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   ·   %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: SDL2 is missing (M)</source>
        <extracomment>Shown for a moment when M switches sound on; SDL2 is the sound library, M the key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound device (M)</source>
        <extracomment>Shown for a moment when M switches sound on but no sound card or server can be used; M is the key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: the SDL2 library is missing, so the game plays silently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound device found: the game plays silently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound device was lost: the game plays on silently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   ·   P: pause   ·   T: one tick   ·   1, 2, 4: speed   ·   Esc: stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run cannot be watched.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run not watched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level has too little room for its bones, ghosts and player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run did not play back as it was recorded, so it was stopped. The game&apos;s rules may have changed since it was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again   ·   V: watch your best run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc or a click: all the mazes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole maze   ·   Tab or Esc: back   ·   P: play on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>How to play The Murkhollow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim: The aim of the game is to collect all the bones in the level without any ghost touching you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls : Use the arrow keys to move around. Press P to pause and unpause the action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <comment>the title of the page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal</source>
        <comment>How to play: a heading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect every bone in the maze. The last bone completes the level, and your time is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walking</source>
        <comment>How to play: a heading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ghosts</source>
        <comment>How to play: a heading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ghost sees straight ahead, six cells at most. Only walls block its sight: bones and other ghosts do not. Its colour tells its mood:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal: just placed, it drifts your way now and then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert: it has seen you and comes straight on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angry: it hunts you down the corridors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confused: it ran into a wall, and comes your way less often.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught</source>
        <comment>How to play: the heading of what a ghost&apos;s catch does</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A catch does not end the game: the level is laid out afresh, with every bone back in the maze, and play goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>How to play: the heading of the list of keys</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the whole maze at a glance, and back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N or Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after a level: the next level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after a level: the same level again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after a level: watch your best run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after a level: all the mazes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound off and on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full screen or a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit</source>
        <comment>How to play: what the key to quit does</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how to play: this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter, Escape or a click closes this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, such as &quot;P or Pause&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An arrow key (or W, A, S, D) first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys or W, A, S, D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn, then walk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A walking key first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause, and go on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is taken by the window: keys held with Ctrl or Alt belong to its menus and commands, such as Ctrl+Q to quit.</source>
        <extracomment>%1 is a key with Ctrl, Alt or Meta held, such as Ctrl+K.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key cannot be told apart from others, so it cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M is taken by the window: it switches the sound off and on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11 is taken by the window: it switches between full screen and a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by the window: after a completed level it starts the next one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R is taken by the window: after a completed level it starts the same one again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V is taken by the window: after a completed level it plays your best run again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by the window: it stops a replay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by the window: it plays a replay one tick at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by the window: it sets the speed of a replay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by the window: it pauses and resumes a replay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by the window: it shows the whole maze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already a key for “%2”.</source>
        <extracomment>%1 is a key&apos;s name, %2 an action such as &quot;Walk up&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>the game&apos;s action: pause and resume</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelChecks</name>
    <message>
        <source>The floor is split into %1 parts that do not connect: a bone or the player could be placed where it cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 floor cells but the bones, ghosts and player need %2: the level cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maze is open at its unseen edge: the player can walk out of the shown maze into cell %1,%2. Close it with a wall on the last shown row or column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelFactsPanel</name>
    <message>
        <source>Level Facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A floor cell counts as seen when a ghost on another floor cell in its row or column, at most six cells away with no wall between, could look its way. Only a floor cell walled in on all four sides is hidden from every ghost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dead end runs from a cell with one way out, along the corridor behind it, to the first cell with three or more ways. A ghost there leaves the player no way past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Bones: %n</source>
        <extracomment>How many bones a level start places in this level.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ghosts: %n</source>
        <extracomment>How many ghosts a level start places in this level.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No floor for a ghost to see</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghosts can see %1&#xa0;% of the floor</source>
        <extracomment>%1 is a whole number of per cent; the space before % does not break.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dead end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest dead end: one cell, at %1,%2</source>
        <extracomment>%1,%2 are the column and row of the dead end&apos;s closed end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Longest dead end: %n cells, ending at %1,%2</source>
        <extracomment>%n is the dead end&apos;s length in cells; %1,%2 the column and row of its closed end.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for level files does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a level file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is shorter than its level size needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level is larger than 180 cells, which the file format cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no permission to write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no level to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file may be written, but the folder it is in may not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder lets only the file&apos;s owner replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a link made by another user, which is not followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is read-only: nothing on it can be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no permission to add a file to the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a link to a file of another user, which a save does not write through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another save of this file is still under way. Try again when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelFolders</name>
    <message>
        <source>The last save of %1 was cut short and left the file half written. The level is back as it was before that save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level put back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelPacks</name>
    <message>
        <source>My levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels of your own, and any level no pack names.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Save anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewLevelForm</name>
    <message>
        <source>New Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of level :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal maze size entered, please choose an integer between 10 and 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muff Up!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayTestSession</name>
    <message>
        <source>Play-test   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as a play-test from the level designer starts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsForm</name>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <comment>the column of level names in the records</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the column of completion times in the records</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the column of the days records were set</comment>
        <extracomment>The day and time each record was set.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels completed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catches:</source>
        <extracomment>How often a ghost caught the player, over all play.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time played:</source>
        <extracomment>Hours, minutes and seconds of play over all levels, pauses not counted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date not kept</source>
        <extracomment>Beside a best time set before the game kept the dates of records.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not completed yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source>No run of this level has been kept yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level %1 it was recorded on is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level %1 has changed since the run was recorded, so the run would not play the same on it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunFile</name>
    <message>
        <source>It is not a recorded run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was recorded by a newer version of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is far larger than any recorded run.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveLevelForm</name>
    <message>
        <source>This level cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level name cannot contain / \ : or control characters, nor be . or ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level name cannot contain &lt; &gt; &quot; | ? or *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level name cannot start with a dot: the level would be hidden from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level name cannot end with a dot or a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level name can be at most %1 letters long (fewer with accents or other scripts); this one is too long for a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type in a file name first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save without a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save with that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level named %1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Level?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error when attempting to save </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is in %1, your own levels folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level changed on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a file first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load without a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete without a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 comes with the game and cannot be deleted. Only the levels you saved yourself can be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Level?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectLevelForm</name>
    <message>
        <source>Select a Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every bone, every maze. Mind the ghosts&apos; eyes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Best time %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a level first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No level selected!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occured when attempting to load the level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muff Up!!! Level not loaded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This level has too little room for its bones, ghosts and player, so it cannot be played. Open it in the Level Designer and clear some walls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Click a key, then press the new one. Esc keeps the old one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the new key for “%1”. Esc keeps the old one.</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no key in this place</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound can be heard: the SDL sound library is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound can be heard: no sound device could be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound can be heard: the sound device was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound can be heard at volume 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the dialog&apos;s caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>a group of settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sounds on (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <comment>a group of settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full screen (F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause when another program takes the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gamepad: the d-pad walks, Start pauses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>a group of settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new language is used from the next start of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>a group of settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a volume in per cent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;; %2 its key, or &quot;(none)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>%1 %2</source>
        <comment>a tick, then the best time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓</source>
        <comment>beside the best time of a level that is done</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is the player&apos;s best time on this level, such as 1:05.3.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no mazes yet: File ▸ Level Designer makes one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys and Enter, or a click: play a maze   ·   F1: how to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n of %2 done</source>
        <extracomment>A pack&apos;s heading: %1 is its title, %n how many of its %2 levels have a best time.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %1 cells</source>
        <extracomment>A level&apos;s size in cells: it is %1 by %1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not completed yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too small to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Murkhollow 2 needs a graphical desktop, and none was found (DISPLAY is not set).
Start it from a desktop session, or on a machine without one run it under a
virtual display:  xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
