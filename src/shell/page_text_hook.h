// Giving the host the text of the page shown, so that it can read the page aloud.
#pragma once

namespace lector {

struct Reader;

// Lets the machine's host ask for the plain text of the page shown while it lives (empty before
// the first page); when it goes, the host can no longer ask.
class PageTextInstalled {
 public:
  explicit PageTextInstalled(Reader& reader);
  ~PageTextInstalled();
  PageTextInstalled(const PageTextInstalled&) = delete;
  PageTextInstalled& operator=(const PageTextInstalled&) = delete;

 private:
  Reader& reader_;
};

}  // namespace lector
