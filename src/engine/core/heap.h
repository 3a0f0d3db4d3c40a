#pragma once

namespace vaxo {

/// Touching memory for the first time costs more than decoding a picture into it. This has the
/// allocator keep large blocks for reuse, and take its first ones in huge pages where the system
/// offers them. It only concerns speed.
void prepareHeapForPictures();

}  // namespace vaxo
