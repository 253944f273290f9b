// WritePageSheets: the render options of each screen, its pages rendered one by one, then its
// sheet.
#include "authoring/page_sheets.h"

#include <string>
#include <system_error>
#include <vector>

#include "authoring/authoring_error.h"
#include "authoring/contact_sheet.h"
#include "authoring/page_render.h"
#include "host/png_file.h"

namespace lector {
namespace {

// Renders a book's pages once for each screen, writes each page as a PNG and joins the pages of a
// screen into one contact sheet. WritePageSheets takes the screens in turn; WriteScreenSheet turns
// a screen into reader options, clears its folder of old renders, then renders and writes page by
// page, keeping the images in memory for the sheet. A failure leaves as an AuthoringError and ends
// the whole job; what was written before it stays on disk.
void WritePngOrFail(const std::filesystem::path& file, const host::RgbImage& image) {
  if (!host::WritePng(file, image)) throw AuthoringError("cannot write " + file.string());
}

// The folder of a screen's pages, made when missing, without the page renders of an earlier run
// (a book that has lost pages since would keep them).
void FreshPagesFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (std::filesystem::directory_iterator e(dir, ec), end; !ec && e != end; e.increment(ec)) {
    // Only names of the form page_….png are removed, so other files kept in the folder survive a
    // new run.
    const std::string name = e->path().filename().string();
    if (name.starts_with("page_") && name.ends_with(".png")) std::filesystem::remove(e->path(), ec);
  }
  if (ec) throw AuthoringError("cannot make " + dir.string() + " ready: " + ec.message());
}

void WriteScreenSheet(const std::filesystem::path& book, const std::filesystem::path& dir,
                      const SheetScreen& screen) {
  // The screen is passed on as command-line style options, so RenderOptions checks it as it would
  // a user's; the vga_v screen becomes "--adapter vga /V".
  std::vector<std::string> lectorOptions = {"--adapter", std::string(screen.adapter)};
  if (screen.highResolution) lectorOptions.emplace_back("/V");
  std::string error;
  const std::optional<host::HostOptions> options = RenderOptions(book, lectorOptions, error);
  if (!options) throw AuthoringError(error);
  const std::filesystem::path pages = dir / std::string(screen.name);
  FreshPagesFolder(pages);
  std::vector<SheetCell> cells;
  for (const std::int16_t page : RenderablePages(*options)) {
    const std::string number = std::to_string(page);
    // Not const, because the image is moved into its cell once the file is written; the write has
    // to come before the move.
    host::RgbImage image = RenderPage({*options, page, std::nullopt});
    WritePngOrFail(pages / ("page_" + number + ".png"), image);
    cells.push_back({number, std::move(image)});
  }
  // Needs at least one cell, which the page list gives by starting with the pages −2, −1 and 0.
  // The size in the title is that of the first page alone.
  const host::RgbImage& first = cells.front().image;
  const std::string title = std::string(screen.name) + " " + std::to_string(first.width) + "x" +
                            std::to_string(first.height) + ", " + std::to_string(cells.size()) +
                            " pages";
  WritePngOrFail(dir / (std::string(screen.name) + ".png"), ContactSheet(title, cells));
}

}  // namespace

void WritePageSheets(const std::filesystem::path& book, const std::filesystem::path& dir,
                     std::span<const SheetScreen> screens) {
  for (const SheetScreen& screen : screens) WriteScreenSheet(book, dir, screen);
}

}  // namespace lector
