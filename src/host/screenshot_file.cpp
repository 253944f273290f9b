// ScreenshotPath and SaveScreenshot.
#include "host/screenshot_file.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "host/png_file.h"
#include "host/screen_image.h"
#include "platform/dos/user_folder.h"
#include "platform/machine.h"

namespace lector::host {

std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, const std::tm& local) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "lector-%Y%m%d-%H%M%S", &local);
  std::filesystem::path p = folder / (std::string(stamp) + ".png");
  std::error_code ec;
  // The error_code overload doesn't throw: a failed check returns false and ends the loop with the
  // name at hand. A second shot within the same second finds the plain name taken and gets -2.
  for (int n = 2; std::filesystem::exists(p, ec); ++n)
    p = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
  return p;
}

std::filesystem::path SaveScreenshot(const Machine& m) {
  const std::filesystem::path folder =
      m.dos.userDirectory.empty() ? m.dos.bookDirectory : m.dos.userDirectory;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, where localtime would hand back shared static storage.
  localtime_r(&now, &local);
  const std::filesystem::path file = ScreenshotPath(folder, local);
  // The order matters: the image is built and written only after MakeUserFolders succeeds, and
  // either failure gives the empty path that TakeScreenshot reports.
  if (!dos::MakeUserFolders(m.dos, file) || !WritePng(file, ScreenImage(m))) return {};
  return file;
}

}  // namespace lector::host
