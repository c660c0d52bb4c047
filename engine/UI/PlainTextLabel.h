#pragma once
#include "engine/UI/TextGraphic.h"

namespace engine {

// The plain text label: every character is shown as written.
class PlainTextLabel : public TextGraphic {
public:
    bool parsesMarkup() const override { return false; }
};

}  // namespace engine
