/*
 * Holds the two built-in colour sets as function-local statics, built on the first call, so the
 * returned references stay valid for the callers.
 */
#include "reports/documents/DokumanTema.h"

namespace TemaSabitleri {

const DokumanTema& koyuTema()
{
    // The values are matched by position and must follow the field order of DokumanTema.
    static const DokumanTema tema{0xFF434397, 0xFFFFFFFF, 0xFFD8E6F9, 0xFFB9B9F1,
                                  0xFFF4F4F4, 0xFF303D5C, 0xFF0B1B40};
    return tema;
}

const DokumanTema& acikTema()
{
    static const DokumanTema tema{0xFFE4DEFF, 0xFF303D5C, 0xFFF7F5FF, 0xFFA8E6C7,
                                  0xFFEEEDF2, 0xFF303D5C, 0xFF0B1B40};
    return tema;
}

} // namespace TemaSabitleri
