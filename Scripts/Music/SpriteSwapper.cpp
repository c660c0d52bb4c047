/*
 * Picks the picture from a flag that each swap flips, even without an image, so two swaps lead
 * back to the same picture.
 */
#include "Scripts/Music/SpriteSwapper.h"

#include "engine/Core/Log.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Image.h"

void SpriteSwapper::Awake() {
    m_image = GetComponent<engine::Image>();
    if (!m_image) engine::Log::Error("[SpriteSwapper] No Image on its object; its picture cannot be swapped.");
}

void SpriteSwapper::SwapSprite() {
    m_swapped = !m_swapped;
    if (m_image) m_image->SetSprite(m_swapped ? enabledSprite : disabledSprite);
}
