#pragma once
// The character editor's templates: the stage the slot bodies stand on ("editorGround"), the camera
// holder ("editorCameraHolder") whose child tagged "EditorGround" carries the camera through a
// visit, the ten editor slot bodies (CharacterTemplates.h) and the builder "playerEditorGenerator"
// with all its template fields set. They are registered when a slot is first entered, after the
// templates of the one order (TemplateRegistry.h), and kept across scene loads; the editor's
// screens are built at the first entry of each load.
namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine
class EditorScreens;

namespace scene {

// The feet of a body at the editor's pose stand on the stage's top.
inline constexpr float kEditorStageTop = 0.46f;

// Registers what is missing and answers the builder's template.
engine::GameObject& registerEditorTemplates(engine::AssetRegistry& assets);
// Lets the editor screens, at their first entry of a load, build their screens into `holder`,
// bind them, register the templates and find the builder.
void bindEditorScreens(EditorScreens& screens, engine::AssetRegistry& assets, engine::GameObject& holder);

}  // namespace scene
