#include "platform/render/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/GlApi.h"
#include "platform/render/OverlayPlan.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Window.h"

namespace engine {

namespace {

// Lambert light is worked out per vertex: across a flat face it is the same for every pixel, and
// the fragments (what the software renderer spends its time on) only pass the colour on. The
// dimmers above the scene are mixed in here too, which is linear and so the same per vertex. For
// a mesh whose faces are flat the colour is not even interpolated (FLAT): a triangle's three
// vertices have the same colour already. A textured mesh (TEXTURED) multiplies its image's colour
// in per pixel, and so mixes the dimmers in after that. Any mesh's vertices may carry a colour of
// their own (white when the mesh has none), so one mesh can hold faces of many colours.
const char* k3dVertex = R"(
#ifdef FLAT
#define SHADING flat
#else
#define SHADING
#endif
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec4 iColor;
layout(location = 8) in vec4 aColor;
#ifdef TEXTURED
layout(location = 7) in vec2 aUv;
out vec2 vUv;
#endif
uniform mat4 uViewProj;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform int uLit;
uniform vec4 uMix;
uniform vec4 uClip;
SHADING out vec4 vColor;
#ifdef TWO_SIDED
SHADING out vec4 vBackColor;
#endif
vec4 shade(float d) {
    vec4 base = iColor * aColor;
    vec3 c = base.rgb;
    if (uLit == 1) c *= uAmbient + (1.0 - uAmbient) * max(d, 0.0) * uLightColor;
#ifdef TEXTURED
    return vec4(c, base.a);
#else
    return vec4(mix(c, uMix.rgb, uMix.a), base.a);
#endif
}
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    // For a rotation times a scale, R * S^-1 * n is the normal's true direction.
    vec3 s2 = vec3(dot(m[0].xyz, m[0].xyz), dot(m[1].xyz, m[1].xyz), dot(m[2].xyz, m[2].xyz));
    vec3 n = mat3(m) * (aNormal / max(s2, vec3(1e-12)));
    float d = dot(n, uTowardLight) * inversesqrt(max(dot(n, n), 1e-24));
    vColor = shade(d);
#ifdef TWO_SIDED
    vBackColor = shade(-d);
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
    vec4 world = m * vec4(aPos, 1.0);
    gl_ClipDistance[0] = dot(uClip, world);
    gl_Position = uViewProj * world;
}
)";

const char* k3dFragment = R"(
#ifdef FLAT
#define SHADING flat
#else
#define SHADING
#endif
SHADING in vec4 vColor;
#ifdef TWO_SIDED
SHADING in vec4 vBackColor;
#endif
out vec4 fragColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uMix;
#endif
void main() {
#ifdef TWO_SIDED
    vec4 c = gl_FrontFacing ? vColor : vBackColor;
#else
    vec4 c = vColor;
#endif
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
    c.rgb = mix(c.rgb, uMix.rgb, uMix.a);
#endif
    fragColor = c;
}
)";

// Plain quads: a colour, no texture.
const char* k2dPlainVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform vec2 uScreen;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPos.xy / uScreen * 2.0 - 1.0, aPos.z * 2.0 - 1.0, 1.0);
}
)";

const char* k2dPlainFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Glyphs (coverage in the red channel) and images, with the dimmers above them mixed in.
const char* k2dTexturedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aMix;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vMix;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMix = aMix;
    gl_Position = vec4(aPos.xy / uScreen * 2.0 - 1.0, aPos.z * 2.0 - 1.0, 1.0);
}
)";

const char* k2dTexturedFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vMix;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uCoverage == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    vec4 c = vColor * t;
    fragColor = vec4(mix(c.rgb, vMix.rgb, vMix.a), c.a);
}
)";

struct PlainVertex {
    float x, y, z, r, g, b, a;
};

struct TexturedVertex {
    float x, y, z, u, v, r, g, b, a, mr, mg, mb, ma;
};

// Where one 2D item paints, worked out before anything is drawn.
struct ItemShape {
    float x0, y0, x1, y1;  // the quad before turning (for texts: the text's rectangle)
    float u0, v0, u1, v1;  // image coordinates
    float cosA, sinA, cx, cy;
    GLuint tex = 0;
    size_t firstGlyph = 0, glyphCount = 0;
};

}  // namespace

struct GlBackend::Impl {
    Window& window;
    GlApi gl;
    bool ok = false;
    std::string error;
    int frames = 0;
    int drawCalls = 0;
    int triangles = 0;

