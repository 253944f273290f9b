// What the program lends its host while it runs: the text of the page shown, so that the host can
// read it aloud, and the writing of the reader's files, so that a host that may be left without
// warning (a web page closed) keeps the bookmark and the notes index.
#pragma once

namespace lector {

struct Reader;

// Lets the machine's host ask for the plain text of the page shown (empty before the first page)
// and have the reader's files written, while it lives; when it goes, the host can no longer ask.
class HostHooksInstalled {
 public:
  explicit HostHooksInstalled(Reader& reader);
  ~HostHooksInstalled();
  HostHooksInstalled(const HostHooksInstalled&) = delete;
  HostHooksInstalled& operator=(const HostHooksInstalled&) = delete;

 private:
  Reader& reader_;
};

}  // namespace lector
