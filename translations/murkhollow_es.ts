<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Murkhollow 2</source>
        <translation>Acerca de Murkhollow 2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.</extracomment>
        <translation>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Versión %1</translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation>Creado por el equipo de Murkhollow </translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>CellKind</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>suelo</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jugador</translation>
    </message>
    <message>
        <source>normal ghost</source>
        <translation>fantasma tranquilo</translation>
    </message>
    <message>
        <source>angry ghost</source>
        <translation>fantasma furioso</translation>
    </message>
    <message>
        <source>confused ghost</source>
        <translation>fantasma confundido</translation>
    </message>
    <message>
        <source>alert ghost</source>
        <translation>fantasma alerta</translation>
    </message>
    <message>
        <source>bone</source>
        <translation>hueso</translation>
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
Estado de salida:
  0  el programa terminó con normalidad (o mostró su ayuda o su versión)
  1  no pudo arrancar: no se encontró ningún escritorio gráfico
  2  la línea de órdenes era incorrecta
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
Opciones propias de Qt (las mismas en todo programa Qt):
  -platform &lt;name&gt;            el complemento del sistema de ventanas, como xcb, wayland u offscreen
  -style &lt;name&gt;               el estilo de los controles, como Fusion
  -reverse                    dispone las ventanas de derecha a izquierda
  -qwindowgeometry &lt;geometry&gt; el tamaño y el lugar de la primera ventana, como 800x600+0+0
  -qwindowtitle &lt;title&gt;       el título de la primera ventana
</translation>
    </message>
    <message>
        <source>Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of the ghosts&apos; sight.</source>
        <translation>Murkhollow 2: un juego de laberintos con su propio editor de niveles. Recoge todos los huesos y no dejes que los fantasmas te vean.</translation>
    </message>
    <message>
        <source>Open the level in the level designer.</source>
        <translation>Abrir el nivel en el editor de niveles.</translation>
    </message>
    <message>
        <source>A level file (.mzl) to play at once.</source>
        <translation>Un archivo de nivel (.mzl) para jugarlo enseguida.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more.
</source>
        <extracomment>Below a mistake on the command line: %1 is the program&apos;s name as started, such as murkhollow.</extracomment>
        <translation>
Prueba «%1 --help» para saber más.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as started; [options] and [level] stand for what may follow it.</extracomment>
        <translation>Uso: %1 [opciones] [nivel]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia GPL-3.0-or-later: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puedes modificarlo y redistribuirlo libremente.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>Only one level file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo de nivel a la vez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <extracomment>%1 is the level as given on the command line: a file: URL naming another computer.</extracomment>
        <translation>«%1» no es un archivo de este ordenador.</translation>
    </message>
    <message>
        <source>level</source>
        <comment>the name --help gives the level file argument</comment>
        <translation>nivel</translation>
    </message>
