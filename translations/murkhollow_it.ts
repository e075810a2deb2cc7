<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Murkhollow 2</source>
        <translation>Informazioni su Murkhollow 2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.</extracomment>
        <translation>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Versione %1</translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation>Realizzato dal team di Murkhollow </translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>CellKind</name>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>pavimento</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>player</source>
        <translation>giocatore</translation>
    </message>
    <message>
        <source>normal ghost</source>
        <translation>fantasma tranquillo</translation>
    </message>
    <message>
        <source>angry ghost</source>
        <translation>fantasma arrabbiato</translation>
    </message>
    <message>
        <source>confused ghost</source>
        <translation>fantasma confuso</translation>
    </message>
    <message>
        <source>alert ghost</source>
        <translation>fantasma all’erta</translation>
    </message>
    <message>
        <source>bone</source>
        <translation>osso</translation>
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
Stato di uscita:
  0  il programma è terminato normalmente (o ha mostrato l’aiuto o la versione)
  1  non è potuto partire: non è stato trovato nessun desktop grafico
  2  la riga di comando era sbagliata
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
Opzioni proprie di Qt (le stesse per ogni programma Qt):
  -platform &lt;name&gt;            il plugin del sistema di finestre, come xcb, wayland o offscreen
  -style &lt;name&gt;               lo stile dei widget, come Fusion
  -reverse                    dispone le finestre da destra a sinistra
  -qwindowgeometry &lt;geometry&gt; dimensioni e posizione della prima finestra, come 800x600+0+0
  -qwindowtitle &lt;title&gt;       il titolo della prima finestra
</translation>
    </message>
    <message>
        <source>Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of the ghosts&apos; sight.</source>
        <translation>Murkhollow 2: un gioco di labirinti con il suo editor di livelli. Raccogli tutti gli ossi e non farti vedere dai fantasmi.</translation>
    </message>
    <message>
        <source>Open the level in the level designer.</source>
        <translation>Apri il livello nell’editor di livelli.</translation>
    </message>
    <message>
        <source>A level file (.mzl) to play at once.</source>
        <translation>Un file di livello (.mzl) da giocare subito.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more.
</source>
        <extracomment>Below a mistake on the command line: %1 is the program&apos;s name as started, such as murkhollow.</extracomment>
        <translation>
Prova «%1 --help» per saperne di più.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as started; [options] and [level] stand for what may follow it.</extracomment>
        <translation>Uso: %1 [opzioni] [livello]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licenza GPL-3.0-or-later: GNU GPL versione 3 o successiva &lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: sei libero di modificarlo e ridistribuirlo.
Non c’è NESSUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>Only one level file can be opened at a time.</source>
        <translation>Si può aprire un solo file di livello alla volta.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <extracomment>%1 is the level as given on the command line: a file: URL naming another computer.</extracomment>
        <translation>«%1» non è un file di questo computer.</translation>
    </message>
    <message>
        <source>level</source>
        <comment>the name --help gives the level file argument</comment>
        <translation>livello</translation>
    </message>
