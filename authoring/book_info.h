// cpzinfo's descriptions of a book as the reader has read it (its directory tables and message
// area): a JSON object and a readable summary.
#pragma once

#include <string>

namespace lector {

struct Reader;

std::string BookJson(const Reader& reader);
std::string BookSummary(const Reader& reader);

}  // namespace lector