    // The scene's programs, by [faces seen from both sides][flat faces, or 2: textured].
    struct SceneProgram {
        GLuint id = 0;
        GLint uViewProj = -1, uTowardLight = -1, uLightColor = -1, uAmbient = -1, uLit = -1, uMix = -1, uClip = -1;
    };
    static constexpr int kTextured = 2;
    SceneProgram scenePrograms[2][3];
    GLuint progPlain = 0, progTextured = 0;
    GLint uPlainScreen = -1, uScreen = -1, uTexture = -1, uCoverage = -1;

    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0, uvbo = 0, colorbo = 0, tex = 0;  // tex: one of meshTextures
        GLsizei count = 0;
        std::weak_ptr<const Mesh> mesh;
    };
    std::unordered_map<uint64_t, GpuMesh> meshes;
    // Meshes' pictures, shared by the meshes that show the same image.
    struct MeshTexture {
        GLuint tex = 0;
        std::weak_ptr<const PixelImage> image;
    };
    std::unordered_map<const PixelImage*, MeshTexture> meshTextures;
    GLuint instanceVbo = 0;
    size_t instanceCapacity = 0;
    // Where each batch's instances lie in the instance buffer and how many are drawn; with opaque
    // items on screen, the instances they leave visible, batch after batch.
    std::vector<InstanceData> shown;
    std::vector<size_t> shownFirst, shownCount;
    int instancesDrawn = 0;
    int pixelsCleared = 0;
    // An opaque item at least this share of the screen is cleared around rather than over. A clear
    // of part of the screen is drawn as quads by a software renderer, at about twice the cost a
    // pixel of clearing the whole: it pays only when the item leaves little of the screen open.
    static constexpr float kClearAroundShare = 0.6f;

    GLuint vaoPlain = 0, vboPlain = 0, vaoTextured = 0, vboTextured = 0;
    size_t capacityPlain = 0, capacityTextured = 0;
    GLuint whiteTex = 0, fontTex = 0;
    uint64_t fontVersion = 0;
    struct ImageTex {
        GLuint tex = 0;
        std::weak_ptr<const PixelImage> image;
        uint64_t version = 0;
        int lastUsed = 0;
        bool opaque = false;  // every pixel's alpha is full
    };
    std::unordered_map<const PixelImage*, ImageTex> images;

    // The 2D list of the frame being drawn: shapes, the plan, and the vertices of its draws.
    std::vector<ItemShape> shapes;
    std::vector<OverlayPlan::Piece> pieces;
    std::vector<GLuint> imageKeys;  // texture of each key from OverlayPlan::kFirstImage on
    std::vector<GlyphQuad> glyphs;
    OverlayPlan plan;
    std::vector<PlainVertex> plainVerts;
    std::vector<TexturedVertex> texturedVerts;
    struct Range {
        GLint first = 0;
        GLsizei count = 0;
    };
    std::vector<Range> ranges;

    explicit Impl(Window& w) : window(w) {}

    GLuint compile(GLenum type, const char* header, const char* src) {
        GLuint s = gl.CreateShader(type);
        const char* parts[2] = {header, src};
        gl.ShaderSource(s, 2, parts, nullptr);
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

    // `header` goes before both sources: the version line and definitions, when they have none.
    GLuint program(const char* vs, const char* fs, const char* header = "") {
        GLuint v = compile(GL_VERTEX_SHADER, header, vs);
        GLuint f = v ? compile(GL_FRAGMENT_SHADER, header, fs) : 0;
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

    bool sceneProgram(SceneProgram& p, const char* header) {
        p.id = program(k3dVertex, k3dFragment, header);
        if (!p.id) return false;
        p.uViewProj = gl.GetUniformLocation(p.id, "uViewProj");
        p.uTowardLight = gl.GetUniformLocation(p.id, "uTowardLight");
        p.uLightColor = gl.GetUniformLocation(p.id, "uLightColor");
        p.uAmbient = gl.GetUniformLocation(p.id, "uAmbient");
        p.uLit = gl.GetUniformLocation(p.id, "uLit");
        p.uMix = gl.GetUniformLocation(p.id, "uMix");
        p.uClip = gl.GetUniformLocation(p.id, "uClip");
        // The texture, where there is one, is always unit 0.
        gl.UseProgram(p.id);
        gl.Uniform1i(gl.GetUniformLocation(p.id, "uTexture"), 0);
        gl.UseProgram(0);
        return true;
    }

    bool init() {
        const char* missing = nullptr;
        if (!gl.load(&missing)) {
            error = std::string("OpenGL entry point missing: ") + (missing ? missing : "?");
            return false;
        }
        for (int two = 0; two < 2; ++two)
            for (int kind = 0; kind < 3; ++kind) {
                const std::string header = std::string("#version 330 core\n") + (two ? "#define TWO_SIDED\n" : "") +
                                           (kind == 1 ? "#define FLAT\n" : kind == kTextured ? "#define TEXTURED\n" : "");
                if (!sceneProgram(scenePrograms[two][kind], header.c_str())) return false;
            }
        // A mesh's vertex colour where it has none.
        gl.VertexAttrib4f(8, 1, 1, 1, 1);
        progPlain = program(k2dPlainVertex, k2dPlainFragment);
        progTextured = progPlain ? program(k2dTexturedVertex, k2dTexturedFragment) : 0;
        if (!progPlain || !progTextured) return false;
        uPlainScreen = gl.GetUniformLocation(progPlain, "uScreen");
        uScreen = gl.GetUniformLocation(progTextured, "uScreen");
        uTexture = gl.GetUniformLocation(progTextured, "uTexture");
        uCoverage = gl.GetUniformLocation(progTextured, "uCoverage");
        gl.GenBuffers(1, &instanceVbo);
        auto attribute = [&](GLuint index, GLint size, GLsizei stride, size_t offset) {
            gl.EnableVertexAttribArray(index);
            gl.VertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        };
        gl.GenVertexArrays(1, &vaoPlain);
        gl.GenBuffers(1, &vboPlain);
        gl.BindVertexArray(vaoPlain);
        gl.BindBuffer(GL_ARRAY_BUFFER, vboPlain);
        attribute(0, 3, sizeof(PlainVertex), offsetof(PlainVertex, x));
        attribute(1, 4, sizeof(PlainVertex), offsetof(PlainVertex, r));
        gl.GenVertexArrays(1, &vaoTextured);
        gl.GenBuffers(1, &vboTextured);
        gl.BindVertexArray(vaoTextured);
        gl.BindBuffer(GL_ARRAY_BUFFER, vboTextured);
        attribute(0, 3, sizeof(TexturedVertex), offsetof(TexturedVertex, x));
        attribute(1, 2, sizeof(TexturedVertex), offsetof(TexturedVertex, u));
        attribute(2, 4, sizeof(TexturedVertex), offsetof(TexturedVertex, r));
        attribute(3, 4, sizeof(TexturedVertex), offsetof(TexturedVertex, mr));
        gl.BindVertexArray(0);
        const uint8_t white[4] = {255, 255, 255, 255};
        whiteTex = texture(GL_RGBA8, GL_RGBA, 1, 1, white, GL_NEAREST);
        return true;
    }

    ~Impl() {
        if (!ok) return;
        for (auto& [id, m] : meshes) release(m);
        for (auto& [p, t] : meshTextures) glDeleteTextures(1, &t.tex);
        for (auto& [p, t] : images) glDeleteTextures(1, &t.tex);
        glDeleteTextures(1, &whiteTex);
        if (fontTex) glDeleteTextures(1, &fontTex);
        gl.DeleteBuffers(1, &instanceVbo);
        gl.DeleteBuffers(1, &vboPlain);
        gl.DeleteVertexArrays(1, &vaoPlain);
        gl.DeleteBuffers(1, &vboTextured);
        gl.DeleteVertexArrays(1, &vaoTextured);
        for (auto& row : scenePrograms)
            for (SceneProgram& p : row) gl.DeleteProgram(p.id);
        gl.DeleteProgram(progPlain);
        gl.DeleteProgram(progTextured);
    }

    void release(GpuMesh& m) {
        gl.DeleteVertexArrays(1, &m.vao);
        gl.DeleteBuffers(1, &m.vbo);
        gl.DeleteBuffers(1, &m.ibo);
        if (m.uvbo) gl.DeleteBuffers(1, &m.uvbo);
        if (m.colorbo) gl.DeleteBuffers(1, &m.colorbo);
    }

    GLuint meshTexture(const std::shared_ptr<const PixelImage>& img) {
        auto it = meshTextures.find(img.get());
        if (it != meshTextures.end()) {
            if (it->second.image.lock() == img) return it->second.tex;
            // An image freed since, its address now another's.
            glDeleteTextures(1, &it->second.tex);
            meshTextures.erase(it);
        }
        // Filtered between its halvings, so that it reads at every size on screen; half a
        // halving sharper than the usual choice, as the pictures are drawings with hard edges.
        MeshTexture t{texture(GL_RGBA8, GL_RGBA, img->width, img->height, img->rgba.data(), GL_LINEAR), img};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
        gl.GenerateMipmap(GL_TEXTURE_2D);
        return meshTextures.emplace(img.get(), t).first->second.tex;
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
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                               reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                               reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
                      mesh->indices().data(), GL_STATIC_DRAW);
        for (GLuint a = 2; a <= 6; ++a) {
            gl.EnableVertexAttribArray(a);
            gl.VertexAttribDivisor(a, 1);
        }
        if (const auto& img = mesh->texture()) {
            gl.GenBuffers(1, &g.uvbo);
            gl.BindBuffer(GL_ARRAY_BUFFER, g.uvbo);
            gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->uvs().size() * sizeof(Vec2)),
                          mesh->uvs().data(), GL_STATIC_DRAW);
            gl.EnableVertexAttribArray(7);
            gl.VertexAttribPointer(7, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
            g.tex = meshTexture(img);
        }
        // Without colours of its own the attribute keeps its constant white (set once, in init).
        if (const std::vector<Color>& colors = mesh->colors(); !colors.empty()) {
            gl.GenBuffers(1, &g.colorbo);
            gl.BindBuffer(GL_ARRAY_BUFFER, g.colorbo);
            gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colors.size() * sizeof(Color)), colors.data(),
                          GL_STATIC_DRAW);
            gl.EnableVertexAttribArray(8);
            gl.VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Color), nullptr);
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
        for (auto it = meshTextures.begin(); it != meshTextures.end();) {
            if (it->second.image.expired()) {
                glDeleteTextures(1, &it->second.tex);
                it = meshTextures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // The box of `mesh` placed by `model` on screen, in the 2D list's pixels; false when a corner
    // lies at or behind the eye, where the box has no bounded picture.
    static bool screenBox(const Mesh& mesh, const float* model, const Mat4& vp, float w, float h, ScreenRect& out) {
        Mat4 m;
        std::copy(model, model + 16, m.m);
        const Mat4 clip = vp * m;
        const Vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int c = 0; c < 8; ++c) {
            const float p[3] = {c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z};
            const float* k = clip.m;
            const float cw = k[3] * p[0] + k[7] * p[1] + k[11] * p[2] + k[15];
            if (!(cw > 1e-6f)) return false;
            const float sx = ((k[0] * p[0] + k[4] * p[1] + k[8] * p[2] + k[12]) / cw * 0.5f + 0.5f) * w;
            const float sy = ((k[1] * p[0] + k[5] * p[1] + k[9] * p[2] + k[13]) / cw * 0.5f + 0.5f) * h;
            x0 = std::fmin(x0, sx);
            y0 = std::fmin(y0, sy);
            x1 = std::fmax(x1, sx);
            y1 = std::fmax(y1, sy);
        }
        // A pixel of margin each side: what the box reaches into is painted over for certain.
        out = {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
        return true;
    }

    // Leaves out the instances that lie wholly under an opaque item of the 2D list (a dialog's
    // panel), whose pixels the item paints over anyway, and the floor the clear paints.
    void keepUncovered(const RenderFrame& f, const RenderFrame::CoveringFloor* floor) {
        shown.clear();
        shownFirst.assign(f.batchCount(), 0);
        shownCount.assign(f.batchCount(), 0);
        if (!plan.hasCovers() && !floor) {
            size_t at = 0;
            for (size_t i = 0; i < f.batchCount(); ++i) {
                shownFirst[i] = at;
                shownCount[i] = f.batch(i).instances.size();
                at += shownCount[i];
            }
            instancesDrawn = static_cast<int>(at);
            return;
        }
        const Mat4 vp = f.projection * f.view;
        const float w = static_cast<float>(f.width), h = static_cast<float>(f.height);
        for (size_t i = 0; i < f.batchCount(); ++i) {
            const MeshBatch& b = f.batch(i);
            shownFirst[i] = shown.size();
            for (size_t k = 0; k < b.instances.size(); ++k) {
                const InstanceData& d = b.instances[k];
                if (floor && floor->batch == i && floor->instance == k) continue;
                ScreenRect r;
                if (plan.hasCovers() && screenBox(*b.mesh, d.model, vp, w, h, r) && plan.covers(r)) continue;
                shown.push_back(d);
            }
            shownCount[i] = shown.size() - shownFirst[i];
        }
        instancesDrawn = static_cast<int>(shown.size());
    }

    // Only what the opaque bars of the 2D list leave open, in whole pixels that reach into it.
    struct PixelRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    PixelRect sceneRect(const RenderFrame& f) const {
        const ScreenRect& area = plan.sceneArea();
        return {std::max(0, static_cast<int>(std::floor(area.x))), std::max(0, static_cast<int>(std::floor(area.y))),
                std::min(f.width, static_cast<int>(std::ceil(area.x + area.width))),
                std::min(f.height, static_cast<int>(std::ceil(area.y + area.height)))};
    }

    // `floor`, when set, is left out (the clear painted it) and everything else is clipped at its
    // plane, which hides just what its depth would have hidden.
    void draw3d(const RenderFrame& f, const PixelRect& rect, const RenderFrame::CoveringFloor* floor) {
        const size_t total = f.instanceCount();
        if (!f.hasCamera || total == 0 || rect.empty()) return;
        keepUncovered(f, floor);
        if (instancesDrawn == 0) return;
        gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const size_t bytes = static_cast<size_t>(instancesDrawn) * sizeof(InstanceData);
        if (bytes > instanceCapacity) instanceCapacity = std::max(bytes, instanceCapacity * 2);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        if (plan.hasCovers() || floor) {
            gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), shown.data());
        } else {
            for (size_t i = 0; i < f.batchCount(); ++i)
                gl.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(shownFirst[i] * sizeof(InstanceData)),
                                 static_cast<GLsizeiptr>(shownCount[i] * sizeof(InstanceData)),
                                 f.batch(i).instances.data());
        }
        if (floor) glEnable(GL_CLIP_DISTANCE0);
        // Without a floor the plane keeps everything: some drivers clip by what the shader writes.
        const float noClip[4] = {0, 0, 0, 1};
        const float* clip = floor ? floor->plane : noClip;
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        // The 2D items own the nearest depths: the scene stays behind them.
        glDepthRange(OverlayPlan::kDepthSpan, 1.0);
        // Our meshes wind outward faces counter-clockwise in a left-handed view: clockwise on screen.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        const Mat4 vp = f.projection * f.view;
        const Color mix = plan.sceneMix();
        for (auto& row : scenePrograms)
            for (SceneProgram& program : row) {
                SceneProgram* p = &program;
                gl.UseProgram(p->id);
                gl.UniformMatrix4fv(p->uViewProj, 1, GL_FALSE, vp.m);
                gl.Uniform3f(p->uTowardLight, f.towardLight.x, f.towardLight.y, f.towardLight.z);
                gl.Uniform3f(p->uLightColor, f.lightColor.r, f.lightColor.g, f.lightColor.b);
                gl.Uniform1f(p->uAmbient, f.ambient);
                gl.Uniform4f(p->uMix, mix.r, mix.g, mix.b, mix.a);
                gl.Uniform4f(p->uClip, clip[0], clip[1], clip[2], clip[3]);
            }
        const SceneProgram* in = nullptr;
        for (size_t i = 0; i < f.batchCount(); ++i) {
            const MeshBatch& b = f.batch(i);
            if (shownCount[i] == 0) continue;
            const size_t offset = shownFirst[i] * sizeof(InstanceData);
            GpuMesh& g = gpuMesh(b.mesh);
            const int kind = g.tex ? kTextured : b.mesh->flatFaces() ? 1 : 0;
            const SceneProgram* want = &scenePrograms[b.twoSided ? 1 : 0][kind];
            if (want != in) {
                gl.UseProgram(want->id);
                in = want;
            }
            if (g.tex) {
                gl.ActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, g.tex);
            }
            gl.BindVertexArray(g.vao);
            gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            for (GLuint c = 0; c < 4; ++c)
                gl.VertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                       reinterpret_cast<void*>(offset + c * 4 * sizeof(float)));
            gl.VertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                   reinterpret_cast<void*>(offset + offsetof(InstanceData, color)));
            if (b.twoSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            if (b.transparent) {
                glEnable(GL_BLEND);
                gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
            gl.Uniform1i(in->uLit, b.lit ? 1 : 0);
            gl.DrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr,
                                     static_cast<GLsizei>(shownCount[i]));
            ++drawCalls;
            triangles += static_cast<int>(b.mesh->triangleCount() * shownCount[i]);
        }
        gl.BindVertexArray(0);
        glDepthRange(0.0, 1.0);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_CLIP_DISTANCE0);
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
        t.opaque = true;
        for (size_t i = 3; i < static_cast<size_t>(img->width) * img->height * 4 && t.opaque; i += 4)
            t.opaque = img->rgba[i] == 255;
        return t.tex;
    }

    bool opaqueImage(GLuint tex, const PixelImage* img) const {
        if (tex == whiteTex) return true;
        auto it = images.find(img);
        return it != images.end() && it->second.opaque;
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

    // ---- the 2D list ---------------------------------------------------------------------------

    int keyOfTexture(GLuint tex) {
        for (size_t k = 0; k < imageKeys.size(); ++k)
            if (imageKeys[k] == tex) return OverlayPlan::kFirstImage + static_cast<int>(k);
        imageKeys.push_back(tex);
        return OverlayPlan::kFirstImage + static_cast<int>(imageKeys.size() - 1);
    }

    // Where every item paints and what with; the glyphs of texts are laid out here.
    void shapeItems(const RenderFrame& f, Font* font) {
        const auto& items = f.overlay.items;
        shapes.resize(items.size());
        pieces.assign(items.size(), OverlayPlan::Piece{});
        imageKeys.clear();
        glyphs.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            const Draw2DItem& it = items[i];
            ItemShape& s = shapes[i];
            OverlayPlan::Piece& p = pieces[i];
            s = ItemShape{};
            const ScreenRect& r = it.rect;
            const float fill = clamp01(it.fillAmount);
            const float a = it.rotationDeg * kDeg2Rad;
            s.cosA = std::cos(a);
            s.sinA = std::sin(a);
            s.cx = r.x + r.width * 0.5f;
            s.cy = r.y + r.height * 0.5f;
            // Nothing to paint: an empty rectangle (bounds of zero size leave it out).
            if (!(it.color.a > 0)) continue;
            float bx0 = r.x, by0 = r.y, bx1 = r.x + r.width * fill, by1 = r.y + r.height;
            switch (it.kind) {
                case Draw2DItem::Kind::Quad:
                    if (fill <= 0) continue;
                    p.key = OverlayPlan::kPlain;
                    p.opaque = it.color.a >= 1;
                    break;
                case Draw2DItem::Kind::Image: {
                    if (fill <= 0) continue;
                    s.tex = imageTexture(it.image);
                    s.u0 = 0;
                    s.u1 = fill;
                    s.v0 = 1;  // image rows are bottom-up: v = 0 is the bottom row
                    s.v1 = 0;
                    p.key = keyOfTexture(s.tex);
                    p.opaque = it.color.a >= 1 && opaqueImage(s.tex, it.image.get());
                    break;
                }
                case Draw2DItem::Kind::Text: {
                    if (!font) continue;
                    s.firstGlyph = glyphs.size();
                    TextLayout::layout(*font, it, glyphs);
                    s.glyphCount = glyphs.size() - s.firstGlyph;
                    if (s.glyphCount == 0) continue;
                    bx0 = by0 = 1e30f;
                    bx1 = by1 = -1e30f;
                    for (size_t g = s.firstGlyph; g < glyphs.size(); ++g) {
                        bx0 = std::fmin(bx0, glyphs[g].x0);
                        by0 = std::fmin(by0, glyphs[g].y0);
                        bx1 = std::fmax(bx1, glyphs[g].x1);
                        by1 = std::fmax(by1, glyphs[g].y1);
                    }
                    p.key = OverlayPlan::kGlyphs;
                    break;
                }
            }
            s.x0 = bx0;
            s.y0 = by0;
            s.x1 = bx1;
            s.y1 = by1;
            p.color = it.color;
            p.fills = it.kind != Draw2DItem::Kind::Text && it.rotationDeg == 0.0f;
            if (it.rotationDeg == 0.0f) {
                p.bounds = {bx0, by0, bx1 - bx0, by1 - by0};
            } else {
                // The turned corners' box.
                float lx = 1e30f, ly = 1e30f, hx = -1e30f, hy = -1e30f;
                for (float x : {bx0, bx1})
                    for (float y : {by0, by1}) {
                        float dx = x - s.cx, dy = y - s.cy;
                        float tx = s.cx + dx * s.cosA - dy * s.sinA, ty = s.cy + dx * s.sinA + dy * s.cosA;
                        lx = std::fmin(lx, tx);
                        ly = std::fmin(ly, ty);
                        hx = std::fmax(hx, tx);
                        hy = std::fmax(hy, ty);
                    }
                p.bounds = {lx, ly, hx - lx, hy - ly};
            }
        }
    }

    template <class V, class Make>
    static void corners(const ItemShape& s, float x0, float y0, float x1, float y1, std::vector<V>& out, Make make) {
        // Upright corners stay exactly where they are, so quads that meet share their edges.
        const bool upright = s.cosA == 1.0f && s.sinA == 0.0f;
        auto at = [&](float x, float y, float u, float v) {
            if (upright) {
                out.push_back(make(x, y, u, v));
                return;
            }
            float dx = x - s.cx, dy = y - s.cy;
            out.push_back(make(s.cx + dx * s.cosA - dy * s.sinA, s.cy + dx * s.sinA + dy * s.cosA, u, v));
        };
        at(x0, y0, 0, 1);
        at(x1, y0, 1, 1);
        at(x1, y1, 1, 0);
        at(x0, y0, 0, 1);
        at(x1, y1, 1, 0);
        at(x0, y1, 0, 0);
    }

    // The vertices of one planned draw; answers where they lie in their buffer.
    Range emit(const RenderFrame& f, const OverlayPlan::Draw& d) {
        const auto& items = f.overlay.items;
        if (d.key == OverlayPlan::kPlain) {
            Range r{static_cast<GLint>(plainVerts.size()), 0};
            for (uint32_t i : d.items) {
                const ItemShape& s = shapes[i];
                const float z = plan.depth(i);
                const Color c = OverlayPlan::mixed(items[i].color, plan.mix(i));
                auto vertex = [&](float x, float y, float, float) { return PlainVertex{x, y, z, c.r, c.g, c.b, c.a}; };
                if (!plan.cut(i)) {
                    corners(s, s.x0, s.y0, s.x1, s.y1, plainVerts, vertex);
                    continue;
                }
                for (const OverlayPlan::Span& part : plan.openParts(i))
                    corners(s, part.x0, part.y0, part.x1, part.y1, plainVerts, vertex);
            }
            r.count = static_cast<GLsizei>(plainVerts.size()) - r.first;
            return r;
        }
        Range r{static_cast<GLint>(texturedVerts.size()), 0};
        for (uint32_t i : d.items) {
            const ItemShape& s = shapes[i];
            const float z = plan.depth(i);
            const Color c = items[i].color, m = plan.mix(i);
            auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
                // v0 belongs to the top edge (y1), v1 to the bottom edge (y0).
                corners(s, x0, y0, x1, y1, texturedVerts, [&](float x, float y, float u, float v) {
                    return TexturedVertex{x,   y,   z,  u0 + (u1 - u0) * u, v0 + (v1 - v0) * v, c.r, c.g, c.b, c.a, m.r,
                                          m.g, m.b, m.a};
                });
            };
            if (d.key == OverlayPlan::kGlyphs) {
                for (size_t g = s.firstGlyph; g < s.firstGlyph + s.glyphCount; ++g)
                    quad(glyphs[g].x0, glyphs[g].y0, glyphs[g].x1, glyphs[g].y1, glyphs[g].u0, glyphs[g].v0,
                         glyphs[g].u1, glyphs[g].v1);
            } else {
                quad(s.x0, s.y0, s.x1, s.y1, s.u0, s.v0, s.u1, s.v1);
            }
        }
        r.count = static_cast<GLsizei>(texturedVerts.size()) - r.first;
        return r;
    }

    template <class V>
    void upload(GLuint vbo, size_t& capacity, const std::vector<V>& verts) {
        if (verts.empty()) return;
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
        const size_t bytes = verts.size() * sizeof(V);
        if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), verts.data());
    }

    // Lays out, plans and uploads the frame's 2D list; nothing is drawn yet.
    void prepare2d(const RenderFrame& f) {
        plainVerts.clear();
        texturedVerts.clear();
        ranges.clear();
        Font* font = &Font::standard();
        font->beginFrame();
        if (!font->ok()) font = nullptr;
        if (font && !fontTex) {
            fontTex = texture(GL_R8, GL_RED, font->atlasSize(), font->atlasSize(), font->atlas().data(), GL_LINEAR);
            fontVersion = font->atlasVersion();
        }
        shapeItems(f, font);
        plan.build(pieces, static_cast<float>(f.width), static_cast<float>(f.height),
                   f.hasCamera && f.instanceCount() > 0);
        for (const OverlayPlan::Draw& d : plan.orderedDraws()) ranges.push_back(emit(f, d));
        if (font && fontVersion != font->atlasVersion()) {
            // Glyphs made while laying out this frame's texts go up before anything is drawn.
            glBindTexture(GL_TEXTURE_2D, fontTex);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, font->atlasSize(), font->atlasSize(), GL_RED, GL_UNSIGNED_BYTE,
                            font->atlas().data());
            fontVersion = font->atlasVersion();
        }
        upload(vboPlain, capacityPlain, plainVerts);
        upload(vboTextured, capacityTextured, texturedVerts);
    }

    // Over everything drawn so far, in list order. Opaque draws go unblended and without a depth
    // test, so that a software renderer can drop what lies under them tile by tile.
    void draw2d(const RenderFrame& f) {
        const std::vector<OverlayPlan::Draw>& draws = plan.orderedDraws();
        if (draws.empty()) return;
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        int blending = -1;
        const float w = static_cast<float>(f.width), h = static_cast<float>(f.height);
        gl.UseProgram(progPlain);
        gl.Uniform2f(uPlainScreen, w, h);
        gl.UseProgram(progTextured);
        gl.Uniform2f(uScreen, w, h);
        gl.Uniform1i(uTexture, 0);
        gl.ActiveTexture(GL_TEXTURE0);
        int bound = -1;  // 0 plain, 1 textured
        for (size_t i = 0; i < draws.size(); ++i) {
            const OverlayPlan::Draw& d = draws[i];
            if (ranges[i].count == 0) continue;
            const int want = d.key == OverlayPlan::kPlain ? 0 : 1;
            if (want != bound) {
                gl.UseProgram(want == 0 ? progPlain : progTextured);
                gl.BindVertexArray(want == 0 ? vaoPlain : vaoTextured);
                bound = want;
            }
            if (want == 1) {
                const bool glyphsDraw = d.key == OverlayPlan::kGlyphs;
                glBindTexture(GL_TEXTURE_2D,
                              glyphsDraw ? fontTex : imageKeys[static_cast<size_t>(d.key - OverlayPlan::kFirstImage)]);
                gl.Uniform1i(uCoverage, glyphsDraw ? 1 : 0);
            }
            if (blending != (d.opaque ? 0 : 1)) {
                blending = d.opaque ? 0 : 1;
                if (d.opaque)
                    glDisable(GL_BLEND);
                else
                    glEnable(GL_BLEND);
            }
            glDrawArrays(GL_TRIANGLES, ranges[i].first, ranges[i].count);
            ++drawCalls;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        gl.BindVertexArray(0);
    }

    // Clears the screen less its largest opaque item (a dialog's panel), which paints every pixel
    // under it anyway, so neither colour nor depth matters there: the bands around it, when it is
    // large enough to repay a clear a band. Answers the pixels cleared.
    int clearOpen(const RenderFrame& f, GLbitfield bits) {
        const ScreenRect c = plan.largestCover();
        if (c.width * c.height < kClearAroundShare * static_cast<float>(f.width) * static_cast<float>(f.height)) {
            glClear(bits);
            return f.width * f.height;
        }
        // Pixels whose centres the item paints lie within it; those it only touches get cleared.
        const int x0 = std::clamp(static_cast<int>(std::ceil(c.x)), 0, f.width);
        const int y0 = std::clamp(static_cast<int>(std::ceil(c.y)), 0, f.height);
        const int x1 = std::clamp(static_cast<int>(std::floor(c.x + c.width)), x0, f.width);
        const int y1 = std::clamp(static_cast<int>(std::floor(c.y + c.height)), y0, f.height);
        int cleared = 0;
        glEnable(GL_SCISSOR_TEST);
        auto band = [&](int bx0, int by0, int bx1, int by1) {
            if (bx1 <= bx0 || by1 <= by0) return;
            glScissor(bx0, by0, bx1 - bx0, by1 - by0);
            glClear(bits);
            cleared += (bx1 - bx0) * (by1 - by0);
        };
        band(0, 0, f.width, y0);         // below
        band(0, y1, f.width, f.height);  // above
        band(0, y0, x0, y1);             // left
        band(x1, y0, f.width, y1);       // right
        glDisable(GL_SCISSOR_TEST);
        return cleared;
    }

    void draw(const RenderFrame& f) {
        drawCalls = 0;
        instancesDrawn = 0;
        triangles = 0;
        prepare2d(f);
        glViewport(0, 0, f.width, f.height);
        const PixelRect rect = sceneRect(f);
        // A flat floor under the whole scene costs the clear instead of a depth-tested fill.
        RenderFrame::CoveringFloor floor;
        const bool floorCleared = plan.usesDepth() && plan.background().a <= 0 && !rect.empty() &&
                                  f.coveringFloor(rect.x0, rect.y0, rect.x1, rect.y1, floor);
        const Color clear = plan.background().a > 0 ? plan.background()
                            : floorCleared          ? OverlayPlan::mixed(floor.color, plan.sceneMix())
                                                    : OverlayPlan::mixed(f.clearColor, plan.sceneMix());
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        // Only the scene uses the depth buffer: without one it is not touched at all.
        glDepthMask(GL_TRUE);
        pixelsCleared = clearOpen(f, plan.usesDepth() ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
        if (plan.usesDepth()) draw3d(f, rect, floorCleared ? &floor : nullptr);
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
int GlBackend::instancesDrawn() const { return impl_->instancesDrawn; }
int GlBackend::trianglesDrawn() const { return impl_->triangles; }
int GlBackend::pixelsCleared() const { return impl_->pixelsCleared; }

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