</context>
<context>
    <name>DForm</name>
    <message>
        <source>type %1 has no picture</source>
        <extracomment>Drawn in the picture box: %1 is the number of a wall or floor type that has no picture file.</extracomment>
        <translation>il tipo %1 non ha un’immagine</translation>
    </message>
    <message>
        <source>Twigfolk 2 Maze Designer</source>
        <translation>Twigfolk 2 Maze Designer</translation>
    </message>
    <message>
        <source>Change Wall Type</source>
        <translation>Cambia muro</translation>
    </message>
    <message>
        <source>Change Floor Type</source>
        <translation>Cambia pavimento</translation>
    </message>
    <message>
        <source>Co-Ords : 0,0</source>
        <translation>Coord.: 0,0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Save Level &amp;As...</source>
        <translation>Salva livello &amp;come…</translation>
    </message>
    <message>
        <source>&amp;Recent Levels</source>
        <translation>Livelli &amp;recenti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Generate Maze</source>
        <translation>&amp;Genera labirinto</translation>
    </message>
    <message>
        <source>&amp;Play this maze</source>
        <translation>Gioca &amp;questo labirinto</translation>
    </message>
    <message>
        <source>Cancel the drag</source>
        <translation>Annulla il trascinamento</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Whole Maze</source>
        <translation>&amp;Tutto il labirinto</translation>
    </message>
    <message>
        <source>Show &amp;Unreachable Floor</source>
        <translation>Mostra pavimento irra&amp;ggiungibile</translation>
    </message>
    <message>
        <source>Show Level &amp;Pictures</source>
        <translation>Mostra immagini del &amp;livello</translation>
    </message>
    <message>
        <source>Draw each cell with the level&apos;s wall or floor picture, and name the kind of the cell under the pointer</source>
        <translation>Disegna ogni casella con l’immagine di muro o di pavimento del livello e indica il tipo della casella sotto il puntatore</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The designer&apos;s caption: %1 is the level&apos;s name, %2 the designer&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>This maze has too little floor for its bones, ghosts and player, so it cannot be played. Clear some walls first.</source>
        <translation>Questo labirinto ha troppo poco pavimento per i suoi ossi, i suoi fantasmi e il giocatore, quindi non si può giocare. Togli prima qualche muro.</translation>
    </message>
    <message>
        <source>Maze too small to play</source>
        <translation>Labirinto troppo piccolo per giocare</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Giocarlo lo stesso?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Controlla il labirinto</translation>
    </message>
    <message numerus="yes">
        <source>Levels larger than %n cells can be edited and play-tested here, but not saved: the level file cannot hold them.</source>
        <extracomment>%n is the largest size a level file holds, in cells across.</extracomment>
        <translation>
            <numerusform>I livelli più grandi di %n casella si possono modificare e provare qui, ma non salvare: il file di livello non può contenerli.</numerusform>
            <numerusform>I livelli più grandi di %n caselle si possono modificare e provare qui, ma non salvare: il file di livello non può contenerli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Livello troppo grande da salvare</translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation>Errore: livello non caricato!!!</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Errore: livello non salvato!!!</translation>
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
            <numerusform>L’editor di livelli si è chiuso senza salvare il lavoro su un nuovo livello di %Ln per %Ln casella. La copia è stata fatta il %1. Ripristinarlo? (Annulla lo scarta.)</numerusform>
            <numerusform>L’editor di livelli si è chiuso senza salvare il lavoro su un nuovo livello di %Ln per %Ln caselle. La copia è stata fatta il %1. Ripristinarlo? (Annulla lo scarta.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %Ln is the level&apos;s size in cells, %1 a date and time.</extracomment>
        <translation>
            <numerusform>L’editor di livelli si è chiuso anche senza salvare il lavoro su un nuovo livello di %Ln per %Ln casella. La copia è stata fatta il %1. Si apre un solo livello alla volta: tenere questo lavoro, perché ti venga riproposto al prossimo avvio dell’editor di livelli? (Annulla lo scarta.)</numerusform>
            <numerusform>L’editor di livelli si è chiuso anche senza salvare il lavoro su un nuovo livello di %Ln per %Ln caselle. La copia è stata fatta il %1. Si apre un solo livello alla volta: tenere questo lavoro, perché ti venga riproposto al prossimo avvio dell’editor di livelli? (Annulla lo scarta.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Restore it? (Cancel discards it.)</source>
        <extracomment>%1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>L’editor di livelli si è chiuso senza salvare il lavoro su %1, un livello di %Ln per %Ln casella da %2. La copia è stata fatta il %3. Ripristinarlo? (Annulla lo scarta.)</numerusform>
            <numerusform>L’editor di livelli si è chiuso senza salvare il lavoro su %1, un livello di %Ln per %Ln caselle da %2. La copia è stata fatta il %3. Ripristinarlo? (Annulla lo scarta.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>L’editor di livelli si è chiuso anche senza salvare il lavoro su %1, un livello di %Ln per %Ln casella da %2. La copia è stata fatta il %3. Si apre un solo livello alla volta: tenere questo lavoro, perché ti venga riproposto al prossimo avvio dell’editor di livelli? (Annulla lo scarta.)</numerusform>
            <numerusform>L’editor di livelli si è chiuso anche senza salvare il lavoro su %1, un livello di %Ln per %Ln caselle da %2. La copia è stata fatta il %3. Si apre un solo livello alla volta: tenere questo lavoro, perché ti venga riproposto al prossimo avvio dell’editor di livelli? (Annulla lo scarta.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep unsaved work?</source>
        <translation>Tenere il lavoro non salvato?</translation>
    </message>
    <message>
        <source>Restore unsaved work?</source>
        <translation>Ripristinare il lavoro non salvato?</translation>
    </message>
    <message>
        <source>Turn walls into floor and floor into walls (T)</source>
        <translation>Trasforma i muri in pavimento e il pavimento in muri (T)</translation>
    </message>
    <message>
        <source>Draw walls; the right button draws floor (W)</source>
        <translation>Disegna muri; il tasto destro disegna pavimento (W)</translation>
    </message>
    <message>
        <source>Draw floor; the right button draws walls (F)</source>
        <translation>Disegna pavimento; il tasto destro disegna muri (F)</translation>
    </message>
    <message>
        <source>Fill a rectangle with walls; the right button with floor (R)</source>
        <translation>Riempi un rettangolo di muri; il tasto destro di pavimento (R)</translation>
    </message>
    <message>
        <source>Fill the connected area under the cell with walls; the right button with floor (B)</source>
        <translation>Riempi di muri l’area collegata sotto la casella; il tasto destro di pavimento (B)</translation>
    </message>
    <message>
        <source>Select a rectangle to cut, copy, delete or flip (S)</source>
        <translation>Seleziona un rettangolo da tagliare, copiare, eliminare o riflettere (S)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Rifletti in &amp;orizzontale</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Rifletti in &amp;verticale</translation>
    </message>
    <message>
        <source>Co-Ords : -</source>
        <translation>Coord.: -</translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2</source>
        <extracomment>%1,%2 are the column and row of the cell under the pointer.</extracomment>
        <translation>Coord.: %1,%2</translation>
    </message>
    <message>
        <source>Co-Ords : %1,%2 (%3)</source>
        <extracomment>%1,%2 are a cell&apos;s column and row, %3 the kind of cell it holds (wall, floor, bone ...).</extracomment>
        <translation>Coord.: %1,%2 (%3)</translation>
    </message>
    <message>
        <source>Wall Type</source>
        <comment>the group of the wall picture</comment>
        <translation>Tipo di muro</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <comment>the group of the floor picture</comment>
        <translation>Tipo di pavimento</translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Nuovo livello</translation>
    </message>
    <message>
        <source>&amp;Save Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Salva livello</translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <comment>a menu item</comment>
        <translation>C&amp;arica livello</translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Elimina livello</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>the menu</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>the menu</comment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before closing the designer?</source>
        <translation>Questo labirinto ha modifiche non salvate. Salvarle prima di chiudere l’editor di livelli?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before making a new level?</source>
        <translation>Questo labirinto ha modifiche non salvate. Salvarle prima di creare un nuovo livello?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before loading %1?</source>
        <extracomment>%1 is the name of the level to be loaded.</extracomment>
        <translation>Questo labirinto ha modifiche non salvate. Salvarle prima di caricare %1?</translation>
    </message>
    <message>
        <source>Loaded %1 OK</source>
        <extracomment>%1 is the loaded level&apos;s name.</extracomment>
        <translation>%1 è stato caricato.</translation>
    </message>
    <message>
        <source>%1 Loaded OK</source>
        <comment>the title after a load</comment>
        <extracomment>The title of the note after a load: %1 is the level&apos;s name.</extracomment>
        <translation>%1 caricato</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before opening %1?</source>
        <extracomment>%1 is the name of the level to be opened.</extracomment>
        <translation>Questo labirinto ha modifiche non salvate. Salvarle prima di aprire %1?</translation>
    </message>
    <message>
        <source>There was an error when attempting to load %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Si è verificato un errore nel caricare %1</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Si è verificato un errore nel salvare %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>the tool bar&apos;s name</comment>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>a drawing tool</comment>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Wall</source>
        <comment>a drawing tool</comment>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Floor</source>
        <comment>a drawing tool</comment>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Block</source>
        <comment>a drawing tool</comment>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>a drawing tool</comment>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>a drawing tool</comment>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>a menu item: clears the selected cells</comment>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <comment>a menu item</comment>
        <translation>&amp;Pacchetto…</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language</comment>
        <extracomment>Not shown: the code of the language of this translation, such as de or fr. Where it is en, the dialogs keep the sizes they have in English.</extracomment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>GForm</name>
    <message>
        <source>Every level of %1 is done.</source>
        <extracomment>The first line of the summary after the last level of a pack: %1 the pack&apos;s title.</extracomment>
        <translation>Hai completato tutti i livelli di %1.</translation>
    </message>
    <message>
        <source>%1: best %2</source>
        <extracomment>A level of the pack summary: its name and the player&apos;s best time; the level has no par.</extracomment>
        <translation>%1: miglior tempo %2</translation>
    </message>
    <message>
        <source>%1: best %2, par %3</source>
        <extracomment>A level of the pack summary: its name, the player&apos;s best time and the level&apos;s par.</extracomment>
        <translation>%1: miglior tempo %2, tempo obiettivo %3</translation>
    </message>
    <message numerus="yes">
        <source>Murkhollow 2 - %n bones left to collect</source>
        <extracomment>The window&apos;s caption while a level is played. The English keeps no singular (&quot;1 bones&quot;).</extracomment>
        <translation>
            <numerusform>Murkhollow 2 - resta %n osso da raccogliere</numerusform>
            <numerusform>Murkhollow 2 - restano %n ossi da raccogliere</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay: level complete
Time %1</source>
        <extracomment>%1 is the replayed run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Replay: livello completato
Tempo: %1</translation>
    </message>
    <message>
        <source>Level complete
Your time %1</source>
        <extracomment>%1 is this run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Livello completato
Il tuo tempo: %1</translation>
    </message>
    <message>
        <source>Par %1 · beaten!</source>
        <extracomment>On the result, below the time: the level&apos;s target time, which this run took less than.</extracomment>
        <translation>Tempo obiettivo %1 · battuto!</translation>
    </message>
    <message>
        <source>Par %1</source>
        <extracomment>On the result, below the time: the level&apos;s target time (ParTime), not beaten this time.</extracomment>
        <translation>Tempo obiettivo %1</translation>
    </message>
    <message>
        <source>Murkhollow 2</source>
        <translation>Murkhollow 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Inizia partita</translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Record…</translation>
    </message>
    <message>
        <source>&amp;Level Designer</source>
        <translation>Editor di &amp;livelli</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>I&amp;mpostazioni…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>File ▸ Start Game to choose a maze</source>
        <translation>File ▸ Inizia partita per scegliere un labirinto</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>missing pictures</comment>
        <extracomment>Below the first ten missing pictures: %n is how many more are missing.</extracomment>
        <translation>
            <numerusform>… e %n altra</numerusform>
            <numerusform>… e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Some of the game&apos;s pictures are missing or cannot be read in the resource folder
%1

%2

The game goes on without them; reinstalling the game brings them back.</source>
        <extracomment>%1 is the resource folder, %2 the missing pictures, one a line.</extracomment>
        <translation>Alcune immagini del gioco mancano o non si possono leggere nella cartella delle risorse
%1

%2

Il gioco continua senza di esse; reinstallando il gioco tornano al loro posto.</translation>
    </message>
    <message>
        <source>Murkhollow 2 - missing pictures</source>
        <translation>Murkhollow 2 - immagini mancanti</translation>
    </message>
    <message>
        <source>%1   ·   %2</source>
        <extracomment>The line below the view in full screen: %1 is the window&apos;s caption, %2 the level&apos;s time so far.</extracomment>
        <translation>%1   ·   %2</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Audio disattivato (M)</translation>
    </message>
    <message>
        <source>No sound: SDL2 is missing (M)</source>
        <extracomment>Shown for a moment when M switches sound on; SDL2 is the sound library, M the key.</extracomment>
        <translation>Niente audio: manca SDL2 (M)</translation>
    </message>
    <message>
        <source>No sound device (M)</source>
        <extracomment>Shown for a moment when M switches sound on but no sound card or server can be used; M is the key.</extracomment>
        <translation>Nessun dispositivo audio (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Audio attivato (M)</translation>
    </message>
    <message>
        <source>No sound: the SDL2 library is missing, so the game plays silently</source>
        <translation>Niente audio: manca la libreria SDL2, quindi il gioco va avanti in silenzio</translation>
    </message>
    <message>
        <source>No sound device found: the game plays silently</source>
        <translation>Nessun dispositivo audio trovato: il gioco va avanti in silenzio</translation>
    </message>
    <message>
        <source>The sound device was lost: the game plays on silently</source>
        <translation>Il dispositivo audio è andato perso: il gioco va avanti in silenzio</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <extracomment>%1 is the replay&apos;s speed: 1, 2 or 4 times.</extracomment>
        <translation>Replay %1x</translation>
    </message>
    <message>
        <source>%1   ·   P: pause   ·   T: one tick   ·   1, 2, 4: speed   ·   Esc: stop</source>
        <extracomment>%1 is &quot;Replay paused&quot; or the replay&apos;s speed (&quot;Replay 2x&quot;).</extracomment>
        <translation>%1   ·   P: pausa   ·   T: un tick   ·   1, 2, 4: velocità   ·   Esc: ferma</translation>
    </message>
    <message>
        <source>This run cannot be watched.
%1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Questo percorso non si può guardare.
%1</translation>
    </message>
    <message>
        <source>Run not watched</source>
        <translation>Percorso non guardato</translation>
    </message>
    <message>
        <source>The level has too little room for its bones, ghosts and player.</source>
        <translation>Il livello ha troppo poco spazio per i suoi ossi, i suoi fantasmi e il giocatore.</translation>
    </message>
    <message>
        <source>The run did not play back as it was recorded, so it was stopped. The game&apos;s rules may have changed since it was recorded.</source>
        <translation>Il percorso non si è riprodotto come era stato registrato, quindi è stato fermato. Forse le regole del gioco sono cambiate da quando è stato registrato.</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again   ·   V: watch your best run</source>
        <translation>N o Invio: il livello successivo   ·   R: di nuovo questo livello   ·   V: guarda il tuo percorso migliore</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again</source>
        <translation>N o Invio: il livello successivo   ·   R: di nuovo questo livello</translation>
    </message>
    <message>
        <source>Esc or a click: all the mazes</source>
        <translation>Esc o un clic: tutti i labirinti</translation>
    </message>
    <message>
        <source>The whole maze   ·   Tab or Esc: back   ·   P: play on</source>
        <translation>Tutto il labirinto   ·   Tab o Esc: indietro   ·   P: continua a giocare</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2 · a new best!</source>
        <extracomment>%1 is this run&apos;s time, %2 the best time on the level, which this run has just set.</extracomment>
        <translation>Livello completato
Il tuo tempo: %1 · miglior tempo: %2 · nuovo miglior tempo!</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2</source>
        <extracomment>%1 is this run&apos;s time, %2 the player&apos;s best time on the level.</extracomment>
        <translation>Livello completato
Il tuo tempo: %1 · miglior tempo: %2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Replay in pausa</translation>
    </message>
    <message>
        <source>Replay stopped</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Replay fermato</translation>
    </message>
    <message>
        <source>Pack complete</source>
        <comment>a pack is a set of levels played in order</comment>
        <translation>Pacchetto completato</translation>
    </message>
    <message>
        <source>N or Enter: the pack&apos;s next level   ·   R: this level again
Esc: back to the designer</source>
        <translation>N o Invio: il livello successivo del pacchetto   ·   R: di nuovo questo livello
Esc: torna all’editor di livelli</translation>
    </message>
    <message>
        <source>The pack&apos;s last level   ·   R: this level again
N, Enter or Esc: back to the designer</source>
        <translation>L’ultimo livello del pacchetto   ·   R: di nuovo questo livello
N, Invio o Esc: torna all’editor di livelli</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 non si può giocare.</translation>
    </message>
    <message>
        <source>Level not loaded</source>
        <translation>Livello non caricato</translation>
    </message>
    <message>
        <source>%1 has too little room for its bones, ghosts and player, so it cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 ha troppo poco spazio per i suoi ossi, i suoi fantasmi e il giocatore, quindi non si può giocare.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Livello troppo piccolo per giocare</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>How to play The Murkhollow</source>
        <translation>Come si gioca a Murkhollow</translation>
    </message>
    <message>
        <source>The aim: The aim of the game is to collect all the bones in the level without any ghost touching you.</source>
        <translation>Lo scopo: raccogli tutti gli ossi del livello senza che nessun fantasma ti tocchi.</translation>
    </message>
    <message>
        <source>Controls : Use the arrow keys to move around. Press P to pause and unpause the action</source>
        <translation>Comandi: muoviti con i tasti freccia. Premi P per mettere in pausa e riprendere il gioco.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <comment>the title of the page</comment>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>The goal</source>
        <comment>How to play: a heading</comment>
        <translation>Lo scopo</translation>
    </message>
    <message>
        <source>Collect every bone in the maze. The last bone completes the level, and your time is kept.</source>
        <translation>Raccogli tutti gli ossi del labirinto. Con l’ultimo osso completi il livello, e il tuo tempo viene salvato.</translation>
    </message>
    <message>
        <source>Walking</source>
        <comment>How to play: a heading</comment>
        <translation>Camminare</translation>
    </message>
    <message>
        <source>The ghosts</source>
        <comment>How to play: a heading</comment>
        <translation>I fantasmi</translation>
    </message>
    <message>
        <source>A ghost sees straight ahead, six cells at most. Only walls block its sight: bones and other ghosts do not. Its colour tells its mood:</source>
        <translation>Un fantasma vede dritto davanti a sé, al massimo sei caselle. Solo i muri gli bloccano la vista: gli ossi e gli altri fantasmi no. Il suo colore dice il suo umore:</translation>
    </message>
    <message>
        <source>Normal: just placed, it drifts your way now and then.</source>
        <translation>Tranquillo: appena comparso, ogni tanto si sposta verso di te.</translation>
    </message>
    <message>
        <source>Alert: it has seen you and comes straight on.</source>
        <translation>All’erta: ti ha visto e viene dritto verso di te.</translation>
    </message>
    <message>
        <source>Angry: it hunts you down the corridors.</source>
        <translation>Arrabbiato: ti dà la caccia lungo i corridoi.</translation>
    </message>
    <message>
        <source>Confused: it ran into a wall, and comes your way less often.</source>
        <translation>Confuso: ha sbattuto contro un muro e viene verso di te meno spesso.</translation>
    </message>
    <message>
        <source>Caught</source>
        <comment>How to play: the heading of what a ghost&apos;s catch does</comment>
        <translation>Preso</translation>
    </message>
    <message>
        <source>A catch does not end the game: the level is laid out afresh, with every bone back in the maze, and play goes on.</source>
        <translation>Farti prendere non chiude la partita: il livello viene preparato di nuovo, con tutti gli ossi di nuovo nel labirinto, e il gioco continua.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>How to play: the heading of the list of keys</comment>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>the whole maze at a glance, and back</source>
        <translation>tutto il labirinto a colpo d’occhio, e ritorno</translation>
    </message>
    <message>
        <source>N or Enter</source>
        <translation>N o Invio</translation>
    </message>
    <message>
        <source>after a level: the next level</source>
        <translation>dopo un livello: il livello successivo</translation>
    </message>
    <message>
        <source>after a level: the same level again</source>
        <translation>dopo un livello: di nuovo lo stesso livello</translation>
    </message>
    <message>
        <source>after a level: watch your best run</source>
        <translation>dopo un livello: guardare il tuo percorso migliore</translation>
    </message>
    <message>
        <source>after a level: all the mazes</source>
        <translation>dopo un livello: tutti i labirinti</translation>
    </message>
    <message>
        <source>sound off and on</source>
        <translation>disattivare e attivare l’audio</translation>
    </message>
    <message>
        <source>full screen or a window</source>
        <translation>schermo intero o finestra</translation>
    </message>
    <message>
        <source>quit</source>
        <comment>How to play: what the key to quit does</comment>
        <translation>uscire</translation>
    </message>
    <message>
        <source>how to play: this page</source>
        <translation>come si gioca: questa pagina</translation>
    </message>
    <message>
        <source>Enter, Escape or a click closes this page.</source>
        <translation>Invio, Esc o un clic chiudono questa pagina.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, such as &quot;P or Pause&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>An arrow key (or W, A, S, D) first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Un tasto freccia (o W, A, S, D) prima ti gira nella sua direzione; premilo di nuovo per avanzare di una casella. Tienilo premuto per continuare a camminare.</translation>
    </message>
    <message>
        <source>Arrow keys or W, A, S, D</source>
        <translation>Tasti freccia o W, A, S, D</translation>
    </message>
    <message>
        <source>turn, then walk</source>
        <translation>girarsi, poi camminare</translation>
    </message>
    <message>
        <source>A walking key first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Un tasto di movimento prima ti gira nella sua direzione; premilo di nuovo per avanzare di una casella. Tienilo premuto per continuare a camminare.</translation>
    </message>
    <message>
        <source>pause, and go on</source>
        <translation>mettere in pausa e riprendere</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is taken by the window: keys held with Ctrl or Alt belong to its menus and commands, such as Ctrl+Q to quit.</source>
        <extracomment>%1 is a key with Ctrl, Alt or Meta held, such as Ctrl+K.</extracomment>
        <translation>%1 è riservato alla finestra: i tasti premuti con Ctrl o Alt appartengono ai suoi menu e comandi, come Ctrl+Q per uscire.</translation>
    </message>
    <message>
        <source>This key cannot be told apart from others, so it cannot be used.</source>
        <translation>Questo tasto non si distingue da altri, quindi non si può usare.</translation>
    </message>
    <message>
        <source>%1 cannot be used alone.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 non si può usare da solo.</translation>
    </message>
    <message>
        <source>M is taken by the window: it switches the sound off and on.</source>
        <translation>M è riservato alla finestra: disattiva e attiva l’audio.</translation>
    </message>
    <message>
        <source>F11 is taken by the window: it switches between full screen and a window.</source>
        <translation>F11 è riservato alla finestra: passa dallo schermo intero alla finestra e viceversa.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: after a completed level it starts the next one.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 è riservato alla finestra: dopo un livello completato avvia il successivo.</translation>
    </message>
    <message>
        <source>R is taken by the window: after a completed level it starts the same one again.</source>
        <translation>R è riservato alla finestra: dopo un livello completato riavvia lo stesso.</translation>
    </message>
    <message>
        <source>V is taken by the window: after a completed level it plays your best run again.</source>
        <translation>V è riservato alla finestra: dopo un livello completato riproduce il tuo percorso migliore.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it stops a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 è riservato alla finestra: ferma un replay.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it plays a replay one tick at a time.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 è riservato alla finestra: riproduce un replay un tick alla volta.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it sets the speed of a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 è riservato alla finestra: imposta la velocità di un replay.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it pauses and resumes a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 è riservato alla finestra: mette in pausa e riprende un replay.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it shows the whole maze.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 è riservato alla finestra: mostra tutto il labirinto.</translation>
    </message>
    <message>
        <source>%1 is already a key for “%2”.</source>
        <extracomment>%1 is a key&apos;s name, %2 an action such as &quot;Walk up&quot;.</extracomment>
        <translation>%1 è già un tasto per «%2».</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>the game&apos;s action: pause and resume</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Walk up</source>
        <comment>the game&apos;s action</comment>
        <translation>Cammina in su</translation>
    </message>
    <message>
        <source>Walk right</source>
        <comment>the game&apos;s action</comment>
        <translation>Cammina a destra</translation>
    </message>
    <message>
        <source>Walk down</source>
        <comment>the game&apos;s action</comment>
        <translation>Cammina in giù</translation>
    </message>
    <message>
        <source>Walk left</source>
        <comment>the game&apos;s action</comment>
        <translation>Cammina a sinistra</translation>
    </message>
</context>
<context>
    <name>LevelChecks</name>
    <message>
        <source>The floor is split into %1 parts that do not connect: a bone or the player could be placed where it cannot be reached.</source>
        <extracomment>%1 is how many parts the floor falls into (2 or more).</extracomment>
        <translation>Il pavimento è diviso in %1 parti non collegate: un osso o il giocatore potrebbero finire dove non si può arrivare.</translation>
    </message>
    <message>
        <source>There are %1 floor cells but the bones, ghosts and player need %2: the level cannot be played.</source>
        <extracomment>%1 is the number of floor cells the objects may stand on, %2 how many the level&apos;s objects need.</extracomment>
        <translation>Ci sono %1 caselle di pavimento, ma ossi, fantasmi e giocatore ne richiedono %2: il livello non si può giocare.</translation>
    </message>
    <message>
        <source>The maze is open at its unseen edge: the player can walk out of the shown maze into cell %1,%2. Close it with a wall on the last shown row or column.</source>
        <extracomment>%1,%2 are the column and row of the cell outside the shown maze.</extracomment>
        <translation>Il labirinto è aperto sul bordo nascosto: il giocatore può uscire dal labirinto visibile nella casella %1,%2. Chiudilo con un muro sull’ultima riga o colonna visibile.</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Giocarlo lo stesso?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>Salvarlo lo stesso?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Controlla il labirinto</translation>
    </message>
</context>
<context>
    <name>LevelFactsPanel</name>
    <message>
        <source>A floor cell counts as seen when a ghost on another floor cell in its row or column, at most six cells away with no wall between, could look its way. Only a floor cell walled in on all four sides is hidden from every ghost.</source>
        <translation>Una casella di pavimento conta come vista quando un fantasma su un’altra casella di pavimento della sua riga o colonna, al massimo a sei caselle e senza muri in mezzo, potrebbe guardare verso di lei. Solo una casella di pavimento murata su tutti e quattro i lati resta nascosta a ogni fantasma.</translation>
    </message>
    <message>
        <source>A dead end runs from a cell with one way out, along the corridor behind it, to the first cell with three or more ways. A ghost there leaves the player no way past.</source>
        <translation>Un vicolo cieco va da una casella con una sola uscita, lungo il corridoio dietro di essa, fino alla prima casella con tre o più vie. Un fantasma lì non lascia passare il giocatore.</translation>
    </message>
    <message numerus="yes">
        <source>Bones: %n</source>
        <extracomment>How many bones a level start places in this level.</extracomment>
        <translation>
            <numerusform>Ossi: %n</numerusform>
            <numerusform>Ossi: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ghosts: %n</source>
        <extracomment>How many ghosts a level start places in this level.</extracomment>
        <translation>
            <numerusform>Fantasmi: %n</numerusform>
            <numerusform>Fantasmi: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No floor for a ghost to see</source>
        <translation>Nessun pavimento che un fantasma possa vedere</translation>
    </message>
    <message>
        <source>Ghosts can see %1&#xa0;% of the floor</source>
        <extracomment>%1 is a whole number of per cent; the space before % does not break.</extracomment>
        <translation>I fantasmi possono vedere il %1% del pavimento</translation>
    </message>
    <message>
        <source>No dead end</source>
        <translation>Nessun vicolo cieco</translation>
    </message>
    <message>
        <source>Longest dead end: one cell, at %1,%2</source>
        <extracomment>%1,%2 are the column and row of the dead end&apos;s closed end.</extracomment>
        <translation>Vicolo cieco più lungo: una casella, in %1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Longest dead end: %n cells, ending at %1,%2</source>
        <extracomment>%n is the dead end&apos;s length in cells; %1,%2 the column and row of its closed end.</extracomment>
        <translation>
            <numerusform>Vicolo cieco più lungo: %n casella, finisce in %1,%2</numerusform>
            <numerusform>Vicolo cieco più lungo: %n caselle, finisce in %1,%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The time the shortest walk that collects every bone takes at eight steps a second, over fifteen fixed placements of the bones and the player; the game shows it as the level&apos;s par.</source>
        <translation>Il tempo del percorso più breve che raccoglie tutti gli ossi a otto passi al secondo, su quindici posizioni fisse degli ossi e del giocatore; il gioco lo mostra come tempo obiettivo del livello.</translation>
    </message>
    <message>
        <source>Par time: working it out…</source>
        <translation>Tempo obiettivo: in calcolo…</translation>
    </message>
    <message>
        <source>Par time: %1</source>
        <extracomment>%1 is the level&apos;s par time, such as 0:42.0.</extracomment>
        <translation>Tempo obiettivo: %1</translation>
    </message>
    <message>
        <source>No par time: the level has no room to play, or a bone it cannot reach</source>
        <translation>Nessun tempo obiettivo: il livello non ha spazio per giocare, o ha un osso irraggiungibile</translation>
    </message>
    <message>
        <source>Level Facts</source>
        <comment>the group of facts about the level</comment>
        <translation>Dati del livello</translation>
    </message>
    <message>
        <source>How many cells a ghost sees ahead, up to six, until a wall: the mean over every floor cell and each way a ghost there could face. Open halls and long straight corridors let the ghosts see far.</source>
        <translation>Quante caselle vede un fantasma davanti a sé, al massimo sei, fino a un muro: la media su ogni casella di pavimento e ogni direzione in cui un fantasma lì potrebbe guardare. Nelle sale aperte e nei corridoi lunghi e dritti i fantasmi vedono lontano.</translation>
    </message>
    <message>
        <source>A ghost sees %1 cells ahead on average</source>
        <extracomment>%1 is a number of cells with one decimal, such as 2.5.</extracomment>
        <translation>Un fantasma vede in media %1 caselle davanti a sé</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>Questo file non esiste.</translation>
    </message>
    <message>
        <source>The folder for level files does not exist.</source>
        <translation>La cartella dei file di livello non esiste.</translation>
    </message>
    <message>
        <source>It is not a level file.</source>
        <translation>Non è un file di livello.</translation>
    </message>
    <message>
        <source>The file is shorter than its level size needs.</source>
        <translation>Il file è più corto di quanto richiede la dimensione del suo livello.</translation>
    </message>
    <message>
        <source>The level is larger than 180 cells, which the file format cannot hold.</source>
        <translation>Il livello è più grande di 180 caselle, e il formato del file non può contenerlo.</translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation>Manca il permesso di leggere il file.</translation>
    </message>
    <message>
        <source>There is no permission to write the file.</source>
        <translation>Manca il permesso di scrivere il file.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>Il disco ha segnalato un errore.</translation>
    </message>
    <message>
        <source>There is no level to save.</source>
        <translation>Non c’è nessun livello da salvare.</translation>
    </message>
    <message>
        <source>The file may be written, but the folder it is in may not.</source>
        <translation>Il file si può scrivere, ma la sua cartella no.</translation>
    </message>
    <message>
        <source>The folder lets only the file&apos;s owner replace it.</source>
        <translation>La cartella permette solo al proprietario del file di sostituirlo.</translation>
    </message>
    <message>
        <source>The name is a link made by another user, which is not followed.</source>
        <translation>Il nome è un collegamento creato da un altro utente, che non viene seguito.</translation>
    </message>
    <message>
        <source>The disk is read-only: nothing on it can be changed.</source>
        <translation>Il disco è di sola lettura: non si può cambiare nulla.</translation>
    </message>
    <message>
        <source>There is no permission to add a file to the folder.</source>
        <translation>Manca il permesso di aggiungere un file alla cartella.</translation>
    </message>
    <message>
        <source>The name is a link to a file of another user, which a save does not write through.</source>
        <translation>Il nome è un collegamento al file di un altro utente, attraverso il quale non si salva.</translation>
    </message>
    <message>
        <source>Another save of this file is still under way. Try again when it ends.</source>
        <translation>Un altro salvataggio di questo file è ancora in corso. Riprova quando finisce.</translation>
    </message>
</context>
<context>
    <name>LevelFolders</name>
    <message>
        <source>The last save of %1 was cut short and left the file half written. The level is back as it was before that save.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>L’ultimo salvataggio di %1 si è interrotto e ha lasciato il file scritto a metà. Il livello è tornato com’era prima di quel salvataggio.</translation>
    </message>
    <message>
        <source>Level put back</source>
        <translation>Livello ripristinato</translation>
    </message>
</context>
<context>
    <name>LevelPacks</name>
    <message>
        <source>Levels of your own, and any level no pack names.</source>
        <translation>I tuoi livelli e ogni livello che non fa parte di nessun pacchetto.</translation>
    </message>
    <message>
        <source>My levels</source>
        <comment>the title of the pack of the player&apos;s own levels</comment>
        <translation>I miei livelli</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Save anyway</source>
        <translation>Salva lo stesso</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
</context>
<context>
    <name>NewLevelForm</name>
    <message>
        <source>Size of level :</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Illegal maze size entered, please choose an integer between 10 and 200</source>
        <translation>Dimensione del labirinto non valida: scegli un numero intero tra 10 e 200</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>Muff Up!</source>
        <comment>a playful title for a mistake: oops</comment>
        <translation>Pasticcio!</translation>
    </message>
</context>
<context>
    <name>PackForm</name>
    <message>
        <source>The pack file %1 cannot be read, so a new pack is opened.</source>
        <extracomment>%1 is a pack&apos;s file name; the reason follows on a line of its own.</extracomment>
        <translation>Il file di pacchetto %1 non si può leggere, quindi si apre un nuovo pacchetto.</translation>
    </message>
    <message>
        <source>Pack not read</source>
        <translation>Pacchetto non letto</translation>
    </message>
    <message>
        <source>Level Pack</source>
        <translation>Pacchetto di livelli</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message>
        <source>&amp;Levels, in playing order (drag to reorder):</source>
        <translation>&amp;Livelli, in ordine di gioco (trascina per riordinare):</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta in s&amp;u</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta in &amp;giù</translation>
    </message>
    <message>
        <source>Add &amp;Current Level</source>
        <translation>Aggiungi il livello &amp;corrente</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <comment>remove the level from the pack</comment>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>open the level in the designer</comment>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Play (F5)</source>
        <comment>play the pack from the selected level</comment>
        <translation>Gi&amp;oca (F5)</translation>
    </message>
    <message>
        <source>Level name:</source>
        <translation>Nome del livello:</translation>
    </message>
    <message>
        <source>&amp;About the level:</source>
        <translation>Nota sul li&amp;vello:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close the pack editor</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>save the pack</comment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A level the pack names that neither levels folder holds; %1 is its name.</extracomment>
        <translation>%1 (manca)</translation>
    </message>
    <message>
        <source>Neither levels folder holds this level: the pack keeps its place, and the game leaves it out until it is there.</source>
        <translation>Nessuna delle cartelle dei livelli contiene questo livello: il pacchetto gli tiene il posto, e il gioco lo lascia fuori finché non c’è.</translation>
    </message>
    <message>
        <source>This level comes with the game: its name cannot be changed.</source>
        <translation>Questo livello fa parte del gioco: il suo nome non si può cambiare.</translation>
    </message>
    <message>
        <source>A level&apos;s name is its file&apos;s. To rename it, open it, save it under the new name (File &gt; Save Level As...), add that here and remove this one.</source>
        <translation>Il nome di un livello è quello del suo file. Per rinominarlo, aprilo, salvalo con il nuovo nome (File &gt; Salva livello come…), aggiungilo qui e rimuovi questo.</translation>
    </message>
    <message>
        <source>A new pack, to be saved as %1 in %2</source>
        <extracomment>%1 is the pack&apos;s file name (&quot;Cellar Crawl.mzp&quot;), %2 a folder.</extracomment>
        <translation>Un nuovo pacchetto, da salvare come %1 in %2</translation>
    </message>
    <message>
        <source>This pack comes with the game. Saved, your copy %1 in %2 takes its place.</source>
        <extracomment>%1 is the pack&apos;s file name, %2 a folder.</extracomment>
        <translation>Questo pacchetto fa parte del gioco. Una volta salvata, la tua copia %1 in %2 prende il suo posto.</translation>
    </message>
    <message>
        <source>Level Pack - %1</source>
        <extracomment>The pack editor&apos;s caption; %1 is the pack&apos;s title.</extracomment>
        <translation>Pacchetto di livelli - %1</translation>
    </message>
    <message>
        <source>The level in the designer has no file yet. Save it first (File &gt; Save Level), then add it.</source>
        <translation>Il livello nell’editor di livelli non ha ancora un file. Salvalo prima (File &gt; Salva livello), poi aggiungilo.</translation>
    </message>
    <message>
        <source>Level not added</source>
        <translation>Livello non aggiunto</translation>
    </message>
    <message>
        <source>%1 is not in a levels folder, so a pack cannot name it. Save it with File &gt; Save Level As... (into %2), then add it.</source>
        <extracomment>%1 is the level&apos;s name, %2 the folder levels are saved in.</extracomment>
        <translation>%1 non è in una cartella dei livelli, quindi un pacchetto non può includerlo. Salvalo con File &gt; Salva livello come… (in %2), poi aggiungilo.</translation>
    </message>
    <message>
        <source>%1 is in this pack already.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 è già in questo pacchetto.</translation>
    </message>
    <message>
        <source>%1 is in neither levels folder, so it cannot be opened.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 non è in nessuna delle cartelle dei livelli, quindi non si può aprire.</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Livello non aperto</translation>
    </message>
    <message>
        <source>There is no level to play from here on: add a level to the pack first.</source>
        <translation>Da qui in poi non c’è nessun livello da giocare: aggiungi prima un livello al pacchetto.</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Niente da giocare</translation>
    </message>
    <message>
        <source>Please give the pack a title first: its file is named after it.</source>
        <translation>Dai prima un titolo al pacchetto: il suo file prende quel nome.</translation>
    </message>
    <message>
        <source>Cannot save without a title</source>
        <translation>Impossibile salvare senza un titolo</translation>
    </message>
    <message>
        <source>A pack file named %1 already exists. Replace it?</source>
        <translation>Esiste già un file di pacchetto di nome %1. Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace Pack?</source>
        <translation>Sostituire il pacchetto?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 è stato modificato da un altro programma dopo l’apertura. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Pack changed on disk</source>
        <translation>Pacchetto modificato sul disco</translation>
    </message>
    <message>
        <source>The pack %1 could not be saved.</source>
        <extracomment>%1 is the pack&apos;s title; the reason follows on a line of its own.</extracomment>
        <translation>Impossibile salvare il pacchetto %1.</translation>
    </message>
    <message>
        <source>Pack not saved</source>
        <translation>Pacchetto non salvato</translation>
    </message>
    <message>
        <source>The pack %1 has changes that are not saved. Save them before closing the pack editor?</source>
        <extracomment>%1 is the pack&apos;s title (empty for a new pack without one).</extracomment>
        <translation>Il pacchetto %1 ha modifiche non salvate. Salvarle prima di chiudere l’editor di pacchetti?</translation>
    </message>
    <message>
        <source>(new)</source>
        <comment>a pack not yet saved</comment>
        <translation>(nuovo)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Its file: %1 in %2</source>
        <extracomment>Where Save writes the pack: %1 is its file name, %2 a folder.</extracomment>
        <translation>Il suo file: %1 in %2</translation>
    </message>
</context>
<context>
    <name>PlayTestSession</name>
    <message>
        <source>Play-test   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as a play-test from the level designer starts.</extracomment>
        <translation>Partita di prova   ·   Esc: torna all’editor di livelli</translation>
    </message>
    <message>
        <source>Pack play-test   ·   N: the next level   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as the pack editor&apos;s play-test starts: N goes on to the pack&apos;s next level.</extracomment>
        <translation>Partita di prova del pacchetto   ·   N: il livello successivo   ·   Esc: torna all’editor di livelli</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l’aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l’aiuto, con le opzioni proprie di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as typed, without its dashes.</extracomment>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as typed, without their dashes, separated by commas.</extracomment>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Manca il valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
</context>
<context>
    <name>RecordsForm</name>
    <message>
        <source>Level</source>
        <comment>the column of level names in the records</comment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the column of completion times in the records</comment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the column of the days records were set</comment>
        <extracomment>The day and time each record was set.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Levels completed:</source>
        <translation>Livelli completati:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <extracomment>Hours, minutes and seconds of play over all levels, pauses not counted.</extracomment>
        <translation>Tempo di gioco:</translation>
    </message>
    <message>
        <source>date not kept</source>
        <extracomment>Beside a best time set before the game kept the dates of records.</extracomment>
        <translation>data non salvata</translation>
    </message>
    <message>
        <source>not completed yet</source>
        <translation>non ancora completato</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Guarda il tuo percorso migliore in questo livello</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>the dialog&apos;s title: best times and totals</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Catches:</source>
        <comment>a total of the records</comment>
        <extracomment>How often a ghost caught the player, over all play.</extracomment>
        <translation>Volte preso:</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Guarda</translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source>No run of this level has been kept yet.</source>
        <translation>Non è stato ancora salvato nessun percorso di questo livello.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Il file non si può leggere.</translation>
    </message>
    <message>
        <source>The level %1 it was recorded on is no longer there.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>Il livello %1 su cui è stato registrato non c’è più.</translation>
    </message>
    <message>
        <source>The level %1 has changed since the run was recorded, so the run would not play the same on it.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>Il livello %1 è cambiato da quando il percorso è stato registrato, quindi il percorso non si riprodurrebbe allo stesso modo.</translation>
    </message>
</context>
<context>
    <name>RunFile</name>
    <message>
        <source>It is not a recorded run.</source>
        <translation>Non è un percorso registrato.</translation>
    </message>
    <message>
        <source>It was recorded by a newer version of the game.</source>
        <translation>È stato registrato da una versione più recente del gioco.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Il file è danneggiato.</translation>
    </message>
    <message>
        <source>The file is far larger than any recorded run.</source>
        <translation>Il file è molto più grande di qualsiasi percorso registrato.</translation>
    </message>
</context>
<context>
    <name>SaveLevelForm</name>
    <message>
        <source>This level cannot be saved.</source>
        <translation>Questo livello non si può salvare.</translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Livello troppo grande da salvare</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A level name cannot contain / \ : or control characters, nor be . or ..</source>
        <translation>Un nome di livello non può contenere / \ : o caratteri di controllo, né essere . o ..</translation>
    </message>
    <message>
        <source>A level name cannot contain &lt; &gt; &quot; | ? or *</source>
        <translation>Un nome di livello non può contenere &lt; &gt; &quot; | ? o *</translation>
    </message>
    <message>
        <source>A level name cannot start with a dot: the level would be hidden from the list</source>
        <translation>Un nome di livello non può iniziare con un punto: il livello non comparirebbe nell’elenco</translation>
    </message>
    <message>
        <source>A level name cannot end with a dot or a space</source>
        <translation>Un nome di livello non può finire con un punto o uno spazio</translation>
    </message>
    <message>
        <source>A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9</source>
        <translation>Un nome di livello non può essere un nome di dispositivo: CON, PRN, AUX, NUL, da COM1 a COM9 o da LPT1 a LPT9</translation>
    </message>
    <message>
        <source>A level name can be at most %1 letters long (fewer with accents or other scripts); this one is too long for a file name</source>
        <extracomment>%1 is the most bytes a name may take, which is as many letters of A to Z.</extracomment>
        <translation>Un nome di livello può avere al massimo %1 lettere (meno con accenti o altri alfabeti); questo è troppo lungo per un nome di file</translation>
    </message>
    <message>
        <source>Please type in a file name first</source>
        <translation>Scrivi prima un nome di file</translation>
    </message>
    <message>
        <source>Cannot save without a file name</source>
        <translation>Impossibile salvare senza un nome di file</translation>
    </message>
    <message>
        <source>Cannot save with that name</source>
        <translation>Impossibile salvare con questo nome</translation>
    </message>
    <message>
        <source>A level named %1 already exists. Replace it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Esiste già un livello di nome %1. Sostituirlo?</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Errore: livello non salvato!!!</translation>
    </message>
    <message>
        <source>It is in %1, your own levels folder.</source>
        <extracomment>A second line below &quot;Saved ... OK&quot;: %1 is the folder the level was saved in.</extracomment>
        <translation>Si trova in %1, la tua cartella dei livelli.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 è stato modificato da un altro programma dopo l’apertura. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Level changed on disk</source>
        <translation>Livello modificato sul disco</translation>
    </message>
    <message>
        <source>Please select a file first</source>
        <translation>Seleziona prima un file</translation>
    </message>
    <message>
        <source>Cannot load without a file name</source>
        <translation>Impossibile caricare senza un nome di file</translation>
    </message>
    <message>
        <source>Cannot delete without a file name</source>
        <translation>Impossibile eliminare senza un nome di file</translation>
    </message>
    <message>
        <source>%1 comes with the game and cannot be deleted. Only the levels you saved yourself can be deleted.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 fa parte del gioco e non si può eliminare. Si possono eliminare solo i livelli che hai salvato tu.</translation>
    </message>
    <message>
        <source>Level not deleted</source>
        <translation>Livello non eliminato</translation>
    </message>
    <message>
        <source>Save Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Salva livello</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the button</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>File name : %1</source>
        <extracomment>Above the name box, with the name as typed so far.</extracomment>
        <translation>Nome del file: %1</translation>
    </message>
    <message>
        <source>Load Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Carica livello</translation>
    </message>
    <message>
        <source>Delete Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Elimina livello</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button</comment>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the button</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Replace Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Sostituire il livello?</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Si è verificato un errore nel salvare %1</translation>
    </message>
    <message>
        <source>Saved %1 OK</source>
        <extracomment>%1 is the name the level was saved under.</extracomment>
        <translation>%1 è stato salvato.</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <comment>the title after a save</comment>
        <extracomment>The title of the note after a save: %1 is the level&apos;s name.</extracomment>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Vuoi davvero eliminare %1?</translation>
    </message>
    <message>
        <source>Delete Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Eliminare il livello?</translation>
    </message>
</context>
<context>
    <name>SelectLevelForm</name>
    <message>
        <source>Select a Level</source>
        <translation>Scegli un livello</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Guarda il tuo percorso migliore in questo livello</translation>
    </message>
    <message>
        <source>Every bone, every maze. Mind the ghosts&apos; eyes!</source>
        <translation>Ogni osso, ogni labirinto. Attento agli occhi dei fantasmi!</translation>
    </message>
    <message>
        <source>%1
Best time %2</source>
        <extracomment>A level&apos;s tooltip: %1 is its file name, %2 the player&apos;s best time on it.</extracomment>
        <translation>%1
Miglior tempo: %2</translation>
    </message>
    <message>
        <source>Please select a level first!</source>
        <translation>Scegli prima un livello!</translation>
    </message>
    <message>
        <source>No level selected!!!</source>
        <translation>Nessun livello scelto!!!</translation>
    </message>
    <message>
        <source>Error occured when attempting to load the level!</source>
        <translation>Si è verificato un errore nel caricare il livello!</translation>
    </message>
    <message>
        <source>Muff Up!!! Level not loaded!</source>
        <translation>Pasticcio!!! Livello non caricato!</translation>
    </message>
    <message>
        <source>This level has too little room for its bones, ghosts and player, so it cannot be played. Open it in the Level Designer and clear some walls.</source>
        <translation>Questo livello ha troppo poco spazio per i suoi ossi, i suoi fantasmi e il giocatore, quindi non si può giocare. Aprilo nell’editor di livelli e togli qualche muro.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Livello troppo piccolo per giocare</translation>
    </message>
    <message>
        <source>best</source>
        <comment>above the best times in the level list</comment>
        <translation>miglior tempo</translation>
    </message>
    <message>
        <source>par</source>
        <comment>above the par times in the level list</comment>
        <translation>tempo obiettivo</translation>
    </message>
    <message>
        <source>✓</source>
        <comment>beside a level that is done, in the level list</comment>
        <translation>✓</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button that starts the level</comment>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Guarda</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Click a key, then press the new one. Esc keeps the old one.</source>
        <translation>Fai clic su un tasto, poi premi quello nuovo. Esc tiene quello vecchio.</translation>
    </message>
    <message>
        <source>Press the new key for “%1”. Esc keeps the old one.</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;.</extracomment>
        <translation>Premi il nuovo tasto per «%1». Esc tiene quello vecchio.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Premi un tasto…</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no key in this place</comment>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>No sound can be heard: the SDL sound library is not installed.</source>
        <translation>Non si sente nessun suono: la libreria audio SDL non è installata.</translation>
    </message>
    <message>
        <source>No sound can be heard: no sound device could be opened.</source>
        <translation>Non si sente nessun suono: non si è potuto aprire nessun dispositivo audio.</translation>
    </message>
    <message>
        <source>No sound can be heard: the sound device was lost.</source>
        <translation>Non si sente nessun suono: il dispositivo audio è andato perso.</translation>
    </message>
    <message>
        <source>No sound can be heard at volume 0.</source>
        <translation>Con il volume a 0 non si sente nessun suono.</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>a group of settings</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>&amp;Sounds on (M)</source>
        <translation>&amp;Audio attivato (M)</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>a group of settings</comment>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>&amp;Full screen (F11)</source>
        <translation>Schermo &amp;intero (F11)</translation>
    </message>
    <message>
        <source>&amp;Pause when another program takes the keyboard</source>
        <translation>&amp;Pausa quando un altro programma prende la tastiera</translation>
    </message>
    <message>
        <source>&amp;Gamepad: the d-pad walks, Start pauses</source>
        <translation>&amp;Gamepad: la croce direzionale cammina, Start mette in pausa</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>a group of settings</comment>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La lingua del sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start of the game.</source>
        <translation>Una nuova lingua si usa dal prossimo avvio del gioco.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>a group of settings</comment>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>&amp;Default keys</source>
        <translation>&amp;Tasti predefiniti</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a volume in per cent</comment>
        <extracomment>%1 is the volume, 0 to 100.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;; %2 its key, or &quot;(none)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Fatto</translation>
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
        <translation>Miglior tempo: %1</translation>
    </message>
    <message>
        <source>%1
Cannot be read: %2</source>
        <extracomment>A card&apos;s tooltip: %1 is the level&apos;s file name, %2 why it cannot be read.</extracomment>
        <translation>%1
Non si può leggere: %2</translation>
    </message>
    <message>
        <source>Choose a maze</source>
        <translation>Scegli un labirinto</translation>
    </message>
    <message>
        <source>There are no mazes yet: File ▸ Level Designer makes one.</source>
        <translation>Non ci sono ancora labirinti: File ▸ Editor di livelli ne crea uno.</translation>
    </message>
    <message>
        <source>Arrow keys and Enter, or a click: play a maze   ·   F1: how to play</source>
        <translation>Tasti freccia e Invio, o un clic: gioca un labirinto   ·   F1: come si gioca</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n of %2 done</source>
        <extracomment>A pack&apos;s heading: %1 is its title, %n how many of its %2 levels have a best time.</extracomment>
        <translation>
            <numerusform>%1 · %n di %2 completato</numerusform>
            <numerusform>%1 · %n di %2 completati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %1 cells</source>
        <extracomment>A level&apos;s size in cells: it is %1 by %1.</extracomment>
        <translation>%1 per %1 caselle</translation>
    </message>
    <message>
        <source>Not completed yet</source>
        <translation>Non ancora completato</translation>
    </message>
    <message>
        <source>Too small to play</source>
        <translation>Troppo piccolo per giocare</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Non si può leggere</translation>
    </message>
    <message>
        <source>par %1 · beaten</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0; &quot;beaten&quot; once the best time is below it.</extracomment>
        <translation>tempo obiettivo %1 · battuto</translation>
    </message>
    <message>
        <source>par %1</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0.</extracomment>
        <translation>tempo obiettivo %1</translation>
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
        <translation>Murkhollow 2 ha bisogno di un desktop grafico, e non ne è stato trovato nessuno (DISPLAY non è impostata).
Avvialo da una sessione desktop oppure, su una macchina senza desktop, eseguilo in un
display virtuale:  xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1
</translation>
    </message>
</context>
</TS>
