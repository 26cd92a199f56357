#include "platform/render/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/GlApi.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Window.h"

namespace engine {

namespace {

const char* k3dVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    // For a rotation times a scale, R * S^-1 * n is the normal's true direction.
    vec3 s2 = vec3(dot(m[0].xyz, m[0].xyz), dot(m[1].xyz, m[1].xyz), dot(m[2].xyz, m[2].xyz));
    vNormal = mat3(m) * (aNormal / max(s2, vec3(1e-12)));
    vColor = iColor;
    gl_Position = uViewProj * (m * vec4(aPos, 1.0));
}
)";

const char* k3dFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform int uLit;
out vec4 fragColor;
void main() {
    vec3 c = vColor.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float d = max(dot(n, uTowardLight), 0.0);
        c *= uAmbient + (1.0 - uAmbient) * d * uLightColor;
    }
    fragColor = vec4(c, vColor.a);
}
)";

const char* k2dVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* k2dFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uCoverage == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = vColor * t;
}
)";

struct Vertex2D {
    float x, y, u, v, r, g, b, a;
};

}  // namespace

struct GlBackend::Impl {
    Window& window;
    GlApi gl;
    bool ok = false;
    std::string error;
    int frames = 0;
    int drawCalls = 0;

    GLuint prog3d = 0, prog2d = 0;
    GLint uViewProj = -1, uTowardLight = -1, uLightColor = -1, uAmbient = -1, uLit = -1;
    GLint uScreen = -1, uTexture = -1, uCoverage = -1;

    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        std::weak_ptr<const Mesh> mesh;
    };
    std::unordered_map<uint64_t, GpuMesh> meshes;
    GLuint instanceVbo = 0;
    size_t instanceCapacity = 0;

    GLuint vao2d = 0, vbo2d = 0;
    size_t capacity2d = 0;
    GLuint whiteTex = 0, fontTex = 0;
    uint64_t fontVersion = 0;
    struct ImageTex {
        GLuint tex = 0;
        std::weak_ptr<const PixelImage> image;
        uint64_t version = 0;
        int lastUsed = 0;
    };
    std::unordered_map<const PixelImage*, ImageTex> images;

    std::vector<Vertex2D> verts;
    struct Batch2D {
        GLuint tex;
        bool coverage;
        GLint first;
        GLsizei count;
    };
    std::vector<Batch2D> batches2d;
    std::vector<GlyphQuad> glyphs;

    explicit Impl(Window& w) : window(w) {}

    GLuint compile(GLenum type, const char* src) {
        GLuint s = gl.CreateShader(type);
        gl.ShaderSource(s, 1, &src, nullptr);
        gl.CompileShader(s);
        GLint good = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &good);
        if (!good) {
            char log[1024] = {};
            gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            error = std::string("shader: ") + log;
            gl.DeleteShader(s);
            return 0;
        }
        return s;
    }

    GLuint program(const char* vs, const char* fs) {
        GLuint v = compile(GL_VERTEX_SHADER, vs);
        GLuint f = v ? compile(GL_FRAGMENT_SHADER, fs) : 0;
        if (!v || !f) return 0;
        GLuint p = gl.CreateProgram();
        gl.AttachShader(p, v);
        gl.AttachShader(p, f);
        gl.LinkProgram(p);
        gl.DeleteShader(v);
        gl.DeleteShader(f);
        GLint good = 0;
        gl.GetProgramiv(p, GL_LINK_STATUS, &good);
        if (!good) {
            char log[1024] = {};
            gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
            error = std::string("shader link: ") + log;
            gl.DeleteProgram(p);
            return 0;
        }
        return p;
    }

    GLuint texture(GLint internal, GLenum format, int w, int h, const void* pixels, GLint filter) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    bool init() {
        const char* missing = nullptr;
        if (!gl.load(&missing)) {
            error = std::string("OpenGL entry point missing: ") + (missing ? missing : "?");
            return false;
        }
        prog3d = program(k3dVertex, k3dFragment);
        prog2d = prog3d ? program(k2dVertex, k2dFragment) : 0;
        if (!prog3d || !prog2d) return false;
        uViewProj = gl.GetUniformLocation(prog3d, "uViewProj");
        uTowardLight = gl.GetUniformLocation(prog3d, "uTowardLight");
        uLightColor = gl.GetUniformLocation(prog3d, "uLightColor");
        uAmbient = gl.GetUniformLocation(prog3d, "uAmbient");
        uLit = gl.GetUniformLocation(prog3d, "uLit");
        uScreen = gl.GetUniformLocation(prog2d, "uScreen");
        uTexture = gl.GetUniformLocation(prog2d, "uTexture");
        uCoverage = gl.GetUniformLocation(prog2d, "uCoverage");
        gl.GenBuffers(1, &instanceVbo);
        gl.GenVertexArrays(1, &vao2d);
        gl.GenBuffers(1, &vbo2d);
        gl.BindVertexArray(vao2d);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo2d);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, x)));
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, u)));
        gl.EnableVertexAttribArray(2);
        gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, r)));
        gl.BindVertexArray(0);
        const uint8_t white[4] = {255, 255, 255, 255};
        whiteTex = texture(GL_RGBA8, GL_RGBA, 1, 1, white, GL_NEAREST);
        return true;
    }

    ~Impl() {
        if (!ok) return;
        for (auto& [id, m] : meshes) release(m);
        for (auto& [p, t] : images) glDeleteTextures(1, &t.tex);
        glDeleteTextures(1, &whiteTex);
        if (fontTex) glDeleteTextures(1, &fontTex);
        gl.DeleteBuffers(1, &instanceVbo);
        gl.DeleteBuffers(1, &vbo2d);
        gl.DeleteVertexArrays(1, &vao2d);
        gl.DeleteProgram(prog3d);
        gl.DeleteProgram(prog2d);
    }

    void release(GpuMesh& m) {
        gl.DeleteVertexArrays(1, &m.vao);
        gl.DeleteBuffers(1, &m.vbo);
        gl.DeleteBuffers(1, &m.ibo);
    }

    GpuMesh& gpuMesh(const std::shared_ptr<const Mesh>& mesh) {
        auto it = meshes.find(mesh->id());
        if (it != meshes.end()) return it->second;
        GpuMesh g;
        g.mesh = mesh;
        g.count = static_cast<GLsizei>(mesh->indices().size());
        gl.GenVertexArrays(1, &g.vao);
        gl.GenBuffers(1, &g.vbo);
        gl.GenBuffers(1, &g.ibo);
        gl.BindVertexArray(g.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(MeshVertex)),
                      mesh->vertices().data(), GL_STATIC_DRAW);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
                      mesh->indices().data(), GL_STATIC_DRAW);
        for (GLuint a = 2; a <= 6; ++a) {
            gl.EnableVertexAttribArray(a);
            gl.VertexAttribDivisor(a, 1);
        }
        gl.BindVertexArray(0);
        return meshes.emplace(mesh->id(), g).first->second;
    }

    void dropDeadMeshes() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.mesh.expired()) {
                release(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }

    void draw3d(const RenderFrame& f) {
        const size_t total = f.instanceCount();
        if (!f.hasCamera || total == 0) return;
        gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const size_t bytes = total * sizeof(InstanceData);
        if (bytes > instanceCapacity) instanceCapacity = std::max(bytes, instanceCapacity * 2);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        std::vector<size_t> offsets(f.batchCount());
        size_t at = 0;
        for (size_t i = 0; i < f.batchCount(); ++i) {
            const auto& inst = f.batch(i).instances;
            offsets[i] = at;
            gl.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(inst.size() * sizeof(InstanceData)),
                             inst.data());
            at += inst.size() * sizeof(InstanceData);
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        // Our meshes wind outward faces counter-clockwise in a left-handed view: clockwise on screen.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        gl.UseProgram(prog3d);
        Mat4 vp = f.projection * f.view;
        gl.UniformMatrix4fv(uViewProj, 1, GL_FALSE, vp.m);
        gl.Uniform3f(uTowardLight, f.towardLight.x, f.towardLight.y, f.towardLight.z);
        gl.Uniform3f(uLightColor, f.lightColor.r, f.lightColor.g, f.lightColor.b);
        gl.Uniform1f(uAmbient, f.ambient);
        for (size_t i = 0; i < f.batchCount(); ++i) {
            const MeshBatch& b = f.batch(i);
            GpuMesh& g = gpuMesh(b.mesh);
            gl.BindVertexArray(g.vao);
            gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            for (GLuint c = 0; c < 4; ++c)
                gl.VertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                       reinterpret_cast<void*>(offsets[i] + c * 4 * sizeof(float)));
            gl.VertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                   reinterpret_cast<void*>(offsets[i] + offsetof(InstanceData, color)));
            if (b.twoSided) glDisable(GL_CULL_FACE);
            else glEnable(GL_CULL_FACE);
            if (b.transparent) {
                glEnable(GL_BLEND);
                gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
            gl.Uniform1i(uLit, b.lit ? 1 : 0);
            gl.DrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.instances.size()));
            ++drawCalls;
        }
        gl.BindVertexArray(0);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
    }

    GLuint imageTexture(const std::shared_ptr<const PixelImage>& img) {
        if (!img || img->width <= 0 || img->height <= 0 ||
            img->rgba.size() < static_cast<size_t>(img->width) * static_cast<size_t>(img->height) * 4)
            return whiteTex;
        ImageTex& t = images[img.get()];
        t.lastUsed = frames;
        if (t.tex && t.image.lock() == img && t.version == img->version) return t.tex;
        if (t.tex) glDeleteTextures(1, &t.tex);
        t.tex = texture(GL_RGBA8, GL_RGBA, img->width, img->height, img->rgba.data(), GL_LINEAR);
        t.image = img;
        t.version = img->version;
        return t.tex;
    }

    void dropUnusedImages() {
        for (auto it = images.begin(); it != images.end();) {
            if (it->second.image.expired() || frames - it->second.lastUsed > 120) {
                glDeleteTextures(1, &it->second.tex);
                it = images.erase(it);
            } else {
                ++it;
            }
        }
    }

    void quad(GLuint tex, bool coverage, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              Color c, float cosA, float sinA, float cx, float cy) {
        if (batches2d.empty() || batches2d.back().tex != tex || batches2d.back().coverage != coverage)
            batches2d.push_back({tex, coverage, static_cast<GLint>(verts.size()), 0});
        auto v = [&](float x, float y, float u, float vv) {
            float dx = x - cx, dy = y - cy;
            verts.push_back({cx + dx * cosA - dy * sinA, cy + dx * sinA + dy * cosA, u, vv, c.r, c.g, c.b, c.a});
        };
        // v0 belongs to the top edge (y1), v1 to the bottom edge (y0).
        v(x0, y0, u0, v1);
        v(x1, y0, u1, v1);
        v(x1, y1, u1, v0);
        v(x0, y0, u0, v1);
        v(x1, y1, u1, v0);
        v(x0, y1, u0, v0);
        batches2d.back().count += 6;
    }

    void draw2d(const RenderFrame& f) {
        if (f.overlay.items.empty()) return;
        verts.clear();
        batches2d.clear();
        Font* font = &Font::standard();
        font->beginFrame();
        if (font->ok() && !fontTex) {
            fontTex = texture(GL_R8, GL_RED, font->atlasSize(), font->atlasSize(), font->atlas().data(), GL_LINEAR);
            fontVersion = font->atlasVersion();
        }
        const bool atlas = font->ok();
        for (const Draw2DItem& it : f.overlay.items) {
            const ScreenRect& r = it.rect;
            float a = it.rotationDeg * kDeg2Rad;
            float cosA = std::cos(a), sinA = std::sin(a);
            float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
            float fill = clamp01(it.fillAmount);
            switch (it.kind) {
                case Draw2DItem::Kind::Quad:
                    if (fill <= 0) break;
                    if (atlas) {
                        const float u = font->solidU(), v = font->solidV();
                        quad(fontTex, true, r.x, r.y, r.x + r.width * fill, r.y + r.height, u, v, u, v, it.color, cosA, sinA, cx, cy);
                    } else {
                        quad(whiteTex, false, r.x, r.y, r.x + r.width * fill, r.y + r.height, 0, 1, 1, 0, it.color, cosA, sinA, cx, cy);
                    }
                    break;
                case Draw2DItem::Kind::Image:
                    // Image rows are bottom-up: v = 0 is the bottom row.
                    if (fill > 0)
                        quad(imageTexture(it.image), false, r.x, r.y, r.x + r.width * fill, r.y + r.height, 0, 1, fill, 0,
                             it.color, cosA, sinA, cx, cy);
                    break;
                case Draw2DItem::Kind::Text: {
                    if (!atlas) break;
                    glyphs.clear();
                    TextLayout::layout(*font, it, glyphs);
                    for (const GlyphQuad& g : glyphs)
                        quad(fontTex, true, g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, it.color, cosA, sinA, cx, cy);
                    break;
                }
            }
        }
        if (atlas && fontVersion != font->atlasVersion()) {
            // Glyphs made while laying out this frame's texts go up before anything is drawn.
            glBindTexture(GL_TEXTURE_2D, fontTex);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, font->atlasSize(), font->atlasSize(), GL_RED, GL_UNSIGNED_BYTE,
                            font->atlas().data());
            fontVersion = font->atlasVersion();
        }
        if (verts.empty()) return;
        gl.BindVertexArray(vao2d);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo2d);
        const size_t bytes = verts.size() * sizeof(Vertex2D);
        if (bytes > capacity2d) capacity2d = std::max(bytes, capacity2d * 2);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity2d), nullptr, GL_STREAM_DRAW);
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), verts.data());
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl.UseProgram(prog2d);
        gl.Uniform2f(uScreen, static_cast<float>(f.width), static_cast<float>(f.height));
        gl.Uniform1i(uTexture, 0);
        gl.ActiveTexture(GL_TEXTURE0);
        for (const Batch2D& b : batches2d) {
            glBindTexture(GL_TEXTURE_2D, b.tex);
            gl.Uniform1i(uCoverage, b.coverage ? 1 : 0);
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
            ++drawCalls;
        }
        glDisable(GL_BLEND);
        gl.BindVertexArray(0);
    }

    void draw(const RenderFrame& f) {
        drawCalls = 0;
        glViewport(0, 0, f.width, f.height);
        glClearColor(f.clearColor.r, f.clearColor.g, f.clearColor.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw3d(f);
        draw2d(f);
    }
};

