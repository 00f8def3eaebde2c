#pragma once
// A path for a tween to move a position along, at an even speed.
//
// The path begins where its target is when the tween starts and runs through the points given:
//   Linear       straight lines through each point
//   CatmullRom   a smooth curve through each point
//   CubicBezier  curves given as (first control, second control, end) triples, one per segment
// A table of lengths along the curve maps progress to distance, so that equal steps of progress
// cover equal distances whatever the spacing of the points.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {

enum class PathType : std::uint8_t { Linear, CatmullRom, CubicBezier };

class TweenPath {
public:
    // Throws std::invalid_argument when there is no point, or when the Bézier points are not triples.
    TweenPath(PathType type, std::vector<glm::vec3> points);

    PathType Type() const { return _type; }

    // Fixes the start of the path and measures it; the tween calls it when it starts.
    void Begin(const glm::vec3& start);

    // `progress` runs from 0 (the start) to 1 (the last point) over the path's length; values beyond
    // stay at the ends.
    glm::vec3 PositionAt(float progress) const;
    // The unit direction of travel there; zero where the path does not move.
    glm::vec3 DirectionAt(float progress) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

private:
    struct Place {
        std::size_t segment;
        float along; // 0..1 within the segment, by the curve's own parameter
    };

    std::size_t SegmentCount() const;
    glm::vec3 PointOf(std::size_t segment, float t) const;
    glm::vec3 TangentOf(std::size_t segment, float t) const;
    // The control points of a Catmull-Rom segment; the ends are mirrored to give the outer ones.
    void CatmullRomPoints(std::size_t segment, glm::vec3 (&out)[4]) const;
    Place PlaceAt(float progress) const;

    PathType _type;
    std::vector<glm::vec3> _points; // the start (set by Begin), then the given points
    std::vector<float> _lengths;    // distance from the start at each sample of the curve
};

} // namespace Engine
