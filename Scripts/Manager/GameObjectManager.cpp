#include "Scripts/Manager/GameObjectManager.h"

#include <cstddef>

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

void GameObjectManager::Start() { ShowObject(currentIndex); }

void GameObjectManager::Next() {
    if (objects.empty()) return;
    const int count = static_cast<int>(objects.size());
    // An index left past the end (a start index outside the list) comes back as one at the end
    // would. Compared before stepping, so no index, however far out, overflows.
    if (currentIndex >= count - 1) {
        currentIndex = loop ? 0 : count - 1;
    } else {
        currentIndex += 1;
    }
    ShowObject(currentIndex);
}

void GameObjectManager::Prev() {
    if (objects.empty()) return;
    const int count = static_cast<int>(objects.size());
    if (currentIndex <= 0) {
        currentIndex = loop ? count - 1 : 0;
    } else {
        currentIndex -= 1;
    }
    ShowObject(currentIndex);
}

void GameObjectManager::ShowObject(int index) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const engine::Ref<engine::GameObject>& entry = objects[i];
        if (!entry) {
            // Every entry should be set; a hole in the list is skipped rather than stopping the
            // pages after it from being switched.
            if (!emptyEntryReported_) {
                engine::Log::Error("[GameObjectManager] Elemen objects ke-" + engine::FormatInt(static_cast<int>(i)) +
                                   " kosong.");
                emptyEntryReported_ = true;
            }
            continue;
        }
        entry->SetActive(static_cast<int>(i) == index);
    }
}