GlBackend::GlBackend(Window& window) : impl_(std::make_unique<Impl>(window)) {
    impl_->ok = impl_->init();
    if (!impl_->ok) Log::error("OpenGL renderer: " + impl_->error);
}

GlBackend::~GlBackend() = default;

bool GlBackend::ok() const { return impl_->ok; }
const std::string& GlBackend::error() const { return impl_->error; }
int GlBackend::framesDrawn() const { return impl_->frames; }
int GlBackend::drawCalls() const { return impl_->drawCalls; }

void GlBackend::draw(const RenderFrame& frame) {
    if (!impl_->ok) return;
    impl_->draw(frame);
    ++impl_->frames;
    if (impl_->frames % 60 == 0) {
        impl_->dropDeadMeshes();
        impl_->dropUnusedImages();
    }
}

void GlBackend::present() {
    if (impl_->ok) impl_->window.swap();
}

bool GlBackend::readPixels(const RenderFrame& frame, PixelImage& out) {
    if (!impl_->ok) return false;
    // The front buffer's contents are not ours to read after a swap: draw the frame again.
    impl_->draw(frame);
    const int w = std::min(frame.width, impl_->window.drawableWidth());
    const int h = std::min(frame.height, impl_->window.drawableHeight());
    if (w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    ++out.version;
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
