#include "CommonSrc/SML/INFRA/PduWrapper.h"

#include <algorithm>

std::string_view TPduWrapper::View(int64_t FirstIndex, int64_t LastIndex) const {
  const int64_t size = GetPosition();
  // Positions outside the buffer are clamped rather than rejected, and an empty or reversed range
  // gives an empty view, so substr cannot throw.
  FirstIndex = std::clamp<int64_t>(FirstIndex, 0, size);
  LastIndex = std::clamp<int64_t>(LastIndex, 0, size);
  if (LastIndex <= FirstIndex) return {};
  return FMemoryStream.View().substr(static_cast<std::size_t>(FirstIndex),
                                     static_cast<std::size_t>(LastIndex - FirstIndex));
}
