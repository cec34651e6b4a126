/*
 * Shows one of a list of named frames on the Image of its own object. Both forms of Goto end in
 * Show, which records the place before it sets the sprite, so FrameIndex moves on even where there
 * is no Image.
 */
#include "ui/kit/sprite_container.h"

#include "engine/base/error.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void KeyFrame::Describe(TypeBuilder<KeyFrame>& type) {
  type.Field("sprite", &KeyFrame::sprite).Field("name", &KeyFrame::name).Field("index", &KeyFrame::index);
}

void SpriteContainer::Describe(TypeBuilder<SpriteContainer>& type) {
  type.Field("m_Frames", &SpriteContainer::m_Frames)
      .Method("Goto", static_cast<void (SpriteContainer::*)(int)>(&SpriteContainer::Goto))
      .Method("Goto", static_cast<void (SpriteContainer::*)(const std::string&)>(&SpriteContainer::Goto))
      .Property("FrameIndex", &SpriteContainer::FrameIndex, &SpriteContainer::SetFrameIndex);
}

void SpriteContainer::Awake() {
  m_ImageCompontent = object().GetComponent<Image>();
  // Overwrites any stored index, so that it agrees with the frame's place in the list.
  for (size_t index = 0; index < m_Frames.size(); ++index) m_Frames[index].index = static_cast<int>(index);
}

void SpriteContainer::Goto(int frameIndex) {
  // An empty list refuses every index, 0 included.
  if (frameIndex < 0 || frameIndex >= static_cast<int>(m_Frames.size())) {
    throw Error("{} has no frame {}: it has {}", name(), frameIndex, m_Frames.size());
  }
  Show(frameIndex);
}

void SpriteContainer::Goto(const std::string& frameName) {
  const auto found =
      std::find_if(m_Frames.begin(), m_Frames.end(), [&](const KeyFrame& frame) { return frame.name == frameName; });
  // The first frame with the name wins. The form that takes a number sets the sprite again even
  // for the current frame.
  if (found != m_Frames.end() && found - m_Frames.begin() != m_Current)
    Show(static_cast<int>(found - m_Frames.begin()));
}

void SpriteContainer::Show(int index) {
  m_Current = index;
  if (m_ImageCompontent) m_ImageCompontent->SetSprite(m_Frames[index].sprite);
}

}  // namespace orbis
