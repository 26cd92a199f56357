#pragma once
// Draws frames into a Window with OpenGL 3.3: one instanced draw per mesh batch with simple
// lambert shading (colour times ambient plus diffuse light, so hues stay apart), then the 2D list
// in screen pixels (plain quads, images and texts from the shared glyph atlas).
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace engine {

class Window;

class GlBackend : public RenderBackend {
public:
    // The window's context must be current. Check ok(): shaders may fail to build.
    explicit GlBackend(Window& window);
    ~GlBackend() override;

    bool ok() const;
    const std::string& error() const;

    const char* name() const override { return "opengl"; }
    void draw(const RenderFrame& frame) override;
    void present() override;
    bool hasPixels() const override { return ok(); }
    bool readPixels(const RenderFrame& frame, PixelImage& out) override;
    int framesDrawn() const override;
    int drawCalls() const;       // 3D and 2D draw calls of the last frame
    int instancesDrawn() const;  // 3D instances the last frame drew
    int trianglesDrawn() const;  // 3D triangles of the last frame, every instance's
    int pixelsCleared() const;   // of the last frame's screen, the pixels its clear reached

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
