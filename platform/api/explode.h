// Unpacks data in the "implode" format of the PKWARE Data Compression Library. It needs no machine:
// a program that calls it links the library platform_explode.
#pragma once

#include "base/byte_streams.h"

namespace platform {

enum class [[nodiscard]] ExplodeResult{
    kDone,        kBadHeader,
    kBadDistance,  // A copy reaches back before the first byte.
    kEarlyEnd,     // The data ends, or cannot be read, before its end mark.
    kWriteFailed,
};

// Holds one block of each stream, whatever their size. After a failure `unpacked` is incomplete.
ExplodeResult Explode(base::ByteSource& packed, base::ByteSink& unpacked);

}  // namespace platform
