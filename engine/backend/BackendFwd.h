#pragma once
// Forward declarations of the backend's devices and render passes, for headers that name them only by
// pointer or reference. The engine's own types are in engine/EngineFwd.h.

namespace Engine::Backend {

// audio
class OpenAlOutput;

// render
class CanvasPass;
class DiscPass;
struct DrawCounts;
class GlRenderer;
class MeshPass;
class MultisampleTarget;
struct SceneLighting;
class SkyPass;
class SpriteTextures;
class TextAtlas;

// window
class SdlWindow;

} // namespace Engine::Backend
