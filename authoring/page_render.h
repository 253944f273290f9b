// cpzinfo --render: a page of a book drawn by the reader's own code on a machine without a host,
// as the reader would show it after start-up, and written as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/graph/graph.h"

namespace lector {

struct Machine;
struct Reader;

struct RenderRequest {
  std::filesystem::path book;
  std::int16_t page = 1;
  graph::Adapter adapter = graph::Adapter::vga;
  // The quarter of the enlarged view (column 1 or 2, line 1 or 11); nothing: the view is off.
  std::optional<std::pair<int, int>> focus;
};

// Sets up the reader on the machine as start-up leaves it: the detected adapter in graphics,
// the stroked fonts, the screen mode, the page colours of the adapter, the book's directory and
// message area, the default text metrics. The machine draws at no cost of time.
void PrepareReader(Machine& machine, Reader& reader, const RenderRequest& request);

// Shows the request's page on the prepared reader.
void RenderRequestedPage(Reader& reader, const RenderRequest& request);

// Prepares, renders and writes the screen to the PNG file; throws AuthoringError when the file
// cannot be written.
void RenderPageToPng(const RenderRequest& request, const std::filesystem::path& png);

}  // namespace lector
