#include "Scripts/UI Maze/UIMazeLine.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"

void UIMazeLine::Clear() {
    points.clear();
    for (const engine::Ref<engine::GameObject>& segment : lineSegments) {
        if (segment) engine::Destroy(segment.get());
    }
    lineSegments.clear();
}

void UIMazeLine::AddPoint(engine::Vec2 point) {
    points.push_back(point);
    if (points.size() >= 2) CreateSegment(points[points.size() - 2], points.back());
}

void UIMazeLine::CreateSegment(engine::Vec2 point1, engine::Vec2 point2) {
    engine::GameObject* segment = engine::GameObject::Create("Segment", &gameObject());
    auto* image = segment->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = false;

    engine::RectTransform& rt = segment->transform();
    rt.anchorMin = {0.5f, 0.5f};
    rt.anchorMax = {0.5f, 0.5f};
    rt.pivot = {0.5f, 0.5f};
    const engine::Vec2 d = point2 - point1;
    rt.sizeDelta = {d.magnitude(), thickness};
    rt.SetLocalPosition({point1.x + d.x / 2, point1.y + d.y / 2, 0});
    rt.localRotation = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    lineSegments.emplace_back(segment);
}
