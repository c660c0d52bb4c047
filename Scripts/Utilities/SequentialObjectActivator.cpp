#include "Scripts/Utilities/SequentialObjectActivator.h"

#include <algorithm>
#include <cstddef>

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

namespace Pelomar::Utilities {

void SequentialObjectActivator::Start() {
    if (objects.empty()) {
        engine::Log::Warning("[SequentialObjectActivator] The objects array is empty.");
        return;
    }
    _currentIndex = std::clamp(startIndex, 0, Length() - 1);
    ShowOnly(_currentIndex);
}

void SequentialObjectActivator::Next() {
    if (objects.empty()) return;
    if (_currentIndex < Length() - 1) {
        _currentIndex += 1;
    } else if (loop) {
        _currentIndex = 0;
    } else {
        engine::Log::Info("[SequentialObjectActivator] Already at the last object.");
        return;
    }
    ShowOnly(_currentIndex);
}

void SequentialObjectActivator::Previous() {
    if (objects.empty()) return;
    if (_currentIndex > 0) {
        _currentIndex -= 1;
    } else if (loop) {
        _currentIndex = Length() - 1;
    } else {
        engine::Log::Info("[SequentialObjectActivator] Already at the first object.");
        return;
    }
    ShowOnly(_currentIndex);
}

void SequentialObjectActivator::GoTo(int index) {
    if (objects.empty()) return;
    if (index < 0 || index >= Length()) {
        engine::Log::Warning("[SequentialObjectActivator] Index " + engine::FormatInt(index) + " is out of range.");
        return;
    }
    _currentIndex = index;
    ShowOnly(_currentIndex);
}

void SequentialObjectActivator::ShowOnly(int index) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == index);
    }
    engine::Log::Info("[SequentialObjectActivator] Showing index " + engine::FormatInt(index) + " / " +
                      engine::FormatInt(Length() - 1));
    OnIndexChanged.Invoke(index);
    if (index == 0) OnReachedFirst.Invoke();
    if (index == Length() - 1) OnReachedLast.Invoke();
}

}  // namespace Pelomar::Utilities
