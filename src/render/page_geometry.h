// The geometry of a page: where the columns lie, the scaling of vertical positions designed for a
// 350-line screen, and which quarters of a two-column page the enlarged view hides.
#pragma once

namespace lector {

struct Reader;

// The x of column c when n columns of width pixels share the screen: outer margins m and gaps of
// 1.2 · m between the columns, m = (maxX + 1 − n · width) / (2 + 1.2 · (n − 1)).
int ColumnX(const Reader& reader, int width, int n, int c);

// round(v · yScale).
int ScaleY(const Reader& reader, double v);

// The quarters of a two-column page in the enlarged view: column 1 from line 1, column 1 from
// line 11, column 2 from line 1, column 2 from line 11.
constexpr int kQuarterCount = 4;

// True when the enlarged view shows a two-column page and `quarter` (1..4) is not the quarter
// shown; quarters outside 1..4 are never hidden by this test.
bool QuarterHidden(const Reader& reader, int quarter);

}  // namespace lector
