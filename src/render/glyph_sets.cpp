// The seven glyph sets of the text styles, whose tables are generated from the glyph art.
#include "render/glyph_set.h"
#include "render/glyph_set_tables.h"

namespace lector {

const GlyphSet& GlyphSetOf(GlyphSetId id) {
  switch (id) {
    case GlyphSetId::a:
      return kGlyphSetA;
    case GlyphSetId::b:
      return kGlyphSetB;
    case GlyphSetId::c:
      return kGlyphSetC;
    case GlyphSetId::d:
      return kGlyphSetD;
    case GlyphSetId::e:
      return kGlyphSetE;
    case GlyphSetId::f:
      return kGlyphSetF;
    case GlyphSetId::g:
      return kGlyphSetG;
  }
  return kGlyphSetA;
}

}  // namespace lector
