// The demo book's pages as text (cpzinfo --text): for a table of pages that between them use
// every markup code, the text a reader reads aloud, checked by hand against each page's source
// and its render on a VGA screen.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The output is kept whole even when the run fails, so a test can compare it byte for byte.
struct TextRunResult {
  std::string out;
  // The status as pclose gives it, not the bare exit code: on Linux a tool that exits with 3
  // leaves 768 here. Tests therefore compare it with 0 only. It is -1 when the pipe could not be
  // opened.
  int status = 0;
};

// Runs the tool once in a shell and waits for its end. The page is a string, not a number, because
// it goes into the command line as written: "-1", "all" and the deliberately wrong "x" all take
// the same way.
TextRunResult RunText(const std::string& page) {
  // The single quotes keep a path with spaces in one piece. The page goes in without quotes, so it
  // must be a plain word with no characters the shell treats specially. Messages on the error
  // stream are dropped; only standard output reaches the pipe.
  const std::string command = std::string{"'"} + LECTOR_CPZINFO + "' '" + LECTOR_DEMO_BOOK +
                              "' --text " + page + " 2>/dev/null";
  TextRunResult run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {"", -1};
  std::array<char, 4096> chunk{};
  // One fread seldom holds a long text: 10000 bytes come as 4096, 4096 and 1808. Appending exactly
  // n bytes leaves out what an earlier, longer read left in the buffer. A count of 0 ends the
  // loop.
  for (std::size_t n = 0; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
    run.out.append(chunk.data(), n);
  // The pipe is read to its end before it is closed, as a tool still writing could otherwise be
  // cut off. pclose waits for the tool, so the status is final.
  run.status = pclose(pipe);
  return run;
}

// One expected page. The first table compares the text with the whole output, the second only with
// its beginning, so an entry cannot move from the second table to the first without its text being
// completed.
struct PageCase {
  const char* page;
  const char* what;  // the codes the page shows
  // UTF-8, with an empty line between pieces of text and a single newline after the last one. A
  // page without text gives an empty string, with no newline either.
  const char* text;
};

// Each page's whole text.
const PageCase kPages[] = {
    {"-1", "a band holding a message, the large initial, display conditions 0 and 1, bold",
     "Manual de Lector 15\n\nLea, pase página, busque y tome notas.\n\n"
     "Bienvenido. Con la tecla AvPág pasa a la página siguiente y con RePág vuelve a la "
     "anterior. La tecla U le lleva al contenido, la A muestra quién hizo este libro y Esc "
     "vuelve a la pantalla del título.\n\n"
     "Su pantalla es de color: los avisos se verán en amarillo.\n\n"
     "Si prefiere el ratón, la barra de botones del pie de la pantalla hace lo mismo que el "
     "teclado. Pulse AvPág para empezar.\n"},
    {"12",
     "positioned text, the next column, display conditions 6 and 8, box marks, the double "
     "rule, a centred line",
     "Un ejemplo\n\nEl texto de una columna se justifica a treinta y dos caracteres. Cuando una "
     "columna se llena, el resto pasa a la siguiente.\n\ntexto colocado\n\n"
     "Los textos colocados en un punto fijo pertenecen a uno de los cuatro cuartos, y en la "
     "vista ampliada sólo se ven con su cuarto.\n\n"
     "Ahora ve la página entera. Su tarjeta es VGA.\n\n"
     "Las dos líneas de arriba dependen de la pantalla: cada una se esconde cuando su "
     "condición se cumple.\n\nFin del ejemplo\n"},
    {"13", "a soft hyphen inside a word",
     "La vista ampliada en una columna\n\nTambién las páginas de una sola columna se pueden "
     "leer ampliadas. Al pulsar Z cada línea se parte en dos mitades de unos treinta y dos "
     "caracteres, por el espacio más cercano al centro o por un guion escondido como el de "
     "esta palabra, que sólo aparece cuando hace falta cortar.\n\n"
     "Las dos mitades se leen como las dos columnas de antes, cuarto por cuarto.\n\n"
     "Las páginas que no tienen columnas, como el contenido, no se amplían.\n"},
    {"38",
     "colours, bands of every kind, italic, highlight, underline, a link, both centred lines, "
     "emblems, the tee, the bar, ornaments, box-drawing selectors, the full stop, pen moves, "
     "the rule",
     "Códigos de marcado: el texto\n\nCada página es texto con códigos. Los códigos de color "
     "pintan el texto: amarillo, cian, rojo. Otros lo destacan: cursiva, resaltado, subrayado. "
     "Un enlace empieza con el número de su página: el archivo.\n\n"
     "Hay líneas centradas en su columna y en la pantalla:\n\ncentrada en la columna\n\n"
     "centrada en la pantalla\n\nSímbolos:\n\nDibujos de caja: y puntos.\n\n"
     "Subir y bajar: aarribaaabajoa, yun poco.\n\nBanda rellena Banda con borde Las dos\n"},
    {"39", "box marks with their inversion, frames of every type, the vertical scales",
     "Códigos de marcado: cuadros\n\n"
     "Una marca en una línea y otra más abajo dibujan un cuadro:\n\n"
     "Un cuadro de tres rectángulos\n\nEste cuadro se invierte al dibujarse\n\n"
     "Otros se sitúan desde el centro: relieve, anillo, caja y barra.\n\n"
     "La escala vertical puede fijarse y volver a la de la pantalla.\n"},
    {"40", "the VGA and EGA palette codes, column settings, a paragraph mark, a hidden block",
     "Códigos de marcado: paleta y columnas\n\nEn VGA la paleta puede cambiar desde el texto: "
     "este magenta se ha vuelto granate. En EGA hace lo mismo otro código.\n\n"
     "El ancho de línea también puede cambiar a mitad de página:\n\n"
     "Columna de cuarenta caracteres\n\nEste párrafo se justifica a cuarenta caracteres, en "
     "una columna centrada en la pantalla.\n\nLas páginas que siguen son menús para probar a "
     "mano los enlaces, la historia, la rejilla de teclas y la elección de la letra.\n"},
    {"61", "figure b: the titled panel's title and lines after the page's text",
     "La figura b pone un panel con un título grande y cuatro líneas de texto con sombra, todo "
     "tomado de los mensajes del capítulo.\n\nUn panel con título\n\n"
     "El título se ajusta al recuadro\n\ny se dibuja en letras gruesas;\n\n"
     "debajo, cuatro líneas con sombra\n\nsalen de los mensajes del capítulo.\n"},
    {"69", "figure e: the rosette's list of eighteen chapter messages",
     "La rosa y su lista\n\nLa figura e espera una tecla y dibuja entonces, a la izquierda, una "
     "rosa de pétalos al azar que crece capa a capa hacia dentro; a su lado, en un recuadro, una "
     "lista de dieciocho mensajes del capítulo, con una flecha que la señala.\n\n"
     "Sirve para presentar un resumen o un índice con un adorno que cambia cada vez. Una tecla "
     "pulsada durante el dibujo lo termina enseguida.\n\n"
     "La página siguiente es la figura m, que ocupa la pantalla: el dibujo 14, un faro, con los "
     "nombres de sus partes a los lados, cada uno unido por una línea roja al punto que nombra. "
     "Cada nombre es un enlace: elija uno con las flechas y pulse Entrar, o haga clic en él, y "
     "una lista le explica esa parte.\n\n"
     "La rosa y su lista\n\nUna figura que empieza con una tecla:\n\n"
     "pétalos al azar, capa a capa;\n\notra tecla la termina enseguida.\n\n"
     "Capítulos del manual\n\nPrimeros pasos............ 1\n\n"
     "Enlaces y menús........... 8\n\nDos columnas............. 11\n\n"
     "Colores y letras......... 14\n\nHerramientas............. 18\n\n"
     "Resumen de teclas........ 27\n\nMúsica y sonido.......... 30\n\n"
     "El formato del libro..... 35\n\nCódigos de marcado....... 38\n\n"
     "Menús para probar........ 41\n\nFiguras de página........ 51\n\n"
     "La flecha señala esta lista\n\nAvPág pasa a la página siguiente.\n"},
    {"1000", "the history page, which has no text", ""},
};

TEST(DemoText, EveryPageOfTheTableReadsAsExpected) {
  for (const PageCase& c : kPages) {
    const TextRunResult run = RunText(c.page);
    // The status needs its own check: page 1000 expects empty output, which a run that failed at
    // once would give as well. Both checks let the loop go on, so one wrong page does not hide the
    // next.
    EXPECT_EQ(run.status, 0) << "page " << c.page;
    EXPECT_EQ(run.out, c.text) << "page " << c.page << ": " << c.what;
  }
}

// Pages whose text is checked by its start: the menu, with its links' digits left out, the
// page of 22 lines, the title card with its three texts, the banner and the figures that fill
// the page.
TEST(DemoText, MenusLineCountPagesAndTitleCardsReadTheirTexts) {
  // A text here may stop anywhere, even in the middle of a line, as the one for page 51 does after
  // "Este apéndice".
  const PageCase starts[] = {
      {"0", "a menu of links",
       "Contenido del manual\n\nPrimeros pasos: teclas, ratón y arranque\n\n"
       "Enlaces, menús y saltos\n\n"},
      {"27", "a line-count header", "Resumen de teclas\n\nAvPág, Entrar página siguiente\n\n"},
      {"51", "a title card", "FIGURAS\n\nFiguras de página\n\nApéndice\n\nEste apéndice"},
      {"2", "the banner above the page's text",
       "Pasar página\n\nPara moverse por el libro basta el teclado:\n\n"},
      {"60", "figure k: the table's title, its left panel's headings, then its list",
       "Las teclas\n\nUna figura de página\n\nque llena la pantalla\n\ncon una tabla: todo\n\n"
       "lo que dice son\n\nmensajes del capítulo.\n\nAvPág sigue\n\nRePág vuelve\n\n"
       "Esc sale\n\nU contenido\n\nAvPág página siguiente\n\nRePág página anterior\n\n"},
      {"70", "figure m: the diagram's two-line headings, its caption, then its labels",
       "Partes de la linterna\n\nPartes de la torre\n\nEl faro y sus partes\n\nCúpula\n\n"
       "Linterna\n\nHaz izquierdo\n\n"},
  };
  for (const PageCase& c : starts) {
    const TextRunResult run = RunText(c.page);
    // The length counts bytes, not letters: "Pasar página" and its two newlines are 14 characters
    // but 15 bytes, as the accented letter takes two. Output shorter than the expected start is
    // compared as it is and fails without an exception.
    EXPECT_EQ(run.out.substr(0, std::string(c.text).size()), c.text) << c.what;
  }
}

TEST(DemoText, AllPagesComeInOrderEachAfterItsHeader) {
  const TextRunResult run = RunText("all");
  // Without a complete run the searches below would only repeat the same failure, so the test
  // stops here.
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("== Página -2 ==\nManual del lector\n"));
  std::size_t at = 0;
  // A sample in book order, with both ends of the numbering and the jump from 71 to 1000.
  for (const char* page : {"-2", "-1", "0", "1", "38", "71", "1000"}) {
    // The search starts at the header found last, so a page that comes too early is not found. The
    // spaces around the number keep "1" from matching the header of page -1 or 1000.
    const std::size_t next = run.out.find(std::string("== Página ") + page + " ==\n", at);
    EXPECT_NE(next, std::string::npos) << page;
    // After a missing page the position stays where it was. Taking over npos would make every
    // later search fail too and hide which page is really absent.
    at = next == std::string::npos ? at : next;
  }
  // The output of all pages is searched at once for byte 14. Accented letters cannot match by
  // chance, since UTF-8 builds them only from bytes of 128 and above.
  EXPECT_EQ(run.out.find("\x0e"), std::string::npos);
}

TEST(DemoText, APageOutsideTheBookIsRefused) {
  // 72 and -3 lie one step past pages 71 and -2, 999 lies in the gap just below page 1000, and x
  // is no number at all.
  for (const char* page : {"72", "-3", "999", "x"}) EXPECT_NE(RunText(page).status, 0) << page;
}

}  // namespace
