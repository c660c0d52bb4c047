#include "engine/UI/TextLabel.h"

namespace engine {

TextLabel::TextLabel() = default;

}  // namespace engine
