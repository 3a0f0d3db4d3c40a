#pragma once

namespace vaxo {

/// Has the allocator give the memory of a large freed picture back to the system at once, and
/// trim its heap soon, so that what a closed page held doesn't stay resident. A picture's own
/// pages cost a little to touch when it is made; the texture cache keeps the ones in use.
void prepareHeapForPictures();

}  // namespace vaxo