</context>
<context>
    <name>DForm</name>
    <message>
        <source>type %1 has no picture</source>
        <extracomment>Drawn in the picture box: %1 is the number of a wall or floor type that has no picture file.</extracomment>
        <translation>el tipo %1 no tiene imagen</translation>
    </message>
    <message>
        <source>Twigfolk 2 Maze Designer</source>
        <translation>Twigfolk 2 Maze Designer</translation>
    </message>
    <message>
        <source>Change Wall Type</source>
        <translation>Cambiar muro</translation>
    </message>
    <message>
        <source>Change Floor Type</source>
        <translation>Cambiar suelo</translation>
    </message>
    <message>
        <source>Co-Ords : 0,0</source>
        <translation>Coord.: 0,0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save Level &amp;As...</source>
        <translation>Guardar nivel c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Recent Levels</source>
        <translation>Niveles &amp;recientes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Generate Maze</source>
        <translation>&amp;Generar laberinto</translation>
    </message>
    <message>
        <source>&amp;Play this maze</source>
        <translation>&amp;Jugar este laberinto</translation>
    </message>
    <message>
        <source>Cancel the drag</source>
        <translation>Cancelar el arrastre</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Whole Maze</source>
        <translation>Laberinto &amp;entero</translation>
    </message>
    <message>
        <source>Show &amp;Unreachable Floor</source>
        <translation>Mostrar el suelo &amp;inalcanzable</translation>
    </message>
    <message>
        <source>Show Level &amp;Pictures</source>
        <translation>Mostrar las imágenes del &amp;nivel</translation>
    </message>
    <message>
        <source>Draw each cell with the level&apos;s wall or floor picture, and name the kind of the cell under the pointer</source>
        <translation>Dibujar cada casilla con la imagen de muro o de suelo del nivel y decir qué hay en la casilla bajo el puntero</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The designer&apos;s caption: %1 is the level&apos;s name, %2 the designer&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>This maze has too little floor for its bones, ghosts and player, so it cannot be played. Clear some walls first.</source>
        <translation>Este laberinto tiene demasiado poco suelo para sus huesos, sus fantasmas y el jugador, así que no se puede jugar. Quita antes algunos muros.</translation>
    </message>
    <message>
        <source>Maze too small to play</source>
        <translation>Laberinto demasiado pequeño para jugar</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>¿Jugarlo de todos modos?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Revisa el laberinto</translation>
    </message>
    <message numerus="yes">
        <source>Levels larger than %n cells can be edited and play-tested here, but not saved: the level file cannot hold them.</source>
        <extracomment>%n is the largest size a level file holds, in cells across.</extracomment>
        <translation>
            <numerusform>Los niveles de más de %n casilla se pueden editar y probar aquí, pero no guardar: el archivo de nivel no puede contenerlos.</numerusform>
            <numerusform>Los niveles de más de %n casillas se pueden editar y probar aquí, pero no guardar: el archivo de nivel no puede contenerlos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Nivel demasiado grande para guardarlo</translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation>Error: ¡¡¡no se cargó el nivel!!!</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Error: ¡¡¡no se guardó el nivel!!!</translation>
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
            <numerusform>El editor de niveles se cerró sin guardar el trabajo en un nivel nuevo de %Ln por %Ln casilla. La copia se hizo el %1. ¿Recuperarlo? (Cancelar lo descarta).</numerusform>
            <numerusform>El editor de niveles se cerró sin guardar el trabajo en un nivel nuevo de %Ln por %Ln casillas. La copia se hizo el %1. ¿Recuperarlo? (Cancelar lo descarta).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %Ln is the level&apos;s size in cells, %1 a date and time.</extracomment>
        <translation>
            <numerusform>El editor de niveles también se cerró sin guardar el trabajo en un nivel nuevo de %Ln por %Ln casilla. La copia se hizo el %1. Solo puede haber un nivel abierto a la vez: ¿conservar este trabajo para que se te ofrezca de nuevo la próxima vez que se abra el editor de niveles? (Cancelar lo descarta).</numerusform>
            <numerusform>El editor de niveles también se cerró sin guardar el trabajo en un nivel nuevo de %Ln por %Ln casillas. La copia se hizo el %1. Solo puede haber un nivel abierto a la vez: ¿conservar este trabajo para que se te ofrezca de nuevo la próxima vez que se abra el editor de niveles? (Cancelar lo descarta).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Restore it? (Cancel discards it.)</source>
        <extracomment>%1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>El editor de niveles se cerró sin guardar el trabajo en %1, un nivel de %Ln por %Ln casilla de %2. La copia se hizo el %3. ¿Recuperarlo? (Cancelar lo descarta).</numerusform>
            <numerusform>El editor de niveles se cerró sin guardar el trabajo en %1, un nivel de %Ln por %Ln casillas de %2. La copia se hizo el %3. ¿Recuperarlo? (Cancelar lo descarta).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>El editor de niveles también se cerró sin guardar el trabajo en %1, un nivel de %Ln por %Ln casilla de %2. La copia se hizo el %3. Solo puede haber un nivel abierto a la vez: ¿conservar este trabajo para que se te ofrezca de nuevo la próxima vez que se abra el editor de niveles? (Cancelar lo descarta).</numerusform>
            <numerusform>El editor de niveles también se cerró sin guardar el trabajo en %1, un nivel de %Ln por %Ln casillas de %2. La copia se hizo el %3. Solo puede haber un nivel abierto a la vez: ¿conservar este trabajo para que se te ofrezca de nuevo la próxima vez que se abra el editor de niveles? (Cancelar lo descarta).</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep unsaved work?</source>
        <translation>¿Conservar el trabajo sin guardar?</translation>
    </message>
    <message>
        <source>Restore unsaved work?</source>
        <translation>¿Recuperar el trabajo sin guardar?</translation>
    </message>
    <message>
        <source>Turn walls into floor and floor into walls (T)</source>
        <translation>Convertir los muros en suelo y el suelo en muros (T)</translation>
    </message>
    <message>
        <source>Draw walls; the right button draws floor (W)</source>
        <translation>Dibujar muros; el botón derecho dibuja suelo (W)</translation>
    </message>
    <message>
        <source>Draw floor; the right button draws walls (F)</source>
        <translation>Dibujar suelo; el botón derecho dibuja muros (F)</translation>
    </message>
    <message>
        <source>Fill a rectangle with walls; the right button with floor (R)</source>
        <translation>Llenar un rectángulo de muros; el botón derecho, de suelo (R)</translation>
    </message>
    <message>
        <source>Fill the connected area under the cell with walls; the right button with floor (B)</source>
        <translation>Llenar de muros la zona conectada bajo la casilla; el botón derecho, de suelo (B)</translation>
    </message>
    <message>
        <source>Select a rectangle to cut, copy, delete or flip (S)</source>
        <translation>Seleccionar un rectángulo para cortarlo, copiarlo, borrarlo o voltearlo (S)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Voltear &amp;verticalmente</translation>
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
        <translation>Tipo de muro</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <comment>the group of the floor picture</comment>
        <translation>Tipo de suelo</translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Nuevo nivel</translation>
    </message>
    <message>
        <source>&amp;Save Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Guardar nivel</translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Cargar nivel</translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Borrar nivel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>the menu</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>the menu</comment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before closing the designer?</source>
        <translation>Este laberinto tiene cambios sin guardar. ¿Guardarlos antes de cerrar el editor de niveles?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before making a new level?</source>
        <translation>Este laberinto tiene cambios sin guardar. ¿Guardarlos antes de crear un nivel nuevo?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before loading %1?</source>
        <extracomment>%1 is the name of the level to be loaded.</extracomment>
        <translation>Este laberinto tiene cambios sin guardar. ¿Guardarlos antes de cargar %1?</translation>
    </message>
    <message>
        <source>Loaded %1 OK</source>
        <extracomment>%1 is the loaded level&apos;s name.</extracomment>
        <translation>Se cargó %1.</translation>
    </message>
    <message>
        <source>%1 Loaded OK</source>
        <comment>the title after a load</comment>
        <extracomment>The title of the note after a load: %1 is the level&apos;s name.</extracomment>
        <translation>%1 cargado</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before opening %1?</source>
        <extracomment>%1 is the name of the level to be opened.</extracomment>
        <translation>Este laberinto tiene cambios sin guardar. ¿Guardarlos antes de abrir %1?</translation>
    </message>
    <message>
        <source>There was an error when attempting to load %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Hubo un error al intentar cargar %1</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Hubo un error al intentar guardar %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>the tool bar&apos;s name</comment>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>a drawing tool</comment>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Wall</source>
        <comment>a drawing tool</comment>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Floor</source>
        <comment>a drawing tool</comment>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Block</source>
        <comment>a drawing tool</comment>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>a drawing tool</comment>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>a drawing tool</comment>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>a menu item: clears the selected cells</comment>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <comment>a menu item</comment>
        <translation>&amp;Paquete…</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language</comment>
        <extracomment>Not shown: the code of the language of this translation, such as de or fr. Where it is en, the dialogs keep the sizes they have in English.</extracomment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>GForm</name>
    <message>
        <source>Every level of %1 is done.</source>
        <extracomment>The first line of the summary after the last level of a pack: %1 the pack&apos;s title.</extracomment>
        <translation>Has superado todos los niveles de %1.</translation>
    </message>
    <message>
        <source>%1: best %2</source>
        <extracomment>A level of the pack summary: its name and the player&apos;s best time; the level has no par.</extracomment>
        <translation>%1: mejor tiempo %2</translation>
    </message>
    <message>
        <source>%1: best %2, par %3</source>
        <extracomment>A level of the pack summary: its name, the player&apos;s best time and the level&apos;s par.</extracomment>
        <translation>%1: mejor tiempo %2, tiempo objetivo %3</translation>
    </message>
    <message numerus="yes">
        <source>Murkhollow 2 - %n bones left to collect</source>
        <extracomment>The window&apos;s caption while a level is played. The English keeps no singular (&quot;1 bones&quot;).</extracomment>
        <translation>
            <numerusform>Murkhollow 2 - queda %n hueso por recoger</numerusform>
            <numerusform>Murkhollow 2 - quedan %n huesos por recoger</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay: level complete
Time %1</source>
        <extracomment>%1 is the replayed run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Repetición: nivel superado
Tiempo: %1</translation>
    </message>
    <message>
        <source>Level complete
Your time %1</source>
        <extracomment>%1 is this run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Nivel superado
Tu tiempo: %1</translation>
    </message>
    <message>
        <source>Par %1 · beaten!</source>
        <extracomment>On the result, below the time: the level&apos;s target time, which this run took less than.</extracomment>
        <translation>Tiempo objetivo %1 · ¡batido!</translation>
    </message>
    <message>
        <source>Par %1</source>
        <extracomment>On the result, below the time: the level&apos;s target time (ParTime), not beaten this time.</extracomment>
        <translation>Tiempo objetivo %1</translation>
    </message>
    <message>
        <source>Murkhollow 2</source>
        <translation>Murkhollow 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Empezar partida</translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Récords…</translation>
    </message>
    <message>
        <source>&amp;Level Designer</source>
        <translation>E&amp;ditor de niveles</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>&amp;Ajustes…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>File ▸ Start Game to choose a maze</source>
        <translation>Archivo ▸ Empezar partida para elegir un laberinto</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>missing pictures</comment>
        <extracomment>Below the first ten missing pictures: %n is how many more are missing.</extracomment>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Some of the game&apos;s pictures are missing or cannot be read in the resource folder
