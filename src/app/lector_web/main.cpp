// lector in a web page: the reader on the stand-in PC, with the web host.
#include "book/book_identity.h"
#include "host/web/web_run.h"
#include "shell/start_up.h"

int main() {
  return lector::host::RunWeb(lector::RunReader, lector::BookDataName);
}
