#pragma once
// A small vector painter for the interface's pictures: shapes are signed distance functions (pixels,
// negative inside, y pointing down as in image files), filled with a colour or a vertical gradient and
// laid over each other. Edges are anti-aliased by their distance at each pixel's centre.

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Fendra::Tools {

using Shape = std::function<float(glm::vec2 point)>;

Shape Circle(glm::vec2 centre, float radius);
// An ellipse, its distance close to exact near the edge, which is all the anti-aliasing needs.
Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
// A box of half size `half` with corners rounded by `radius`, turned by `turn` radians clockwise.
Shape Box(glm::vec2 centre, glm::vec2 half, float radius = 0.0f, float turn = 0.0f);
// A line from a to b, `radius` thick on each side, with round ends.
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
Shape Polygon(std::vector<glm::vec2> corners);

Shape Union(std::initializer_list<Shape> shapes);
Shape Subtract(Shape shape, Shape cut);
Shape Intersect(Shape a, Shape b);
// Grows a shape outwards by `amount` pixels (shrinks it for a negative amount), rounding its corners.
Shape Grow(Shape shape, float amount);
// The band `width` wide along the shape's edge, half inside and half outside.
Shape Outline(Shape shape, float width);
// `count` copies of a shape drawn pointing up from `centre`, turned evenly around it.
Shape AroundCentre(glm::vec2 centre, int count, Shape pointingUp);

// Straight (not premultiplied) colours from 0 to 1; `Rgb(0xF59E0B)`.
glm::vec4 Rgb(unsigned hex, float alpha = 1.0f);

struct Paint {
    glm::vec4 top;
    glm::vec4 bottom;
    // The rows the gradient runs between; above and below it keeps its end colours.
    float fromY = 0.0f;
    float toY = 0.0f;
    explicit Paint(glm::vec4 colour) : top(colour), bottom(colour) {}
    Paint(glm::vec4 topColour, glm::vec4 bottomColour, float from, float to)
        : top(topColour), bottom(bottomColour), fromY(from), toY(to) {}
    glm::vec4 At(float y) const;
};

class Picture {
public:
    explicit Picture(int size);

    int Size() const { return _size; }
    // Lays the shape over what is drawn so far.
    void Fill(const Shape& shape, const Paint& paint);

    // Straight-alpha RGBA bytes, rows from the top.
    std::vector<unsigned char> Bytes() const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    int _size;
    // Premultiplied.
    std::vector<glm::vec4> _pixels;
};

} // namespace Fendra::Tools
