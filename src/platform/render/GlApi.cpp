/*
 * Fills GlApi's pointers through SDL, stopping at the first one not found.
 */
#include "platform/render/GlApi.h"

#include <SDL2/SDL.h>

namespace engine {

bool GlApi::load(const char** missing) {
// The name becomes text here, so CreateShader is looked up as glCreateShader.
#define CUBILOOM_GL_LOAD(type, fn)                                \
    fn = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #fn)); \
    if (!fn) {                                                    \
        if (missing) *missing = "gl" #fn;                         \
        return false;                                             \
    }
    CUBILOOM_GL_FUNCTIONS(CUBILOOM_GL_LOAD)
#undef CUBILOOM_GL_LOAD
    return true;
}

}  // namespace engine
