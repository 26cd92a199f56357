/*
 * Counts frames and remembers the latest instance total, drawing nothing.
 */
#include "platform/render/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::draw(const RenderFrame& frame) {
    ++frames_;
    lastInstances_ = frame.instanceCount();
}

}  // namespace engine
