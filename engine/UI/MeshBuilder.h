#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"

namespace engine {

// One vertex of a UI mesh, in the graphic's local space.
struct UIVertex {
    Vec2 position;
    Color32 color;
    Vec2 uv0;
};

// The mesh a graphic fills in PopulateMesh: vertices and triangles (three indices each).
class MeshBuilder {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t AddVert(Vec2 position, Color32 color, Vec2 uv = {}) {
        vertices.push_back({position, color, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    std::size_t vertexCount() const { return vertices.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