%1

%2

The game goes on without them; reinstalling the game brings them back.</source>
        <extracomment>%1 is the resource folder, %2 the missing pictures, one a line.</extracomment>
        <translation>Faltan algunas imágenes del juego en la carpeta de recursos, o no se pueden leer
%1

%2

El juego sigue sin ellas; si vuelves a instalar el juego, volverán.</translation>
    </message>
    <message>
        <source>Murkhollow 2 - missing pictures</source>
        <translation>Murkhollow 2 - faltan imágenes</translation>
    </message>
    <message>
        <source>%1   ·   %2</source>
        <extracomment>The line below the view in full screen: %1 is the window&apos;s caption, %2 the level&apos;s time so far.</extracomment>
        <translation>%1   ·   %2</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Sonido desactivado (M)</translation>
    </message>
    <message>
        <source>No sound: SDL2 is missing (M)</source>
        <extracomment>Shown for a moment when M switches sound on; SDL2 is the sound library, M the key.</extracomment>
        <translation>Sin sonido: falta SDL2 (M)</translation>
    </message>
    <message>
        <source>No sound device (M)</source>
        <extracomment>Shown for a moment when M switches sound on but no sound card or server can be used; M is the key.</extracomment>
        <translation>No hay dispositivo de sonido (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Sonido activado (M)</translation>
    </message>
    <message>
        <source>No sound: the SDL2 library is missing, so the game plays silently</source>
        <translation>Sin sonido: falta la biblioteca SDL2, así que el juego sigue en silencio</translation>
    </message>
    <message>
        <source>No sound device found: the game plays silently</source>
        <translation>No se encontró ningún dispositivo de sonido: el juego sigue en silencio</translation>
    </message>
    <message>
        <source>The sound device was lost: the game plays on silently</source>
        <translation>Se perdió el dispositivo de sonido: el juego sigue en silencio</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <extracomment>%1 is the replay&apos;s speed: 1, 2 or 4 times.</extracomment>
        <translation>Repetición %1x</translation>
    </message>
    <message>
        <source>%1   ·   P: pause   ·   T: one tick   ·   1, 2, 4: speed   ·   Esc: stop</source>
        <extracomment>%1 is &quot;Replay paused&quot; or the replay&apos;s speed (&quot;Replay 2x&quot;).</extracomment>
        <translation>%1   ·   P: pausa   ·   T: un tic   ·   1, 2, 4: velocidad   ·   Esc: parar</translation>
    </message>
    <message>
        <source>This run cannot be watched.
%1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Este recorrido no se puede ver.
%1</translation>
    </message>
    <message>
        <source>Run not watched</source>
        <translation>Recorrido no visto</translation>
    </message>
    <message>
        <source>The level has too little room for its bones, ghosts and player.</source>
        <translation>El nivel tiene demasiado poco espacio para sus huesos, sus fantasmas y el jugador.</translation>
    </message>
    <message>
        <source>The run did not play back as it was recorded, so it was stopped. The game&apos;s rules may have changed since it was recorded.</source>
        <translation>El recorrido no se reprodujo tal como se grabó, así que se detuvo. Puede que las reglas del juego hayan cambiado desde que se grabó.</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again   ·   V: watch your best run</source>
        <translation>N o Intro: el siguiente nivel   ·   R: este nivel otra vez   ·   V: ver tu mejor recorrido</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again</source>
        <translation>N o Intro: el siguiente nivel   ·   R: este nivel otra vez</translation>
    </message>
    <message>
        <source>Esc or a click: all the mazes</source>
        <translation>Esc o un clic: todos los laberintos</translation>
    </message>
    <message>
        <source>The whole maze   ·   Tab or Esc: back   ·   P: play on</source>
        <translation>El laberinto entero   ·   Tab o Esc: volver   ·   P: seguir jugando</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2 · a new best!</source>
        <extracomment>%1 is this run&apos;s time, %2 the best time on the level, which this run has just set.</extracomment>
        <translation>Nivel superado
Tu tiempo: %1 · mejor tiempo: %2 · ¡nuevo mejor tiempo!</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2</source>
        <extracomment>%1 is this run&apos;s time, %2 the player&apos;s best time on the level.</extracomment>
        <translation>Nivel superado
Tu tiempo: %1 · mejor tiempo: %2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Repetición en pausa</translation>
    </message>
    <message>
        <source>Replay stopped</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Repetición detenida</translation>
    </message>
    <message>
        <source>Pack complete</source>
        <comment>a pack is a set of levels played in order</comment>
        <translation>Paquete superado</translation>
    </message>
    <message>
        <source>N or Enter: the pack&apos;s next level   ·   R: this level again
Esc: back to the designer</source>
        <translation>N o Intro: el siguiente nivel del paquete   ·   R: este nivel otra vez
Esc: volver al editor de niveles</translation>
    </message>
    <message>
        <source>The pack&apos;s last level   ·   R: this level again
N, Enter or Esc: back to the designer</source>
        <translation>El último nivel del paquete   ·   R: este nivel otra vez
N, Intro o Esc: volver al editor de niveles</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 no se puede jugar.</translation>
    </message>
    <message>
        <source>Level not loaded</source>
        <translation>Nivel no cargado</translation>
    </message>
    <message>
        <source>%1 has too little room for its bones, ghosts and player, so it cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 tiene demasiado poco espacio para sus huesos, sus fantasmas y el jugador, así que no se puede jugar.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Nivel demasiado pequeño para jugar</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>How to play The Murkhollow</source>
        <translation>Cómo jugar a Murkhollow</translation>
    </message>
    <message>
        <source>The aim: The aim of the game is to collect all the bones in the level without any ghost touching you.</source>
        <translation>El objetivo: recoge todos los huesos del nivel sin que te toque ningún fantasma.</translation>
    </message>
    <message>
        <source>Controls : Use the arrow keys to move around. Press P to pause and unpause the action</source>
        <translation>Controles: muévete con las teclas de flecha. Pulsa P para pausar el juego y reanudarlo.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <comment>the title of the page</comment>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>The goal</source>
        <comment>How to play: a heading</comment>
        <translation>El objetivo</translation>
    </message>
    <message>
        <source>Collect every bone in the maze. The last bone completes the level, and your time is kept.</source>
        <translation>Recoge todos los huesos del laberinto. Con el último hueso superas el nivel y se guarda tu tiempo.</translation>
    </message>
    <message>
        <source>Walking</source>
        <comment>How to play: a heading</comment>
        <translation>Caminar</translation>
    </message>
    <message>
        <source>The ghosts</source>
        <comment>How to play: a heading</comment>
        <translation>Los fantasmas</translation>
    </message>
    <message>
        <source>A ghost sees straight ahead, six cells at most. Only walls block its sight: bones and other ghosts do not. Its colour tells its mood:</source>
        <translation>Un fantasma ve en línea recta hacia delante, seis casillas como mucho. Solo los muros le tapan la vista; los huesos y los otros fantasmas, no. Su color indica su humor:</translation>
    </message>
    <message>
        <source>Normal: just placed, it drifts your way now and then.</source>
        <translation>Tranquilo: recién aparecido, de vez en cuando se acerca a ti.</translation>
    </message>
    <message>
        <source>Alert: it has seen you and comes straight on.</source>
        <translation>Alerta: te ha visto y va directo hacia ti.</translation>
    </message>
    <message>
        <source>Angry: it hunts you down the corridors.</source>
        <translation>Furioso: te persigue por los pasillos.</translation>
    </message>
    <message>
        <source>Confused: it ran into a wall, and comes your way less often.</source>
        <translation>Confundido: ha chocado con un muro y se acerca a ti menos a menudo.</translation>
    </message>
    <message>
        <source>Caught</source>
        <comment>How to play: the heading of what a ghost&apos;s catch does</comment>
        <translation>Atrapado</translation>
    </message>
    <message>
        <source>A catch does not end the game: the level is laid out afresh, with every bone back in the maze, and play goes on.</source>
        <translation>Que te atrapen no acaba la partida: el nivel se prepara de nuevo, con todos los huesos otra vez en el laberinto, y el juego sigue.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>How to play: the heading of the list of keys</comment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>the whole maze at a glance, and back</source>
        <translation>el laberinto entero de un vistazo, y volver</translation>
    </message>
    <message>
        <source>N or Enter</source>
        <translation>N o Intro</translation>
    </message>
    <message>
        <source>after a level: the next level</source>
        <translation>tras un nivel: el siguiente nivel</translation>
    </message>
    <message>
        <source>after a level: the same level again</source>
        <translation>tras un nivel: el mismo nivel otra vez</translation>
    </message>
    <message>
        <source>after a level: watch your best run</source>
        <translation>tras un nivel: ver tu mejor recorrido</translation>
    </message>
    <message>
        <source>after a level: all the mazes</source>
        <translation>tras un nivel: todos los laberintos</translation>
    </message>
    <message>
        <source>sound off and on</source>
        <translation>desactivar y activar el sonido</translation>
    </message>
    <message>
        <source>full screen or a window</source>
        <translation>pantalla completa o ventana</translation>
    </message>
    <message>
        <source>quit</source>
        <comment>How to play: what the key to quit does</comment>
        <translation>salir</translation>
    </message>
    <message>
        <source>how to play: this page</source>
        <translation>cómo jugar: esta página</translation>
    </message>
    <message>
        <source>Enter, Escape or a click closes this page.</source>
        <translation>Intro, Esc o un clic cierran esta página.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, such as &quot;P or Pause&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>An arrow key (or W, A, S, D) first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Una tecla de flecha (o W, A, S, D) primero te gira hacia su lado; vuelve a pulsarla para avanzar una casilla. Mantenla pulsada para seguir caminando.</translation>
    </message>
    <message>
        <source>Arrow keys or W, A, S, D</source>
        <translation>Teclas de flecha o W, A, S, D</translation>
    </message>
    <message>
        <source>turn, then walk</source>
        <translation>girar y luego caminar</translation>
    </message>
    <message>
        <source>A walking key first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Una tecla de caminar primero te gira hacia su lado; vuelve a pulsarla para avanzar una casilla. Mantenla pulsada para seguir caminando.</translation>
    </message>
    <message>
        <source>pause, and go on</source>
        <translation>pausar y seguir</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is taken by the window: keys held with Ctrl or Alt belong to its menus and commands, such as Ctrl+Q to quit.</source>
        <extracomment>%1 is a key with Ctrl, Alt or Meta held, such as Ctrl+K.</extracomment>
        <translation>%1 es de la ventana: las teclas pulsadas con Ctrl o Alt son de sus menús y órdenes, como Ctrl+Q para salir.</translation>
    </message>
    <message>
        <source>This key cannot be told apart from others, so it cannot be used.</source>
        <translation>Esta tecla no se distingue de otras, así que no se puede usar.</translation>
    </message>
    <message>
        <source>%1 cannot be used alone.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 no se puede usar sola.</translation>
    </message>
    <message>
        <source>M is taken by the window: it switches the sound off and on.</source>
        <translation>M es de la ventana: desactiva y activa el sonido.</translation>
    </message>
    <message>
        <source>F11 is taken by the window: it switches between full screen and a window.</source>
        <translation>F11 es de la ventana: cambia entre pantalla completa y ventana.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: after a completed level it starts the next one.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 es de la ventana: tras superar un nivel, empieza el siguiente.</translation>
    </message>
    <message>
        <source>R is taken by the window: after a completed level it starts the same one again.</source>
        <translation>R es de la ventana: tras superar un nivel, empieza el mismo otra vez.</translation>
    </message>
    <message>
        <source>V is taken by the window: after a completed level it plays your best run again.</source>
        <translation>V es de la ventana: tras superar un nivel, reproduce otra vez tu mejor recorrido.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it stops a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 es de la ventana: detiene una repetición.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it plays a replay one tick at a time.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 es de la ventana: reproduce una repetición tic a tic.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it sets the speed of a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 es de la ventana: ajusta la velocidad de una repetición.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it pauses and resumes a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 es de la ventana: pausa y reanuda una repetición.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it shows the whole maze.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 es de la ventana: muestra el laberinto entero.</translation>
    </message>
    <message>
        <source>%1 is already a key for “%2”.</source>
        <extracomment>%1 is a key&apos;s name, %2 an action such as &quot;Walk up&quot;.</extracomment>
        <translation>%1 ya es una tecla de «%2».</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>the game&apos;s action: pause and resume</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Walk up</source>
        <comment>the game&apos;s action</comment>
        <translation>Caminar hacia arriba</translation>
    </message>
    <message>
        <source>Walk right</source>
        <comment>the game&apos;s action</comment>
        <translation>Caminar hacia la derecha</translation>
    </message>
    <message>
        <source>Walk down</source>
        <comment>the game&apos;s action</comment>
        <translation>Caminar hacia abajo</translation>
    </message>
    <message>
        <source>Walk left</source>
        <comment>the game&apos;s action</comment>
        <translation>Caminar hacia la izquierda</translation>
    </message>
</context>
<context>
    <name>LevelChecks</name>
    <message>
        <source>The floor is split into %1 parts that do not connect: a bone or the player could be placed where it cannot be reached.</source>
        <extracomment>%1 is how many parts the floor falls into (2 or more).</extracomment>
        <translation>El suelo está dividido en %1 partes que no se comunican: un hueso o el jugador podrían quedar donde no se puede llegar.</translation>
    </message>
    <message>
        <source>There are %1 floor cells but the bones, ghosts and player need %2: the level cannot be played.</source>
        <extracomment>%1 is the number of floor cells the objects may stand on, %2 how many the level&apos;s objects need.</extracomment>
        <translation>Hay %1 casillas de suelo, pero los huesos, los fantasmas y el jugador necesitan %2: el nivel no se puede jugar.</translation>
    </message>
    <message>
        <source>The maze is open at its unseen edge: the player can walk out of the shown maze into cell %1,%2. Close it with a wall on the last shown row or column.</source>
        <extracomment>%1,%2 are the column and row of the cell outside the shown maze.</extracomment>
        <translation>El laberinto está abierto por su borde oculto: el jugador puede salir del laberinto visible a la casilla %1,%2. Ciérralo con un muro en la última fila o columna visible.</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>¿Jugarlo de todos modos?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>¿Guardarlo de todos modos?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Revisa el laberinto</translation>
    </message>
</context>
<context>
    <name>LevelFactsPanel</name>
    <message>
        <source>A floor cell counts as seen when a ghost on another floor cell in its row or column, at most six cells away with no wall between, could look its way. Only a floor cell walled in on all four sides is hidden from every ghost.</source>
        <translation>Una casilla de suelo cuenta como vista cuando un fantasma en otra casilla de suelo de su fila o su columna, a seis casillas como mucho y sin muro en medio, podría mirar hacia ella. Solo una casilla de suelo rodeada de muros por los cuatro lados queda oculta a todos los fantasmas.</translation>
    </message>
    <message>
        <source>A dead end runs from a cell with one way out, along the corridor behind it, to the first cell with three or more ways. A ghost there leaves the player no way past.</source>
        <translation>Un callejón sin salida va desde una casilla con una sola salida, por el pasillo que hay detrás, hasta la primera casilla con tres caminos o más. Un fantasma ahí no deja pasar al jugador.</translation>
    </message>
    <message numerus="yes">
        <source>Bones: %n</source>
        <extracomment>How many bones a level start places in this level.</extracomment>
        <translation>
            <numerusform>Huesos: %n</numerusform>
            <numerusform>Huesos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ghosts: %n</source>
        <extracomment>How many ghosts a level start places in this level.</extracomment>
        <translation>
            <numerusform>Fantasmas: %n</numerusform>
            <numerusform>Fantasmas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No floor for a ghost to see</source>
        <translation>No hay suelo que un fantasma pueda ver</translation>
    </message>
    <message>
        <source>Ghosts can see %1&#xa0;% of the floor</source>
        <extracomment>%1 is a whole number of per cent; the space before % does not break.</extracomment>
        <translation>Los fantasmas pueden ver el %1&#xa0;% del suelo</translation>
    </message>
    <message>
        <source>No dead end</source>
        <translation>Ningún callejón sin salida</translation>
    </message>
    <message>
        <source>Longest dead end: one cell, at %1,%2</source>
        <extracomment>%1,%2 are the column and row of the dead end&apos;s closed end.</extracomment>
        <translation>Callejón sin salida más largo: una casilla, en %1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Longest dead end: %n cells, ending at %1,%2</source>
        <extracomment>%n is the dead end&apos;s length in cells; %1,%2 the column and row of its closed end.</extracomment>
        <translation>
            <numerusform>Callejón sin salida más largo: %n casilla, acaba en %1,%2</numerusform>
            <numerusform>Callejón sin salida más largo: %n casillas, acaba en %1,%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The time the shortest walk that collects every bone takes at eight steps a second, over fifteen fixed placements of the bones and the player; the game shows it as the level&apos;s par.</source>
        <translation>El tiempo que tarda el camino más corto que recoge todos los huesos, a ocho pasos por segundo, sobre quince colocaciones fijas de los huesos y del jugador; el juego lo muestra como el tiempo objetivo del nivel.</translation>
    </message>
    <message>
        <source>Par time: working it out…</source>
        <translation>Tiempo objetivo: calculándolo…</translation>
    </message>
    <message>
        <source>Par time: %1</source>
        <extracomment>%1 is the level&apos;s par time, such as 0:42.0.</extracomment>
        <translation>Tiempo objetivo: %1</translation>
    </message>
    <message>
        <source>No par time: the level has no room to play, or a bone it cannot reach</source>
        <translation>Sin tiempo objetivo: el nivel no tiene espacio para jugar o tiene un hueso al que no se llega</translation>
    </message>
    <message>
        <source>Level Facts</source>
        <comment>the group of facts about the level</comment>
        <translation>Datos del nivel</translation>
    </message>
    <message>
        <source>How many cells a ghost sees ahead, up to six, until a wall: the mean over every floor cell and each way a ghost there could face. Open halls and long straight corridors let the ghosts see far.</source>
        <translation>Cuántas casillas ve un fantasma por delante, seis como mucho, hasta un muro: la media sobre todas las casillas de suelo y cada dirección hacia la que podría mirar un fantasma ahí. En las salas abiertas y los pasillos largos y rectos los fantasmas ven lejos.</translation>
    </message>
    <message>
        <source>A ghost sees %1 cells ahead on average</source>
        <extracomment>%1 is a number of cells with one decimal, such as 2.5.</extracomment>
        <translation>Un fantasma ve de media %1 casillas por delante</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>The folder for level files does not exist.</source>
        <translation>La carpeta de los archivos de nivel no existe.</translation>
    </message>
    <message>
        <source>It is not a level file.</source>
        <translation>No es un archivo de nivel.</translation>
    </message>
    <message>
        <source>The file is shorter than its level size needs.</source>
        <translation>El archivo es más corto de lo que requiere el tamaño de su nivel.</translation>
    </message>
    <message>
        <source>The level is larger than 180 cells, which the file format cannot hold.</source>
        <translation>El nivel tiene más de 180 casillas, y el formato de archivo no puede contenerlo.</translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation>No hay permiso para leer el archivo.</translation>
    </message>
    <message>
        <source>There is no permission to write the file.</source>
        <translation>No hay permiso para escribir el archivo.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>El disco informó de un error.</translation>
    </message>
    <message>
        <source>There is no level to save.</source>
        <translation>No hay ningún nivel que guardar.</translation>
    </message>
    <message>
        <source>The file may be written, but the folder it is in may not.</source>
        <translation>El archivo se puede escribir, pero su carpeta no.</translation>
    </message>
    <message>
        <source>The folder lets only the file&apos;s owner replace it.</source>
        <translation>La carpeta solo deja que el propietario del archivo lo sustituya.</translation>
    </message>
    <message>
        <source>The name is a link made by another user, which is not followed.</source>
        <translation>El nombre es un enlace creado por otro usuario, que no se sigue.</translation>
    </message>
    <message>
        <source>The disk is read-only: nothing on it can be changed.</source>
        <translation>El disco es de solo lectura: no se puede cambiar nada en él.</translation>
    </message>
    <message>
        <source>There is no permission to add a file to the folder.</source>
        <translation>No hay permiso para añadir un archivo a la carpeta.</translation>
    </message>
    <message>
        <source>The name is a link to a file of another user, which a save does not write through.</source>
        <translation>El nombre es un enlace a un archivo de otro usuario, a través del cual no se guarda.</translation>
    </message>
    <message>
        <source>Another save of this file is still under way. Try again when it ends.</source>
        <translation>Todavía se está guardando este archivo por otro lado. Vuelve a intentarlo cuando termine.</translation>
    </message>
</context>
<context>
    <name>LevelFolders</name>
    <message>
        <source>The last save of %1 was cut short and left the file half written. The level is back as it was before that save.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>El último guardado de %1 se interrumpió y dejó el archivo a medio escribir. El nivel vuelve a estar como antes de ese guardado.</translation>
    </message>
    <message>
        <source>Level put back</source>
        <translation>Nivel restablecido</translation>
    </message>
</context>
<context>
    <name>LevelPacks</name>
    <message>
        <source>Levels of your own, and any level no pack names.</source>
        <translation>Tus propios niveles y cualquier nivel que no esté en ningún paquete.</translation>
    </message>
    <message>
        <source>My levels</source>
        <comment>the title of the pack of the player&apos;s own levels</comment>
        <translation>Mis niveles</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Save anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
</context>
<context>
    <name>NewLevelForm</name>
    <message>
        <source>Size of level :</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Illegal maze size entered, please choose an integer between 10 and 200</source>
        <translation>El tamaño de laberinto no es válido; elige un número entero entre 10 y 200</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Nuevo nivel</translation>
    </message>
    <message>
        <source>Muff Up!</source>
        <comment>a playful title for a mistake: oops</comment>
        <translation>¡Vaya lío!</translation>
    </message>
</context>
<context>
    <name>PackForm</name>
    <message>
        <source>The pack file %1 cannot be read, so a new pack is opened.</source>
        <extracomment>%1 is a pack&apos;s file name; the reason follows on a line of its own.</extracomment>
        <translation>El archivo de paquete %1 no se puede leer, así que se abre un paquete nuevo.</translation>
    </message>
    <message>
        <source>Pack not read</source>
        <translation>Paquete no leído</translation>
    </message>
    <message>
        <source>Level Pack</source>
        <translation>Paquete de niveles</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>&amp;Levels, in playing order (drag to reorder):</source>
        <translation>&amp;Niveles, en orden de juego (arrastra para reordenar):</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Add &amp;Current Level</source>
        <translation>Añadir el nivel a&amp;ctual</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <comment>remove the level from the pack</comment>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>open the level in the designer</comment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Play (F5)</source>
        <comment>play the pack from the selected level</comment>
        <translation>&amp;Jugar (F5)</translation>
    </message>
    <message>
        <source>Level name:</source>
        <translation>Nombre del nivel:</translation>
    </message>
    <message>
        <source>&amp;About the level:</source>
        <translation>Sobre &amp;el nivel:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close the pack editor</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>save the pack</comment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A level the pack names that neither levels folder holds; %1 is its name.</extracomment>
        <translation>%1 (falta)</translation>
    </message>
    <message>
        <source>Neither levels folder holds this level: the pack keeps its place, and the game leaves it out until it is there.</source>
        <translation>Ninguna de las carpetas de niveles tiene este nivel: el paquete le guarda su sitio, y el juego lo deja fuera hasta que esté.</translation>
    </message>
    <message>
        <source>This level comes with the game: its name cannot be changed.</source>
        <translation>Este nivel viene con el juego: su nombre no se puede cambiar.</translation>
    </message>
    <message>
        <source>A level&apos;s name is its file&apos;s. To rename it, open it, save it under the new name (File &gt; Save Level As...), add that here and remove this one.</source>
        <translation>El nombre de un nivel es el de su archivo. Para cambiarlo, ábrelo, guárdalo con el nombre nuevo (Archivo &gt; Guardar nivel como…), añádelo aquí y quita este.</translation>
    </message>
    <message>
        <source>A new pack, to be saved as %1 in %2</source>
        <extracomment>%1 is the pack&apos;s file name (&quot;Cellar Crawl.mzp&quot;), %2 a folder.</extracomment>
        <translation>Un paquete nuevo, que se guardará como %1 en %2</translation>
    </message>
    <message>
        <source>This pack comes with the game. Saved, your copy %1 in %2 takes its place.</source>
        <extracomment>%1 is the pack&apos;s file name, %2 a folder.</extracomment>
        <translation>Este paquete viene con el juego. Al guardarlo, tu copia %1 en %2 ocupa su lugar.</translation>
    </message>
    <message>
        <source>Level Pack - %1</source>
        <extracomment>The pack editor&apos;s caption; %1 is the pack&apos;s title.</extracomment>
        <translation>Paquete de niveles - %1</translation>
    </message>
    <message>
        <source>The level in the designer has no file yet. Save it first (File &gt; Save Level), then add it.</source>
        <translation>El nivel del editor de niveles aún no tiene archivo. Guárdalo antes (Archivo &gt; Guardar nivel) y luego añádelo.</translation>
    </message>
    <message>
        <source>Level not added</source>
        <translation>Nivel no añadido</translation>
    </message>
    <message>
        <source>%1 is not in a levels folder, so a pack cannot name it. Save it with File &gt; Save Level As... (into %2), then add it.</source>
        <extracomment>%1 is the level&apos;s name, %2 the folder levels are saved in.</extracomment>
        <translation>%1 no está en una carpeta de niveles, así que un paquete no puede incluirlo. Guárdalo con Archivo &gt; Guardar nivel como… (en %2) y luego añádelo.</translation>
    </message>
    <message>
        <source>%1 is in this pack already.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 ya está en este paquete.</translation>
    </message>
    <message>
        <source>%1 is in neither levels folder, so it cannot be opened.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 no está en ninguna de las carpetas de niveles, así que no se puede abrir.</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Nivel no abierto</translation>
    </message>
    <message>
        <source>There is no level to play from here on: add a level to the pack first.</source>
        <translation>No hay ningún nivel que jugar a partir de aquí: añade antes un nivel al paquete.</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Nada que jugar</translation>
    </message>
    <message>
        <source>Please give the pack a title first: its file is named after it.</source>
        <translation>Ponle antes un título al paquete: su archivo se llama como él.</translation>
    </message>
    <message>
        <source>Cannot save without a title</source>
        <translation>No se puede guardar sin título</translation>
    </message>
    <message>
        <source>A pack file named %1 already exists. Replace it?</source>
        <translation>Ya existe un archivo de paquete llamado %1. ¿Sustituirlo?</translation>
    </message>
    <message>
        <source>Replace Pack?</source>
        <translation>¿Sustituir el paquete?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>Otro programa ha cambiado %1 desde que se abrió. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Pack changed on disk</source>
        <translation>Paquete cambiado en el disco</translation>
    </message>
    <message>
        <source>The pack %1 could not be saved.</source>
        <extracomment>%1 is the pack&apos;s title; the reason follows on a line of its own.</extracomment>
        <translation>No se pudo guardar el paquete %1.</translation>
    </message>
    <message>
        <source>Pack not saved</source>
        <translation>Paquete no guardado</translation>
    </message>
    <message>
        <source>The pack %1 has changes that are not saved. Save them before closing the pack editor?</source>
        <extracomment>%1 is the pack&apos;s title (empty for a new pack without one).</extracomment>
        <translation>El paquete %1 tiene cambios sin guardar. ¿Guardarlos antes de cerrar el editor de paquetes?</translation>
    </message>
    <message>
        <source>(new)</source>
        <comment>a pack not yet saved</comment>
        <translation>(nuevo)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Its file: %1 in %2</source>
        <extracomment>Where Save writes the pack: %1 is its file name, %2 a folder.</extracomment>
        <translation>Su archivo: %1 en %2</translation>
    </message>
</context>
<context>
    <name>PlayTestSession</name>
    <message>
        <source>Play-test   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as a play-test from the level designer starts.</extracomment>
        <translation>Partida de prueba   ·   Esc: volver al editor de niveles</translation>
    </message>
    <message>
        <source>Pack play-test   ·   N: the next level   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as the pack editor&apos;s play-test starts: N goes on to the pack&apos;s next level.</extracomment>
        <translation>Partida de prueba del paquete   ·   N: el siguiente nivel   ·   Esc: volver al editor de niveles</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostrar la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostrar la ayuda, con las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as typed, without its dashes.</extracomment>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as typed, without their dashes, separated by commas.</extracomment>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Falta el valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>RecordsForm</name>
    <message>
        <source>Level</source>
        <comment>the column of level names in the records</comment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the column of completion times in the records</comment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the column of the days records were set</comment>
        <extracomment>The day and time each record was set.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Levels completed:</source>
        <translation>Niveles superados:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <extracomment>Hours, minutes and seconds of play over all levels, pauses not counted.</extracomment>
        <translation>Tiempo jugado:</translation>
    </message>
    <message>
        <source>date not kept</source>
        <extracomment>Beside a best time set before the game kept the dates of records.</extracomment>
        <translation>fecha no guardada</translation>
    </message>
    <message>
        <source>not completed yet</source>
        <translation>aún no superado</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Ver tu mejor recorrido de este nivel</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>the dialog&apos;s title: best times and totals</comment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Catches:</source>
        <comment>a total of the records</comment>
        <extracomment>How often a ghost caught the player, over all play.</extracomment>
        <translation>Veces atrapado:</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source>No run of this level has been kept yet.</source>
        <translation>Todavía no se ha guardado ningún recorrido de este nivel.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>El archivo no se puede leer.</translation>
    </message>
    <message>
        <source>The level %1 it was recorded on is no longer there.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>El nivel %1 en el que se grabó ya no está.</translation>
    </message>
    <message>
        <source>The level %1 has changed since the run was recorded, so the run would not play the same on it.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>El nivel %1 ha cambiado desde que se grabó el recorrido, así que el recorrido no se reproduciría igual en él.</translation>
    </message>
</context>
<context>
    <name>RunFile</name>
    <message>
        <source>It is not a recorded run.</source>
        <translation>No es un recorrido grabado.</translation>
    </message>
    <message>
        <source>It was recorded by a newer version of the game.</source>
        <translation>Lo grabó una versión más nueva del juego.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message>
        <source>The file is far larger than any recorded run.</source>
        <translation>El archivo es mucho más grande que cualquier recorrido grabado.</translation>
    </message>
</context>
<context>
    <name>SaveLevelForm</name>
    <message>
        <source>This level cannot be saved.</source>
        <translation>Este nivel no se puede guardar.</translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Nivel demasiado grande para guardarlo</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A level name cannot contain / \ : or control characters, nor be . or ..</source>
        <translation>Un nombre de nivel no puede contener / \ : ni caracteres de control, ni ser . o ..</translation>
    </message>
    <message>
        <source>A level name cannot contain &lt; &gt; &quot; | ? or *</source>
        <translation>Un nombre de nivel no puede contener &lt; &gt; &quot; | ? ni *</translation>
    </message>
    <message>
        <source>A level name cannot start with a dot: the level would be hidden from the list</source>
        <translation>Un nombre de nivel no puede empezar por un punto: el nivel no se vería en la lista</translation>
    </message>
    <message>
        <source>A level name cannot end with a dot or a space</source>
        <translation>Un nombre de nivel no puede acabar en un punto ni en un espacio</translation>
    </message>
    <message>
        <source>A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9</source>
        <translation>Un nombre de nivel no puede ser un nombre de dispositivo: CON, PRN, AUX, NUL, COM1 a COM9 o LPT1 a LPT9</translation>
    </message>
    <message>
        <source>A level name can be at most %1 letters long (fewer with accents or other scripts); this one is too long for a file name</source>
        <extracomment>%1 is the most bytes a name may take, which is as many letters of A to Z.</extracomment>
        <translation>Un nombre de nivel puede tener como mucho %1 letras (menos con tildes u otras escrituras); este es demasiado largo para un nombre de archivo</translation>
    </message>
    <message>
        <source>Please type in a file name first</source>
        <translation>Escribe antes un nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot save without a file name</source>
        <translation>No se puede guardar sin nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot save with that name</source>
        <translation>No se puede guardar con ese nombre</translation>
    </message>
    <message>
        <source>A level named %1 already exists. Replace it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Ya existe un nivel llamado %1. ¿Sustituirlo?</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Error: ¡¡¡no se guardó el nivel!!!</translation>
    </message>
    <message>
        <source>It is in %1, your own levels folder.</source>
        <extracomment>A second line below &quot;Saved ... OK&quot;: %1 is the folder the level was saved in.</extracomment>
        <translation>Está en %1, tu propia carpeta de niveles.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Otro programa ha cambiado %1 desde que se abrió. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Level changed on disk</source>
        <translation>Nivel cambiado en el disco</translation>
    </message>
    <message>
        <source>Please select a file first</source>
        <translation>Selecciona antes un archivo</translation>
    </message>
    <message>
        <source>Cannot load without a file name</source>
        <translation>No se puede cargar sin nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot delete without a file name</source>
        <translation>No se puede borrar sin nombre de archivo</translation>
    </message>
    <message>
        <source>%1 comes with the game and cannot be deleted. Only the levels you saved yourself can be deleted.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 viene con el juego y no se puede borrar. Solo se pueden borrar los niveles que guardaste tú.</translation>
    </message>
    <message>
        <source>Level not deleted</source>
        <translation>Nivel no borrado</translation>
    </message>
    <message>
        <source>Save Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Guardar nivel</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the button</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>File name : %1</source>
        <extracomment>Above the name box, with the name as typed so far.</extracomment>
        <translation>Nombre de archivo: %1</translation>
    </message>
    <message>
        <source>Load Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Cargar nivel</translation>
    </message>
    <message>
        <source>Delete Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Borrar nivel</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button</comment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the button</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Replace Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>¿Sustituir el nivel?</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Hubo un error al intentar guardar %1</translation>
    </message>
    <message>
        <source>Saved %1 OK</source>
        <extracomment>%1 is the name the level was saved under.</extracomment>
        <translation>Se guardó %1.</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <comment>the title after a save</comment>
        <extracomment>The title of the note after a save: %1 is the level&apos;s name.</extracomment>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>¿Seguro que quieres borrar %1?</translation>
    </message>
    <message>
        <source>Delete Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>¿Borrar el nivel?</translation>
    </message>
</context>
<context>
    <name>SelectLevelForm</name>
    <message>
        <source>Select a Level</source>
        <translation>Elige un nivel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Ver tu mejor recorrido de este nivel</translation>
    </message>
    <message>
        <source>Every bone, every maze. Mind the ghosts&apos; eyes!</source>
        <translation>Cada hueso, cada laberinto. ¡Cuidado con los ojos de los fantasmas!</translation>
    </message>
    <message>
        <source>%1
Best time %2</source>
        <extracomment>A level&apos;s tooltip: %1 is its file name, %2 the player&apos;s best time on it.</extracomment>
        <translation>%1
Mejor tiempo: %2</translation>
    </message>
    <message>
        <source>Please select a level first!</source>
        <translation>¡Elige antes un nivel!</translation>
    </message>
    <message>
        <source>No level selected!!!</source>
        <translation>¡¡¡Ningún nivel elegido!!!</translation>
    </message>
    <message>
        <source>Error occured when attempting to load the level!</source>
        <translation>¡Hubo un error al intentar cargar el nivel!</translation>
    </message>
    <message>
        <source>Muff Up!!! Level not loaded!</source>
        <translation>¡¡¡Vaya lío!!! ¡No se cargó el nivel!</translation>
    </message>
    <message>
        <source>This level has too little room for its bones, ghosts and player, so it cannot be played. Open it in the Level Designer and clear some walls.</source>
        <translation>Este nivel tiene demasiado poco espacio para sus huesos, sus fantasmas y el jugador, así que no se puede jugar. Ábrelo en el editor de niveles y quita algunos muros.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Nivel demasiado pequeño para jugar</translation>
    </message>
    <message>
        <source>best</source>
        <comment>above the best times in the level list</comment>
        <translation>mejor tiempo</translation>
    </message>
    <message>
        <source>par</source>
        <comment>above the par times in the level list</comment>
        <translation>tiempo objetivo</translation>
    </message>
    <message>
        <source>✓</source>
        <comment>beside a level that is done, in the level list</comment>
        <translation>✓</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button that starts the level</comment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Click a key, then press the new one. Esc keeps the old one.</source>
        <translation>Haz clic en una tecla y pulsa la nueva. Esc conserva la anterior.</translation>
    </message>
    <message>
        <source>Press the new key for “%1”. Esc keeps the old one.</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;.</extracomment>
        <translation>Pulsa la nueva tecla de «%1». Esc conserva la anterior.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulsa una tecla…</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no key in this place</comment>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>No sound can be heard: the SDL sound library is not installed.</source>
        <translation>No se oye ningún sonido: la biblioteca de sonido SDL no está instalada.</translation>
    </message>
    <message>
        <source>No sound can be heard: no sound device could be opened.</source>
        <translation>No se oye ningún sonido: no se pudo abrir ningún dispositivo de sonido.</translation>
    </message>
    <message>
        <source>No sound can be heard: the sound device was lost.</source>
        <translation>No se oye ningún sonido: se perdió el dispositivo de sonido.</translation>
    </message>
    <message>
        <source>No sound can be heard at volume 0.</source>
        <translation>Con el volumen a 0 no se oye ningún sonido.</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>a group of settings</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Sounds on (M)</source>
        <translation>&amp;Sonido activado (M)</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>a group of settings</comment>
        <translation>Juego</translation>
    </message>
    <message>
        <source>&amp;Full screen (F11)</source>
        <translation>&amp;Pantalla completa (F11)</translation>
    </message>
    <message>
        <source>&amp;Pause when another program takes the keyboard</source>
        <translation>Pa&amp;usar cuando otro programa toma el teclado</translation>
    </message>
    <message>
        <source>&amp;Gamepad: the d-pad walks, Start pauses</source>
        <translation>&amp;Mando: la cruceta camina, Start pausa</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>a group of settings</comment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start of the game.</source>
        <translation>Un idioma nuevo se usa a partir del próximo inicio del juego.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>a group of settings</comment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>&amp;Default keys</source>
        <translation>&amp;Teclas predeterminadas</translation>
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
        <translation>Hecho</translation>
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
        <translation>Mejor tiempo: %1</translation>
    </message>
    <message>
        <source>%1
Cannot be read: %2</source>
        <extracomment>A card&apos;s tooltip: %1 is the level&apos;s file name, %2 why it cannot be read.</extracomment>
        <translation>%1
No se puede leer: %2</translation>
    </message>
    <message>
        <source>Choose a maze</source>
        <translation>Elige un laberinto</translation>
    </message>
    <message>
        <source>There are no mazes yet: File ▸ Level Designer makes one.</source>
        <translation>Aún no hay laberintos: Archivo ▸ Editor de niveles crea uno.</translation>
    </message>
    <message>
        <source>Arrow keys and Enter, or a click: play a maze   ·   F1: how to play</source>
        <translation>Teclas de flecha e Intro, o un clic: jugar un laberinto   ·   F1: cómo jugar</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n of %2 done</source>
        <extracomment>A pack&apos;s heading: %1 is its title, %n how many of its %2 levels have a best time.</extracomment>
        <translation>
            <numerusform>%1 · %n de %2 superado</numerusform>
            <numerusform>%1 · %n de %2 superados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %1 cells</source>
        <extracomment>A level&apos;s size in cells: it is %1 by %1.</extracomment>
        <translation>%1 por %1 casillas</translation>
    </message>
    <message>
        <source>Not completed yet</source>
        <translation>Aún no superado</translation>
    </message>
    <message>
        <source>Too small to play</source>
        <translation>Demasiado pequeño para jugar</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>par %1 · beaten</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0; &quot;beaten&quot; once the best time is below it.</extracomment>
        <translation>tiempo objetivo %1 · batido</translation>
    </message>
    <message>
        <source>par %1</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0.</extracomment>
        <translation>tiempo objetivo %1</translation>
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
        <translation>Murkhollow 2 necesita un escritorio gráfico y no se encontró ninguno (DISPLAY no está definida).
Inícialo desde una sesión de escritorio o, en una máquina sin escritorio, ejecútalo en una
pantalla virtual:  xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1
</translation>
    </message>
</context>
</TS>
