/*
 * Builds pictures by composing distance functions and then sampling them pixel by pixel. The shape
 * functions return closures that hold their arguments and operand shapes by value, so a shape can
 * outlive whatever it was built from. Nothing is evaluated until Picture::Fill calls the outermost
 * closure, which calls its operands in turn. Fill blends premultiplied colour into the pixel
 * buffer, so the order of Fill calls decides what lies on top. Bytes converts that buffer back to
 * straight alpha, and SavePng writes the result.
 */
#include "tools/sprites/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>
#include <stb_image_write.h>

namespace Fendra::Tools {
namespace {

// Turns a vector clockwise on the picture (y points down) by `angle` radians.
glm::vec2 TurnClockwise(glm::vec2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Shape Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape Ellipse(glm::vec2 centre, glm::vec2 radii) {
    return [=](glm::vec2 p) {
        const glm::vec2 q = p - centre;
        const float k0 = glm::length(q / radii);
        const float k1 = glm::length(q / (radii * radii));
        // k0 is 1 on the edge, and dividing by k1 turns it into pixels: radii (4, 2) and q (6, 0)
        // give 1.5 * 0.5 / 0.375 = 2. At the centre k1 is 0, so the shorter radius stands in.
        return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
    };
}

Shape Box(glm::vec2 centre, glm::vec2 half, float radius, float turn) {
    return [=](glm::vec2 p) {
        // Turning the point back by `turn` lets the rest treat the box as upright.
        const glm::vec2 local = TurnClockwise(p - centre, -turn);
        const glm::vec2 q = glm::abs(local) - half + radius;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return [=](glm::vec2 p) {
        const glm::vec2 pa = p - a;
        const glm::vec2 ba = b - a;
        const float along = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * along) - radius;
    };
}

Shape Polygon(std::vector<glm::vec2> corners) {
    return [corners = std::move(corners)](glm::vec2 p) {
        float nearest = glm::dot(p - corners[0], p - corners[0]);
        float sign = 1.0f;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const glm::vec2 edge = corners[j] - corners[i];
            const glm::vec2 w = p - corners[i];
            // The clamp keeps the nearest point on the edge itself, so neighbouring corners must
            // differ or the division is by zero.
            const glm::vec2 b = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::dot(b, b));
            const bool above = p.y >= corners[i].y;
            const bool below = p.y < corners[j].y;
            const bool left = edge.x * w.y > edge.y * w.x;
            // Each edge crossing the point's row on one side flips the sign, so either winding
            // order works. Pairing >= with < counts a corner shared by two edges once.
            if ((above && below && left) || (!above && !below && !left)) sign = -sign;
        }
        return sign * std::sqrt(nearest);
    };
}

Shape Union(std::initializer_list<Shape> shapes) {
    // Copies the shapes, since the initializer list's array does not outlive the call; at least
    // one is required.
    return [list = std::vector<Shape>(shapes)](glm::vec2 p) {
        float distance = list.front()(p);
        for (std::size_t i = 1; i < list.size(); ++i) distance = std::min(distance, list[i](p));
        return distance;
    };
}

Shape Subtract(Shape shape, Shape cut) {
    return [=](glm::vec2 p) { return std::max(shape(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape shape, float amount) {
    return [=](glm::vec2 p) { return shape(p) - amount; };
}

Shape Outline(Shape shape, float width) {
    return [=](glm::vec2 p) { return std::abs(shape(p)) - width / 2.0f; };
}

Shape AroundCentre(glm::vec2 centre, int count, Shape pointingUp) {
    const float sector = glm::two_pi<float>() / static_cast<float>(count);
    return [=](glm::vec2 p) {
        const glm::vec2 offset = p - centre;
        const float angle = std::atan2(offset.x, -offset.y);
        // Picks the nearest copy and turns the point back to it, so one evaluation serves all
        // copies. With count 4, a point to the right has angle pi/2, copy 1, and lands straight
        // up. Parts reaching beyond half a sector to either side are cut off.
        const float copy = std::round(angle / sector);
        return pointingUp(centre + TurnClockwise(offset, -copy * sector));
    };
}

glm::vec4 Rgb(unsigned hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

glm::vec4 Paint::At(float y) const {
    // A single-colour Paint has both rows at 0 and returns here, which also avoids dividing by
    // zero.
    if (toY <= fromY) return top;
    return glm::mix(top, bottom, std::clamp((y - fromY) / (toY - fromY), 0.0f, 1.0f));
}

Picture::Picture(int size) : _size(size), _pixels(static_cast<std::size_t>(size * size), glm::vec4(0.0f)) {}

void Picture::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Coverage falls from 1 to 0 across one pixel around the edge: distance -0.5 gives 1,
            // 0 gives 0.5, 0.5 gives 0.
            const float coverage = std::clamp(0.5f - shape(centre), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const glm::vec4 colour = paint.At(centre.y);
            const float alpha = colour.a * coverage;
            glm::vec4& pixel = _pixels[static_cast<std::size_t>(y * _size + x)];
            // Premultiplied blending: half-opaque red over opaque blue gives (0.5, 0, 0.5, 1).
            pixel = glm::vec4(glm::vec3(colour) * alpha, alpha) + pixel * (1.0f - alpha);
        }
    }
}

std::vector<unsigned char> Picture::Bytes() const {
    std::vector<unsigned char> bytes;
    bytes.reserve(_pixels.size() * 4);
    const auto byte = [](float value) {
        return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    for (const glm::vec4& pixel : _pixels) {
        // Fully clear pixels keep white rather than black, so that a picture filtered without
        // premultiplying gets no dark fringe.
        const glm::vec3 straight = pixel.a > 0.0f ? glm::vec3(pixel) / pixel.a : glm::vec3(1.0f);
        bytes.insert(bytes.end(), {byte(straight.r), byte(straight.g), byte(straight.b), byte(pixel.a)});
    }
    return bytes;
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    const std::vector<unsigned char> bytes = Bytes();
    // Rows are tightly packed, so the stride is four bytes per pixel; false means the write
    // failed.
    return stbi_write_png(file.c_str(), _size, _size, 4, bytes.data(), _size * 4) != 0;
}

} // namespace Fendra::Tools
