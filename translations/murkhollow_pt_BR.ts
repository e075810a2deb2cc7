<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Murkhollow 2</source>
        <translation>Sobre o Murkhollow 2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as 2.0.</extracomment>
        <translation>&lt;b&gt;Murkhollow 2&lt;/b&gt;&lt;br&gt;Versão %1</translation>
    </message>
    <message>
        <source>Made by the Murkhollow team </source>
        <translation>Feito pela equipe do Murkhollow </translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>CellKind</name>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>chão</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>parede</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jogador</translation>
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
        <translation>fantasma confuso</translation>
    </message>
    <message>
        <source>alert ghost</source>
        <translation>fantasma alerta</translation>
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
Status de saída:
  0  o programa terminou normalmente (ou mostrou a ajuda ou a versão)
  1  não foi possível iniciar: nenhum ambiente gráfico foi encontrado
  2  a linha de comando estava errada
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
Opções próprias do Qt (as mesmas em todo programa Qt):
  -platform &lt;name&gt;            o plugin do sistema de janelas, como xcb, wayland ou offscreen
  -style &lt;name&gt;               o estilo dos widgets, como Fusion
  -reverse                    dispõe as janelas da direita para a esquerda
  -qwindowgeometry &lt;geometry&gt; o tamanho e a posição da primeira janela, como 800x600+0+0
  -qwindowtitle &lt;title&gt;       o título da primeira janela
</translation>
    </message>
    <message>
        <source>Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of the ghosts&apos; sight.</source>
        <translation>Murkhollow 2: um jogo de labirinto com seu próprio editor de fases. Pegue todos os ossos e não deixe os fantasmas verem você.</translation>
    </message>
    <message>
        <source>Open the level in the level designer.</source>
        <translation>Abrir a fase no editor de fases.</translation>
    </message>
    <message>
        <source>A level file (.mzl) to play at once.</source>
        <translation>Um arquivo de fase (.mzl) para jogar na hora.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more.
</source>
        <extracomment>Below a mistake on the command line: %1 is the program&apos;s name as started, such as murkhollow.</extracomment>
        <translation>
Tente “%1 --help” para saber mais.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [level]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as started; [options] and [level] stand for what may follow it.</extracomment>
        <translation>Uso: %1 [opções] [fase]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licença GPL-3.0-or-later: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você pode alterá-lo e redistribuí-lo livremente.
Não há NENHUMA GARANTIA, na medida permitida por lei.
</translation>
    </message>
    <message>
        <source>Only one level file can be opened at a time.</source>
        <translation>Só é possível abrir um arquivo de fase por vez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <extracomment>%1 is the level as given on the command line: a file: URL naming another computer.</extracomment>
        <translation>“%1” não é um arquivo deste computador.</translation>
    </message>
    <message>
        <source>level</source>
        <comment>the name --help gives the level file argument</comment>
        <translation>fase</translation>
    </message>
</context>
<context>
    <name>DForm</name>
    <message>
        <source>type %1 has no picture</source>
        <extracomment>Drawn in the picture box: %1 is the number of a wall or floor type that has no picture file.</extracomment>
        <translation>o tipo %1 não tem imagem</translation>
    </message>
    <message>
        <source>Twigfolk 2 Maze Designer</source>
        <translation>Twigfolk 2 Maze Designer</translation>
    </message>
    <message>
        <source>Change Wall Type</source>
        <translation>Mudar parede</translation>
    </message>
    <message>
        <source>Change Floor Type</source>
        <translation>Mudar chão</translation>
    </message>
    <message>
        <source>Co-Ords : 0,0</source>
        <translation>Coord.: 0,0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Save Level &amp;As...</source>
        <translation>Salvar fase c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Recent Levels</source>
        <translation>Fases &amp;recentes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Generate Maze</source>
        <translation>&amp;Gerar labirinto</translation>
    </message>
    <message>
        <source>&amp;Play this maze</source>
        <translation>&amp;Jogar este labirinto</translation>
    </message>
    <message>
        <source>Cancel the drag</source>
        <translation>Cancelar o arraste</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Whole Maze</source>
        <translation>Labirinto &amp;inteiro</translation>
    </message>
    <message>
        <source>Show &amp;Unreachable Floor</source>
        <translation>Mostrar chão i&amp;nalcançável</translation>
    </message>
    <message>
        <source>Show Level &amp;Pictures</source>
        <translation>Mostrar imagens da &amp;fase</translation>
    </message>
    <message>
        <source>Draw each cell with the level&apos;s wall or floor picture, and name the kind of the cell under the pointer</source>
        <translation>Desenhar cada casa com a imagem de parede ou de chão da fase e dizer o que há na casa sob o ponteiro</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The designer&apos;s caption: %1 is the level&apos;s name, %2 the designer&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>This maze has too little floor for its bones, ghosts and player, so it cannot be played. Clear some walls first.</source>
        <translation>Este labirinto tem chão de menos para seus ossos, seus fantasmas e o jogador, então não dá para jogar. Tire algumas paredes primeiro.</translation>
    </message>
    <message>
        <source>Maze too small to play</source>
        <translation>Labirinto pequeno demais para jogar</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Jogar mesmo assim?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Confira o labirinto</translation>
    </message>
    <message numerus="yes">
        <source>Levels larger than %n cells can be edited and play-tested here, but not saved: the level file cannot hold them.</source>
        <extracomment>%n is the largest size a level file holds, in cells across.</extracomment>
        <translation>
            <numerusform>Fases maiores que %n casa podem ser editadas e testadas aqui, mas não salvas: o arquivo de fase não comporta fases assim.</numerusform>
            <numerusform>Fases maiores que %n casas podem ser editadas e testadas aqui, mas não salvas: o arquivo de fase não comporta fases assim.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Fase grande demais para salvar</translation>
    </message>
    <message>
        <source>Error - level not loaded!!!</source>
        <translation>Erro - fase não carregada!!!</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Erro - fase não salva!!!</translation>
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
            <numerusform>O editor de fases foi fechado sem salvar o trabalho numa fase nova de %Ln por %Ln casa. A cópia foi feita em %1. Recuperar? (Cancelar descarta a cópia.)</numerusform>
            <numerusform>O editor de fases foi fechado sem salvar o trabalho numa fase nova de %Ln por %Ln casas. A cópia foi feita em %1. Recuperar? (Cancelar descarta a cópia.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on a new level of %Ln by %Ln cells. The copy was made on %1. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %Ln is the level&apos;s size in cells, %1 a date and time.</extracomment>
        <translation>
            <numerusform>O editor de fases também foi fechado sem salvar o trabalho numa fase nova de %Ln por %Ln casa. A cópia foi feita em %1. Só uma fase fica aberta por vez: manter este trabalho, para que ele seja oferecido de novo na próxima vez que o editor de fases abrir? (Cancelar descarta a cópia.)</numerusform>
            <numerusform>O editor de fases também foi fechado sem salvar o trabalho numa fase nova de %Ln por %Ln casas. A cópia foi feita em %1. Só uma fase fica aberta por vez: manter este trabalho, para que ele seja oferecido de novo na próxima vez que o editor de fases abrir? (Cancelar descarta a cópia.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Restore it? (Cancel discards it.)</source>
        <extracomment>%1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>O editor de fases foi fechado sem salvar o trabalho em %1, uma fase de %Ln por %Ln casa de %2. A cópia foi feita em %3. Recuperar? (Cancelar descarta a cópia.)</numerusform>
            <numerusform>O editor de fases foi fechado sem salvar o trabalho em %1, uma fase de %Ln por %Ln casas de %2. A cópia foi feita em %3. Recuperar? (Cancelar descarta a cópia.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The designer also ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy was made on %3. Only one level is open at a time: keep this work, to be offered again when the designer next starts? (Cancel discards it.)</source>
        <extracomment>Asked after another level was restored. %1 is the level&apos;s name, %Ln its size in cells, %2 its file, %3 a date and time.</extracomment>
        <translation>
            <numerusform>O editor de fases também foi fechado sem salvar o trabalho em %1, uma fase de %Ln por %Ln casa de %2. A cópia foi feita em %3. Só uma fase fica aberta por vez: manter este trabalho, para que ele seja oferecido de novo na próxima vez que o editor de fases abrir? (Cancelar descarta a cópia.)</numerusform>
            <numerusform>O editor de fases também foi fechado sem salvar o trabalho em %1, uma fase de %Ln por %Ln casas de %2. A cópia foi feita em %3. Só uma fase fica aberta por vez: manter este trabalho, para que ele seja oferecido de novo na próxima vez que o editor de fases abrir? (Cancelar descarta a cópia.)</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep unsaved work?</source>
        <translation>Manter o trabalho não salvo?</translation>
    </message>
    <message>
        <source>Restore unsaved work?</source>
        <translation>Recuperar o trabalho não salvo?</translation>
    </message>
    <message>
        <source>Turn walls into floor and floor into walls (T)</source>
        <translation>Transformar paredes em chão e chão em paredes (T)</translation>
    </message>
    <message>
        <source>Draw walls; the right button draws floor (W)</source>
        <translation>Desenhar paredes; o botão direito desenha chão (W)</translation>
    </message>
    <message>
        <source>Draw floor; the right button draws walls (F)</source>
        <translation>Desenhar chão; o botão direito desenha paredes (F)</translation>
    </message>
    <message>
        <source>Fill a rectangle with walls; the right button with floor (R)</source>
        <translation>Preencher um retângulo com paredes; o botão direito, com chão (R)</translation>
    </message>
    <message>
        <source>Fill the connected area under the cell with walls; the right button with floor (B)</source>
        <translation>Preencher com paredes a área ligada sob a casa; o botão direito, com chão (B)</translation>
    </message>
    <message>
        <source>Select a rectangle to cut, copy, delete or flip (S)</source>
        <translation>Selecionar um retângulo para recortar, copiar, excluir ou espelhar (S)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Espelhar &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Espelhar &amp;verticalmente</translation>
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
        <translation>Tipo de parede</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <comment>the group of the floor picture</comment>
        <translation>Tipo de chão</translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Nova fase</translation>
    </message>
    <message>
        <source>&amp;Save Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Salvar fase</translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Carregar fase</translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <comment>a menu item</comment>
        <translation>&amp;Excluir fase</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>the menu</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>the menu</comment>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before closing the designer?</source>
        <translation>Este labirinto tem alterações não salvas. Salvá-las antes de fechar o editor de fases?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before making a new level?</source>
        <translation>Este labirinto tem alterações não salvas. Salvá-las antes de criar uma fase nova?</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before loading %1?</source>
        <extracomment>%1 is the name of the level to be loaded.</extracomment>
        <translation>Este labirinto tem alterações não salvas. Salvá-las antes de carregar %1?</translation>
    </message>
    <message>
        <source>Loaded %1 OK</source>
        <extracomment>%1 is the loaded level&apos;s name.</extracomment>
        <translation>%1 foi carregada.</translation>
    </message>
    <message>
        <source>%1 Loaded OK</source>
        <comment>the title after a load</comment>
        <extracomment>The title of the note after a load: %1 is the level&apos;s name.</extracomment>
        <translation>%1 carregada</translation>
    </message>
    <message>
        <source>This maze has changes that are not saved. Save them before opening %1?</source>
        <extracomment>%1 is the name of the level to be opened.</extracomment>
        <translation>Este labirinto tem alterações não salvas. Salvá-las antes de abrir %1?</translation>
    </message>
    <message>
        <source>There was an error when attempting to load %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Houve um erro ao tentar carregar %1</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Houve um erro ao tentar salvar %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>the tool bar&apos;s name</comment>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>a drawing tool</comment>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Wall</source>
        <comment>a drawing tool</comment>
        <translation>Parede</translation>
    </message>
    <message>
        <source>Floor</source>
        <comment>a drawing tool</comment>
        <translation>Chão</translation>
    </message>
    <message>
        <source>Block</source>
        <comment>a drawing tool</comment>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>a drawing tool</comment>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>a drawing tool</comment>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>a menu item: clears the selected cells</comment>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <comment>a menu item</comment>
        <translation>&amp;Pacote…</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language</comment>
        <extracomment>Not shown: the code of the language of this translation, such as de or fr. Where it is en, the dialogs keep the sizes they have in English.</extracomment>
        <translation>pt_BR</translation>
    </message>
</context>
<context>
    <name>GForm</name>
    <message>
        <source>Every level of %1 is done.</source>
        <extracomment>The first line of the summary after the last level of a pack: %1 the pack&apos;s title.</extracomment>
        <translation>Você concluiu todas as fases de %1.</translation>
    </message>
    <message>
        <source>%1: best %2</source>
        <extracomment>A level of the pack summary: its name and the player&apos;s best time; the level has no par.</extracomment>
        <translation>%1: melhor tempo %2</translation>
    </message>
    <message>
        <source>%1: best %2, par %3</source>
        <extracomment>A level of the pack summary: its name, the player&apos;s best time and the level&apos;s par.</extracomment>
        <translation>%1: melhor tempo %2, tempo-alvo %3</translation>
    </message>
    <message numerus="yes">
        <source>Murkhollow 2 - %n bones left to collect</source>
        <extracomment>The window&apos;s caption while a level is played. The English keeps no singular (&quot;1 bones&quot;).</extracomment>
        <translation>
            <numerusform>Murkhollow 2 - falta %n osso para pegar</numerusform>
            <numerusform>Murkhollow 2 - faltam %n ossos para pegar</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay: level complete
Time %1</source>
        <extracomment>%1 is the replayed run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Replay: fase concluída
Tempo: %1</translation>
    </message>
    <message>
        <source>Level complete
Your time %1</source>
        <extracomment>%1 is this run&apos;s time, such as 1:05.3.</extracomment>
        <translation>Fase concluída
Seu tempo: %1</translation>
    </message>
    <message>
        <source>Par %1 · beaten!</source>
        <extracomment>On the result, below the time: the level&apos;s target time, which this run took less than.</extracomment>
        <translation>Tempo-alvo %1 · batido!</translation>
    </message>
    <message>
        <source>Par %1</source>
        <extracomment>On the result, below the time: the level&apos;s target time (ParTime), not beaten this time.</extracomment>
        <translation>Tempo-alvo %1</translation>
    </message>
    <message>
        <source>Murkhollow 2</source>
        <translation>Murkhollow 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Iniciar jogo</translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Recordes…</translation>
    </message>
    <message>
        <source>&amp;Level Designer</source>
        <translation>&amp;Editor de fases</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>&amp;Configurações…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>File ▸ Start Game to choose a maze</source>
        <translation>Arquivo ▸ Iniciar jogo para escolher um labirinto</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>missing pictures</comment>
        <extracomment>Below the first ten missing pictures: %n is how many more are missing.</extracomment>
        <translation>
            <numerusform>… e mais %n</numerusform>
            <numerusform>… e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Some of the game&apos;s pictures are missing or cannot be read in the resource folder
%1

%2

The game goes on without them; reinstalling the game brings them back.</source>
        <extracomment>%1 is the resource folder, %2 the missing pictures, one a line.</extracomment>
        <translation>Algumas imagens do jogo estão faltando ou não podem ser lidas na pasta de recursos
%1

%2

O jogo continua sem elas; reinstalar o jogo traz as imagens de volta.</translation>
    </message>
    <message>
        <source>Murkhollow 2 - missing pictures</source>
        <translation>Murkhollow 2 - imagens faltando</translation>
    </message>
    <message>
        <source>%1   ·   %2</source>
        <extracomment>The line below the view in full screen: %1 is the window&apos;s caption, %2 the level&apos;s time so far.</extracomment>
        <translation>%1   ·   %2</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Som desligado (M)</translation>
    </message>
    <message>
        <source>No sound: SDL2 is missing (M)</source>
        <extracomment>Shown for a moment when M switches sound on; SDL2 is the sound library, M the key.</extracomment>
        <translation>Sem som: falta o SDL2 (M)</translation>
    </message>
    <message>
        <source>No sound device (M)</source>
        <extracomment>Shown for a moment when M switches sound on but no sound card or server can be used; M is the key.</extracomment>
        <translation>Nenhum dispositivo de som (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Som ligado (M)</translation>
    </message>
    <message>
        <source>No sound: the SDL2 library is missing, so the game plays silently</source>
        <translation>Sem som: falta a biblioteca SDL2, então o jogo segue em silêncio</translation>
    </message>
    <message>
        <source>No sound device found: the game plays silently</source>
        <translation>Nenhum dispositivo de som encontrado: o jogo segue em silêncio</translation>
    </message>
    <message>
        <source>The sound device was lost: the game plays on silently</source>
        <translation>O dispositivo de som foi perdido: o jogo continua em silêncio</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <extracomment>%1 is the replay&apos;s speed: 1, 2 or 4 times.</extracomment>
        <translation>Replay %1x</translation>
    </message>
    <message>
        <source>%1   ·   P: pause   ·   T: one tick   ·   1, 2, 4: speed   ·   Esc: stop</source>
        <extracomment>%1 is &quot;Replay paused&quot; or the replay&apos;s speed (&quot;Replay 2x&quot;).</extracomment>
        <translation>%1   ·   P: pausa   ·   T: um tique   ·   1, 2, 4: velocidade   ·   Esc: parar</translation>
    </message>
    <message>
        <source>This run cannot be watched.
%1</source>
        <extracomment>%1 is the reason, a sentence of its own.</extracomment>
        <translation>Não é possível assistir a este percurso.
%1</translation>
    </message>
    <message>
        <source>Run not watched</source>
        <translation>Percurso não assistido</translation>
    </message>
    <message>
        <source>The level has too little room for its bones, ghosts and player.</source>
        <translation>A fase tem espaço de menos para seus ossos, seus fantasmas e o jogador.</translation>
    </message>
    <message>
        <source>The run did not play back as it was recorded, so it was stopped. The game&apos;s rules may have changed since it was recorded.</source>
        <translation>O percurso não foi reproduzido como foi gravado, então foi interrompido. Talvez as regras do jogo tenham mudado desde a gravação.</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again   ·   V: watch your best run</source>
        <translation>N ou Enter: a próxima fase   ·   R: esta fase de novo   ·   V: assistir ao seu melhor percurso</translation>
    </message>
    <message>
        <source>N or Enter: the next level   ·   R: this level again</source>
        <translation>N ou Enter: a próxima fase   ·   R: esta fase de novo</translation>
    </message>
    <message>
        <source>Esc or a click: all the mazes</source>
        <translation>Esc ou um clique: todos os labirintos</translation>
    </message>
    <message>
        <source>The whole maze   ·   Tab or Esc: back   ·   P: play on</source>
        <translation>O labirinto inteiro   ·   Tab ou Esc: voltar   ·   P: continuar jogando</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2 · a new best!</source>
        <extracomment>%1 is this run&apos;s time, %2 the best time on the level, which this run has just set.</extracomment>
        <translation>Fase concluída
Seu tempo: %1 · melhor tempo: %2 · novo melhor tempo!</translation>
    </message>
    <message>
        <source>Level complete
Your time %1 · best %2</source>
        <extracomment>%1 is this run&apos;s time, %2 the player&apos;s best time on the level.</extracomment>
        <translation>Fase concluída
Seu tempo: %1 · melhor tempo: %2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Replay pausado</translation>
    </message>
    <message>
        <source>Replay stopped</source>
        <comment>a replay is a recorded run played again</comment>
        <translation>Replay interrompido</translation>
    </message>
    <message>
        <source>Pack complete</source>
        <comment>a pack is a set of levels played in order</comment>
        <translation>Pacote concluído</translation>
    </message>
    <message>
        <source>N or Enter: the pack&apos;s next level   ·   R: this level again
Esc: back to the designer</source>
        <translation>N ou Enter: a próxima fase do pacote   ·   R: esta fase de novo
Esc: voltar ao editor de fases</translation>
    </message>
    <message>
        <source>The pack&apos;s last level   ·   R: this level again
N, Enter or Esc: back to the designer</source>
        <translation>A última fase do pacote   ·   R: esta fase de novo
N, Enter ou Esc: voltar ao editor de fases</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Não dá para jogar %1.</translation>
    </message>
    <message>
        <source>Level not loaded</source>
        <translation>Fase não carregada</translation>
    </message>
    <message>
        <source>%1 has too little room for its bones, ghosts and player, so it cannot be played.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 tem espaço de menos para seus ossos, seus fantasmas e o jogador, então não dá para jogar.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Fase pequena demais para jogar</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>How to play The Murkhollow</source>
        <translation>Como jogar Murkhollow</translation>
    </message>
    <message>
        <source>The aim: The aim of the game is to collect all the bones in the level without any ghost touching you.</source>
        <translation>O objetivo: pegue todos os ossos da fase sem que nenhum fantasma encoste em você.</translation>
    </message>
    <message>
        <source>Controls : Use the arrow keys to move around. Press P to pause and unpause the action</source>
        <translation>Controles: use as setas para se mover. Pressione P para pausar e retomar o jogo.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>the button that closes the dialog</comment>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <comment>the title of the page</comment>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>The goal</source>
        <comment>How to play: a heading</comment>
        <translation>O objetivo</translation>
    </message>
    <message>
        <source>Collect every bone in the maze. The last bone completes the level, and your time is kept.</source>
        <translation>Pegue todos os ossos do labirinto. Com o último osso, você conclui a fase e seu tempo fica guardado.</translation>
    </message>
    <message>
        <source>Walking</source>
        <comment>How to play: a heading</comment>
        <translation>Andar</translation>
    </message>
    <message>
        <source>The ghosts</source>
        <comment>How to play: a heading</comment>
        <translation>Os fantasmas</translation>
    </message>
    <message>
        <source>A ghost sees straight ahead, six cells at most. Only walls block its sight: bones and other ghosts do not. Its colour tells its mood:</source>
        <translation>Um fantasma enxerga em linha reta para a frente, no máximo seis casas. Só as paredes bloqueiam a visão dele; os ossos e os outros fantasmas, não. A cor dele mostra o humor:</translation>
    </message>
    <message>
        <source>Normal: just placed, it drifts your way now and then.</source>
        <translation>Tranquilo: recém-aparecido, de vez em quando vem na sua direção.</translation>
    </message>
    <message>
        <source>Alert: it has seen you and comes straight on.</source>
        <translation>Alerta: viu você e vem direto na sua direção.</translation>
    </message>
    <message>
        <source>Angry: it hunts you down the corridors.</source>
        <translation>Furioso: caça você pelos corredores.</translation>
    </message>
    <message>
        <source>Confused: it ran into a wall, and comes your way less often.</source>
        <translation>Confuso: bateu numa parede e vem na sua direção com menos frequência.</translation>
    </message>
    <message>
        <source>Caught</source>
        <comment>How to play: the heading of what a ghost&apos;s catch does</comment>
        <translation>Pego</translation>
    </message>
    <message>
        <source>A catch does not end the game: the level is laid out afresh, with every bone back in the maze, and play goes on.</source>
        <translation>Ser pego não acaba o jogo: a fase é montada de novo, com todos os ossos de volta no labirinto, e o jogo continua.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>How to play: the heading of the list of keys</comment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>the whole maze at a glance, and back</source>
        <translation>o labirinto inteiro de uma vez, e voltar</translation>
    </message>
    <message>
        <source>N or Enter</source>
        <translation>N ou Enter</translation>
    </message>
    <message>
        <source>after a level: the next level</source>
        <translation>depois de uma fase: a próxima fase</translation>
    </message>
    <message>
        <source>after a level: the same level again</source>
        <translation>depois de uma fase: a mesma fase de novo</translation>
    </message>
    <message>
        <source>after a level: watch your best run</source>
        <translation>depois de uma fase: assistir ao seu melhor percurso</translation>
    </message>
    <message>
        <source>after a level: all the mazes</source>
        <translation>depois de uma fase: todos os labirintos</translation>
    </message>
    <message>
        <source>sound off and on</source>
        <translation>desligar e ligar o som</translation>
    </message>
    <message>
        <source>full screen or a window</source>
        <translation>tela cheia ou janela</translation>
    </message>
    <message>
        <source>quit</source>
        <comment>How to play: what the key to quit does</comment>
        <translation>sair</translation>
    </message>
    <message>
        <source>how to play: this page</source>
        <translation>como jogar: esta página</translation>
    </message>
    <message>
        <source>Enter, Escape or a click closes this page.</source>
        <translation>Enter, Esc ou um clique fecha esta página.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same, such as &quot;P or Pause&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>An arrow key (or W, A, S, D) first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Uma seta (ou W, A, S, D) primeiro vira você para o lado dela; pressione de novo para andar uma casa. Segure para continuar andando.</translation>
    </message>
    <message>
        <source>Arrow keys or W, A, S, D</source>
        <translation>Setas ou W, A, S, D</translation>
    </message>
    <message>
        <source>turn, then walk</source>
        <translation>virar e depois andar</translation>
    </message>
    <message>
        <source>A walking key first turns you to face its way; press it again to walk one cell. Hold it down to keep walking.</source>
        <translation>Uma tecla de andar primeiro vira você para o lado dela; pressione de novo para andar uma casa. Segure para continuar andando.</translation>
    </message>
    <message>
        <source>pause, and go on</source>
        <translation>pausar e continuar</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is taken by the window: keys held with Ctrl or Alt belong to its menus and commands, such as Ctrl+Q to quit.</source>
        <extracomment>%1 is a key with Ctrl, Alt or Meta held, such as Ctrl+K.</extracomment>
        <translation>%1 é da janela: as teclas com Ctrl ou Alt pertencem aos menus e comandos dela, como Ctrl+Q para sair.</translation>
    </message>
    <message>
        <source>This key cannot be told apart from others, so it cannot be used.</source>
        <translation>Esta tecla não se distingue de outras, então não pode ser usada.</translation>
    </message>
    <message>
        <source>%1 cannot be used alone.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 não pode ser usada sozinha.</translation>
    </message>
    <message>
        <source>M is taken by the window: it switches the sound off and on.</source>
        <translation>M é da janela: desliga e liga o som.</translation>
    </message>
    <message>
        <source>F11 is taken by the window: it switches between full screen and a window.</source>
        <translation>F11 é da janela: alterna entre tela cheia e janela.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: after a completed level it starts the next one.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 é da janela: depois de uma fase concluída, inicia a próxima.</translation>
    </message>
    <message>
        <source>R is taken by the window: after a completed level it starts the same one again.</source>
        <translation>R é da janela: depois de uma fase concluída, inicia a mesma de novo.</translation>
    </message>
    <message>
        <source>V is taken by the window: after a completed level it plays your best run again.</source>
        <translation>V é da janela: depois de uma fase concluída, reproduz de novo o seu melhor percurso.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it stops a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 é da janela: interrompe um replay.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it plays a replay one tick at a time.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 é da janela: reproduz um replay um tique por vez.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it sets the speed of a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 é da janela: ajusta a velocidade de um replay.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it pauses and resumes a replay.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 é da janela: pausa e retoma um replay.</translation>
    </message>
    <message>
        <source>%1 is taken by the window: it shows the whole maze.</source>
        <extracomment>%1 is the key&apos;s name.</extracomment>
        <translation>%1 é da janela: mostra o labirinto inteiro.</translation>
    </message>
    <message>
        <source>%1 is already a key for “%2”.</source>
        <extracomment>%1 is a key&apos;s name, %2 an action such as &quot;Walk up&quot;.</extracomment>
        <translation>%1 já é uma tecla de “%2”.</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>the game&apos;s action: pause and resume</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Walk up</source>
        <comment>the game&apos;s action</comment>
        <translation>Andar para cima</translation>
    </message>
    <message>
        <source>Walk right</source>
        <comment>the game&apos;s action</comment>
        <translation>Andar para a direita</translation>
    </message>
    <message>
        <source>Walk down</source>
        <comment>the game&apos;s action</comment>
        <translation>Andar para baixo</translation>
    </message>
    <message>
        <source>Walk left</source>
        <comment>the game&apos;s action</comment>
        <translation>Andar para a esquerda</translation>
    </message>
</context>
<context>
    <name>LevelChecks</name>
    <message>
        <source>The floor is split into %1 parts that do not connect: a bone or the player could be placed where it cannot be reached.</source>
        <extracomment>%1 is how many parts the floor falls into (2 or more).</extracomment>
        <translation>O chão está dividido em %1 partes que não se ligam: um osso ou o jogador poderia ficar onde não dá para chegar.</translation>
    </message>
    <message>
        <source>There are %1 floor cells but the bones, ghosts and player need %2: the level cannot be played.</source>
        <extracomment>%1 is the number of floor cells the objects may stand on, %2 how many the level&apos;s objects need.</extracomment>
        <translation>Há %1 casas de chão, mas os ossos, os fantasmas e o jogador precisam de %2: não dá para jogar a fase.</translation>
    </message>
    <message>
        <source>The maze is open at its unseen edge: the player can walk out of the shown maze into cell %1,%2. Close it with a wall on the last shown row or column.</source>
        <extracomment>%1,%2 are the column and row of the cell outside the shown maze.</extracomment>
        <translation>O labirinto está aberto na borda escondida: o jogador pode sair do labirinto visível para a casa %1,%2. Feche-o com uma parede na última linha ou coluna visível.</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Jogar mesmo assim?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>Check the maze</source>
        <translation>Confira o labirinto</translation>
    </message>
</context>
<context>
    <name>LevelFactsPanel</name>
    <message>
        <source>A floor cell counts as seen when a ghost on another floor cell in its row or column, at most six cells away with no wall between, could look its way. Only a floor cell walled in on all four sides is hidden from every ghost.</source>
        <translation>Uma casa de chão conta como vista quando um fantasma em outra casa de chão da mesma linha ou coluna, a no máximo seis casas e sem parede no meio, poderia olhar para ela. Só uma casa de chão cercada de paredes nos quatro lados fica escondida de todos os fantasmas.</translation>
    </message>
    <message>
        <source>A dead end runs from a cell with one way out, along the corridor behind it, to the first cell with three or more ways. A ghost there leaves the player no way past.</source>
        <translation>Um beco sem saída vai de uma casa com uma só saída, pelo corredor atrás dela, até a primeira casa com três caminhos ou mais. Um fantasma ali não deixa o jogador passar.</translation>
    </message>
    <message numerus="yes">
        <source>Bones: %n</source>
        <extracomment>How many bones a level start places in this level.</extracomment>
        <translation>
            <numerusform>Ossos: %n</numerusform>
            <numerusform>Ossos: %n</numerusform>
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
        <translation>Nenhum chão que um fantasma possa ver</translation>
    </message>
    <message>
        <source>Ghosts can see %1&#xa0;% of the floor</source>
        <extracomment>%1 is a whole number of per cent; the space before % does not break.</extracomment>
        <translation>Os fantasmas podem ver %1% do chão</translation>
    </message>
    <message>
        <source>No dead end</source>
        <translation>Nenhum beco sem saída</translation>
    </message>
    <message>
        <source>Longest dead end: one cell, at %1,%2</source>
        <extracomment>%1,%2 are the column and row of the dead end&apos;s closed end.</extracomment>
        <translation>Beco sem saída mais longo: uma casa, em %1,%2</translation>
    </message>
    <message numerus="yes">
        <source>Longest dead end: %n cells, ending at %1,%2</source>
        <extracomment>%n is the dead end&apos;s length in cells; %1,%2 the column and row of its closed end.</extracomment>
        <translation>
            <numerusform>Beco sem saída mais longo: %n casa, termina em %1,%2</numerusform>
            <numerusform>Beco sem saída mais longo: %n casas, termina em %1,%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The time the shortest walk that collects every bone takes at eight steps a second, over fifteen fixed placements of the bones and the player; the game shows it as the level&apos;s par.</source>
        <translation>O tempo do caminho mais curto que pega todos os ossos, a oito passos por segundo, sobre quinze posições fixas dos ossos e do jogador; o jogo mostra esse tempo como o tempo-alvo da fase.</translation>
    </message>
    <message>
        <source>Par time: working it out…</source>
        <translation>Tempo-alvo: calculando…</translation>
    </message>
    <message>
        <source>Par time: %1</source>
        <extracomment>%1 is the level&apos;s par time, such as 0:42.0.</extracomment>
        <translation>Tempo-alvo: %1</translation>
    </message>
    <message>
        <source>No par time: the level has no room to play, or a bone it cannot reach</source>
        <translation>Sem tempo-alvo: a fase não tem espaço para jogar, ou tem um osso que não dá para alcançar</translation>
    </message>
    <message>
        <source>Level Facts</source>
        <comment>the group of facts about the level</comment>
        <translation>Dados da fase</translation>
    </message>
    <message>
        <source>How many cells a ghost sees ahead, up to six, until a wall: the mean over every floor cell and each way a ghost there could face. Open halls and long straight corridors let the ghosts see far.</source>
        <translation>Quantas casas um fantasma enxerga à frente, no máximo seis, até uma parede: a média sobre todas as casas de chão e cada direção para a qual um fantasma ali poderia olhar. Em salões abertos e corredores longos e retos os fantasmas enxergam longe.</translation>
    </message>
    <message>
        <source>A ghost sees %1 cells ahead on average</source>
        <extracomment>%1 is a number of cells with one decimal, such as 2.5.</extracomment>
        <translation>Um fantasma enxerga em média %1 casas à frente</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>The folder for level files does not exist.</source>
        <translation>A pasta dos arquivos de fase não existe.</translation>
    </message>
    <message>
        <source>It is not a level file.</source>
        <translation>Não é um arquivo de fase.</translation>
    </message>
    <message>
        <source>The file is shorter than its level size needs.</source>
        <translation>O arquivo é mais curto do que o tamanho da fase exige.</translation>
    </message>
    <message>
        <source>The level is larger than 180 cells, which the file format cannot hold.</source>
        <translation>A fase é maior que 180 casas, e o formato de arquivo não comporta isso.</translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation>Não há permissão para ler o arquivo.</translation>
    </message>
    <message>
        <source>There is no permission to write the file.</source>
        <translation>Não há permissão para gravar o arquivo.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>O disco informou um erro.</translation>
    </message>
    <message>
        <source>There is no level to save.</source>
        <translation>Não há fase para salvar.</translation>
    </message>
    <message>
        <source>The file may be written, but the folder it is in may not.</source>
        <translation>O arquivo pode ser gravado, mas a pasta dele não.</translation>
    </message>
    <message>
        <source>The folder lets only the file&apos;s owner replace it.</source>
        <translation>A pasta só deixa o dono do arquivo substituí-lo.</translation>
    </message>
    <message>
        <source>The name is a link made by another user, which is not followed.</source>
        <translation>O nome é um link criado por outro usuário, que não é seguido.</translation>
    </message>
    <message>
        <source>The disk is read-only: nothing on it can be changed.</source>
        <translation>O disco é somente leitura: nada nele pode ser alterado.</translation>
    </message>
    <message>
        <source>There is no permission to add a file to the folder.</source>
        <translation>Não há permissão para adicionar um arquivo à pasta.</translation>
    </message>
    <message>
        <source>The name is a link to a file of another user, which a save does not write through.</source>
        <translation>O nome é um link para um arquivo de outro usuário, pelo qual não se salva.</translation>
    </message>
    <message>
        <source>Another save of this file is still under way. Try again when it ends.</source>
        <translation>Outro salvamento deste arquivo ainda está em andamento. Tente de novo quando ele terminar.</translation>
    </message>
</context>
<context>
    <name>LevelFolders</name>
    <message>
        <source>The last save of %1 was cut short and left the file half written. The level is back as it was before that save.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>O último salvamento de %1 foi interrompido e deixou o arquivo gravado pela metade. A fase voltou a ser como era antes desse salvamento.</translation>
    </message>
    <message>
        <source>Level put back</source>
        <translation>Fase restaurada</translation>
    </message>
</context>
<context>
    <name>LevelPacks</name>
    <message>
        <source>Levels of your own, and any level no pack names.</source>
        <translation>Suas próprias fases e qualquer fase que não esteja em nenhum pacote.</translation>
    </message>
    <message>
        <source>My levels</source>
        <comment>the title of the pack of the player&apos;s own levels</comment>
        <translation>Minhas fases</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Save anyway</source>
        <translation>Salvar mesmo assim</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
</context>
<context>
    <name>NewLevelForm</name>
    <message>
        <source>Size of level :</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Illegal maze size entered, please choose an integer between 10 and 200</source>
        <translation>Tamanho de labirinto inválido; escolha um número inteiro entre 10 e 200</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Nova fase</translation>
    </message>
    <message>
        <source>Muff Up!</source>
        <comment>a playful title for a mistake: oops</comment>
        <translation>Deu ruim!</translation>
    </message>
</context>
<context>
    <name>PackForm</name>
    <message>
        <source>The pack file %1 cannot be read, so a new pack is opened.</source>
        <extracomment>%1 is a pack&apos;s file name; the reason follows on a line of its own.</extracomment>
        <translation>Não é possível ler o arquivo de pacote %1, então um pacote novo é aberto.</translation>
    </message>
    <message>
        <source>Pack not read</source>
        <translation>Pacote não lido</translation>
    </message>
    <message>
        <source>Level Pack</source>
        <translation>Pacote de fases</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrição:</translation>
    </message>
    <message>
        <source>&amp;Levels, in playing order (drag to reorder):</source>
        <translation>&amp;Fases, na ordem de jogo (arraste para reordenar):</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Para &amp;cima</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Para &amp;baixo</translation>
    </message>
    <message>
        <source>Add &amp;Current Level</source>
        <translation>&amp;Adicionar a fase atual</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <comment>remove the level from the pack</comment>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>open the level in the designer</comment>
        <translation>Abr&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Play (F5)</source>
        <comment>play the pack from the selected level</comment>
        <translation>&amp;Jogar (F5)</translation>
    </message>
    <message>
        <source>Level name:</source>
        <translation>Nome da fase:</translation>
    </message>
    <message>
        <source>&amp;About the level:</source>
        <translation>S&amp;obre a fase:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close the pack editor</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>save the pack</comment>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A level the pack names that neither levels folder holds; %1 is its name.</extracomment>
        <translation>%1 (faltando)</translation>
    </message>
    <message>
        <source>Neither levels folder holds this level: the pack keeps its place, and the game leaves it out until it is there.</source>
        <translation>Nenhuma das pastas de fases tem esta fase: o pacote guarda o lugar dela, e o jogo a deixa de fora até ela estar lá.</translation>
    </message>
    <message>
        <source>This level comes with the game: its name cannot be changed.</source>
        <translation>Esta fase vem com o jogo: o nome dela não pode ser mudado.</translation>
    </message>
    <message>
        <source>A level&apos;s name is its file&apos;s. To rename it, open it, save it under the new name (File &gt; Save Level As...), add that here and remove this one.</source>
        <translation>O nome de uma fase é o do arquivo dela. Para renomeá-la, abra-a, salve-a com o novo nome (Arquivo &gt; Salvar fase como…), adicione-a aqui e remova esta.</translation>
    </message>
    <message>
        <source>A new pack, to be saved as %1 in %2</source>
        <extracomment>%1 is the pack&apos;s file name (&quot;Cellar Crawl.mzp&quot;), %2 a folder.</extracomment>
        <translation>Um pacote novo, que será salvo como %1 em %2</translation>
    </message>
    <message>
        <source>This pack comes with the game. Saved, your copy %1 in %2 takes its place.</source>
        <extracomment>%1 is the pack&apos;s file name, %2 a folder.</extracomment>
        <translation>Este pacote vem com o jogo. Depois de salva, a sua cópia %1 em %2 toma o lugar dele.</translation>
    </message>
    <message>
        <source>Level Pack - %1</source>
        <extracomment>The pack editor&apos;s caption; %1 is the pack&apos;s title.</extracomment>
        <translation>Pacote de fases - %1</translation>
    </message>
    <message>
        <source>The level in the designer has no file yet. Save it first (File &gt; Save Level), then add it.</source>
        <translation>A fase do editor de fases ainda não tem arquivo. Salve-a primeiro (Arquivo &gt; Salvar fase) e depois adicione-a.</translation>
    </message>
    <message>
        <source>Level not added</source>
        <translation>Fase não adicionada</translation>
    </message>
    <message>
        <source>%1 is not in a levels folder, so a pack cannot name it. Save it with File &gt; Save Level As... (into %2), then add it.</source>
        <extracomment>%1 is the level&apos;s name, %2 the folder levels are saved in.</extracomment>
        <translation>%1 não está numa pasta de fases, então um pacote não pode incluí-la. Salve-a com Arquivo &gt; Salvar fase como… (em %2) e depois adicione-a.</translation>
    </message>
    <message>
        <source>%1 is in this pack already.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 já está neste pacote.</translation>
    </message>
    <message>
        <source>%1 is in neither levels folder, so it cannot be opened.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 não está em nenhuma das pastas de fases, então não pode ser aberta.</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Fase não aberta</translation>
    </message>
    <message>
        <source>There is no level to play from here on: add a level to the pack first.</source>
        <translation>Não há nenhuma fase para jogar daqui em diante: adicione uma fase ao pacote primeiro.</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>Nada para jogar</translation>
    </message>
    <message>
        <source>Please give the pack a title first: its file is named after it.</source>
        <translation>Dê um título ao pacote primeiro: o arquivo dele recebe esse nome.</translation>
    </message>
    <message>
        <source>Cannot save without a title</source>
        <translation>Não é possível salvar sem título</translation>
    </message>
    <message>
        <source>A pack file named %1 already exists. Replace it?</source>
        <translation>Já existe um arquivo de pacote chamado %1. Substituir?</translation>
    </message>
    <message>
        <source>Replace Pack?</source>
        <translation>Substituir o pacote?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 foi alterada por outro programa depois de aberta. Sobrescrever?</translation>
    </message>
    <message>
        <source>Pack changed on disk</source>
        <translation>Pacote alterado no disco</translation>
    </message>
    <message>
        <source>The pack %1 could not be saved.</source>
        <extracomment>%1 is the pack&apos;s title; the reason follows on a line of its own.</extracomment>
        <translation>Não foi possível salvar o pacote %1.</translation>
    </message>
    <message>
        <source>Pack not saved</source>
        <translation>Pacote não salvo</translation>
    </message>
    <message>
        <source>The pack %1 has changes that are not saved. Save them before closing the pack editor?</source>
        <extracomment>%1 is the pack&apos;s title (empty for a new pack without one).</extracomment>
        <translation>O pacote %1 tem alterações não salvas. Salvá-las antes de fechar o editor de pacotes?</translation>
    </message>
    <message>
        <source>(new)</source>
        <comment>a pack not yet saved</comment>
        <translation>(novo)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Its file: %1 in %2</source>
        <extracomment>Where Save writes the pack: %1 is its file name, %2 a folder.</extracomment>
        <translation>Arquivo: %1 em %2</translation>
    </message>
</context>
<context>
    <name>PlayTestSession</name>
    <message>
        <source>Play-test   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as a play-test from the level designer starts.</extracomment>
        <translation>Partida de teste   ·   Esc: voltar ao editor de fases</translation>
    </message>
    <message>
        <source>Pack play-test   ·   N: the next level   ·   Esc: back to the designer</source>
        <extracomment>Shown over the game&apos;s view as the pack editor&apos;s play-test starts: N goes on to the pack&apos;s next level.</extracomment>
        <translation>Partida de teste do pacote   ·   N: a próxima fase   ·   Esc: voltar ao editor de fases</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostrar a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostrar a ajuda, com as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as typed, without its dashes.</extracomment>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is the options as typed, without their dashes, separated by commas.</extracomment>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Falta o valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as typed.</extracomment>
        <translation>Valor inesperado depois de “%1”.</translation>
    </message>
</context>
<context>
    <name>RecordsForm</name>
    <message>
        <source>Level</source>
        <comment>the column of level names in the records</comment>
        <translation>Fase</translation>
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
        <translation>Fases concluídas:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <extracomment>Hours, minutes and seconds of play over all levels, pauses not counted.</extracomment>
        <translation>Tempo de jogo:</translation>
    </message>
    <message>
        <source>date not kept</source>
        <extracomment>Beside a best time set before the game kept the dates of records.</extracomment>
        <translation>data não guardada</translation>
    </message>
    <message>
        <source>not completed yet</source>
        <translation>ainda não concluída</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Assistir ao seu melhor percurso nesta fase</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>the dialog&apos;s title: best times and totals</comment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Catches:</source>
        <comment>a total of the records</comment>
        <extracomment>How often a ghost caught the player, over all play.</extracomment>
        <translation>Vezes pego:</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Assistir</translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source>No run of this level has been kept yet.</source>
        <translation>Nenhum percurso desta fase foi guardado ainda.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The level %1 it was recorded on is no longer there.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>A fase %1 em que ele foi gravado não existe mais.</translation>
    </message>
    <message>
        <source>The level %1 has changed since the run was recorded, so the run would not play the same on it.</source>
        <extracomment>%1 is the name of the level the run was recorded on.</extracomment>
        <translation>A fase %1 mudou desde que o percurso foi gravado, então o percurso não seria reproduzido igual nela.</translation>
    </message>
</context>
<context>
    <name>RunFile</name>
    <message>
        <source>It is not a recorded run.</source>
        <translation>Não é um percurso gravado.</translation>
    </message>
    <message>
        <source>It was recorded by a newer version of the game.</source>
        <translation>Foi gravado por uma versão mais nova do jogo.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>O arquivo está danificado.</translation>
    </message>
    <message>
        <source>The file is far larger than any recorded run.</source>
        <translation>O arquivo é muito maior que qualquer percurso gravado.</translation>
    </message>
</context>
<context>
    <name>SaveLevelForm</name>
    <message>
        <source>This level cannot be saved.</source>
        <translation>Não é possível salvar esta fase.</translation>
    </message>
    <message>
        <source>Level too large to save</source>
        <translation>Fase grande demais para salvar</translation>
    </message>
    <message>
        <source>Filename :</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A level name cannot contain / \ : or control characters, nor be . or ..</source>
        <translation>Um nome de fase não pode conter / \ : nem caracteres de controle, nem ser . ou ..</translation>
    </message>
    <message>
        <source>A level name cannot contain &lt; &gt; &quot; | ? or *</source>
        <translation>Um nome de fase não pode conter &lt; &gt; &quot; | ? nem *</translation>
    </message>
    <message>
        <source>A level name cannot start with a dot: the level would be hidden from the list</source>
        <translation>Um nome de fase não pode começar com ponto: a fase ficaria escondida na lista</translation>
    </message>
    <message>
        <source>A level name cannot end with a dot or a space</source>
        <translation>Um nome de fase não pode terminar com ponto nem com espaço</translation>
    </message>
    <message>
        <source>A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9</source>
        <translation>Um nome de fase não pode ser um nome de dispositivo: CON, PRN, AUX, NUL, COM1 a COM9 ou LPT1 a LPT9</translation>
    </message>
    <message>
        <source>A level name can be at most %1 letters long (fewer with accents or other scripts); this one is too long for a file name</source>
        <extracomment>%1 is the most bytes a name may take, which is as many letters of A to Z.</extracomment>
        <translation>Um nome de fase pode ter no máximo %1 letras (menos com acentos ou outras escritas); este é longo demais para um nome de arquivo</translation>
    </message>
    <message>
        <source>Please type in a file name first</source>
        <translation>Digite um nome de arquivo primeiro</translation>
    </message>
    <message>
        <source>Cannot save without a file name</source>
        <translation>Não é possível salvar sem nome de arquivo</translation>
    </message>
    <message>
        <source>Cannot save with that name</source>
        <translation>Não é possível salvar com esse nome</translation>
    </message>
    <message>
        <source>A level named %1 already exists. Replace it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Já existe uma fase chamada %1. Substituir?</translation>
    </message>
    <message>
        <source>Error - level not saved!!!</source>
        <translation>Erro - fase não salva!!!</translation>
    </message>
    <message>
        <source>It is in %1, your own levels folder.</source>
        <extracomment>A second line below &quot;Saved ... OK&quot;: %1 is the folder the level was saved in.</extracomment>
        <translation>Ela está em %1, a sua pasta de fases.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 foi alterada por outro programa depois de aberta. Sobrescrever?</translation>
    </message>
    <message>
        <source>Level changed on disk</source>
        <translation>Fase alterada no disco</translation>
    </message>
    <message>
        <source>Please select a file first</source>
        <translation>Selecione um arquivo primeiro</translation>
    </message>
    <message>
        <source>Cannot load without a file name</source>
        <translation>Não é possível carregar sem nome de arquivo</translation>
    </message>
    <message>
        <source>Cannot delete without a file name</source>
        <translation>Não é possível excluir sem nome de arquivo</translation>
    </message>
    <message>
        <source>%1 comes with the game and cannot be deleted. Only the levels you saved yourself can be deleted.</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>%1 vem com o jogo e não pode ser excluída. Só as fases que você mesmo salvou podem ser excluídas.</translation>
    </message>
    <message>
        <source>Level not deleted</source>
        <translation>Fase não excluída</translation>
    </message>
    <message>
        <source>Save Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Salvar fase</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the button</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>File name : %1</source>
        <extracomment>Above the name box, with the name as typed so far.</extracomment>
        <translation>Nome do arquivo: %1</translation>
    </message>
    <message>
        <source>Load Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Carregar fase</translation>
    </message>
    <message>
        <source>Delete Level</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Excluir fase</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button</comment>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the button</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Replace Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Substituir a fase?</translation>
    </message>
    <message>
        <source>There was an error when attempting to save %1</source>
        <extracomment>%1 is the level&apos;s name; the reason follows on a line of its own.</extracomment>
        <translation>Houve um erro ao tentar salvar %1</translation>
    </message>
    <message>
        <source>Saved %1 OK</source>
        <extracomment>%1 is the name the level was saved under.</extracomment>
        <translation>%1 foi salva.</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <comment>the title after a save</comment>
        <extracomment>The title of the note after a save: %1 is the level&apos;s name.</extracomment>
        <translation>%1 salva</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <extracomment>%1 is the level&apos;s name.</extracomment>
        <translation>Tem certeza de que quer excluir %1?</translation>
    </message>
    <message>
        <source>Delete Level?</source>
        <comment>a question&apos;s title</comment>
        <translation>Excluir a fase?</translation>
    </message>
</context>
<context>
    <name>SelectLevelForm</name>
    <message>
        <source>Select a Level</source>
        <translation>Escolha uma fase</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Assistir ao seu melhor percurso nesta fase</translation>
    </message>
    <message>
        <source>Every bone, every maze. Mind the ghosts&apos; eyes!</source>
        <translation>Cada osso, cada labirinto. Cuidado com os olhos dos fantasmas!</translation>
    </message>
    <message>
        <source>%1
Best time %2</source>
        <extracomment>A level&apos;s tooltip: %1 is its file name, %2 the player&apos;s best time on it.</extracomment>
        <translation>%1
Melhor tempo: %2</translation>
    </message>
    <message>
        <source>Please select a level first!</source>
        <translation>Escolha uma fase primeiro!</translation>
    </message>
    <message>
        <source>No level selected!!!</source>
        <translation>Nenhuma fase escolhida!!!</translation>
    </message>
    <message>
        <source>Error occured when attempting to load the level!</source>
        <translation>Houve um erro ao tentar carregar a fase!</translation>
    </message>
    <message>
        <source>Muff Up!!! Level not loaded!</source>
        <translation>Deu ruim!!! Fase não carregada!</translation>
    </message>
    <message>
        <source>This level has too little room for its bones, ghosts and player, so it cannot be played. Open it in the Level Designer and clear some walls.</source>
        <translation>Esta fase tem espaço de menos para seus ossos, seus fantasmas e o jogador, então não dá para jogar. Abra-a no editor de fases e tire algumas paredes.</translation>
    </message>
    <message>
        <source>Level too small to play</source>
        <translation>Fase pequena demais para jogar</translation>
    </message>
    <message>
        <source>best</source>
        <comment>above the best times in the level list</comment>
        <translation>melhor tempo</translation>
    </message>
    <message>
        <source>par</source>
        <comment>above the par times in the level list</comment>
        <translation>tempo-alvo</translation>
    </message>
    <message>
        <source>✓</source>
        <comment>beside a level that is done, in the level list</comment>
        <translation>✓</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>the button that starts the level</comment>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Watch</source>
        <comment>the button that plays the best run again</comment>
        <translation>Assistir</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Click a key, then press the new one. Esc keeps the old one.</source>
        <translation>Clique numa tecla e pressione a nova. Esc mantém a antiga.</translation>
    </message>
    <message>
        <source>Press the new key for “%1”. Esc keeps the old one.</source>
        <extracomment>%1 is an action such as &quot;Walk up&quot;.</extracomment>
        <translation>Pressione a nova tecla de “%1”. Esc mantém a antiga.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pressione uma tecla…</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no key in this place</comment>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>No sound can be heard: the SDL sound library is not installed.</source>
        <translation>Não dá para ouvir nenhum som: a biblioteca de som SDL não está instalada.</translation>
    </message>
    <message>
        <source>No sound can be heard: no sound device could be opened.</source>
        <translation>Não dá para ouvir nenhum som: não foi possível abrir nenhum dispositivo de som.</translation>
    </message>
    <message>
        <source>No sound can be heard: the sound device was lost.</source>
        <translation>Não dá para ouvir nenhum som: o dispositivo de som foi perdido.</translation>
    </message>
    <message>
        <source>No sound can be heard at volume 0.</source>
        <translation>Com o volume em 0, não dá para ouvir nenhum som.</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>a group of settings</comment>
        <translation>Som</translation>
    </message>
    <message>
        <source>&amp;Sounds on (M)</source>
        <translation>&amp;Som ligado (M)</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>a group of settings</comment>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>&amp;Full screen (F11)</source>
        <translation>&amp;Tela cheia (F11)</translation>
    </message>
    <message>
        <source>&amp;Pause when another program takes the keyboard</source>
        <translation>&amp;Pausar quando outro programa pegar o teclado</translation>
    </message>
    <message>
        <source>&amp;Gamepad: the d-pad walks, Start pauses</source>
        <translation>&amp;Controle: o direcional anda, Start pausa</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>a group of settings</comment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>O idioma do sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start of the game.</source>
        <translation>Um idioma novo vale a partir da próxima vez que o jogo abrir.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>a group of settings</comment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>&amp;Default keys</source>
        <translation>Teclas pa&amp;drão</translation>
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
        <translation>Pronto</translation>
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
        <translation>Melhor tempo: %1</translation>
    </message>
    <message>
        <source>%1
Cannot be read: %2</source>
        <extracomment>A card&apos;s tooltip: %1 is the level&apos;s file name, %2 why it cannot be read.</extracomment>
        <translation>%1
Não é possível ler: %2</translation>
    </message>
    <message>
        <source>Choose a maze</source>
        <translation>Escolha um labirinto</translation>
    </message>
    <message>
        <source>There are no mazes yet: File ▸ Level Designer makes one.</source>
        <translation>Ainda não há labirintos: Arquivo ▸ Editor de fases cria um.</translation>
    </message>
    <message>
        <source>Arrow keys and Enter, or a click: play a maze   ·   F1: how to play</source>
        <translation>Setas e Enter, ou um clique: jogar um labirinto   ·   F1: como jogar</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n of %2 done</source>
        <extracomment>A pack&apos;s heading: %1 is its title, %n how many of its %2 levels have a best time.</extracomment>
        <translation>
            <numerusform>%1 · concluídas: %n de %2</numerusform>
            <numerusform>%1 · concluídas: %n de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %1 cells</source>
        <extracomment>A level&apos;s size in cells: it is %1 by %1.</extracomment>
        <translation>%1 por %1 casas</translation>
    </message>
    <message>
        <source>Not completed yet</source>
        <translation>Ainda não concluída</translation>
    </message>
    <message>
        <source>Too small to play</source>
        <translation>Pequena demais para jogar</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Não é possível ler</translation>
    </message>
    <message>
        <source>par %1 · beaten</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0; &quot;beaten&quot; once the best time is below it.</extracomment>
        <translation>tempo-alvo %1 · batido</translation>
    </message>
    <message>
        <source>par %1</source>
        <extracomment>On a level&apos;s card: its par time (the target time), %1 such as 0:42.0.</extracomment>
        <translation>tempo-alvo %1</translation>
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
        <translation>O Murkhollow 2 precisa de um ambiente gráfico, e nenhum foi encontrado (DISPLAY não está definida).
Inicie-o numa sessão gráfica ou, numa máquina sem ambiente gráfico, execute-o numa
tela virtual:  xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1
</translation>
    </message>
</context>
</TS>
